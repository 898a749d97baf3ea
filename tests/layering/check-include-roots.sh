#!/usr/bin/env bash
# The compiler holds each room to its declared rooms. For every room and every
# other room, preprocesses `#include "<other>/<its first header>"` with the
# very command line that compiles one of the room's sources (from
# compile_commands.json): it must resolve, with the header's own includes,
# when the room uses the other one, and must stop at "No such file" when not.
# Also fails when a room's command line puts src/ or a folder of it on the
# include path.
#   check-include-roots.sh <source dir> <rooms.txt> <compile_commands.json>
set -euo pipefail
src="$(realpath "$1")/src"
map="$2"
commands="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A uses=()
rooms=()
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  room=${line%%:*}
  rooms+=("$room")
  read -ra used <<<"${line#*:}"
  uses[$room]=" ${used[*]} "
done <"$map"

bad=0
for room in "${rooms[@]}"; do
  # One of the room's own sources (not one of a room inside it) and its command.
  entry=$(python3 - "$commands" "$src/$room/" <<'PY'
import json, shlex, sys
commands, folder = sys.argv[1], sys.argv[2]
for c in json.load(open(commands)):
    rest = c["file"][len(folder):] if c["file"].startswith(folder) else "/"
    if "/" not in rest:
        print(c["directory"])
        print(c.get("command") or " ".join(shlex.quote(a) for a in c["arguments"]))
        break
PY
)
  if [ -z "$entry" ]; then
    echo "room $room: no source of it in $commands"
    bad=1
    continue
  fi
  directory=${entry%%$'\n'*}
  eval "words=(${entry#*$'\n'})"
  args=()
  skip=0
  for w in "${words[@]}"; do
    if ((skip)); then skip=0; continue; fi
    case "$w" in
      -o | -c | -MT | -MF | -MQ) skip=1 ;;
      -MD | -MMD | *ccache) ;;
      -I"$src" | -I"$src"/*) echo "room $room: its command line has src/ on the include path"; bad=1 ;;
      *) args+=("$w") ;;
    esac
  done
  for other in "${rooms[@]}"; do
    [ "$other" = "$room" ] && continue
    header=$(cd "$src/$other" && ls -1 -- *.h 2>/dev/null | head -1)
    [ -n "$header" ] || continue
    probe="$work/probe.cpp"
    printf '#include "%s/%s"\n' "$other" "$header" >"$probe"
    if out=$(cd "$directory" && "${args[@]}" -E -o /dev/null "$probe" 2>&1); then
      if [[ ${uses[$room]} != *" $other "* ]]; then
        echo "room $room: \"$other/$header\" compiles, but $room does not use $other"
        bad=1
      fi
    else
      if [[ ${uses[$room]} == *" $other "* ]]; then
        echo "room $room: \"$other/$header\" does not compile, though $room uses $other:"
        echo "$out" | head -3
        bad=1
      elif ! grep -qE "$other/$header.*(No such file|file not found)" <<<"$out"; then
        echo "room $room: \"$other/$header\" fails for another reason than a missing file:"
        echo "$out" | head -3
        bad=1
      fi
    fi
  done
done
exit $bad
