// The manhole record model and the catalogue document: reading the defaults, the record's 33
// values in both directions, the stable sort by order, the writers by caption id, opening,
// saving (a failed save keeps the earlier file) and outside readers of a saved file.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "platform/text/codepage.h"
#include "records/base/attribute_map.h"
#include "shaft/tests/shaft_fixture.h"
#include "test_support/command_output.h"
#include "test_support/scratch_folder.h"
#include "test_support/shipped_catalogue.h"
#include "test_support/swapped_names.h"

namespace dw::shaft::test {
namespace {

namespace fs = std::filesystem;

// Checks the manhole record on its own, then the catalogue document through creating, reading,
// sorting, writing, saving, opening, importing and the duplicate check. DistinctManhole and
// ExpectSameValues walk the same field table, so a value lost or exchanged on the way shows up
// under its key. Stored reads the raw text in a record, where ReadManholeRecord gives the
// interpreted value, and ui.boxes holds the messages the document showed. Tests that write files
// each work in a folder of their own below "document", which ShaftScratch provides.
fs::path ShaftScratch(const char* name) { return dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "document" / name); }

// A manhole whose every value differs from the others and from the defaults.
CMhManhole DistinctManhole() {
  CMhManhole m;
  m.SetMhcode(L"1号");
  m.SetMhname(L"Schacht S\u00fcd 組立");  // ü has no code page 932 form: the file refers to it
  // Markup characters here and quotes in the comment: the saved file keeps values in XML
  // attributes, where they must be escaped to come back unchanged.
  m.mhmaker = L"Maker & Co <x> \u00dcberdeckung Stra\u00dfe";
  m.mhcomment = L"a \"comment\"";
  // The number fields get 1.125, 2.125, 3.125 and so on in table order. Such eighths are exact in
  // binary and fit the 13 stored decimals, so rounding cannot hide or cause a difference.
  double next = 0.125;
  const MhField* fields = MhFields();
  for (int i = 0; i < kMhFieldCount; ++i)
    if (fields[i].kind == MhKind::Number) m.*fields[i].number = (next += 1.0);
  m.mhsubsecflg = 2;
  m.mhstepfixflg = 1;
  // 0 is the telling value for this flag: an empty mhfaiflg reads as 1, so the 0 comes back only
  // if it was really written.
  m.mhfaiflg = 0;
  m.mhdepflg = 1;
  return m;
}

// Compares field by field with EXPECT, so one run reports every field that differs. The loop
// starts at 1 and leaves the table's first entry out.
void ExpectSameValues(const CMhManhole& a, const CMhManhole& b) {
  const MhField* fields = MhFields();
  for (int i = 1; i < kMhFieldCount; ++i) {
    const MhField& f = fields[i];
    // The kind decides which of the entry's member pointers is used; whatever is neither text nor
    // number is compared as an integer.
    switch (f.kind) {
      case MhKind::Text: EXPECT_EQ(a.*f.text, b.*f.text) << platform::text::ToUtf8(f.key); break;
      case MhKind::Number: EXPECT_DOUBLE_EQ(a.*f.number, b.*f.number) << platform::text::ToUtf8(f.key); break;
      default: EXPECT_EQ(a.*f.integer, b.*f.integer) << platform::text::ToUtf8(f.key); break;
    }
  }
}

TEST(ManholeModel, DefaultsMapReadsNumbersIntegersAndFlags) {
  CMhManhole untouched;
  // An empty map must leave every compared field at its default.
  untouched.LoadFromAttributeMap(CAttributeMap());
  ExpectSameValues(untouched, CMhManhole());
  EXPECT_EQ(untouched.mhheight, 0.0);
  EXPECT_TRUE(untouched.mhcode.empty());

  CAttributeMap values;
  // Both get "2", but mhfaiflg is a flag and becomes 1, while mhsubsecflg is an integer and keeps
  // 2.
  values.SetAt(L"mhfaiflg", L"2");
  values.SetAt(L"mhsubsecflg", L"2");
  // A number is read as far as it goes, so "1.25m" gives 1.25 and "abc" gives 0.
  values.SetAt(L"mhheight", L"1.25m");
  values.SetAt(L"mhwidth", L"abc");
  values.SetAt(L"mhcode", L" A1 ");
  values.SetAt(L"order", L"7");
  CMhManhole m;
  // Preset to 9 so that the 0 expected below proves an unreadable text overwrites the field
  // instead of being skipped.
  m.mhwidth = 9;
  m.LoadFromAttributeMap(values);
  EXPECT_EQ(m.mhfaiflg, 1);
  EXPECT_EQ(m.mhsubsecflg, 2);
  EXPECT_DOUBLE_EQ(m.mhheight, 1.25);
  EXPECT_EQ(m.mhwidth, 0.0);
  EXPECT_EQ(m.mhcode, L" A1 ");
  EXPECT_EQ(m.GetOrder(), 0);  // the order is not a default

  CMhManhole copy = m;
  copy.mhcomment = L"changed";
  EXPECT_TRUE(m.mhcomment.empty());
}

TEST_F(ShaftDocTest, ANewCatalogueHoldsOneManholeOfOrderOneWithTheDefaults) {
  IdList ids;
  ASSERT_TRUE(doc->GetSortedManholeIds(ids));
  ASSERT_EQ(ids.size(), 1u);
  CMhManhole m;
  ASSERT_TRUE(doc->ReadManholeRecord(ids.front(), m));
  EXPECT_EQ(m.GetOrder(), 1);
  EXPECT_EQ(m.mhfaiflg, doc->GetDefaultManhole().mhfaiflg);
  EXPECT_EQ(doc->GetTitle(), L"New");
  EXPECT_FALSE(doc->IsModified());
  const CFileProfile& header = doc->GetStore()->GetProfileObject();
  EXPECT_EQ(header.GetIntention(), 13);
  EXPECT_EQ(header.GetTarAppName(), L"Drain Wright");
  EXPECT_EQ(header.GetVersion(), L"19.0.0N");
}

TEST_F(ShaftDocTest, RecordsStoreFlagsAsZeroOrOneAndAnOldRecordSelectsByPipeSize) {
  CMhManhole m = DistinctManhole();
  m.mhfaiflg = 2;
  m.mhsubsecflg = 2;
  // Creating the record also gives m its id, which the lookups below rely on.
  ASSERT_TRUE(doc->CreateManholeRecord(4, m, true));
  EXPECT_EQ(Stored(m.GetId(), L"mhfaiflg"), L"1");
  EXPECT_EQ(Stored(m.GetId(), L"mhsubsecflg"), L"2");
  EXPECT_EQ(Stored(m.GetId(), L"order"), L"4");
  EXPECT_EQ(Stored(m.GetId(), L"mhheight"), L"1.1250000000000");

  // Without "mhfaiflg" the first read writes "1" into the record and reads it as set; the
  // document stays unmodified. An empty "mhdepflg" reads as 0 and stays empty.
  doc->ManholeRecord(m.GetId())->WriteSubAttribute(L"mhfaiflg", L"");
  // Written straight into the record, past the document's writers, to stand for a record that
  // lacks the value.
  doc->ManholeRecord(m.GetId())->WriteSubAttribute(L"mhdepflg", L"");
  CMhManhole read;
  ASSERT_TRUE(doc->ReadManholeRecord(m.GetId(), read));
  EXPECT_EQ(read.mhfaiflg, 1);
  EXPECT_EQ(Stored(m.GetId(), L"mhfaiflg"), L"1");
  EXPECT_EQ(read.mhdepflg, 0);
  EXPECT_EQ(Stored(m.GetId(), L"mhdepflg"), L"");
  // Neither the creation above nor the value filled in while reading raises the flag; callers
  // raise it with SetModifiedFlag, as the save tests do.
  EXPECT_FALSE(doc->IsModified());
  // An id of 0 and an id no record has are both refused.
  EXPECT_FALSE(doc->ReadManholeRecord(0, read));
  EXPECT_FALSE(doc->ReadManholeRecord(99999, read));
}

TEST_F(ShaftDocTest, SortingByOrderIsStable) {
  const std::vector<int32_t> ids = AddManholes({3, 1, 3, 2});
  IdList list(ids.begin(), ids.end());
  ASSERT_TRUE(doc->SortIdsByOrder(list));
  // Orders 3, 1, 3, 2 sort to 1, 2, 3, 3, and the two manholes of order 3 keep their sequence:
  // ids[0] before ids[2].
  EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), (std::vector<int32_t>{ids[1], ids[3], ids[0], ids[2]}));
}

