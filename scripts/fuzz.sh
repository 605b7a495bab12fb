#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UBSan in build-fuzz/ (the
# "fuzz" preset), and runs each for the given number of seconds (default 60), one after the
# other. Fails on any crash, leak, timeout, memory blow-up or sanitizer report, and prints the
# input that caused it.
# New inputs that reach new code collect in build-fuzz/corpus/<target>/, beside the seeds in
# fuzz/corpus/<target>/, which are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
# Each target with the longest input it is given: the dialog's rule gets very long texts, the
# game long enough sequences of events to fill and finish a large field.
targets=(size_file:4096 field_size_entry:20000 position_reader:8192 game:2048)

echo "== configuring build-fuzz/ (preset fuzz: clang, libFuzzer, AddressSanitizer, UBSan)"
cmake --preset fuzz >/dev/null
echo "== building the fuzz targets"
cmake --build --preset fuzz --parallel

# The sanitizers' options are those of the sanitizer build's test preset, so that the same report
# fails a test there and stops a fuzzer here.
eval "$(python3 -c '
import json, shlex
presets = json.load(open("CMakePresets.json"))
sanitize = next(p for p in presets["testPresets"] if p["name"] == "sanitize")
for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
    print("export %s=%s" % (name, shlex.quote(sanitize["environment"][name])))
')"
# The size file target writes a file for every input: in memory, where /dev/shm allows it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
failed=()
for entry in "${targets[@]}"; do
  name=${entry%%:*}
  max_len=${entry##*:}
  work=build-fuzz/corpus/$name
  findings=build-fuzz/findings/$name
  log=build-fuzz/fuzz-$name.log
  mkdir -p "$work" "$findings"
  echo "== fuzzing $name for $seconds s"
  status=0
  build-fuzz/fuzz/fuzz_"$name" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" \
    -max_len="$max_len" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  # libFuzzer's last status line: executions, coverage (cov: edges, ft: features), corpus.
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
    echo "== $name FOUND A FAULT (status $status); the report:"
    grep -vE '^#[0-9]+|^INFO: |^stat::' "$log" | tail -n 60
    for artifact in $(grep -oE "Test unit written to [^ ]+" "$log" | sed 's/Test unit written to //'); do
      echo "== the input, $artifact ($(stat -c %s "$artifact") bytes; replay: build-fuzz/fuzz/fuzz_$name $artifact):"
      od -A d -t x1z -v "$artifact" | head -n 40
    done
  else
    echo "== $name: no finding"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "== the fuzzers found faults in: ${failed[*]} (logs in build-fuzz/fuzz-<target>.log)"
  exit 1
fi
echo "== fuzzing: no finding"
