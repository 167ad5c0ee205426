#!/usr/bin/env bash
# The program as a process, where the random driver (which runs it inside the
# test process) cannot reach: the command line, the record and the trace on
# full disks, special files named as the script or INFO.DOC, and signals.
#   1. a table of command lines, each with its status and what the error
#      output must say (the script, the record and the trace unharmed),
#      among them printer files that can never be written (a loop of links,
#      a link into a missing folder);
#   2. random command lines built from good and bad pieces: never a crash or
#      a hang, a refusal always in the program's own words;
#   3. the trace into a pipe whose reader goes, the record and the trace on
#      a small tmpfs that fills part-way (as root; skipped with a reason
#      otherwise): status 4, one message, files of whole lines only, the
#      record still a script (/dev/full is among the cases of 1);
#   4. INFO.DOC as a folder (passed over), a FIFO, a link to /dev/zero and a 4 GB file:
#      the box or the text, never a hang or a crash; INFO.DOC beside a
#      program whose folder's name holds a ";", found;
#   5. SIGTERM, SIGHUP and SIGINT during a long headless run: a clean end
#      (128 + the signal) or, for SIGINT while the error trap holds, no end
#      at all; the record and the trace whole either way; SIGTERM during a
#      long run of pictures, where nothing waits for input, ends it as soon;
#   6. the standard descriptors closed by the caller (2>&-, >&-, <&-): the
#      messages and the lines of the standard output go nowhere, never into
#      the record or the trace;
#   7. the file-size limit (ulimit -f) met by the record, the trace and a
#      picture: the one message, saying the file is too large, never the
#      end by SIGXFSZ; the files of whole lines, no picture cut short;
#   8. no descriptor left for the trace (ulimit -n), told in words; the
#      script and INFO.DOC read on a small stack (ulimit -s), without a crash;
#   9. a record replayed alone (--script RECORD): the seed and the clock of
#      its header, the same session; the header of an earlier version; a
#      header edited by hand refused.
# Usage: process_test.sh PROGRAM OUTPUT_FOLDER [SEED]
set -u
program=$1 out=$2
RANDOM=${3:-15}
rm -rf "$out" && mkdir -p "$out" || exit 1
cd "$out" || exit 1
fail=0
failed() { echo "FAIL $*"; fail=1; }

# Runs the program with a time limit; sets $status, and $err to its error output.
run() {
  timeout 60 "$program" "$@" >stdout.txt 2>stderr.txt
  status=$?
  err=$(cat stderr.txt)
}

# Whether every line of file $1 is whole (the file ends with a line end) and
# matches the extended regular expression $2.
whole_lines() {
  local file=$1 pattern=$2
  [ ! -s "$file" ] && return 0
  [ "$(tail -c 1 "$file" | od -An -tx1 | tr -d ' ')" = 0a ] || { echo "$file does not end with a line end"; return 1; }
  local bad
  bad=$(grep -Evn -e "$pattern" "$file" | head -n 3)
  [ -z "$bad" ] || { echo "$file: lines of no known form: $bad"; return 1; }
  return 0
}
record_line='^(# seed [0-9]+ clock [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2} check [0-9a-f]{8} \(se rejoue tel quel avec --script\)|key .+|burst .+|click -?[0-9]+ -?[0-9]+)$'
trace_line='^page [01] at -?[0-9]+ -?[0-9]+ font [0-9]+ size [0-9]+ colour [0-9]+: '

# A record must still be a script the program plays (status 3: used up).
replays() {
  local file=$1 seed
  seed=$(sed -n '1s/^# seed \([0-9]*\).*/\1/p' "$file")
  timeout 60 "$program" --headless --seed "${seed:-1}" --script "$file" >/dev/null 2>replay.err
  local s=$?
  [ $s = 3 ] || { echo "the record $file does not replay: status $s: $(head -c 300 replay.err)"; return 1; }
}

printf 'key Enter\nkey Enter\nkey Down\nkey Up\n' > short.script
cp short.script keep.script
printf 'shot no/such/folder/menu.png\n' > shot.script
printf 'key Enter\nkey Entr\n' > bad.script
mkdir folder
mkfifo nobody.fifo
ln -s keep.script keep-link.script
ln -s loop.txt loop.txt
ln -s no/such/folder/out.txt dangling.txt
mkdir made && ln -s made/out.txt dangling-made.txt
{ printf 'key Enter\nkey Enter\n'; for _ in $(seq 2000); do printf 'key Down\nkey Up\n'; done; } > menu.script