TEST_F(ShaftDocTest, WritersChooseTheKeyByCaptionAndRefuseMissingRecords) {
  const int32_t id = AddManholes({2}).front();
  struct Case {
    const char* what;
    bool result;
    const wchar_t* key;
    const wchar_t* stored;
  };
  // Read before the table below is built, since building it performs the writes. It also has to
  // outlive the table, which keeps a pointer into it.
  const std::wstring codeBefore = Stored(id, L"mhcode");
  // All six writes run here, in order, before the first check. Each goes to a different key, so
  // none disturbs another's result. A number sent to the code column reports success yet leaves
  // the code as it was.
  const Case cases[] = {
      {"number into a number column", doc->WriteDoubleAttribute(id, 2090, 1.5), L"mhpene", L"1.5000000000000"},
      {"number into the code column", doc->WriteDoubleAttribute(id, 2049, 7), L"mhcode", codeBefore.c_str()},
      {"text into the comment", doc->WriteTextAttribute(id, 2094, L"note"), L"mhcomment", L"note"},
      {"text into a number column", doc->WriteTextAttribute(id, 2051, L"x"), L"mhheight", L"0.0000000000000"},
      {"integer into a flag", doc->WriteIntAttribute(id, 2111, 1), L"mhdepflg", L"1"},
      {"integer into the order", doc->WriteIntAttribute(id, 2048, 9), L"order", L"9"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.result) << c.what;
    EXPECT_EQ(Stored(id, c.key), c.stored) << c.what;
  }
  // Refused in turn: no record, a caption id of no column, and an id that does not exist.
  EXPECT_FALSE(doc->WriteDoubleAttribute(0, 2090, 1));
  EXPECT_FALSE(doc->WriteDoubleAttribute(id, 0, 1));
  EXPECT_FALSE(doc->WriteTextAttribute(99999, 2049, L"x"));
}

