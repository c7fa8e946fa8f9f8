// The method list over a small store: usage and Reference texts, renames that follow every
// reference at OK, deletes refused while a method is in use, and the order of the OK.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "app/methods/calc_list_grid.h"
#include "app/methods/calc_list_model.h"
#include "app/methods/method_strings.h"
#include "app/methods/tests/method_test_support.h"
#include "entities/method/hx_rainfall.h"
#include "entities/method/hx_sewage.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "keeper/tests/network_fixture.h"
#include "grid/tests/fake_view.h"
#include "test_support/scratch_folder.h"

namespace {

using dw::KeyValueArray;
using dw::RecordPtrList;
using dw::methods::CalcListModel;
using dw::methods::test::MethodTestScope;

// A project whose storm default "A" (rational) is used by two spans and by the combined method
// "C"; "B" (experimental) is used by one span; "S" (unit sewage) is the sanitary default and
// the combined method's sanitary method; "U" (linear) is used by nothing. "A" and "B" each own
// one assumed-velocity row.
class CalcList : public dw::test::NetworkTest {
 protected:
  // The base fixture goes first, as the project and the network are built on what it prepares. The
  // spans refer to their methods by name only, so they can be made before the methods exist.
  void SetUp() override {
    NetworkTest::SetUp();
    // The project's two defaults are also plain names, and they count as a use of "A" and of "S".
    store.CreateProject({CKeyValue(L"defqr", L"A"), CKeyValue(L"defsv", L"S")});
    const int32_t web = Web();
    const int32_t route = Route(web);
    const int32_t n1 = Node(), n2 = Node(), n3 = Node(), n4 = Node();
    spanA1 = Span(n1, n2, route, {CKeyValue(L"calcstylename", L"A")});
    spanA2 = Span(n2, n3, route, {CKeyValue(L"calcstylename", L"A")});
    spanB = Span(n3, n4, route, {CKeyValue(L"calcstylename", L"B")});
    store.CreateQrrational({CKeyValue(L"qrname", L"A"), CKeyValue(L"qrrtype", L"0")});
    store.CreateQrexperiment({CKeyValue(L"qename", L"B")});
    store.CreateQrline({CKeyValue(L"qlname", L"U")});
    store.CreateSvperarea({CKeyValue(L"saname", L"S")});
    store.CreateCombi({CKeyValue(L"csname", L"C"), CKeyValue(L"cssvname", L"S"), CKeyValue(L"csqrname", L"A")});
    store.CreateAreasupve({CKeyValue(L"avqrname", L"A"), CKeyValue(L"avarea", L"1.5")});
    store.CreateAreasupve({CKeyValue(L"avqrname", L"B"), CKeyValue(L"avarea", L"2.5")});
  }

  // Rows are looked up by name because positions shift when a method is added or deleted. After a
  // rename the new name has to be asked for. A missing name fails the test and gives row 0, so the
  // caller still has a valid index.
  static std::size_t RowOf(const CalcListModel& list, const std::wstring& name) {
    for (std::size_t i = 0; i < list.GetRowCount(); ++i)
      if (list.GetMethod(i).GetName() == name) return i;
    ADD_FAILURE() << "no row " << std::string(name.begin(), name.end());
    return 0;
  }
  std::wstring SpanMethod(int32_t id) { return Attr(SpanRec(id), L"calcstylename"); }
  std::wstring Project(const wchar_t* key) { return Attr(store.GetProjectObjectOriginal(), key); }
  std::wstring CombiAttr(const wchar_t* key) {
    // Only the first combined method is read, which is enough as the fixture makes just one.
    // Without one the result is an empty text.
    RecordPtrList<CCombi> list;
    store.GetCombiObjectList(list);
    return list.empty() ? L"" : Attr(list.front(), key);
  }
  // Each row is given as owner=area in the order the store lists them, so a test sees at once
  // which method owns which row. An area written as 1.50 still reads 1.5.
  std::vector<std::wstring> AreaOwners() {
    RecordPtrList<CAreasupve> rows;
    store.GetAreasupveObjectList(rows);
    std::vector<std::wstring> owners;
    for (CAreasupve* row : rows) {
      std::wostringstream area;  // the value, however many decimals it was written with
      area << std::wcstod(Attr(row, L"avarea").c_str(), nullptr);
      owners.push_back(Attr(row, L"avqrname") + L"=" + area.str());
    }
    return owners;
  }

