#include "platform/devices/script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/gfx/cp437.h"

namespace platform {

namespace {

// Splits off the first word; the rest keeps its inner blanks.
std::string FirstWord(const std::string& s, std::string& rest) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  size_t j = i;
  while (j < s.size() && s[j] != ' ') ++j;
  size_t k = j;
  if (k < s.size()) ++k;  // one separating blank
  rest = s.substr(k);
  return s.substr(i, j - i);
}

bool ParseInt(const std::string& s, int& v) {
  if (s.empty() || s.size() > 6) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  v = std::atoi(s.c_str());
  return true;
}

// The lines of a script, as a text editor reads them: ending at LF, CR LF
// or a CR alone, without a byte order mark opening the file.
std::vector<std::string> ScriptLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// The first character of `text` that no key types (one without a code
// page 437 code), or "" when there is none. `text` is valid UTF-8.
std::string CharacterWithoutKey(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = DecodeUtf8(text, i);
    if (UnicodeToCp437(c.value) < 0) return text.substr(i, c.length);
    i += c.length;
  }
  return "";
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

}  // namespace

bool KeyFromName(const std::string& name, KeyStroke& key) {
  for (const keys::NamedKey& k : keys::kNamedKeys) {
    if (name == k.name) {
      key = k.key;
      return true;
    }
  }
  // Any other key, as the recorder writes it: "Scan+N" for an extended key,
  // "Code+N" for a control character.
  if (name.size() > 5 && (name.compare(0, 5, "Scan+") == 0 || name.compare(0, 5, "Code+") == 0)) {
    int n = 0;
    if (!ParseInt(name.substr(5), n) || n < 1 || n > 255) return false;
    key = name[0] == 'S' ? KeyStroke{0, static_cast<uint8_t>(n)}
                         : KeyStroke{static_cast<uint8_t>(n), 0};
    return true;
  }
  // One character, in UTF-8, with a code page 437 code of its own.
  if (name.empty() || !IsValidUtf8(name)) return false;
  const std::string cp = Utf8ToCp437(name);
  if (cp.size() != 1) return false;
  const uint8_t c = static_cast<uint8_t>(cp[0]);
  if (c == '?' && name != "?") return false;
  if (c < 32 || c == 127) return false;  // control codes go by their names
  key = KeyStroke{c, 0};
  return true;
}

std::string KeyName(const KeyStroke& key) {
  for (const keys::NamedKey& k : keys::kNamedKeys)
    if (k.key == key) return k.name;
  if (key.code == 0) return "Scan+" + std::to_string(key.scan);
  if (key.code < 32 || key.code == 127) return "Code+" + std::to_string(key.code);
  return Cp437ToUtf8(std::string(1, static_cast<char>(key.code)));
}

bool ParseScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error) {
  events.clear();
  int lineNo = 0;
  const char* const kNoControlCode =
      "type ne tape aucun caractère de commande (ceux-ci s'écrivent key et leur nom)";
  auto fail = [&](const std::string& why) {
    error = "ligne " + std::to_string(lineNo) + " : " + why;
    events.clear();
    return false;
  };
  for (const std::string& raw : ScriptLines(text)) {
    ++lineNo;
    size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    std::string rest;
    const std::string verb = FirstWord(raw, rest);
    ScriptEvent ev;
    ev.line = lineNo;
    if (verb == "key") {
      KeyStroke k;
      std::string name = rest;
      // "key  " names the blank itself; otherwise trailing blanks do not count.
      if (name != " ") {
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
      }
      if (!KeyFromName(name, k)) return fail("touche inconnue « " + name + " »");
      ev.kind = ScriptEvent::kKeys;
      ev.keys.push_back(k);
      events.push_back(ev);
    } else if (verb == "type") {
      if (rest.empty()) return fail("type demande un texte");
      if (!IsValidUtf8(rest)) return fail("le texte n'est pas en UTF-8");
      // Control codes are keys with names (key Tab, key Esc); a NUL would
      // even read as an extended key without a scan code. What counts is
      // the code each character becomes: ♪ would type Enter, ← Esc.
      for (unsigned char c : rest)
        if (c < 32 || c == 127) return fail(kNoControlCode);
      const std::string cp = Utf8ToCp437(rest);
      for (unsigned char c : cp)
        if (c < 32 || c == 127) return fail(kNoControlCode);
      // A character no key types is refused, as "key" refuses it, rather
      // than typed as a '?'.
      const std::string untyped = CharacterWithoutKey(rest);
      if (!untyped.empty()) return fail("aucune touche ne tape « " + untyped + " »");
      for (unsigned char c : cp) {
        ScriptEvent one = ev;
        one.kind = ScriptEvent::kKeys;
        one.keys.push_back(KeyStroke{c, 0});
        events.push_back(one);
      }
    } else if (verb == "burst") {
      const std::vector<std::string> names = Words(rest);
      if (names.empty()) return fail("burst demande des touches");
      ev.kind = ScriptEvent::kKeys;
      for (const std::string& n : names) {
        KeyStroke k;
        if (!KeyFromName(n, k)) return fail("touche inconnue « " + n + " »");
        ev.keys.push_back(k);
      }
      events.push_back(ev);
    } else if (verb == "click") {
      const std::vector<std::string> w = Words(rest);
      if (w.size() != 2 || !ParseInt(w[0], ev.x) || !ParseInt(w[1], ev.y))
        return fail("click demande deux nombres entiers X Y");
      ev.kind = ScriptEvent::kClick;
      events.push_back(ev);
    } else if (verb == "shot") {
      const std::vector<std::string> w = Words(rest);
      if (w.size() != 1) return fail("shot demande un nom de fichier");
      const std::string& f = w[0];
      // The system would take the name as ending at a NUL: "a\0.png" is "a".
      if (f.find('\0') != std::string::npos)
        return fail("shot demande un nom de fichier sans caractère nul");
      if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0)
        return fail("shot demande un nom de fichier en .png");
      ev.kind = ScriptEvent::kShot;
      ev.file = f;
      events.push_back(ev);
    } else if (verb == "printer") {
      const std::vector<std::string> w = Words(rest);
      if (w.size() == 1 && w[0] == "ready") {
        ev.kind = ScriptEvent::kPrinterReady;
      } else if (w.size() == 1 && w[0] == "offline") {
        ev.kind = ScriptEvent::kPrinterOffline;
      } else {
        return fail("printer demande « ready » ou « offline »");
      }
      events.push_back(ev);
    } else {
      return fail("événement inconnu « " + verb + " »");
    }
  }
  error.clear();
  return true;
}

std::string ScriptLine(const ScriptEvent& event) {
  switch (event.kind) {
    case ScriptEvent::kKeys: {
      if (event.keys.size() == 1) return "key " + KeyName(event.keys[0]);
      std::string line = "burst";
      for (const KeyStroke& k : event.keys) {
        std::string n = KeyName(k);
        line += " " + (n == " " ? std::string("Space") : n);
      }
      return line;
    }
    case ScriptEvent::kClick:
      return "click " + std::to_string(event.x) + " " + std::to_string(event.y);
    case ScriptEvent::kShot:
      return "shot " + event.file;
    case ScriptEvent::kPrinterReady:
      return "printer ready";
    case ScriptEvent::kPrinterOffline:
      return "printer offline";
  }
  return "";
}

}  // namespace platform
