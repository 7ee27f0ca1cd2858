#!/usr/bin/env bash
# Sums up the import report's lines (see report/import_report.cpp) into figures.
set -euo pipefail
# Lines that are no record (something Csound printed straight to the terminal) are passed over.
awk -F'\t' '
  NF < 9 { next }
  { files++; verdict[$2]++ }
  $2 == "agrees" || $2 == "differs" || $2 ~ /^import-/ { played++ }
  $2 == "agrees" { agree++ }
  $6 == 1 { fixed++; pitch += $7; guessed += $8 }
  END {
    printf "Score files:                        %d\n", files
    for (v in verdict) printf "  %-33s %d\n", v ":", verdict[v]
    printf "Scores Csound plays with notes:     %d\n", played
    if (played) printf "Import agrees (count, onsets 1 ms): %d (%.1f%%)\n", agree, 100 * agree / played
    printf "Orchestra fixes the pitch:          %d\n", fixed
    if (fixed) {
      printf "  every note within 1%%:             %d (%.1f%%)\n", pitch, 100 * pitch / fixed
      printf "  the same on values alone:         %d (%.1f%%)\n", guessed, 100 * guessed / fixed
    }
  }' "$1"