  MethodTestScope scope;
  int32_t spanA1 = 0, spanA2 = 0, spanB = 0;
};

TEST_F(CalcList, LoadsSortedByNameWithTypesAndReferences) {
  CalcListModel list(store);
  // The five methods are of five kinds and were not created in name order, so the sorted names
  // below come from the list itself.
  ASSERT_EQ(5u, list.GetRowCount());
  std::vector<std::wstring> names;
  for (std::size_t i = 0; i < list.GetRowCount(); ++i) names.push_back(list.GetCellText(0, i));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"C", L"S", L"U"}), names);
  const std::size_t a = RowOf(list, L"A");
  EXPECT_EQ(L"Storm", list.GetCellText(1, a));
  EXPECT_EQ(L"Rational method 1", list.GetCellText(2, a));
  // Two spans use "A", yet "Span" appears once: the text names the places of use, not their
  // number.
  EXPECT_EQ(L"Used at Initial value of flow calculation method(Storm),Span,Combined.", list.GetCellText(3, a));
  EXPECT_EQ(L"Used at Span.", list.GetCellText(3, RowOf(list, L"B")));
  EXPECT_EQ(L"", list.GetCellText(3, RowOf(list, L"U")));
  EXPECT_EQ(L"Used at Initial value of flow calculation method(Sanitary),Combined.",
            list.GetCellText(3, RowOf(list, L"S")));
  // Unlike the rows, this list is not sorted by name: the experimental "B" stands before the
  // rational "A", and the linear "U" is not among them.
  EXPECT_EQ((std::vector<std::wstring>{L"B", L"A"}), list.GetNameList(dw::methods::NameList::StormFormula));
  EXPECT_EQ((std::vector<std::wstring>{L"C"}), list.GetNameList(dw::methods::NameList::RuralCombined));
  // Without a row: every name; with one: all but that row's.
  EXPECT_EQ(5u, list.GetAllNames().size());
  // The method's own name is left out here, so that keeping it is not taken for a duplicate.
  const auto others = list.GetAllNames(static_cast<int>(a));
  EXPECT_EQ(4u, others.size());
  EXPECT_EQ(others.end(), std::find(others.begin(), others.end(), L"A"));
}

TEST_F(CalcList, RenameFollowsEveryReferenceAtOkAndNothingBefore) {
  // The dump of the whole store is compared again after the first list is gone, so a change
  // anywhere in it would show.
  const std::wstring before = Dump();
  {
    CalcListModel list(store);
    const std::size_t a = RowOf(list, L"A");
    const std::wstring reference = list.GetCellText(3, a);
    // A refused rename shows one message and leaves the row alone. The count is checked again
    // after the next call, to show that a method's own name brings no second message.
    EXPECT_FALSE(list.Rename(a, L"B", true)) << "another method's name";
    ASSERT_EQ(1u, scope.ui.shownMessages.size());
    EXPECT_EQ(L"The Process name entered is a duplicate. Please enter a Process name that does not duplicate other "
              L"Process name.",
              scope.ui.shownMessages[0].text);
    EXPECT_TRUE(list.Rename(a, L"A", true)) << "its own name";
    // Giving a method the name it already has does not mark it edited.
    EXPECT_FALSE(list.GetMethod(a).IsEdit());
    EXPECT_EQ(1u, scope.ui.shownMessages.size());
    ASSERT_TRUE(list.Rename(a, L"A2", true));
    EXPECT_EQ(reference, list.GetCellText(3, a)) << "the references follow the name";
    // The list works on its own copy of the project, whose default moves with the rename at once.
    // The stored project still has "A" until Apply.
    EXPECT_EQ(L"A2", list.GetProject().GetDefqr());
  }
  EXPECT_EQ(before, Dump()) << "dropping the list is Cancel";

  // A fresh list is needed, since the rename in the first one was dropped with it.
  CalcListModel list(store);
  ASSERT_TRUE(list.Rename(RowOf(list, L"A"), L"A2", false));
  // Apply returns true when it has changed the store. The test of an added and deleted method
  // shows the false case.
  EXPECT_TRUE(list.Apply());
  EXPECT_EQ(L"A2", Project(L"defqr"));
  EXPECT_EQ(L"A2", SpanMethod(spanA1));
  EXPECT_EQ(L"A2", SpanMethod(spanA2));
  // The span of "B" must keep its method: only references to the renamed method may change.
  EXPECT_EQ(L"B", SpanMethod(spanB));
  EXPECT_EQ(L"A2", CombiAttr(L"csqrname"));
  // Area rows refer to their method by name too, so without the update the row 1.5 would belong to
  // a method that no longer exists.
  EXPECT_EQ((std::vector<std::wstring>{L"A2=1.5", L"B=2.5"}), AreaOwners()) << "its area rows follow";
  // Read again, the list shows the new name with the same references.
  CalcListModel again(store);
  EXPECT_EQ(L"Used at Initial value of flow calculation method(Storm),Span,Combined.",
            again.GetCellText(3, RowOf(again, L"A2")));
}

TEST_F(CalcList, SwappedNamesRewriteEachSpanOnce) {
  CalcListModel list(store);
  const std::size_t a = RowOf(list, L"A"), b = RowOf(list, L"B");
  // A name in use is refused, so two names can only be swapped through a third: A to T, B to A,
  // then T to B.
  ASSERT_TRUE(list.Rename(a, L"T", false));
  ASSERT_TRUE(list.Rename(b, L"A", false));
  ASSERT_TRUE(list.Rename(a, L"B", false));
  // Each reference must be rewritten from its old name to the final one in a single pass. Doing A
  // to B first and then B to A over all spans would turn the first two back to "A" and lose the
  // swap.
  list.Apply();
  EXPECT_EQ(L"B", SpanMethod(spanA1));
  EXPECT_EQ(L"B", SpanMethod(spanA2));
  EXPECT_EQ(L"A", SpanMethod(spanB));
  EXPECT_EQ(L"B", Project(L"defqr"));
  EXPECT_EQ(L"B", CombiAttr(L"csqrname"));
  // The area rows swap owners in the same way: 1.5 goes with the method that was "A" and 2.5 with
  // the one that was "B".
  EXPECT_EQ((std::vector<std::wstring>{L"B=1.5", L"A=2.5"}), AreaOwners());
}

