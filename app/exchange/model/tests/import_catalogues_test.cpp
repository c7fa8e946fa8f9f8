// The catalogue steps of the import on two stores built in code: sections and their records of
// each shape, section groups, manhole types and coefficient sets, matched by key and overwritten
// or added; and the source files the worker refuses (a newer data version, a document type).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/text/codepage.h"
#include "app/exchange/model/tests/exchange_test_support.h"

namespace dw::exchange::test {
namespace {

using F = CProjectDbFlags;

// Fixture for the catalogue tests. A test fills both stores, and the import reads the source from
// the file SaveSource wrote, never from the store in memory, so a change to the source counts only
// once it is saved again. The helpers read the destination and the message pane after the import.
class ImportCatalogues : public ImportTest {
 protected:
  // Takes the common base so one helper reads pipes, sections and manholes alike. The record is
  // dereferenced unchecked, so a lookup that may give null needs its own assertion first.
  std::wstring Attr(const CPipeObject* record, const wchar_t* key) const { return record->GetSubAttribute(key); }
  // Gives the first pipe in store order whose name matches exactly, or null when there is none.
  const CPipe* PipeNamed(const std::wstring& name) const {
    for (const CPipe* pipe : dest.GetPipeDb())
      if (pipe->GetSubAttribute(L"pename") == name) return pipe;
    return nullptr;
  }
  // Matches a whole line at any position, so other lines in the pane do not disturb it. A test
  // that cares about the full sequence compares shownTexts itself.
  bool Shown(const std::wstring& line) const {
    return std::find(pane.shownTexts.begin(), pane.shownTexts.end(), line) != pane.shownTexts.end();
  }
};

// The destination has a section group but no section. The import then fails as a whole instead of
// adding the source's section.
TEST_F(ImportCatalogues, SectionsIntoAProjectWithoutAnyImportNothing) {
  dest.CreateSectGroup(Pairs({{L"sgname", L"G"}}));
  Section(source, 0, L"P", 1);
  Pipe(source, L"P-200", L"P", L"200");
  // Manholes are requested too, yet the step list below ends at the sections: the failing step
  // stops the import before any later one runs.
  EXPECT_FALSE(RunProjectDb(Flags(true, {F::ImportSection, F::ImportManHole})));
  // The whole list is compared, so an extra, missing or reordered line fails as well. The last
  // line reports the rollback, which the two empty containers below confirm.
  EXPECT_EQ((std::vector<std::wstring>{L"Project DB importing.", L"Failed to retrieve pipe class data.",
                                       LoadExchangeString(IDS_IMPORT_ROLLED_BACK)}),
            pane.shownTexts);
  EXPECT_EQ(0u, dest.GetSectionDb().GetCount());
  EXPECT_EQ(0u, dest.GetPipeDb().GetCount());
  EXPECT_EQ(std::vector<std::string>({"ImportPipeSectionDB", "ImportSections"}), stepsRun);
}

// A keyword the destination has with another shape: the section is skipped with 2538, and its
// records, which would land under a section of the other shape, with 2540 each.
TEST_F(ImportCatalogues, AKeywordOfAnotherShapeSkipsTheSectionAndItsRecords) {
  dest.CreateSectGroup(Pairs({{L"sgname", L"G"}}));
  // Shape 1 here against shape 0 in the source, under the one keyword K.
  const CSection* box = Section(dest, 1, L"K", 1);
  // Copied as text before the import because the pointer refers to the live record. Had the source
  // section been applied, the order would turn from 1 into 4.
  const std::wstring boxBefore = box->GetSubAttribute(L"order");
  Section(source, 0, L"K", 4);
  Pipe(source, L"K-200", L"K", L"200");
  // A skipped section does not count as a failure: the import returns true and only the pane tells
  // what was left out.
  EXPECT_TRUE(RunProjectDb(Flags(true, {F::ImportSection})));
  EXPECT_TRUE(Shown(L"Pipe class(K) cannot be imported due to the existence of identical keywords with different shapes."));
  EXPECT_TRUE(Shown(L"Pipe section (K-200) cannot be imported because of its pipe class shape."));
  EXPECT_EQ(1u, dest.GetSectionDb().GetCount());
  EXPECT_EQ(0u, dest.GetPipeDb().GetCount());
  EXPECT_EQ(boxBefore, box->GetSubAttribute(L"order"));
}

// A new pipe takes its place among the section's pipes by diameter, whose orders are rewritten;
// an overwritten section keeps its id and takes the source's order; an overwritten pipe and an
// overwritten manhole keep theirs.
TEST_F(ImportCatalogues, NewRecordsAreSortedIntoTheirSectionAndOverwritesKeepWhatThePartSays) {
  dest.CreateSectGroup(Pairs({{L"sgname", L"G"}}));
  const CSection* section = Section(dest, 0, L"P", 1);
  // Kept so that a section rewritten in place can be told from one deleted and created again,
  // which would carry another id.
  const uint32_t sectionId = section->GetObjectId();
  // The 350 pipe is created before the 250 one but holds order 2. With 300 sorted between them,
  // the orders become 250: 1, 300: 2 and 350: 3, so an existing record moves although the source
  // does not contain it.
  Pipe(dest, L"P-350", L"P", L"350")->WriteSubAttribute(L"order", L"2");
  Pipe(dest, L"P-250", L"P", L"250")->WriteSubAttribute(L"order", L"1");
  const CManHole* manhole = dest.CreateManHole(Pairs({{L"mhcode", L"M1"}, {L"order", L"3"}, {L"mhname", L"old"}}));
  // The mark is set only in the source, so finding it in the destination later shows that
  // attributes beyond the order were taken over.
  Section(source, 0, L"P", 7)->WriteSubAttribute(L"semark", L"src");
  Pipe(source, L"P-300", L"P", L"300");
  Pipe(source, L"P-250", L"P", L"250")->WriteSubAttribute(L"pecomment", L"from source");
  source.CreateManHole(Pairs({{L"mhcode", L"M1"}, {L"order", L"1"}, {L"mhname", L"new"}}));
  source.CreateManHole(Pairs({{L"mhcode", L"M2"}, {L"order", L"1"}}));

  // One run covers both outcomes of a match: P, P-250 and M1 exist and are overwritten, while
  // P-300 and M2 are new.
  EXPECT_TRUE(RunProjectDb(Flags(true, {F::ImportSection, F::ImportManHole})));
  ASSERT_NE(nullptr, PipeNamed(L"P-300"));
  EXPECT_EQ(L"1", Attr(PipeNamed(L"P-250"), L"order"));
  EXPECT_EQ(L"2", Attr(PipeNamed(L"P-300"), L"order"));
  EXPECT_EQ(L"3", Attr(PipeNamed(L"P-350"), L"order"));
  EXPECT_EQ(L"from source", Attr(PipeNamed(L"P-250"), L"pecomment"));
  ASSERT_EQ(1u, dest.GetSectionDb().GetCount());
  EXPECT_EQ(sectionId, (*dest.GetSectionDb().begin())->GetObjectId());
  EXPECT_EQ(L"7", Attr(*dest.GetSectionDb().begin(), L"order"));
  EXPECT_EQ(L"src", Attr(*dest.GetSectionDb().begin(), L"semark"));
  // M1 keeps order 3 although the source says 1, while its name does change, so the overwrite
  // spares the order alone among the two.
  EXPECT_EQ(L"3", Attr(manhole, L"order"));
  EXPECT_EQ(L"new", Attr(manhole, L"mhname"));
  ASSERT_EQ(2u, dest.GetManHoleDb().GetCount());
  // M2 gets 2, its place as second manhole. That is neither its source order 1 nor one more than
  // M1's 3.
  EXPECT_EQ(L"2", Attr(*std::next(dest.GetManHoleDb().begin()), L"order"));
  EXPECT_EQ(L"M2", Attr(*std::next(dest.GetManHoleDb().begin()), L"mhcode"));
}

// The box culvert's keys: width first, then height; equal keys stay as the exchanges leave them.
TEST_F(ImportCatalogues, BoxCulvertsSortByWidthThenHeight) {
  dest.CreateSectGroup(Pairs({{L"sgname", L"G"}}));
  Section(dest, 1, L"B", 1);
  // Neither box is given an order, and the wider one is created first, so the expected sequence
  // cannot come from creation order.
  dest.CreateCbox(Pairs({{L"cbname", L"B-2x1"}, {L"cbsectionkey", L"B"}, {L"cbwidth", L"2"}, {L"cbheight", L"1"}}));
  dest.CreateCbox(Pairs({{L"cbname", L"B-1x2"}, {L"cbsectionkey", L"B"}, {L"cbwidth", L"1"}, {L"cbheight", L"2"}}));
  source.CreateCbox(Pairs({{L"cbname", L"B-1x1"}, {L"cbsectionkey", L"B"}, {L"cbwidth", L"1"}, {L"cbheight", L"1"}}));
  // This box has no height and a width that is not a number, which puts it ahead of all the
  // others.
  source.CreateCbox(Pairs({{L"cbname", L"B-x"}, {L"cbsectionkey", L"B"}, {L"cbwidth", L"wide"}}));
  // Overwriting is off, yet the boxes already present are still renumbered: B-2x1 ends at 4
  // because two new boxes sort before it.
  EXPECT_TRUE(RunProjectDb(Flags(false, {F::ImportSection})));
  std::map<std::wstring, std::wstring> orders;
  for (const CCbox* box : dest.GetCboxDb()) orders[box->GetSubAttribute(L"cbname")] = box->GetSubAttribute(L"order");
  // A width that is not a number counts as 0.
  EXPECT_EQ((std::map<std::wstring, std::wstring>{{L"B-x", L"1"}, {L"B-1x1", L"2"}, {L"B-1x2", L"3"}, {L"B-2x1", L"4"}}),
            orders);
}

// Ranges belong to a group through its name in srsecgroupname. Two imports run on the same
// destination, first without and then with overwriting, so the second also meets group B, which
// the first one added.
TEST_F(ImportCatalogues, SectionGroupsAreAddedWithTheirRangesOrHaveTheirRangesReplaced) {
  // The section import failed in the first test for want of a section in the destination, so one
  // is provided here.
  Section(dest, 0, L"P", 1);
  dest.CreateSectGroup(Pairs({{L"sgname", L"A"}, {L"order", L"1"}, {L"sgmemo", L"kept"}}));
  dest.CreateSectGroupRec(Pairs({{L"srsecgroupname", L"A"}, {L"srfrom", L"old"}}));
  source.CreateSectGroup(Pairs({{L"sgname", L"A"}, {L"order", L"5"}, {L"sgmemo", L"source"}}));
  source.CreateSectGroupRec(Pairs({{L"srsecgroupname", L"A"}, {L"srfrom", L"new1"}}));
  source.CreateSectGroupRec(Pairs({{L"srsecgroupname", L"A"}, {L"srfrom", L"new2"}}));
  source.CreateSectGroup(Pairs({{L"sgname", L"B"}, {L"order", L"9"}, {L"sgmemo", L"not copied"}}));
  source.CreateSectGroupRec(Pairs({{L"srsecgroupname", L"B"}, {L"srfrom", L"b"}}));
  // Reads the store at each call, so it serves both runs. The ranges come in store order, which
  // lets the last comparison check that new1 stays before new2.
  const auto rangesOf = [this](const std::wstring& name) {
    std::vector<std::wstring> from;
    for (const CSectGroupRec* range : dest.GetSectGroupRecDb())
      if (range->GetSubAttribute(L"srsecgroupname") == name) from.push_back(range->GetSubAttribute(L"srfrom"));
    return from;
  };

  ASSERT_TRUE(RunProjectDb(Flags(false, {F::ImportSection})));
  EXPECT_EQ(std::vector<std::wstring>{L"old"}, rangesOf(L"A"));
  EXPECT_EQ(std::vector<std::wstring>{L"b"}, rangesOf(L"B"));
  ASSERT_EQ(2u, dest.GetSectGroupDb().GetCount());
  // The count asserted above makes this step to the second record valid. Its order becomes 2, the
  // place after A, not the 9 of the source.
  const CSectGroup* added = *std::next(dest.GetSectGroupDb().begin());
  EXPECT_EQ(L"2", added->GetSubAttribute(L"order"));
  EXPECT_FALSE(added->IsSubAttribute(L"sgmemo")) << "a new group takes its order and name only";

  // A's single old range gives way to the two of the source, while its memo stays. B now exists
  // too, and its range is replaced, not doubled.
  ASSERT_TRUE(RunProjectDb(Flags(true, {F::ImportSection})));
  EXPECT_EQ((std::vector<std::wstring>{L"new1", L"new2"}), rangesOf(L"A"));
  EXPECT_EQ(std::vector<std::wstring>{L"b"}, rangesOf(L"B"));
  EXPECT_EQ(L"kept", (*dest.GetSectGroupDb().begin())->GetSubAttribute(L"sgmemo"));
}

// Sets without overwrite are numbered after the destination's, and a method that named a source
// set by number names the set's new number; with overwrite a set replaces the one of its number.
TEST_F(ImportCatalogues, CoefficientSetsAreRenumberedOrOverwrittenAndMethodsFollowTheirSet) {
  // With 1 to 5 taken, source sets 1, 2 and 3 become 6, 7 and 8. Method Q named set 2 and so must
  // name 7. Method S names 4, which the source has no set for, so it stays 4.
  for (int32_t n = 1; n <= 5; ++n) Set(dest, n, L"dest");
  for (int32_t n = 1; n <= 3; ++n) Set(source, n, L"source");
  source.CreateQrrational(Pairs({{L"qrname", L"Q"}, {L"qrratiosetnum", L"2"}}));
  source.CreateSvperarea(Pairs({{L"saname", L"S"}, {L"saratiosetnum", L"4"}}));

  // Built here instead of through RunProjectDb, whose worker is gone when it returns, because the
  // list of new ids is asked for afterwards. The file and flags may follow the constructor, since
  // they are used only in Import.
  CImportWebManipulate worker(&dest, dialogs);
  SaveSource();
  // Both parts are needed: the sets for the renumbering and the methods whose references have to
  // follow it.
  dialogs.flags = Flags(false, {F::ImportRaitoSet, F::ImportCalc});
  ASSERT_TRUE(worker.Import());
  std::vector<std::pair<int32_t, std::wstring>> sets;
  for (const CRaitoSet* set : dest.GetRaitoSetDb())
    sets.emplace_back(set->GetSubAttributeInt(L"rtnumber", 0), set->GetSubAttribute(L"rtcomment"));
  EXPECT_EQ((std::vector<std::pair<int32_t, std::wstring>>{{1, L"dest"}, {2, L"dest"}, {3, L"dest"}, {4, L"dest"},
                                                             {5, L"dest"}, {6, L"source"}, {7, L"source"},
                                                             {8, L"source"}}),
            sets);
  EXPECT_EQ(3u, worker.GetNewIdList(CImportWebManipulate::kNewRaitoSet).size());
  EXPECT_EQ(L"7", (*dest.GetQrrationalDb().begin())->GetSubAttribute(L"qrratiosetnum"));
  // A set this import did not bring keeps its number.
  EXPECT_EQ(L"4", (*dest.GetSvperareaDb().begin())->GetSubAttribute(L"saratiosetnum"));

  // A fresh destination with the same five sets, so the numbers given in the first half have no
  // influence on the second.
  CObjectManager other;
  for (int32_t n = 1; n <= 5; ++n) Set(other, n, L"dest");
  // The destination has no set 9. With overwriting on it is added under its own number, not as 6.
  Set(source, 9, L"nine");
  // Gives set 2 a comment of its own, so the result shows that sets are paired by number and not
  // merely that some source set arrived.
  for (CRaitoSet* set : source.GetRaitoSetDb())
    if (set->GetSubAttributeInt(L"rtnumber", 0) == 2) set->WriteSubAttribute(L"rtcomment", L"two");
  // The fixture creates a project only in its own destination, so this store needs one made by
  // hand.
  other.CreateProject(Pairs({{L"prjname", L"Q"}}));
  SaveSource();
  dialogs.flags = Flags(true, {F::ImportRaitoSet, F::ImportCalc});
  CImportWebManipulate overwrite(&other, dialogs);
  ASSERT_TRUE(overwrite.Import());
  std::map<int32_t, std::wstring> byNumber;
  for (const CRaitoSet* set : other.GetRaitoSetDb())
    byNumber[set->GetSubAttributeInt(L"rtnumber", 0)] = set->GetSubAttribute(L"rtcomment");
  EXPECT_EQ((std::map<int32_t, std::wstring>{{1, L"source"}, {2, L"two"}, {3, L"source"}, {4, L"dest"}, {5, L"dest"},
                                             {9, L"nine"}}),
            byNumber);
  // Sets 1 to 3 were replaced in place and do not count as new; only 9 does. Since set 2 kept its
  // number, the method still names 2.
  EXPECT_EQ(1u, overwrite.GetNewIdList(CImportWebManipulate::kNewRaitoSet).size());
  EXPECT_EQ(L"2", (*other.GetQrrationalDb().begin())->GetSubAttribute(L"qrratiosetnum"));
}

// The destination holds 1, 2 and 4. The new set becomes 5, one past the highest: counting the sets
// and adding one would give 4, which is taken, and the gap at 3 is not filled.
TEST_F(ImportCatalogues, SetsAreNeverGivenANumberTheDestinationHas) {
  for (int32_t n : {1, 2, 4}) Set(dest, n, L"dest");
  Set(source, 1, L"source");
  ASSERT_TRUE(RunProjectDb(Flags(false, {F::ImportRaitoSet})));
  std::vector<int32_t> numbers;
  for (const CRaitoSet* set : dest.GetRaitoSetDb()) numbers.push_back(set->GetSubAttributeInt(L"rtnumber", 0));
  EXPECT_EQ((std::vector<int32_t>{1, 2, 4, 5}), numbers);
}

// Methods and their dependent rows are linked by name alone. The first import runs without
// overwriting and the second with it, on the same destination.
TEST_F(ImportCatalogues, MethodsMatchByExactNameAndReplaceOnlyTheDependentsTheSourceHas) {
  dest.CreateQrriver(Pairs({{L"qvname", L"R"}, {L"qvmemo", L"old"}}));
  // The source has no rows of this kind for R, so these two must outlive even the overwriting run.
  dest.CreateAreasupve(Pairs({{L"avqrname", L"R"}, {L"avvalue", L"1"}}));
  dest.CreateAreasupve(Pairs({{L"avqrname", L"R"}, {L"avvalue", L"2"}}));
  dest.CreateQrrivertime(Pairs({{L"qtqrname", L"R"}, {L"qtvalue", L"old"}}));
  dest.CreateSvperarea(Pairs({{L"saname", L"abc"}}));
  dest.CreateQrline(Pairs({{L"qlname", L"L"}}));
  // A row for N without any method N in the destination, which is possible because the link is
  // only a name.
  dest.CreateAreasupve(Pairs({{L"avqrname", L"N"}, {L"avvalue", L"dest"}}));
  source.CreateQrriver(Pairs({{L"qvname", L"R"}, {L"qvmemo", L"new"}}));
  source.CreateQrrivertime(Pairs({{L"qtqrname", L"R"}, {L"qtvalue", L"t1"}}));
  source.CreateQrrivertime(Pairs({{L"qtqrname", L"R"}, {L"qtvalue", L"t2"}}));
  source.CreateSvperarea(Pairs({{L"saname", L"ABC"}}));
  source.CreateQrline(Pairs({{L"qlname", L"L"}, {L"qlmemo", L"not written"}}));
  // A new method whose name already has rows here: its rows are added to them.
  source.CreateQrrational(Pairs({{L"qrname", L"N"}}));
  source.CreateAreasupve(Pairs({{L"avqrname", L"N"}, {L"avvalue", L"source"}}));
  // Two source methods of one name the destination lacks: both are made.
  source.CreateCombi(Pairs({{L"csname", L"C"}}));
  source.CreateCombi(Pairs({{L"csname", L"C"}}));

  // Serves two kinds of row: the owner key decides which loop can match, and the other adds
  // nothing.
  const auto values = [this](const wchar_t* owner, const wchar_t* name, const wchar_t* value) {
    std::vector<std::wstring> found;
    for (const CAreasupve* row : dest.GetAreasupveDb())
      if (std::wstring(owner) == L"avqrname" && row->GetSubAttribute(owner) == name) found.push_back(row->GetSubAttribute(value));
    for (const CQrrivertime* row : dest.GetQrrivertimeDb())
      if (std::wstring(owner) == L"qtqrname" && row->GetSubAttribute(owner) == name) found.push_back(row->GetSubAttribute(value));
    return found;
  };

  // Without overwriting, R keeps both its memo and its old time row, and the existing L gets no
  // memo.
  ASSERT_TRUE(RunProjectDb(Flags(false, {F::ImportCalc})));
  EXPECT_EQ(L"old", (*dest.GetQrriverDb().begin())->GetSubAttribute(L"qvmemo"));
  EXPECT_EQ(std::vector<std::wstring>{L"old"}, values(L"qtqrname", L"R", L"qtvalue"));
  EXPECT_EQ(2u, dest.GetSvperareaDb().GetCount()) << "a name in other letter case is another method";
  EXPECT_EQ((std::vector<std::wstring>{L"dest", L"source"}), values(L"avqrname", L"N", L"avvalue"));
  EXPECT_EQ(2u, dest.GetCombiDb().GetCount());
  EXPECT_FALSE((*dest.GetQrlineDb().begin())->IsSubAttribute(L"qlmemo"));

  // Now R takes the source's memo and its time rows t1 and t2 in place of the old one. R is still
  // a single record, matched and rewritten, not added again.
  ASSERT_TRUE(RunProjectDb(Flags(true, {F::ImportCalc})));
  EXPECT_EQ(L"new", (*dest.GetQrriverDb().begin())->GetSubAttribute(L"qvmemo"));
  EXPECT_EQ((std::vector<std::wstring>{L"1", L"2"}), values(L"avqrname", L"R", L"avvalue"));
  EXPECT_EQ((std::vector<std::wstring>{L"t1", L"t2"}), values(L"qtqrname", L"R", L"qtvalue"));
  EXPECT_EQ(L"not written", (*dest.GetQrlineDb().begin())->GetSubAttribute(L"qlmemo"));
  EXPECT_EQ(1u, dest.GetQrriverDb().GetCount());
}

// ---- the source file ----

TEST_F(ImportCatalogues, ASourceOfANewerDataVersionIsRefusedAndChangesNothing) {
  Set(dest, 1, L"dest");
  Set(source, 1, L"source");
  // The header is set to the version the file is then written in. Version 13 is not UTF-16, so the
  // plain byte search below can find the tag.
  CFileProfile header = source.GetProfileObject();
  header.SetDataver(13);
  source.SetProfileObject(header);
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(source, SourcePath(), 13, error));
  std::string bytes = dw::test::ReadWholeFile(PathFromText(SourcePath()));
  const std::string mark = "<dataver contents = \"13\"/>";
  // Besides checking the file, this guards the replace, which would throw if the tag were not
  // found.
  ASSERT_NE(std::string::npos, bytes.find(mark));
  // Only the version number changes, to one above the 16 the other tests write. The rest stays a
  // readable file, so the version alone can cause the refusal.
  bytes.replace(bytes.find(mark), mark.size(), "<dataver contents = \"17\"/>");
  dw::test::WriteWholeFile(PathFromText(SourcePath()), bytes);
  // The snapshot includes the id counter, so even a record created and removed again would show as
  // a difference.
  const std::wstring before = StoreSnapshot(dest);
  dialogs.flags = Flags(true, {F::ImportRaitoSet});
  // The worker is run directly because RunProjectDb would first save the source again and so undo
  // the edit of the file.
  CImportWebManipulate worker(&dest, dialogs);
  EXPECT_FALSE(worker.Import());
  ASSERT_EQ(1u, ui.shownMessages.size());
  // Named with the source file and the place of its header's version.
  const std::wstring& text = ui.shownMessages[0].text;
  // Searching backward from position 0 tests for a prefix. The line number after it is left open,
  // and the end of the message is compared separately.
  EXPECT_EQ(0u, text.rfind(SourcePath() + L", line ", 0)) << dw::platform::text::ToUtf8(text);
  const std::wstring what = L": The file was written in data version 17, newer than this program reads; it was not read.";
  // Protects the subtraction below, which is unsigned and would wrap for a shorter message.
  ASSERT_GE(text.size(), what.size());
  EXPECT_EQ(what, text.substr(text.size() - what.size()));
  EXPECT_EQ(before, StoreSnapshot(dest));
  // Only the entry dialog ran: the file is refused before the user is asked what to import.
  EXPECT_EQ(std::vector<std::string>{"830"}, dialogs.shown);
}

TEST_F(ImportCatalogues, ASourceDeclaringADocumentTypeIsRefusedAndReadsNothingOutside) {
  Section(dest, 0, L"P", 1);
  // A file beside the source with a recognisable text, which must turn up neither in the store nor
  // in the message.
  const fs::path secret = Folder() / "secret.txt";
  dw::test::WriteWholeFile(secret, "outside-text");
  // The section's keyword is a reference to an entity that points at that file. If the reader
  // resolved it, the file's content would become a keyword in the destination.
  const std::string hostile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE pipedata [<!ENTITY x SYSTEM \"file://" +
                              secret.string() + "\">]>\n<pipedata>\n\t<section id = \"5\" setype = \"0\">\n\t\t<sekeyword contents = \"&x;\"/>\n\t</section>\n</pipedata>\n";
  dw::test::WriteWholeFile(PathFromText(SourcePath()), hostile);
  const std::wstring before = StoreSnapshot(dest);
  dialogs.flags = Flags(true, {F::ImportSection});
  CImportWebManipulate worker(&dest, dialogs);
  EXPECT_FALSE(worker.Import());
  ASSERT_EQ(1u, ui.shownMessages.size());
  // The message has to name the document type, so a refusal for some other reason does not pass.
  EXPECT_NE(std::wstring::npos, ui.shownMessages[0].text.find(L"DOCTYPE")) << ui.shownMessages[0].text;
  EXPECT_EQ(std::wstring::npos, ui.shownMessages[0].text.find(L"outside-text"));
  EXPECT_EQ(before, StoreSnapshot(dest));
}

// ---- an outside reader of the files ----

std::string XpathOf(const fs::path& file, const std::string& expression) {
  // The exit status is all that std::system returns, so the output goes through a file next to the
  // one read.
  const fs::path out = file.string() + ".xpath.txt";
  // The expression stands in single quotes for the shell, so its own strings must use double
  // quotes. Error output goes to the same file, and a failed query therefore shows up as text in
  // the comparison.
  const std::string command =
      "xmllint --nonet --xpath '" + expression + "' '" + file.string() + "' > '" + out.string() + "' 2>&1";
  (void)std::system(command.c_str());
  // Drops the line end xmllint prints after a result, so callers can compare with the bare value.
  std::string text = dw::test::ReadWholeFile(out);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Checks the import with a reader independent of the program. The source pipe names section P,
// which only the destination has, and is still placed there.
TEST_F(ImportCatalogues, XmllintReadsTheSourceAndTheSavedResultAsTheStoresHoldThem) {
  dest.CreateSectGroup(Pairs({{L"sgname", L"G"}}));
  Section(dest, 0, L"P", 1);
  Pipe(dest, L"P-350", L"P", L"350")->WriteSubAttribute(L"order", L"1");
  for (int32_t n = 1; n <= 2; ++n) Set(dest, n, L"dest");
  Pipe(source, L"P-300", L"P", L"300");
  Set(source, 1, L"source");
  source.CreateQrriver(Pairs({{L"qvname", L"R"}, {L"qvratiosetnum", L"1"}}));
  ASSERT_TRUE(RunProjectDb(Flags(false, {F::ImportSection, F::ImportRaitoSet, F::ImportCalc})));
  const fs::path sourceFile = PathFromText(SourcePath());
  EXPECT_EQ(0, std::system(("xmllint --noout --nonet '" + sourceFile.string() + "' 2>/dev/null").c_str()));
  const fs::path saved = Folder() / "dest.hxx";
  std::wstring error;
  ASSERT_TRUE(SavePipeDataFile(dest, TextFromPath(saved), 16, error));
  EXPECT_EQ(0, std::system(("xmllint --noout --nonet '" + saved.string() + "' 2>/dev/null").c_str()));
  // P-350 had order 1 and moves to 2, because the smaller P-300 takes the first place.
  EXPECT_EQ("2 1", XpathOf(saved, "concat(//pipe[pename/@contents=\"P-350\"]/order/@contents, \" \", "
                                  "//pipe[pename/@contents=\"P-300\"]/order/@contents)"));
  // Source set 1 becomes 3 after the two in the destination, and the method that named it follows.
  // A missing element would give an empty string and fail.
  EXPECT_EQ("3", XpathOf(saved, "string(//ratioset[rtcomment/@contents=\"source\"]/rtnumber/@contents)"));
  EXPECT_EQ("3", XpathOf(saved, "string(//qrriver/qvratiosetnum/@contents)"));
}

}  // namespace
}  // namespace dw::exchange::test
