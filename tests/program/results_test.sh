#!/usr/bin/env bash
# The results file of --results, with the program as a process:
#   1. scripted sessions of four families (typed equations, steered lines,
#      systems and their choices, hatchings), with right and wrong answers,
#      appended one after the other to one file: the header once, then one
#      line per judged answer, exactly (an answer left with Esc is none);
#   2. a file that already has lines keeps them, a last line left without
#      its end is ended, and a session that judges nothing leaves the file
#      as it was (and makes none);
#   3. the refusals at start-up (status 2, one message, every file as it
#      was): a folder, a FIFO nobody reads, a missing folder, the script,
#      the record, the trace or the printer file given again;
#   4. a file that cannot be written during the run: told once, status 4;
#   5. without --results the program writes nothing at all.
# Usage: results_test.sh PROGRAM DATA_FOLDER OUTPUT_FOLDER
set -u
program=$1 data=$2 out=$3
rm -rf "$out" && mkdir -p "$out" || exit 1
cd "$out" || exit 1
fail=0
failed() { echo "FAIL $*"; fail=1; }
login=$(id -un)

# Runs the program headless on the data script $1 (seed 224523276, the
# scripts' clock) with the options after it; sets $status and $err.
play() {
  local script=$1
  shift
  timeout 60 "$program" --headless --seed 224523276 --clock "2026-12-22 09:05" \
    --script "$data/$script.script" "$@" >stdout.txt 2>stderr.txt
  status=$?
  err=$(cat stderr.txt)
}

