#!/usr/bin/env bash
# Runs the program headless on each script of the data folder that has an
# expectation file beside it (NAME.script, NAME.expect), in a fresh folder:
# the run must end with the status the expectation names, and every line of
# the expectation after the status must appear in the trace.
set -u
program=$1 data=$2 out=$3
fail=0
for script in "$data"/*.script; do
  name=$(basename "$script" .script)
  expect="$data/$name.expect"
  [ -f "$expect" ] || continue
  dir="$out/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  want_status=$(head -n 1 "$expect")
  (cd "$dir" && timeout 120 "$program" --headless --seed 1 --clock "2026-12-22 09:05" \
      --script "$script" --trace trace.txt >stdout.txt 2>stderr.txt)
  status=$?
  if [ "$status" != "$want_status" ]; then
    echo "FAIL $name: status $status, expected $want_status"; cat "$dir/stderr.txt"; fail=1; continue
  fi
  while IFS= read -r line; do
    case "$line" in
      shot:*) f=${line#shot:}; [ -s "$dir/$f" ] || { echo "FAIL $name: no picture $f"; fail=1; } ;;
      *) grep -qF -- "$line" "$dir/trace.txt" || { echo "FAIL $name: trace lacks: $line"; fail=1; } ;;
    esac
  done < <(tail -n +2 "$expect")
  [ $fail = 0 ] && echo "ok $name"
done
exit $fail
