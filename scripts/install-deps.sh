#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libpugixml-dev
  libsimdjson-dev nlohmann-json3-dev libfmt-dev libmimalloc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libasound2-dev fonts-dejavu-core
  libcpp-httplib-dev
  xvfb xauth imagemagick python3 xdg-utils
  python3-matplotlib
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
