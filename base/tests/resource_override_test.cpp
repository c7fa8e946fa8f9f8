#include "base/app/resource_override.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/app/dwbase_module.h"

namespace {

const dw::StringResource kProgram[] = {{9100, L"プログラム", L"program"}};
const dw::StringResource kA[] = {{9100, L"エー", L"module A"}};
const dw::StringResource kB[] = {{9100, L"ビー", L"module B"}};
const dw::StringResource kDwbaseTest[] = {{9101, L"基本", L"base"}};

// A program instance and two library modules; each test starts with the program current.
class ResourceOverride : public ::testing::Test {
 protected:
  void SetUp() override {
    dw::SetInstanceHandle(&program_);
    dw::SetResourceHandle(nullptr);
  }
  void TearDown() override {
    dw::SetResourceHandle(nullptr);
    dw::SetInstanceHandle(nullptr);
  }
  dw::CModule program_{"program", kProgram};
  dw::CModule a_{"a", kA};
  dw::CModule b_{"b", kB};
};

TEST_F(ResourceOverride, GuardsNestAndRestore) {
  dw::SetUiLanguage(dw::Language::English);
  dw::SetResourceHandle(&b_);
  {
    ZUResourceOverride outer(&a_);
    EXPECT_EQ(&a_, dw::GetResourceHandle());
    EXPECT_EQ(L"module A", dw::LoadResString(9100));
    {
      ZUResourceOverride inner(&program_);
      EXPECT_EQ(&program_, dw::GetResourceHandle());
      EXPECT_EQ(L"program", dw::LoadResString(9100));
    }
    EXPECT_EQ(&a_, dw::GetResourceHandle());
  }
  EXPECT_EQ(&b_, dw::GetResourceHandle());
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST_F(ResourceOverride, NullMeansTheProgramInstance) {
  dw::SetResourceHandle(&a_);
  {
    ZUResourceOverride guard;
    EXPECT_EQ(&program_, dw::GetResourceHandle());
    ZUResourceOverride explicitNull(nullptr);
    EXPECT_EQ(&program_, dw::GetResourceHandle());
  }
  EXPECT_EQ(&a_, dw::GetResourceHandle());
}

TEST_F(ResourceOverride, CopiesRestoreTheSameModule) {
  dw::SetResourceHandle(&b_);
  auto guard = std::make_unique<ZUResourceOverride>(&a_);
  {
    ZUResourceOverride copy(*guard);  // copying switches nothing
    EXPECT_EQ(&a_, dw::GetResourceHandle());
    dw::SetResourceHandle(&program_);
  }
  EXPECT_EQ(&b_, dw::GetResourceHandle());  // the copy restored the saved module
  dw::SetResourceHandle(&program_);

  ZUResourceOverride assigned(&a_);  // saved: the program
  assigned = *guard;                 // saved: b, current untouched
  EXPECT_EQ(&a_, dw::GetResourceHandle());
  guard.reset();  // deleting through a pointer restores as well
  EXPECT_EQ(&b_, dw::GetResourceHandle());
}

TEST_F(ResourceOverride, ExceptionLeavingTheScopeRestores) {
  try {
    ZUResourceOverride guard(&a_);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(&program_, dw::GetResourceHandle());
}

TEST_F(ResourceOverride, DwbaseModuleIsTheLibrarysOwn) {
  const dw::ModuleHandle dwbase = GetDwbaseModuleHandle();
  ASSERT_NE(nullptr, dwbase);
  EXPECT_NE(dw::GetInstanceHandle(), dwbase);
  EXPECT_EQ("dwbase", dwbase->Name());
  EXPECT_EQ(dwbase, GetDwbaseModuleHandle());  // one module for the library's lifetime

  // Strings added by an area of dwbase are found in that module and through the chain.
  ASSERT_TRUE(dw::AddDwbaseStrings(kDwbaseTest));
  EXPECT_EQ(L"基本", dw::LoadResString(dwbase, 9101));
  EXPECT_EQ(L"", dw::LoadResString(&program_, 9101));
  ZUResourceOverride guard(GetDwbaseModuleHandle());
  EXPECT_EQ(dwbase, dw::GetResourceHandle());
  EXPECT_EQ(L"基本", dw::LoadResString(9101));
}

}  // namespace
