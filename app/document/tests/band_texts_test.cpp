// Band texts of spans: preparing a group over a web, the order of texts on a span, the default
// text, and clamping texts to their spans.
#include <gtest/gtest.h>

#include "app/document/doc_layouts.h"
#include "app/document/tests/network_fixture.h"

namespace dw::doc::test {
namespace {

class BandTexts : public NetworkTest {
 protected:
  void SetUp() override {
    m_web = Net().Web(L"W");
    // Route order decides the numbering, not the store order of the routes.
    m_second = Net().Route(m_web, L"B", {7});
    m_first = Net().Route(m_web, L"A", {10, 12.5});
    RouteRecord(m_second)->WriteSubAttribute(L"order", L"2");
    RouteRecord(m_first)->WriteSubAttribute(L"order", L"1");
  }
  CDrawbelttx* Text(int32_t span, const wchar_t* group, double start, double end, const wchar_t* order = L"9") {
    return Store().CreateDrawbelttx(
        m_web, KeyValueArray{CKeyValue(L"order", order), CKeyValue(L"dbtspanid", FormatW(L"%d", span)),
                             CKeyValue(L"dbtgrname", group), CKeyValue(L"dbttxnum", L"4"),
                             CKeyValue(L"dbtstdist", FormatW(L"%.3f", start)),
                             CKeyValue(L"dbtenddist", FormatW(L"%.3f", end))});
  }
  // (span, order, start, end, mode, item, text) of the group's texts, in store order.
  std::vector<std::vector<std::wstring>> Group(const wchar_t* group) {
    IdList ids;
    Store().GetDrawbelttxIdList(m_web, ids);
    std::vector<std::vector<std::wstring>> rows;
    for (const int32_t id : ids) {
      const CDrawbelttx* text = Store().GetDrawbelttxObjectOriginal(id);
      if (text->GetSubAttribute(L"dbtgrname") != group) continue;
      std::vector<std::wstring> row{text->GetSubAttribute(L"dbtspanid")};
      for (const wchar_t* key : {L"order", L"dbtstdist", L"dbtenddist", L"dbtmode", L"dbttxnum", L"dbttext"})
        row.push_back(text->GetSubAttribute(key));
      rows.push_back(row);
    }
    return rows;
  }
  static std::wstring N(int32_t id) { return FormatW(L"%d", id); }
  int32_t SpanOf(int32_t route, int n) { return Net().Spans(route)[static_cast<std::size_t>(n)]; }

  int32_t m_web = 0;
  int32_t m_first = 0;
  int32_t m_second = 0;
};

TEST_F(BandTexts, PreparingAGroupWithoutTextsNumbersDefaultsAlongTheWeb) {
  Text(SpanOf(m_first, 0), L"other", 0, 10, L"5");
  ASSERT_TRUE(m_doc->Layouts().PrepareDrawbelttxGroup(m_web, L"G"));
  const std::wstring zero = L"0.0000000000000";
  const std::vector<std::vector<std::wstring>> want = {
      {N(SpanOf(m_first, 0)), L"1", zero, L"10.000", L"1", L"0", L""},
      {N(SpanOf(m_first, 1)), L"2", zero, L"12.500", L"1", L"0", L""},  // the length text as stored
      {N(SpanOf(m_second, 0)), L"3", zero, L"7.000", L"1", L"0", L""},
  };
  EXPECT_EQ(want, Group(L"G"));
  EXPECT_EQ(L"5", Group(L"other")[0][1]);  // other groups keep their numbers
  // A second run changes nothing.
  ASSERT_TRUE(m_doc->Layouts().PrepareDrawbelttxGroup(m_web, L"G"));
  EXPECT_EQ(want, Group(L"G"));
  EXPECT_TRUE(Group(L"g").empty());  // names compare exactly

  const int32_t bare = Net().Web(L"Empty");
  EXPECT_TRUE(m_doc->Layouts().PrepareDrawbelttxGroup(bare, L"G"));
}

TEST_F(BandTexts, ExistingTextsAreRenumberedByStartAndNewOnesTakeTheItemNumber) {
  const int32_t span = SpanOf(m_first, 0);
  const CDrawbelttx* late = Text(span, L"G", 6, 10);
  const CDrawbelttx* early = Text(span, L"G", 0, 6);
  const CDrawbelttx* tie = Text(span, L"G", 6, 8);  // equal start: the later stored comes first
  IdList ids;
  EXPECT_EQ(3, m_doc->Layouts().GetDrawbelttxIdList(*SpanRecord(span), L"G", ids));
  EXPECT_EQ((IdList{ObjectIdOf(*early), ObjectIdOf(*tie), ObjectIdOf(*late)}), ids);
  EXPECT_TRUE(m_doc->Layouts().HasDrawbelttx(*SpanRecord(span), L"G"));
  EXPECT_FALSE(m_doc->Layouts().HasDrawbelttx(*SpanRecord(SpanOf(m_second, 0)), L"G"));

  ASSERT_TRUE(m_doc->Layouts().PrepareDrawbelttxGroup(m_web, L"G"));
  EXPECT_EQ(L"1", early->GetSubAttribute(L"order"));
  EXPECT_EQ(L"2", tie->GetSubAttribute(L"order"));
  EXPECT_EQ(L"3", late->GetSubAttribute(L"order"));
  const auto rows = Group(L"G");
  ASSERT_EQ(5u, rows.size());
  EXPECT_EQ(L"4", rows[3][1]);
  EXPECT_EQ(L"4", rows[3][5]);  // the group's item number
  EXPECT_EQ(L"5", rows[4][1]);
}

TEST_F(BandTexts, ClampingToTheSpanLength) {
  const int32_t span = SpanOf(m_first, 0);  // length 10
  CDrawbelttx* over = Text(span, L"G", 5, 12);
  CDrawbelttx* beyond = Text(span, L"G", 12, 15);
  CDrawbelttx* inside = Text(span, L"G", 3, 10);
  Text(987654, L"G", 0, 1);  // a span that is gone
  ASSERT_TRUE(m_doc->Layouts().ClampDrawbelttxToSpans(m_web));
  EXPECT_EQ(L"5.000", over->GetSubAttribute(L"dbtstdist"));
  EXPECT_EQ(L"10.0000000000000", over->GetSubAttribute(L"dbtenddist"));
  EXPECT_EQ(L"10.0000000000000", beyond->GetSubAttribute(L"dbtstdist"));
  EXPECT_EQ(L"10.0000000000000", beyond->GetSubAttribute(L"dbtenddist"));
  EXPECT_EQ(L"10.000", inside->GetSubAttribute(L"dbtenddist"));  // equal: not rewritten
  EXPECT_EQ(3u, Group(L"G").size());
}

}  // namespace
}  // namespace dw::doc::test
