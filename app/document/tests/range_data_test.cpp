// The conversion of version-6 range marks into band texts over intervals.
#include <gtest/gtest.h>

#include "app/document/doc_layouts.h"
#include "app/document/doc_strings.h"
#include "app/document/tests/network_fixture.h"
#include "base/app/user_interface.h"
#include "test_support/language_scope.h"

namespace dw::doc::test {
namespace {

// A version-6 mark is a point on a span: types such as 1, 2 and 3 open a range, and the type ten
// higher closes it, so 12 ends what 2 began. The conversion pairs them into texts with a start and
// an end.
class RangeDataV6 : public NetworkTest {
 protected:
  // Two spans of 50 and 30 give open ranges different ends. The two masters supply the names that
  // marks refer to by number, 5 and 7.
  void SetUp() override {
    m_web = Net().Web(L"W");
    m_route = Net().Route(m_web, L"A", {50, 30});
    for (const auto& [number, name] : {std::pair{5, L"Sheet pile"}, std::pair{7, L"Light sheet"}})
      Store().CreateRetain(KeyValueArray{CKeyValue(L"ernum", FormatW(L"%d", number)), CKeyValue(L"ername", name)});
  }
  // The number is left at 0 by tests that look at intervals and not at names.
  void Mark(int32_t span, int32_t type, const wchar_t* position, int32_t number = 0) {
    Store().CreateDrawbelttx(m_web, KeyValueArray{CKeyValue(L"dbtspanid", FormatW(L"%d", span)),
                                                  CKeyValue(L"dbttype", FormatW(L"%d", type)),
                                                  CKeyValue(L"dbtdist", position),
                                                  CKeyValue(L"dbttxnum", FormatW(L"%d", number))});
  }
  // (span, type, group, item, start, end, text, order) of every band text, in store order.
  std::vector<std::vector<std::wstring>> Texts() {
    // Rows follow the store's id list without sorting, so the expected lists also fix the order in
    // which texts are created.
    IdList ids;
    Store().GetDrawbelttxIdList(m_web, ids);
    std::vector<std::vector<std::wstring>> rows;
    for (const int32_t id : ids) {
      const CDrawbelttx* text = Store().GetDrawbelttxObjectOriginal(id);
      std::vector<std::wstring> row;
      for (const wchar_t* key : {L"dbtspanid", L"dbttype", L"dbtgrname", L"dbttxnum", L"dbtstdist", L"dbtenddist",
                                 L"dbttext", L"order"})
        row.push_back(text->GetSubAttribute(key));
      rows.push_back(row);
    }
    return rows;
  }
  int32_t SpanAt(int n) { return Net().Spans(m_route)[static_cast<std::size_t>(n)]; }
  static std::wstring N(int32_t id) { return FormatW(L"%d", id); }

