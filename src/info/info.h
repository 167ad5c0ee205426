// The information screen: INFO.DOC shown page by page or printed behind a
// title page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The folders INFO.DOC is looked for in, in order: the current folder
// (""), the folder of the program, the folders the data files are
// installed in.
std::vector<std::string> InformationFolders();

// Topic 9 of the menu. Enter shows the document page by page, I prints it,
// Esc leaves. On return `page` names the drawing page; the other is shown.
void InformationScreen(int16_t& page);
// The same, with the document looked for in `folders`, in order.
void InformationScreen(int16_t& page, const std::vector<std::string>& folders);

// The lines printed before the document: the product name in block letters
// and the credits.
std::vector<std::string> InformationTitlePage();
