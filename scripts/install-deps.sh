#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Quaverly needs.
# Quiet and quick when everything is there already.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librtmidi-dev librtaudio-dev libasound2-dev
  libcsound64-dev libfftw3-dev libsndfile1-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick
  fonts-dejavu-core fonts-dejavu-extra fonts-freefont-ttf
  locales
  desktop-file-utils appstream shared-mime-info
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A desktop language that writes numbers with a decimal comma, so the tests
# can show that files and cells never follow the desktop's number format.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
fi
