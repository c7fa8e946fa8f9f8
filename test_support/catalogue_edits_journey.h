#pragma once
// Edits one after another in a catalogue editor's grid, as a person types them: the started
// editor, a cell reached by a click on its row's input order and the arrow keys, its text typed
// key by key and ended with Enter; the title's mark of unsaved changes; the saved catalogue read
// back by xmllint (an outside reader of its code page 932 XML).
// Header-only, over the journey driver (windowed journey test programs only).
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support/catalogue_journey.h"

namespace dw::test {

// Where the started editors show their grids' rows: the first row's input order cell at (35, 96)
// of the window, each row 20 pixels below the one before.
constexpr int kCatalogueOrderX = 35;
constexpr int kCatalogueFirstRowY = 96;
constexpr int kCatalogueRowHeight = 20;

// The row's input order cell made current, then `rights` cells to the right.
inline void GoToCatalogueCell(Journey& j, const ShownWindow& main, int row, int rights) {
  j.Focus(main);
  j.Click(main, kCatalogueOrderX, kCatalogueFirstRowY + row * kCatalogueRowHeight);
  std::string keys;
  for (int i = 0; i < rights; ++i) keys += i ? " Right" : "Right";
  if (!keys.empty()) j.Keys(keys);
}

// A text typed into the cell at a person's pace and ended with Enter.
inline void TypeIntoCatalogueCell(Journey& j, const ShownWindow& main, int row, int rights, const std::string& text) {
  GoToCatalogueCell(j, main, row, rights);
  j.Type(text);
  j.Keys("Return");
}

// Waits until the main window's title shows (or no longer shows) the mark of unsaved changes
// ("name* - program"); the title as it stands then.
inline std::string WaitForModifiedMark(Journey& j, const ShownWindow& main, bool marked,
                                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto shows = [&](const std::string& title) { return title.find("* - ") != std::string::npos; };
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string title = j.Refresh(main).title;
  while (shows(title) != marked && std::chrono::steady_clock::now() < deadline) {
    Journey::Settle(std::chrono::milliseconds(100));
    title = j.Refresh(main).title;
  }
  return title;
}

// What an XPath expression gives on the saved catalogue, through xmllint (UTF-8).
inline std::string SavedCatalogueValue(const std::filesystem::path& file, const std::string& xpath) {
  const auto quoted = [](const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
  };
  std::string text = Journey::Run("xmllint --xpath " + quoted("string(" + xpath + ")") + " " + quoted(file.string()) + " 2>&1");
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The same as a number (NaN when it is none).
inline double SavedCatalogueNumber(const std::filesystem::path& file, const std::string& xpath) {
  const std::string text = SavedCatalogueValue(file, xpath);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? std::nan("") : value;
}

}  // namespace dw::test
