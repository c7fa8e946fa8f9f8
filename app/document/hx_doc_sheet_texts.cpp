// The texts of a sheet that its code-page CSV cannot hold: named in the message pane, and kept
// whole for the workbook (UTF-8) laid out from the CSV.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/document/doc_sheets.h"
#include "app/document/doc_strings.h"
#include "app/sheetbook/kept_texts.h"
#include "app/sheetbook/sheet_workbook.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace dw::doc {

namespace {

struct CharacterPlaces {
  std::size_t line = 0;  // the first
  int column = 0;
  std::size_t count = 0;
};

}  // namespace

void CDocSheets::KeepCsvTexts(const std::wstring& csv, std::vector<CQtableOut::LostText> lost) {
  m_keptTexts.clear();
  m_keptTexts.reserve(lost.size());
  // Each character once, in the order of code points, with its first place and its count.
  std::map<char32_t, CharacterPlaces> characters;
  for (CQtableOut::LostText& text : lost) {
    for (const wchar_t ch : text.text) {
      const wchar_t one[2] = {ch, L'\0'};
      if (platform::text::IsCp932Representable(one)) continue;
      CharacterPlaces& places = characters[static_cast<char32_t>(ch)];
      if (places.count++ == 0) {
        places.line = text.line;
        places.column = text.column;
      }
    }
    m_keptTexts.push_back({text.record, std::to_wstring(text.column), std::move(text.text)});
  }
  for (const auto& [ch, places] : characters) {
    const std::wstring character = L"\"" + std::wstring(1, static_cast<wchar_t>(ch)) + L"\" " +
                                   FormatW(L"(U+%04X)", static_cast<unsigned>(ch));
    const std::wstring where = FormatDocString(IDS_CSV_CHARACTER_PLACES, std::to_wstring(places.line),
                                               std::to_wstring(places.column), std::to_wstring(places.count));
    Line(FormatDocString(IDS_CSV_CHARACTER_LOST, csv, character, where), true);
  }
}

sheetbook::TableRecords CDocSheets::CsvRecordsWithKeptTexts(sheetbook::TableRecords written) {
  std::vector<sheetbook::KeptText> kept = std::move(m_keptTexts);
  m_keptTexts.clear();
  return sheetbook::WithKeptTexts(std::move(written), std::move(kept));
}

}  // namespace dw::doc
