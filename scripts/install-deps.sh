#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs and tests with.
# Idempotent: only packages that dpkg does not report as installed are fetched.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config libpcre2-dev
    qt6-base-dev libcups2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-cjk python3-fonttools xvfb xauth xdotool x11-utils python3
    cups printer-driver-cups-pdf poppler-utils python3-xlrd libreoffice-calc-nogui
    xdg-utils
    qt6-translations-l10n libqt6svg6
    lintian appstream desktop-file-utils help2man
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg -s "$package" >/dev/null 2>&1; then
        missing+=("$package")
    fi
done

if [ "${#missing[@]}" -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
