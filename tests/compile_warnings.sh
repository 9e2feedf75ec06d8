#!/usr/bin/env bash
# ./play and ./test build in one folder with the same compile commands, through cmake/compile, on a small project of
# its own: a warning shows in every build until it is mended, and fails only the build that ./test asks for, while a
# switch between the two rebuilds nothing.
set -euo pipefail
compile=$(cd "$(dirname "$0")/.." && pwd)/cmake/compile
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# The compiler cache answers the compiles again, and tells their warnings again.
export CCACHE_DIR=$scratch/cache

cat >CMakeLists.txt <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(Warnings CXX)
add_compile_options(-Wall)
set(CMAKE_CXX_COMPILER_LAUNCHER $compile $(command -v ccache || true))
add_library(parts STATIC clean.cpp warns.cpp)
CMAKE
echo 'int clean() { return 1; }' >clean.cpp
echo 'int warns() { int unused = 0; return 1; }' >warns.cpp
cmake -S . -B build -G Ninja >/dev/null

# build FAIL: AIORA_WARNINGS_FAIL, as ./play (0) and ./test (1) set it; leaves the output in out.
build() {
    status=0
    AIORA_WARNINGS_FAIL=$1 cmake --build build >out 2>&1 || status=$?
}
compiled() {
    grep -oE 'Building CXX object CMakeFiles/parts.dir/\w+' out | sed 's|.*/||' | sort | xargs
}

# AIORA_WARNINGS_FAIL, the status, and what is compiled; the warning shows each time.
for step in "0 0 clean_warns" "0 0 warns" "1 1 warns" "0 0 warns"; do
    read -r fail expected_status expected_compiled <<<"$step"
    build "$fail"
    [ "$status" -eq "$expected_status" ] || { echo "$step: exit $status"; cat out; exit 1; }
    [ "$(compiled)" = "${expected_compiled//_/ }" ] || { echo "$step: compiled $(compiled)"; cat out; exit 1; }
    grep -q "warns.cpp:1:.*warning: unused variable" out
done

# Once mended, it is compiled once more, and then never again.
echo 'int warns() { return 1; }' >warns.cpp
for step in "1 warns" "0 " "1 " "0 "; do
    read -r fail expected_compiled <<<"$step"
    build "$fail"
    [ "$status" -eq 0 ] || { echo "mended, $step: exit $status"; cat out; exit 1; }
    [ "$(compiled)" = "$expected_compiled" ] || { echo "mended, $step: compiled $(compiled)"; cat out; exit 1; }
    if grep -q warning out; then echo "mended, $step: a warning is told"; cat out; exit 1; fi
done
