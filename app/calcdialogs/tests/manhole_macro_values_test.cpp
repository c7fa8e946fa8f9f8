// The macro values of the manhole number transfer's preview: every macro of a row's context (web,
// route, span, node), resolved for every row of two webs in both directions, and a few formats
// that mix macros with text, held against the texts the resolver gave before the macro manager's
// context look-ups were made cheaper (data/manhole_macro_values.txt). Whatever is done to make a
// keystroke faster, an engineer's numbers must not change.
#include "app/calcdialogs/model/renumber_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/document/tests/network_fixture.h"
#include "app/grids/renumber_grid.h"
#include "base/app/module.h"
#include "base/text/format.h"
#include "keeper/macros/macro_args.h"
#include "keeper/macros/macro_manager.h"
#include "platform/text/codepage.h"

namespace {

using namespace dw::calcdlg;

class ManholeMacroValues : public dw::doc::test::NetworkTest {
 protected:
  // Routes 1 <- 2 <- 3, 4 into 2, 5 into 3 (web "W"), with values on every kind the macros
  // read; a second web "V" of one route whose nodes carry a manhole code of the catalogue.
  ManholeMacroValues() {
    // The coded values ("disposaltype", "rttype", ...) read as words of the program's language.
    dw::SetUiLanguage(dw::Language::Japanese);
    m_web = Net().Web(L"W", L"END");
    CWeb* web = Store().GetWebObjectOriginal(m_web);
    web->WriteSubAttribute(L"personname", L"Sato");
    web->WriteSubAttribute(L"areaname1", L"North");
    web->WriteSubAttribute(L"outareaname", L"");
    web->WriteSubAttribute(L"disposaltype", L"2");
    web->WriteSubAttribute(L"wbareasetflg", L"1");
    const int32_t r1 = Net().Route(m_web, L"1", {12.5});
    const int32_t r2 = Net().Route(m_web, L"2", {10, 7.25}, r1);
    const int32_t r3 = Net().Route(m_web, L"3", {10, 10}, r2);
    const int32_t r4 = Net().Route(m_web, L"4", {8}, r2);
    const int32_t r5 = Net().Route(m_web, L"5", {10}, r3);
    int32_t n = 0;
    for (const int32_t route : {r1, r2, r3, r4, r5}) {
      CRoute* record = RouteRecord(route);
      record->WriteSubAttributeInt(L"rttype", route == r1 ? 0 : 1);
      record->WriteSubAttributeInt(L"rtattrib", n % 3);
      record->WriteSubAttribute(L"subnum", dw::FormatW(L"S%d", n));
      record->WriteSubAttribute(L"rtcomment", L"route comment");
      for (const int32_t span : Net().Spans(route)) {
        ++n;
        CSpan* s = SpanRecord(span);
        s->WriteSubAttributeDouble(L"newgl", 20.0 - n * 0.137, 4);
        s->WriteSubAttributeDouble(L"oldgl", 19.5 - n * 0.111, 4);
        s->WriteSubAttributeDouble(L"uppercentinv", 18.0 - n * 0.2, 4);
        s->WriteSubAttributeDouble(L"lowercentinv", 17.9 - n * 0.2, 4);
        s->WriteSubAttributeDouble(L"spslant", 3.25 + n, 4);
        s->WriteSubAttributeDouble(L"spve", 1.0 + n / 7.0, 4);
        s->WriteSubAttributeDouble(L"spqrall", 0.0123 * n, 4);
        s->WriteSubAttribute(L"spsecrecname", n % 2 == 0 ? L"D300" : L"D250");
        s->WriteSubAttributeInt(L"spattrib", n % 2);
        s->WriteSubAttribute(L"spcommentf", dw::FormatW(L"span %d", n));
        Net().AreaSet(span, L"1", 0.25 * n);
        CNode* upper = Store().GetNodeObjectOriginal(static_cast<int32_t>(s->GetUpperNodeId()));
        upper->WriteSubAttribute(L"mholeno", dw::FormatW(L"M%d", n));
        upper->WriteSubAttribute(L"manholecode", n % 2 == 0 ? L"No.1" : L"No.2");
        upper->WriteSubAttributeInt(L"ndtype", n % 2);
        upper->WriteSubAttributeDouble(L"mholedepth", 1.5 + n * 0.01, 4);
        upper->WriteSubAttributeDouble(L"ndnewgl", 21.0 - n * 0.1, 4);
        upper->WriteSubAttribute(L"ndcommentf", L"node comment");
      }
    }
    m_other = Net().Web(L"V", L"OUT");
    const int32_t v1 = Net().Route(m_other, L"9", {5, 6, 7});
    for (const int32_t span : Net().Spans(v1)) {
      CSpan* s = SpanRecord(span);
      CNode* upper = Store().GetNodeObjectOriginal(static_cast<int32_t>(s->GetUpperNodeId()));
      upper->WriteSubAttribute(L"mholeno", dw::FormatW(L"V%d", span));
      upper->WriteSubAttribute(L"manholecode", L"No.1");
    }
    // The manhole catalogue the codes name ("[M:MHNAME]", "[M:MHMAKER]").
    const int32_t code = Net().Next();
    CManHole* manhole = dw::doc::test::Add<CManHole>(Store(), code);
    manhole->WriteSubAttribute(L"manholecode", L"No.1");
    manhole->WriteSubAttribute(L"mhname", L"Type 1");
    manhole->WriteSubAttribute(L"mhmaker", L"Maker A");
  }

