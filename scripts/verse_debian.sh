#!/usr/bin/env bash
# The README's play block, exactly as written, on a fresh Debian 12: a
# minbase bookworm made by debootstrap from this machine's own apt sources,
# with sudo and a player's account (as a fresh install has), this tree's
# committed files in the player's home, and the block run there in tmux until
# the game's opening screen shows; then Escape ends the game.
# Usage (as root): scripts/verse_debian.sh [FOLDER]   (default /tmp/verse-debian;
# needs debootstrap and tmux; a few minutes, most of it downloading)
set -euo pipefail
cd "$(dirname "$0")/.."
wortel=$(realpath -m "${1:-/tmp/verse-debian}")
for nodig in debootstrap tmux; do
  command -v "$nodig" >/dev/null || { echo "$nodig ontbreekt: sudo apt-get install $nodig" >&2; exit 1; }
done

# The README's first sh block under "## Play".
blok=$(awk '/^## Play/{p=1} p && /^```sh/{b=1; next} b && /^```/{exit} b' README.md)
[ -n "$blok" ] || { echo "geen speelblok gevonden in README.md" >&2; exit 1; }

spiegel=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
spiegel=${spiegel:-http://deb.debian.org/debian}
if [ ! -x "$wortel/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$wortel" "$spiegel"
fi
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  cp /etc/apt/sources.list.d/debian.sources "$wortel/etc/apt/sources.list.d/"
  rm -f "$wortel/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$wortel/etc/resolv.conf" 2>/dev/null || true

aangekoppeld=()
koppel() { mount --bind "$1" "$wortel$1"; aangekoppeld=("$wortel$1" "${aangekoppeld[@]}"); }
socket=verse-debian-$$
opruimen() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  for m in "${aangekoppeld[@]}"; do umount -l "$m" || true; done
}
trap opruimen EXIT
koppel /proc; koppel /dev; koppel /dev/pts

# What a fresh desktop install has and minbase leaves out: sudo, and a player
# allowed to use it.
chroot "$wortel" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sudo >/dev/null
  id speler >/dev/null 2>&1 || useradd -m -s /bin/bash speler
  echo "speler ALL=(ALL) NOPASSWD: ALL" > /etc/sudoers.d/speler'
rm -rf "$wortel/home/speler/ventje"
mkdir -p "$wortel/home/speler/ventje"
git archive HEAD | tar -x -C "$wortel/home/speler/ventje"
printf '%s\n' "$blok" > "$wortel/home/speler/speel.sh"
chroot "$wortel" chown -R speler:speler /home/speler

echo "== het speelblok:"; printf '%s\n' "$blok"
tmux -L "$socket" new-session -d -x 100 -y 40 \
  "chroot --userspec=speler:speler $wortel env -i HOME=/home/speler TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin sh -c 'cd ~/ventje && bash -e ~/speel.sh; echo KLAAR \$?; sleep 600'"
scherm() { tmux -L "$socket" capture-pane -p; }
eind=$((SECONDS + 1800))
until scherm | grep -q "beweeg het ventje dmv de pijltjestoetsen"; do
  if scherm | grep -q "KLAAR"; then echo "== het blok hield op zonder spel:"; scherm; exit 1; fi
  [ $SECONDS -lt $eind ] || { echo "== geen openingsscherm binnen 30 minuten:"; scherm; exit 1; }
  sleep 2
done
echo "== het openingsscherm:"; scherm | head -12
tmux -L "$socket" send-keys Escape
until scherm | grep -q "KLAAR 0"; do
  [ $SECONDS -lt $eind ] || { echo "== het spel eindigde niet:"; scherm; exit 1; }
  sleep 1
done
echo "== het speelblok bouwde en startte het spel op een verse Debian 12"
