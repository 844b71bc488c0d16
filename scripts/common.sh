# What the scripts share. Sourced, not run.
set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
plugin=$root/build/win32/青梧客按钮.dll
export WIN32_HOME=${WIN32_HOME:-$root/build/wine}

fail() { echo "$0: $*" >&2; exit 1; }

# build PRESET [TARGET...]: configures and builds, quietly unless that fails.
build() {
    local preset=$1 log=$root/build/$1.log
    shift
    mkdir -p "$root/build"
    echo "Building $preset${1:+: $*}" >&2
    { cmake -S "$root" --preset "$preset" &&
        cmake --build "$root/build/$preset" ${1:+--target "$@"}; } >"$log" 2>&1 ||
        { cat "$log" >&2; fail "the $preset build failed"; }
}

# Claims Wine for this script, which ends all of Wine's processes when it exits, and makes
# the folder $scratch, which goes then too.
use_wine() {
    mkdir -p "$WIN32_HOME"
    exec 8>"$WIN32_HOME/claim"
    flock -n 8 || { echo "Waiting for another script that uses $WIN32_HOME" >&2; flock 8; }
    scratch=$(mktemp -d)
    trap clean_up EXIT
    "$root/scripts/wine" --stop
}

# Gives this script a display of its own. Call use_wine first.
use_virtual_display() {
    local number
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset \
        3>"$scratch/display" 8>&- >"$scratch/xvfb.log" 2>&1 &
    display_process=$!
    read -r number <"$scratch/display" || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=:$number
}

clean_up() {
    "$root/scripts/wine" --stop
    if [[ -n ${display_process:-} ]]; then kill "$display_process" && wait "$display_process"; fi || true
    rm -rf "$scratch"
}

# Sets $scratch up as a host's folder: the stand-in host, the plug-in and the sample settings.
prepare_sample_host() {
    local data=$scratch/插件数据/「青梧客」按钮
    mkdir -p "$data"
    cp "$root/build/win32/devhost.exe" "$plugin" "$scratch"
    sed 's/$/\r/' "$root/devhost/sample.ini" | iconv -f UTF-8 -t GBK >"$data/按钮ID.ini"
}
