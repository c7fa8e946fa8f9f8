// The whole-web blocks of the calculation data list: catalogues in their orders, page layouts,
// flow-report settings and the orders themselves against the simple algorithms.
#include <random>

#include "solver/datalist/catalogue_order.h"
#include "solver/tests/datalist_fixture.h"

namespace dw::test {
namespace {

using dw::solver::OrderedEntry;

// Two routes are enough here, as the blocks list the web's catalogues and settings; the digit
// record gives 3 decimals, which several of these blocks do not follow.
class DataListCatalogues : public DataListTest {
 protected:
  void SetUp() override {
    DataListTest::SetUp();
    StormRoutes();
    Digits();
  }
};

// Each section key opens a group with its own heading, and the number in the first field starts at
// 1 again in each group.
TEST_F(DataListCatalogues, SectionsGroupByKeyInOrder) {
  const auto pipe = [&](const wchar_t* name, const wchar_t* key, const wchar_t* order) {
    store.CreatePipe(KeyValueArray{CKeyValue(L"pename", name), CKeyValue(L"pesectionkey", key),
                                   CKeyValue(L"order", order), CKeyValue(L"pedia", L"0.3")});
  };
  // The pipes are created out of order and with the keys mixed, so the expected A1, A2, B1 can't
  // come from the order of creation.
  pipe(L"A2", L"A", L"2");
  pipe(L"B1", L"B", L"1");
  pipe(L"A1", L"A", L"1");
  store.CreateEgg(KeyValueArray{CKeyValue(L"egname", L"E1"), CKeyValue(L"egsectionkey", L"E")});
  CLogData list;
  list.SetPipedatOut();
  list.HeaderOut();
  const std::vector<std::wstring> lines = List(list);
  const std::wstring pipes = Heading(dw::solver::IDS_DL_HEAD_PIPE);
  ASSERT_EQ(7u, lines.size());
  EXPECT_EQ(pipes, lines[0]);
  // The diameter of 0.3 is written as 0.3000: sections have four decimals here, not the three of
  // the digit record.
  EXPECT_EQ(L"1,A1,0.3000,0.0000,0.0000,0.0000,", Fields(lines[1])[0] + L"," + Fields(lines[1])[1] + L"," +
                                                      Fields(lines[1])[2] + L"," + Fields(lines[1])[3] + L"," +
                                                      Fields(lines[1])[4] + L"," + Fields(lines[1])[5] + L",");
  EXPECT_EQ(L"2,A2", lines[2].substr(0, 4));
  EXPECT_EQ(pipes, lines[3]);
  EXPECT_EQ(L"1,B1", lines[4].substr(0, 4));
  EXPECT_EQ(pipes, lines[5]) << "egg-shaped sections stand under the pipes' heading";
  EXPECT_EQ(L"1,E1", lines[6].substr(0, 4));
  // These are the section lines; 0, 3 and 5 are headings.
  for (size_t i : {1u, 2u, 4u, 6u}) {
    const std::vector<std::wstring> f = Fields(lines[i]);
    ASSERT_EQ(23u, f.size());
    // The last field has 13 decimals even though RoundOut is not called.
    EXPECT_EQ(L"0.0000000000000", f[22]);
  }
}

TEST_F(DataListCatalogues, FullPrecisionAlsoTakesTheFixedDecimals) {
  // The value has 15 decimals, so the cut shows: rounded to 13 it is 0.1234567890123, as the
  // remaining 45 rounds down.
  store.CreatePipe(KeyValueArray{CKeyValue(L"pename", L"P"), CKeyValue(L"pesectionkey", L"K"),
                                 CKeyValue(L"pedia", L"0.123456789012345")});
  CLogData list;
  list.SetPipedatOut();
  list.SetMholedatOut();
  list.RoundOut();
  const std::vector<std::wstring> lines = List(list);
  // One pipe line and one line for the manhole that came with the web; no empty line follows these
  // blocks.
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(L"0.1234567890123", Fields(lines[0])[2]);
  EXPECT_EQ(L"0.0000000000000", Fields(lines[1])[3]) << "a manhole's dimension";
  EXPECT_EQ(L"0.0000000000000", Fields(lines[1])[9]) << "a manhole's depth";
}

TEST_F(DataListCatalogues, ManholesByOrderWithARunningCount) {
  // The codes are created as X3, X1, X2, so the list has to sort them by order.
  for (const auto& [code, order] : {std::pair{L"X3", L"3"}, {L"X1", L"1"}, {L"X2", L"2"}})
    store.CreateManHole(KeyValueArray{CKeyValue(L"mhcode", code), CKeyValue(L"order", order),
                                      CKeyValue(L"mhsubsecflg", L"1")});
  CLogData list;
  list.SetMholedatOut();
  const std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(4u, lines.size());  // with the web's own "M1" of order 1 first
  const wchar_t* codes[] = {L"M1", L"X1", L"X2", L"X3"};
  for (size_t i = 0; i < 4; ++i) {
    const std::vector<std::wstring> f = Fields(lines[i]);
    ASSERT_EQ(33u, f.size());
    // The first field counts the lines and is not the stored order: X1 has order 1 like M1, but is
    // written as 2.
    EXPECT_EQ(std::to_wstring(i + 1), f[0]);
    EXPECT_EQ(codes[i], f[1]);
    // The flag mhsubsecflg was set to 1 for the X manholes only, so M1 shows the other text.
    EXPECT_EQ(i == 0 ? L"考慮しない" : L"考慮する", f[15]);
  }
}

TEST_F(DataListCatalogues, PageLayoutsSkipTheCheckArrangementAndRowsWithoutTheirSpans) {
  store.CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", L"CHKPROFILE")});
  const int32_t arrangement = IdOf(store.CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", L"P1")}));
  // The order also serves as page number, and each row starts at main[0], so rows differ in order,
  // page and end span.
  const auto row = [&](const wchar_t* order, int32_t endSpan) {
    store.CreateProfilelayout(arrangement, KeyValueArray{CKeyValue(L"order", order), CKeyValue(L"ploutpage", order),
                                                         CKeyValue(L"ploutstspid", std::to_wstring(main[0])),
                                                         CKeyValue(L"ploutendspid", std::to_wstring(endSpan)),
                                                         CKeyValue(L"ploutdir", L"1"), CKeyValue(L"ploutdlhi", L"2.5")});
  };
  // Rows are created as 3, 1, 2 and must come out by order, with row 2 left out.
  row(L"3", main[2]);
  row(L"1", main[1]);
  row(L"2", 987654);  // its end span is gone
  CLogData list;
  list.SetDrawLayoutOut();
  list.HeaderOut();
  const std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(4u, lines.size());
  EXPECT_EQ(Heading(dw::solver::IDS_DL_HEAD_DRAW_LAYOUT), lines[0]);
  EXPECT_EQ(L"1,P1,1,W,下流 -> 上流, 1,1, 1,2,下段,0.0000,0.0000,0.0000,0.0000,2.5000,", lines[1]);
  // The leading number is 3 and not 2: leaving out a row does not renumber those after it. The end
  // span main[2] is written as route 1, span 3.
  EXPECT_EQ(L"3,P1,3,W,下流 -> 上流, 1,1, 1,3,下段,0.0000,0.0000,0.0000,0.0000,2.5000,", lines[2]);
  EXPECT_EQ(L"", lines[3]);
}

TEST_F(DataListCatalogues, FlowReportSettingsAreEighteenTexts) {
  CProject* project = store.GetProjectObjectOriginal();
  // The settings are read from the project and not from the web, so they are written there before
  // the list is made.
  project->WriteSubAttributeInt(L"sheetwlinefig", 2);
  project->WriteSubAttributeInt(L"sheettorec", 2);
  project->WriteSubAttributeInt(L"sheetrorder", 7);
  const int32_t ranges = IdOf(store.CreateSheetarang(KeyValueArray{CKeyValue(L"sarangname", L"S1")}));
  // This range has an end route but no start route, so its line has an empty field before route 2.
  store.CreateSheetarea(ranges, KeyValueArray{CKeyValue(L"sareawebid", std::to_wstring(web)),
                                              CKeyValue(L"sareaendrouteid", std::to_wstring(branchRoute))});
  // No web has this id, so the range is passed over and gets no line.
  store.CreateSheetarea(ranges, KeyValueArray{CKeyValue(L"sareawebid", L"987654")});
  CLogData list;
  list.SetSheetLayoutOut();
  list.SetVolcLayoutOut();
  const std::vector<std::wstring> lines = List(list);
  ASSERT_EQ(3u, lines.size());
  const std::vector<std::wstring> f = Fields(lines[0]);
  // The comma after the 18th text gives the empty 19th field.
  ASSERT_EQ(19u, f.size());
  EXPECT_EQ(L"枝検索順", f[0]);
  EXPECT_EQ(L"行確保", f[2]);
  EXPECT_EQ(L"mm", f[11]);
  EXPECT_EQ(L"", f[18]);
  EXPECT_EQ(L"1,S1,W,, 2,", lines[1]);
  EXPECT_EQ(L"", lines[2]);
}

TEST(DataListOrders, FastOrdersMatchTheSimpleAlgorithms) {
  // A fixed seed gives the same 300 trials in each run, so a mismatch can be repeated.
  std::mt19937 random(58);
  // The entries hold pointers to these texts, so the array must outlive them. Keys that differ
  // only in case, and an empty one, test that both versions compare keys alike.
  const std::wstring keys[] = {L"A", L"B", L"a", L""};
  for (int trial = 0; trial < 300; ++trial) {
    // Sizes run from 0 to 59, so empty and one-entry lists are covered.
    const int size = static_cast<int>(random() % 60);
    // Every third trial may draw from up to 1000 orders; the others have at most six, which forces
    // many ties.
    const int orders = 1 + static_cast<int>(random() % (trial % 3 == 0 ? 1000 : 6));
    std::vector<OrderedEntry> entries;
    for (int i = 0; i < size; ++i)
      entries.push_back({&keys[random() % 4], static_cast<int32_t>(random() % orders), i});
    // Each id is the entry's first position, so comparing ids also shows whether ties came out in
    // the same sequence, which comparing orders would not.
    const auto ids = [](const std::vector<OrderedEntry>& list) {
      std::vector<int32_t> out;
      for (const OrderedEntry& e : list) out.push_back(e.id);
      return out;
    };
    EXPECT_EQ(ids(dw::solver::OrderByKeyInsertionPlain(entries)), ids(dw::solver::OrderByKeyInsertion(entries)));
    // The exchange sorts work in place, so each needs its own copy of the entries.
    std::vector<OrderedEntry> fast = entries, plain = entries;
    dw::solver::ExchangeSortByOrder(fast);
    dw::solver::ExchangeSortByOrderPlain(plain);
    EXPECT_EQ(ids(plain), ids(fast));
  }
  // The swaps leave equal orders out of their first order: 2a 1b 1c 0d -> 0d 1c 1b 2a.
  std::vector<OrderedEntry> ties{{nullptr, 2, 0}, {nullptr, 1, 1}, {nullptr, 1, 2}, {nullptr, 0, 3}};
  // Comparing each place with the later ones and swapping on a greater order gives 1b 2a 1c 0d,
  // then 0d 2a 1c 1b, 0d 1c 2a 1b and 0d 1c 1b 2a. A stable sort would give 0d 1b 1c 2a, so it
  // can't replace this one.
  dw::solver::ExchangeSortByOrder(ties);
  EXPECT_EQ(3, ties[0].id);
  EXPECT_EQ(2, ties[1].id);
  EXPECT_EQ(1, ties[2].id);
  EXPECT_EQ(0, ties[3].id);
}

}  // namespace
}  // namespace dw::test