# ---- 1. the lines of scripted sessions ------------------------------------------
earlier='date;heure;identifiant;famille;niveau;exercice;essai;question;réponse;verdict;secondes'
header="$earlier;diagnostic;indices"
# The first eleven columns of the lines the scripts make.
expected() {
  echo "$earlier"
  sed "s/@LOGIN@/$login/" <<'LINES'
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;1;1;1;"Equation de la parallèle à d passant par A ; d : y=-2/5x+29/5 ; A(1;-2)";y=-2/5x+8/5;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;1;1;2;"Equation de la parallèle à d passant par A ; d : y=-2/5x+29/5 ; A(1;-2)";y=-2/5x-8/5;juste;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;1;2;1;"Equation de la parallèle à d passant par A ; d : y=-4/5x-14/5 ; A(-1;-3)";y=-4/5x+19/5;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;1;2;2;"Equation de la parallèle à d passant par A ; d : y=-4/5x-14/5 ; A(-1;-3)";x=3;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;1;2;3;"Equation de la parallèle à d passant par A ; d : y=-4/5x-14/5 ; A(-1;-3)";y=4x;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;2;1;1;"Image de d par la translation de vecteur u(-4;-3) ; d : y=-6/5x+56/5";y=-6/5x+17/5;juste;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;3;1;1;"Image de d par la symétrie de centre A ; d : y=1/2x-3/2 ; A(3;-1)";x=5;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;3;1;2;"Image de d par la symétrie de centre A ; d : y=1/2x-3/2 ; A(3;-1)";y=2/4x-14/4;juste;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;4;1;1;"Image de d par l'homothétie de centre A et de rapport 3 ; d : y=2/3x-7 ; A(4;-5)";y=4/6x-17/3;juste;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;4;2;1;"Image de d par l'homothétie de centre A et de rapport -4/3 ; d : y=3/4x+15/2 ; A(-3;3)";y=3/4x-9/4;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;4;2;2;"Image de d par l'homothétie de centre A et de rapport -4/3 ; d : y=3/4x+15/2 ; A(-3;3)";y=-3/4x+9/4;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Droites parallèles;4;2;3;"Image de d par l'homothétie de centre A et de rapport -4/3 ; d : y=3/4x+15/2 ; A(-3;3)";y=3/4x+9/5;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Tracer une droite d'équation réduite donnée;1;1;1;Tracez la droite dont l'équation est donnée : y=-7/6x-5;y=-7/6x;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Tracer une droite d'équation réduite donnée;1;1;2;Tracez la droite dont l'équation est donnée : y=-7/6x-5;y=-7/6x-5;juste;0,0
22/12/2026;09:05:00;@LOGIN@;Tracer une droite d'équation réduite donnée;1;2;1;Tracez la droite dont l'équation est donnée : y=-4/5x-3;y=x;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Tracer une droite d'équation réduite donnée;1;2;2;Tracez la droite dont l'équation est donnée : y=-4/5x-3;y=2x;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Tracer une droite d'équation réduite donnée;1;2;3;Tracez la droite dont l'équation est donnée : y=-4/5x-3;y=3x;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Systèmes d'équations;1;1;1;"Tracer les deux droites du système : -6x+5y=10 ; -6x+5y=-15";"y=6/5x+2;y=x+2";faux;0,0
22/12/2026;09:05:00;@LOGIN@;Systèmes d'équations;1;1;2;"Nombre de solutions du système : -6x+5y=10 ; -6x+5y=-15";infinite-de-solutions;faux;0,7
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;1;3;"Nombre de solutions du système : -6x+5y=10 ; -6x+5y=-15";aucune-solution;juste;0,7
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;2;1;"Nombre de solutions du système : -5x+2y=-2 ; 5x-2y=2";infinite-de-solutions;juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;3;1;"Nombre de solutions du système : 7y=-21 ; 7y=21";aucune-solution;juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;4;1;"Couple solution du système : x-2y=-6 ; 4x-y=4";"x=2.5;y=4";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;4;2;"Couple solution du système : x-2y=-6 ; 4x-y=4";"x=4/2;y=8/2";juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;5;1;"Nombre de solutions du système : y=-4 ; -y=4";infinite-de-solutions;juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;6;1;"Couple solution du système : x+5y=20 ; -2x+5y=35";"x=-5;y=-5";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;6;2;"Couple solution du système : x+5y=20 ; -2x+5y=35";"x=-12/3;y=5";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;1;6;3;"Couple solution du système : x+5y=20 ; -2x+5y=35";"x=-4.999;y=5";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;1;1;"Nombre de solutions du système : -2x-3y=-12 ; 4x+6y=12";aucune-solution;juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;2;1;"Couple solution du système : -3x-y=0 ; 4x-y=-4";"x=-0.571;y=12/7";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;2;2;"Couple solution du système : -3x-y=0 ; 4x-y=-4";"x=-4/7;y=12/7";juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;3;1;"Nombre de solutions du système : 2x+3y=-3 ; -2x-3y=3";infinite-de-solutions;juste;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;4;1;"Couple solution du système : -4y=-4 ; -2x+5y=10";"x=-2.4;y=1";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;4;2;"Couple solution du système : -4y=-4 ; -2x+5y=10";"x=-5/2;y=1.1";faux;0,0
22/12/2026;09:05:01;@LOGIN@;Systèmes d'équations;2;4;3;"Couple solution du système : -4y=-4 ; -2x+5y=10";"x=5/2;y=1";faux;0,0
22/12/2026;09:05:00;@LOGIN@;Systèmes d'inéquations;3;1;1;"Hachurer les parties ne convenant pas : -5y-15<0 ; x-2y-3<0 ; 6x-7y-33<0";0,1,2,3,4,6,7;faux;0,0
22/12/2026;09:05:00;@LOGIN@;Systèmes d'inéquations;3;1;2;"Hachurer les parties ne convenant pas : -5y-15<0 ; x-2y-3<0 ; 6x-7y-33<0";1,2,3,4,6,7;juste;0,7
LINES
}
for script in parallels line_from_equation equation_system inequalities_level3; do
  play "$script" --results classe.csv
  [ "$status" = 3 ] || failed "$script: status $status, expected 3 (script used up): $err"
  [ -z "$err" ] || [ "$err" = "vuridi-rezuruz: le script est épuisé alors que le programme attend une touche ou un clic ; le programme s'arrête" ] ||
    failed "$script: the error output says: $err"
done
# The first eleven columns as listed; then a sentence on what went wrong
# with each wrong answer and none with a right one, and the hints asked for.
python3 - classe.csv <(expected) "$header" <<'PY' || failed "classe.csv is not the table of the sessions"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8", newline=""), delimiter=";"))
want = list(csv.reader(open(sys.argv[2], encoding="utf-8", newline=""), delimiter=";"))
if ";".join(rows[0]) != sys.argv[3]: sys.exit("the header is " + ";".join(rows[0]))
if len(rows) != len(want): sys.exit("%d lines, expected %d" % (len(rows), len(want)))
for i, (r, w) in enumerate(zip(rows[1:], want[1:]), 2):
    if len(r) != 13: sys.exit("line %d: %d columns" % (i, len(r)))
    if r[:11] != w: sys.exit("line %d: %s\n  expected %s" % (i, r[:11], w))
    if (r[9] == "faux") != (r[11] != ""): sys.exit("line %d: verdict %s, diagnostic %r" % (i, r[9], r[11]))
    if not r[12].isdigit(): sys.exit("line %d: hints %r" % (i, r[12]))