TEST_F(CalcList, MethodsInUseAreNotDeleted) {
  CalcListModel list(store);
  const std::size_t a = RowOf(list, L"A"), u = RowOf(list, L"U");
  // The result is the number of rows deleted. "A" is in use and stays with one message, while "U"
  // goes, so one refused row does not stop the others.
  EXPECT_EQ(1, list.DeleteRows({a, u}));
  ASSERT_EQ(1u, scope.ui.shownMessages.size());
  EXPECT_EQ(L"Referenced processing formula. Cannot be deleted.", scope.ui.shownMessages[0].text);
  EXPECT_EQ(4u, list.GetRowCount());
  EXPECT_TRUE(list.Apply());
  RecordPtrList<CQrline> lines;
  // The getter returns false when there are no objects of the kind, which shows that the record of
  // "U" is gone.
  EXPECT_FALSE(store.GetQrlineObjectList(lines));
  RecordPtrList<CQrrational> rationals;
  EXPECT_TRUE(store.GetQrrationalObjectList(rationals));
}

TEST_F(CalcList, AMethodAddedAndDeletedBeforeOkLeavesNoRecord) {
  const std::wstring before = Dump();
  CalcListModel list(store);
  CHxSvperpopula added;
  added.SetName(L"New");
  // AddMethod returns the row the method was put in. The row is kept for the delete, because its
  // place need not be assumed.
  const std::size_t row = list.AddMethod(list.GetRowCount(), added);
  EXPECT_TRUE(list.GetMethod(row).IsNew());
  EXPECT_EQ(1, list.DeleteRows({row}));
  // Nothing is left to write: the method never had a record, so there is none to create and none
  // to delete. Apply reports that with false.
  EXPECT_FALSE(list.Apply());
  EXPECT_EQ(before, Dump());
}

// Deleting "U" frees its name; a new method taking it must keep its own area rows, and so must
// a stored method renamed to it.
TEST_F(CalcList, ANameFreedByADeleteCanBeTakenAgain) {
  // "U" needs an area row of its own here, so that the delete has something to remove which the
  // new "U" could be confused with.
  store.CreateAreasupve({CKeyValue(L"avqrname", L"U"), CKeyValue(L"avarea", L"9")});
  {
    CalcListModel list(store);
    ASSERT_EQ(1, list.DeleteRows({RowOf(list, L"U")}));
    CHxQrexperiment fresh;
    fresh.SetName(L"U");
    CHxQrAreasupve row;
    row.SetArea(4.0);
    // The row is marked new because no record stands behind it yet.
    row.SetNewFlg(true);
    fresh.SetAreasupve({row});
    list.AddMethod(0, fresh);
    EXPECT_TRUE(list.Apply());
  }
  // The 9 of the deleted "U" is gone and the 4 of the new one is there. If the old rows were
  // removed by name after the new ones were written, the 4 would be lost as well.
  EXPECT_EQ((std::vector<std::wstring>{L"A=1.5", L"B=2.5", L"U=4"}), AreaOwners());
  RecordPtrList<CQrexperiment> experiments;
  store.GetQrexperimentObjectList(experiments);
  // The two are "B" from the fixture and the new "U", which is experimental where the old one was
  // linear.
  EXPECT_EQ(2u, experiments.size());

  // The second round frees the name again, but now an existing method takes it by a rename. The 4
  // has to go with the deleted method, and the 2.5 has to follow "B" to its new name.
  CalcListModel list(store);
  const std::size_t u = RowOf(list, L"U");
  ASSERT_EQ(1, list.DeleteRows({u}));
  ASSERT_TRUE(list.Rename(RowOf(list, L"B"), L"U", false));
  list.Apply();
  EXPECT_EQ((std::vector<std::wstring>{L"A=1.5", L"U=2.5"}), AreaOwners());
  EXPECT_EQ(L"U", SpanMethod(spanB));
}

TEST_F(CalcList, ARefusedCreateIsReportedAndTheRestApplied) {
  // The store refuses a kind without defaults.
  store.ReSetDefManager(dw::test::MakeDefaults({L"svyokohama"}));
  CalcListModel list(store);
  CHxSvyokohama refused;
  refused.SetName(L"Y");
  list.AddMethod(0, refused);
  // This change has nothing to do with the refused method. It is here to show that Apply goes on
  // after a create has failed.
  ASSERT_TRUE(list.Rename(RowOf(list, L"U"), L"U2", false));
  list.Apply();
  // The failure is reported as an output text, not as a message box, and names the method so that
  // the user can tell which one is missing.
  ASSERT_EQ(1u, scope.out.shownTexts.size());
  EXPECT_EQ(L"The flow calculation method \"Y\" could not be created.", scope.out.shownTexts[0]);
  RecordPtrList<CQrline> lines;
  store.GetQrlineObjectList(lines);
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(L"U2", Attr(lines.front(), L"qlname"));
}

