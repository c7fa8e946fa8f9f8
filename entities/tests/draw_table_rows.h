#pragma once
// Reads the attribute tables of the drawing-format wrappers, so that the tests hold the
// wrappers' key order, pair counts and defaults against the tables themselves.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text/format.h"

namespace drawtest {

struct TableRow {
  std::wstring key;
  std::string type;
  std::wstring defaultText;  // the default as the wrapper writes it
  std::string part;          // "" for [fields], else the part's name
  bool local = false;
};

inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

inline std::vector<TableRow> ReadTable(const std::string& file) {
  std::ifstream in(std::string(DW_ENTITY_TABLES) + "/" + file);
  EXPECT_TRUE(in.good()) << file;
  std::vector<TableRow> rows;
  std::string line, part;
  bool inFields = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inFields = line.rfind("[fields", 0) == 0;
      part = line.size() > 8 && line[7] == ':' ? line.substr(8, line.size() - 9) : "";
      continue;
    }
    if (!inFields) continue;
    std::vector<std::string> cells;
    std::istringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 8) cells.resize(8);
    TableRow row{Wide(cells[0]), cells[1], {}, part, cells[7].find("local") != std::string::npos};
    const std::string& d = cells[2];
    if (row.type == "double") row.defaultText = dw::FormatW(L"%.13f", std::stod(d));
    else if (row.type == "bool") row.defaultText = (d == "1" || d == "true") ? L"1" : L"0";
    else row.defaultText = Wide(d);
    rows.push_back(row);
  }
  return rows;
}

// The written keys of the parts named, in table order.
inline std::vector<std::wstring> KeysOf(const std::vector<TableRow>& rows, std::initializer_list<std::string> parts) {
  std::vector<std::wstring> keys;
  for (const std::string& part : parts)
    for (const TableRow& row : rows)
      if (row.part == part && !row.local) keys.push_back(row.key);
  return keys;
}

inline std::vector<std::wstring> KeysOf(const std::vector<CKeyValue>& list) {
  std::vector<std::wstring> keys;
  for (const CKeyValue& kv : list) keys.push_back(kv.GetKeyRef());
  return keys;
}

inline dw::CAttributeMap MapOf(const std::vector<CKeyValue>& list) {
  dw::CAttributeMap map;
  for (const CKeyValue& kv : list) map.SetAt(kv.GetKeyRef(), kv.GetValueRef());
  return map;
}

// A value of the row's type that differs from its default, varied by the row's place.
inline std::wstring OtherValue(const TableRow& row, int i) {
  if (row.type == "double") return dw::FormatW(L"%.13f", 1.0 / 3.0 + i * 1.25);
  if (row.type == "bool") return row.defaultText == L"1" ? L"0" : L"1";
  if (row.type == "int") return dw::FormatW(L"%d", 100 + i);
  return L"T" + dw::FormatW(L"%d", i) + L"\u6587";
}

}  // namespace drawtest
