// The drawing format: its key order and defaults against its tables, the round trip of every
// key with the version it derives, the tolerances of its comparison, copies and the lower
// leader block.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/tests/draw_table_rows.h"

using drawtest::KeysOf;
using drawtest::ReadTable;
using drawtest::TableRow;

namespace {

// The order of the tables matters: their rows are joined and compared with the order in which the
// format writes its keys, main keys first and then the lower leader block.
const char* const kTables[] = {"CHxDrawFormdat.tsv", "CHxDrawFormdatLdrLower.tsv", "CHxDrawFormdatLdrText.tsv",
                               "CHxDrawFormdatLdrSection.tsv"};

std::vector<TableRow> AllRows() {
  std::vector<TableRow> rows;
  for (const char* table : kTables)
    for (const TableRow& row : ReadTable(table)) rows.push_back(row);
  return rows;
}

std::vector<CKeyValue> FormdatWritten(const CHxDrawFormdat& format) {
  std::vector<CKeyValue> list;
  format.GetSubAttrib(list);
  return list;
}

// Every key with a value other than its default (valid where the key has a range).
dw::CAttributeMap FormdatFullMap(const std::vector<TableRow>& rows) {
  dw::CAttributeMap map;
  // The tables do not list "order", so it is added by hand here and in the expected key list.
  map.SetAt(L"order", L"3");
  int i = 0;
  for (const TableRow& row : rows) {
    std::wstring value = drawtest::OtherValue(row, i++);
    // These keys accept only a small range, and a value outside it would not survive the round
    // trip. The gap mode gets 1.
    if (row.key == L"lleadrtgapmode") value = L"1";
    // The order value is 4 minus the digit that ends the key, so keys 1, 2 and 3 get 3, 2 and 1,
    // all within the allowed 1 to 3.
    if (row.key.rfind(L"lleadtxtorder", 0) == 0) value = std::wstring(1, static_cast<wchar_t>(L'4' - (row.key.back() - L'0')));
    map.SetAt(row.key, value);
  }
  return map;
}

}  // namespace

TEST(DrawFormat, WritesEveryKeyInTableOrderWithTheTablesDefaults) {
  const std::vector<TableRow> rows = AllRows();
  CHxDrawFormdat format;
  const std::vector<CKeyValue> list = FormdatWritten(format);
  std::vector<std::wstring> expected = {L"order"};
  for (const TableRow& row : rows) expected.push_back(row.key);
  EXPECT_EQ(expected, KeysOf(list));
  // One order key, 346 keys of the format itself and 43 of the lower leader block make 390. A new
  // key needs both a table row and a new count here.
  EXPECT_EQ(1u + 346u + 43u, list.size());
  // The written list has "order" at index 0, so table row i is found at i + 1.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].defaultText, list[i + 1].GetValueRef()) << std::string(rows[i].key.begin(), rows[i].key.end());

  EXPECT_TRUE(format.GetLvlmkgap1draw());
  EXPECT_EQ(0.5, format.GetTlulinewspace());
  EXPECT_EQ(2, format.GetRealmholeglmode());
  // The constructor gives version 7, whereas initializing from an empty map gives version 0.
  EXPECT_EQ(CHxDrawFormdat::VERSION_7, format.GetVersion());
  EXPECT_EQ(L"m", format.GetLdrLowerData().GetLdrTextData().GetLlinvtx2());
}