TEST_F(CalcList, ARationalMethodOfAnUnknownTypeIsListedAsTheFirstAndNotEdited) {
  // Type 5 is outside 0 to 2, so no editor template exists for it. The list still needs a text for
  // the row and shows that of the first rational method.
  store.CreateQrrational({CKeyValue(L"qrname", L"R5"), CKeyValue(L"qrrtype", L"5")});
  // Type 1 is the second rational method, as the types count from 0. It has a template and can be
  // edited.
  store.CreateQrrational({CKeyValue(L"qrname", L"R2"), CKeyValue(L"qrrtype", L"1")});
  CalcListModel list(store);
  EXPECT_EQ(L"Rational method 1", list.GetCellText(2, RowOf(list, L"R5")));
  EXPECT_FALSE(list.CanEdit(RowOf(list, L"R5")));
  EXPECT_EQ(L"Rational method 2", list.GetCellText(2, RowOf(list, L"R2")));
  EXPECT_TRUE(list.CanEdit(RowOf(list, L"R2")));
}

TEST_F(CalcList, AnEditorCopyReplacesTheMethodOnlyWhenItDiffers) {
  CalcListModel list(store);
  const std::size_t c = RowOf(list, L"C");
  CHxCombi copy(static_cast<const CHxCombi&>(list.GetMethod(c)));
  // The copy is still equal to the method, so taking it must not mark the method edited. An editor
  // closed with OK and no change then causes no write.
  list.TakeEdited(c, copy);
  EXPECT_FALSE(list.GetMethod(c).IsEdit());
  // The combined method moves from "A" to "B". Its use must vanish from the text of "A" and appear
  // in that of "B" before anything is applied.
  copy.SetCsqrname(L"B");
  copy.SetName(L"C2");
  list.TakeEdited(c, copy);
  EXPECT_TRUE(list.GetMethod(c).IsEdit());
  EXPECT_EQ(L"Used at Span,Combined.", list.GetCellText(3, RowOf(list, L"B")));
  EXPECT_EQ(L"Used at Initial value of flow calculation method(Storm),Span.", list.GetCellText(3, RowOf(list, L"A")));
  list.Apply();
  EXPECT_EQ(L"C2", CombiAttr(L"csname"));
  EXPECT_EQ(L"B", CombiAttr(L"csqrname"));
}

// What xmllint reads at the XPath in the file, as its standard output.
std::string XpathOf(const std::filesystem::path& file, const std::string& expression) {
  // The expression stands in single quotes for the shell, so the XPath texts below use double
  // quotes only. Neither the expression nor the path may contain a single quote. Error output is
  // joined in, so a failure shows up in the compared text.
  const std::string command = "xmllint --nonet --xpath '" + expression + "' '" + file.string() + "' 2>&1";
  std::string output;
  // If the command cannot be started the result stays empty. No expected text is empty, since each
  // ends with a line feed, so such a test fails.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    // Longer output is read in pieces of at most 511 characters and joined, so the buffer size
    // does not limit the result.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    pclose(pipe);
  }
  return output;
}

TEST_F(CalcList, ASavedFileCarriesTheNewNamesForAnOutsideReader) {
  // With this row in the store the file could still hold an area row of "U" after the delete,
  // which the counts below rule out.
  store.CreateAreasupve({CKeyValue(L"avqrname", L"U"), CKeyValue(L"avarea", L"9")});
  {
    CalcListModel list(store);
    // One session with a rename, a delete and an add puts each kind of change into the same file.
    ASSERT_TRUE(list.Rename(RowOf(list, L"A"), L"A2", false));
    ASSERT_EQ(1, list.DeleteRows({RowOf(list, L"U")}));
    CHxQrexperiment fresh;
    fresh.SetName(L"N");
    CHxQrAreasupve row;
    row.SetArea(3.0);
    row.SetNewFlg(true);
    fresh.SetAreasupve({row});
    list.AddMethod(0, fresh);
    ASSERT_TRUE(list.Apply());
  }
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetIntention(11);
  profile.SetDataver(14);
  store.SetProfileObject(profile);
  const std::filesystem::path folder = dw::test::FreshFolder(std::filesystem::path(DW_TEST_OUT) / "calc_list_save");
  const std::filesystem::path file = folder / "methods.hxx";
  std::wstring error;
  ASSERT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(file), 14, error));
  EXPECT_EQ("A2\n", XpathOf(file, "string(//qrrational/qrname/@contents)"));
  // The stored "B" comes first and the added "N" second, although "N" was added at row 0: the
  // place in the list does not decide the order in the file.
  EXPECT_EQ("B N\n", XpathOf(file, "concat(//qrexperiment[1]/qename/@contents, \" \", //qrexperiment[2]/qename/@contents)"));
  EXPECT_EQ("0\n", XpathOf(file, "count(//qrline)"));
  EXPECT_EQ("A2\n", XpathOf(file, "string(//project/defqr/@contents)"));
  // Two spans follow "A" to its new name and the third keeps "B".
  EXPECT_EQ("2 1\n", XpathOf(file, "concat(count(//span[calcstylename/@contents=\"A2\"]), \" \", "
                                   "count(//span[calcstylename/@contents=\"B\"]))"));
  // Three rows remain, one each for "A2", "B" and "N". The second count looks for the names that
  // must be gone, the deleted "U" and the old "A".
  EXPECT_EQ("3 0\n", XpathOf(file, "concat(count(//areasupve[avqrname/@contents=\"A2\" or avqrname/@contents=\"B\" "
                                   "or avqrname/@contents=\"N\"]), \" \", count(//areasupve[avqrname/@contents=\"U\" "
                                   "or avqrname/@contents=\"A\"]))"));
  EXPECT_EQ("A2\n", XpathOf(file, "string(//combi/csqrname/@contents)"));
}