# ---- 1. the command line, case by case ---------------------------------------
# status | what the error output contains ("" for nothing asked) | arguments
cases=(
  "2|option inconnue : --bogus|--headless --bogus"
  "2|--seed : nombre entier attendu|--headless --seed -1"
  "2|--seed : nombre entier attendu|--headless --seed 4294967296"
  "2|--seed : nombre entier attendu|--headless --seed 12x"
  "2|--script : valeur manquante|--headless --script"
  "2|--clock : date attendue|--headless --clock 2026-12-22"
  "2|--clock : date attendue|--clock 22/12/2026"
  "2|--script folder : c'est un dossier|--headless --script folder"
  "2|--script nobody.fifo : ce n'est pas un fichier ordinaire|--headless --script nobody.fifo"
  "2|--script /dev/zero : ce n'est pas un fichier ordinaire|--headless --script /dev/zero"
  "2|--script absent.script : fichier introuvable|--headless --script absent.script"
  "2|--script bad.script : ligne 2 : touche inconnue « Entr »|--headless --script bad.script"
  "2|--record folder : c'est un dossier|--headless --script short.script --record folder"
  "2|--record nobody.fifo : aucun programme ne lit ce tube|--headless --script short.script --record nobody.fifo"
  "2|--record no/such/folder : fichier ou dossier introuvable|--headless --script short.script --record no/such/folder"
  "2|--record keep.script : ce fichier sert déjà|--headless --script keep.script --record keep.script"
  "2|--record keep-link.script : ce fichier sert déjà|--headless --script keep.script --record keep-link.script"
  "2|--trace keep.script : ce fichier sert déjà|--headless --script keep.script --trace keep.script"
  "2|--trace same.txt : ce fichier sert déjà|--headless --script short.script --record same.txt --trace same.txt"
  "2|--printer ./keep.script : ce fichier sert déjà|--headless --script keep.script --printer ./keep.script"
  "2|--printer file:keep-link.script : ce fichier sert déjà|--headless --script keep.script --printer file:keep-link.script"
  "2|--printer ./same.txt : ce fichier sert déjà|--headless --script short.script --record same.txt --printer ./same.txt"
  "2|--printer file:same.txt : ce fichier sert déjà|--headless --script short.script --trace same.txt --printer file:same.txt"
  "2|--printer ./loop.txt : trop de liens symboliques|--headless --script short.script --printer ./loop.txt"
  "2|--printer file:dangling.txt : c'est un lien vers no/such/folder/out.txt, dont le dossier no/such/folder n'existe pas|--headless --script short.script --printer file:dangling.txt"
  "3||--headless --script short.script --printer ./dangling-made.txt"
  "2|--record loop.txt : trop de liens symboliques, sans doute une boucle de liens|--headless --script short.script --record loop.txt"
  "2|--script loop.txt : lecture impossible (trop de liens symboliques|--headless --script loop.txt"
  "2|: nom de fichier trop long|--headless --script short.script --trace $(printf 'n%.0s' $(seq 300)).txt"
  "2|--speak file:same.txt : ce fichier sert déjà|--headless --script short.script --trace same.txt --speak file:same.txt"
  "2|--speak file:keep.script : ce fichier sert déjà|--headless --script keep.script --speak file:keep.script"
  "2|--speak file: : chemin manquant|--headless --script short.script --speak file:"
  "4|écriture impossible dans les paroles /dev/full (disque plein)|--headless --script short.script --speak file:/dev/full"
  "4|écriture impossible dans l'enregistrement /dev/full (disque plein)|--headless --script short.script --record /dev/full"
  "4|écriture impossible dans la trace /dev/full (disque plein)|--headless --script short.script --trace /dev/full"
  "3|vuridi-rezuruz: ligne 1 du script : écriture impossible de l'image no/such/folder/menu.png (fichier ou dossier introuvable)|--headless --script shot.script"
  "3|vuridi-rezuruz: le script est épuisé alors que le programme attend une touche ou un clic ; le programme s'arrête|--headless --script short.script --record /dev/null --trace /dev/null"
  "3||--headless --script keep.script --record rec.txt --trace trace.txt"
)
for c in "${cases[@]}"; do
  want=${c%%|*} rest=${c#*|}
  said=${rest%%|*} args=${rest#*|}
  read -r -a argv <<<"$args"
  run "${argv[@]}"
  [ "$status" = "$want" ] || failed "$args: status $status, expected $want: $err"
  if [ -n "$said" ]; then
    [ "$(grep -c -F -- "$said" stderr.txt)" = 1 ] || failed "$args: the error output does not say once: $said (it says: $err)"
    case $want in 2|3|4) grep -q '^vuridi-rezuruz: ' stderr.txt || failed "$args: no program prefix: $err" ;; esac
  fi
  cmp -s keep.script short.script || { failed "$args: the script was changed"; cp short.script keep.script; }
  [ -e same.txt ] && { failed "$args: a refused run left same.txt"; rm -f same.txt; }
done
# Start clocks with blanks, which the table cannot hold: only the exact form
# of a real date is taken.
for c in "2|2026- 1- 2  3: 4" "2|2026-02-29 12:00" "2|2026-01-01 24:00" "3|2028-02-29 23:59"; do
  want=${c%%|*} value=${c#*|}
  run --headless --script short.script --clock "$value"
  [ "$status" = "$want" ] || failed "--clock \"$value\": status $status, expected $want: $err"
  [ "$want" = 3 ] || grep -q '^vuridi-rezuruz: --clock' stderr.txt || failed "--clock \"$value\": $err"
done
whole_lines rec.txt "$record_line" || failed "record of a normal run"
whole_lines trace.txt "$trace_line" || failed "trace of a normal run"
replays rec.txt || failed "record of a normal run"
# A record written while its header was in English replays as well.
{ echo '# seed 5 (replay with --seed 5 --script)'; cat short.script; } > former.rec
replays former.rec || failed "a record with the former header"
echo "command line: ${#cases[@]} cases"

# ---- 2. random command lines -------------------------------------------------
pieces=(--headless --no-mouse --seed --seed 7 --seed -3 --seed 99999999999 --clock
        --clock "2026-12-22 09:05" --clock "2026-02-31 25:61" --clock "" --script
        --script short.script --script folder --script nobody.fifo --script /dev/null
        --record --record rnd-rec.txt --record /dev/full --record folder --trace
        --trace rnd-trace.txt --trace /dev/full --trace short.script --version --help -h
        --unknown -- - "" é "$(printf 'x\001y')" --headless=1)
runs=150
for ((i = 0; i < runs; ++i)); do
  argv=(--headless --script short.script)
  for ((k = RANDOM % 6; k > 0; --k)); do argv+=("${pieces[RANDOM % ${#pieces[@]}]}"); done
  run "${argv[@]}"
  case $status in
    0|2|3|4) ;;
    *) failed "random command line (${argv[*]}): status $status: $(head -c 300 stderr.txt)" ;;
  esac
  if [ "$status" = 2 ] && ! grep -q '^vuridi-rezuruz: ' stderr.txt; then
    failed "random command line (${argv[*]}): refused without the program's prefix: $err"
  fi
  cmp -s short.script keep.script || { failed "random command line (${argv[*]}): the script was changed"; cp keep.script short.script; }
  # Either file may have been given as the record or as the trace.
  for f in rnd-rec.txt rnd-trace.txt; do
    whole_lines $f "$record_line|$trace_line" || failed "random command line (${argv[*]}): $f"
  done
