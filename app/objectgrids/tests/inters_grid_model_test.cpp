// The underground-facility grid's rules over a document: the rows it keeps and leaves out, the
// placement check with its tolerances and message, the height-standard codes, the shape rules
// of width and height, the pipe-width key filter, sewer rows, slave mode and the notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/objectgrids/inters_grid_model.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"

namespace dw::objectgrids::test {

namespace {

// Edits single cells of CIntersGridModel and checks what each edit leaves in the records, the
// cell's text and look, the last message and the notices. Facility and SewerCrossing seed the
// store, Model builds the grid model over it, and the tests then address cells by row and column
// key. A setter's result says whether the input was taken, not whether it was sensible: a span
// number or distance that does not fit the route is stored and coloured, while unreadable input or
// a locked cell is mostly refused and leaves the record alone.
class IntersModel : public ObjectGridTest {
 protected:
  // A facility (water, shape 3 "Rectangle") crossing route `route`.
  int32_t Facility(int32_t route, int32_t order, const wchar_t* spanNumber = L"1", const wchar_t* distance = L"4") {
    // Shape 3 takes plain numbers for both width and height, so the tests can edit either one
    // without changing the shape first.
    CInters* facility = Add<CInters>(Store(), Net().Next());
    facility->WriteSubAttribute(L"ittype", L"0");
    facility->WriteSubAttribute(L"shape", L"3");
    facility->WriteSubAttribute(L"inwidth", L"0.5");
    facility->WriteSubAttribute(L"inheight", L"0.4");
    facility->WriteSubAttribute(L"itcol", L"2");
    facility->WriteSubAttribute(L"itrow", L"3");
    CIntPos* point = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(route),
                                  static_cast<uint32_t>(facility->GetObjectId()));
    point->WriteSubAttributeInt(L"order", order);
    point->WriteSubAttribute(L"ipspannum", spanNumber);
    point->WriteSubAttribute(L"ipindist", distance);
    point->WriteSubAttribute(L"iphilevel", L"0");
    point->WriteSubAttribute(L"ipouttext", L"W 300");
    return static_cast<int32_t>(point->GetObjectId());
  }
  // The branch route crossing the main route's second span.
  int32_t SewerCrossing(int32_t order) {
    // The pipe code is written to the crossed span because a sewer row shows its width from there;
    // the crossing itself stores none.
    CIntPos* point = Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(branch),
                                  static_cast<uint32_t>(Span(main, 1)));
    point->WriteSubAttributeInt(L"order", order);
    point->WriteSubAttribute(L"ipindist", L"5");
    SpanRecord(Span(main, 1))->WriteSubAttribute(L"spsecrecname", L"D300");
    return static_cast<int32_t>(point->GetObjectId());
  }
  // Slave mode is set before Setup, so the rows are built with it already in force. A second call
  // destroys the previous model.
  CIntersGridModel& Model(bool slave = false) {
    m_model = std::make_unique<CIntersGridModel>(*m_doc, web, this);
    m_model->SetSlaveMode(slave);
    m_model->Setup();
    return *m_model;
  }
  CIntPos* Point(int32_t id) { return Store().GetIntPosObjectOriginal(id); }
  std::wstring PointAttr(int32_t id, const wchar_t* key) { return Point(id)->GetSubAttribute(key); }
  // Reads through m_model, so Model has to be called first, and the row must hold a facility
  // because the pointer is used unchecked.
  std::wstring FacilityAttr(long row, const wchar_t* key) { return m_model->FacilityAt(row)->GetSubAttribute(key); }

  std::unique_ptr<CIntersGridModel> m_model;
};

TEST_F(IntersModel, RowsByOrderAndCrossingsWithNothingCrossedLeftOut) {
  const int32_t facility = Facility(main, 7);
  const int32_t sewer = SewerCrossing(3);
  // Crossings of the web whose other object is gone (the web lists a crossing by its route, so
  // a crossing without route never reaches the grid; one without facility or span does).
  for (int n = 0; n < 3; ++n) Add<CIntPos>(Store(), Net().Next(), static_cast<uint32_t>(main), 88888u + n);
  // Setup meets five crossings: two complete ones and three whose second link, 88888 to 88890,
  // finds no record.
  CIntersGridModel& model = Model();
  ASSERT_EQ(2, model.GetRowCount());
  // Order 3 sorts before order 7, although the facility was created first.
  EXPECT_EQ(sewer, model.IdAt(0));
  EXPECT_TRUE(model.IsSewerRow(0));
  EXPECT_EQ(facility, model.IdAt(1));
  // What a sewer row crosses is the span, so that record stands where a facility row has its
  // facility.
  EXPECT_EQ(Store().GetSpanObjectOriginal(Span(main, 1)), model.HeadingAt(0));
  // Orders renumbered from the top, the facility's with its crossing's.
  EXPECT_EQ(L"1", PointAttr(sewer, L"order"));
  EXPECT_EQ(L"2", PointAttr(facility, L"order"));
  EXPECT_EQ(L"2", FacilityAttr(1, L"order"));
  // All three dropped crossings are reported together in a single message.
  EXPECT_EQ(3, model.GetLeftOut());
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(L"We detected 3 underground facility of a type not supported by the HX.These data cannot be displayed.",
            shown[0].first);
  // The route of a sewer row is the one that does the crossing, not main, which owns the crossed
  // span.
  EXPECT_EQ(branch, model.RouteOfRow(0));
}

