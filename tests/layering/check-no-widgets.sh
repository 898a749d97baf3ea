#!/usr/bin/env bash
# A program that must not load the widget toolkit: its shared libraries (ldd)
# include Qt Gui but neither Qt Widgets nor Qt Print Support.
#   check-no-widgets.sh <program>
set -euo pipefail
libs=$(ldd "$1")
grep -q 'libQt6Gui\.so' <<<"$libs" || { echo "$1: ldd lists no Qt Gui, so it proves nothing:"; echo "$libs"; exit 1; }
if grep -E 'libQt6(Widgets|PrintSupport)\.so' <<<"$libs"; then
  echo "$1 loads the widget toolkit (above)"
  exit 1
fi
