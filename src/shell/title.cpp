// The title screen and the legal notice, shown once each at start-up.
#include "shell/title.h"

#include "plane/spoken.h"
#include "platform/bgi.h"
#include "ui/screen.h"

namespace {

void FilledQuad(Point a, Point b, Point c, Point d, int colour) {
  SetFillStyle(SolidFill, colour);
  SetColor(colour);
  FillPoly({a, b, c, d});
}

struct PlacedText {
  int x, y, colour;
  const char* text;
};

// The credits under the diamond. The white ellipse at (238,333) rings the
// 'c' of the last line (the twelfth character from x = 147) into a
// copyright sign.
const PlacedText kCredits[] = {
    {200, 270, 0, "Conception et réalisation :"},
    {200, 285, 0, "L'équipe Tamik Zidu"},
    {185, 300, 0, "Professeurs et développeurs"},
    {200, 315, 15, "Édition : Tamik Zidu Logiciels"},
    {147, 330, 15, "Copyright  c 2026 - Polices vectorielles : Hershey"},
};

// The legal notice: three paragraphs, one line every 20 pixels, with blanks
// left where the version and the year are written in white.
const PlacedText kNotice[] = {
    {30, 20, 0, "TAMIK ZIDU - VURIDI REZURUZ : les droites du plan, au lycée."},
    {30, 40, 0, "Version     destinée aux élèves des lycées et à leurs professeurs."},
    {30, 60, 0, "Ce logiciel est un outil d'entraînement ; il ne remplace pas le cours."},

    {30, 90, 0, "Copyright (c)      L'équipe Tamik Zidu."},
    {30, 110, 0, "La copie de ce logiciel est libre pour un usage d'enseignement, dans les"},
    {30, 130, 0, "établissements scolaires comme à la maison, à condition de le copier en"},
    {30, 150, 0, "entier, sans modification, et de n'en tirer aucun profit."},

    {30, 180, 0, "Ce logiciel est fourni tel quel, sans aucune garantie, expresse ou tacite."},
    {30, 200, 0, "L'équipe Tamik Zidu ne saurait être tenue pour responsable d'un dommage"},
    {30, 220, 0, "direct ou indirect causé par son emploi, ni des erreurs qu'il contient."},
    {30, 240, 0, "Toute vente, location ou diffusion commerciale est interdite sans l'accord"},
    {30, 260, 0, "écrit de ses auteurs."},
    {30, 280, 0, "Les remarques et les corrections des professeurs sont les bienvenues :"},
    {30, 300, 0, "elles servent à améliorer les versions suivantes."},
    {30, 320, 0, "Appuyez sur ENTREE ou cliquez pour continuer."},

    // The two values, over the blanks of their lines.
    {94, 40, 15, "1.0"},
    {142, 90, 15, "2026"},
};

// Texts in reading order, a paragraph a line: rows at most `rowGap`
// pixels apart are one paragraph.
std::string SpokenTexts(const PlacedText* texts, int count, int rowGap) {
  std::string said;
  int lastY = -100;
  for (int i = 0; i < count; ++i) {
    const std::string line = SpokenText(texts[i].text);
    if (line.empty()) continue;
    said += texts[i].y - lastY > rowGap ? "\n" : " ";
    said += line;
    lastY = texts[i].y;
  }
  return said;
}

void WriteAll(const PlacedText* texts, int count) {
  for (int i = 0; i < count; ++i) {
    SetColor(texts[i].colour);
    OutTextXY(texts[i].x, texts[i].y, texts[i].text);
  }
}

}  // namespace

void TitleScreen() {
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  SetMenuPalette();
  SetTextStyle(TriplexFont, HorizDir, 6);

  // The diamond: its face and four bevels.
  FilledQuad({320, 50}, {420, 150}, {320, 250}, {220, 150}, 3);
  FilledQuad({320, 50}, {320, 60}, {230, 150}, {220, 150}, 5);
  FilledQuad({220, 150}, {230, 150}, {320, 240}, {320, 250}, 4);
  FilledQuad({320, 250}, {320, 240}, {410, 150}, {420, 150}, 1);
  FilledQuad({420, 150}, {410, 150}, {320, 60}, {320, 50}, 2);

  // The name, made bold by drawing it four times a pixel apart.
  SetColor(0);
  OutTextXY(180, 112, "Tamik Zidu");
  OutTextXY(181, 112, "Tamik Zidu");
  OutTextXY(180, 113, "Tamik Zidu");
  OutTextXY(181, 113, "Tamik Zidu");

  // The registered mark.
  Ellipse(448, 133, 0, 360, 7, 6);
  SetTextStyle(DefaultFont, HorizDir, 1);
  OutTextXY(445, 130, "R");

  WriteAll(kCredits, 3);
  SetColor(15);
  Ellipse(238, 333, 0, 360, 7, 5);
  WriteAll(kCredits + 3, 2);

  SetColor(0);
  Rectangle(5, 3, 634, 344);
  std::string said =
      SpokenTexts(kCredits, static_cast<int>(sizeof kCredits / sizeof kCredits[0]), 0);
  said.replace(said.find("Copyright c"), 11, "Copyright ©");  // the ringed c
  Describe("Tamik Zidu, marque déposée" + said);
}

void NoticeScreen(int16_t& page, uint8_t& lastKey) {
  SetActivePage(page);
  SetFillStyle(SolidFill, 7);
  Bar(0, 0, 639, 349);
  SetColor(0);
  SetTextStyle(DefaultFont, HorizDir, 1);
  WriteAll(kNotice, static_cast<int>(sizeof kNotice / sizeof kNotice[0]));
  SetColor(0);
  Rectangle(4, 4, 635, 345);

  SetVisualPage(page);
  // The values in the blanks of their lines, as they show.
  std::string said =
      SpokenTexts(kNotice, static_cast<int>(sizeof kNotice / sizeof kNotice[0]) - 2, 20);
  said.replace(said.find("Version "), 8, "Version 1.0 ");
  said.replace(said.find("Copyright (c) "), 14, "Copyright (c) 2026 ");
  Describe(said.substr(1));
  SetPointer(500, 320);
  WaitEnter(page, lastKey);
  page = static_cast<int16_t>(1 - page);
  SetActivePage(page);
}
