#!/usr/bin/env bash
# The desktop entry and the metainfo pass their validators, and cpack makes a Debian package
# that holds both programs, their manual pages, the desktop entry, icon and metainfo and the
# mark of an install tree, depends on what the library scan cannot see, gives the number of
# exercise types the built program offers, and on which lintian reports no error. A validator
# that is not installed is skipped with a note; without cpack's Debian tools the test is
# skipped (77).
#   package_test.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=${1:?usage: package_test.sh SOURCE_DIR BUILD_DIR}
build_dir=${2:?usage: package_test.sh SOURCE_DIR BUILD_DIR}
failed=0
note() { echo "$*"; }
fail() { echo "FAILED: $*"; failed=1; }

if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$source_dir/packaging/org.qinghe.suanpan.desktop" 2>&1)
    [ -z "$out" ] || fail "desktop-file-validate: $out"
else
    note "desktop-file-validate is not installed: skipped"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic \
        "$source_dir/packaging/org.qinghe.suanpan.metainfo.xml" >"${TMPDIR:-/tmp}/metainfo.$$" 2>&1
    status=$?
    if [ "$status" -ne 0 ] || grep -qE '^[EWIP]:' "${TMPDIR:-/tmp}/metainfo.$$"; then
        fail "appstreamcli validate: $(cat "${TMPDIR:-/tmp}/metainfo.$$")"
    fi
    rm -f "${TMPDIR:-/tmp}/metainfo.$$"
else
    note "appstreamcli is not installed: skipped"
fi

for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack"
    exit 1
fi
deb=$(ls "$scratch"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAILED: cpack made no .deb"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in fonts-noto-cjk qt6-translations-l10n libqt6svg6 libqt6widgets6 libcups2; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
for package in xdg-utils cups-client; do
    [[ ", $recommends," == *", $package,"* ]] || fail "Recommends lacks $package: $recommends"
done
# The description's figure is the number of rows the built qinghe-cli offers.
description=$(dpkg-deb -f "$deb" Description)
offered=$("$build_dir/src/cli/qinghe-cli" list --available --format json |
    python3 -c 'import json, sys; print(len(json.load(sys.stdin)))')
[[ "$description" == *" any of $offered textbook exercise types"* ]] ||
    fail "the description does not say the $offered exercise types: $description"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/qinghe-suanpan ./usr/bin/qinghe-cli \
    ./usr/share/applications/org.qinghe.suanpan.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.qinghe.suanpan.svg \
    ./usr/share/metainfo/org.qinghe.suanpan.metainfo.xml \
    ./usr/share/doc/qinghe-suanpan/copyright ./usr/share/doc/qinghe-suanpan/changelog.gz \
    ./usr/share/qinghe-suanpan/install-tree; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
if command -v help2man >/dev/null; then
    for page in qinghe-suanpan qinghe-cli; do
        grep -qxF "./usr/share/man/man1/$page.1.gz" <<<"$contents" ||
            fail "the package lacks the manual page of $page"
    done
    dpkg-deb -x "$deb" "$scratch/unpacked"
    zcat "$scratch/unpacked/usr/share/man/man1/qinghe-cli.1.gz" | grep -q -- '--per-column' ||
        fail "the qinghe-cli manual page lacks the drill options"
    # The window's page is more than its --help: the windows, the files, the environment.
    page=$(zcat "$scratch/unpacked/usr/share/man/man1/qinghe-suanpan.1.gz")
    for wanted in '^\.SH FILES' '^\.SH ENVIRONMENT' '^\.SH EXAMPLES' '^\.SS The print-settings window' \
        'XDG_CONFIG_HOME/qinghe-suanpan/config\.abc' 'share/qinghe-suanpan' '班级套题'; do
        grep -q -- "$wanted" <<<"$page" || fail "the qinghe-suanpan manual page lacks $wanted"
    done
else
    note "help2man is not installed: no manual pages to check"
fi

if command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1
    if grep -q '^E:' "$scratch/lintian.log"; then
        fail "lintian errors:"
        grep '^E:' "$scratch/lintian.log"
    fi
    grep '^W:' "$scratch/lintian.log"
else
    note "lintian is not installed: skipped"
fi
exit "$failed"
