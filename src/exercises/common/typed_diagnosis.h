// What went wrong with a typed equation, in one French sentence, from the
// pupil's answer and the expected line alone: the coefficient directeur or
// the ordonnée à l'origine wrong (and how: its sign, the slope turned
// upside down), a vertical line for a slanted one and the reverse. A family
// may know what some other lines or slopes mean on its figure (the given
// line kept, the slope of a perpendicular); it says so in a context, looked
// at first. A wrong answer that fits no case gets a general sentence that is
// true of it; a right answer gets "".
#pragma once

#include <string>
#include <vector>

#include "exercises/common/pupil_line.h"
#include "exercises/common/typed_answer.h"

// A line of the figure the pupil may have typed instead: an answer that is
// this line gets `sentence`.
struct KnownLine {
  ExpectedLine line;
  std::string sentence;
};

// A slope of the figure the pupil may have taken instead: an answer with
// this slope (num/den, den not 0) gets `sentence`, whatever its intercept.
struct KnownSlope {
  int num = 0, den = 1;
  std::string sentence;
};

// What a family knows of its figure; the lines are looked at before the
// slopes, both in their order, both before the shared cases.
struct TypedDiagnosisContext {
  std::vector<KnownLine> lines;
  std::vector<KnownSlope> slopes;
};

// The sentence for `answer` against `expected` ("" when it is right).
std::string DiagnoseTypedAnswer(const ExpectedLine& expected, const PupilAnswer& answer,
                                const TypedDiagnosisContext& context = {});

// Whether the typed answer's line passes through the point (x, y).
bool AnswerPassesThrough(const PupilAnswer& answer, int x, int y);

// The sentences the shared cases give, for the tests and for the families
// that speak of the same mistakes.
namespace typed_diagnosis {
inline constexpr const char* kInterceptWrong =
    "Le coefficient directeur est juste, mais l'ordonnée à l'origine est fausse.";
inline constexpr const char* kInterceptSign =
    "Le coefficient directeur est juste, mais l'ordonnée à l'origine a le mauvais signe.";
inline constexpr const char* kSlopeWrong =
    "L'ordonnée à l'origine est juste, mais le coefficient directeur est faux.";
inline constexpr const char* kSlopeSign =
    "L'ordonnée à l'origine est juste, mais le coefficient directeur a le mauvais signe.";
inline constexpr const char* kSlopeInverse =
    "L'ordonnée à l'origine est juste, mais le coefficient directeur est à l'envers : c'est "
    "Δy/Δx, pas Δx/Δy.";
inline constexpr const char* kSlopeInverseOpposite =
    "L'ordonnée à l'origine est juste, mais le coefficient directeur est l'inverse du bon, et de "
    "signe contraire : calculez Δy/Δx.";
inline constexpr const char* kSlopeOfHorizontal =
    "L'ordonnée à l'origine est juste, mais la droite est horizontale : son coefficient "
    "directeur est 0.";
inline constexpr const char* kBothSigns =
    "Le coefficient directeur et l'ordonnée à l'origine ont tous deux le mauvais signe.";
inline constexpr const char* kInverseAndIntercept =
    "Le coefficient directeur est à l'envers (c'est Δy/Δx, pas Δx/Δy) et l'ordonnée à "
    "l'origine est fausse.";
inline constexpr const char* kSlopeSignAndIntercept =
    "Le coefficient directeur a le mauvais signe et l'ordonnée à l'origine est fausse.";
inline constexpr const char* kSwapped =
    "Vous avez échangé le coefficient directeur et l'ordonnée à l'origine.";
inline constexpr const char* kBothWrong =
    "Le coefficient directeur et l'ordonnée à l'origine sont faux.";
inline constexpr const char* kVerticalExpected =
    "La droite est verticale : son équation est de la forme x = c, sans coefficient directeur.";
inline constexpr const char* kVerticalAsHorizontal =
    "Cette équation est celle d'une droite horizontale ; la droite cherchée est verticale, son "
    "équation commence par x =.";
inline constexpr const char* kVerticalSign =
    "C'est bien une droite verticale, mais l'abscisse a le mauvais signe.";
inline constexpr const char* kVerticalWrong =
    "C'est bien une droite verticale, mais pas à la bonne abscisse : lisez où elle coupe l'axe "
    "des abscisses.";
inline constexpr const char* kObliqueExpected =
    "Cette équation est celle d'une droite verticale ; la droite cherchée ne l'est pas, son "
    "équation est de la forme y = m x + p.";
inline constexpr const char* kHorizontalExpected =
    "Cette équation est celle d'une droite verticale ; la droite cherchée est horizontale, son "
    "équation est de la forme y = p.";
}  // namespace typed_diagnosis