TEST_F(CalcList, TheAddChoiceMakesItsKindFromTheDefaults) {
  auto* defaults = dw::test::MakeDefaults({L"qrline"});
  // The value 7 is set as a default of the linear kind, so that it can be recognised in a new
  // method further down.
  dw::test::AddDefaults(*defaults, L"qrline", {{L"qllinee", L"7"}});
  store.ReSetDefManager(defaults);
  CalcListModel list(store);
  struct Case {
    dw::methods::CalcAddChoices choices;
    const wchar_t* define;  // the method id's text
    const wchar_t* treatment;
  };
  // The choices are treatment, sanitary kind and storm kind, in that order. Each row gives the
  // texts expected in the type and treatment columns, which shows that the choice led to the right
  // class.
  const Case cases[] = {
      {{0, 0, 0}, L"Unit sewage quantity", L"Sanitary"}, {{0, 2, 0}, L"Yokohama style", L"Sanitary"},
      {{1, 0, 0}, L"Agricultural", L"Agricultural"},     {{2, 0, 2}, L"Rational method 3", L"Storm"},
      {{2, 0, 3}, L"Experimental method", L"Storm"},     {{2, 0, 4}, L"Combined flow method", L"Storm"},
      {{2, 0, 5}, L"Linear curve method", L"Storm"},     {{2, 0, 6}, L"River flow method", L"Storm"},
      {{3, 0, 0}, L"Combined", L"Combined"},
  };
  for (const Case& c : cases) {
    // MakeNewMethod only builds the method. It becomes a row of the list through AddMethod, which
    // here puts a clone-like new entry of the same name at the top each time, so the row is found
    // by its index and not by its name.
    const auto method = list.MakeNewMethod(c.choices, L"New");
    const std::size_t row = list.AddMethod(0, *method);
    EXPECT_EQ(c.define, list.GetCellText(2, row));
    EXPECT_EQ(c.treatment, list.GetCellText(1, row));
    EXPECT_EQ(L"New", list.GetCellText(0, row));
  }
  const auto rational = list.MakeNewMethod({2, 0, 2}, L"R");
  // Storm choice 2 becomes rational type 2, which is listed as "Rational method 3".
  EXPECT_EQ(2, static_cast<const CHxQrrational&>(*rational).GetQrrtype());
  const auto line = list.MakeNewMethod({2, 0, 5}, L"L");
  EXPECT_EQ(7.0, static_cast<const CHxQrline&>(*line).GetQllinee()) << "the kind's defaults";
}

TEST_F(CalcList, TheCombinedEditorNeedsASanitaryAndAStormMethod) {
  {
    CalcListModel list(store);
    EXPECT_TRUE(list.CanOpenCombinedEditor());
    // The linear "U" is offered here, though it is missing from the storm formula names. The order
    // is again by kind and not by name.
    EXPECT_EQ((std::vector<std::wstring>{L"B", L"A", L"U"}), list.GetStormNamesForCombinedFlow());
  }
  CalcListModel list(store);
  // "S" has two uses, the project's default and the combined method "C". Both must go first, or
  // the delete of "S" would be refused.
  list.GetProject().SetDefsv(L"");
  ASSERT_EQ(1, list.DeleteRows({RowOf(list, L"C")}));
  ASSERT_EQ(1, list.DeleteRows({RowOf(list, L"S")}));
  // The storm methods are all still there, so the missing sanitary method alone is enough to
  // refuse the editor.
  EXPECT_FALSE(list.CanOpenCombinedEditor());
  ASSERT_EQ(1u, scope.ui.shownMessages.size());
  EXPECT_EQ(L"No sewage or stormwater flow calculation method exists.", scope.ui.shownMessages[0].text);
}

// ---- The list's grid, with the dialogs answered by a script.

