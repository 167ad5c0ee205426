#!/usr/bin/env bash
# The real program printing the final report and INFO.DOC into files that
# fail part-way, run headless:
#   1. a file on a small disk (tmpfs) that fills part-way through the
#      printing: the problem box, again after Enter; after Esc the file
#      holds what it held before, nothing of the failed copy; a later run,
#      once space is freed, appends exactly one whole copy;
#   2. /dev/full: the problem box, again after Enter; nothing hangs;
#   3. start-up: a --printer file that cannot take printings (a missing
#      folder, a folder, a FIFO, a socket, an empty path) is refused at once
#      with status 2 and the reason, and nothing is created; so is a file
#      that may only grow (chattr +a);
#   4. seven runs printing into one file on a small disk that fills: the
#      copies of the runs that showed no problem box are all there, whole,
#      and nothing else (no partial copy, no NUL byte).
# The small disk needs root (mount); without it part 1 is skipped, saying
# so. Usage: printer_file_test.sh PROGRAM OUTPUT_FOLDER
set -u
program=$1 out=$2
here=$(dirname "$0")
rm -rf "$out" && mkdir -p "$out"
fail=0
failed() { echo "FAIL $*"; fail=1; }
mnt=""
cleanup() { [ -n "$mnt" ] && umount "$mnt" 2>/dev/null; }
trap cleanup EXIT
trap "exit 143" INT TERM

# The scripts: title and notice, then the final report or the information
# screen; I prints; with "fails", Enter tries again and Esc gives up.
script() {
  local what=$1 outcome=$2
  printf 'key Enter\nkey Enter\n'
  if [ "$what" = report ]; then
    printf 'key Up\nkey Enter\nkey I\n'
    [ "$outcome" = fails ] && printf 'key Enter\nkey Esc\n'
    printf 'key Esc\n'
  else
    printf 'key Down\n%.0s' 1 2 3 4 5 6 7 8 9
    printf 'key Enter\nkey I\n'
    [ "$outcome" = fails ] && printf 'key Enter\nkey Esc\n'
    printf 'key Esc\nkey Down\nkey Enter\nkey Esc\n'
  fi
}

# run NAME SCRIPT PRINTER [STATUS]: the program headless in $out/NAME,
# wanting status STATUS (0 when not given).
run() {
  local name=$1 script=$2 printer=$3 want=${4:-0}
  mkdir -p "$out/$name"
  cp "$here/../../data/INFO.DOC" "$out/$name/"
  (cd "$out/$name" && timeout 60 "$program" --headless --seed 1 --clock "2026-12-22 09:05" \
      --script "$script" --trace trace.txt --printer "$printer" >stdout.txt 2>stderr.txt)
  local status=$?
  [ "$status" = "$want" ] || { failed "$name: status $status, expected $want"; cat "$out/$name/stderr.txt"; }
}

problem_boxes() { grep -cF -- "        Problème d'imprimante:" "$out/$1/trace.txt"; }

for what in report info; do
  script "$what" prints >"$out/$what-prints.script"
  script "$what" fails >"$out/$what-fails.script"
  # The copy a printing leaves in a file that takes it all.
  run "$what-reference" "$out/$what-prints.script" "file:copy.txt"
  [ -s "$out/$what-reference/copy.txt" ] || failed "$what-reference: nothing printed"

  # 2. A device that is always full.
  run "$what-dev-full" "$out/$what-fails.script" /dev/full
  [ "$(problem_boxes "$what-dev-full")" -ge 2 ] ||
    failed "$what-dev-full: the printer-problem box was not drawn after I and after Enter"
done

# 3. Start-up refusals.
mkfifo "$out/fifo"
socket=""
if command -v python3 >/dev/null; then
  socket="$out/socket"
  python3 -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$socket"
fi
while IFS='|' read -r bad reason; do
  [ -n "$bad" ] || continue
  rm -rf "$out/refused"
  run refused "$out/report-prints.script" "$bad" 2
  grep -q "^vuridi-rezuruz: --printer .*$reason" "$out/refused/stderr.txt" ||
    failed "refused: no clear message for --printer $bad: $(cat "$out/refused/stderr.txt")"
  [ -z "$(ls "$out/refused" | grep -v -e '^stdout.txt$' -e '^stderr.txt$' -e '^INFO.DOC$')" ] ||
    failed "refused: --printer $bad left $(ls "$out/refused")"
done <<CASES
vr-no-such-folder/report.txt|n'existe pas
/|dossier
$out|dossier
$out/fifo|FIFO
${socket}|socket
file:|vide
CASES
[ -e "$out/vr-no-such-folder" ] && failed "refused: a folder was created"
# A file that may only grow (chattr +a, as root on a file system that has
# the attribute): a failed printing could not be cut back off it.
printf 'avant\r\n' >"$out/append-only.txt"
if chattr +a "$out/append-only.txt" 2>/dev/null; then
  rm -rf "$out/refused"
  run refused "$out/report-prints.script" "$out/append-only.txt" 2
  grep -q "^vuridi-rezuruz: --printer .*chattr +a" "$out/refused/stderr.txt" ||
    failed "refused: no clear message for an append-only file: $(cat "$out/refused/stderr.txt")"
  chattr -a "$out/append-only.txt"
