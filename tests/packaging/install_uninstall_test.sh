#!/usr/bin/env bash
# `cmake --install` puts both programs and their files in place under a prefix, a cpack run
# afterwards leaves the install manifest as it was, and the `uninstall` target removes every
# installed file and the program's own folders while the folders it shares with others stay.
# The build's own manifest is put back as it was at the end.
#   install_uninstall_test.sh BUILD_DIR
set -u
build_dir=${1:?usage: install_uninstall_test.sh BUILD_DIR}
manifest=$build_dir/install_manifest.txt
scratch=$(mktemp -d)
saved=$scratch/saved_manifest
[ -e "$manifest" ] && cp -p "$manifest" "$saved"
restore() {
    if [ -e "$saved" ]; then cp -p "$saved" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$scratch"
}
trap restore EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

root=$scratch/root
prefix=/usr/local
export DESTDIR=$root
cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"; echo "FAILED: cmake --install"; exit 1; }
for path in bin/qinghe-suanpan bin/qinghe-cli share/qinghe-suanpan/install-tree \
    share/applications/org.qinghe.suanpan.desktop share/doc/qinghe-suanpan/copyright; do
    [ -e "$root$prefix/$path" ] || fail "the install lacks $prefix/$path"
done
installed=$(cd "$root" && find . -type f | sort)
[ -s "$manifest" ] || { echo "FAILED: no install manifest"; exit 1; }
listed=$(sed 's|^|.|' "$manifest" | sort)
[ "$installed" = "$listed" ] || fail "the manifest is not what was installed:
$(diff <(echo "$listed") <(echo "$installed"))"

# Another program's file in a shared folder must survive the uninstall.
echo "[Desktop Entry]" >"$root$prefix/share/applications/other.desktop"
cp -p "$manifest" "$scratch/after_install"
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
    (unset DESTDIR; cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/package") \
        >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
    cmp -s "$manifest" "$scratch/after_install" || fail "cpack's run changed the install manifest"
else
    echo "cpack or dpkg-deb is not installed: the manifest is not checked against cpack"
fi

cmake --build "$build_dir" --target uninstall >"$scratch/uninstall.log" 2>&1 || {
    cat "$scratch/uninstall.log"; fail "the uninstall target"; }
left=$(cd "$root" && find . -type f | sort)
[ "$left" = "./usr/local/share/applications/other.desktop" ] ||
    fail "the uninstall left files behind or removed another program's:
$left"
for folder in share/qinghe-suanpan share/doc/qinghe-suanpan; do
    [ ! -e "$root$prefix/$folder" ] || fail "the uninstall left $prefix/$folder"
done
[ -d "$root$prefix/share/man/man1" ] || fail "the uninstall removed the shared man1 folder"

# Without a manifest there is nothing to remove, and the target says so.
rm -f "$manifest"
if cmake --build "$build_dir" --target uninstall >"$scratch/none.log" 2>&1; then
    fail "uninstall without an install succeeded"
fi
grep -q "Nothing to uninstall" "$scratch/none.log" || fail "uninstall without an install: $(cat "$scratch/none.log")"
exit "$failed"
