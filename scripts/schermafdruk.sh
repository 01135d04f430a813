#!/usr/bin/env bash
# Screenshots of the game as a player sees it: the real binary in a real
# terminal emulator (xterm under Xvfb), once in xterm's default light
# colours and once in a dark theme whose background is not pure black.
# For each it saves the opening screen and a game in progress:
#   docs/licht-opening.png  docs/licht-spel.png
#   docs/donker-opening.png docs/donker-spel.png
#
# Usage: scripts/schermafdruk.sh [VERSIE4]   (default build/versie4)
# Needs Debian's xvfb, xterm, xdotool, imagemagick and fonts-dejavu-core;
# installs what is missing when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
spel=$(realpath "${1:-build/versie4}")
uit=docs
mkdir -p "$uit"

nodig=(xvfb xterm xdotool imagemagick fonts-dejavu-core)
ontbreekt=()
for pakket in "${nodig[@]}"; do
  dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q "install ok installed" || ontbreekt+=("$pakket")
done
if [ ${#ontbreekt[@]} -gt 0 ]; then
  [ "$(id -u)" = 0 ] || { echo "ontbreekt: ${ontbreekt[*]}" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${ontbreekt[@]}"
fi

scherm=:$((90 + RANDOM % 9))
Xvfb "$scherm" -screen 0 1600x1000x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$scherm
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Waits until the command holds for at most 20 s.
wacht_op() {
  for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
  echo "niet gehaald: $*" >&2
  return 1
}

# The game's terminal is in raw mode once its console has started.
rauw() {
  local pid tty
  pid=$(pgrep -nxf "$spel") || return 1
  tty=$(readlink "/proc/$pid/fd/0") || return 1
  stty -F "$tty" -a 2>/dev/null | grep -q -- "-icanon"
}

# A window whose picture no longer changes: the figure has stopped blinking.
stil() {
  local a b
  a=$(import -window "$venster" rgb:- | md5sum)
  sleep 0.3
  b=$(import -window "$venster" rgb:- | md5sum)
  [ "$a" = "$b" ]
}

thema() {
  local naam=$1
  shift
  xterm -T ventje -fa "DejaVu Sans Mono" -fs 11 -geometry 100x40 "$@" -e "$spel" &
  local term=$!
  wacht_op xdotool search --name "^ventje$" >/dev/null
  venster=$(xdotool search --name '^ventje$' | head -1)
  wacht_op rauw
  wacht_op stil
  import -window "$venster" "$uit/$naam-opening.png"
  xdotool windowfocus --sync "$venster" 2>/dev/null || true
  # Walk right, then down, and stop: the trail shows across the field.
  xdotool key --window "$venster" Right
  sleep 2
  xdotool key --window "$venster" Down
  sleep 1
  xdotool key --window "$venster" space
  wacht_op stil
  import -window "$venster" "$uit/$naam-spel.png"
  xdotool key --window "$venster" Escape
  wait "$term" || true
}

thema licht
thema donker -bg '#1e1e2e' -fg '#cdd6f4'
echo "opgeslagen in $uit/"
