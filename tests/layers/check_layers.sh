#!/usr/bin/env bash
# The layers of the program's own libraries, checked on their includes: each
# library includes only its own headers and those of the libraries it builds
# on, only the libraries that draw or show things include Qt, and only the
# file system library includes the POSIX file headers. The linker already
# refuses a call that reaches upwards; this refuses a header that does, and a
# folder of src/ that has no layer yet.
#   check_layers.sh SRC_DIR
set -uo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}
status=0

# library: the include prefixes it may use (its own first)
declare -A allowed=(
  [model]="model"
  [scoreformat]="scoreformat model"
  [filesystem]="filesystem model"
  [application]="application model scoreformat filesystem"
  [audio]="audio model"
  [csound]="csound model scoreformat filesystem audio"
  [assets]="assets model"
  [import]="import model scoreformat filesystem application"
  [ui]="ui model scoreformat filesystem application import assets"
  [play]="play model scoreformat filesystem application audio csound assets ui"
)
# The libraries that may include Qt.
qt_libraries=" assets ui play "
# Files outside the file system library that may include <unistd.h>, and why:
# Csound's parsers print to the terminal, so its descriptors are diverted.
unistd_exceptions=" csound/terminal_diversion.cpp "

for folder in "$src"/*/; do
  library=$(basename "$folder")
  if [ -z "${allowed[$library]+x}" ]; then
    echo "src/$library: a library the layers check does not know; give it its layer in tests/layers/check_layers.sh"
    status=1
    continue
  fi

  while IFS= read -r hit; do
    file=${hit%%:*}
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
    prefix=${header%%/*}
    if [[ " ${allowed[$library]} " != *" $prefix "* ]]; then
      echo "$file: the $library library includes \"$header\", which lies outside its layers (${allowed[$library]})"
      status=1
    fi
  done < <(grep -rHo '#include "[^"]*"' "$folder")

  if [[ "$qt_libraries" != *" $library "* ]]; then
    if hits=$(grep -rHnE '#include <Q[A-Za-z]*>|#include <Qt' "$folder"); then
      echo "$hits" | sed "s/\$/  <- the $library library is standard C++ only/"
      status=1
    fi
  fi

  if [ "$library" != filesystem ]; then
    while IFS= read -r hit; do
      file=${hit%%:*}
      relative=${file#"$src"/}
      relative=${relative#/}
      if [[ "$hit" == *"<unistd.h>"* && "$unistd_exceptions" == *" $relative "* ]]; then continue; fi
      echo "$hit  <- POSIX calls for files belong to the filesystem library"
      status=1
    done < <(grep -rHnE '#include <(unistd|fcntl|dirent)\.h>|#include <sys/' "$folder")
  fi
done

[ "$status" -eq 0 ] && echo "every library keeps to its layers"
exit "$status"
