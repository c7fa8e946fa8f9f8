/*
 * Builds short-lived modules over two small string tables and checks which text a lookup returns
 * as the current module, the UI language and the attached modules change; then creates objects
 * from a class name. A module joins the lookup when constructed and leaves it when destroyed. The
 * current module and the language are process-wide, so they outlast a test unless it puts them
 * back.
 */
#include "base/app/module.h"
#include "base/app/runtime_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace dw {
namespace {

// Id 100 is in both tables with different texts, so the answer shows which module was asked first;
// 101 and 200 each exist in one table only.
const StringResource kFirst[] = {{100, L"開く", L"Open"}, {101, L"共通", nullptr}};
const StringResource kSecond[] = {{100, L"閉じる", L"Close"}, {200, L"保存", L"Save"}};

TEST(Module, LookupFollowsLanguageAndCurrentModule) {
  CModule first("first", kFirst);
  CModule second("second", kSecond);
  SetResourceHandle(&second);
  SetUiLanguage(Language::English);
  EXPECT_EQ(L"Close", LoadResString(100));
  EXPECT_EQ(L"共通", LoadResString(101));  // no English text: the Japanese one serves
  SetResourceHandle(&first);
  EXPECT_EQ(L"Open", LoadResString(100));
  EXPECT_EQ(L"Save", LoadResString(200));  // found further down the chain
  SetUiLanguage(Language::Japanese);
  EXPECT_EQ(L"開く", LoadResString(100));
  // Naming a module limits the search to it: the second holds 200, while the first gives an empty
  // text although the chain would find it.
  EXPECT_EQ(L"保存", LoadResString(&second, 200));
  EXPECT_EQ(L"", LoadResString(&first, 200));
  std::wstring s = L"x";
  // s starts as "x" to prove that a failed lookup empties the output.
  EXPECT_FALSE(LoadResString(999, s));
  EXPECT_TRUE(s.empty());
  SetResourceHandle(nullptr);
}

TEST(Module, DetachedModuleIsNoLongerCurrent) {
  auto m = std::make_unique<CModule>("temporary", kFirst);
  SetResourceHandle(m.get());
  m.reset();
  EXPECT_EQ(GetInstanceHandle(), GetResourceHandle());
  EXPECT_EQ(L"", LoadResString(101));
}

// What a check of whose text a lookup gives walks: the modules attached now, and each one's ids
// over all its tables.
TEST(Module, AttachedModulesAndTheirIds) {
  auto first = std::make_unique<CModule>("first", kFirst);
  CModule second("second", kSecond);
  second.AddStrings(kFirst);
  EXPECT_EQ(first->Ids(), (std::vector<uint32_t>{100, 101}));
  EXPECT_EQ(second.Ids(), (std::vector<uint32_t>{100, 101, 200}));  // each once, in order
  EXPECT_TRUE(CModule("empty").Ids().empty());
  const auto attached = [] { return AttachedModules(); };
  const auto holds = [](const std::vector<ModuleHandle>& modules, ModuleHandle m) {
    return std::find(modules.begin(), modules.end(), m) != modules.end();
  };
  EXPECT_TRUE(holds(attached(), first.get()));
  EXPECT_TRUE(holds(attached(), &second));
  // The address is kept only to be compared after the module is destroyed; it is not dereferenced.
  const ModuleHandle gone = first.get();
  first.reset();
  EXPECT_FALSE(holds(attached(), gone));
  EXPECT_TRUE(holds(attached(), &second));
}

class CShape : public CObject {
  DW_DECLARE_DYNAMIC(CShape)
};
class CCircle : public CShape {
  DW_DECLARE_DYNCREATE(CCircle)
 public:
  int radius = 3;
};
DW_IMPLEMENT_DYNAMIC(CShape, CObject)
DW_IMPLEMENT_DYNCREATE(CCircle, CShape)

TEST(RuntimeClass, CreateByName) {
  std::unique_ptr<CObject> o(CRuntimeClass::CreateObject("CCircle"));
  ASSERT_NE(nullptr, o);
  EXPECT_TRUE(o->IsKindOf(DW_RUNTIME_CLASS(CShape)));
  EXPECT_TRUE(o->IsKindOf(DW_RUNTIME_CLASS(CObject)));
  EXPECT_EQ(3, static_cast<CCircle*>(o.get())->radius);
  EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("CShape"));  // abstract: no creator
  EXPECT_EQ(nullptr, CRuntimeClass::CreateObject("NoSuchClass"));
  EXPECT_STREQ("CShape", CRuntimeClass::FromName("CShape")->m_lpszClassName);
}

}  // namespace
}  // namespace dw
