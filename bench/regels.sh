#!/usr/bin/env bash
# The plain-output benchmark: a million lines to a file, with the toolkit
# and without it, the best of five runs each, and their ratio (the output
# files compared byte for byte too). Processor time (user and system),
# which other work on the machine disturbs less than the clock.
# Usage: bench/regels.sh BUILD   (after cmake --workflow --preset default)
set -euo pipefail
bouw=${1:-build}
met=$bouw/bench/ventje_regels kaal=$bouw/bench/ventje_regels_kaal
for p in "$met" "$kaal"; do
  [ -x "$p" ] || { echo "$p ontbreekt: eerst cmake --workflow --preset default (met libbenchmark-dev)" >&2; exit 1; }
done
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
beste() {  # the fastest of five runs of $1 in seconds; its output in $2
  local beste=999 t
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT='%U %S'; time "$1" < /dev/null > "$2"; } 2>&1 | awk '{ print $1 + $2 }' )
    beste=$(awk -v a="$beste" -v b="$t" 'BEGIN { print (b < a) ? b : a }')
  done
  echo "$beste"
}
m=$(beste "$met" "$map/met") k=$(beste "$kaal" "$map/kaal")
cmp -s "$map/met" "$map/kaal" && gelijk="the same bytes" || gelijk="OTHER BYTES"
awk -v m="$m" -v k="$k" -v g="$gelijk" 'BEGIN {
  printf "1,000,000 lines to a file: %.3f s of processor with the toolkit, %.3f s without: %.2f times (target <= 1.5); %s\n", m, k, m / k, g }'