TEST_F(IntersModel, SpanNumberOutsideTheRouteIsKeptColouredAndReported) {
  const int32_t id = Facility(main, 1);
  CIntersGridModel& model = Model();
  // The main route has three spans, so 5 is out of range. The setter still returns true because
  // the number is kept; only the link to a span is reset to 0.
  EXPECT_TRUE(model.SetCellInt(0, kColItSpan, 5, true));
  EXPECT_EQ(L"5", PointAttr(id, L"ipspannum"));
  EXPECT_EQ(L"0", PointAttr(id, L"ipspanid"));
  EXPECT_EQ(L"Enter Span number in the range of 0 to Number of spans.", model.GetLastMessage());
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(model.GetLastMessage(), shown.back().first);
  EXPECT_EQ(IntersCellLook::kNg2, model.CellLook(0, kColItSpan).colour);
  // Only the cell at fault is coloured; the distance beside it keeps the normal background.
  EXPECT_EQ(IntersCellLook::kBackground, model.CellLook(0, kColItDistance).colour);
  // The same value again still reports; a span of the route clears the colour.
  shown.clear();
  EXPECT_TRUE(model.SetCellInt(0, kColItSpan, 5, true));
  EXPECT_EQ(1u, shown.size());
  EXPECT_TRUE(model.SetCellInt(0, kColItSpan, 3, false));
  // Number 3 is the third span, index 2 here, and the link is restored along with the colour.
  EXPECT_EQ(std::to_wstring(Span(main, 2)), PointAttr(id, L"ipspanid"));
  EXPECT_EQ(IntersCellLook::kBackground, model.CellLook(0, kColItSpan).colour);
  // Notices: span number (6) with the crossing's id.
  const uint32_t spanNumberChanged = (6u << 24) | doc::kHintChanged | doc::kHintIntPos;
  int count = 0;
  for (const auto& notice : m_views.notices) count += notice.flags == spanNumberChanged && notice.id == id;
  // Three edits give two notices: 5 and then 3 are changes, while the repeated 5 only shows its
  // message again.
  EXPECT_EQ(2, count);
}

TEST_F(IntersModel, DistanceAgainstTheSpanWithinTolerance) {
  const int32_t id = Facility(main, 1, L"1");  // the first span is 10 m
  CIntersGridModel& model = Model();
  // The far limit of the 10 m span has a small tolerance: an excess of 0.000009 passes and one of
  // 0.00002 does not. Valid distances follow the bad ones to show that the colour goes away again.
  const struct {
    double distance;
    IntersCellLook::Colour colour;
  } cases[] = {{0.0, IntersCellLook::kBackground},       {10.000009, IntersCellLook::kBackground},
               {10.00002, IntersCellLook::kNg1},         {-0.5, IntersCellLook::kNg1},
               {0.000004, IntersCellLook::kBackground},  {9.5, IntersCellLook::kBackground}};
  for (const auto& c : cases) {
    // The result is true for the bad distances too, since they are stored and merely coloured.
    EXPECT_TRUE(model.SetCellDouble(0, kColItDistance, c.distance, false));
    EXPECT_EQ(c.colour, model.CellLook(0, kColItDistance).colour) << c.distance;
  }
  // The last case, 9.5, is stored with six decimals.
  EXPECT_EQ(L"9.500000", PointAttr(id, L"ipindist"));
}

