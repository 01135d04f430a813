#!/usr/bin/env bash
# Screenshots of the game as a player sees it: the real binary in a real
# terminal emulator (xterm under Xvfb), once in xterm's default light
# colours and once in a dark theme whose background is not pure black.
# For each it saves the opening screen and a game in progress:
#   docs/licht-opening.png  docs/licht-spel.png
#   docs/donker-opening.png docs/donker-spel.png
# Then the conditions players bring, each a game in progress unless said:
#   docs/locale-c.png       xterm and the game in the C locale
#   docs/locale-latin1.png  in an ISO-8859-1 locale
#   docs/zonder-alternatief-scherm.png  xterm without an alternate screen
#                           (titeInhibit), after the game has ended
#   docs/xterm-e-ctrl-z.png the game as xterm's own command, after Ctrl+Z
#
# Usage: scripts/schermafdruk.sh [VENTJE]   (default build/ventje)
# Needs Debian's xvfb, xterm, xdotool, imagemagick and fonts-dejavu-core;
# installs what is missing when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
spel=$(realpath "${1:-build/ventje}")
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

# A display of its own: Xvfb takes a number nobody uses and, once it is
# ready, writes it to the file on its descriptor 3.
nummer=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$nummer" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 600); do [ -s "$nummer" ] && break; sleep 0.1; done
[ -s "$nummer" ] || { echo "Xvfb is niet gestart" >&2; exit 1; }
export DISPLAY=:$(cat "$nummer")
rm -f "$nummer"

# Waits until the command holds for at most 20 s.
wacht_op() {
  for _ in $(seq 200); do "$@" && return 0; sleep 0.1; done
  echo "niet gehaald: $*" >&2
  return 1
}

# The game's terminal is in raw mode once its console has started: the
# terminal of xterm's child (the game, or the shell that starts it), found
# from xterm's pid ($term).
rauw() {
  local kind tty
  kind=$(cat "/proc/$term/task/$term/children" 2>/dev/null) || return 1
  kind=${kind%% *}
  [ -n "$kind" ] || return 1
  tty=$(readlink "/proc/$kind/fd/0") || return 1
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

# Starts xterm with the game's command line (the arguments), with the
# variables in the array omgeving and xterm's options in xterm_opties, and
# waits until the game plays in it, its window focused. env execs xterm:
# $term is xterm's pid.
begin() {
  env "${omgeving[@]}" xterm -T ventje -fa "DejaVu Sans Mono" -fs 11 -geometry 100x40 "${xterm_opties[@]}" -e "$@" &
  term=$!
  wacht_op xdotool search --name "^ventje$" >/dev/null
  venster=$(xdotool search --name '^ventje$' | head -1)
  wacht_op rauw
  wacht_op stil
  xdotool windowfocus --sync "$venster" 2>/dev/null || true
}

# Walks right for $1 s, then down for $2 s.
wandel() {
  xdotool key --window "$venster" Right
  sleep "$1"
  xdotool key --window "$venster" Down
  sleep "$2"
}

# Stops the figure, saves the picture as $1 once it stands, and ends the game.
bewaar_en_stop() {
  xdotool key --window "$venster" space
  wacht_op stil
  import -window "$venster" "$uit/$1"
  xdotool key --window "$venster" Escape
  wait "$term" || true
}

omgeving=()
xterm_opties=()

thema() {
  local naam=$1
  shift
  xterm_opties=("$@")
  begin "$spel"
  import -window "$venster" "$uit/$naam-opening.png"
  # Walk right, then down, and stop: the trail shows across the field.
  wandel 2 1
  bewaar_en_stop "$naam-spel.png"
  xterm_opties=()
}

thema licht
thema donker -bg '#1e1e2e' -fg '#cdd6f4'

# The C locale, and ISO-8859-1 (made with localedef where the system has none).
for geval in c latin1; do
  if [ $geval = c ]; then
    omgeving=(LC_ALL=C)
  else
    locpath=$(mktemp -d)
    trap 'kill $xvfb 2>/dev/null || true; rm -rf "$locpath"' EXIT
    localedef -i nl_NL -f ISO-8859-1 "$locpath/nl_NL.ISO-8859-1" 2>/dev/null || true
    omgeving=(LOCPATH="$locpath" LC_ALL=nl_NL.ISO-8859-1)
  fi
  begin "$spel"
  wandel 1.5 0.5
  bewaar_en_stop "locale-$geval.png"
done
omgeving=()

# No alternate screen: what stays after the game, with the shell's prompt.
xterm_opties=(-xrm 'XTerm*titeInhibit: true')
begin bash --norc --noprofile -c "echo van de shell; $spel; PS1='$ ' exec bash --norc --noprofile"
wandel 1.5 0.5
xdotool key --window "$venster" Escape
sleep 3
wacht_op stil
import -window "$venster" "$uit/zonder-alternatief-scherm.png"
kill "$term" 2>/dev/null || true
wait "$term" 2>/dev/null || true
xterm_opties=()

# The game as xterm's own command: Ctrl+Z cannot stop it, so it plays on.
begin "$spel"
xdotool key --window "$venster" Right
sleep 1
xdotool key --window "$venster" ctrl+z
sleep 0.3
xdotool key --window "$venster" Down
sleep 1
bewaar_en_stop xterm-e-ctrl-z.png
echo "opgeslagen in $uit/"
