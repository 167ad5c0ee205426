#!/usr/bin/env bash
# Runs the program headless on each script of the data folder that has an
# expectation file beside it (NAME.script, NAME.expect; NAME.args may add
# options), in a fresh folder. The first line of the expectation is the exit
# status; then each line is one of:
#   shot:FILE            the script's picture FILE was written
#   file:FILE:TEXT       FILE written by the run has a line containing TEXT
#   last:FILE:TEXT       the last line of FILE contains TEXT
#   anything else        a line of the text trace contains it
# The scripts type the answers of the exercises one seed draws: seed 224523276
# (a .args file may give another), whose mixed starting state is 1.
set -u
program=$1 data=$2 out=$3
fail=0
for script in "$data"/*.script; do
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
  if [ $bad = 0 ]; then echo "ok $name"; else fail=1; fi
done
exit $fail
