#!/usr/bin/env bash
# Runs the program headless on each script of the data folder that has an
# expectation file beside it (NAME.script, NAME.expect; NAME.args may add
# options), in a fresh folder. The first line of the expectation is the exit
# status; then each line is one of:
#   shot:FILE            the script's picture FILE was written
#   file:FILE:TEXT       FILE written by the run has a line containing TEXT
#   last:FILE:TEXT       the last line of FILE contains TEXT
#   anything else        a line of the text trace contains it
# Then everything the run wrote is checked against its golden copy in
# golden/NAME/ of the data folder: every picture, pixel for pixel, through the
# values golden_shots keeps in shots.txt beside the golden pictures (a
# changed picture is copied beside the new one as PICTURE-ACTUAL.png), and
# the trace and every printed file, byte for byte. With VR_UPDATE_GOLDENS=1
# the run's files become the golden ones instead (tools/update-goldens).
# A script with NAME.speech beside it is run a second time with
# --speech-trace, in NAME/ of OUTPUT_FOLDER-speech (the first run's trace
# stays the drawn texts alone): each line of NAME.speech, a "describe: ..."
# or "announce: ..." of a screen's words, must be a line of that trace, in
# the order of the file.
# The scripts type the answers of the exercises one seed draws: seed 224523276
# (a .args file may give another), whose mixed starting state is 1.
# SCRIPT_NAME runs that script alone (NAME, for NAME.script); without it,
# every script.
# Usage: headless_run.sh PROGRAM DATA_FOLDER OUTPUT_FOLDER GOLDEN_SHOTS [SCRIPT_NAME]
set -u
program=$1 data=$2 out=$3 golden_shots=$4 only=${5:-}
goldens="$data/golden"
update=${VR_UPDATE_GOLDENS:-0}
fail=0

# The files of a run that have a golden copy of their own: all but the
# pictures (golden_shots keeps them) and the program's output streams.
text_files() { (cd "$1" && find . -maxdepth 1 -type f ! -name '*.png' ! -name stdout.txt ! -name stderr.txt ! -name shots.txt | sed 's|^\./||' | sort); }

# compare NAME DIR: the run in DIR against golden/NAME; prints the faults.
compare() {
  local name=$1 dir=$2 golden="$goldens/$1" bad=0 f report
  if [ ! -d "$golden" ]; then
    echo "FAIL $name: no golden files in $golden (tools/update-goldens takes them)"
    return 1
  fi
  report=$("$golden_shots" check "$golden" "$dir" 2>&1) || {
    printf '%s\n' "$report" | sed "s/^/FAIL $name: /"
    bad=1
  }
  for f in $(text_files "$dir"); do
    [ -f "$golden/$f" ] || { echo "FAIL $name: $f has no golden copy in $golden"; bad=1; }
  done
  for f in $(text_files "$golden"); do
    if [ ! -f "$dir/$f" ]; then
      echo "FAIL $name: $f was not written (it has a golden copy in $golden)"; bad=1
    elif ! cmp -s "$golden/$f" "$dir/$f"; then
      echo "FAIL $name: $f differs from its golden copy $golden/$f; the new one: $dir/$f"
      diff -u "$golden/$f" "$dir/$f" | sed -n '3,20p'
      bad=1
    fi
  done
  return $bad
}

# update NAME DIR: the run in DIR becomes golden/NAME (a golden picture that
# shows the same stays as it is).
update() {
  local name=$1 dir=$2 golden="$goldens/$1" f
  mkdir -p "$golden" || return 1
  "$golden_shots" write "$golden" "$dir" || return 1
  for f in $(text_files "$golden"); do [ -f "$dir/$f" ] || rm -f "$golden/$f"; done
  for f in $(text_files "$dir"); do cp "$dir/$f" "$golden/$f" || return 1; done
  echo "updated $golden"
}

if [ -n "$only" ]; then
  scripts=("$data/$only.script")
  [ -f "${scripts[0]}" ] && [ -f "$data/$only.expect" ] ||
    { echo "FAIL $only: no $only.script with $only.expect in $data"; exit 1; }
else
  scripts=("$data"/*.script)
fi
for script in "${scripts[@]}"; do
  name=$(basename "$script" .script)
  expect="$data/$name.expect"
  [ -f "$expect" ] || continue
  dir="$out/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  args=()
  [ -f "$data/$name.args" ] && read -r -a args < "$data/$name.args"
  want_status=$(head -n 1 "$expect")
  (cd "$dir" && timeout 120 "$program" --headless --seed 224523276 --clock "2026-12-22 09:05" \
      --script "$script" --trace trace.txt "${args[@]}" >stdout.txt 2>stderr.txt)
  status=$?
  bad=0
  if [ "$status" != "$want_status" ]; then
    echo "FAIL $name: status $status, expected $want_status"; cat "$dir/stderr.txt"; bad=1
  fi
  while IFS= read -r line; do
    case "$line" in
      shot:*) f=${line#shot:}; [ -s "$dir/$f" ] || { echo "FAIL $name: no picture $f"; bad=1; } ;;
      file:*) rest=${line#file:}; f=${rest%%:*}; text=${rest#*:}
              grep -qF -- "$text" "$dir/$f" 2>/dev/null || { echo "FAIL $name: $f lacks: $text"; bad=1; } ;;
      last:*) rest=${line#last:}; f=${rest%%:*}; text=${rest#*:}
              tail -n 1 "$dir/$f" 2>/dev/null | grep -qF -- "$text" || { echo "FAIL $name: $f does not end with: $text"; bad=1; } ;;
      *) grep -qF -- "$line" "$dir/trace.txt" || { echo "FAIL $name: trace lacks: $line"; bad=1; } ;;
    esac
  done < <(tail -n +2 "$expect")
  if [ -f "$data/$name.speech" ]; then
    sdir="$out-speech/$name"
    rm -rf "$sdir" && mkdir -p "$sdir"
    (cd "$sdir" && timeout 120 "$program" --headless --seed 224523276 --clock "2026-12-22 09:05" \
        --script "$script" --trace trace.txt --speech-trace "${args[@]}" >stdout.txt 2>stderr.txt)
    at=0
    while IFS= read -r line; do
      [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
      found=$(tail -n +$((at + 1)) "$sdir/trace.txt" | grep -nxF -- "$line" | head -n 1 | cut -d: -f1)
      if [ -z "$found" ]; then
        echo "FAIL $name: the words lack, after trace line $at: $line"; bad=1
      else
        at=$((at + found))
      fi
    done < "$data/$name.speech"
  fi
  if [ "$update" = 1 ]; then
    update "$name" "$dir" || bad=1
  else
    compare "$name" "$dir" || bad=1
  fi
  if [ $bad = 0 ]; then echo "ok $name"; else fail=1; fi
done

[ $fail = 0 ] || [ "$update" = 1 ] ||
  echo "A change that is meant: tools/update-goldens${only:+ $only} takes the new files as the golden ones."
exit $fail