// Every key is read from a record and written again, and each text must come back unchanged. Keys
// are then taken out of the full map to see which absences change the derived version.
TEST(DrawFormat, EveryKeyRoundTripsAndTheVersionFollowsTheKeysPresent) {
  const std::vector<TableRow> rows = AllRows();
  const dw::CAttributeMap full = FormdatFullMap(rows);
  CDrawformdat record(5);
  record.SetSubAttribute(full);
  // Constructing the wrapper on the record reads its attributes and takes over its id, so the
  // record has to be filled first.
  CHxDrawFormdat format(&record);
  EXPECT_EQ(5, format.id());
  // The lookup result is dereferenced directly, which relies on the map holding every key that the
  // format writes.
  for (const CKeyValue& kv : FormdatWritten(format))
    EXPECT_EQ(*full.Lookup(kv.GetKeyRef()), kv.GetValueRef()) << std::string(kv.GetKeyRef().begin(), kv.GetKeyRef().end());
  // A map this class wrote reads back as version 6, and equal.
  CHxDrawFormdat reread;
  reread.Initialize(drawtest::MapOf(FormdatWritten(format)));
  EXPECT_EQ(CHxDrawFormdat::VERSION_6, reread.GetVersion());
  EXPECT_TRUE(reread.IsEqualAttribute(format));
  EXPECT_EQ(1, reread.IsEqual(&format));

  struct Case {
    const char* what;
    std::vector<const wchar_t*> removed;
    CHxDrawFormdat::OBJECT_VERSION version;
  };
  // The full map gives 6, and a missing later key lowers that to 1 or 2. The two early keys behave
  // differently: without "openpipetop" alone it stays 6, without "lvlmkgap1draw" alone it is 7,
  // and only when both are gone does it fall to 0.
  const Case cases[] = {
      {"no lvlmemotxbase", {L"lvlmemotxbase"}, CHxDrawFormdat::VERSION_1},
      {"no ileadmarla", {L"ileadmarla"}, CHxDrawFormdat::VERSION_1},
      {"no rtablerfracex", {L"rtablerfracex"}, CHxDrawFormdat::VERSION_2},
      {"no lleadrfracex", {L"lleadrfracex"}, CHxDrawFormdat::VERSION_2},
      {"no lvlmkgap1draw", {L"lvlmkgap1draw"}, CHxDrawFormdat::VERSION_7},
      {"no openpipetop", {L"openpipetop"}, CHxDrawFormdat::VERSION_6},
      {"neither", {L"openpipetop", L"lvlmkgap1draw"}, CHxDrawFormdat::VERSION_0},
  };
  for (const Case& c : cases) {
    dw::CAttributeMap map = full;
    for (const wchar_t* key : c.removed) map.RemoveKey(key);
    CHxDrawFormdat f;
    f.Initialize(map);
    EXPECT_EQ(c.version, f.GetVersion()) << c.what;
  }
}

// Initialize does not reset everything. Held members such as the two set first keep their value
// when their key is absent, while others, such as the paper width and the whole lower leader
// block, return to defaults. Code that reuses a format object must expect these leftovers.
TEST(DrawFormat, EmptyMapKeepsTheTwelveHeldMembersAndGivesVersionZero) {
  CHxDrawFormdat format;
  format.SetLvlmkgap3rev(false);
  format.SetTlulinewspace(2.0);
  format.SetDfdpaperwidth(420.0);
  format.GetLdrLowerData().SetLleadtype(4);
  format.Initialize(dw::CAttributeMap());
  EXPECT_FALSE(format.GetLvlmkgap3rev());
  EXPECT_EQ(2.0, format.GetTlulinewspace());
  EXPECT_EQ(0.0, format.GetDfdpaperwidth());
  EXPECT_EQ(1, format.GetLdrLowerData().GetLleadtype());
  EXPECT_EQ(CHxDrawFormdat::VERSION_0, format.GetVersion());

  dw::CAttributeMap map;
  // The key is read as a flag: 2 counts as on, and it is written back as 1, so the original number
  // is not kept.
  map.SetAt(L"rtablerfracexp5", L"2");
  format.Initialize(map);
  EXPECT_TRUE(format.GetRTableRoutenumFormatData().IsJapaneseHyphenation());
  for (const CKeyValue& kv : FormdatWritten(format))
    if (kv.GetKeyRef() == L"rtablerfracexp5") {
      EXPECT_EQ(L"1", kv.GetValueRef());
    }
}

