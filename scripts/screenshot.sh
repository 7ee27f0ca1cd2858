#!/usr/bin/env bash
# Builds the editor's screenshot driver if needed, runs it on a virtual X
# display at 96 dpi (it enters a few notes and rests through the window's own
# controls) and saves the picture of the window: docs/screenshot.png, or the
# path given.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$root/docs/screenshot.png}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target quaverly_screenshot >/dev/null

mkdir -p "$(dirname "$out")"
# A real X server, not the offscreen platform, so fonts and styles are the desktop's.
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  "$build/app/quaverly_screenshot" "$out"
echo "screenshot: $out"
