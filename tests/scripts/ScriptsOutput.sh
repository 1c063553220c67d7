#!/usr/bin/env bash
# Checks what scripts/condense-output keeps of a build and a CTest run, and how
# scripts/jobs reads JOBS.   tests/scripts/ScriptsOutput.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
failures=0
check() {  # DESCRIPTION EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    printf 'FAILED: %s\n--- expected\n%s\n--- found\n%s\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

run=$(cat <<'LOG'
[1/340] Building CXX object src/a.o
src/a.cpp:3:9: warning: unused variable 'x' [-Wunused-variable]
[2/340] Linking CXX static library liba.a
Test project /build/dev
      Start   1: Bag.Adds
      Start 120: Bag.Uses # GetParam() = 3
  1/340 Test   #1: Bag.Adds ..............................   Passed    0.01 sec
120/340 Test #120: Bag.Uses # GetParam() = 3 .............***Failed    0.20 sec
tests/items/Bag_test.cpp:40: Failure
Expected equality of these values:
  waited ...... then gave up
121/340 Test #121: Window.Opens ..........................***Skipped   0.00 sec
339/340 Test #339: Walkthrough.en ........................   Passed   12.50 sec

99% tests passed, 1 tests failed out of 340

Total Test time (real) =  30.01 sec

The following tests FAILED:
	120 - Bag.Uses # GetParam() = 3 (Failed)
LOG
)
kept=$(cat <<'LOG'
src/a.cpp:3:9: warning: unused variable 'x' [-Wunused-variable]
Test project /build/dev
120/340 Test #120: Bag.Uses # GetParam() = 3 Failed    0.20 sec
tests/items/Bag_test.cpp:40: Failure
Expected equality of these values:
  waited ...... then gave up
121/340 Test #121: Window.Opens Skipped   0.00 sec

99% tests passed, 1 tests failed out of 340

Total Test time (real) =  30.01 sec

The following tests FAILED:
	120 - Bag.Uses # GetParam() = 3 (Failed)
LOG
)
check "progress lines go, warnings, failures and the closing count stay" "$kept" "$(printf '%s\n' "$run" | "$source_dir/scripts/condense-output")"
printf '[1/1] Linking x\n' | "$source_dir/scripts/condense-output" >/dev/null
check "output that is all progress is no failure" "0" "$?"

check "JOBS sets the jobs" "3" "$(JOBS=3 "$source_dir/scripts/jobs")"
check "without JOBS every core" "$(nproc)" "$(env -u JOBS "$source_dir/scripts/jobs")"
for bad in 0 -2 four 3x; do
  JOBS=$bad "$source_dir/scripts/jobs" >/dev/null 2>&1
  check "JOBS=$bad is refused" "2" "$?"
done
exit $((failures > 0))