// The add dialog answers with the choices and name (or Cancel); the editor applies `edit` to
// its copy and returns it (or, without `edit`, is cancelled). Every request is kept.
struct ScriptedEditors : dw::methods::ICalcListEditors {
  bool ChooseNewMethod(const std::vector<std::wstring>& names, dw::methods::CalcAddChoices* c,
                       std::wstring* n) override {
    // The names are kept before the answer is given, so a test can look at them after a cancelled
    // dialog too.
    offeredNames = names;
    if (!addAnswers) return false;
    *c = choices;
    *n = name;
    return true;
  }
  std::unique_ptr<CHxCalc> EditMethod(const CHxCalc& copy, const dw::methods::CalcEditorRequest& request) override {
    requests.push_back(request);
    // A null result means Cancel. The request has been recorded by then, so a test can tell a
    // cancelled editor from one that was not opened.
    if (!edit) return nullptr;
    // The given method is const and stays as it is. The change is made to a clone, which the
    // caller then owns.
    auto edited = dw::methods::CloneMethod(copy);
    edit(*edited);
    return edited;
  }
  bool addAnswers = true;
  dw::methods::CalcAddChoices choices{2, 0, 3};  // experimental
  std::wstring name = L"New";
  std::function<void(CHxCalc&)> edit;
  std::vector<std::wstring> offeredNames;
  std::vector<dw::methods::CalcEditorRequest> requests;
};

class CalcListGridTest : public CalcList {
 protected:
  void Open() {
    // The grid uses this same editors object, so a test can change the answers after Open and the
    // next command sees them.
    grid = std::make_unique<dw::methods::CCalcListGrid>(store, editors);
    grid->AttachView(&view);
  }
  long GridRowOf(const std::wstring& name) {
    // Grid rows are searched by the text shown in column 0. They are positions in the grid, and
    // tests go through the row object and FindRow to get the model's row.
    for (long r = 0; r < grid->GetNumberRows(); ++r)
      if (grid->QuickGetText(0, r) == name) return r;
    ADD_FAILURE() << "no grid row " << std::string(name.begin(), name.end());
    return 0;
  }
  bool CommandEnabled(int command) {
    // With a state object RouteCommand only reports whether the command is enabled. With null in
    // its place, as in later tests, it carries the command out.
    dw::HxCmdState state;
    grid->RouteCommand(command, &state);
    return state.enabled;
  }
  ScriptedEditors editors;
  dw::test::FakeUGView view;
  std::unique_ptr<dw::methods::CCalcListGrid> grid;
};

TEST_F(CalcListGridTest, NamesAreEditedInTheirCellAndCommandsFollowTheRow) {
  Open();
  ASSERT_EQ(5, grid->GetNumberRows());
  // Column 0 holds the name, so the grid starts in the order the model loaded.
  EXPECT_EQ(0, grid->GetSortColumn());
  EXPECT_EQ(L"A", grid->QuickGetText(0, 0));
  EXPECT_EQ(L"U", grid->QuickGetText(0, 4));
  const long a = GridRowOf(L"A");
  EXPECT_EQ(L"Used at Initial value of flow calculation method(Storm),Span,Combined.", grid->QuickGetText(3, a));
  EXPECT_EQ(L"Rational method 1", grid->QuickGetText(2, a));
  // A refused value must leave the method as it was, so the name is read back from the model and
  // not from the cell.
  EXPECT_FALSE(grid->ApplyEditedValue(0, a, 1, true, L"B", true));
  ASSERT_EQ(1u, scope.ui.shownMessages.size());
  EXPECT_EQ(L"A", grid->Model().GetMethod(grid->Model().FindRow(grid->GetRowObject(a))).GetName());
  EXPECT_TRUE(grid->ApplyEditedValue(0, a, 1, true, L"A2", true));
  EXPECT_EQ(L"A2", grid->Model().GetProject().GetDefqr());
  EXPECT_TRUE(grid->ApplyEditedValue(3, a, 1, true, L"ignored", true)) << "other columns take no text";

  EXPECT_FALSE(CommandEnabled(dw::kHxCmdEditCut));
  EXPECT_FALSE(CommandEnabled(dw::kHxCmdEditPaste));
  grid->GotoCell(0, a);
  grid->SelectRowAt(a);
  // The current row decides: "A" has uses, so the command is off, and it comes on when the
  // selection moves to the unused "U".
  EXPECT_FALSE(CommandEnabled(dw::kHxCmdDeleteRow)) << "a method in use";
  const long u = GridRowOf(L"U");
  grid->GotoCell(0, u);
  grid->SelectRowAt(u);
  EXPECT_TRUE(CommandEnabled(dw::kHxCmdDeleteRow));
}

TEST_F(CalcListGridTest, DeletingAUsedAndAnUnusedRowDeletesOnlyTheUnused) {
  Open();
  const long s = GridRowOf(L"S"), u = GridRowOf(L"U");
  // The range below covers just these two rows only if they are neighbours. Sorting by name puts
  // "S" and "U" last, so they are.
  ASSERT_EQ(s + 1, u);
  grid->GotoCell(0, u);
  grid->SelectRange(0, s, 0, u);
  grid->OnDeleteRow();
  // The grid and the model must agree after a partial delete, so both counts are checked.
  EXPECT_EQ(4, grid->GetNumberRows());
  EXPECT_EQ(4u, grid->Model().GetRowCount());
  ASSERT_EQ(1u, scope.ui.shownMessages.size());
  EXPECT_EQ(L"Referenced processing formula. Cannot be deleted.", scope.ui.shownMessages[0].text);
  for (long r = 0; r < grid->GetNumberRows(); ++r) EXPECT_NE(L"U", grid->QuickGetText(0, r));
}

