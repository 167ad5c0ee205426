#!/usr/bin/env bash
# The program speaking through the real speech-dispatcher (--speak): a server
# of the test's own on a private socket, whose one output module runs
# espeak-ng with its French voice into a WAV file per message (the sound
# card, there may be none, is libao's null driver) and notes each
# text it is given in a log. A short seeded session (the menu, an exercise
# answered wrong then right) must be said — the exercise's question and its
# verdicts reach the log, and espeak-ng writes sound — while the program runs
# through its script without waiting on the voice. Then the same session with
# --speak file:PATH, whose lines are the words said, one a line; and a
# speech service that does not answer, told once. Skipped
# (status 77) without speech-dispatcher, its generic module or espeak-ng.
# Usage: speech_test.sh PROGRAM OUTPUT_DIR
set -u
program=$1 out=$2
modules=/usr/lib/speech-dispatcher-modules
command -v speech-dispatcher >/dev/null 2>&1 && [ -x "$modules/sd_generic" ] &&
  command -v espeak-ng >/dev/null 2>&1 ||
  { echo "SKIP: speech-dispatcher, its generic module or espeak-ng is missing (tools/deps test)"; exit 77; }
rm -rf "$out" && mkdir -p "$out/conf/modules" "$out/wav" "$out/log" || exit 1
fail=0

cat >"$out/conf/speechd.conf" <<CONF
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
DefaultLanguage "fr"
# No sound card here: libao's null driver (HOME/.libao below) takes the sound.
AudioOutputMethod "libao"
LogLevel 3
CONF
echo "default_driver=null" >"$out/.libao"
# Each message: its text into said.log, its sound into a WAV of its own.
cat >"$out/conf/modules/recorder.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$out/said.log; espeak-ng -v fr -w $out/wav/\$(date +%s%N).wav \\'\$DATA\\'"
GenericCmdDependency "espeak-ng"
AddVoice "fr" "MALE1" "fr"
DefaultVoice "fr"
GenericLanguage "fr" "fr" "utf-8"
CONF

socket="$out/speechd.sock"
HOME="$out" speech-dispatcher -s -t 0 -C "$out/conf" -m "$modules" -c unix_socket -S "$socket" \
  -L "$out/log" -P "$out/speechd.pid" >"$out/speechd.out" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null' EXIT
for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "SKIP: speech-dispatcher does not start"; cat "$out/speechd.out"; exit 77; }

# Item 2, level 1: a wrong answer, then the answer of seed 224523276's line,
# y = -6/5x - 3.
cat >"$out/session.script" <<'SCRIPT'
key Enter
key Enter
key Down
key Enter
key Enter
key Enter
type y1
key Enter
key Space
type y-6/5x-3
key Enter
SCRIPT
# Built with AddressSanitizer, the program leaks at its exit what libspeechd
# keeps when it finds no server (an asprintf its stack no longer names, so
# no suppression can): leaks are looked for in the run with --speak file:;
# in the runs with the voice, memory errors and undefined behaviour still
# end the run.
voice_env=()
if ldd "$program" 2>/dev/null | grep -q libasan; then
  voice_env=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
fi
run() {
  (cd "$out" && env "${voice_env[@]}" timeout 60 "$program" --headless --seed 224523276 --clock "2026-12-22 09:05" \
    --script session.script "$@" >/dev/null 2>"$out/stderr.txt")
}
start=$(date +%s%N)
SPEECHD_ADDRESS="unix_socket:$socket" run --speak
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 3 ] || { echo "FAIL the run ended with status $status, not 3 (script used up)"; cat "$out/stderr.txt"; fail=1; }
[ -s "$out/stderr.txt" ] && grep -q "synthèse vocale" "$out/stderr.txt" &&
  { echo "FAIL the program found no speech service:"; cat "$out/stderr.txt"; fail=1; }
# The script plays in a moment; the voice takes seconds more.
[ "$elapsed_ms" -lt 10000 ] || { echo "FAIL the run took $elapsed_ms ms: it waited on the voice"; fail=1; }
echo "the run took $elapsed_ms ms"

# The voice goes on after the run: what must be said, within 60 s. (The
# keys come faster than any voice: the announcements between, FAUX among
# them, give way to the next, as they must; the last one is said.)
want=("Equation de la droite tracée." "JUSTE.")
for _ in $(seq 600); do
  all=1
  for w in "${want[@]}"; do grep -qF -- "$w" "$out/said.log" 2>/dev/null || all=0; done
  [ $all = 1 ] && break
  sleep 0.1
done
for w in "${want[@]}"; do
  grep -qF -- "$w" "$out/said.log" 2>/dev/null || { echo "FAIL speech-dispatcher was not given « $w »"; fail=1; }
done
sounds=0
for f in "$out"/wav/*.wav; do
  [ -f "$f" ] && [ "$(head -c 4 "$f")" = RIFF ] && [ "$(stat -c %s "$f")" -gt 1000 ] && sounds=$((sounds + 1))
done
[ $sounds -gt 0 ] || { echo "FAIL espeak-ng wrote no sound"; fail=1; }
echo "speech-dispatcher was given $(wc -l <"$out/said.log" 2>/dev/null || echo 0) texts; espeak-ng wrote $sounds sounds"

# No speech service: one warning, and the session goes on silently.
SPEECHD_ADDRESS="unix_socket:$out/nobody.sock" run --speak
status=$?
[ "$status" = 3 ] || { echo "FAIL without a speech service the run ended with status $status"; fail=1; }
warnings=$(grep -c "^vuridi-rezuruz: --speak : pas de synthèse vocale" "$out/stderr.txt")
[ "$warnings" = 1 ] || { echo "FAIL without a speech service: $warnings warnings, not one:"; cat "$out/stderr.txt"; fail=1; }

# The same session into a file: its lines are the words, whole, in order.
voice_env=()
run --speak file:said.txt
status=$?
[ "$status" = 3 ] || { echo "FAIL --speak file: ended with status $status"; cat "$out/stderr.txt"; fail=1; }
expected=(
  "Menu principal : VURIDI REZURUZ"
  "Rechercher l'équation réduite d'une droite tracée. Choix 2 sur 11."
  "Niveau 1 : Ordonnée à l'origine entière. Niveau 1 sur 3."
  "Equation de la droite tracée."
  "Une droite est tracée ; elle passe par les points marqués de coordonnées 0 ; moins 3 et 5 ; moins 9."
  "y égale 1"
  "FAUX. Votre droite, y égale 1, est tracée en vert."
  "y égale moins 6 sur 5 x moins 3"
  "JUSTE. Pressez une touche pour continuer. F1 : explication de la correction."
)
at=0
for line in "${expected[@]}"; do
  found=$(tail -n +$((at + 1)) "$out/said.txt" | grep -nxF -- "$line" | head -n 1 | cut -d: -f1)
  if [ -z "$found" ]; then
    echo "FAIL said.txt lacks, after line $at: $line"
    fail=1
  else
    at=$((at + found))
  fi
done
[ $fail = 0 ] && echo ok
exit $fail