// Most of these cases change a single value of one of two equal formats. Some numbers are compared
// with a tolerance that accepts a difference of 1e-6 but not 1e-4, while others, including the
// lower leader gap, must match exactly. Texts differ by letter case.
TEST(DrawFormat, ComparisonToleratesTinyDifferencesExceptWhereExact) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*change)(CHxDrawFormdat&);
    bool equal;
  };
  const Case cases[] = {
      {"ofrmlgap 1e-6 apart", [](CHxDrawFormdat& f) { f.SetOfrmlgap(f.GetOfrmlgap() + 1e-6); }, true},
      {"ofrmlgap 1e-4 apart", [](CHxDrawFormdat& f) { f.SetOfrmlgap(f.GetOfrmlgap() + 1e-4); }, false},
      {"route-table width 1e-6 apart", [](CHxDrawFormdat& f) { f.SetRtablerwid(f.GetRtablerwid() + 1e-6); }, true},
      {"bdpdprwid 1e-6 apart", [](CHxDrawFormdat& f) { f.SetBdpdprwid(1e-6); }, false},
      {"lvlmkt2wid 1e-6 apart", [](CHxDrawFormdat& f) { f.SetLvlmkt2wid(1e-6); }, false},
      {"bdrnmrhi 1e-6 apart", [](CHxDrawFormdat& f) { f.SetBdrnmrhi(1e-6); }, false},
      {"lower leader gap 1e-6 apart",
       [](CHxDrawFormdat& f) { f.GetLdrLowerData().SetLleadhigap(f.GetLdrLowerData().GetLleadhigap() + 1e-6); }, false},
      {"name case", [](CHxDrawFormdat& f) { f.SetDformname(L"A"); }, false},
      {"lower leader text case", [](CHxDrawFormdat& f) { f.GetLdrLowerData().GetLdrTextData().SetLlsectx1(L"X"); }, false},
  };
  for (const Case& c : cases) {
    CHxDrawFormdat a, b;
    // Both formats get the same starting values, so that the change applied to the second one is
    // the only difference.
    a.SetOfrmlgap(10.0);
    b.SetOfrmlgap(10.0);
    a.SetDformname(L"a");
    b.SetDformname(L"a");
    a.GetLdrLowerData().GetLdrTextData().SetLlsectx1(L"x");
    b.GetLdrLowerData().GetLdrTextData().SetLlsectx1(L"x");
    c.change(b);
    EXPECT_EQ(c.equal, a.IsEqualAttribute(b)) << c.what;
  }

  // Version and id are not compared; order is, by IsEqual only.
  CHxDrawFormdat a, b;
  // This leaves b at version 0 and a at 7, and the next line gives them different ids, yet they
  // still compare equal.
  b.Initialize(dw::CAttributeMap());
  b.set_id(9);
  EXPECT_EQ(1, a.IsEqual(&b));
  b.SetOrder(2);
  EXPECT_TRUE(a.IsEqualAttribute(b));
  EXPECT_EQ(0, a.IsEqual(&b));
}

TEST(DrawFormat, CopyTakesAFormatWholeAndResetsFromAnythingElse) {
  CHxDrawFormdat source;
  // Version 0 differs from the 7 that a new object has, so the copy can only show it by taking the
  // version over.
  source.Initialize(dw::CAttributeMap());  // version 0
  source.SetDformname(L"A1");
  source.SetLvlmkgap1draw(false);
  source.GetLdrLowerData().GetLdrTextData().SetLleadtxtorder(0, 3);
  source.SetOrder(6);
  CHxDrawFormdat copy(source);
  EXPECT_EQ(1, copy.IsEqual(&source));
  EXPECT_EQ(CHxDrawFormdat::VERSION_0, copy.GetVersion());
  EXPECT_FALSE(copy.GetLvlmkgap1draw());
  EXPECT_EQ(3, copy.GetLdrLowerData().GetLdrTextData().GetLleadtxtorder(0));

  CHxDrawbeltdat band;
  // A band is not a format, so the copy loses its name and order and even its version goes back to
  // 7, as if newly constructed.
  copy.Copy(static_cast<const CHxObject*>(&band));
  EXPECT_EQ(L"", copy.GetDformname());
  EXPECT_EQ(0, copy.GetOrder());
  EXPECT_EQ(CHxDrawFormdat::VERSION_7, copy.GetVersion());
  EXPECT_EQ(0, copy.IsEqual(&band));

  // The route-number formats are the keys' own members.
  RoutenumFormatData routes;
  routes.SetType(4);
  copy.SetMLeadRoutenumFormatData(routes);
  // Storing the route-number data as a whole also changes the single-value getter, since both
  // reach the same member.
  EXPECT_EQ(4, copy.GetMleadrtype());
}