TEST_F(IntersModel, SpanNumberZeroWalksTheRouteFromTheChosenEnd) {
  // With span number 0 the distance runs along the whole route instead of within one span, and the
  // model works out which span it falls in.
  const int32_t id = Facility(main, 1, L"0", L"5");
  CIntersGridModel& model = Model();
  EXPECT_TRUE(model.SetCellDouble(0, kColItDistance, 12, false));  // 10 + 2: the second span
  EXPECT_EQ(std::to_wstring(Span(main, 1)), PointAttr(id, L"ipspanid"));
  // The distance of 12 stays as it is and is measured again from the other end, so changing the
  // direction alone must move the link to another span.
  EXPECT_TRUE(model.SetCellListIndex(0, kColItDirection, 1, false));  // from downstream: 30 m last span
  EXPECT_EQ(L"1", PointAttr(id, L"ipdistdir"));
  EXPECT_EQ(std::to_wstring(Span(main, 2)), PointAttr(id, L"ipspanid"));
  EXPECT_TRUE(model.SetCellDouble(0, kColItDistance, 61, false));  // beyond the 60 m route
  EXPECT_EQ(IntersCellLook::kNg1, model.CellLook(0, kColItDistance).colour);
}

TEST_F(IntersModel, HeightStandardCodesAndShapeRules) {
  const int32_t id = Facility(main, 1);
  CIntersGridModel& model = Model();
  // Pairs of list index and stored code. The two run differently from index 1 on: index 1 is
  // stored as 4, and indexes 2 to 4 as 1 to 3.
  const std::pair<int, const wchar_t*> codes[] = {{0, L"0"}, {1, L"4"}, {2, L"1"}, {3, L"2"}, {4, L"3"}};
  for (const auto& [index, code] : codes) {
    EXPECT_TRUE(model.SetCellListIndex(0, kColItHeightStd, index, false));
    EXPECT_EQ(code, PointAttr(id, L"iphilevel"));
    // The cell gives back the list index, so the stored code has to be mapped in both directions.
    EXPECT_EQ(std::to_wstring(index), model.CellText(0, kColItHeightStd));
  }
  // Rectangle: the height is typed; Circle: read-only 0, stored "0.0"; Rectangle again editable.
  EXPECT_FALSE(model.CellLook(0, kColItPipeHeight).readOnly);
  EXPECT_EQ(L"0.4000", model.CellText(0, kColItPipeHeight));
  EXPECT_TRUE(model.SetCellListIndex(0, kColItShape, 1, false));
  EXPECT_TRUE(model.CellLook(0, kColItPipeHeight).readOnly);
  EXPECT_TRUE(model.CellLook(0, kColItPipeHeight).grey);
  EXPECT_EQ(L"0.0000", model.CellText(0, kColItPipeHeight));
  // The stored text and the displayed one differ: the record holds 0.0 while the cell formats it
  // with four decimals.
  EXPECT_EQ(L"0.0", FacilityAttr(0, L"inheight"));
  EXPECT_TRUE(model.SetCellListIndex(0, kColItShape, 3, false));
  EXPECT_FALSE(model.CellLook(0, kColItPipeHeight).readOnly);
  EXPECT_TRUE(model.SetCellDouble(0, kColItPipeHeight, 0.123456, false));
  // Typed heights are rounded to four decimals before they are stored: 0.123456 becomes 0.1235.
  EXPECT_EQ(L"0.1235", FacilityAttr(0, L"inheight"));
  // Pipe code -> Square: a code as width becomes 0 with the column's decimals, a number stays.
  EXPECT_TRUE(model.SetCellListIndex(0, kColItShape, 0, false));
  // With shape 0 the width is free text, so a code is accepted.
  EXPECT_TRUE(model.SetCellText(0, kColItWidth, L"D300", false));
  EXPECT_EQ(L"D300", model.CellText(0, kColItWidth));
  EXPECT_TRUE(model.SetCellListIndex(0, kColItShape, 2, false));
  EXPECT_EQ(L"0.0000", FacilityAttr(0, L"inwidth"));
  EXPECT_TRUE(model.SetCellListIndex(0, kColItShape, 0, false));
  EXPECT_TRUE(model.SetCellText(0, kColItWidth, L"0.45", false));
  EXPECT_TRUE(model.SetCellListIndex(0, kColItShape, 2, false));
  // A width that already reads as a number is kept exactly as typed; it is not rewritten as
  // 0.4500.
  EXPECT_EQ(L"0.45", FacilityAttr(0, L"inwidth"));
  // A numeric shape rounds the typed width; a lone sign or point is refused with 2141.
  EXPECT_TRUE(model.SetCellText(0, kColItWidth, L"0.123456", false));
  EXPECT_EQ(L"0.1235", FacilityAttr(0, L"inwidth"));
  // Separators, exponents and trailing letters are refused as well, so reading just the leading
  // digits, such as 0.4 from 0.4a, would not be enough.
  for (const wchar_t* lone : {L"-", L".", L"+", L"12,5", L"1.2.3", L"1e3", L"0.4a"}) {
    EXPECT_FALSE(model.SetCellText(0, kColItWidth, lone, false)) << lone;
    EXPECT_EQ(L"Input value is invalid.", model.GetLastMessage());
    // A refused text leaves the last accepted width in place.
    EXPECT_EQ(L"0.1235", FacilityAttr(0, L"inwidth"));
  }
  // What plainly reads as a number is taken as that number.
  const std::pair<const wchar_t*, const wchar_t*> plain[] = {
      {L" 0.5 ", L"0.5000"}, {L"\uFF10\uFF0E\uFF16", L"0.6000"}, {L"\u22120.7", L"-0.7000"}};
  // Covers surrounding blanks, full-width digits with a full-width point, and the Unicode minus
  // sign. The stored text is plain ASCII with four decimals, and a negative width passes this
  // check.
  for (const auto& [typed, stored] : plain) {
    EXPECT_TRUE(model.SetCellText(0, kColItWidth, typed, false)) << testing::PrintToString(std::wstring(typed));
    EXPECT_EQ(stored, FacilityAttr(0, L"inwidth"));
  }
  // Lines and rows: "itcol" and "itrow"; flags stored as 1 - index.
  EXPECT_TRUE(model.SetCellInt(0, kColItLines, 4, false));
  EXPECT_TRUE(model.SetCellInt(0, kColItRows, 5, false));
  EXPECT_EQ(L"4", FacilityAttr(0, L"itcol"));
  EXPECT_EQ(L"5", FacilityAttr(0, L"itrow"));
  // Index 1 is stored as 1 - 1 = 0 and read back as 1 - 0 = 1.
  EXPECT_TRUE(model.SetCellListIndex(0, kColItDrawing, 1, false));
  EXPECT_EQ(L"0", PointAttr(id, L"ipdrawflg"));
  EXPECT_EQ(L"1", model.CellText(0, kColItDrawing));
  // An index outside the list is refused with a message that names the column.
  EXPECT_FALSE(model.SetCellListIndex(0, kColItRefStd, 3, true));
  EXPECT_EQ(L"Invalid input value for Reference standard.", model.GetLastMessage());
}

