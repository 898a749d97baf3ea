#!/usr/bin/env bash
# Each room under src/ may include only the rooms below it in the house
# (README, "Source map"). Fails naming every include that reaches upwards.
set -euo pipefail
src="$1/src"
declare -A allowed=(
  [platform]=""
  [settings]="platform"
  [picture]="platform"
  [questions]="platform picture"
  [printing]="platform settings picture questions"
  [export]="platform picture questions"
  [common]="platform settings picture questions"
  [editor]="platform settings picture questions printing export common editor"
  [viewer]="platform settings picture questions common viewer"
  [pqtool]="platform settings picture questions printing export"
)
bad=0
for room in "${!allowed[@]}"; do
  [ -d "$src/$room" ] || continue
  while IFS= read -r hit; do
    used=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$hit")
    [ "$used" = "$room" ] && continue
    if ! grep -qw -- "$used" <<<"${allowed[$room]}"; then
      echo "src/$room may not use $used: $hit"
      bad=1
    fi
  done < <(grep -rnE '#include "[a-z]+/' "$src/$room" || true)
done
for dir in "$src"/*/; do
  room=$(basename "$dir")
  [ -n "${allowed[$room]+x}" ] || { echo "src/$room is not in the house map"; bad=1; }
done
exit $bad
