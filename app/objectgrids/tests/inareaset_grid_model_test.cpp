// The area-set dialog's rules: its columns per web, the free coefficient set that gates Add and
// Insert, the delete rule, the edit marks (with the 1e-5 tolerance), the coefficient-set
// choice, and the caller's write-back after OK (nothing reaches the store before it).
#include <gtest/gtest.h>

#include "app/objectgrids/inareaset_grid_model.h"
#include "app/objectgrids/tests/objectgrid_fixture.h"

namespace dw::objectgrids::test {

class InareasetGridModelTest : public ObjectGridTest {
 protected:
  InareasetGridModelTest() {
    Ratiosets({L"Residential", L"Park", L"Commercial"});
    inflow = static_cast<int32_t>(Store().CreateAreaInq(main, KeyValueArray{CKeyValue(L"arspannum", L"1")})->GetObjectId());
    // The store gives a new inflow a companion area set; these tests list their own.
    Store().DeleteAreaInqInareaset(inflow);
  }
  int32_t StoredSet(int32_t number, double area) {
    int32_t id = 0;
    EXPECT_TRUE(Store().CreateInareaset(
        inflow, KeyValueArray{CKeyValue(L"iasratiosetnum", std::to_wstring(number)), CKeyValue(L"iasarea", FormatW(L"%.4f", area))},
        &id));
    return id;
  }
  size_t StoredCount() {
    IdList ids;
    Store().GetInareasetIdList(inflow, ids);
    return ids.size();
  }
  // The dialog over the inflow's stored sets, as the inflow grid opens it.
  std::unique_ptr<CInareasetGridModel> Open(int32_t disposal = 0) {
    list = LoadInareasetList(Store(), inflow);
    auto model = std::make_unique<CInareasetGridModel>(inflow, disposal, CInareasetGridModel::kInArea, Store());
    model->SetAreaSetList(list);
    model->Setup(true);
    return model;
  }
  ~InareasetGridModelTest() override { ClearCHxAreasetPtrArray(list); }

