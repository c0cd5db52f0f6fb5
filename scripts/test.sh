#!/usr/bin/env bash
# Builds the game and its tests (Release, every warning an error) and runs every test, then
# builds and runs them all again with AddressSanitizer and UndefinedBehaviorSanitizer;
# installs what they need first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${build_packages[@]}" "${test_packages[@]}"

pass() { printf '\n==== %s ====\n\n' "$*"; }

pass "Pass 1 of 2: Release build, every test"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/test -j "$(nproc)"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
# The package as the README builds it, checked as Debian and the software centres check it.
bash packaging/lint_package.sh
pass "Pass 1 of 2 passed: Release build and its package"

# A memory fault, a leak or undefined behaviour in any test fails it.
pass "Pass 2 of 2: AddressSanitizer and UBSan build, every test, then the number reader fuzzed"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build/asan -j "$(nproc)"
suppressions=$PWD/tests/sanitizers
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
LSAN_OPTIONS=suppressions=$suppressions/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=suppressions=$suppressions/ubsan.supp:print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
# The number reader, fuzzed for a bounded run from its seed texts.
bash tests/fuzz/run.sh
pass "Pass 2 of 2 passed: AddressSanitizer and UBSan build, and the fuzzed number reader"
