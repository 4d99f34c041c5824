#!/usr/bin/env bash
# The same set-up as run.sh, then every check and test: the optimised build, then a
# debug build with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# (clang's libFuzzer) over their seed corpora.
set -uo pipefail
source "$(dirname "$0")/scripts/preparar.sh"
preparar || { echo "set-up failed"; exit 1; }
cd "$RAIZ"
falhas=0

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror || falhas=1

echo "== tests (optimised build)"
ctest --test-dir build --output-on-failure -j2 || falhas=1

echo "== tests (sanitizers)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$RAIZ/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if compilar asan; then
    ctest --test-dir build-asan --output-on-failure -j2 || falhas=1
else
    echo "sanitizer build failed"
    falhas=1
fi

echo "== fuzz targets (libFuzzer, a fixed number of runs over each seed corpus)"
if compilar fuzz; then
    ctest --test-dir build-fuzz -L fuzz --output-on-failure -j2 || falhas=1
else
    echo "fuzz build failed"
    falhas=1
fi
exit $falhas
