#!/usr/bin/env bash
# The real program printing the final report on a print queue of a private
# CUPS server (tests/program/cups_server.sh), run headless:
#   1. queue enabled: I on the final report submits one job, titled
#      "Tamik Zidu — Bilan", whose document is the report in UTF-8 with CR LF,
#      byte for byte what the same run prints into a file;
#   2. queue stopped: I, then Enter, shows the printer-problem box each time
#      and submits nothing; Esc gives up and Esc leaves;
#   3. printer offline, then ready again: I shows the problem box, Enter
#      prints on the queue;
#   4. start-up: a --printer naming a queue the server does not know is
#      refused with status 2, and no file of that name appears;
#   5. a server stopped or absent: the queue is kept, and printing the
#      report or INFO.DOC gives the problem box (again after Enter) within
#      a few seconds, nothing printed, no file named like the queue.
# PARTS: queue (1 to 4), unanswering (5, which measures real time), or both
# when not given.
# Usage: cups_test.sh PROGRAM OUTPUT_FOLDER [queue|unanswering]
set -u
program=$1 out=$2 parts=${3:-all}
case "$parts" in
  all|queue|unanswering) ;;
  *) echo "usage: cups_test.sh PROGRAM OUTPUT_FOLDER [queue|unanswering]" >&2; exit 2 ;;
esac
. "$(dirname "$0")/cups_server.sh"
trap cups_stop EXIT
trap "exit 143" INT TERM
cups_start || exit $?

rm -rf "$out" && mkdir -p "$out"
fail=0
failed() { echo "FAIL $*"; fail=1; }

# Title and notice, the last menu item (exit with the final report), then
# the given lines, then Esc.
script() {
  printf 'key Enter\nkey Enter\nkey Up\nkey Enter\n'
  printf '%s\n' "$@"
  printf 'key Esc\n'
}

# run NAME STATUS ARGS...: runs the program headless in $out/NAME on
# $out/NAME.script, wanting exit status STATUS.
run() {
  local name=$1 want=$2
  shift 2
  mkdir -p "$out/$name"
  (cd "$out/$name" && timeout 120 "$program" --headless --seed 1 --clock "2026-12-22 09:05" \
      --trace trace.txt "$@" >stdout.txt 2>stderr.txt)
  local status=$?
  [ "$status" = "$want" ] || { failed "$name: status $status, expected $want"; cat "$out/$name/stderr.txt"; }
}

documents() { ls "$CUPS_REQUESTS" | grep -c -- '-001$'; }
newest_job() { ls "$CUPS_REQUESTS" | sed -n 's/^d0*\([0-9]*\)-001$/\1/p' | sort -n | tail -n 1; }

# The report as the same run prints it into a file, to compare the job with.
script "key I" >"$out/print.script"
if [ "$parts" != unanswering ]; then
  run file 0 --script "$out/print.script" --printer file:report.txt
  [ -s "$out/file/report.txt" ] || failed "file: no report printed into the file"

  # 1. Queue enabled; a file named like the queue lies in the folder: the
  #    queue is chosen.
  mkdir -p "$out/enabled" && : >"$out/enabled/vrtest"
  before=$(documents)
  run enabled 0 --script "$out/print.script" --printer vrtest
  [ -s "$out/enabled/vrtest" ] && failed "enabled: printed into the file vrtest instead of the queue"
  if [ "$(documents)" != $((before + 1)) ]; then
    failed "enabled: $(( $(documents) - before )) jobs submitted, expected 1"
  else
    job=$(newest_job)
    doc=$(printf '%s/d%05d-001' "$CUPS_REQUESTS" "$job")
    cp "$doc" "$out/enabled/document.txt"
    iconv -f UTF-8 -t UTF-8 "$doc" >/dev/null 2>&1 || failed "enabled: the document is not UTF-8"
    grep -qF "║  BILAN  ║" "$doc" || failed "enabled: the document lacks the BILAN frame"
    grep -qF "Taux global :" "$doc" || failed "enabled: the document lacks the global rate"
    last=$(tail -n 1 "$doc")
    case "$last" in
      *"Sytèmes d'inéquations    :"*$'\r') ;;
      *) failed "enabled: the document ends with \"$last\", not the hints of the last family and CR LF" ;;
    esac
    [ "$(grep -vc $'\r$' "$doc")" = 0 ] || failed "enabled: a line of the document does not end with CR LF"
    cmp -s "$doc" "$out/file/report.txt" || failed "enabled: the document differs from the report printed into a file"
    grep -aqF "Tamik Zidu — Bilan" "$(printf '%s/c%05d' "$CUPS_REQUESTS" "$job")" ||
      failed "enabled: the job is not titled \"Tamik Zidu — Bilan\""
  fi

  # 2. Queue stopped: the problem box, again after Enter; nothing submitted.
  cupsdisable vrtest || failed "cupsdisable vrtest"
  script "key I" "key Enter" "key Esc" >"$out/stopped.script"
  before=$(documents)
  run stopped 0 --script "$out/stopped.script" --printer vrtest
  boxes=$(grep -cF -- "        Problème d'imprimante:" "$out/stopped/trace.txt")
  [ "$boxes" -ge 2 ] || failed "stopped: the printer-problem box was drawn $boxes times, expected after I and after Enter"
  [ "$(documents)" = "$before" ] || failed "stopped: a job was submitted to the stopped queue"
  cupsenable vrtest || failed "cupsenable vrtest"

  # 3. Not ready at I, ready at Enter: the printing goes to the queue.
  script "printer offline" "key I" "printer ready" "key Enter" >"$out/retry.script"
  before=$(documents)
  run retry 0 --script "$out/retry.script" --printer vrtest
  grep -qF -- "        Problème d'imprimante:" "$out/retry/trace.txt" ||
    failed "retry: no printer-problem box while the printer was offline"
  if [ "$(documents)" != $((before + 1)) ]; then
    failed "retry: $(( $(documents) - before )) jobs submitted after Enter, expected 1"
  else
    doc=$(printf '%s/d%05d-001' "$CUPS_REQUESTS" "$(newest_job)")
    cmp -s "$doc" "$out/file/report.txt" || failed "retry: the document differs from the report printed into a file"
  fi

  # 4. Start-up: a queue the server does not know (a mistyped name) is
  #    refused with status 2 and the reason; nothing is created, above all no
  #    file named like the queue. (Files that cannot take printings are
  #    refused in printer_file_test.sh.)
  run mistyped 2 --script "$out/print.script" --printer vrtset
  grep -q "^vuridi-rezuruz: --printer vrtset : le serveur d'impression ne connaît pas cette file" \
      "$out/mistyped/stderr.txt" ||
    failed "mistyped: no clear message: $(cat "$out/mistyped/stderr.txt")"
  [ -e "$out/mistyped/vrtset" ] && failed "mistyped: a file named like the queue was written"
