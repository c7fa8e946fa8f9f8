// Finding the installed releases of the outside CAD program from its settings keys, on seeded
// settings files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/app/acad_info.h"
#include "base/registry/reg_value.h"
#include "test_support/config_home.h"

namespace fs = std::filesystem;
namespace reg = dw::platform::registry;

namespace {

class AcadInfo : public ::testing::Test {
 protected:
  void SeedMachine(const char* fixture) {
    fs::create_directories(home_.MachineFile().parent_path());
    fs::copy_file(fs::path(DW_TEST_DATA) / fixture, home_.MachineFile());
  }
  void SeedUser(const char* fixture) {
    fs::create_directories(home_.UserFile().parent_path());
    fs::copy_file(fs::path(DW_TEST_DATA) / fixture, home_.UserFile());
  }
  static HKEY Create(HKEY root, const wchar_t* path) {
    HKEY key = nullptr;
    EXPECT_EQ(reg::Status::Ok, reg::CreateKey(root, path, KEY_ALL_ACCESS, key));
    return key;
  }

  dw::test::ScopedConfigHome home_;
};

CAcadInfoLM Filled() {
  CAcadInfoLM info;
  info.SetVer(L"R20.1");
  info.SetProductIdStructure(L"ACAD-E001:411");
  info.SetAcadLocation(L"/opt/cad");
  info.SetProductId(L"ACAD-E001");
  info.SetProductName(L"CAD 2016");
  return info;
}

TEST_F(AcadInfo, KeyTextsAndSeries) {
  EXPECT_EQ(L"Software\\Autodesk\\AutoCAD", CAcadInfo::GetAppRegKey());
  CAcadInfoLM info = Filled();
  EXPECT_EQ(L"Software\\Autodesk\\AutoCAD\\R20.1\\ACAD-E001:411", info.GetRegKey());
  EXPECT_EQ(L"R20", info.GetSeries());
  info.SetVer(L"R2");
  EXPECT_EQ(L"R2", info.GetSeries());
  info.SetVer(L"");
  EXPECT_EQ(L"", info.GetSeries());
}

TEST_F(AcadInfo, EnumListsEveryCompleteProductBelowTheMachineRoot) {
  SeedMachine("cad_releases_machine.txt");
  CAcadInfoLMArray list(3);  // emptied first
  ASSERT_TRUE(zun_enum_AcadInfo(list));
  // R19.1's second product lacks its name, R20.1's second has no values, R21.0 has no products.
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(L"R19.1", list[0].GetVer());
  EXPECT_EQ(L"ACAD-D001:411", list[0].GetProductIdStructure());
  EXPECT_EQ(L"/opt/cad/2014", list[0].GetAcadLocation());
  EXPECT_EQ(L"ACAD-D001", list[0].GetProductId());
  EXPECT_EQ(L"CAD 2014", list[0].GetProductName());
  EXPECT_EQ(L"R20.1", list[1].GetVer());
  // Texts written on another system are kept as given.
  EXPECT_EQ(L"C:\\Program Files\\CAD 2016", list[1].GetAcadLocation());
  EXPECT_EQ(L"CAD 2016", list[1].GetProductName());

  // The base alone (made by class name) finds the current release.
  const std::unique_ptr<dw::CObject> made(dw::CRuntimeClass::CreateObject("CAcadInfo"));
  auto* current = static_cast<CAcadInfo*>(made.get());
  ASSERT_NE(nullptr, current);
  ASSERT_TRUE(current->SetCurrent());
  EXPECT_EQ(L"R20.1", current->GetVer());
  EXPECT_EQ(L"ACAD-E001:411", current->GetProductIdStructure());
}

TEST_F(AcadInfo, WithoutTheVendorKeyNothingIsFound) {
  CAcadInfoLMArray list(2);
  EXPECT_FALSE(zun_enum_AcadInfo(list));
  EXPECT_TRUE(list.empty());

  CAcadInfoLM info = Filled();
  EXPECT_FALSE(info.SetCurrent());
  EXPECT_EQ(L"", info.GetVer());
  EXPECT_EQ(L"", info.GetProductIdStructure());
  EXPECT_EQ(L"", info.GetAcadLocation());
  EXPECT_EQ(L"", info.GetProductName());

  // The application key alone, without releases, lists nothing either.
  reg::CloseKey(Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD"));
  EXPECT_FALSE(zun_enum_AcadInfo(list));
  EXPECT_TRUE(list.empty());
}

TEST_F(AcadInfo, ReleaseOfTheUserRootIsCurrentButNeverListed) {
  SeedUser("cad_releases_user_only.txt");
  CAcadInfoLMArray list;
  EXPECT_FALSE(zun_enum_AcadInfo(list));
  EXPECT_TRUE(list.empty());

  CAcadInfoLM info;
  ASSERT_TRUE(info.SetCurrent());
  EXPECT_EQ(L"R22.0", info.GetVer());
  EXPECT_EQ(L"ACAD-1001:411", info.GetProductIdStructure());
  // The product's own values are read below the machine root only.
  EXPECT_FALSE(info.LoadData());
  EXPECT_EQ(L"", info.GetAcadLocation());
}

TEST_F(AcadInfo, SetCurrentNeedsTheReleaseKeyAndItsCurrentProduct) {
  HKEY app = Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Autodesk\\AutoCAD");
  zun_write_reg_string(app, L"CurVer", L"R23.0");
  CAcadInfoLM info;
  EXPECT_FALSE(info.SetCurrent());  // no release key
  EXPECT_EQ(L"R23.0", info.GetVer());

  HKEY release = Create(app, L"R23.0");
  EXPECT_FALSE(info.SetCurrent());  // release key without "CurVer"
  zun_write_reg_string(release, L"CurVer", L"ACAD-2001:409");
  EXPECT_TRUE(info.SetCurrent());
  EXPECT_EQ(L"ACAD-2001:409", info.GetProductIdStructure());
  reg::CloseKey(release);
  reg::CloseKey(app);
}

TEST_F(AcadInfo, SaveAndLoadOfOneProduct) {
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Keep");
  const CAcadInfoLM source = Filled();
  source.SaveData(key);

  CAcadInfoLM copy;
  ASSERT_TRUE(copy.LoadData(key, true));
  EXPECT_EQ(source.GetRegKey(), copy.GetRegKey());
  EXPECT_EQ(L"/opt/cad", copy.GetAcadLocation());
  EXPECT_EQ(L"ACAD-E001", copy.GetProductId());
  EXPECT_EQ(L"CAD 2016", copy.GetProductName());

  // Without the product's key name the load stops with the release already taken over.
  zun_clear_regentry(key, L"ProductIdStructure");
  CAcadInfoLM partial;
  partial.SetVer(L"old");
  partial.SetProductIdStructure(L"old");
  EXPECT_FALSE(partial.LoadData(key, true));
  EXPECT_EQ(L"R20.1", partial.GetVer());
  EXPECT_EQ(L"old", partial.GetProductIdStructure());
  // Without the release the values of the key alone are read.
  EXPECT_TRUE(partial.LoadData(key, false));
  EXPECT_EQ(L"CAD 2016", partial.GetProductName());
  reg::CloseKey(key);

  // No product key is named without both names.
  CAcadInfoLM empty;
  EXPECT_FALSE(empty.LoadData());
}

TEST_F(AcadInfo, CopyAssignmentAndCopyFromTheBase) {
  const CAcadInfoLM source = Filled();
  CAcadInfoLM target;
  target = source;
  EXPECT_EQ(source.GetRegKey(), target.GetRegKey());
  EXPECT_EQ(L"/opt/cad", target.GetAcadLocation());
  const CAcadInfoLM constructed(source);
  EXPECT_EQ(L"CAD 2016", constructed.GetProductName());

  // A source without the product's fields gives only the release and the product key name.
  const std::unique_ptr<dw::CObject> made(CAcadInfo::CreateObject());
  auto* base = static_cast<CAcadInfo*>(made.get());
  base->SetVer(L"R19.1");
  base->SetProductIdStructure(L"ACAD-D001:411");
  target.Copy(base);
  EXPECT_EQ(L"R19.1", target.GetVer());
  EXPECT_EQ(L"/opt/cad", target.GetAcadLocation());

  target.Init();
  EXPECT_EQ(L"", target.GetVer());
  EXPECT_EQ(L"", target.GetAcadLocation());
}

TEST_F(AcadInfo, SortByReleaseIgnoresLetterCase) {
  CAcadInfoLMArray list(5);
  const wchar_t* releases[] = {L"R19.1", L"r18.0", L"R17.2", L"R18.0", L"R18.1"};
  for (size_t i = 0; i < list.size(); ++i) list[i].SetVer(releases[i]);
  zun_sort_CAcadInfoLMArray(list);
  std::vector<std::wstring> sorted;
  for (const auto& info : list) sorted.push_back(info.GetVer());
  EXPECT_EQ(L"R17.2", sorted[0]);
  // The two spellings of R18.0 sit together, before R18.1.
  EXPECT_TRUE((sorted[1] == L"r18.0" && sorted[2] == L"R18.0") || (sorted[1] == L"R18.0" && sorted[2] == L"r18.0"));
  EXPECT_EQ(L"R18.1", sorted[3]);
  EXPECT_EQ(L"R19.1", sorted[4]);
}

}  // namespace