// Out-of-range input is handled in two ways: a gap mode other than 0 or 1 becomes 0, while a text
// order outside 1 to 3 is ignored and the entry keeps what it had.
TEST(DrawFormat, LowerLeaderBlockRangesAndDefaults) {
  dw::CAttributeMap map;
  map.SetAt(L"lleadrtgapmode", L"2");
  map.SetAt(L"lleadtxtorder2", L"4");
  map.SetAt(L"lleadtxtorder3", L"1");
  CHxDrawFormdat::CLdrLowerData block;
  block.Initialize(map);
  // This is a reference into the block, not a copy, so it follows later changes to the block.
  const CHxDrawFormdat::CLdrLowerData::CLdrTextData& text = block.GetLdrTextData();
  EXPECT_EQ(0, text.GetLleadrtgapmode());
  // The 4 given for the second entry was refused, so its default 2 remains, while the valid 1 for
  // the third was accepted.
  EXPECT_EQ(2, text.GetLleadtxtorder(1));
  EXPECT_EQ(1, text.GetLleadtxtorder(2));
  EXPECT_EQ(1, text.GetLleadtxtorder(7));  // any other index gives entry 0
  EXPECT_EQ(1, block.GetLleadtype());
  EXPECT_EQ(10.0, block.GetLleadhigap());
  EXPECT_EQ(0.5, text.GetLleadrtgap());
  EXPECT_EQ(3, block.GetLdrSectionData().GetBdsecwid1());
  EXPECT_EQ(2, block.GetLdrSectionData().GetBdsecwid2());

  // A separate copy is edited, so that the block's own text data stays available for comparison.
  CHxDrawFormdat::CLdrLowerData::CLdrTextData edited(text);
  edited.SetLleadtxtorder(1, 0);  // outside 1 to 3: nothing changes
  edited.SetLleadtxtorder(3, 2);  // index outside 0 to 2: nothing changes
  EXPECT_EQ(text, edited);
  edited.SetLleadrtgapmode(5);
  EXPECT_EQ(0, edited.GetLleadrtgapmode());
  edited.SetLleadrtgapmode(1);
  block.SetLdrTextData(edited);
  EXPECT_EQ(1, block.GetLdrTextData().GetLleadrtgapmode());

  std::vector<CKeyValue> list;
  CHxDrawFormdat::CLdrLowerData().GetSubAttrib(list);
  // The same 43 keys form the end of the format's own list, which is why the total above includes
  // them.
  ASSERT_EQ(43u, list.size());
  EXPECT_EQ(L"lleaddraw", list.front().GetKeyRef());
  EXPECT_EQ(L"1", list.front().GetValueRef());
  EXPECT_EQ(L"bdsecwid3", list.back().GetKeyRef());
  EXPECT_EQ(L"0", list.back().GetValueRef());
}

// The number texts of the format's doubles are those of Python's '%.13f'.
TEST(DrawFormat, NumberTextsMatchPython) {
  const std::vector<TableRow> rows = AllRows();
  // The values cover inexact fractions, a negative number, one too small for thirteen decimals, a
  // long one and negative zero. 1e-14 should be written as all zeros, and negative zero should
  // keep its sign.
  const std::vector<double> values = {0.1, 2.675, -1.0 / 3.0, 1e-14, 123456789.987654321, 0.5, -0.0};
  CHxDrawFormdat format;
  std::vector<std::wstring> doubleKeys;
  // Any double key will do, so the first seven in table order carry the seven values.
  for (const TableRow& row : rows)
    if (row.type == "double" && doubleKeys.size() < values.size()) doubleKeys.push_back(row.key);
  dw::CAttributeMap map;
  std::string cmd = std::string(DW_PYTHON3) + " -c \"import sys\nfor h in sys.argv[1:]: print('%.13f' % float.fromhex(h))\"";
  for (size_t i = 0; i < values.size(); ++i) {
    // Hexadecimal floating-point text is exact, so the format and Python start from the same
    // double and only the decimal output is compared.
    map.SetAt(doubleKeys[i], dw::FormatW(L"%a", values[i]));
    // Arguments are added in the order of the values, so output line i belongs to value i.
    cmd += " '" + dw::FormatA("%a", values[i]) + "'";
  }
  format.Initialize(map);
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  std::vector<std::string> expected;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    expected.push_back(s);
  }
  // Pclose returns the command's exit status, so a Python failure stops the test here and not in a
  // confusing text comparison.
  ASSERT_EQ(0, ::pclose(pipe));
  // The loop below indexes the expected lines by value, so there must be exactly one for each.
  ASSERT_EQ(values.size(), expected.size());
  const std::vector<CKeyValue> list = FormdatWritten(format);
  for (size_t i = 0; i < values.size(); ++i)
    for (const CKeyValue& kv : list)
      if (kv.GetKeyRef() == doubleKeys[i]) {
        EXPECT_EQ(drawtest::Wide(expected[i]), kv.GetValueRef()) << values[i];
      }
}
