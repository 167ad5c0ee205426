/*
 * Turns the command line into an Options value and supplies the French help text. ParseOptions
 * goes through the arguments once, left to right, storing each setting as it meets it, and stops
 * at the first one it refuses with the reason in `error`. A start clock passes two checks, its
 * form here and its date and time in ParseClock, before it counts as given.
 */
#include "platform/options.h"

#include <cstdlib>

#include "platform/devices/clock.h"
#include "platform/devices/speech.h"

namespace platform {

namespace {

// Whether `text` has the form "YYYY-MM-DD HH:MM" exactly: a digit in each
// place of one, no blank or sign anywhere, nothing before or after.
bool HasClockForm(const std::string& text) {
  // A `d` stands for a digit, any other character for itself. sizeof counts the closing zero too,
  // hence the minus 1: the text must have 16 characters. The length is tested first because the
  // loop indexes kForm by the text's positions.
  static constexpr char kForm[] = "dddd-dd-dd dd:dd";
  if (text.size() != sizeof kForm - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // Only the form counts here: "1992-13-45 99:99" passes, while "1992-03-05T10:00" fails at
    // index 10, where the form has a blank.
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  return true;
}

}  // namespace

// The exit statuses listed here repeat those in the code: 3 is thrown by Platform::WaitFor, 128 +
// N by Platform::CheckRunGoesOn. A change there has to be made here as well.
std::string UsageText() {
  return "Usage : vuridi-rezuruz [options]\n"
         "Tamik Zidu — Vuridi Rezuruz : les droites du plan.\n"
         "\n"
         "Options :\n"
         "  --printer NOM        imprime sur la file d'impression NOM (CUPS), qui doit\n"
         "                       exister si le serveur d'impression répond ;\n"
         "  --printer CHEMIN     un nom avec « / » ou écrit file:CHEMIN est un fichier,\n"
         "                       où chaque impression s'ajoute entière (UTF-8) ;\n"
         "                       sans cette option : la file d'impression par défaut\n"
         "                       (aucune avec --headless, sauf « printer ready »)\n"
         "  --results FICHIER    ajoute au tableau FICHIER une ligne par réponse jugée\n"
         "                       (UTF-8, champs séparés par « ; », ouvert tel quel par\n"
         "                       LibreOffice Calc et Excel) : date, heure, identifiant\n"
         "                       du compte de l'élève, famille d'exercices, niveau,\n"
         "                       numéro de l'exercice à ce niveau, essai, question,\n"
         "                       réponse de l'élève, verdict (juste ou faux), secondes\n"
         "                       prises pour répondre ; une ligne d'en-tête dans un\n"
         "                       fichier neuf ou vide ; sans cette option, rien n'est\n"
         "                       écrit\n"
         "  --no-mouse           fonctionne sans souris, au clavier seul\n"
         "  --headless           sans fenêtre ni son, avec une horloge virtuelle\n"
         "  --script FICHIER     joue les événements du fichier (un par ligne)\n"
         "  --record FICHIER     enregistre les touches et les clics dans FICHIER,\n"
         "                       avec la graine et l'horloge : --script FICHIER\n"
         "                       rejoue la même séance\n"
         "  --trace FICHIER      écrit une ligne par texte affiché\n"
         "  --speech-trace       la trace reçoit aussi ce que disent les écrans\n"
         "  --speak              dit chaque écran et chaque changement à voix haute\n"
         "                       (speech-dispatcher, voix française)\n"
         "  --speak file:CHEMIN  écrit ce qui serait dit dans CHEMIN, une ligne par texte\n"
         "  --seed N             graine du générateur aléatoire\n"
         "  --clock \"AAAA-MM-JJ HH:MM\"  date et heure de départ (sans fenêtre)\n"
         "  --help               affiche cette aide\n"
         "  --version            affiche la version\n"
         "\n"
         "Codes de retour : 0 fin normale ; 1 démarrage impossible ; 2 ligne de\n"
         "commande refusée ; 3 script épuisé (--headless) ; 4 écriture impossible\n"
         "dans l'enregistrement, la trace ou les résultats ; 128 + N arrêt par le\n"
         "signal N (--headless).\n";
}

// On false, `options` keeps whatever was stored before the refused argument. A path option given
// twice keeps its last value.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as the option's value and moves `i` onto it, so that the loop's own
    // step goes past it: for "--seed 7" at 1 and 2, `i` becomes 2 and the loop goes on at 3. An
    // empty argument counts as missing.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = arg + " : valeur manquante";
        return false;
      }
      out = args[++i];
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--no-mouse") {
      options.noMouse = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--script") {
      if (!value(options.scriptPath)) return false;
    } else if (arg == "--record") {
      if (!value(options.recordPath)) return false;
    } else if (arg == "--trace") {
      if (!value(options.tracePath)) return false;
    } else if (arg == "--speech-trace") {
      options.speechTrace = true;
    } else if (arg == "--speak") {
      options.speak = true;
      // The file is the option's only value; without one, the voice.
      if (i + 1 < args.size() && args[i + 1].rfind("file:", 0) == 0) {
        // Only an argument that starts with "file:" is taken; anything else is left for the next
        // round as an option of its own.
        const SpeechTarget target = ParseSpeechTarget(args[++i]);
        if (target.path.empty()) {
          error = "--speak file: : chemin manquant";
          return false;
        }
        options.speakPath = target.path;
      }
    } else if (arg == "--printer") {
      if (!value(options.printerPath)) return false;
    } else if (arg == "--results") {
      if (!value(options.resultsPath)) return false;
    } else if (arg == "--clock") {
      std::string s;
      if (!value(s)) return false;
      if (!HasClockForm(s)) {
        error = "--clock : date attendue sous la forme \"AAAA-MM-JJ HH:MM\"";
        return false;
      }
      // The form holds: the date must be one of the calendar's, the time
      // one of the day's.
      if (!ParseClock(s, options.clock)) {
        error = "--clock " + s + " : cette date ou cette heure n'existe pas (années 1980 à 2099)";
        return false;
      }
      options.clockGiven = true;
    } else if (arg == "--seed") {
      std::string s;
      if (!value(s)) return false;
      char* end = nullptr;
      const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
      // strtoull stops at the first character it cannot use, so "12x" leaves `end` on the x. Too
      // many digits give its largest value, which the range test refuses. The minus is looked for
      // in the text because strtoull accepts it and wraps: "-18446744073709551615" would come back
      // as 1.
      if (*end != '\0' || s[0] == '-' || v > 0xFFFFFFFFull) {
        error = "--seed : nombre entier attendu (0 à 4294967295)";
        return false;
      }
      options.seed = static_cast<uint32_t>(v);
      // A flag of its own, since 0 is a seed like the others.
      options.seedGiven = true;
    } else {
      // Plain words end here too: an argument is either an option or an option's value.
      error = "option inconnue : " + arg + " (--help donne la liste des options)";
      return false;
    }
  }
  return true;
}

}  // namespace platform
