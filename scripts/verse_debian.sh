#!/usr/bin/env bash
# The README's two commands on a fresh Debian: a minbase chroot of the
# release made by debootstrap from this machine's own apt mirror, with sudo
# and a player's account (as a fresh install has), and this tree's committed
# files copied in. Then one of:
#   spelen  the README's play block, exactly as written, run by the player in
#           tmux until the game's opening screen shows; Escape must end the
#           game with status 0.
#   testen  the README's test command (.ci/run) run as root, with /proc, /sys,
#           /dev, /dev/pts and /dev/shm mounted; its output goes to a log, and
#           each workflow's CTest summary is printed at the end. npm ci there
#           trusts the certificate authorities this machine trusts.
# Each release and mode keeps its chroot in FOLDER/RELEASE-MODE and uses it
# again on the next run; --vers makes it anew first.
# Usage (as root): scripts/verse_debian.sh bookworm|trixie spelen|testen [--vers] [FOLDER]
#   (FOLDER defaults to /var/tmp/verse-debian; needs debootstrap, and tmux for
#   spelen; spelen takes minutes, testen half an hour to an hour)
set -euo pipefail
cd "$(dirname "$0")/.."
bron=$PWD

gebruik() { echo "gebruik: $0 bookworm|trixie spelen|testen [--vers] [MAP]" >&2; exit 2; }
uitgave=${1:-}; wijze=${2:-}
[ $# -ge 2 ] || gebruik
shift 2
vers=0; map=/var/tmp/verse-debian
for arg in "$@"; do
  case $arg in
    --vers) vers=1 ;;
    -*) gebruik ;;
    *) map=$arg ;;
  esac
done
case $uitgave in bookworm|trixie) ;; *) gebruik ;; esac
case $wijze in spelen|testen) ;; *) gebruik ;; esac
[ "$(id -u)" -eq 0 ] || { echo "als root: debootstrap, chroot en mount vragen het" >&2; exit 1; }
nodig=(debootstrap)
[ "$wijze" = spelen ] && nodig+=(tmux)
for n in "${nodig[@]}"; do
  command -v "$n" >/dev/null || { echo "$n ontbreekt: sudo apt-get install $n" >&2; exit 1; }
done
mkdir -p "$map"
map=$(realpath "$map")
wortel=$map/$uitgave-$wijze
log=$map/$uitgave-$wijze.log

# This machine's mirror, for the release's own suites.
spiegel=$(awk '/^URIs:/ && !/security/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
spiegel=${spiegel:-http://deb.debian.org/debian}
veilig=$(awk '/^URIs:/ && /security/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
veilig=${veilig:-http://deb.debian.org/debian-security}

# Nothing is removed while something of the host is still mounted inside it.
aangekoppeld=()
koppel() {
  mkdir -p "$wortel$1"
  mount --bind "$1" "$wortel$1"
  aangekoppeld=("$wortel$1" "${aangekoppeld[@]}")
}
ontkoppel_alles() {
  for m in "${aangekoppeld[@]}"; do umount -l "$m" || true; done
  aangekoppeld=()
}
socket=verse-debian-$$
opruimen() {
  [ "$wijze" = spelen ] && { tmux -L "$socket" kill-server 2>/dev/null || true; }
  ontkoppel_alles
}
trap opruimen EXIT

if [ "$vers" = 1 ] && [ -e "$wortel" ]; then
  if grep -q " $wortel/" /proc/mounts; then
    echo "nog aangekoppeld in $wortel; niet verwijderd" >&2; exit 1
  fi
  rm -rf --one-file-system "$wortel"
fi
if [ ! -x "$wortel/usr/bin/apt-get" ]; then
  rm -rf --one-file-system "$wortel"
  debootstrap --variant=minbase "$uitgave" "$wortel" "$spiegel"
fi
rm -f "$wortel/etc/apt/sources.list"
cat > "$wortel/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $spiegel
Suites: $uitgave $uitgave-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $veilig
Suites: $uitgave-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
cp /etc/resolv.conf "$wortel/etc/resolv.conf" 2>/dev/null || true

koppel /proc; koppel /dev; koppel /dev/pts
[ "$wijze" = testen ] && { koppel /sys; koppel /dev/shm; }

# What a fresh desktop install has and minbase leaves out: sudo, and a player
# allowed to use it.
chroot "$wortel" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sudo >/dev/null
  id speler >/dev/null 2>&1 || useradd -m -s /bin/bash speler
  echo "speler ALL=(ALL) NOPASSWD: ALL" > /etc/sudoers.d/speler'
echo "== $uitgave in $wortel ($(cat "$wortel/etc/debian_version"))"

# The tree as a fresh clone has it: the committed files alone.
kopie() {
  rm -rf "$wortel$1"
  mkdir -p "$wortel$1"
  git -C "$bron" archive HEAD | tar -x -C "$wortel$1"
}

if [ "$wijze" = testen ]; then
  kopie /root/ventje
  # npm ci there reaches the registry with the certificate authorities this
  # machine trusts: where the way out goes through a proxy with an
  # authority of its own, a fresh chroot's ca-certificates does not know it.
  npm_env=()
  if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    cp /etc/ssl/certs/ca-certificates.crt "$wortel/root/npm-ca.crt"
    npm_env=(npm_config_cafile=/root/npm-ca.crt)
  fi
  echo "== .ci/run als root in $uitgave; alles in $log"
  status=0
  chroot "$wortel" env -i HOME=/root TERM=xterm-256color LANG=C.UTF-8 "${npm_env[@]}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/ventje && .ci/run' > "$log" 2>&1 < /dev/null || status=$?
  # Each workflow's test step: its name, CTest's summary, what did not pass.
  echo "== per workflow ($uitgave):"
  awk '/^Executing workflow step .* test preset/ {print; next}
       /tests passed, .* failed out of/ {print; next}
       /The following tests did not run:|The following tests FAILED:/ {lijst=1; print; next}
       lijst && /^[[:space:]]+[0-9]+ - / {print; next}
       {lijst=0}' "$log"
  echo "== .ci/run eindigde met status $status"
  exit "$status"
fi

# The README's first sh block under "## Play".
blok=$(awk '/^## Play/{p=1} p && /^```sh/{b=1; next} b && /^```/{exit} b' README.md)
[ -n "$blok" ] || { echo "geen speelblok gevonden in README.md" >&2; exit 1; }
kopie /home/speler/ventje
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
echo "== het speelblok bouwde en startte het spel op een verse $uitgave ($(cat "$wortel/etc/debian_version")); Escape gaf status 0"
