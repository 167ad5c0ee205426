#!/usr/bin/env bash
# The folders of the sources include one another in layers, from the bottom:
#   0 platform/gfx        the drawing library: pages, palette, fonts
#   1 platform/backends   the interface between the program and a machine:
#                         its events, keys and clock values
#   2 platform/devices    the clock, files, scripts and records, pictures,
#                         printers, speech
#   3 platform/devices/results  the results file and the learning platforms
#   4 platform/backends/headless, platform/backends/sdl, platform/backends/web
#                         the machines: none, a window, a browser page
#   5 platform            Platform (the record of a run), bgi.h, options
#   6 ui                  the screen services and the shared state
#   7 plane               the coordinate plane, equations, verdicts
#   8 exercises (exercises/common below the families), results, course,
#     info                the screens; they may use one another, without a
#                         cycle, but exercises/common takes nothing from the
#                         families nor from exercises/ itself
#   9 shell               the program, the menus, the presentation, the title
#  10 main.cpp, web_main.cpp
# A folder may include only from the layers below its own (or, in layer 8,
# from its own layer); a folder under one of these is in its layer. Each
# `#include "..."` line is read, found beside the file or under SRC, and
# every include that breaks the layers is printed with its file and line;
# then the graph between folders must have no cycle, and a cycle is printed
# with an include for each of its steps. An include found nowhere (a system
# header written with quotes) fails too, and so does an include of
# platform/platform.h outside platform/ (the screens use platform/bgi.h).
# Usage: layering_test.sh SRC
set -u
src=${1:?usage: layering_test.sh SRC}
cd "$src" || exit 2

# The layer of a folder: that of the longest folder of the table it is in.
layer() {
  case "$1" in
    platform/gfx | platform/gfx/*) echo 0 ;;
    platform/backends/headless | platform/backends/headless/* | \
    platform/backends/sdl | platform/backends/sdl/* | \
    platform/backends/web | platform/backends/web/*) echo 4 ;;
    platform/backends) echo 1 ;;
    platform/devices/results | platform/devices/results/*) echo 3 ;;
    platform/devices | platform/devices/*) echo 2 ;;
    platform | platform/*) echo 5 ;;
    ui | ui/*) echo 6 ;;
    plane | plane/*) echo 7 ;;
    exercises | exercises/* | results | results/* | course | course/* | info | info/*) echo 8 ;;
    shell | shell/*) echo 9 ;;
    .) echo 10 ;;
    *) echo "" ;;
  esac
}
shown() { [ "$1" = . ] && echo "(the top: main.cpp, web_main.cpp)" || echo "$1"; }

fail=0
declare -A edge=()     # "FROM TO" -> an include that makes the step, as FILE:LINE
declare -A next=()     # FROM -> the folders it includes from, space-separated
declare -A folders=()
while IFS= read -r file; do
  from=$(dirname "$file")
  folders[$from]=1
  while IFS=: read -r number included; do
    if [ -f "$(dirname "$file")/$included" ]; then
      target=$(realpath -m --relative-to=. "$(dirname "$file")/$included")
    elif [ -f "$included" ]; then
      target=$included
    else
      echo "FAIL $file:$number: \"$included\" is neither beside it nor under $src"
      fail=1
      continue
    fi
    to=$(dirname "$target")
    [ "$to" = "$from" ] && continue
    if [ -z "${edge["$from $to"]:-}" ]; then
      edge["$from $to"]="$file:$number"
      next[$from]="${next[$from]:-} $to"
    fi
    lf=$(layer "$from") lt=$(layer "$to")
    if [ -z "$lf" ] || [ -z "$lt" ]; then
      [ -z "$lf" ] && echo "FAIL $file:$number: the folder $from has no layer (add it to tests/program/layering_test.sh)"
      [ -z "$lt" ] && echo "FAIL $file:$number: the folder $to has no layer (add it to tests/program/layering_test.sh)"
      fail=1
    elif [ "$lt" -gt "$lf" ] || { [ "$lt" = "$lf" ] && [ "$lf" != 8 ]; }; then
      echo "FAIL $file:$number: $(shown "$from") (layer $lf) includes $included from $(shown "$to") (layer $lt)"
      fail=1
    elif [[ $from == exercises/common* && $to == exercises* && $to != exercises/common* ]]; then
      echo "FAIL $file:$number: exercises/common, below the families, includes $included from $to"
      fail=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" |
           sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find . \( -name '*.cpp' -o -name '*.h' \) -type f | sed 's|^\./||' | sort)

# The screens reach the platform through bgi.h alone: the record of a run
# (platform/platform.h) is included only inside platform/, so that changing
# it rebuilds no screen.
while IFS=: read -r file number _; do
  echo "FAIL $file:$number: includes platform/platform.h, which only platform/ may; use platform/bgi.h"
  fail=1
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/platform\.h"' \
           --include='*.cpp' --include='*.h' . | sed 's|^\./||' | grep -v '^platform/')

# A cycle between folders, by a depth-first walk: a folder met again while
# it is still on the path closes one.
declare -A state=()  # 1 on the path, 2 done
path=()
cycle=""
walk() {
  local at=$1 to
  state[$at]=1
  path+=("$at")
  for to in ${next[$at]:-}; do
    [ -n "$cycle" ] && return
    if [ "${state[$to]:-0}" = 1 ]; then
      local i
      for i in "${!path[@]}"; do [ "${path[$i]}" = "$to" ] && break; done
      cycle=("${path[@]:$i}" "$to")
      return
    fi
    [ "${state[$to]:-0}" = 0 ] && walk "$to"
  done
  state[$at]=2
  unset 'path[${#path[@]}-1]'
}
for f in $(printf '%s\n' "${!folders[@]}" | sort); do
  [ -n "$cycle" ] && break
  [ "${state[$f]:-0}" = 0 ] && walk "$f"
done
if [ -n "$cycle" ]; then
  echo "FAIL the folders include one another in a cycle:"
  for ((i = 0; i + 1 < ${#cycle[@]}; ++i)); do
    echo "  $(shown "${cycle[$i]}") -> $(shown "${cycle[$((i + 1))]}")  (${edge["${cycle[$i]} ${cycle[$((i + 1))]}"]})"
  done
  fail=1
fi

if [ $fail = 0 ]; then
  echo "ok: ${#folders[@]} folders, ${#edge[@]} steps between them, in their layers and without a cycle"
fi
exit $fail
