/*
 * Builds the constant table that ties each topic to its menu text, its level count and its entry
 * function, so that a topic number is enough to reach all three.
 */
#include "exercises/families.h"

#include "exercises/inequalities/inequalities.h"
#include "exercises/lines/find_equation.h"
#include "exercises/lines/line_from_equation.h"
#include "exercises/parallels_perpendiculars/parallel_lines.h"
#include "exercises/parallels_perpendiculars/perpendicular_lines.h"
#include "exercises/systems/equation_system.h"

// Position is the topic number, so the rows must keep the order of the topic constants. Topics 0
// and 2 share one entry function. A row left out at the end would still compile, with a null name
// and entry.
const ExerciseFamily kExerciseFamilies[kExerciseTopicCount] = {
    {" Tracer une droite dont l'équation réduite est donnée.", LevelCount(kTopicReducedLine),
     RunLineFromEquation},
    {" Rechercher l'équation réduite d'une droite tracée.", LevelCount(kTopicFindEquation),
     RunFindEquation},
    {" Tracer une droite dont une équation cartésienne est donnée.",
     LevelCount(kTopicCartesianLine), RunLineFromEquation},
    {" Droites parallèles. ", LevelCount(kTopicParallels), RunParallelLines},
    {" Droites perpendiculaires. ", LevelCount(kTopicPerpendiculars), RunPerpendicularLines},
    {" Systèmes de deux équations à deux inconnues.", LevelCount(kTopicEquationSystems),
     RunEquationSystems},
    {" Systèmes d'inéquations à deux inconnues. ", LevelCount(kTopicInequalities), RunInequalities},
};
