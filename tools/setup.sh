# Shared by ./play and ./test, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted missing
    wanted=$(grep -v '^#' "$root/packages.txt" | grep . | sort)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. Install your system's versions of:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    [ -n "$missing" ] || return 0

    # sudo may only go ahead without asking: a prompt would stop a script, and a refused one would hide what to do.
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
            echo "Please install, as root: apt-get install" $missing >&2
            exit 1
        fi
        as_root=(sudo -n)
    fi
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# Warnings fail the build where this is 1: ./test sets it, ./play leaves it. It reaches each compile through the
# environment (cmake/compile), so that the two commands build with the same compile commands, in the same folder.
warnings_fail=0

# configure PRESET: once, and again where a build by hand has put -Werror into the compile commands.
configure() {
    [ -f "$root/build/$1/build.ninja" ] && grep -qx "AIORA_WERROR:BOOL=OFF" "$root/build/$1/CMakeCache.txt" ||
        (cd "$root" && cmake --preset "$1" -DAIORA_WERROR:BOOL=OFF)
}

# build PRESET [TARGET...]
build() (
    cd "$root"
    configure "$1" || exit
    AIORA_WARNINGS_FAIL=$warnings_fail cmake --build --preset "$1" ${2:+--target "${@:2}"} 2>&1 | show_build
)

# Passes a build's output on, with its status lines written over each other on a terminal, as the build tools do
# there. The checks that run every time are told only when something is built after them.
show_build() {
    local status='^\[[0-9]+/[0-9]+\] '
    local idle='^(\[[0-9]+/[0-9]+\] (Re-checking globbed directories\.\.\.|Checking pictures, fonts, sounds and texts)'
    idle+='|Resources: 0 jobs, 0 errors, .*|ninja: no work to do\.)$'
    local line held=() open=
    while IFS= read -r line; do
        if [[ $line =~ $idle ]]; then
            held+=("$line")
            continue
        fi
        for line in "${held[@]}" "$line"; do
            if [ -t 1 ] && [[ $line =~ $status ]]; then
                printf '\r\033[K%s' "$line"
                open=1
            else
                printf '%s%s\n' "${open:+$'\n'}" "$line"
                open=
            fi
        done
        held=()
    done
    [ -z "$open" ] || echo
}