  CScriptedUserInterface m_ui;
  // Declared after m_ui because members are built in order of declaration: the scope needs a
  // finished object, and on the way out it ends before that object does.
  CUserInterfaceScope m_uiScope{m_ui};
  // The expected group names are English texts, so the language is fixed for the whole test.
  dw::test::CEnglishScope m_english;
  int32_t m_web = 0;
  int32_t m_route = 0;
};

TEST_F(RangeDataV6, MarksBecomeIntervalsAndGo) {
  // The end mark at 20 closes the range begun at 0. The one begun at 35 has no end mark and runs
  // to the end of the span, 50. The closed end keeps the mark's own text, "20", while the open end
  // is the formatted length, "50.000".
  const int32_t span = SpanAt(0);  // length 50
  Mark(span, 2, L"0", 5);
  Mark(span, 12, L"20");
  Mark(span, 2, L"35", 7);
  ASSERT_TRUE(m_doc->Layouts().ConvertRangeDataV6());
  const std::wstring group = L"Landslide protection wall OLD";
  EXPECT_EQ((std::vector<std::vector<std::wstring>>{
                {N(span), L"0", group, L"2", L"0", L"20", L"Sheet pile", L"1"},
                {N(span), L"0", group, L"2", L"35", L"50.000", L"Light sheet", L"1"},
            }),
            Texts());
  ASSERT_EQ(1u, m_ui.shownMessages.size());
  EXPECT_EQ(LoadDocString(IDS_RANGE_DATA_CONVERTED), m_ui.shownMessages[0].text);

  // A second run finds nothing and shows nothing.
  ASSERT_TRUE(m_doc->Layouts().ConvertRangeDataV6());
  EXPECT_EQ(2u, Texts().size());
  EXPECT_EQ(1u, m_ui.shownMessages.size());
}

TEST_F(RangeDataV6, OrderOfMarksAndCountersPerKind) {
  const int32_t first = SpanAt(0);
  const int32_t second = SpanAt(1);  // length 30
  Mark(first, 1, L"10");
  // With the beginning sorted first, the end at 10 would meet the range just opened there instead
  // of the one begun at 0. End first gives 0-10 and then 10-50.
  Mark(first, 11, L"10");  // an end at the same position sorts first
  Mark(first, 1, L"0");
  Mark(first, 3, L"5");
  Mark(second, 1, L"2");
  Mark(second, 14, L"4");  // only an end mark: no text
  IdList ids;
  // The three marks are those of types 1 and 11 on this span. The type 3 mark at 5 is another kind
  // and is left out.
  ASSERT_EQ(3, m_doc->Layouts().GetOldDrawbelttxIdList(*SpanRecord(first), 1, ids));
  std::vector<std::wstring> positions;
  for (const int32_t id : ids) {
    const CDrawbelttx* mark = Store().GetDrawbelttxObjectOriginal(id);
    positions.push_back(mark->GetSubAttribute(L"dbtdist") + L"/" + mark->GetSubAttribute(L"dbttype"));
  }
  EXPECT_EQ((std::vector<std::wstring>{L"0/1", L"10/11", L"10/1"}), positions);

  ASSERT_TRUE(m_doc->Layouts().ConvertRangeDataV6());
  std::vector<std::wstring> got;
  // The number after # counts spans within a kind, not ranges: both type 1 ranges of the first
  // span have 1, the one on the second span has 2, and type 3 starts again at 1.
  for (const auto& row : Texts()) got.push_back(row[0] + L":" + row[3] + L":" + row[4] + L"-" + row[5] + L"#" + row[7]);
  EXPECT_EQ((std::vector<std::wstring>{N(first) + L":1:0-10#1", N(first) + L":1:10-50.000#1",
                                       N(first) + L":3:5-50.000#1", N(second) + L":1:2-30.000#2"}),
            got);
}

TEST_F(RangeDataV6, OldAutomaticSettingsBecomeRules) {
  for (const auto& [number, name] : {std::pair{1, L"R1"}, std::pair{2, L"R2"}, std::pair{3, L"R3"}})
    Store().CreateRetain(KeyValueArray{CKeyValue(L"ernum", FormatW(L"%d", number)), CKeyValue(L"ername", name)});
  Store().CreateFoundation(KeyValueArray{CKeyValue(L"fdnum", L"4"), CKeyValue(L"fdname", L"Gravel")});
  CWeb* web = Store().GetWebObjectOriginal(m_web);
  // Names the master for everything below the deepest limit, so it becomes the last, open-ended
  // rule, R3.
  web->WriteSubAttribute(L"wbretainmax", L"3");
  web->WriteSubAttribute(L"wbretainmode", L"0");
  // Stored out of order so that the conversion has to sort by depth. The limits 1.5 and 3.0 become
  // the ranges 0-1.5 for R1, 1.5-3.0 for R2 and 3.0-999.99 for R3. The entry at 2.0 has no master
  // and is dropped without splitting the range around it.
  Store().CreateRetainauto(m_web, KeyValueArray{CKeyValue(L"radepth", L"3.0"), CKeyValue(L"ratxnum", L"2")});
  Store().CreateRetainauto(m_web, KeyValueArray{CKeyValue(L"radepth", L"1.5"), CKeyValue(L"ratxnum", L"1")});
  Store().CreateRetainauto(m_web, KeyValueArray{CKeyValue(L"radepth", L"2.0"), CKeyValue(L"ratxnum", L"99")});  // no master
  Store().CreateFounsecauto(m_web, KeyValueArray{CKeyValue(L"fsasec", L"VU200"), CKeyValue(L"fsatxnum", L"4")});
  ASSERT_TRUE(m_doc->Layouts().NeedsAutoRangeDataV6());
  ASSERT_TRUE(m_doc->Layouts().ConvertAutoRangeDataV6());

  // Reads the store afresh at each call, so the same list can be compared again after the second
  // conversion. The bars keep empty attributes visible in the row.
  const auto rules = [&] {
    std::vector<std::wstring> rows;
    IdList ids;
    Store().GetRetainautoIdList(m_web, ids);
    for (const int32_t id : ids) {
      const CRetainauto* rule = Store().GetRetainautoObjectOriginal(id);
      std::wstring row;
      for (const wchar_t* key : {L"order", L"ragrname", L"ramode", L"rabasenum", L"rastrange", L"raendrange",
                                 L"rabasetx", L"ratext"})
        row += rule->GetSubAttribute(key) + L"|";
      rows.push_back(row);
    }
    return rows;
  };
  // The order restarts at 1 for the foundation group, whose rule names a section in place of a
  // depth range.
  const std::vector<std::wstring> want = {
      L"1|Landslide protection wall OLD|2|1|0.0000000000000|1.5000000000000||R1|",
      L"2|Landslide protection wall OLD|2|1|1.5000000000000|3.0000000000000||R2|",
      L"3|Landslide protection wall OLD|2|1|3.0000000000000|999.9900000000000||R3|",
      L"1|Foundation work pipe class OLD|21|0|||VU200|Gravel|",
  };
  EXPECT_EQ(want, rules());
  IdList old;
  // The old foundation settings must be gone; left in place they would be there to convert again.
  EXPECT_FALSE(Store().GetFounsecautoIdList(m_web, old));
  ASSERT_EQ(1u, m_ui.shownMessages.size());

  // Converted data is left alone.
  EXPECT_FALSE(m_doc->Layouts().NeedsAutoRangeDataV6());
  ASSERT_TRUE(m_doc->Layouts().ConvertAutoRangeDataV6());
  EXPECT_EQ(want, rules());
  EXPECT_EQ(1u, m_ui.shownMessages.size());
}

}  // namespace
}  // namespace dw::doc::test