TEST_F(IntersModel, SewerRowsShowTheSpanAndRefuseFacilityValues) {
  SewerCrossing(1);
  Facility(main, 2);
  // The class of a sewer row is stored nowhere on the crossing; it follows the web's mode, so the
  // model is built anew for each one.
  for (const int32_t disposal : {2, 1}) {
    SetWebMode(disposal, 0);
    CIntersGridModel& model = Model();
    EXPECT_EQ(disposal == 2 ? L"1" : L"2", model.CellText(0, kColItClass)) << disposal;  // Storm / Sanitary
  }
  CIntersGridModel& model = Model();
  // A sewer row has no facility to read, so its shape is fixed at pipe code, its height at 0 and
  // its lines and rows at 1.
  EXPECT_EQ(L"0", model.CellText(0, kColItShape));
  EXPECT_EQ(L"D300", model.CellText(0, kColItWidth));
  EXPECT_EQ(L"0.0000", model.CellText(0, kColItPipeHeight));
  EXPECT_EQ(L"1", model.CellText(0, kColItLines));
  EXPECT_EQ(L"1", model.CellText(0, kColItRows));
  for (const int32_t key : {kColItHeightStd, kColItClass, kColItShape, kColItPipeHeight, kColItLines, kColItRows})
    EXPECT_TRUE(model.CellLook(0, key).readOnly && model.CellLook(0, key).grey) << key;
  // The width stays open because it writes the section code of the span.
  EXPECT_FALSE(model.CellLook(0, kColItWidth).readOnly);
  EXPECT_FALSE(model.SetCellListIndex(0, kColItClass, 3, true));
  EXPECT_EQ(L"Cell (Class) is read-only. The value of the read-only cell cannot be changed.", model.GetLastMessage());
  EXPECT_FALSE(model.SetCellInt(0, kColItLines, 2, false));
  // The wording depends on the cell: the locked class is reported as read-only, the locked line
  // count as an invalid value.
  EXPECT_EQ(L"Invalid input value for Number of lines.", model.GetLastMessage());
  // The crossing's own settings still apply; a fixed section code is kept.
  EXPECT_TRUE(model.SetCellListIndex(0, kColItWidthDef, 1, false));
  // This flag is also stored as 1 - index, so index 1 gives 0.
  EXPECT_EQ(L"0", model.PointAt(0)->GetSubAttribute(L"widthdefflg"));
  EXPECT_TRUE(model.SetCellText(0, kColItWidth, L"D350", false));
  EXPECT_EQ(L"D350", SpanRecord(Span(main, 1))->GetSubAttribute(L"spsecrecname"));
  SpanRecord(Span(main, 1))->WriteSubAttribute(L"secrecfixflg", L"1");
  EXPECT_TRUE(model.CellLook(0, kColItWidth).readOnly);
  // With the section code fixed the setter still returns true, but D350 stays; a caller cannot
  // tell from the result that nothing was written.
  EXPECT_TRUE(model.SetCellText(0, kColItWidth, L"D400", false));
  EXPECT_EQ(L"D350", SpanRecord(Span(main, 1))->GetSubAttribute(L"spsecrecname"));
}

