#!/usr/bin/env bash
# The import report: how many real Csound scores the import reads with
# exactly the notes Csound plays. The corpus is Debian's Csound manual and
# example packages, downloaded into a temporary folder for this run only.
#   scripts/import-report.sh BUILD_DIR [JOBS]
set -euo pipefail
build_dir=${1:-build-report}
jobs=${2:-2}
tool="$build_dir/report/import_report"
packages=(csound-doc csoundqt-examples libcsound64-doc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download "${packages[@]}" >/dev/null 2>&1) || {
  echo "import-report: could not download ${packages[*]} (run apt-get update first?)" >&2
  exit 1
}
for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$work/corpus"; done
find "$work/corpus" -type f \( -name '*.csd' -o -name '*.sco' \) -print0 | sort -z > "$work/files"
echo "import-report: $(tr -cd '\0' < "$work/files" | wc -c) score files from ${packages[*]}" >&2

# Each file in a process of its own, so that one score Csound chokes on costs only its own line.
xargs -0 -P "$jobs" -I{} timeout 300 "$tool" {} < "$work/files" > "$work/results" || true
sed "s|$work/corpus||" "$work/results" > "$build_dir/import-report.tsv"
bash "$(dirname "$0")/import-report-table.sh" "$build_dir/import-report.tsv"
