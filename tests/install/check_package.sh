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

# build BUILD_DEB OUT: the package made as `make deb` makes it, by dpkg-buildpackage from a copy
# of the sources, into OUT; the source package beside it, for lintian.
build_package() {
  local build_deb=$1 out=$2
  rm -rf "$out"
  "$build_deb" "$out" --source >"$out.log" 2>&1 || fail "the package build failed: $(cat "$out.log")"
  local deb=$out/$deb_name
  [[ -f "$deb" ]] || fail "the package build made no $deb_name: $(ls "$out")"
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
  # -noreset: without it the server resets whenever its last client leaves, and a game that
  # connects during that reset finds no display.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb=$!
  for _ in $(seq 200); do
    [[ $(wc -l <"$scratch/display") -ge 1 ]] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended: $(cat "$scratch/xvfb.log")"
    sleep 0.05
  done
  [[ $(wc -l <"$scratch/display") -ge 1 ]] || fail "Xvfb did not start within 10 s"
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

# lintian LINTIAN OUT: no error and no warning on the source package and the binary package, even
# among the pedantic tags, and no hardening tag whatever its level. The notes it leaves are
# explained in debian/orbalo.lintian-overrides.
lint_package() {
  local lintian=$1 out=$2
  local report status=0
  report=$("$lintian" --pedantic --display-info --fail-on error,warning \
    "$out/orbalo_${ORBALO_VERSION}.dsc" "$out/$deb_name" 2>&1) || status=$?
  printf '%s\n' "$report"
  [[ $status -eq 0 ]] || fail "lintian found errors or warnings"
  ! grep -q ' hardening-' <<<"$report" || fail "lintian finds the program short of a hardening feature"
}

# hardened PROGRAM DEBUG_INFO: the program has every protection that hardening-check knows but
# control flow protection, which Debian 12 cannot give any program (its C start files, which
# every program links, carry no IBT or SHSTK marking). hardening-check sees stack clash
# protection only in the probing loop of a stack frame of several pages, which the game has
# none of; the compiler's own record of its options, in the debug information, shows that every
# file was compiled with it.
hardened_program() {
  local program=$1 debug_info=$2
  "${ORBALO_HARDENING_CHECK:-hardening-check}" --nocfprotection "$program" || fail "hardening-check finds $program short of a protection"
  local producers
  producers=$(readelf --debug-dump=info "$debug_info" 2>/dev/null | sed -n 's/.*DW_AT_producer.*: \(GNU .*\)/\1/p')
  [[ -n "$producers" ]] || fail "$debug_info holds no compiler record"
  local option
  for option in -fstack-protector-strong -fstack-clash-protection; do
    ! grep -v -e " $option" <<<"$producers" || fail "the files above were compiled without $option"
  done
}

# package-hardened OUT: the packaged program, its debug information from the -dbgsym package.
package_hardened() {
  local out=$1
  local program=$out/root/usr/libexec/orbalo/orbalo
  rm -rf "$scratch/dbgsym"
  dpkg-deb --extract "$out/orbalo-dbgsym_${ORBALO_VERSION}_amd64.deb" "$scratch/dbgsym"
  local build_id
  build_id=$(readelf --notes "$program" | sed -n 's/.*Build ID: *//p')
  hardened_program "$program" "$scratch/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
}

command=$1
shift
case $command in
  build) build_package "$@" ;;
  install) install_package "$@" ;;
  start) start_from_package "$@" ;;
  lintian) lint_package "$@" ;;
  package-hardened) package_hardened "$@" ;;
  hardened) hardened_program "$1" "$1" ;;
  *) fail "no check named $command" ;;
esac
