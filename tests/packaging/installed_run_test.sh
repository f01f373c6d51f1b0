#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and starts the installed program offscreen as an
# ordinary user (nobody when run as root) twice: first with the install folder the user's own
# and writable (as after `cmake --install --prefix ~/.local`, or root's /usr/local), then
# with it read-only. Each time the hook library types a value into 编辑框_最大值 and closes
# the window; the test checks that the value was saved in GBK in
# $XDG_CONFIG_HOME/qinghe-suanpan/config.abc, that a killed save's temporary file there was
# removed, and that nothing was written beside the program.
#   installed_run_test.sh BUILD_DIR HOOK_LIBRARY
set -u
build_dir=${1:?usage: installed_run_test.sh BUILD_DIR HOOK_LIBRARY}
hook=${2:?usage: installed_run_test.sh BUILD_DIR HOOK_LIBRARY}
command -v python3 >/dev/null || { echo "python3 is not installed"; exit 77; }

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
root=$scratch/root
# By component, so the build's install manifest (what `uninstall` removes) stays the user's.
DESTDIR=$root cmake --install "$build_dir" --prefix /usr --component Unspecified \
    >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log"; echo "cmake --install failed"; exit 1; }
program=$root/usr/bin/qinghe-suanpan
[ -x "$program" ] || { echo "no installed program at $program"; exit 1; }
cp "$hook" "$scratch/hook.so"
chmod 755 "$scratch/hook.so"

home=$scratch/home
mkdir -p "$home/.config/qinghe-suanpan" "$home/runtime"
stale=$home/.config/qinghe-suanpan/.config.abc.Kx7Q2z
echo "half a save" >"$stale"
chmod 700 "$home/runtime"
run_as=()
owner=$(id -u):$(id -g)
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "setpriv is not installed"; exit 77; }
    owner=65534:65534  # nobody, by number: the name may be missing
    chown -R "$owner" "$home"
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# A sanitizer build's runtime must be loaded before the hook, and neither belongs in timeout.
preload=$scratch/hook.so
asan_runtime=$(ldd "$program" 2>/dev/null | awk '/libasan/ { print $3 }')
[ -n "$asan_runtime" ] && preload=$asan_runtime:$preload

failed=0
# run_installed STATE VALUE: starts the program, which types VALUE, and checks where it went.
run_installed() {
    local state=$1 value=$2
    "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
        QINGHE_TYPED_VALUE="$value" timeout 60 env LD_PRELOAD="$preload" "$program" \
        >"$scratch/run.log" 2>&1
    local status=$?
    if [ "$status" -ne 0 ]; then
        cat "$scratch/run.log"
        echo "$state: the installed program ended with status $status"
        failed=1
        return
    fi
    if [ -e "$root/usr/bin/data" ] || [ -e "$root/usr/bin/出题记录" ]; then
        echo "$state: the installed program wrote beside itself"
        failed=1
    fi
    python3 - "$home/.config/qinghe-suanpan/config.abc" "$value" "$state" <<'PY' || failed=1
import sys
path, value, state = sys.argv[1:]
try:
    data = open(path, "rb").read()
except OSError as error:
    sys.exit(f"{state}: no settings file: {error}")
try:
    data.decode("utf-8")
    sys.exit(f"{state}: the settings file reads as UTF-8, not GBK")
except UnicodeDecodeError:
    pass
lines = data.decode("gbk").split("\r\n")
if "[编辑框]" not in lines or f"编辑框_最大值={value}" not in lines:
    sys.exit(f"{state}: 编辑框_最大值={value} is not in the settings file:\n" + "\n".join(lines))
PY
}

# The user's own install folder: writing it is allowed, and still nothing goes there.
chown -R "$owner" "$root/usr"
run_installed "writable install folder" 88
if [ -e "$stale" ]; then
    echo "the temporary file of a killed save is still there"
    failed=1
fi
chown -R 0:0 "$root/usr" 2>/dev/null
chmod -R a-w "$root/usr/bin"
run_installed "read-only install folder" 77
exit "$failed"
