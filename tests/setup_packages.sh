#!/usr/bin/env bash
# ./play and ./test, with packages missing and no root: sudo is used only where it goes ahead without asking, and
# otherwise the one line tells what to install. The system's tools are stand-ins here, and nothing is installed.
set -euo pipefail
setup=$(cd "$(dirname "$0")/.." && pwd)/tools/setup.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

stand_in() {  # NAME BODY
    printf '#!/bin/bash\n%s\n' "$2" >"bin/$1"
    chmod +x "bin/$1"
}

# sudo's ways: not installed, asking for a password as it does on a terminal, or letting the user in.
sudo_asks='if [ "$1" = -n ]; then echo "sudo: a password is required" >&2; exit 1; fi
echo "[sudo] password for player: " >&2; echo "sudo: a password is required" >&2; exit 1'
sudo_lets='[ "$1" = -n ] || exit 1; shift; "$@"'

attempt() {  # SUDO ("" for none): runs the installer as a user and leaves its output in out, err and apt
    rm -rf bin apt && mkdir bin && touch apt
    for tool in dirname grep sort comm sed env; do ln -s "$(command -v "$tool")" bin/; done
    stand_in id 'echo 1000'
    stand_in dpkg-query 'echo "installed cmake"'
    stand_in apt-get "echo \"\$*\" >>$scratch/apt"
    [ -z "$1" ] || stand_in sudo "$1"
    status=0
    PATH=$scratch/bin /bin/bash -c "source '$setup' && install_missing_packages" >out 2>err || status=$?
}

for refusing in "" "$sudo_asks"; do
    attempt "$refusing"
    [ "$status" -eq 1 ]
    [ ! -s apt ]
    [ "$(wc -l <err)" -eq 1 ]
    grep -q '^Please install, as root: apt-get install .*ccache' err
    # set -e lets a negated command fail unnoticed, so the test says what it means to fail on.
    if grep -q cmake err; then exit 1; fi
done

attempt "$sudo_lets"
[ "$status" -eq 0 ]
grep -q '^update$' apt
grep -q '^install -y --no-install-recommends .*ccache' apt
