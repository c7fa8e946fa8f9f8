#pragma once
// The calculation data list tests' web: the two-route storm web with digit settings, and helpers
// that write a list into the test's scratch folder and read it back as text lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "platform/text/codepage.h"
#include "solver/datalist/datalist_strings.h"
#include "solver/datalist/log_data.h"
#include "solver/solver_module.h"
#include "solver/tests/two_route_web.h"
#include "test_support/scratch_folder.h"

namespace dw::test {

class DataListTest : public StormWebTest {
 protected:
  void SetUp() override {
    StormWebTest::SetUp();
    SetUiLanguage(Language::Japanese);
    folder = ScratchFolder(DW_TEST_OUT);
    target = folder / "list.csv";
  }
  void TearDown() override {
    SetUiLanguage(Language::English);
    StormWebTest::TearDown();
  }

  // The two routes with the rational method on every span, the ground falling along them.
  void StormRoutes(KeyValueArray extra = {}) {
    KeyValueArray keys{CKeyValue(L"calcstylename", L"QR1")};
    keys.insert(keys.end(), extra.begin(), extra.end());
    TwoRoutes(keys, keys);
    FallingGround();
    store.GetRouteObjectOriginal(mainRoute)->WriteSubAttributeInt(L"order", 1);
    store.GetRouteObjectOriginal(branchRoute)->WriteSubAttributeInt(L"order", 2);
    int32_t order = 1;
    for (const auto* ids : {&main, &branch})
      for (int32_t id : *ids) Stored(id)->WriteSubAttributeInt(L"order", order++);
  }
  // A rural web: its disposal type, a rural style of ratio set 1 on every span.
  void MakeRural() {
    store.GetWebObjectOriginal(web)->SetDisposalType(1);
    store.CreateRural(KeyValueArray{CKeyValue(L"rrname", L"RR"), CKeyValue(L"rrratiosetnum", L"1")});
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"defrural", L"RR");
    for (const auto* ids : {&main, &branch})
      for (int32_t id : *ids) Stored(id)->WriteSubAttribute(L"calcstylename", L"RR");
  }

  // The web's sheet-digit record: 3 decimals for levels, lengths, areas and flows unless given.
  CSheetfig* Digits(KeyValueArray extra = {}) {
    KeyValueArray pairs;
    for (const wchar_t* key : {L"sfareafig", L"sfroutelenfig", L"sfspanlenfig", L"sfdhfig", L"sfphfig", L"sfslfig",
                               L"sfcoverfig", L"sftimefig", L"sfvfig", L"sfqufig", L"sfqrfig", L"sfpdepthfig",
                               L"sfwdepthfig", L"sfsratiofig", L"sfpratiofig", L"sfmratiofig", L"sfrratiofig",
                               L"sfiratiofig", L"sfgratiofig", L"sfcratiofig"})
      pairs.emplace_back(key, L"3");
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    // The web's own record (made with the web) when it has one.
    IdList ids;
    CSheetfig* fig = store.GetSheetfigIdList(web, ids) && !ids.empty() ? store.GetSheetfigObjectOriginal(ids.front())
                                                                        : store.CreateSheetfig(web, KeyValueArray{});
    fig->AddSubAttribute(pairs);
    return fig;
  }

  // Writes the list (expecting the result) and gives its lines, decoded, without their CR LF.
  std::vector<std::wstring> List(CLogData& list, int expected = 1) {
    EXPECT_EQ(expected, list.WriteList(&store, target.wstring(), web));
    if (!std::filesystem::exists(target)) return {};
    return Lines(ReadWholeFile(target));
  }
  static std::vector<std::wstring> Lines(const std::string& bytes) {
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(platform::text::FromCp932(bytes.substr(start, end - start)));
    EXPECT_EQ(start, bytes.size()) << "the list ends with an unfinished line";
    return lines;
  }
  // The heading text of the id in the current language, without its CR LF.
  static std::wstring Heading(uint32_t id) {
    std::wstring text = dw::solver::LoadSolverString(id);
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
  }
  static std::vector<std::wstring> Fields(const std::wstring& line) {
    std::vector<std::wstring> fields(1);
    for (wchar_t c : line)
      if (c == L',')
        fields.emplace_back();
      else
        fields.back() += c;
    return fields;
  }
  // The lines that follow the heading up to the next empty line or heading-like line.
  static size_t Find(const std::vector<std::wstring>& lines, const std::wstring& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i] == text) return i;
    return lines.size();
  }

  std::filesystem::path folder;
  std::filesystem::path target;
};

}  // namespace dw::test
