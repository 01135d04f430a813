#!/usr/bin/env bash
# The plain-output benchmark: a million lines to a file, half by printf and
# half by std::cout, with the toolkit and without it (bench/regels.cpp):
# the processor time (user and system, which other work on the machine
# disturbs less than the clock) of seven runs of each, in turn, the best of
# each and their ratio; and whether the two wrote the same bytes.
# Usage: bench/regels.sh BUILD   (after cmake --workflow --preset default)
set -euo pipefail
bouw=${1:-build}
met=$bouw/bench/ventje_regels kaal=$bouw/bench/ventje_regels_kaal
for p in "$met" "$kaal"; do
  [ -x "$p" ] || { echo "$p ontbreekt: eerst cmake --workflow --preset default (met libbenchmark-dev)" >&2; exit 1; }
done
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
processor() {  # seconds of processor that $1 takes, its output in $2
  { TIMEFORMAT='%U %S'; time "$1" < /dev/null > "$2"; } 2>&1 | awk '{ print $1 + $2 }'
}
m=999 k=999
for _ in 1 2 3 4 5 6 7; do
  m=$(awk -v a="$m" -v b="$(processor "$met" "$map/met")" 'BEGIN { print (b < a) ? b : a }')
  k=$(awk -v a="$k" -v b="$(processor "$kaal" "$map/kaal")" 'BEGIN { print (b < a) ? b : a }')
done
cmp -s "$map/met" "$map/kaal" && gelijk="the same bytes" || gelijk="OTHER BYTES"
awk -v m="$m" -v k="$k" -v g="$gelijk" 'BEGIN {
  printf "1,000,000 lines to a file: %.3f s of processor with the toolkit, %.3f s without: %.2f times (target <= 1.5); %s\n", m, k, m / k, g }'
