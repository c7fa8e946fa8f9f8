// The layer settings grid's rules on a pen view of every pen type: the layer colour the first
// item of a layer gives the rest, edits of layer names, line types and colours, the spin cells'
// wrapping and refusals, the shading of mixed groups, and the pens' edited marks.
#include "sectionview/layer_grid_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entities/format/disp_pen.h"
#include "entities/format/hx_drawpendat.h"
#include "test_support/language_scope.h"

namespace dw::outputs {
namespace {

// One pen of each of the 92 types on layer "L" with layer colour 7; rows 0 and 1 of the
// standard view are types 1 and 2, row 6 is the group of type 7 (pens 71 and 72).
struct LayerPens {
  LayerPens() {
    for (int32_t type = 1; type <= 92; ++type) {
      auto pen = std::make_unique<CHxDrawpendat>();
      pen->SetDpdtype(type);
      // Every value in range, so that the pen view corrects (and marks) nothing.
      for (auto set : {&CHxDrawpendat::SetDpltype, &CHxDrawpendat::SetDpltypescal, &CHxDrawpendat::SetDplcolor,
                       &CHxDrawpendat::SetDplwidth, &CHxDrawpendat::SetDpltypedxf, &CHxDrawpendat::SetDplcolordxf,
                       &CHxDrawpendat::SetDplcolorsfc, &CHxDrawpendat::SetDplwidthp21, &CHxDrawpendat::SetDplcolorp21,
                       &CHxDrawpendat::SetDplwidthsfc})
        (pen.get()->*static_cast<int (CHxDrawpendat::*)(int32_t)>(set))(1);
      pen->SetDpltypesfc(1);
      pen->SetDpltypep21(1);
      pen->SetDplcolorlayer(7);
      // The three output formats have a layer name each. The tests change the DXF one, which is
      // the name the grid's layer colours are keyed by here.
      pen->SetDplayerdxf(L"L");
      pen->SetDplayersfc(L"L");
      pen->SetDplayerp21(L"L");
      owned.push_back(std::move(pen));
      pens.push_back(owned.back().get());
    }
  }
  // Types count from 1 and the pens are stored in type order, so type 71 sits at index 70. The
  // type must be within 1 to 92.
  CHxDrawpendat* Pen(int32_t type) { return pens[static_cast<size_t>(type - 1)]; }
  // Called after a test has changed its pens, so that the view starts from those values, and
  // before the grid rules are made on the tree.
  void Build() { tree.Initialize(pens, dw::CAttributeMap()); }
  // Owns the pens; the raw pointers in pens refer to them. Members are destroyed in reverse order,
  // so the tree and the pointer list go before the pens do.
  std::vector<std::unique_ptr<CHxDrawpendat>> owned;
  std::vector<CHxDrawpendat*> pens;
  CDispPen tree;
};

// Every cell shown, as the grid fills its sheet.
void ShowAll(CLayerGridRules& rules) {
  // Showing a cell is more than reading it: the first row shown on a layer fixes that layer's
  // colour and later rows are brought into line. Tests therefore run this before ClearChanged, to
  // keep those corrections apart from the edit under test.
  for (int32_t row = 0; row < rules.RowCount(); ++row)
    for (int32_t column = 0; column < kLayerColumns; ++column) rules.ShowCell(row, column);
}

// Searches the grid's rows only. A pen inside a group has no row of its own, so a group is looked
// up by its own type, such as 7 for pens 71 and 72.
int32_t RowOfType(const CLayerGridRules& rules, int32_t type) {
  for (int32_t row = 0; row < rules.RowCount(); ++row)
    if (rules.Item(row)->GetDpdtype() == type) return row;
  return -1;
}

// An item may have no pen behind it, and then counts as not edited.
bool Edited(CDispPenItem* item) { return item->GetHxDrawpendat() && item->GetHxDrawpendat()->IsEdit(); }

TEST(LayerGridRules, TheFirstItemShownOnALayerGivesItsColourToTheOthers) {
  test::CEnglishScope english;
  LayerPens pens;
  pens.Pen(1)->SetDplayerdxf(L"A");
  pens.Pen(1)->SetDplcolorlayer(3);
  pens.Pen(2)->SetDplayerdxf(L"A");
  pens.Pen(2)->SetDplcolorlayer(5);
  pens.Build();
  CLayerGridRules rules(pens.tree);
  // 92 pens make 55 rows, because the members of a group share one.
  ASSERT_EQ(rules.RowCount(), 55);
  // The order of these two calls decides the outcome. Row 0 is shown first and sets layer A to 3;
  // row 1 then has its 5 replaced by 3, which marks its pen as edited and the grid as changed.
  EXPECT_EQ(rules.ShowCell(0, kLayerColLayerColour), L"3");
  EXPECT_EQ(rules.ShowCell(1, kLayerColLayerColour), L"3");
  EXPECT_FALSE(Edited(rules.Item(0)));
  EXPECT_TRUE(Edited(rules.Item(1)));
  EXPECT_TRUE(rules.IsChanged());
  EXPECT_EQ(rules.LayerColours().at(L"A"), 3);

  // Seven on one item of "A" gives every item of "A" seven.
  ShowAll(rules);
  rules.ClearChanged();
  std::vector<int32_t> rewritten;
  ASSERT_TRUE(rules.SetSpin(1, kLayerColLayerColour, kSpinTyped, L"7", rewritten));
  EXPECT_EQ(rules.Item(0)->GetDplcolorlayer(), 7);
  EXPECT_EQ(rules.Item(1)->GetDplcolorlayer(), 7);
  EXPECT_TRUE(Edited(rules.Item(0)));
  // The edited row comes first, followed by the other rows whose colour changed with it, so the
  // caller knows which cells to draw again.
  EXPECT_EQ(rewritten, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(rules.LayerColours().at(L"A"), 7);
  EXPECT_EQ(rules.Item(2)->GetDplcolorlayer(), 7) << "layer L had seven already";
}

TEST(LayerGridRules, RenamingALayerTakesTheExistingLayersColourOrGivesItsOwn) {
  LayerPens pens;
  pens.Pen(3)->SetDplayerdxf(L"B");
  pens.Pen(3)->SetDplcolorlayer(4);
  pens.Build();
  CLayerGridRules rules(pens.tree);
  // Makes the colours of L and B known; the rename below looks the new name up among them.
  ShowAll(rules);
  const int32_t row = RowOfType(rules, 1);
  std::vector<int32_t> rewritten;
  // B already has colour 4, so the row gives up its 7 for 4 and is reported for redrawing.
  ASSERT_TRUE(rules.SetLayerName(row, L"B", rewritten));
  EXPECT_EQ(rules.Item(row)->GetDplayerdxf(), L"B");
  EXPECT_EQ(rules.Item(row)->GetDplcolorlayer(), 4);
  EXPECT_EQ(rewritten, (std::vector<int32_t>{row}));
  EXPECT_TRUE(Edited(rules.Item(row)));

  rewritten.clear();
  const int32_t other = RowOfType(rules, 2);
  // C is new, so nothing overrides the row's colour: it stays 7, becomes the colour of C, and no
  // row needs rewriting.
  ASSERT_TRUE(rules.SetLayerName(other, L"C", rewritten));
  EXPECT_EQ(rules.Item(other)->GetDplcolorlayer(), 7);
  EXPECT_TRUE(rewritten.empty());
  EXPECT_EQ(rules.LayerColours().at(L"C"), 7);
  // The same name again changes nothing.
  EXPECT_FALSE(rules.SetLayerName(other, L"C", rewritten));
}

TEST(LayerGridRules, SpinCellsWrapAndRefuseTypedValuesOutsideTheirRange) {
  struct Case {
    int32_t current, kind;
    const wchar_t* typed;
    int32_t min, max, expected;
  };
  // Stepping past an end wraps: up from 256 gives 1, down from 1 gives the maximum. Typed text is
  // never wrapped or cut to the range: 300, 0, an empty text and "40x" all leave 12 as it was,
  // while " 9 " is accepted with its blanks.
  const Case cases[] = {
      {256, kSpinUp, L"", 1, 256, 1},     {1, kSpinDown, L"", 1, 256, 256},  {255, kSpinUp, L"", 1, 255, 1},
      {1, kSpinDown, L"", 1, 255, 255},   {12, kSpinUp, L"", 1, 256, 13},    {12, kSpinDown, L"", 1, 256, 11},
      {12, kSpinTyped, L"300", 1, 256, 12}, {12, kSpinTyped, L"0", 1, 255, 12}, {12, kSpinTyped, L"256", 1, 256, 256},
      {12, kSpinTyped, L"40x", 1, 256, 12}, {12, kSpinTyped, L"", 1, 256, 12},  {12, kSpinTyped, L" 9 ", 1, 255, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextSpinValue(c.current, c.kind, c.typed, c.min, c.max), c.expected)
        << c.current << " kind " << c.kind << " '" << c.typed << "'";

  test::CEnglishScope english;
  LayerPens pens;
  // 256 is the top of the colour cell's range and is shown as ByLayer, so one step up gives 1 and
  // one step down returns to ByLayer.
  pens.Pen(1)->SetDplcolordxf(256);
  pens.Build();
  CLayerGridRules rules(pens.tree);
  ShowAll(rules);
  rules.ClearChanged();
  std::vector<int32_t> rewritten;
  EXPECT_EQ(rules.ShowCell(0, kLayerColColour), L"ByLayer");
  ASSERT_TRUE(rules.SetSpin(0, kLayerColColour, kSpinUp, L"", rewritten));
  EXPECT_EQ(rules.ShowCell(0, kLayerColColour), L"1");
  ASSERT_TRUE(rules.SetSpin(0, kLayerColColour, kSpinDown, L"", rewritten));
  EXPECT_EQ(rules.ShowCell(0, kLayerColColour), L"ByLayer");
  rules.ClearChanged();
  EXPECT_FALSE(rules.SetSpin(0, kLayerColColour, kSpinTyped, L"300", rewritten));
  // The layer colour does not accept 0 either. A refused value returns false and leaves the pen
  // and the changed mark alone.
  EXPECT_FALSE(rules.SetSpin(0, kLayerColLayerColour, kSpinTyped, L"0", rewritten));
  EXPECT_FALSE(rules.IsChanged());
  EXPECT_EQ(rules.Item(0)->GetDplcolordxf(), 256);
  EXPECT_EQ(rules.Item(0)->GetDplcolorlayer(), 7);
}

TEST(LayerGridRules, AMixedGroupIsShadedUntilALineTypeIsChosen) {
  test::CEnglishScope english;
  LayerPens pens;
  // The two pens of one group get different line types, which is what makes the group's cell
  // mixed.
  pens.Pen(71)->SetDpltypedxf(2);
  pens.Pen(72)->SetDpltypedxf(4);
  pens.Build();
  CLayerGridRules rules(pens.tree);
  const int32_t group = RowOfType(rules, 7);
  ASSERT_GE(group, 0);
  ASSERT_EQ(rules.Item(group)->GetChildItemArray().size(), 2u);
  EXPECT_TRUE(rules.IsMixed(group, kLayerColLineType));
  EXPECT_EQ(rules.CellShade(group, kLayerColLineType, 0xFFFFFF), kLayerMixedShade);
  // Shading goes by column: both pens are on layer L, so the layer cell keeps the background
  // colour passed in.
  EXPECT_EQ(rules.CellShade(group, kLayerColLayer, 0xFFFFFF), 0xFFFFFFu);
  EXPECT_EQ(rules.ShowCell(group, kLayerColLineType), L"Dashed") << "the first pen's line type";
  EXPECT_FALSE(rules.IsMixed(RowOfType(rules, 1), kLayerColLineType));

  // The argument is a position in the list, counted from 0, while the pen stores a number counted
  // from 1: position 4 is stored as 5. The choice goes to both pens of the group, which ends the
  // mixed state.
  ASSERT_TRUE(rules.SetLineType(group, 4));  // "Double Dash"
  EXPECT_FALSE(rules.IsMixed(group, kLayerColLineType));
  for (CDispPenItem* child : rules.Item(group)->GetChildItemArray()) {
    EXPECT_EQ(child->GetDpltypedxf(), 5);
    EXPECT_TRUE(Edited(child));
  }
  EXPECT_EQ(rules.ShowCell(group, kLayerColLineType), L"Double Dash");
  EXPECT_FALSE(rules.SetLineType(group, 4)) << "the same choice again";
  EXPECT_FALSE(rules.SetLineType(group, 5)) << "no such list entry";
}

TEST(LayerGridRules, WithoutAnEditTheCallersPensStayUntouched) {
  test::CEnglishScope english;
  LayerPens pens;
  pens.Build();
  {
    CLayerGridRules rules(pens.tree);
    ShowAll(rules);
    // Every pen on L already has colour 7, so showing the whole grid finds nothing to bring into
    // line.
    EXPECT_FALSE(rules.IsChanged());
    EXPECT_EQ(rules.ShowCell(0, kLayerColOrder), L"1");
    EXPECT_FALSE(rules.ShowCell(0, kLayerColItem).empty());
  }
  // Copies the view's values back to the caller's pens. Without an edit this must not set a single
  // edited mark.
  pens.tree.SaveTo(pens.pens);
  for (const CHxDrawpendat* pen : pens.pens) EXPECT_FALSE(pen->IsEdit()) << pen->GetDpdtype();

  // An edit reaches the caller's pen through the pen view, with its edited mark.
  CLayerGridRules rules(pens.tree);
  std::vector<int32_t> rewritten;
  ASSERT_TRUE(rules.SetLayerName(0, L"Sewer", rewritten));
  pens.tree.SaveTo(pens.pens);
  EXPECT_EQ(pens.Pen(1)->GetDplayerdxf(), L"Sewer");
  EXPECT_TRUE(pens.Pen(1)->IsEdit());
  // Pen 2 stays on L and unmarked: renaming the layer of one row does not rename it for the
  // others.
  EXPECT_FALSE(pens.Pen(2)->IsEdit());
}

}  // namespace
}  // namespace dw::outputs
