#!/usr/bin/env bash
# The layers of the program's own libraries, checked on their includes: each
# library includes only its own headers and those of the libraries below it,
# none of them includes Qt, and only the file system library includes the
# POSIX headers. The linker already refuses a call that reaches upwards; this
# refuses a header that does.
#   check_layers.sh SRC_DIR
set -uo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}
status=0

# library: the include prefixes it may use
declare -A allowed=(
  [model]="model"
  [scoreformat]="model scoreformat"
  [filesystem]="model filesystem"
  [application]="model scoreformat filesystem application"
)

for library in model scoreformat filesystem application; do
  while IFS= read -r hit; do
    file=${hit%%:*}
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
    prefix=${header%%/*}
    if [[ " ${allowed[$library]} " != *" $prefix "* ]]; then
      echo "$file: the $library library includes \"$header\", which lies outside its layers (${allowed[$library]})"
      status=1
    fi
  done < <(grep -rHo '#include "[^"]*"' "$src/$library")

  if hits=$(grep -rHnE '#include <Q[A-Za-z]*>|#include <Qt' "$src/$library"); then
    echo "$hits" | sed "s/\$/  <- the $library library is standard C++ only/"
    status=1
  fi
  if [ "$library" != filesystem ]; then
    if hits=$(grep -rHnE '#include <(unistd|fcntl|dirent)\.h>|#include <sys/' "$src/$library"); then
      echo "$hits" | sed "s/\$/  <- POSIX calls for files belong to the filesystem library/"
      status=1
    fi
  fi
done

[ "$status" -eq 0 ] && echo "every library keeps to its layers"
exit "$status"