TEST_F(ShaftDocTest, EveryValueSurvivesCreateSaveOpenAndRead) {
  const fs::path dir = ShaftScratch("roundtrip");
  const std::wstring path = TextFromPath(dir / "m.hxm");
  CMhManhole m = DistinctManhole();
  ASSERT_TRUE(doc->CreateManholeRecord(2, m, true));
  CFileProfile profile = doc->GetStore()->GetProfileObject();
  // Foreign names and versions, to show that saving keeps the header's own instead of putting this
  // program's in their place.
  profile.SetAppName(L"OtherEditor");
  profile.SetVersion(L"18.0.0N");
  profile.SetTarAppName(L"Target");
  profile.SetTarAppVersion(L"18.1");
  profile.SetDataver(16);
  doc->GetStore()->SetProfileObject(profile);
  // Raised by hand so that the check after the save proves that saving clears it.
  doc->SetModifiedFlag();
  ASSERT_TRUE(doc->OnSaveDocument(path));
  EXPECT_FALSE(doc->IsModified());
  ASSERT_TRUE(doc->OnOpenDocument(path));
  EXPECT_EQ(doc->GetTitle(), L"m.hxm");
  const CFileProfile& header = doc->GetStore()->GetProfileObject();
  EXPECT_EQ(header.GetAppName(), L"OtherEditor");
  EXPECT_EQ(header.GetVersion(), L"18.0.0N");
  EXPECT_EQ(header.GetTarAppName(), L"Target");
  EXPECT_EQ(header.GetTarAppVersion(), L"18.1");
  // Unlike the names, the data version is not kept: the 16 set above comes back as 13.
  EXPECT_EQ(header.GetDataver(), 13);
  EXPECT_FALSE(header.GetDate().empty());
  EXPECT_FALSE(header.GetTime().empty());
  IdList ids;
  ASSERT_TRUE(doc->GetSortedManholeIds(ids));
  ASSERT_EQ(ids.size(), 2u);
  CMhManhole read;
  // The ids are sorted by order, so the last is the manhole of order 2 and the first the new
  // catalogue's own.
  ASSERT_TRUE(doc->ReadManholeRecord(ids.back(), read));
  EXPECT_EQ(read.GetOrder(), 2);
  ExpectSameValues(read, m);

  // Outside readers: the code page 932 file converts and parses; it holds two manholes, the
  // comment and numbers with 13 decimals.
  const std::string file = (dir / "m.hxm").string();
  // The sed step changes the encoding named in the first line to match the converted bytes;
  // otherwise xmllint would decode them wrongly. The "ok" is printed only if the parse succeeds.
  ASSERT_EQ(dw::test::CommandOutput("iconv -f CP932 -t UTF-8 '" + file + "' | sed '1s/SHIFT-JIS/UTF-8/' > '" + file +
                     ".utf8' && xmllint --noout '" + file + ".utf8' && echo ok"),
            "ok\n");
  EXPECT_EQ(dw::test::CommandOutput("xmllint --xpath 'count(//manhole)' '" + file + ".utf8'"), "2\n");
  // XPath counts from 1, so manhole[2] is the distinct manhole, after the new catalogue's own.
  EXPECT_EQ(dw::test::CommandOutput("xmllint --xpath 'string(//manhole[2]/mhcomment/@contents)' '" + file + ".utf8'"),
            "a \"comment\"\n");
  EXPECT_EQ(dw::test::CommandOutput("xmllint --xpath 'string(//manhole[2]/mhheight/@contents)' '" + file + ".utf8'"),
            "1.1250000000000\n");
  // The parser resolves the character reference, so the ü that code page 932 lacks is back in the
  // output.
  EXPECT_EQ(dw::test::CommandOutput("xmllint --xpath 'string(//manhole[2]/mhname/@contents)' '" + file + ".utf8'"),
            "Schacht S\u00fcd 組立\n");
}

