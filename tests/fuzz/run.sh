#!/usr/bin/env bash
# Builds the fuzz target of numbers as text (clang, libFuzzer, ASan and UBSan) into build/fuzz
# and runs it for a bounded number of runs from a scratch copy of the seed corpus, so the
# committed seeds never change; installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/packages.sh
need_packages "${build_packages[@]}" "${fuzz_packages[@]}"

cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/fuzz -j "$(nproc)"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp tests/fuzz/corpus/* "$corpus"/
# A fault leaves its input in build/fuzz, named crash-* (or leak-*, timeout-*).
UBSAN_OPTIONS=print_stacktrace=1 build/fuzz/number_text_fuzzer -runs=500000 -max_total_time=30 -max_len=4096 \
    -timeout=5 -dict=tests/fuzz/number_text.dict -artifact_prefix=build/fuzz/ -print_final_stats=1 "$corpus"
