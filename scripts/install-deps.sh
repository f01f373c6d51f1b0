#!/usr/bin/env bash
# Installs the Debian packages one of the project's scripts needs:
#   install-deps.sh run     building the programs and running them (./run.sh)
#   install-deps.sh test    that, and the test suite's tools (./test.sh)
#   install-deps.sh bench   that of run, and the benchmark library (./bench.sh)
#   install-deps.sh         all of them
# Idempotent: only packages that dpkg does not report as installed are fetched.
set -euo pipefail

# Compilers and libraries; fontTools and the CJK collections prepare the sheet's face,
# help2man writes the manual pages; the rest is read or run by the program at run time.
run_packages=(
    build-essential cmake ninja-build pkg-config libpcre2-dev
    qt6-base-dev libcups2-dev
    fonts-noto-cjk python3 python3-fonttools help2man
    qt6-translations-l10n libqt6svg6 xdg-utils
)
# GoogleTest, a display and its tools, a print server with a PDF printer, readers of the
# sheets the tests write, and the packaging validators.
test_packages=(
    libgtest-dev libgmock-dev
    xvfb xauth xdotool x11-utils
    cups printer-driver-cups-pdf poppler-utils python3-xlrd libreoffice-calc-nogui
    lintian appstream desktop-file-utils
)
bench_packages=(libbenchmark-dev)

packages=("${run_packages[@]}")
case "${1:-}" in
    run) ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${bench_packages[@]}") ;;
    "") packages+=("${test_packages[@]}" "${bench_packages[@]}") ;;
    *)
        echo "usage: $0 [run|test|bench]" >&2
        exit 2
        ;;
esac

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
