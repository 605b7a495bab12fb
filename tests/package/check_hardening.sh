#!/usr/bin/env bash
# Checks that the packaged program carries every hardening that applies to a C++ program on
# amd64, item by item as hardening-check names them.
# Usage: check_hardening.sh DEB_DIR BUILD_DIR
set -euo pipefail
for tool in hardening-check objdump readelf; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
debs=("$1"/tarvell_*.deb)
commands="$2/compile_commands.json"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${debs[0]}" "$unpacked"
program="$unpacked/usr/games/tarvell"
[ -f "$program" ] || { echo "the package has no /usr/games/tarvell"; exit 1; }

report=$(hardening-check --verbose "$program" || true)
code=$(objdump -d --no-show-raw-insn "$program")
echo "$report"
failures=0
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
says_yes() { grep -qE "^ $1: yes" <<<"$report"; }
# Every compile of the build had the flag: where the binary cannot show an item, the build must.
every_compile_has() {
  local total with
  total=$(grep -c '"command":' "$commands")
  with=$(grep '"command":' "$commands" | grep -c -- " $1" || true)
  [ "$total" -gt 0 ] && [ "$with" -eq "$total" ]
}

for item in "Position Independent Executable" "Stack protected" "Read-only relocations" \
            "Immediate binding"; do
  says_yes "$item" || fail "$item"
done

# hardening-check needs a call that fortification turned into a checked one. The C++ library's
# inline code copies with the compiler's own builtins, which fortification leaves alone, so a
# program whose only libc copies are those shows none; the flag must then have been on anyway.
if ! says_yes "Fortify Source functions"; then
  others=$(grep -oP '^\tunprotected: \K.*' <<<"$report" | grep -vxE 'memcpy|memmove|memset' || true)
  if [ -n "$others" ] || ! every_compile_has "-D_FORTIFY_SOURCE="; then
    fail "Fortify Source functions (unprotected: ${others:-none of its own}, or a compile without -D_FORTIFY_SOURCE)"
  else
    echo "Fortify Source: every compile had -D_FORTIFY_SOURCE; no libc call of the program's own can be checked"
  fi
fi

# hardening-check knows only the probe loop of frames above a few pages; a smaller frame is
# probed page by page, which shows as a page-sized step of the stack pointer and a probe.
if ! says_yes "Stack clash protection"; then
  if grep -A1 -E 'sub +\$0x1000,%rsp' <<<"$code" | grep -E 'orq +\$0x0,\(%rsp\)' >/dev/null; then
    echo "Stack clash protection: yes, page-by-page probes found"
  else
    fail "Stack clash protection"
  fi
fi

# The linker marks the program as protected only when every object it links is; Debian 12's own C
# start files are not, so there every object of the build must be, and the code must show it.
if ! says_yes "Control flow integrity"; then
  start_files=$(c++ -print-file-name=Scrt1.o)
  if readelf -n "$start_files" | grep -q 'x86 feature: IBT, SHSTK'; then
    fail "Control flow integrity"
  elif ! every_compile_has "-fcf-protection" || ! grep -q endbr64 <<<"$code"; then
    fail "Control flow integrity (a compile without -fcf-protection, or no endbr64 in the code)"
  else
    echo "Control flow integrity: every compile had -fcf-protection; $start_files of this system is not marked, so the linker cannot mark the program"
  fi
fi

echo "$failures hardening item(s) missing"
[ "$failures" -eq 0 ]