else
  echo "SKIP (append-only file): chattr +a is not possible here"
fi

# 1. A small disk that fills part-way.
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP (small disk): mounting a tmpfs needs root"
elif ! mkdir -p "$out/disk" || ! mount -t tmpfs -o size=256k tmpfs "$out/disk" 2>"$out/mount.txt"; then
  echo "SKIP (small disk): tmpfs cannot be mounted here: $(cat "$out/mount.txt")"
else
  mnt="$out/disk"
  # What the printer file held: earlier printings, most of one page of the
  # disk, so that only the first lines of a printing fit.
  for i in $(seq 1 30); do printf '%0100d\r\n' "$i"; done >"$out/before.txt"
  for what in report info; do
    rm -f "$mnt"/*
    cp "$out/before.txt" "$mnt/printer.txt"
    dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null  # fills the disk
    run "$what-disk-full" "$out/$what-fails.script" "$mnt/printer.txt"
    [ "$(problem_boxes "$what-disk-full")" -ge 2 ] ||
      failed "$what-disk-full: the printer-problem box was not drawn after I and after Enter"
    cmp -s "$mnt/printer.txt" "$out/before.txt" ||
      failed "$what-disk-full: the file does not hold what it held before ($(stat -c %s "$mnt/printer.txt") bytes, not $(stat -c %s "$out/before.txt"))"
    rm -f "$mnt/filler"  # space freed
    run "$what-disk-freed" "$out/$what-prints.script" "$mnt/printer.txt"
    cat "$out/before.txt" "$out/$what-reference/copy.txt" >"$out/$what-expected.txt"
    cmp -s "$mnt/printer.txt" "$out/$what-expected.txt" ||
      failed "$what-disk-freed: the file is not what it held plus one whole copy"
    [ "$(problem_boxes "$what-disk-freed")" = 0 ] || failed "$what-disk-freed: a printer-problem box"
  done
fi

# 4. Seven runs printing INFO.DOC into one file on a small disk, which takes
# five copies and a part, started together (each waits for the end of a
# FIFO) so that their printings meet: each round, the runs that showed no
# problem box have their copies there, whole; no partial copy, no NUL byte.
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP (shared file): mounting a tmpfs needs root"
elif ! mkdir -p "$out/shared" || ! mount -t tmpfs -o size=128k tmpfs "$out/shared" 2>"$out/mount.txt"; then
  echo "SKIP (shared file): tmpfs cannot be mounted here: $(cat "$out/mount.txt")"
else
  umount "$mnt" 2>/dev/null
  mnt="$out/shared"
  copy="$out/info-reference/copy.txt"
  rounds=20
  for round in $(seq $rounds); do
    rm -f "$mnt"/* "$out/start"
    mkfifo "$out/start"
    # Every other round, an earlier printing already there.
    printed=0
    [ $((round % 2)) = 0 ] && { cp "$copy" "$mnt/printer.txt"; printed=1; }
    pids=()
    for i in 1 2 3 4 5 6 7; do
      mkdir -p "$out/shared-$i"
      cp "$here/../../data/INFO.DOC" "$out/shared-$i/"
      (cd "$out/shared-$i" || exit 1
       read -r _ <"$out/start"  # the end of the FIFO, for all at once
       exec timeout 60 "$program" --headless --seed 1 --clock "2026-12-22 09:05" \
          --script "$out/info-prints.script" --trace trace.txt --printer "$mnt/printer.txt" \
          >stdout.txt 2>stderr.txt) &
      pids+=($!)
    done
    # All seven wait on the FIFO: closing it starts them at once.
    sleep 0.2
    : >"$out/start"
    for i in 1 2 3 4 5 6 7; do
      wait "${pids[$((i - 1))]}"
      status=$?
      case $status in 0|3) ;; *) failed "shared file, round $round, run $i: status $status: $(head -c 300 "$out/shared-$i/stderr.txt")" ;; esac
      [ "$(problem_boxes "shared-$i")" = 0 ] && printed=$((printed + 1))
    done
    : >"$out/shared-expected.txt"
    for _ in $(seq "$printed"); do cat "$copy" >>"$out/shared-expected.txt"; done
    if ! cmp -s "$mnt/printer.txt" "$out/shared-expected.txt"; then
      failed "shared file, round $round: not the $printed whole copies of the runs told it was printed ($(stat -c %s "$mnt/printer.txt") bytes, not $(stat -c %s "$out/shared-expected.txt"); $(tr -d '\000' <"$mnt/printer.txt" | wc -c) without NUL bytes)"
    fi
  done
  echo "shared file: $rounds rounds of seven runs"
fi

[ $fail = 0 ] && echo "ok: printings into a full file or device show the problem box and leave no partial copy"
exit $fail
