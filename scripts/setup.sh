#!/usr/bin/env bash
# Installs whatever is missing for building and testing on Debian 12. Does nothing when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  clang-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache lld-19 pkg-config git
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libbullet-dev
  librecast-dev libfreetype-dev libraqm-dev libunibreak-dev fonts-noto-core fonts-wqy-microhei libopenal-dev
  nlohmann-json3-dev libboost1.81-dev libfmt-dev libspdlog-dev libcli11-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool ca-certificates sox
)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

[ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --ignore-scripts --no-audit --no-fund
