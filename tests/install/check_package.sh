#!/usr/bin/env bash
# The Debian package checks: the package built, installed by dpkg into a scratch root, its launcher starting the game there, and lintian's verdict.
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

deb_name=orbalo_${ORBALO_VERSION:?}_amd64.deb
# dpkg runs ldconfig and start-stop-daemon from the system folders that an ordinary user's PATH leaves out.
export PATH=$PATH:/usr/sbin:/sbin
# The game started here needs no session bus, and must not reach the desktop's.
export DBUS_SESSION_BUS_ADDRESS=disabled:

# build CPACK BUILD OUT: the package made from the build, as `make deb` makes it, into OUT.
build_package() {
  local cpack=$1 build=$2 out=$3
  rm -rf "$out"
  mkdir -p "$out"
  "$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$out/cpack.log")"
  local deb=$out/$deb_name
  [[ -f "$deb" ]] || fail "cpack made no $deb_name: $(ls "$out")"
  # dpkg-shlibdeps found the libraries the program links, Qt's widgets among them.
  dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6 (>= ' ||
    fail "the package does not depend on Qt's widgets: $(dpkg-deb --field "$deb" Depends)"
  # The windows' texts are measured in Liberation Sans.
  dpkg-deb --field "$deb" Depends | grep -Eq '(^|, )fonts-liberation(,|$| )' ||
    fail "the package does not depend on the fonts its windows use: $(dpkg-deb --field "$deb" Depends)"
}

# install OUT: dpkg installs the package into a scratch root whose package database is a copy of
# this system's, so it checks the dependencies against what is installed and touches neither the
# system's files nor its database.
install_package() {
  local out=$1 root=$1/root
  rm -rf "$root"
  mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
  cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
  local not_root=()
  [[ $(id -u) -eq 0 ]] || not_root=(--force-not-root)
  dpkg "${not_root[@]}" --root="$root" --log=/dev/null -i "$out/$deb_name" >"$out/dpkg.log" 2>&1 ||
    fail "dpkg could not install the package: $(grep -v 'files list file for package' "$out/dpkg.log")"
  for file in usr/games/orbalo usr/libexec/orbalo/orbalo usr/share/orbalo/back0001.bmp \
              usr/share/applications/org.orbalo.Orbalo.desktop usr/share/metainfo/org.orbalo.Orbalo.metainfo.xml \
              usr/share/icons/hicolor/48x48/apps/org.orbalo.Orbalo.png usr/share/man/man6/orbalo.6.gz \
              usr/share/doc/orbalo/copyright usr/share/doc/orbalo/changelog.gz; do
    [[ -f "$root/$file" ]] || fail "the package installed no /$file"
  done
  [[ -z "$(find "$root/usr" -path '*/local/*' -o -path "$root/usr/bin/*" | head -1)" ]] ||
    fail "the package installs outside its places: $(find "$root/usr" -path '*/local/*' -o -path "$root/usr/bin/*")"
  grep -qx 'Exec=/usr/games/orbalo' "$root/usr/share/applications/org.orbalo.Orbalo.desktop" ||
    fail "the desktop entry does not start /usr/games/orbalo"
}

scratch=$(mktemp -d)
game= xvfb=
cleanup() {
  for pid in $game $xvfb; do
    if kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# start OUT: under Xvfb and with a fresh home, the launcher of the scratch root starts the game,
# whose window appears, in a working directory filled from the package.
start_from_package() {
  local out=$1 root=$1/root
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    [[ -s "$scratch/display" ]] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended: $(cat "$scratch/xvfb.log")"
    sleep 0.05
  done
  [[ -s "$scratch/display" ]] || fail "Xvfb did not start within 10 s"
  export DISPLAY=:$(head -1 "$scratch/display") QT_QPA_PLATFORM=xcb
  # A fresh login: its own home, data home and private runtime directory.
  export HOME=$scratch/home XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
  mkdir -p "$HOME"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  (cd "$scratch" && exec "$root/usr/games/orbalo" >"$scratch/game.log" 2>&1) &
  game=$!

  local window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Orbalo 1\.0 beta$' 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$game" 2>/dev/null || fail "the game ended: $(cat "$scratch/game.log")"
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "no game window within 20 s: $(cat "$scratch/game.log")"
  [[ "$(readlink /proc/$game/exe)" == "$(readlink -f "$root/usr/libexec/orbalo/orbalo")" ]] ||
    fail "the launcher started $(readlink /proc/$game/exe), not the packaged program"
  local work=$XDG_DATA_HOME/orbalo
  [[ "$(readlink /proc/$game/cwd)" == "$work" ]] || fail "the game runs in $(readlink /proc/$game/cwd), not $work"
  for picture in "$root"/usr/share/orbalo/pictures/*; do
    cmp -s "$picture" "$work/$(basename "$picture")" || fail "$work lacks an exact copy of $(basename "$picture")"
  done
  cmp -s "$root/usr/share/orbalo/back0001.bmp" "$work/back0001.bmp" || fail "the initial table was not copied"
  # A player can look at what started: the screen once it has stood still for three looks (the
  # first balls grown).
  local look= previous_look= same=0
  for _ in $(seq 100); do
    look=$(import -display "$DISPLAY" -window root -depth 8 rgb:- | md5sum)
    [[ $look == "$previous_look" ]] && same=$((same + 1)) || same=0
    previous_look=$look
    [[ $same -ge 2 ]] && break
    sleep 0.1
  done
  [[ $same -ge 2 ]] || fail "the screen did not stand still within 20 s"
  import -display "$DISPLAY" -window root "$out/started-from-package.png"
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$scratch/game.log")"
  [[ ! -s "$scratch/game.log" ]] || fail "the game printed: $(cat "$scratch/game.log")"
}

# lintian LINTIAN OUT: no error and no warning on the package; the notes it leaves are
# explained where the package is described.
lint_package() {
  local lintian=$1 out=$2
  "$lintian" --fail-on error,warning "$out/$deb_name"
}

command=$1
shift
case $command in
  build) build_package "$@" ;;
  install) install_package "$@" ;;
  start) start_from_package "$@" ;;
  lintian) lint_package "$@" ;;
  *) fail "no check named $command" ;;
esac
