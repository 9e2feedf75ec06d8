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

# A check that fails before the stages still ends with the verdict, and tells what to do: for the formatting, the one
# command that mends every file. A copy of the command runs on a tree of a few files.
tree=$scratch/tree
mkdir -p "$tree"/{engine,src,host,tools,tests}
cp "$test_command" "$(dirname "$test_command")/.clang-format" "$tree"
cp "$(dirname "$test_command")/tools/setup.sh" "$tree/tools"
echo bash >"$tree/packages.txt"
printf 'int kept() {\n    return 1;\n}\n' >"$tree/src/kept.cpp"
printf 'int  twice( ) {return 1;}\nint   again( ) {return 2;}\n' >"$tree/engine/twice.cpp"
printf 'int  once( );\n' >"$tree/tests/once.h"

refused() {  # LINE: ./test in the tree fails at a check, whose line stands above the verdict
    status=0
    (cd "$tree" && ./test release) >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ]
    [ "$(tail -3 "$scratch/out")" = "$1"$'\n'"Failed: ${1%% *}"$'\n'"test: 0 passed, 1 failed" ]
}

refused "format   2 files to format"
mend=$(sed -n 's/^To mend the formatting: //p' "$scratch/err")
[ "$mend" = "clang-format -i engine/twice.cpp tests/once.h" ]
(cd "$tree" && $mend)

printf '#include <SDL2/SDL.h>\n' >"$tree/src/window.cpp"
refused "includes a header out of its place"
grep -qx "src/window.cpp" "$scratch/out"
