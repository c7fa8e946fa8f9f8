// The process's defaults manager and the cancel exception.
#include <gtest/gtest.h>

#include "base/app/module.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/pipe_object_exception.h"
#include "keeper/tests/store_fixture.h"

namespace dw::test {
namespace {

// Checks that sets of default attributes can be found by name, changed, copied and flagged as
// edited, and that the cancel exception takes its text from the string table in the current
// language. Map builds the expected and input attribute maps, while AddDefaults fills a manager
// local to the test, so edits do not leak between tests. The first test reads the process-wide
// gpObDefManager instead and needs it still empty when it runs. The exception test switches the
// process's UI language and leaves it at English.
CAttributeMap Map(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  CAttributeMap map;
  for (const auto& [name, value] : pairs) map.SetAt(name, value);
  return map;
}

TEST(KeeperDefaults, TheLibraryProvidesAnEmptyManager) {
  ASSERT_NE(nullptr, gpObDefManager);
  EXPECT_TRUE(gpObDefManager->GetDefList().empty());
  EXPECT_FALSE(gpObDefManager->IsEdit());
  // CreateObject finds the class by its name at run time. The cast gives null for an unknown name
  // and for a wrong class alike, so one check covers both.
  std::unique_ptr<dw::CObject> created(dw::CRuntimeClass::CreateObject("CObDefManager"));
  EXPECT_NE(nullptr, dynamic_cast<CObDefManager*>(created.get()));
}

TEST(KeeperDefaults, TheFirstSetOfANameAnswers) {
  CObDefManager manager;
  AddDefaults(manager, L"node", {{L"a", L"1"}});
  // A second set under a used name is stored beside the first, not merged into it: the single
  // lookup gives only a=1, without b, while GetDefValueAll lists two sets.
  AddDefaults(manager, L"node", {{L"a", L"2"}, {L"b", L"3"}});
  // The old entry shows that a lookup replaces the caller's map instead of adding to it.
  CAttributeMap values = Map({{L"old", L"x"}});
  ASSERT_TRUE(manager.GetDefValue(L"node", values));
  EXPECT_EQ(Map({{L"a", L"1"}}), values);
  std::list<CObDefault*> sets;
  ASSERT_TRUE(manager.GetDefValueAll(L"node", sets));
  EXPECT_EQ(2u, sets.size());
  // Names are case-sensitive, and a miss empties the output too, so a caller cannot go on with
  // values of the lookup before.
  EXPECT_FALSE(manager.GetDefValue(L"Node", values));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(manager.GetDefValueAll(L"span", sets));
  EXPECT_TRUE(sets.empty());
}

TEST(KeeperDefaults, SetReplacesAndUpdateMerges) {
  CObDefManager manager;
  AddDefaults(manager, L"span", {{L"keep", L"k"}, {L"change", L"old"}});
  ASSERT_TRUE(manager.UpdateDefValue(L"span", Map({{L"change", L"new"}, {L"added", L"a"}})));
  CAttributeMap values;
  manager.GetDefValue(L"span", values);
  EXPECT_EQ(Map({{L"keep", L"k"}, {L"change", L"new"}, {L"added", L"a"}}), values);
  EXPECT_TRUE(manager.IsEdit());
  // Cleared so that the last check proves SetDefValue raises the flag itself; it is still set from
  // the update above.
  manager.SetEditFlg(false);
  ASSERT_TRUE(manager.SetDefValue(L"span", Map({{L"only", L"o"}})));
  manager.GetDefValue(L"span", values);
  EXPECT_EQ(Map({{L"only", L"o"}}), values);
  EXPECT_TRUE(manager.IsEdit());
}

// A change that finds no set must not wipe out the record of an earlier change that still has
// to be saved.
TEST(KeeperDefaults, AFailedChangeKeepsThePendingEdit) {
  struct Case {
    bool editBefore;
    bool update;
  };
  for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    CObDefManager manager;
    // A set with another name makes the search run and miss; the empty manager below covers having
    // nothing to search.
    AddDefaults(manager, L"span", {});
    manager.SetEditFlg(c.editBefore);
    const CAttributeMap change = Map({{L"x", L"1"}});
    EXPECT_FALSE(c.update ? manager.UpdateDefValue(L"web", change) : manager.SetDefValue(L"web", change));
    EXPECT_EQ(c.editBefore, manager.IsEdit());
    CObDefManager empty;
    empty.SetEditFlg(c.editBefore);
    EXPECT_FALSE(c.update ? empty.UpdateDefValue(L"web", change) : empty.SetDefValue(L"web", change));
    EXPECT_EQ(c.editBefore, empty.IsEdit());
  }
}

TEST(KeeperDefaults, SetDefListCopies) {
  CObDefaultPtrList list;
  list.push_back(std::make_unique<CObDefault>(objectdata::NODE, L"node"));
  list.back()->GetSubattribute().SetAt(L"a", L"1");
  CObDefManager manager;
  AddDefaults(manager, L"old", {});
  manager.SetDefList(list);
  // The source is changed after the hand-over. Reading 1 and not "changed" below shows that the
  // manager holds its own copies of the sets.
  list.back()->GetSubattribute().SetAt(L"a", L"changed");
  CAttributeMap values;
  ASSERT_TRUE(manager.GetDefValue(L"node", values));
  EXPECT_EQ(L"1", *values.Lookup(L"a"));
  EXPECT_FALSE(manager.GetDefValue(L"old", values));
  // Loading a list replaces the old sets but does not count as an edit to be saved.
  EXPECT_FALSE(manager.IsEdit());

  // Source and target are the same list here, so clearing the target before reading the source
  // would lose the set.
  manager.CopyDEFLIST(manager.GetDefList());
  EXPECT_EQ(1u, manager.GetDefList().size()) << "handing the manager its own list keeps it";
  manager.ClearDEFLIST();
  EXPECT_TRUE(manager.GetDefList().empty());
}

TEST(KeeperDefaults, CopyStringMapMergesOrReplaces) {
  CAttributeMap target = Map({{L"t", L"1"}, {L"s", L"old"}});
  CopyStringMap(Map({{L"s", L"new"}, {L"u", L"2"}}), target, false);
  EXPECT_EQ(Map({{L"t", L"1"}, {L"s", L"new"}, {L"u", L"2"}}), target);
  CopyStringMap(Map({{L"v", L"3"}}), target, true);
  EXPECT_EQ(Map({{L"v", L"3"}}), target);
  // The same trap for maps: replacing a map by itself must not clear it first.
  CopyStringMap(target, target, true);
  EXPECT_EQ(Map({{L"v", L"3"}}), target);
}

TEST(KeeperException, MessagesComeFromTheStringTable) {
  CPipeObjectException e;
  EXPECT_TRUE(e.GetMessage().empty());
  dw::SetUiLanguage(dw::Language::Japanese);
  e.SetCancelMessage();
  EXPECT_EQ(L"ファイルへの保存がキャンセルされました。", e.GetMessage());
  EXPECT_STREQ("ファイルへの保存がキャンセルされました。", e.what());
  dw::SetUiLanguage(dw::Language::English);
  e.SetMessageId(157);
  EXPECT_EQ(L"Saved to file has been canceled.", e.GetMessage());
  // Id 0 stands for no message and clears the text set before.
  e.SetMessageId(0);
  EXPECT_TRUE(e.GetMessage().empty());
  e.SetMessage(L"own text");
  EXPECT_EQ(L"own text", e.GetMessage());
}

}  // namespace
}  // namespace dw::test