// The catalogue shipped in the support set is a file of this release: it opens in dwshaft, its
// header names this version ("N" after it, as the program writes it) and the target version,
// and a save keeps them as read.
TEST_F(ShaftDocTest, TheShippedCatalogueNamesThisReleaseAndASaveKeepsIt) {
  const fs::path dir = ShaftScratch("shipped");
  const fs::path copy = dir / "standard.hxm";
  // Works on a copy, because the check also saves and the shipped file must stay as it is.
  fs::copy_file(fs::path(DW_SUPPORT_SOURCE) / "standard.hxm", copy);
  dw::test::ExpectTheShippedCatalogueNamesThisRelease(*doc, copy, L"dwshaft");
  // When the helper's checks fail, the last message box usually tells why, so its text is added to
  // the report.
  if (HasFailure() && !ui.boxes.empty()) ADD_FAILURE() << "the program said: " << ui.boxes.back().text;
}

TEST_F(ShaftDocTest, AFailedSaveLeavesTheEarlierFileAndTheModifiedFlag) {
  const fs::path dir = ShaftScratch("failed");
  const fs::path target = dir / "m.hxm";
  ASSERT_TRUE(doc->OnSaveDocument(TextFromPath(target)));
  const std::string before = dw::test::ReadWholeFile(target);
  // The document must now differ from the file, or a save that did overwrite it would go
  // unnoticed.
  AddManholes({2, 3});
  doc->SetModifiedFlag();
  // The write is cancelled part-way (its progress window): the save fails.
  ui.cancelAtPosition = 1;
  EXPECT_FALSE(doc->OnSaveDocument(TextFromPath(target)));
  // Ends the cancelling, so that later progress windows run through.
  ui.cancelAtPosition = -1;
  EXPECT_TRUE(doc->IsModified());
  // The whole content is compared, so even a partly written file would show.
  EXPECT_EQ(dw::test::ReadWholeFile(target), before);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().icon, MsgIcon::Error);
}

