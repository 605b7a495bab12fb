#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UBSan in build-asan/ and runs every test there.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== configuring build-asan/ (AddressSanitizer and UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELL_SANITIZE=ON >/dev/null
echo "== building"
cmake --build build-asan --parallel
echo "== running the tests under the sanitizers"
# Any report fails its test: AddressSanitizer stops at the first error and LeakSanitizer at exit
# with a non-zero status, and UBSan is built not to recover (-fno-sanitize-recover=all).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
