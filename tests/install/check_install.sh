#!/usr/bin/env bash
# The install checks: an install into a temporary prefix, and the launcher starting the game there from another directory.
set -euo pipefail

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# install CMAKE BUILD PREFIX: a fresh install of the build into PREFIX.
install_into() {
  local cmake=$1 build=$2 prefix=$3
  rm -rf "$prefix"
  "$cmake" --install "$build" --prefix "$prefix" >/dev/null
  for file in bin/orbalo libexec/orbalo/orbalo share/orbalo/back0001.bmp \
              share/applications/org.orbalo.Orbalo.desktop share/metainfo/org.orbalo.Orbalo.metainfo.xml \
              share/icons/hicolor/128x128/apps/org.orbalo.Orbalo.png; do
    [[ -f "$prefix/$file" ]] || fail "the install has no $file"
  done
  [[ -x "$prefix/bin/orbalo" && -x "$prefix/libexec/orbalo/orbalo" ]] || fail "the launcher or the program cannot be run"
  local pictures sharp
  pictures=$(find "$prefix/share/orbalo/pictures" -name '*.bmp' ! -name '*@2x.bmp' | wc -l)
  # empty.bmp, eight kinds in eleven frames, ten digits.
  [[ $pictures -eq 99 ]] || fail "the install holds $pictures pictures, not 99"
  # Each of them also at 2x, for screens with a device pixel ratio above 1.
  for picture in "$prefix"/share/orbalo/pictures/*.bmp; do
    [[ $picture == *@2x.bmp || -f ${picture%.bmp}@2x.bmp ]] || fail "the install has no 2x variant of $(basename "$picture")"
  done
  sharp=$(find "$prefix/share/orbalo" -name '*@2x.bmp' | wc -l)
  [[ $sharp -eq 99 ]] || fail "the install holds $sharp 2x pictures, not 99"
  [[ -z $(find "$prefix/share/orbalo" -name 'back0001@*') ]] || fail "the install holds a variant of the table"
  grep -qx "Exec=$prefix/bin/orbalo" "$prefix/share/applications/org.orbalo.Orbalo.desktop" ||
    fail "the desktop entry does not start the installed launcher"
}

# The games started here need no session bus, and must not reach the desktop's.
export DBUS_SESSION_BUS_ADDRESS=disabled:

scratch=$(mktemp -d)
game=
cleanup() {
  if [[ -n "$game" ]] && kill -0 "$game" 2>/dev/null; then
    kill -TERM "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Starts the launcher from a directory of its own and waits until the game runs in `work`.
start_game() {
  local prefix=$1 work=$2
  mkdir -p "$scratch/elsewhere"
  (cd "$scratch/elsewhere" && exec "$prefix/bin/orbalo" >"$scratch/game.log" 2>&1) &
  game=$!
  local program
  program=$(readlink -f "$prefix/libexec/orbalo/orbalo")
  for _ in $(seq 100); do
    if [[ "$(readlink /proc/$game/exe 2>/dev/null || true)" == "$program" ]]; then
      [[ "$(readlink /proc/$game/cwd)" == "$(readlink -f "$work")" ]] ||
        fail "the game runs in $(readlink /proc/$game/cwd), not in $work"
      return
    fi
    kill -0 "$game" 2>/dev/null || fail "the launcher ended: $(cat "$scratch/game.log")"
    sleep 0.1
  done
  fail "the game did not start within 10 s"
}

# A game that has built its windows and runs its timers stays up until it is told to go.
stop_game_that_stayed_up() {
  sleep 2
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$scratch/game.log")"
  kill -TERM "$game"
  wait "$game" 2>/dev/null || true
  game=
}

expect_filled() {
  local prefix=$1 work=$2
  for picture in "$prefix"/share/orbalo/pictures/*.bmp; do
    cmp -s "$picture" "$work/$(basename "$picture")" || fail "$work lacks an exact copy of $(basename "$picture")"
  done
}

# launcher PREFIX CASE: where the working directory goes, for each way the data home is given.
launcher_case() {
  local prefix=$1 case=$2 work
  export HOME="$scratch/home"
  export QT_QPA_PLATFORM=offscreen
  mkdir -p "$HOME"
  case $case in
    xdg-data-home)
      export XDG_DATA_HOME="$scratch/data"
      work="$XDG_DATA_HOME/orbalo" ;;
    no-xdg-data-home)
      unset XDG_DATA_HOME
      work="$HOME/.local/share/orbalo" ;;
    relative-xdg-data-home)
      export XDG_DATA_HOME="relative/data"
      work="$HOME/.local/share/orbalo" ;;
    *) fail "no launcher case $case" ;;
  esac
  start_game "$prefix" "$work"
  expect_filled "$prefix" "$work"
  cmp -s "$prefix/share/orbalo/back0001.bmp" "$work/back0001.bmp" || fail "the initial table was not copied"
  [[ ! -e "$scratch/elsewhere/back0001.bmp" ]] || fail "the launcher wrote into the directory it was started from"
  stop_game_that_stayed_up
}

# second-start PREFIX: the player's table survives a second start, a lost picture comes back.
second_start() {
  local prefix=$1
  export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=offscreen
  local work="$XDG_DATA_HOME/orbalo"
  mkdir -p "$HOME"
  start_game "$prefix" "$work"
  stop_game_that_stayed_up
  sed 's/Ada/Zoe/' "$prefix/share/orbalo/back0001.bmp" >"$work/back0001.bmp"
  cp "$work/back0001.bmp" "$scratch/players-table"
  rm "$work/red0005.bmp"
  start_game "$prefix" "$work"
  cmp -s "$scratch/players-table" "$work/back0001.bmp" || fail "the second start replaced the player's table"
  expect_filled "$prefix" "$work"
  stop_game_that_stayed_up
}

# options PREFIX VERSION: --help and --version answer and start nothing; anything else is refused.
options() {
  local prefix=$1 version=$2 out status
  export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=offscreen
  mkdir -p "$HOME"
  out=$("$prefix/bin/orbalo" --help) || fail "--help ended with status $?"
  [[ $(head -n 1 <<<"$out") == "Usage: orbalo [--help | --version]" ]] || fail "--help printed: $out"
  out=$("$prefix/bin/orbalo" --version) || fail "--version ended with status $?"
  [[ $out == "orbalo $version" ]] || fail "--version printed: $out"
  status=0
  out=$("$prefix/bin/orbalo" --hepl 2>&1) || status=$?
  [[ $status -eq 2 && $out == *"unknown argument '--hepl'"* ]] || fail "an unknown argument gave status $status: $out"
  [[ ! -e "$XDG_DATA_HOME/orbalo" ]] || fail "answering an option made the working directory"
}

command=$1
shift
case $command in
  install) install_into "$@" ;;
  launcher) launcher_case "$@" ;;
  second-start) second_start "$@" ;;
  options) options "$@" ;;
  *) fail "no check named $command" ;;
esac
