#!/usr/bin/env bash
# Runs the score fuzz targets under libFuzzer for a number of seconds, starting
# from generated scores. Anything it finds is kept in the build folder and fails the run.
set -euo pipefail
build_dir=${1:-build-fuzz}
seconds=${2:-60}
corpus="$build_dir/fuzz-corpus"
findings="$build_dir/fuzz-findings"
mkdir -p "$corpus" "$findings"
if [ -z "$(ls -A "$corpus")" ]; then
  i=0
  for shape in "1 1" "3 1" "10 2" "40 3" "200 4" "1000 2"; do
    i=$((i + 1))
    # shellcheck disable=SC2086
    "$build_dir/tools/make_score" $shape "$i" > "$corpus/generated-$i.sco"
  done
  printf 'i1 0 1 70 440 0 0 ;x\n' > "$corpus/comment.sco"
  printf 'i 2 .5 2 70 445 0 0 other text\r\ni 2 3 1\r\n' > "$corpus/spaced.sco"
  printf '\xef\xbb\xbfi1 0 1 70 440 0 0\tcaf\xe9\n' > "$corpus/bom-cp1252.sco"
fi
# The time is shared between the targets: the parser alone, and the round
# trip through the builder and the writer. Each grows the one corpus.
for target in score_parser_fuzz score_roundtrip_fuzz; do
  echo "== $target"
  "$build_dir/fuzz/$target" "$corpus" -max_total_time="$(( (seconds + 1) / 2 ))" -max_len=65536 -timeout=10 \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 2>&1 | tail -n 25
done