  // Every key of a row's context, as the format editor lists them.
  std::vector<std::wstring> ContextKeys(const dw::CRenumberMholenoGridData& row) {
    XRCMacroManager manager;
    manager.SetManager(&Store());
    manager.SetWebId(static_cast<uint32_t>(m_web));
    manager.SetRouteId(static_cast<uint32_t>(row.routeId));
    manager.SetSpanId(static_cast<uint32_t>(row.spanId), false);
    manager.SetNodeId(static_cast<uint32_t>(row.id));
    XRCMacroArgSpan argument;
    argument.SetObjMan(&Store());
    XRCMacroItemArray items;
    EXPECT_TRUE(manager.LoadValue(&argument, items, false));
    std::vector<std::wstring> keys;
    std::set<std::wstring> seen;
    for (const XRCMacroItem& item : items)
      if (seen.insert(item.GetMacro()).second) keys.push_back(item.GetMacro());
    return keys;
  }

  // One line per row and text: "web direction row node | text | value".
  void Resolve(int32_t webId, int32_t direction, std::wostringstream& out) {
    CManholeRenumberTransfer transfer(&Store(), webId);
    transfer.direction = direction;
    ASSERT_TRUE(transfer.Open());
    ASSERT_FALSE(transfer.Rows().empty());
    XRCMacroArgSpan argument;
    argument.SetObjMan(&Store());
    argument.SetPipeObjectType(objectdata::NODE);
    argument.SetDir(direction);
    const int32_t current = webId;
    CManholeMacroResolver resolver(&Store(), &current);
    int row = 0;
    for (const dw::CRenumberGridData* data : transfer.Rows()) {
      const auto& manhole = static_cast<const dw::CRenumberMholenoGridData&>(*data);
      std::vector<std::wstring> texts = ContextKeys(manhole);
      texts.insert(texts.end(), {L"[M:ROUTENUM]-[M:SPNO2]", L"No.[M:mholeno]/[M:SECDISP] ([M:MHNAME])",
                                 L"[M:WEBLENGTH]|[M:ROUTELENGTH]|[M:WEBAREA]", L"[M:NOSUCH]-[M:SPORDER]",
                                 L"plain"});
      for (const std::wstring& text : texts) {
        std::wstring value = text;
        const bool resolved = resolver(manhole.routeId, manhole.spanId, manhole.id, argument, value);
        out << webId << L' ' << direction << L' ' << row << L' ' << manhole.id << L" | " << text << L" | "
            << (resolved ? value : L"(not resolved)") << L'\n';
      }
      ++row;
    }
  }

  int32_t m_web = 0, m_other = 0;
};

TEST_F(ManholeMacroValues, EveryMacroOfEveryRowKeepsItsText) {
  std::wostringstream texts;
  for (const int32_t web : {m_web, m_other})
    for (const int32_t direction : {0, 1}) Resolve(web, direction, texts);
  const std::string actual = dw::platform::text::ToUtf8(texts.str());

  // What this run gave, for a look when the comparison fails.
  const std::filesystem::path written = std::filesystem::path(DW_TEST_OUT) / "manhole_macro_values.txt";
  std::filesystem::create_directories(written.parent_path());
  std::ofstream(written, std::ios::binary) << actual;

  std::ifstream file(std::filesystem::path(DW_TEST_DATA) / "manhole_macro_values.txt", std::ios::binary);
  ASSERT_TRUE(file.good());
  const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Line by line, so that a failure names the macro.
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  int line = 0;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    ++line;
    if (!moreA && !moreE) break;
    ASSERT_EQ(moreE, moreA) << "line " << line << " (see " << written << ")";
    EXPECT_EQ(lineE, lineA) << "line " << line;
  }
  // The fixture is worth holding against: most macros get a value, not their placeholder.
  EXPECT_GT(line, 600);
}

}  // namespace
