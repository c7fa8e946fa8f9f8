// The area and household grid's rules over a document: the column set of each web mode, the
// coefficient-set list and its texts, the choice and value writers, the free coefficient set,
// row insertion, deletion and paste, "order" on opening, and the rows following other views.
#include <gtest/gtest.h>

#include "app/document/doc_network.h"
#include "app/objectgrids/area_grid_model.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"

namespace dw::objectgrids::test {

class AreaGridModelTest : public ObjectGridTest {
 protected:
  int otherView = 0;  // the sender of other views' edits
};

TEST_F(AreaGridModelTest, ModeDecidesUnitAndColumnSet) {
  struct Case {
    int32_t disposal, flag, set;
    bool spanUnit;
  };
  for (const Case c : {Case{1, 0, kAreaSetAgricultural, true}, Case{0, 0, kAreaSetRouteUnit, false},
                       Case{0, 1, kAreaSetSpanUnit, true}, Case{2, 1, kAreaSetSpanUnit, true},
                       Case{3, 0, kAreaSetRouteUnit, false}}) {
    SetWebMode(c.disposal, c.flag);
    CAreaGridModel model(*m_doc, web, this);
    model.Setup(true);
    EXPECT_EQ(model.GetColumnSetId(), c.set) << c.disposal << "/" << c.flag;
    EXPECT_EQ(model.IsSpanUnit(), c.spanUnit) << c.disposal << "/" << c.flag;
  }
  std::vector<int32_t> keys;
  for (const ObjectColumn& column : AreaColumnSet(kAreaSetAgricultural, false)) keys.push_back(column.key);
  EXPECT_EQ(keys, (std::vector<int32_t>{3029, 2005, 2014, 2181, 2182, 2096, 2751}));
  keys.clear();
  for (const ObjectColumn& column : AreaColumnSet(kAreaSetRouteUnit, true)) {
    keys.push_back(column.key);
    EXPECT_EQ(column.readOnly, column.key != 2009 && column.key != 2751) << column.key;
  }
  EXPECT_EQ(keys, (std::vector<int32_t>{3029, 2005, 2009, 2130, 2751}));
}

TEST_F(AreaGridModelTest, RouteUnitKeysOnTheFirstSpanAndListsOnlyIt) {
  Ratiosets({L"a", L"b"});
  SetWebMode(0, 0);
  const int32_t first = AreaSet(Span(main, 0), 1, 0.5);
  AreaSet(Span(main, 1), 1, 0.7);  // not on the first span: not listed in route unit
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  EXPECT_EQ(model.KeyOfSpan(Span(main, 2)), Span(main, 0));
  ASSERT_EQ(model.GetRowCount(), 1);
  EXPECT_EQ(model.IdAt(0), first);
  EXPECT_EQ(model.CellText(0, kColRoute), L"1");
  // The first span of the route already holds set 1: the free one is 2 for any span of it.
  EXPECT_EQ(model.FreeRatioset(Span(main, 2)), 2);
  SetWebMode(0, 1);
  model.Setup(true);
  EXPECT_EQ(model.KeyOfSpan(Span(main, 2)), Span(main, 2));
  EXPECT_EQ(model.GetRowCount(), 2);
}

TEST_F(AreaGridModelTest, RatiosetTextsFollowTheCommentSetting) {
  Ratiosets({L"  Residential ", L"   ", L"Commercial"});
  SetWebMode(0, 1);
  AreaSet(Span(main, 0), 2, 0.5);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  EXPECT_EQ(model.GetDropListText(), L"Residential\n2\nCommercial\n");
  EXPECT_EQ(model.CellText(0, kColRatioset), L"2");
  EXPECT_EQ(model.GetRatiosetColumnKey(), 2130);
  model.Setup(false);
  EXPECT_EQ(model.GetDropListText(), L"1\n2\n3\n");
  EXPECT_EQ(model.GetRatiosetColumnKey(), 2096);
}

TEST_F(AreaGridModelTest, RatiosetChoiceRefusesMissingAndDuplicateSets) {
  Ratiosets({L"Residential", L"Park", L"Commercial"});
  SetWebMode(0, 1);
  AreaSet(Span(main, 0), 1, 0.5);
  const int32_t second = AreaSet(Span(main, 0), 2, 0.6);
  AreaSet(Span(main, 1), 3, 0.6);
  for (const bool comments : {true, false}) {
    CAreaGridModel model(*m_doc, web, this);
    model.Setup(comments);
    const long row = model.RowOfId(second);
    const std::wstring heading = comments ? L"Coefficient set" : L"Coefficient set number";
    m_doc->SetModifiedFlag(false);
    // Set 1 is used by the other area set of the span.
    EXPECT_FALSE(model.SetCellListIndex(row, model.GetRatiosetColumnKey(), 0, true));
    EXPECT_EQ(model.GetLastMessage(), L"The " + heading + L" entered is a duplicate. Please enter a " + heading +
                                          L" that does not duplicate other " + heading + L".");
    // Choosing the row's own set again is no duplicate; nothing changes.
    EXPECT_TRUE(model.SetCellListIndex(row, model.GetRatiosetColumnKey(), 1, true));
    EXPECT_FALSE(m_doc->IsModified());
    // Set 3 is used on another span only.
    EXPECT_TRUE(model.SetCellListIndex(row, model.GetRatiosetColumnKey(), 2, true));
    EXPECT_EQ(Attr(second, L"asratiosetnum"), L"3");
    EXPECT_TRUE(m_doc->IsModified());
    model.SetCellListIndex(row, model.GetRatiosetColumnKey(), 1, false);
  }
  // A set that left the project after the list was built.
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  Store().DeleteRaitoSetObject(static_cast<int32_t>(Store().GetRaitoSetId(3)));
  EXPECT_FALSE(model.SetCellListIndex(model.RowOfId(second), kColRatioset, 2, false));
  EXPECT_EQ(model.GetLastMessage(),
            L"TheCoefficient set entered does not exist. Please enter a Coefficient set that does exist.");
  EXPECT_EQ(Attr(second, L"asratiosetnum"), L"2");
}

TEST_F(AreaGridModelTest, TypedValuesWriteOnlyRealChanges) {
  Ratiosets({L"a"});
  SetWebMode(0, 1);
  const int32_t id = AreaSet(Span(main, 0), 1, 0.5);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  m_views.Clear();
  m_doc->SetModifiedFlag(false);
  EXPECT_TRUE(model.SetCellDouble(0, kColArea, 0.5 + 1e-11, true));
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_TRUE(m_views.updates.empty());
  EXPECT_TRUE(model.SetCellDouble(0, kColArea, 0.75, true));
  EXPECT_DOUBLE_EQ(CHxAreaSet(Store().GetAreaSetObjectOriginal(id)).GetArea(), 0.75);
  EXPECT_TRUE(m_doc->IsModified());
  ASSERT_EQ(m_views.updates.size(), 1u);
  EXPECT_EQ(m_views.updates[0].code, 0x10800u);
  EXPECT_TRUE(model.SetCellDouble(0, kColHouseLeft, 4, true));
  EXPECT_TRUE(model.SetCellText(0, kColComment, L"north side", true));
  EXPECT_EQ(Attr(id, L"ascomment"), L"north side");
  EXPECT_DOUBLE_EQ(CHxAreaSet(Store().GetAreaSetObjectOriginal(id)).GetHousel(), 4);
  // The record went away under the grid.
  Store().DeleteAreaSetObject(id);
  EXPECT_FALSE(model.SetCellDouble(0, kColArea, 1, true));
  EXPECT_EQ(shown.back(), std::make_pair(std::wstring(L"Input value is invalid."), true));
}

TEST_F(AreaGridModelTest, FullKeyOffersNoInsertAndKeepsOneSet) {
  Ratiosets({L"a", L"b", L"c"});
  SetWebMode(0, 1);
  for (int32_t n = 1; n <= 3; ++n) AreaSet(Span(main, 0), n, 0.1 * n);
  AreaSet(Span(main, 1), 2, 0.4);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  ASSERT_EQ(model.GetRowCount(), 4);
  EXPECT_FALSE(model.CanInsertRows(0));
  EXPECT_TRUE(model.CanInsertRows(3));
  EXPECT_EQ(model.CreateRow(2, false), -1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(std::wstring(L"There is no space available in the coefficient set number."), true));
  EXPECT_EQ(model.GetRowCount(), 4);
  // Two of the three may go, not all three; the single set of the other span never.
  EXPECT_TRUE(model.CanProcessRows({0, 1}));
  EXPECT_FALSE(model.CanProcessRows({0, 1, 2}));
  EXPECT_FALSE(model.CanProcessRows({3}));
  m_doc->SetModifiedFlag(false);
  ASSERT_TRUE(model.DeleteRows({0, 1}));
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(model.GetRowCount(), 2);
  RecordPtrList<CAreaSet> left;
  Store().GetAreaSetObjectList(Span(main, 0), left);
  EXPECT_EQ(left.size(), 1u);
  EXPECT_EQ(model.CellText(0, kColOrder), L"1");
  EXPECT_EQ(model.CellText(1, kColOrder), L"2");
  // The freed numbers are offered again: the new set takes 1 and sits below its anchor.
  EXPECT_TRUE(model.CanInsertRows(0));
  const long row = model.CreateRow(0, true);
  ASSERT_EQ(row, 1);
  EXPECT_EQ(Attr(model.IdAt(row), L"asratiosetnum"), L"1");
  EXPECT_EQ(Attr(model.IdAt(row), L"asspanid"), std::to_wstring(Span(main, 0)));
  EXPECT_EQ(model.CellText(2, kColOrder), L"3");
}

TEST_F(AreaGridModelTest, PasteCopiesTakeTheLowestFreeSet) {
  Ratiosets({L"a", L"b", L"c"});
  SetWebMode(0, 1);
  const int32_t source = AreaSet(Span(main, 0), 2, 0.25, L"school");
  int32_t full[3];
  for (int32_t n = 1; n <= 3; ++n) full[n - 1] = AreaSet(Span(branch, 0), n, 0.1);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  EXPECT_TRUE(model.CanPasteObjects({source}));
  EXPECT_FALSE(model.CanPasteObjects({source, full[0]}));
  const std::vector<long> made = model.PasteObjects({full[0], source}, 0);
  ASSERT_EQ(made, std::vector<long>{1});
  const int32_t copy = model.IdAt(1);
  EXPECT_NE(copy, source);
  EXPECT_EQ(Attr(copy, L"ascomment"), Attr(source, L"ascomment"));
  // The span and numbers by value: the copy is written from a wrapper, the source as it was stored.
  const CObjectManager& store = Store();
  EXPECT_EQ(store.GetAreaSetObjectOriginal(copy)->GetSpanId(), store.GetAreaSetObjectOriginal(source)->GetSpanId());
  for (const wchar_t* key : {L"asarea", L"ashouser", L"ashousel"})
    EXPECT_EQ(store.GetAreaSetObjectOriginal(copy)->GetSubAttributeDouble(key, -1.0),
              store.GetAreaSetObjectOriginal(source)->GetSubAttributeDouble(key, -1.0))
        << key;
  EXPECT_EQ(Attr(copy, L"asratiosetnum"), L"1");
  for (long row = 0; row < model.GetRowCount(); ++row)
    EXPECT_EQ(model.CellText(row, kColOrder), std::to_wstring(row + 1));
}

TEST_F(AreaGridModelTest, OpeningRewritesOrderWithoutModifying) {
  Ratiosets({L"a", L"b"});
  SetWebMode(0, 1);
  const int32_t late = AreaSet(Span(branch, 0), 1, 0.1);
  const int32_t second = AreaSet(Span(main, 0), 2, 0.1);
  const int32_t first = AreaSet(Span(main, 0), 1, 0.1);
  Store().GetAreaSetObjectOriginal(first)->WriteSubAttribute(L"order", L"9");
  m_doc->SetModifiedFlag(false);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  // Routes in order, spans in flow order, sets by number.
  EXPECT_EQ(Attr(first, L"order"), L"1");
  EXPECT_EQ(Attr(second, L"order"), L"2");
  EXPECT_EQ(Attr(late, L"order"), L"3");
  EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(AreaGridModelTest, OtherViewsEditsKeepRowsAndFreeSetsCurrent) {
  Ratiosets({L"a", L"b"});
  SetWebMode(0, 1);
  const int32_t only = AreaSet(Span(main, 0), 1, 0.1);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  EXPECT_EQ(model.FreeRatioset(Span(main, 0)), 2);
  // Another view adds set 2 to the span: the hint reaches this grid.
  CHxAreaSet added;
  added.SetSpanid(Span(main, 0));
  added.SetRatiosetnum(2);
  CAreaSet* record = m_doc->Network().CreateAreaSet(&otherView, added);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(model.OnUpdate(&otherView, 0x20800, &added));
  CHxAreaSet addedRecord(record);
  EXPECT_FALSE(model.OnUpdate(&otherView, 0x20800, &addedRecord));
  EXPECT_EQ(model.GetRowCount(), 2);
  EXPECT_FALSE(model.FreeRatioset(Span(main, 0)).has_value());
  EXPECT_FALSE(model.CanInsertRows(0));
  // Its own hints are ignored.
  EXPECT_FALSE(model.OnUpdate(this, 0x40800, &addedRecord));
  EXPECT_EQ(model.GetRowCount(), 2);
  // Other views delete both: the last deletion closes the view.
  for (const int32_t id : {static_cast<int32_t>(record->GetObjectId()), only}) {
    const CHxAreaSet copy(Store().GetAreaSetObjectOriginal(id));
    ASSERT_TRUE(Store().DeleteAreaSetObject(id));
    EXPECT_EQ(model.OnUpdate(&otherView, 0x40800, &copy), id == only);
  }
  EXPECT_EQ(model.GetRowCount(), 0);
}

// A set another view adds takes its place in the web's listing (routes in order, spans in flow
// order, sets by number), and the rows below it their new orders; opening and renumbering
// write "order" alone, leaving the other stored texts as they were.
TEST_F(AreaGridModelTest, SetsAddedElsewhereTakeTheirListingPlace) {
  Ratiosets({L"a", L"b", L"c"});
  SetWebMode(0, 1);
  const int32_t first = AreaSet(Span(main, 0), 1, 0.1);
  const int32_t third = AreaSet(Span(main, 0), 3, 0.1);
  const int32_t later = AreaSet(Span(main, 2), 1, 0.1);
  const int32_t branchSet = AreaSet(Span(branch, 0), 1, 0.1);
  Store().GetAreaSetObjectOriginal(later)->WriteSubAttribute(L"asarea", L"0.250");
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  EXPECT_EQ(Attr(later, L"asarea"), L"0.250");
  const auto add = [&](int32_t span, int32_t number) {
    CHxAreaSet added;
    added.SetSpanid(span);
    added.SetRatiosetnum(number);
    CAreaSet* record = m_doc->Network().CreateAreaSet(&otherView, added);
    const CHxAreaSet wrapper(record);
    EXPECT_FALSE(model.OnUpdate(&otherView, 0x20800, &wrapper));
    return static_cast<int32_t>(record->GetObjectId());
  };
  const int32_t second = add(Span(main, 0), 2);  // between its span's sets 1 and 3
  const int32_t middle = add(Span(main, 1), 1);  // on a span without rows: after the span above
  const int32_t branchSecond = add(Span(branch, 0), 2);  // last
  // The rows' stored numbers once the grid shows them: each added set's own at once, the rows
  // below it when the grid next reads its orders.
  const auto expectRows = [&](const std::vector<int32_t>& expected) {
    ASSERT_EQ(model.GetRowCount(), static_cast<long>(expected.size()));
    for (long row = 0; row < model.GetRowCount(); ++row) {
      EXPECT_EQ(model.IdAt(row), expected[static_cast<size_t>(row)]) << row;
      EXPECT_EQ(model.CellText(row, kColOrder), std::to_wstring(row + 1)) << row;
      EXPECT_EQ(Attr(model.IdAt(row), L"order"), std::to_wstring(row + 1)) << row;
    }
  };
  EXPECT_EQ(Attr(branchSecond, L"order"), L"7");
  expectRows({first, second, third, middle, later, branchSet, branchSecond});
  EXPECT_EQ(Attr(later, L"asarea"), L"0.250");
  // Two additions leave rows behind; a deletion below them must not forget them.
  const int32_t laterSecond = add(Span(main, 2), 2);
  const int32_t middleSecond = add(Span(main, 1), 2);
  const CHxAreaSet gone(Store().GetAreaSetObjectOriginal(branchSet));
  ASSERT_TRUE(Store().DeleteAreaSetObject(branchSet));
  EXPECT_FALSE(model.OnUpdate(&otherView, 0x40800, &gone));
  expectRows({first, second, third, middle, middleSecond, later, laterSecond, branchSecond});
}

TEST_F(AreaGridModelTest, CurrentRowSetsTheCurrentRoute) {
  Ratiosets({L"a"});
  SetWebMode(0, 1);
  AreaSet(Span(main, 0), 1, 0.1);
  AreaSet(Span(branch, 0), 1, 0.1);
  CAreaGridModel model(*m_doc, web, this);
  model.Setup(true);
  EXPECT_EQ(model.FindFirstRowOfRoute(branch), 1);
  model.OnCurrentRowChanged(1);
  EXPECT_EQ(CHxWeb(Store().GetWebObjectOriginal(web)).GetWebcurrentrouteid(), branch);
}

}  // namespace dw::objectgrids::test
