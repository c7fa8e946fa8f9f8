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
    dw::SetInstanceHandle(&m_program);
    dw::SetResourceHandle(nullptr);
  }
  void TearDown() override {
    dw::SetResourceHandle(nullptr);
    dw::SetInstanceHandle(nullptr);
  }
  dw::CModule m_program{"program", kProgram};
  dw::CModule m_a{"a", kA};
  dw::CModule m_b{"b", kB};
};

TEST_F(ResourceOverride, GuardsNestAndRestore) {
  dw::SetUiLanguage(dw::Language::English);
  dw::SetResourceHandle(&m_b);
  {
    ZUResourceOverride outer(&m_a);
    EXPECT_EQ(&m_a, dw::GetResourceHandle());
    EXPECT_EQ(L"module A", dw::LoadResString(9100));
    {
      ZUResourceOverride inner(&m_program);
      EXPECT_EQ(&m_program, dw::GetResourceHandle());
      EXPECT_EQ(L"program", dw::LoadResString(9100));
    }
    EXPECT_EQ(&m_a, dw::GetResourceHandle());
  }
  EXPECT_EQ(&m_b, dw::GetResourceHandle());
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST_F(ResourceOverride, NullMeansTheProgramInstance) {
  dw::SetResourceHandle(&m_a);
  {
    ZUResourceOverride guard;
    EXPECT_EQ(&m_program, dw::GetResourceHandle());
    ZUResourceOverride explicitNull(nullptr);
    EXPECT_EQ(&m_program, dw::GetResourceHandle());
  }
  EXPECT_EQ(&m_a, dw::GetResourceHandle());
}

TEST_F(ResourceOverride, CopiesRestoreTheSameModule) {
  dw::SetResourceHandle(&m_b);
  auto guard = std::make_unique<ZUResourceOverride>(&m_a);
  {
    ZUResourceOverride copy(*guard);  // copying switches nothing
    EXPECT_EQ(&m_a, dw::GetResourceHandle());
    dw::SetResourceHandle(&m_program);
  }
  EXPECT_EQ(&m_b, dw::GetResourceHandle());  // the copy restored the saved module
  dw::SetResourceHandle(&m_program);

  ZUResourceOverride assigned(&m_a);  // saved: the program
  assigned = *guard;                 // saved: b, current untouched
  EXPECT_EQ(&m_a, dw::GetResourceHandle());
  guard.reset();  // deleting through a pointer restores as well
  EXPECT_EQ(&m_b, dw::GetResourceHandle());
}

TEST_F(ResourceOverride, ExceptionLeavingTheScopeRestores) {
  try {
    ZUResourceOverride guard(&m_a);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(&m_program, dw::GetResourceHandle());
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
  EXPECT_EQ(L"", dw::LoadResString(&m_program, 9101));
  ZUResourceOverride guard(GetDwbaseModuleHandle());
  EXPECT_EQ(dwbase, dw::GetResourceHandle());
  EXPECT_EQ(L"基本", dw::LoadResString(9101));
}

}  // namespace