fi

# 5. A print server that does not answer (stopped), or none at all: the
#    queue is kept at start-up with a warning, and printing the report or
#    INFO.DOC shows the printing box, then the problem box within a few
#    seconds, again after Enter; nothing is printed anywhere, no file named
#    like the queue appears.
if [ "$parts" != queue ]; then
  info_script() {
    printf 'key Enter\nkey Enter\n'
    printf 'key Down\n%.0s' 1 2 3 4 5 6 7 8 9
    printf 'key Enter\nkey I\nkey Enter\nkey Esc\nkey Esc\nkey Down\nkey Enter\nkey Esc\n'
  }
  info_script >"$out/info.script"
  script "key I" "key Enter" "key Esc" >"$out/unanswered.script"
  for server in stopped absent; do
    for what in report info; do
      name="$server-$what"
      mkdir -p "$out/$name" && cp "$(dirname "$0")/../../data/INFO.DOC" "$out/$name/"
      before=$(documents)
      saved=$CUPS_SERVER
      case $server in
        stopped) kill -STOP "$CUPS_PID" ;;
        absent) export CUPS_SERVER=127.0.0.1:1 ;;
      esac
      start=$(date +%s)
      if [ $what = report ]; then
        run "$name" 0 --script "$out/unanswered.script" --printer vrtest
        printing="    Impression du bilan en cours:"
      else
        run "$name" 0 --script "$out/info.script" --printer vrtest
        printing="        Impression en cours:"
      fi
      took=$(( $(date +%s) - start ))
      kill -CONT "$CUPS_PID"
      export CUPS_SERVER=$saved
      grep -q "ne répond pas" "$out/$name/stderr.txt" || failed "$name: no warning at start-up"
      boxes=$(grep -cF -- "        Problème d'imprimante:" "$out/$name/trace.txt")
      [ "$boxes" -ge 2 ] || failed "$name: the printer-problem box was drawn $boxes times, expected after I and after Enter"
      grep -qF -- "$printing" "$out/$name/trace.txt" || failed "$name: no printing box while the server was asked"
      [ -e "$out/$name/vrtest" ] && failed "$name: a file named like the queue was written"
      [ "$took" -le 40 ] || failed "$name: the run took $took s"
      [ "$(documents)" = "$before" ] || failed "$name: a job was submitted"
    done
  done
fi

[ $fail = 0 ] || cups_log
case "$parts" in
  queue) done_what="report printed on the queue, problem box on a stopped queue, retry prints, bad --printer refused" ;;
  unanswering) done_what="problem box on a stopped or absent server, nothing printed" ;;
  *) done_what="report printed on the queue, problem box on a stopped queue or server, retry prints, bad --printer refused" ;;
esac
[ $fail = 0 ] && echo "ok: $done_what"
exit $fail