TEST_F(CalcListGridTest, TheAddFlowPlacesTheEditedMethodOnlyAfterBothDialogsSayOk) {
  Open();
  // The add flow has two steps, the add dialog and then the editor. Each is cancelled once before
  // a run in which both are accepted.
  editors.addAnswers = false;
  grid->AddRow();
  EXPECT_EQ(5, grid->GetNumberRows());
  EXPECT_TRUE(editors.requests.empty()) << "no editor after a cancelled add dialog";
  EXPECT_EQ(5u, editors.offeredNames.size());

  editors.addAnswers = true;
  grid->AddRow();  // the editor is cancelled
  EXPECT_EQ(5, grid->GetNumberRows());
  ASSERT_EQ(1u, editors.requests.size());
  EXPECT_TRUE(editors.requests[0].adding);
  EXPECT_EQ(L"Add flow calculation method(Storm:Experimental method)", editors.requests[0].title);
  // The new method is not in the list while its editor is open, so all five existing names are
  // other names to it.
  EXPECT_EQ(5u, editors.requests[0].otherNames.size());

  // The cast holds because the scripted choice {2, 0, 3} makes an experimental method. Another
  // choice would need another class here.
  editors.edit = [](CHxCalc& m) { static_cast<CHxQrexperiment&>(m).SetQeexpdern(0.5); };
  grid->AddRow();
  ASSERT_EQ(6, grid->GetNumberRows());
  // "New" would sort between "C" and "S". Its place at row 5 shows that an added row goes to the
  // end and is not sorted in.
  EXPECT_EQ(L"New", grid->QuickGetText(0, 5));
  EXPECT_EQ(L"Experimental method", grid->QuickGetText(2, 5));
  const CHxCalc& added = grid->Model().GetMethod(grid->Model().FindRow(grid->GetRowObject(5)));
  EXPECT_TRUE(added.IsNew());
  EXPECT_EQ(0.5, static_cast<const CHxQrexperiment&>(added).GetQeexpdern());

  // Insert places the new row above the current one.
  editors.name = L"Above";
  grid->GotoCell(0, 1);
  grid->OnInsertRow(true);
  ASSERT_EQ(7, grid->GetNumberRows());
  EXPECT_EQ(L"Above", grid->QuickGetText(0, 1));
  EXPECT_TRUE(grid->Model().Apply());
  RecordPtrList<CQrexperiment> experiments;
  store.GetQrexperimentObjectList(experiments);
  // The three are "B" from the fixture, "New" and "Above". The added ones reach the store only
  // through Apply.
  EXPECT_EQ(3u, experiments.size());
}

// The context menu: the edit items without the line moves, then Insert Row (below) and Add Row;
// each routes to its command, and a whole-row Delete follows Delete Row's in-use rule. Without
// the master mode the rows are fixed and the menu keeps the edit items only.
TEST_F(CalcListGridTest, TheContextMenuGivesTheEditItemsThenInsertAndAddRow) {
  auto ids = [](const std::vector<dw::UGMenuItem>& items) {
    std::vector<int> out;
    for (const dw::UGMenuItem& item : items) out.push_back(item.id);
    return out;
  };
  // The order is part of what is checked, as the vectors are compared element by element.
  const std::vector<int> editItems{57635, 57634, 57637, 57632, 0, 57642, 32863, 32775, 0, 57636, 32865, 57641, 0, 32862};
  std::vector<int> full = editItems;
  full.insert(full.end(), {0, 32861, dw::methods::kCalcListAddRow});
  Open();
  EXPECT_EQ(full, ids(grid->GetPopupMenu()));
  EXPECT_TRUE(grid->IsPopupMenuEnabled());
  EXPECT_FALSE(CommandEnabled(dw::kHxCmdEditCut));
  EXPECT_FALSE(CommandEnabled(dw::kHxCmdEditPaste));
  EXPECT_TRUE(CommandEnabled(dw::kHxCmdInsertRow));
  EXPECT_TRUE(CommandEnabled(dw::methods::kCalcListAddRow));
  EXPECT_TRUE(CommandEnabled(dw::methods::kCalcListInsertAbove));

  // Delete on the name cell clears it; on a highlighted row it deletes the row, which a
  // method in use refuses.
  const long a = GridRowOf(L"A");
  // Going to a cell and selecting its row are different states for the Delete command. In the cell
  // it acts on the name, so a method in use does not stop it. On the selected row it would delete
  // the method.
  grid->GotoCell(0, a);
  EXPECT_TRUE(CommandEnabled(dw::kHxCmdEditClear));
  grid->SelectRowAt(a);
  EXPECT_FALSE(CommandEnabled(dw::kHxCmdEditClear));
  const long u = GridRowOf(L"U");
  grid->GotoCell(0, u);
  grid->SelectRowAt(u);
  EXPECT_TRUE(CommandEnabled(dw::kHxCmdEditClear));
  EXPECT_TRUE(grid->RouteCommand(dw::kHxCmdEditClear, nullptr));
  ASSERT_EQ(4, grid->GetNumberRows());
  // The unused "U" went without a message.
  EXPECT_TRUE(scope.ui.shownMessages.empty());

  // Add Row appends, Insert Row places the new method below the current row, the toolbar's
  // Insert above it; each runs the add flow.
  editors.edit = [](CHxCalc&) {};
  editors.name = L"End";
  EXPECT_TRUE(grid->RouteCommand(dw::methods::kCalcListAddRow, nullptr));
  ASSERT_EQ(5, grid->GetNumberRows());
  EXPECT_EQ(L"End", grid->QuickGetText(0, 4));
  // The row selected earlier is cleared first, so that the insert goes by the current cell.
  grid->ClearSelections();
  grid->GotoCell(0, 1);
  editors.name = L"Below";
  // Below row 1 means that the new method lands in row 2. The next insert, above row 1, pushes it
  // on to row 3, where it is checked.
  EXPECT_TRUE(grid->RouteCommand(dw::kHxCmdInsertRow, nullptr));
  editors.name = L"Above";
  grid->ClearSelections();
  grid->GotoCell(0, 1);
  EXPECT_TRUE(grid->RouteCommand(dw::methods::kCalcListInsertAbove, nullptr));
  ASSERT_EQ(7, grid->GetNumberRows());
  EXPECT_EQ(L"Above", grid->QuickGetText(0, 1));
  EXPECT_EQ(L"Below", grid->QuickGetText(0, 3));
  // One editor request for each of the three added rows. The delete and the enabling checks asked
  // for none.
  EXPECT_EQ(3u, editors.requests.size());
  // Five methods less the deleted "U", plus the three added, make seven.
  EXPECT_EQ(7u, grid->Model().GetRowCount());

  dw::shell::CHxSettings slave;
  slave.m_bMasterMode = false;
  dw::methods::CCalcListGrid fixed(store, editors);
  // The settings are given before the view is attached, so the grid has them from the start.
  fixed.SetSettings(&slave);
  dw::test::FakeUGView fixedView;
  fixed.AttachView(&fixedView);
  EXPECT_EQ(editItems, ids(fixed.GetPopupMenu()));
  dw::HxCmdState state;
  fixed.RouteCommand(dw::methods::kCalcListAddRow, &state);
  EXPECT_FALSE(state.enabled);
  // Running the command directly must do nothing either, not only show as disabled.
  fixed.RouteCommand(dw::methods::kCalcListAddRow, nullptr);
  // The count is five because this grid loads from the store. The changes made in the other grid
  // were not applied and live only in that grid's model.
  EXPECT_EQ(5, fixed.GetNumberRows());
}

