#!/usr/bin/env bash
# Each room under src/ includes only its own files and the rooms it declares in
# CMake (scenara_room, cmake/Rooms.cmake), and the README's source map says the
# same. The declared map is the one the build writes (rooms.txt). Fails naming
# every include that reaches a room not declared or a folder inside another
# room (other rooms see only a room's own headers), every include of a room's
# path that is no file of src/ (a way round the include folders), every file
# of code in no room, and every room whose README "uses:" line differs.
#   check-layering.sh <source dir> <rooms.txt>
set -euo pipefail
top="$1"
src="$top/src"
map="$2"

declare -A uses=()
rooms=()
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  room=${line%%:*}
  rooms+=("$room")
  read -ra used <<<"${line#*:}"
  uses[$room]=" ${used[*]} "
done <"$map"
[ ${#rooms[@]} -gt 0 ] || { echo "$map declares no rooms"; exit 1; }

# The room a folder under src/ belongs to (the longest room that holds it),
# in REPLY.
room_of() {
  local dir=$1 r
  REPLY=""
  for r in "${rooms[@]}"; do
    if [[ $dir == "$r" || $dir == "$r"/* ]] && ((${#r} > ${#REPLY})); then REPLY=$r; fi
  done
}

bad=0
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  dir=${rel%/*}
  room_of "$dir"
  owner=$REPLY
  if [ -z "$owner" ]; then
    echo "src/$rel is in no room (scenara_room)"
    bad=1
    continue
  fi
  n=0
  while IFS= read -r line; do
    n=$((n + 1))
    [[ $line =~ $include_re ]] || continue
    inc=${BASH_REMATCH[1]}
    if [ -f "$src/$dir/$inc" ]; then
      path=$dir/$inc
      [[ $inc == *..* ]] && path=$(realpath -m --relative-to="$src" "$src/$path")
    elif [ -f "$src/$inc" ]; then
      path=$inc
    elif [[ $inc == */* && -d "$src/${inc%%/*}" ]]; then
      echo "src/$rel:$n: \"$inc\" is no file of src/"
      bad=1
      continue
    else
      continue # a generated header or one of a library's
    fi
    room_of "${path%/*}"
    used=$REPLY
    [ "$used" = "$owner" ] && continue
    if [[ ${uses[$owner]} != *" $used "* ]]; then
      echo "src/$rel:$n: room $owner may not use $used: #include \"$inc\""
      bad=1
    elif [ "${path%/*}" != "$used" ]; then
      echo "src/$rel:$n: room $owner may use only the headers of $used, not of its folder ${path%/*}/: #include \"$inc\""
      bad=1
    fi
  done <"$file"
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)

# The README's source map: each "src/<room>/" entry and its "uses:" line, which
# goes on over the next line when it ends with a comma (remarks in parentheses
# left out; "none" for no room).
declare -A readme=()
in_map=0
entry=""
text=""
more=0
while IFS= read -r line; do
  if [[ $line == "## Source map"* ]]; then in_map=1; continue; fi
  ((in_map)) || continue
  [[ $line == "## "* ]] && break
  if [[ $line =~ ^src/([a-z/]+)/[[:space:]] ]]; then
    entry=${BASH_REMATCH[1]}
    readme[$entry]="?"
    more=0
  elif [[ $line =~ ^[^[:space:]] ]]; then
    entry=""
    more=0
  fi
  [ -n "$entry" ] || continue
  if ((more)); then
    text+=" $line"
  elif [[ $line =~ uses:(.*)$ ]]; then
    text=${BASH_REMATCH[1]}
  else
    continue
  fi
  [[ $line =~ ,[[:space:]]*$ ]] && more=1 || more=0
  words=$(sed -E 's/\([^)]*\)//g; s/,/ /g; s/\<none\>//' <<<"$text")
  read -ra listed <<<"$words"
  readme[$entry]=$(printf '%s\n' "${listed[@]}" | sort | xargs)
done <"$top/README.md"
for room in "${rooms[@]}"; do
  declared=$(printf '%s\n' ${uses[$room]} | sort | xargs)
  if [ -z "${readme[$room]+x}" ]; then
    echo "README's source map has no entry src/$room/"
    bad=1
  elif [ "${readme[$room]}" = "?" ]; then
    echo "README's source map: src/$room/ has no \"uses:\" line"
    bad=1
  elif [ "${readme[$room]}" != "$declared" ]; then
    echo "README's source map: src/$room/ uses \"${readme[$room]}\", the build declares \"$declared\""
    bad=1
  fi
done
for entry in "${!readme[@]}"; do
  [[ " ${rooms[*]} " == *" $entry "* ]] || { echo "README's source map lists src/$entry/, which is no room"; bad=1; }
done
exit $bad
