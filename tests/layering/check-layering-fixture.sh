#!/usr/bin/env bash
# The layering check on a small house with one fault of each kind
# (fixture/): it must fail, naming exactly the faults in fixture/expected.txt.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fixture="$here/fixture"
out=$("$here/check-layering.sh" "$fixture" "$fixture/rooms.txt")
status=$?
[ $status -eq 1 ] || { echo "expected exit status 1, got $status"; echo "$out"; exit 1; }
diff <(sort "$fixture/expected.txt") <(sort <<<"$out")