  int32_t inflow = 0;
  std::vector<CHxAreaSet*> list;
};

TEST_F(InareasetGridModelTest, ColumnsFollowTheDisposalType) {
  for (const auto& [disposal, expected] :
       {std::pair{1, std::vector<int32_t>{2130, 2181, 2182, 2751}}, std::pair{0, std::vector<int32_t>{2130, 2009, 2751}},
        std::pair{3, std::vector<int32_t>{2130, 2009, 2751}}}) {
    CInareasetGridModel model(inflow, disposal, CInareasetGridModel::kInArea, Store());
    model.Setup(true);
    std::vector<int32_t> keys;
    for (const ObjectColumn& column : model.Columns()) keys.push_back(column.key);
    EXPECT_EQ(keys, expected) << disposal;
  }
  CInareasetGridModel model(inflow, 0, CInareasetGridModel::kInArea, Store());
  model.Setup(false);
  EXPECT_EQ(model.Columns().front().key, 2096);
}

TEST_F(InareasetGridModelTest, AddIsOffWhenEverySetIsUsed) {
  StoredSet(1, 0.5);
  StoredSet(3, 0.5);
  auto model = Open();
  ASSERT_EQ(model->GetRowCount(), 2);
  EXPECT_EQ(model->CellText(0, kColRatioset), L"Residential");
  EXPECT_EQ(model->FreeRatioset(), 2);
  const long row = model->CreateRow(0, true);
  ASSERT_EQ(row, 1);
  EXPECT_TRUE(model->RowAt(row)->IsNew());
  EXPECT_EQ(model->RowAt(row)->GetRatiosetnum(), 2);
  EXPECT_EQ(model->RowAt(row)->GetSpanid(), inflow);
  EXPECT_FALSE(model->CanAddRow());
  EXPECT_EQ(model->CreateRow(2, false), -1);
  EXPECT_EQ(model->GetRowCount(), 3);
}

TEST_F(InareasetGridModelTest, DeletionWaitsForOkAndKeepsOneRow) {
  const int32_t kept = StoredSet(1, 0.5);
  const int32_t dropped = StoredSet(2, 0.7);
  {
    auto model = Open();
    EXPECT_FALSE(model->CanDeleteRows({0, 1}));
    EXPECT_TRUE(model->CanDeleteRows({1}));
    model->DeleteRows({1});
    EXPECT_FALSE(model->CanDeleteRows({0}));
    // Cancel: the list is discarded, the store is as it was.
    EXPECT_EQ(StoredCount(), 2u);
  }
  ClearCHxAreasetPtrArray(list);
  auto model = Open();
  model->DeleteRows({1});
  std::vector<CHxAreaSet*> back;
  model->GetAreaSetList(back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back[1]->IsLogicalDelete());
  EXPECT_TRUE(ApplyAreaSetList(Store(), inflow, CInareasetGridModel::kInArea, back));
  EXPECT_EQ(StoredCount(), 1u);
  EXPECT_NE(Store().GetInareasetObjectOriginal(kept), nullptr);
  EXPECT_EQ(Store().GetInareasetObjectOriginal(dropped), nullptr);
}

TEST_F(InareasetGridModelTest, AddedThenDeletedLeavesNothingToCreate) {
  StoredSet(1, 0.5);
  auto model = Open();
  const long row = model->CreateRow(0, false);
  model->SetCellDouble(row, kColArea, 2.5, true);
  model->DeleteRows({row});
  const long kept = model->CreateRow(0, false);
  model->SetCellDouble(kept, kColArea, 1.25, true);
  model->SetCellText(kept, kColComment, L"hill", true);
  std::vector<CHxAreaSet*> back;
  model->GetAreaSetList(back);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(ApplyAreaSetList(Store(), inflow, CInareasetGridModel::kInArea, back));
  EXPECT_EQ(StoredCount(), 2u);
  CInareaset* created = Store().GetInareasetObjectOriginal(back[1]->id());
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetSubAttribute(L"iacomment"), L"hill");
  EXPECT_EQ(created->GetSubAttributeInt(L"iasratiosetnum", 0), 2);
  EXPECT_DOUBLE_EQ(CHxInareaset(created).GetArea(), 1.25);
  EXPECT_EQ(static_cast<int32_t>(created->GetAreaInqId()), inflow);
  // The caller frees what it got back, its own wrappers and the one made in the dialog.
  list.push_back(back[1]);
}

TEST_F(InareasetGridModelTest, EditMarksAndChoices) {
  StoredSet(1, 0.5);
  const int32_t second = StoredSet(2, 0.5);
  auto model = Open();
  EXPECT_TRUE(model->SetCellDouble(0, kColArea, 0.5 + 5e-6, true));
  EXPECT_FALSE(model->RowAt(0)->IsEdit());
  EXPECT_TRUE(model->SetCellDouble(0, kColArea, 0.6, true));
  EXPECT_TRUE(model->RowAt(0)->IsEdit());
  EXPECT_FALSE(model->SetCellDouble(0, kColComment, 1, true));
  // Its own set again is accepted; another row's is a duplicate; a free one is taken.
  EXPECT_TRUE(model->SetCellListIndex(1, kColRatioset, 1, true));
  EXPECT_FALSE(model->SetCellListIndex(1, kColRatioset, 0, true));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, L"The Coefficient set entered is a duplicate. Please enter a Coefficient set that does not "
                            L"duplicate other Coefficient set.");
  EXPECT_TRUE(model->SetCellListIndex(1, kColRatioset, 2, true));
  EXPECT_EQ(model->RowAt(1)->GetRatiosetnum(), 3);
  // Nothing reached the store yet.
  EXPECT_EQ(Store().GetInareasetObjectOriginal(second)->GetSubAttributeInt(L"iasratiosetnum", 0), 2);
  std::vector<CHxAreaSet*> back;
  model->GetAreaSetList(back);
  EXPECT_TRUE(ApplyAreaSetList(Store(), inflow, CInareasetGridModel::kInArea, back));
  EXPECT_EQ(Store().GetInareasetObjectOriginal(second)->GetSubAttributeInt(L"iasratiosetnum", 0), 3);
}

}  // namespace dw::objectgrids::test
