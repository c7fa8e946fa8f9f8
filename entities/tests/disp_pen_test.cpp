// The pen tree: its three views over shared items, the copies it corrects, values written to a
// row reaching the pens below it, and writing the copies back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entities/format/disp_pen.h"

namespace {

// One pen of each of the 92 types, colour and widths in range.
struct PenArray {
  PenArray() {
    for (int32_t type = 1; type <= 92; ++type) {
      auto pen = std::make_unique<CHxDrawpendat>();
      pen->SetDpdtype(type);
      for (auto set : {&CHxDrawpendat::SetDpltype, &CHxDrawpendat::SetDpltypescal, &CHxDrawpendat::SetDplcolor,
                       &CHxDrawpendat::SetDplwidth, &CHxDrawpendat::SetDpltypedxf, &CHxDrawpendat::SetDplcolordxf,
                       &CHxDrawpendat::SetDplcolorsfc, &CHxDrawpendat::SetDplwidthp21, &CHxDrawpendat::SetDplcolorp21,
                       &CHxDrawpendat::SetDplwidthsfc})
        (pen.get()->*static_cast<int (CHxDrawpendat::*)(int32_t)>(set))(1);
      pen->SetDpltypesfc(1);
      pen->SetDpltypep21(1);
      pen->SetDplayerdxf(L"L");
      pen->SetDplayersfc(L"L");
      pen->SetDplayerp21(L"L");
      owned.push_back(std::move(pen));
      pens.push_back(owned.back().get());
    }
  }
  CHxDrawpendat* Pen(int32_t type) { return pens[static_cast<size_t>(type - 1)]; }
  std::vector<std::unique_ptr<CHxDrawpendat>> owned;
  std::vector<CHxDrawpendat*> pens;
};

TEST(DispPen, ViewsRowsAndOrders) {
  CDispPen tree;
  EXPECT_EQ(CDispPen::VIEWMODE_DETAIL, tree.GetViewMode());
  EXPECT_EQ(23, tree.GetCount(CDispPen::VIEWMODE_SIMPLE));
  EXPECT_EQ(55, tree.GetCount(CDispPen::VIEWMODE_STANDARD));
  EXPECT_EQ(78, tree.GetCount(static_cast<CDispPen::VIEWMODE>(7)));
  EXPECT_THROW(tree.GetOrder(CDispPen::VIEWMODE_SIMPLE, 13, 0), dw::CInvalidArgException);

  PenArray array;
  tree.Initialize(array.pens, dw::CAttributeMap());
  EXPECT_EQ(23u, tree.GetSimpleArray().size());
  EXPECT_EQ(55u, tree.GetStandardArray().size());
  EXPECT_EQ(78u, tree.GetDetailArray().size());
  const CDispPenItem* pipes = tree.GetDispPenItemByIndex(CDispPen::VIEWMODE_SIMPLE, 3);
  EXPECT_EQ(L"管渠", pipes->GetDummyString());
  EXPECT_EQ(13u, pipes->GetChildItemArray().size());
  EXPECT_EQ(tree.FindHxDrawpendat(7, 0), pipes->GetHxDrawpendat());
  const CDispPenItem* seven = tree.FindDispPenItem(7, 0);
  ASSERT_EQ(2u, seven->GetChildItemArray().size());
  EXPECT_EQ(71u, seven->GetChildItem(0)->GetType());
  EXPECT_EQ(72u, seven->GetChildItem(1)->GetType());
  EXPECT_EQ(nullptr, seven->GetChildItem(2));
  EXPECT_EQ(seven, pipes->FindChildItemArray(7, 0, -1));
  EXPECT_EQ(nullptr, pipes->FindChildItemArray(7, 0, 1));
  EXPECT_EQ(0, tree.GetOrder(CDispPen::VIEWMODE_STANDARD, 13, 0));
  EXPECT_EQ(7, tree.GetOrder(CDispPen::VIEWMODE_SIMPLE, 13, 0));
  EXPECT_EQ(-1, tree.GetIndex(CDispPen::VIEWMODE_DETAIL, 7, 0));
  EXPECT_THROW(tree.GetDispPenItemByType(CDispPen::VIEWMODE_DETAIL, 7, 0), dw::CInvalidArgException);
  EXPECT_THROW(tree.GetDispPenItemByIndex(CDispPen::VIEWMODE_SIMPLE, 23), dw::CInvalidArgException);
  // The copies take their position in the display order; type 1 (position 0) keeps its own.
  EXPECT_EQ(7, tree.FindHxDrawpendat(71, 0)->GetOrder());
  EXPECT_EQ(43, tree.FindHxDrawpendat(13, 0)->GetOrder());
  // Getters of a pair without an item and of an item without a pen.
  EXPECT_EQ(1, tree.GetDplcolorlayer(99, 0));
  CDispPenItem bare(5, 0, nullptr);
  EXPECT_EQ(7, bare.GetDplcolorlayer());
  EXPECT_EQ(0, bare.GetDpdpen());
}

TEST(DispPen, CopiesAreCorrectedFromTheDefaultsAndMarkedEdited) {
  PenArray array;
  array.Pen(49)->SetDplcolor(3);
  array.Pen(13)->SetDplcolor(5);
  // A pen read without its colour holds 0, outside the range.
  dw::CAttributeMap raw;
  raw.SetAt(L"dpdtype", L"20");
  array.Pen(20)->Initialize(raw);
  dw::CAttributeMap defaults;
  defaults.SetAt(L"dplcolor", L"4");
  CDispPen tree;
  tree.Initialize(array.pens, defaults);
  EXPECT_EQ(3, tree.FindHxDrawpendat(13, 0)->GetDplcolor());  // shows its first child's values
  EXPECT_FALSE(tree.FindHxDrawpendat(13, 0)->IsEdit());
  const CHxDrawpendat* corrected = tree.FindHxDrawpendat(20, 0);
  EXPECT_EQ(4, corrected->GetDplcolor());
  EXPECT_TRUE(corrected->IsEdit());
  EXPECT_EQ(0, array.Pen(20)->GetDplcolor());  // the array's pen is not touched

  // Without a usable default the value stays, and the copy is still marked.
  CDispPen bare;
  bare.Initialize(array.pens, dw::CAttributeMap());
  EXPECT_EQ(0, bare.FindHxDrawpendat(20, 0)->GetDplcolor());
  EXPECT_TRUE(bare.FindHxDrawpendat(20, 0)->IsEdit());
}

TEST(DispPen, RowsPassValuesDownAndSaveToWritesThemBack) {
  PenArray array;
  auto unknown = std::make_unique<CHxDrawpendat>();
  unknown->SetDpdtype(200);
  unknown->SetDplcolor(9);
  array.pens.push_back(unknown.get());
  CDispPen tree;
  tree.Initialize(array.pens, dw::CAttributeMap());
  const uint32_t pipeTypes[] = {7, 71, 72, 8, 73, 74, 9, 75, 76, 37, 38, 77, 78};

  tree.SetDplcolor(17, 0, 2460);
  for (uint32_t type : pipeTypes) EXPECT_EQ(1, tree.GetDplcolor(type, 0)) << type;
  tree.SetDplcolor(5, 0, 2460);
  for (uint32_t type : pipeTypes) EXPECT_EQ(5, tree.GetDplcolor(type, 0)) << type;

  // The mirror reaches the children's P21 colour even when the row's own is not mirrored.
  tree.SetDplcolorsfc(4, false, 7, 0);
  for (uint32_t type : {7u, 71u, 72u}) EXPECT_EQ(4, tree.GetDplcolorsfc(type, 0));
  EXPECT_EQ(1, tree.GetDplcolorp21(7, 0));
  EXPECT_EQ(4, tree.GetDplcolorp21(71, 0));
  EXPECT_EQ(4, tree.GetDplcolorp21(72, 0));

  CDispPenItem* seven = tree.FindDispPenItem(7, 0);
  EXPECT_TRUE(seven->GetState(L"dplcolor"));
  tree.FindDispPenItem(72, 0)->SetDplcolor(6, false);
  EXPECT_FALSE(seven->GetState(L"dplcolor"));
  EXPECT_TRUE(seven->GetState(L"dpltypescal"));
  tree.FindDispPenItem(72, 0)->SetDplayersfc(L"X", false, false);
  EXPECT_FALSE(seven->GetState(L"dplayersfc"));

  tree.FindHxDrawpendat(72, 0)->SetEditFlg(true);
  tree.SaveTo(array.pens);
  EXPECT_EQ(6, array.Pen(72)->GetDplcolor());
  EXPECT_TRUE(array.Pen(72)->IsEdit());
  EXPECT_EQ(8, array.Pen(72)->GetOrder());
  EXPECT_EQ(9, unknown->GetDplcolor());
}

}  // namespace
