#!/usr/bin/env bash
# ./test explains itself at once, before it installs or checks anything: its help tells each stage, and a stage that
# does not exist is named, with the list of those that do.
set -euo pipefail
test_command=$(cd "$(dirname "$0")/.." && pwd)/test
help=$("$test_command" --help)
for stage in release asan tsan tidy; do
    grep -qE "^  $stage +[a-z]" <<<"$help"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
"$test_command" frobnicate >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ]
[ ! -s "$scratch/out" ]
grep -q "no stage 'frobnicate'.* release, asan, tsan and tidy" "$scratch/err"
[ "$(wc -l <"$scratch/err")" -eq 1 ]