TEST_F(ShaftDocTest, AFileOfAnotherIntentionIsRefusedAndANewCatalogueTakesItsPlace) {
  const fs::path dir = ShaftScratch("refused");
  const fs::path other = dir / "c.hxs";
  AddManholes({2, 3});
  CFileProfile profile = doc->GetStore()->GetProfileObject();
  // Only the header is changed; the manholes are ordinary ones, so the refusal rests on the
  // intention alone.
  profile.SetIntention(12);
  doc->GetStore()->SetProfileObject(profile);
  ASSERT_TRUE(doc->OnSaveDocument(TextFromPath(other)));
  EXPECT_FALSE(doc->OnOpenDocument(TextFromPath(other)));
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text, L"It is not a file of dwshaft Ver 19.0.0N dwshaft");
  EXPECT_EQ(ui.boxes.back().icon, MsgIcon::Error);
  EXPECT_EQ(doc->GetTitle(), L"New");
  // One manhole of order 1: neither the three held before the Open nor those of the refused file
  // remain.
  EXPECT_EQ(StoredOrders(), (std::vector<int32_t>{1}));

  // Emptied so that the count below covers the missing file's message alone.
  ui.boxes.clear();
  EXPECT_FALSE(doc->OnOpenDocument(TextFromPath(dir / "missing.hxm")));
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(doc->GetTitle(), L"New");
}

TEST_F(ShaftDocTest, ImportAppendsInTheFilesOrderNumberedOnAndRefusesOtherFiles) {
  const fs::path dir = ShaftScratch("import");
  // The source: orders 2, 1, 3 (besides the new catalogue's own order 1 removed).
  CDwshaftDoc source(ShaftInfo(), &ShaftDefaults());
  ASSERT_TRUE(source.OnNewDocument());
  IdList first;
  source.GetSortedManholeIds(first);
  ASSERT_TRUE(source.DeleteManholeRecord(first.front()));
  // Created out of sequence, with the order in the code, so the codes S1, S2, S3 expected below
  // prove that the import goes by order and not by position in the file.
  for (int32_t order : {2, 1, 3}) {
    CMhManhole m = DistinctManhole();
    m.SetMhcode(L"S" + std::to_wstring(order));
    ASSERT_TRUE(source.CreateManholeRecord(order, m, true));
  }
  const std::wstring path = TextFromPath(dir / "s.hxm");
  ASSERT_TRUE(source.OnSaveDocument(path));

  // With the new catalogue's own manhole the orders are now 1 to 5. That 5 is passed to the import
  // as the last order in use, and the three arrivals become 6, 7 and 8.
  AddManholes({2, 3, 4, 5});
  CObjectManager read;
  std::wstring message;
  ASSERT_TRUE(CreatePipeObjectFromFile(read, path, message, false));
  IdList created;
  ASSERT_TRUE(doc->ImportManholes(read, 5, created, message)) << platform::text::ToUtf8(message);
  ASSERT_EQ(created.size(), 3u);
  std::vector<std::wstring> codes;
  std::vector<int32_t> orders;
  for (int32_t id : created) {
    CMhManhole m;
    ASSERT_TRUE(doc->ReadManholeRecord(id, m));
    codes.push_back(m.GetMhcode());
    orders.push_back(m.GetOrder());
    EXPECT_EQ(m.mhcomment, L"a \"comment\"");
  }
  EXPECT_EQ(codes, (std::vector<std::wstring>{L"S1", L"S2", L"S3"}));
  EXPECT_EQ(orders, (std::vector<int32_t>{6, 7, 8}));

  // The document's own saved file: a copy of each manhole with new ids.
  const std::wstring own = TextFromPath(dir / "own.hxm");
  ASSERT_TRUE(doc->OnSaveDocument(own));
  CObjectManager again;
  ASSERT_TRUE(CreatePipeObjectFromFile(again, own, message, false));
  ASSERT_TRUE(doc->ImportManholes(again, 8, created, message));
  // The list still held the three ids of the first import; 8 and not 11 shows that each import
  // starts it afresh. The document had 1 + 4 + 3 = 8 manholes, so it ends with 16.
  EXPECT_EQ(created.size(), 8u);
  EXPECT_EQ(StoredOrders().size(), 16u);

  // A pipe-section catalogue (intention 12): 2035.
  CFileProfile profile = again.GetProfileObject();
  profile.SetIntention(12);
  again.SetProfileObject(profile);
  EXPECT_FALSE(doc->ImportManholes(again, 16, created, message));
  EXPECT_EQ(message, L"It is not a file of dwshaft Ver 19.0.0N dwshaft");
  CObjectManager empty;
  CFileProfile emptyProfile;
  // The intention is the right one here, so the import gets past the header check and fails
  // because there is no manhole to bring in.
  emptyProfile.SetIntention(13);
  empty.SetProfileObject(emptyProfile);
  EXPECT_FALSE(doc->ImportManholes(empty, 16, created, message));
  EXPECT_EQ(message, L"Failed to import.");
}