TEST_F(IntersModel, SlaveModeFixesRouteSpanAndClass) {
  Facility(main, 1);
  CIntersGridModel& model = Model(true);
  // These columns are locked even on a facility row, where they can otherwise be edited.
  for (const int32_t key : {kColItRoute, kColItSpan, kColItClass})
    EXPECT_TRUE(model.CellLook(0, key).readOnly && model.CellLook(0, key).grey) << key;
  EXPECT_FALSE(model.CellLook(0, kColItDistance).readOnly);
  EXPECT_FALSE(model.SetCellListIndex(0, kColItClass, 4, true));
  // Slave mode gives the general message here, not the read-only one that a sewer row's class
  // gives.
  EXPECT_EQ(L"Input value is invalid.", model.GetLastMessage());
  EXPECT_EQ(L"0", FacilityAttr(0, L"ittype"));
  const std::vector<ObjectColumn> slave = IntersColumnSet(true), normal = IntersColumnSet(false);
  ASSERT_EQ(20u, normal.size());
  // The column set and CellLook both carry the lock, so a change to one has to be made in the
  // other. Indexes 1 and 2 are locked only in slave mode; 0, 3 and 18 are locked in the normal set
  // too.
  EXPECT_TRUE(slave[1].readOnly && slave[2].readOnly);
  EXPECT_FALSE(normal[1].readOnly || normal[2].readOnly);
  EXPECT_TRUE(normal[0].readOnly && normal[3].readOnly && normal[18].readOnly);
  EXPECT_FALSE(normal[19].readOnly);
}

TEST_F(IntersModel, RouteNumberAndLeaderString) {
  const int32_t id = Facility(main, 1, L"1", L"3");
  CIntersGridModel& model = Model();
  EXPECT_FALSE(model.SetCellText(0, kColItRoute, L"9", true));
  EXPECT_EQ(L"The specified route number ( 9 ) does not exist.", model.GetLastMessage());
  EXPECT_FALSE(model.SetCellText(0, kColItRoute, L"", true));
  EXPECT_EQ(L"Enter the route number.", model.GetLastMessage());
  // As an input method commits it: full-width digits name the route that reads the same.
  EXPECT_FALSE(model.SetCellText(0, kColItRoute, L"９", true));
  // The message repeats the number as it was typed, in full-width form.
  EXPECT_EQ(L"The specified route number ( ９ ) does not exist.", model.GetLastMessage());
  EXPECT_EQ(main, model.RouteOfRow(0));
  EXPECT_TRUE(model.SetCellText(0, kColItRoute, L"２", false));
  EXPECT_EQ(branch, model.RouteOfRow(0));
  // The cell shows the route's own number, not the full-width text that was typed.
  EXPECT_EQ(L"2", model.CellText(0, kColItRoute));
  // Span number 1 is looked up again on the new route, so the link moves from main's first span to
  // that of the branch.
  EXPECT_EQ(std::to_wstring(Span(branch, 0)), PointAttr(id, L"ipspanid"));
  // An unchanged leader text sends nothing; a new one the leader notice (5).
  m_views.notices.clear();
  EXPECT_TRUE(model.SetCellText(0, kColItLeader, L"W 300", false));
  EXPECT_TRUE(m_views.notices.empty());
  // An empty leader text is a valid value and counts as a change.
  EXPECT_TRUE(model.SetCellText(0, kColItLeader, L"", false));
  EXPECT_EQ(L"", PointAttr(id, L"ipouttext"));
  // Exactly one notice is expected: sending it twice, or adding a general one, would fail here.
  ASSERT_EQ(1u, m_views.notices.size());
  EXPECT_EQ((5u << 24) | doc::kHintChanged | doc::kHintIntPos, m_views.notices[0].flags);
  EXPECT_TRUE(m_doc->IsModified());
}

}  // namespace

}  // namespace dw::objectgrids::test