PY

# ---- 2. a file that already has lines ---------------------------------------------
# A file begun in the earlier layout goes on in it, eleven columns a line.
printf '%s\n%s\n' "$earlier" "01/12/2026;10:00:00;autre;Droites parallèles;1;1;1;q;r;juste;3,0" > held.csv
cp held.csv held.before
printf 'nom;note\nDupont;12' > cut.csv          # its last line has no end
play inequalities_level3 --results held.csv
play inequalities_level3 --results cut.csv
lines=$(expected | tail -n 2)
[ "$(cat held.csv)" = "$(cat held.before; echo "$lines")" ] ||
  failed "a file with lines: they are not kept with the new ones after them: $(head -c 600 held.csv)"
[ "$(head -n 2 cut.csv)" = "$(printf 'nom;note\nDupont;12\n')" ] && [ "$(wc -l <cut.csv)" = 4 ] ||
  failed "a last line without its end: $(head -c 600 cut.csv)"
[ "$(tail -c 1 cut.csv | od -An -tx1 | tr -d ' ')" = 0a ] || failed "cut.csv does not end with a line end"
# Nothing judged (the menu only): a file is left as it was, none is made.
play course_pages --results held.csv
cmp -s held.csv <(cat held.before; echo "$lines") || failed "a session without answers changed held.csv"
play course_pages --results none.csv
[ ! -e none.csv ] || failed "a session without answers made none.csv"

# ---- 3. refusals at start-up --------------------------------------------------------
mkdir folder
mkfifo nobody.fifo
cp "$data/course_pages.script" own.script
printf 'keep me\n' > kept.txt
cases=(
  "--results folder : c'est un dossier|--results folder"
  "--results nobody.fifo : aucun programme ne lit ce tube|--results nobody.fifo"
  "--results no/such/folder.csv : fichier ou dossier introuvable|--results no/such/folder.csv"
  "--results own.script : ce fichier sert déjà|--results own.script"
  "--results kept.txt : ce fichier sert déjà|--record kept.txt --results kept.txt"
  "--results kept.txt : ce fichier sert déjà|--trace kept.txt --results kept.txt"
  "--printer ./kept.txt : ce fichier sert déjà|--results kept.txt --printer ./kept.txt"
  "--printer file:held.csv : ce fichier sert déjà|--results held.csv --printer file:held.csv"
  "--results : valeur manquante|--results"
)
cp held.csv held.kept
for c in "${cases[@]}"; do
  said=${c%%|*} args=${c#*|}
  read -r -a argv <<<"$args"
  timeout 60 "$program" --headless --script own.script "${argv[@]}" >stdout.txt 2>stderr.txt
  status=$?
  [ "$status" = 2 ] || failed "$args: status $status, expected 2: $(cat stderr.txt)"
  [ "$(grep -c -F -- "vuridi-rezuruz: $said" stderr.txt)" = 1 ] && [ "$(wc -l <stderr.txt)" = 1 ] ||
    failed "$args: the error output does not say once, alone: $said (it says: $(cat stderr.txt))"
  cmp -s own.script "$data/course_pages.script" || { failed "$args: the script was changed"; cp "$data/course_pages.script" own.script; }
  [ "$(cat kept.txt)" = "keep me" ] || { failed "$args: kept.txt was changed"; printf 'keep me\n' > kept.txt; }
  cmp -s held.csv held.kept || { failed "$args: held.csv was changed"; cp held.kept held.csv; }
done

# ---- 4. a file that cannot be written ---------------------------------------------
play parallels --results /dev/full
[ "$status" = 4 ] || failed "--results /dev/full: status $status, expected 4: $err"
[ "$(grep -c -F "vuridi-rezuruz: écriture impossible dans les résultats /dev/full (disque plein) ; le programme s'arrête" stderr.txt)" = 1 ] &&
  [ "$(wc -l <stderr.txt)" = 1 ] || failed "--results /dev/full: not told once, alone: $err"

# ---- 5. without --results -----------------------------------------------------------
mkdir quiet && cd quiet || exit 1
timeout 60 "$program" --headless --seed 224523276 --script "$data/parallels.script" >/dev/null 2>&1
left=$(find . -mindepth 1 | grep -v -E '^\./[a-z0-9_]+\.png$')
[ -z "$left" ] || failed "a run without --results wrote: $left"
cd ..

[ $fail = 0 ] && echo "ok: the results file of scripted sessions, files with lines, refusals, a full disk"
exit $fail