TEST_F(ShaftDocTest, TheDuplicateCheckNamesOneDuplicatedCode) {
  std::wstring message;
  // The return value says that the check ran, not that the codes are unique; the finding is in the
  // message.
  ASSERT_TRUE(doc->CheckDuplicateCode(message));
  EXPECT_EQ(message, L"Complete duplicate checking Manhole code.");
  // The new catalogue's manhole has an empty code: a second empty code is a duplicate.
  AddManholes({2}, L"");
  IdList ids;
  doc->GetSortedManholeIds(ids);
  doc->WriteTextAttribute(ids.back(), 2049, L"");
  ASSERT_TRUE(doc->CheckDuplicateCode(message));
  EXPECT_EQ(message, L"Manhole code '' is duplicated.");
  // Two different codes remove the empty pair, so that K7 is the only duplicate left.
  doc->WriteTextAttribute(ids.back(), 2049, L"X");
  doc->WriteTextAttribute(ids.front(), 2049, L"A");
  for (int i = 0; i < 3; ++i) {
    CMhManhole m;
    m.SetMhcode(L"K7");
    ASSERT_TRUE(doc->CreateManholeRecord(3 + i, m, true));
  }
  ASSERT_TRUE(doc->CheckDuplicateCode(message));
  // Three manholes share the code, yet the message names it once.
  EXPECT_EQ(message, L"Manhole code 'K7' is duplicated.");
}

// The catalogue is saved only to the file it was read from: a name swapped since for a link or
// another file refuses the save, named; the person's own link is saved through.
TEST_F(ShaftDocTest, ASaveGoesOnlyToTheFileThatWasOpened) {
  // The helper drives the document only through these functions. Each save raises the modified
  // flag first, and the message function gives the text of the last box, or an empty string if
  // none was shown.
  dw::test::ExpectSavedOnlyToTheOpenedFile(
      ShaftScratch("swapped-name"),
      {"m.hxm", [&](const fs::path& name) { doc->SetModifiedFlag(); return doc->OnSaveDocument(TextFromPath(name)); },
       [&](const fs::path& name) { return doc->OnOpenDocument(TextFromPath(name)); },
       [&](const fs::path& name) {
         doc->SetModifiedFlag();
         return doc->OnSaveDocument(TextFromPath(name));
       },
       [&] { return ui.boxes.empty() ? std::wstring() : ui.boxes.back().text; },
       true});
}

}  // namespace
}  // namespace dw::shaft::test
