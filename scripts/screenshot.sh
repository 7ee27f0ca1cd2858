#!/usr/bin/env bash
# Builds the editor's screenshot driver if needed, runs it on a virtual X
# display at 96 dpi (it enters a few notes and rests through the window's own
# controls) and saves the picture of the window: docs/screenshot.png, or the
# path given. "--edit-menu OUT.png" pictures the screen with the Edit menu
# open after a removal; "--recovery OFFER.png RESTORED.png" the message that
# offers a recovery copy at start, and the window once it is restored.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
args=("$@")
[ ${#args[@]} -gt 0 ] || args=("$root/docs/screenshot.png")

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target quaverly_screenshot >/dev/null

for arg in "${args[@]}"; do
  [[ $arg == --* ]] || mkdir -p "$(dirname "$arg")"
done
# A real X server, not the offscreen platform, so fonts and styles are the desktop's.
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
  "$build/app/quaverly_screenshot" "${args[@]}"
echo "screenshot: ${args[*]}"