TEST_F(CalcListGridTest, EditTakesTheEditorsCopyAndRefreshesTheReferences) {
  // The record is made before Open, as the grid loads its methods then.
  store.CreateQrrational({CKeyValue(L"qrname", L"R5"), CKeyValue(L"qrrtype", L"5")});
  Open();
  grid->GotoCell(0, GridRowOf(L"R5"));
  grid->EditCurrentRow();
  EXPECT_TRUE(editors.requests.empty()) << "a rational method of another type has no editor";

  editors.edit = [](CHxCalc& m) { static_cast<CHxCombi&>(m).SetCsqrname(L"B"); };
  const long c = GridRowOf(L"C");
  grid->GotoCell(0, c);
  EXPECT_TRUE(grid->CanEditCurrentRow());
  grid->EditCurrentRow();
  ASSERT_EQ(1u, editors.requests.size());
  EXPECT_EQ(L"Edit flow calculation method(Combined)", editors.requests[0].title);
  EXPECT_FALSE(editors.requests[0].adding);
  // The combined method's editor offers the sanitary methods by name, and "S" is the only one.
  EXPECT_EQ((std::vector<std::wstring>{L"S"}), editors.requests[0].sanitaryNames);
  // The rows of "A" and "B" were not edited themselves. Their reference texts must be refreshed
  // all the same, because the edit of "C" moved a use from one to the other.
  EXPECT_EQ(L"Used at Span,Combined.", grid->QuickGetText(3, GridRowOf(L"B")));
  EXPECT_EQ(L"Used at Initial value of flow calculation method(Storm),Span.", grid->QuickGetText(3, GridRowOf(L"A")));

  // A storm editor gets the store's coefficient sets; a rename in it follows the references.
  store.CreateRaitoSet(KeyValueArray{CKeyValue(L"rtnumber", L"1")});
  editors.edit = [](CHxCalc& m) { m.SetName(L"A3"); };
  grid->GotoCell(0, GridRowOf(L"A"));
  grid->EditCurrentRow();
  ASSERT_EQ(2u, editors.requests.size());
  // The title gives the kind without its number, while the type column of the list shows "Rational
  // method 1".
  EXPECT_EQ(L"Edit flow calculation method(Storm:Rational method)", editors.requests[1].title);
  EXPECT_EQ(1u, editors.requests[1].ratiosets.size());
  EXPECT_EQ(L"A3", grid->QuickGetText(0, GridRowOf(L"A3")));
  // A name changed in the editor has the same effect as one typed in the cell: the project's
  // default follows it.
  EXPECT_EQ(L"A3", grid->Model().GetProject().GetDefqr());
}

}  // namespace
