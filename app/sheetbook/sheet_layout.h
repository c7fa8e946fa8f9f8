#pragma once
// The layout of a laid-out flow report, quantity ledger or cover sheet: a small text file of the
// flow-report format folder (".dwsheet", UTF-8) that says what the workbook written beside a
// flow-volume table holds: its title block, its columns with their headings and units, which
// records of the table become rows, the route subtotals, and the page set-up for printing.
//
// One item a line, its fields separated by "|" (blanks around a field are dropped); "#" starts
// a comment line:
//
//   title    | <Japanese title> | <English title>
//   paper    | A3 or A4 | landscape or portrait
//   records  | <the value of column 781 of a row record: 4 (span records), SPAN (older layout)>
//   head     | <Japanese label> | <English label> | <column of the page record (781 = 3)>
//   column   | <Japanese heading> | <English heading> | <unit> | <column> | <format> | <width>
//   subtotal | <Japanese label> | <English label> | <column> <column> ...
//
// A column's format is "text", or the digit stem of the web's flow-report digits ("spanlen"
// reads "sfspanlenfig"), or two stems "spanlen/routelen" for span unit and route unit. A subtotal
// sums the named columns over each route's rows (span unit only: in route unit a row is a route).
#include <cstdint>
#include <string>
#include <vector>

namespace dw::sheetbook {

struct SheetHead {
  std::wstring japanese, english;
  std::wstring column;
};

struct SheetColumn {
  std::wstring japanese, english;
  std::wstring unit;
  std::wstring column;
  bool text = false;
  std::wstring spanStem, routeStem;  // the digit stems of span unit and of route unit
  double width = 10;
};

struct SheetLayout {
  std::wstring titleJapanese, titleEnglish;
  bool a3 = false;
  bool landscape = true;
  std::wstring records = L"4";
  std::vector<SheetHead> heads;
  std::vector<SheetColumn> columns;
  bool subtotal = false;
  std::wstring subtotalJapanese, subtotalEnglish;
  std::vector<std::wstring> subtotalColumns;
};

// Reads a layout file. False with error naming the line and what is wrong in it (or that the
// file can't be read, or has no column).
bool ReadSheetLayout(const std::wstring& path, SheetLayout& layout, std::wstring& error);
bool ParseSheetLayout(const std::string& text, SheetLayout& layout, std::wstring& error);

// The extension of layout files, and the layout that belongs to a workbook or form: the form
// itself when it is a layout file, else the layout file of the same name beside it; empty when
// there is none.
inline constexpr const wchar_t* kLayoutExtension = L".dwsheet";
std::wstring LayoutOfForm(const std::wstring& form);

}  // namespace dw::sheetbook