done
echo "random command lines: $runs runs"

# ---- 3. a pipe whose reader goes, a small disk that fills part-way ---------------
timeout 60 "$program" --headless --script menu.script --trace /dev/stdout 2>stderr.txt | head -n 1 >/dev/null
status=${PIPESTATUS[0]}
[ "$status" = 4 ] || failed "trace into a pipe whose reader has gone: status $status, expected 4: $(cat stderr.txt)"
grep -qF "écriture impossible dans la trace /dev/stdout (le lecteur du tube s'est arrêté)" stderr.txt ||
  failed "trace into a pipe whose reader has gone: $(cat stderr.txt)"
if [ "$(id -u)" != 0 ]; then
  echo "SKIP full disk: not root, no tmpfs can be mounted"
elif ! mkdir -p disk || ! mount -t tmpfs -o size=256k tmpfs disk 2>mount.err; then
  echo "SKIP full disk: mount -t tmpfs failed: $(cat mount.err)"
else
  for what in record trace; do
    rm -f disk/*
    # All but a few pages taken: the file fills part-way through the run.
    dd if=/dev/zero of=disk/filler bs=4k count=60 status=none 2>/dev/null
    if [ $what = record ]; then
      run --headless --seed 3 --script menu.script --record disk/out.txt
    else
      run --headless --seed 3 --script menu.script --trace disk/out.txt
    fi
    [ "$status" = 4 ] || failed "$what on a full disk: status $status, expected 4: $err"
    [ "$(grep -c 'écriture impossible' stderr.txt)" = 1 ] || failed "$what on a full disk: not told once: $err"
    [ -s disk/out.txt ] || failed "$what on a full disk: nothing was kept"
    if [ $what = record ]; then
      whole_lines disk/out.txt "$record_line" || failed "record on a full disk"
      replays disk/out.txt || failed "record on a full disk"
    else
      whole_lines disk/out.txt "$trace_line" || failed "trace on a full disk"
    fi
    echo "$what on a full disk: status $status, $(wc -l < disk/out.txt) whole lines kept"
  done
  umount disk
fi

# ---- 4. INFO.DOC where a document should be -------------------------------------
# The information screen opened and its first page asked for, from a folder
# holding INFO.DOC (the current folder is searched first).
{ printf 'key Enter\nkey Enter\n'; for _ in $(seq 9); do printf 'key Down\n'; done
  printf 'key Enter\nkey Enter\n'; } > info.script
for kind in folder fifo zero huge; do
  rm -rf docs && mkdir docs
  case $kind in
    folder) mkdir docs/INFO.DOC ;;
    fifo) mkfifo docs/INFO.DOC ;;
    zero) ln -s /dev/zero docs/INFO.DOC ;;
    huge) printf 'Première ligne du document\n' > docs/INFO.DOC; truncate -s 4G docs/INFO.DOC ;;
  esac
  (cd docs && timeout 60 "$program" --headless --seed 1 --script ../info.script --trace ../info-trace.txt \
      >/dev/null 2>../stderr.txt)
  status=$?
  [ "$status" = 3 ] || failed "INFO.DOC as $kind: status $status, expected 3: $(head -c 300 stderr.txt)"
  if [ $kind = huge ]; then
    grep -qF ': Première ligne du document' info-trace.txt || failed "INFO.DOC of 4 GB: its first line is not shown"
  elif [ $kind = folder ]; then
    # A folder is no document: the search goes on to the copy beside the program.
    grep -qF 'TAMIK ZIDU  -  VURIDI REZURUZ' info-trace.txt ||
      failed "INFO.DOC as a folder: the document beside the program is not shown"
  else
    grep -qF 'Edition impossible:' info-trace.txt || failed "INFO.DOC as $kind: no Edition impossible box"
  fi
  rm -rf docs
done
# The program copied into a folder whose name holds a ";", with its own
# INFO.DOC, and run from elsewhere: the document beside it is found.
rm -rf 'copy;here' elsewhere && mkdir 'copy;here' elsewhere
cp "$program" 'copy;here/vuridi-rezuruz'
printf 'Le document posé à côté du programme\n' > 'copy;here/INFO.DOC'
(cd elsewhere && timeout 60 '../copy;here/vuridi-rezuruz' --headless --seed 1 --script ../info.script \
    --trace ../info-trace.txt >/dev/null 2>../stderr.txt)
status=$?
[ "$status" = 3 ] || failed "program in a folder with a ';': status $status, expected 3: $(head -c 300 stderr.txt)"
grep -qF ': Le document posé à côté du programme' info-trace.txt ||
  failed "program in a folder with a ';': the INFO.DOC beside it is not shown"
rm -rf 'copy;here' elsewhere
echo "INFO.DOC: folder, FIFO, /dev/zero, 4 GB, beside a program in a folder with a ';'"

# ---- 5. signals during a long run -----------------------------------------------
{ printf 'key Enter\nkey Enter\n'; for _ in $(seq 50000); do printf 'key Down\nkey Up\n'; done; } > long.script
set -m  # background runs get SIGINT as a terminal would give it
for sig in TERM HUP INT; do
  rm -f sig-rec.txt sig-trace.txt
  "$program" --headless --seed 5 --script long.script --record sig-rec.txt --trace sig-trace.txt \
      >/dev/null 2>stderr.txt &
  pid=$!
  # Once the run is well under way (its record has grown), the signal.
  for _ in $(seq 100); do [ "$(stat -c %s sig-rec.txt 2>/dev/null || echo 0)" -gt 20000 ] && break; sleep 0.05; done
  kill -"$sig" "$pid"
  ended=""
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || { ended=1; break; }; sleep 0.05; done
  if [ -z "$ended" ] && [ $sig != INT ]; then
    failed "SIG$sig: the run did not end within 5 s"; kill -9 "$pid"
  fi
  wait "$pid"
  status=$?
  want=$((128 + $(kill -l "$sig")))
  # The menu runs under the error trap, which ignores Ctrl-C: SIGINT may end
  # the run only between the waits, or not at all.
  if [ $sig = INT ]; then
    [ "$status" = "$want" ] || [ "$status" = 3 ] || failed "SIGINT: status $status, expected $want or 3"
  else
    [ "$status" = "$want" ] || failed "SIG$sig: status $status, expected $want: $(head -c 300 stderr.txt)"
  fi
  whole_lines sig-rec.txt "$record_line" || failed "record after SIG$sig"
  whole_lines sig-trace.txt "$trace_line" || failed "trace after SIG$sig"
  echo "SIG$sig: status $status, record of $(wc -l < sig-rec.txt) whole lines"
done
set +m
# A signal that comes during a run of pictures, where the program does not
# wait for input, ends the run as soon.
{ printf 'key Enter\n'; for _ in $(seq 3000); do printf 'shot many.png\n'; done; } > shots.script
"$program" --headless --script shots.script >/dev/null 2>stderr.txt &
pid=$!
for _ in $(seq 100); do [ -s many.png ] && break; sleep 0.05; done
kill -TERM "$pid"
ended=""
for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || { ended=1; break; }; sleep 0.05; done
[ -n "$ended" ] || { failed "SIGTERM during pictures: the run did not end within 2 s"; kill -9 "$pid"; }
wait "$pid"
status=$?
[ "$status" = 143 ] || failed "SIGTERM during pictures: status $status, expected 143: $(head -c 300 stderr.txt)"
echo "SIGTERM during pictures: status $status"

# ---- 6. closed standard descriptors -----------------------------------------------
# The record and the trace would otherwise take the number left free.
for closed in 0 1 2; do
  rm -f closed-rec.txt closed-trace.txt
  case $closed in
    0) timeout 60 "$program" --headless --script short.script --record closed-rec.txt --trace closed-trace.txt >stdout.txt 2>stderr.txt <&- ;;
    1) timeout 60 "$program" --headless --script short.script --record closed-rec.txt --trace closed-trace.txt 2>stderr.txt >&- ;;
    2) timeout 60 "$program" --headless --script short.script --record closed-rec.txt --trace closed-trace.txt >stdout.txt 2>&- ;;
  esac
  status=$?
  [ "$status" = 3 ] || failed "descriptor $closed closed: status $status, expected 3"
  for f in closed-rec.txt closed-trace.txt; do
    grep -q 'vuridi-rezuruz' $f && failed "descriptor $closed closed: a message went into $f: $(grep vuridi-rezuruz $f | head -n 1)"
  done
  whole_lines closed-rec.txt "$record_line" || failed "record with descriptor $closed closed"
  whole_lines closed-trace.txt "$trace_line" || failed "trace with descriptor $closed closed"
  replays closed-rec.txt || failed "record with descriptor $closed closed"
done
echo "closed descriptors: 0, 1, 2"

# ---- 7. the file-size limit ---------------------------------------------------------
# One block (1024 bytes) for the record and the trace; the picture, of some
# 5 KB, past a limit of 4 blocks.
for what in record trace shot; do
  rm -f limit.txt limit.png
  case $what in
    record) (ulimit -f 1; exec timeout 60 "$program" --headless --seed 3 --script menu.script --record limit.txt) >stdout.txt 2>stderr.txt ;;
    trace) (ulimit -f 1; exec timeout 60 "$program" --headless --seed 3 --script menu.script --trace limit.txt) >stdout.txt 2>stderr.txt ;;
    shot) printf 'key Enter\nshot limit.png\n' > limit.script
      (ulimit -f 4; exec timeout 60 "$program" --headless --seed 3 --script limit.script) >stdout.txt 2>stderr.txt ;;
  esac
  status=$? err=$(cat stderr.txt)
  # A picture that cannot be written is told, and the script goes on.
  want=4; [ $what = shot ] && want=3
  [ "$status" = $want ] || failed "$what past the file-size limit: status $status, expected $want: $err"
  [ "$(grep -c 'fichier trop grand' stderr.txt)" = 1 ] || failed "$what past the file-size limit: not told once that the file is too large: $err"
  grep -q 'disque plein' stderr.txt && failed "$what past the file-size limit: told as a full disk: $err"
  case $what in
    record) whole_lines limit.txt "$record_line" || failed "record past the file-size limit"
      replays limit.txt || failed "record past the file-size limit" ;;
    trace) whole_lines limit.txt "$trace_line" || failed "trace past the file-size limit" ;;
    shot) [ -e limit.png ] && failed "a picture past the file-size limit was left, $(stat -c %s limit.png) bytes" ;;
  esac
done
echo "file-size limit: record, trace, picture"

# ---- 8. few descriptors, a small stack --------------------------------------------
# Descriptors 0-2 only, and room for one more: the record takes it.
(for fd in $(ls /proc/$BASHPID/fd); do [ "$fd" -gt 2 ] && eval "exec $fd>&-"; done
 ulimit -n 4; exec timeout 60 "$program" --headless --script short.script --record few-rec.txt --trace few-trace.txt) >stdout.txt 2>stderr.txt
status=$? err=$(cat stderr.txt)
[ "$status" = 2 ] || failed "no descriptor left for the trace: status $status, expected 2: $err"
grep -qF -- '--trace few-trace.txt : trop de fichiers ouverts par le programme' stderr.txt ||
  failed "no descriptor left for the trace: not told in words: $err"
# The script, INFO.DOC and the trace read and written on a stack of 64 KB.
printf 'Un document lu sur une petite pile\n' > INFO.DOC
(ulimit -s 64; exec timeout 60 "$program" --headless --seed 1 --script info.script --trace small-stack.txt) >stdout.txt 2>stderr.txt
status=$?
[ "$status" = 3 ] || failed "a stack of 64 KB: status $status, expected 3: $(head -c 300 stderr.txt)"
grep -qF ': Un document lu sur une petite pile' small-stack.txt || failed "a stack of 64 KB: INFO.DOC was not shown"
rm -f INFO.DOC
echo "few descriptors, small stack: told, no crash"

# ---- 9. a record replayed alone ---------------------------------------------------
# The first exercise, whose numbers the seed draws.
printf 'key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n' > exercise.script
for how in machine given; do
  if [ $how = given ]; then
    run --headless --seed 42 --clock "2026-12-22 09:05" --script exercise.script --record replay-rec.txt --trace first-trace.txt
  else
    run --headless --script exercise.script --record replay-rec.txt --trace first-trace.txt
  fi
  [ "$status" = 3 ] || failed "record with the $how seed and clock: status $status: $err"
  # The record alone plays the same session: the same trace, line for line.
  run --headless --script replay-rec.txt --trace replay-trace.txt
  [ "$status" = 3 ] || failed "replay of a record with the $how seed and clock: status $status: $err"
  cmp -s first-trace.txt replay-trace.txt ||
    failed "replay of a record with the $how seed and clock: another session: $(diff first-trace.txt replay-trace.txt | head -n 4)"
done
# The header of an earlier version gives its seed.
{ echo '# seed 42 (se rejoue avec --seed 42 --script)'; tail -n +2 replay-rec.txt; } > former-rec.txt
run --headless --clock "2026-12-22 09:05" --script former-rec.txt --trace replay-trace.txt
[ "$status" = 3 ] && cmp -s first-trace.txt replay-trace.txt || failed "replay of a record of an earlier version: status $status, another session"
# A header edited by hand (another seed, another date) is refused, unless
# --seed and --clock say what to replay it with.
for edit in 's/^# seed 42/# seed 43/' 's/2026-12-22/2026-12-23/' 's/ check [0-9a-f]*//' 's/^# seed 42 /# seed 042 /'; do
  sed "1$edit" replay-rec.txt > edited-rec.txt
  run --headless --script edited-rec.txt
  [ "$status" = 2 ] || failed "record edited by $edit: status $status, expected 2: $err"
  grep -qF "vuridi-rezuruz: --script edited-rec.txt : ligne 1 : cet en-tête d'enregistrement n'est pas celui que le programme a écrit" stderr.txt ||
    failed "record edited by $edit: not told: $err"
  run --headless --seed 42 --clock "2026-12-22 09:05" --script edited-rec.txt
  [ "$status" = 3 ] || failed "record edited by $edit, with --seed and --clock: status $status, expected 3: $err"
done
echo "records replayed alone: seed and clock from the header; an edited header refused"

exit $fail
