#pragma once
// The converter tests' world: a small web of the solver's span fixture with a pipe catalogue, a
// parameter file written per test, a scripted user interface, message pane and path chooser.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "solver/tests/span_fixture.h"
#include "tabular/convert_csv.h"
#include "tabular/tabular_module.h"
#include "test_support/language_scope.h"
#include "test_support/scratch_folder.h"
#include "test_support/scripted_path_chooser.h"

namespace dw::test {

class ConvertTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SpanStoreTest::SetUp();
    folder = ScratchFolder(DW_TEST_OUT);
    platform::ini::ClearProfileCache();
  }

  // Writes the parameter file (code page 932, CR LF) and returns its path.
  std::wstring Ini(const std::wstring& text) {
    std::wstring crlf;
    for (wchar_t c : text) {
      if (c == L'\n') crlf += L'\r';
      crlf += c;
    }
    WriteWholeFile(folder / "convert.ini", platform::text::ToCp932(crlf));
    platform::ini::ClearProfileCache();
    return TextFromPath(folder / "convert.ini");
  }
  std::wstring PathOf(const char* name) const { return TextFromPath(folder / name); }
  std::string Bytes(const char* name) const { return ReadWholeFile(folder / name); }
  void WriteBytes(const char* name, const std::string& bytes) const { WriteWholeFile(folder / name, bytes); }

  // A route of spans with upper manhole numbers; the lower node of the last span is the outlet.
  std::vector<int32_t> NamedRoute(const wchar_t* number, std::initializer_list<const wchar_t*> manholes,
                                  double length, const wchar_t* section = L"P200") {
    const int32_t route = Route(number);
    std::vector<int32_t> spans;
    int32_t upper = Node();
    bool first = true;
    for (const wchar_t* mh : manholes) {
      if (first) {
        store.GetNodeObjectOriginal(upper)->WriteSubAttribute(L"mholeno", mh);
        first = false;
        continue;
      }
      const int32_t lower = Node();
      store.GetNodeObjectOriginal(lower)->WriteSubAttribute(L"mholeno", mh);
      spans.push_back(IdOf(store.CreateSpanNoarea(
          upper, lower, route,
          KeyValueArray{CKeyValue(L"splength", FormatW(L"%.2f", length)), CKeyValue(L"spsecrecname", section)})));
      upper = lower;
    }
    return spans;
  }
  // The lines of the text without their CR LF ends.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  static std::wstring Text(uint32_t id) {
    CEnglishScope english;
    return tabular::LoadTabularString(id);
  }
  bool Shown(uint32_t id) const {
    const std::wstring text = Text(id);
    for (const auto& m : ui.shownMessages)
      if (m.text.find(text) != std::wstring::npos) return true;
    for (const auto& m : pane.shownTexts)
      if (m == text) return true;
    return false;
  }

  std::filesystem::path folder;
  CEnglishScope english;
  CScriptedUserInterface ui;
  CScriptedMessageOutput pane;
  CScriptedPathChooser chooser;
  CUserInterfaceScope uiScope{ui};
  CMessageOutputScope paneScope{pane};
  CPathChooserScope chooserScope{chooser};
};

}  // namespace dw::test
