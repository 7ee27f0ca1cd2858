#!/usr/bin/env bash
# The MIME package builds into a MIME database that maps *.sco to the score
# type, and the desktop entry and the metainfo declare that same type; the
# entry hands the program the files it is opened with.
set -euo pipefail
update_mime_database=$1 package=$2 desktop=$3 metainfo=$4

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/mime/packages"
cp "$package" "$folder/mime/packages/quaverly.xml"
"$update_mime_database" "$folder/mime"

type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$package")
fail() { echo "check_mime_package: $*" >&2; exit 1; }
[ "$type" = "text/x-csound-score" ] || fail "the package declares \"$type\""
grep -q "^[0-9]*:$type:\*\.sco$" "$folder/mime/globs2" || fail "*.sco is not mapped to $type"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not take $type"
grep -qx 'Exec=quaverly %F' "$desktop" || fail "the desktop entry does not pass its files"
grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the metainfo does not provide $type"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo has no screenshot"
echo "check_mime_package: $type for *.sco, taken by the desktop entry and the metainfo"
