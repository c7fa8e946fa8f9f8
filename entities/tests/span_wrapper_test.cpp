// The span wrapper: what it writes back and what it leaves, the cover setters and the current
// covers, copies, equality and the display texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "entities/network/hx_span.h"
#include "entities/network/hx_web.h"

namespace {

// Order and duplicates are kept, so comparing the result with the table checks the sequence as
// well as the set of keys.
std::vector<std::wstring> SpanKeysOf(const std::vector<CKeyValue>& list) {
  std::vector<std::wstring> keys;
  for (const CKeyValue& kv : list) keys.push_back(kv.GetKeyRef());
  return keys;
}

// The written keys of a class as its attribute table lists them: "order", then every field
// that is not read-only, in table order.
std::vector<std::wstring> WrittenKeysOfTable(const std::string& file) {
  // DW_ENTITY_TABLES must be defined for the compile as the directory that holds the tables.
  std::ifstream in(std::string(DW_ENTITY_TABLES) + "/" + file);
  // A fatal assertion cannot be used in a function that returns a value. With the file missing,
  // the failure is recorded and the result is just "order", so the caller's comparison fails too.
  EXPECT_TRUE(in.good()) << file;
  std::vector<std::wstring> keys = {L"order"};
  std::string line;
  bool inFields = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // The match is exact, so a header with trailing characters would leave the section closed
      // and its rows skipped.
      inFields = line == "[fields]";
      continue;
    }
    if (!inFields) continue;
    std::istringstream cells(line);
    std::string key, cell, flags;
    // The first cell is the key. The loop below overwrites flags with each further cell, so the
    // last one counts: a row of "k", "a", "readonly" ends with "readonly". A row with only a key
    // has empty flags and counts as written.
    std::getline(cells, key, '\t');
    while (std::getline(cells, cell, '\t')) flags = cell;
    // Searching for a substring lets the flags cell hold other words too. The key is widened
    // character by character, which is correct only for ASCII keys.
    if (flags.find("readonly") == std::string::npos) keys.emplace_back(key.begin(), key.end());
  }
  return keys;
}

// The wrapper holds and reads these numbers, but a write leaves them out.
const wchar_t* const kNeverWritten[] = {L"executionnum", L"retainnum", L"timbernum", L"foundationnum"};

// The fixed count backs up the table comparison: a field added to both the table and the wrapper
// still fails here until the number is changed on purpose.
TEST(SpanWrite, WritesEightyFourPairsInTableOrderAndNeverTheAssignedNumbers) {
  CHxSpan span;
  std::vector<CKeyValue> list;
  span.GetSubAttrib(list);
  EXPECT_EQ(84u, list.size());  // "order" and 83 attributes
  EXPECT_EQ(WrittenKeysOfTable("CHxSpan.tsv"), SpanKeysOf(list));
  // If the table lost a "readonly" flag and the wrapper began to write that key, both lists would
  // still agree. This loop catches that case.
  for (const wchar_t* key : kNeverWritten)
    for (const CKeyValue& kv : list) EXPECT_NE(key, kv.GetKeyRef());
}

TEST(SpanWrite, FlushLeavesTheAssignedNumbersAndSetsTheReferences) {
  // The arguments are the id, the upper node, the lower node and the route.
  CSpan record(10, 1, 2, 3);
  record.WriteSubAttribute(L"timbernum", L"4");
  record.WriteSubAttribute(L"mwhigh", L"12.5");  // a span attribute the wrapper does not hold
  CHxSpan span(&record);
  EXPECT_EQ(4, span.GetTimbernum());
  EXPECT_EQ(1, span.GetUppernode());
  EXPECT_EQ(3, span.GetRouteid());
  // The setters do change the wrapper's members; it is the flush that must hold them back. The
  // record therefore keeps "4", and "retainnum", which it never had, is not created.
  span.SetTimbernum(9);
  span.SetRetainnum(5);
  span.SetLowernode(22);
  span.SetSplength(1.5);
  span.flush();
  EXPECT_EQ(L"4", record.GetSubAttribute(L"timbernum"));
  EXPECT_FALSE(record.IsSubAttribute(L"retainnum"));
  EXPECT_EQ(L"12.5", record.GetSubAttribute(L"mwhigh"));
  EXPECT_EQ(L"1.5000000000000", record.GetSubAttribute(L"splength"));
  // The lower node goes to the record's own reference field, not merely to an attribute of that
  // name.
  EXPECT_EQ(22u, record.GetLowerNodeId());

  // Another kind of record gets nothing.
  CWeb web(1);
  // The web starts without attributes, so an empty map afterwards proves that not even "order" was
  // written.
  span.Flush(&web);
  EXPECT_TRUE(web.GetSubAttribute().empty());
}

TEST(SpanRead, EmptyRecordGivesDefaultsAndTheRecordsReferences) {
  CSpan record(8, 11, 12, 13);
  CHxSpan span;
  // Values are set before the assignment so that the defaults read afterwards prove a reset; on a
  // fresh wrapper they would prove nothing.
  span.SetSplength(3.0);
  span.SetSpsecrecname(L"x");
  span = record;
  EXPECT_EQ(8, span.id());
  EXPECT_EQ(0.0, span.GetSplength());
  EXPECT_EQ(L"", span.GetSpsecrecname());
  EXPECT_EQ(11, span.GetUppernode());
  EXPECT_EQ(12, span.GetLowernode());
  EXPECT_EQ(13, span.GetRouteid());
  // A record of another kind is read, but the references stay 0.
  CWeb web(4);
  web.WriteSubAttribute(L"splength", L"2");
  span.Copy(&web);
  EXPECT_EQ(2.0, span.GetSplength());
  // The 11 from the earlier binding must be gone, or the wrapper would point at a node of the
  // previous span.
  EXPECT_EQ(0, span.GetUppernode());
}

TEST(SpanCovers, CheckedSettersStoreByModeAndReportTheMinimum) {
  struct Case {
    const char* what;
    const wchar_t* mincover;  // null: absent
    int32_t mode;
    int32_t bit;
    int expected;
    bool bitAfter;
    bool current;  // stored in "uppercentcover" too
  };
  const Case cases[] = {
      {"mode 1 keeps the current cover", L"0.5", 1, 8, 1, false, false},
      {"mode 0 sets the current cover", L"0.5", 0, 8, 1, false, true},
      {"below the minimum", L"1.0", 1, 8, 0, true, false},
      {"below the minimum, mode 0", L"1.0", 0, 8, 0, true, true},
      {"within the tolerance", L"0.800005", 1, 8, 1, false, false},
      {"no bit: stored, no check", L"1.0", 1, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    CSpan record(1);
    if (c.mincover) record.WriteSubAttribute(L"spmincover", c.mincover);
    if (c.mincover && std::wstring(c.mincover) == L"0.800005") record.SetStatus(8);  // a stale bit is cleared
    CHxSpan span(&record);
    EXPECT_EQ(c.expected, span.SetUpcovernew(0.8, c.mode, c.bit)) << c.what;
    // Status is read before the flush: the setter has already changed the bound record, while the
    // attributes are looked at only after flushing.
    EXPECT_EQ(c.bitAfter, (record.GetStatus() & 8) != 0) << c.what;
    // A failed check does not reject the value; it is stored in every case.
    EXPECT_EQ(0.8, span.GetUpcovernew()) << c.what;
    span.flush();
    EXPECT_EQ(c.current ? L"0.8000000000000" : L"0.0000000000000", record.GetSubAttribute(L"uppercentcover"))
        << c.what;
  }
  // The existing-ground covers follow mode 1, the end covers go to "lowercentcover".
  CSpan record(2);
  CHxSpan span(&record);
  span.SetLowcoverold(1.25, 1, 0);
  // This call comes after the one for the existing ground, so a wrong write to the current cover
  // would show as 2.5 instead of 1.25. The two fix flags below are split by mode in the same way.
  span.SetLowcovernew(2.5, 1, 0);
  span.SetUpcoveroldfixflg(1, 1);
  span.SetLowcovernewfixflg(1, 1);
  span.flush();
  EXPECT_EQ(L"1.2500000000000", record.GetSubAttribute(L"lowercentcover"));
  EXPECT_EQ(L"1", record.GetSubAttribute(L"uppercoverfixflg"));
  EXPECT_EQ(L"0", record.GetSubAttribute(L"lowercoverfixflg"));
  // Not bound to a span: nothing stored.
  CHxSpan loose;
  // Mode 0 would store both covers on a bound wrapper; without a record even the wrapper's own
  // member stays 0.
  EXPECT_EQ(0, loose.SetUpcovernew(0.8, 0, 8));
  EXPECT_EQ(0.0, loose.GetUpcovernew());
}

// A flush writes the current covers along with everything else. A copy that lost them would
// overwrite 1.2 and 1.4 with zeros, though only the length was edited.
TEST(SpanCopy, CopiesCarryTheCurrentCoversSoFlushingOneKeepsThem) {
  CSpan record(3, 1, 2, 5);
  record.WriteSubAttribute(L"uppercentcover", L"1.2");
  record.WriteSubAttribute(L"lowercentcover", L"1.4");
  record.WriteSubAttribute(L"uppercoverfixflg", L"1");
  record.WriteSubAttribute(L"splength", L"30");
  CHxSpan stored(&record);

  CHxSpan edited(stored);  // the dialog edits a copy
  edited.SetSplength(31.0);
  edited.flush();
  EXPECT_EQ(L"1.2000000000000", record.GetSubAttribute(L"uppercentcover"));
  EXPECT_EQ(L"1.4000000000000", record.GetSubAttribute(L"lowercentcover"));
  EXPECT_EQ(L"1", record.GetSubAttribute(L"uppercoverfixflg"));
  EXPECT_EQ(L"31.0000000000000", record.GetSubAttribute(L"splength"));

  CHxSpan assigned;
  assigned = stored;
  EXPECT_EQ(5, assigned.GetRouteid());
  EXPECT_EQ(&record, assigned.object());
  // The wrapper "stored" read 30 before "edited" wrote 31, so this flush puts 30 back. Flushing
  // writes all the members, not just changed ones, and the last wrapper flushed wins.
  assigned.flush();
  EXPECT_EQ(L"30.0000000000000", record.GetSubAttribute(L"splength"));
  EXPECT_EQ(L"1.2000000000000", record.GetSubAttribute(L"uppercentcover"));

  // From a wrapper of another class only the base part comes over.
  CHxWeb web;
  web.SetOrder(4);
  // A web wrapper has an order but no span fields, so the length of 30 must survive the copy.
  assigned.Copy(&web);
  EXPECT_EQ(4, assigned.GetOrder());
  EXPECT_EQ(30.0, assigned.GetSplength());
}

TEST(SpanEquality, IgnoresCurrentCoversAndComparesDoublesExactly) {
  CSpan a(1), b(2);
  a.WriteSubAttribute(L"lowercentcover", L"1");
  b.WriteSubAttribute(L"lowercentcover", L"2");
  CHxSpan sa(&a), sb(&b);
  EXPECT_TRUE(sa == sb);
  sb.SetSplength(1e-12);
  EXPECT_TRUE(sa != sb);
  // Back to equal, so that the route is the only difference left for the next check.
  sb.SetSplength(0.0);
  sb.SetRouteid(7);
  EXPECT_TRUE(sa != sb);
}

class SpanDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    record.WriteSubAttribute(L"spattrib", L"1");
    record.WriteSubAttribute(L"splength", L"25.5");
    record.WriteSubAttribute(L"uppernode", L"999");  // not what the pane shows
    record.WriteSubAttribute(L"jointtype", L"4");
    record.WriteSubAttribute(L"sppstyle", L"a.sty");
    // Binding reads the record, so the attributes have to be written before this line.
    span = CHxSpan(&record);
  }
  // The language outlives a test; without the reset, later tests would start in English.
  void TearDown() override { dw::SetUiLanguage(dw::Language::Japanese); }

  // Declared before the wrapper, so it is destroyed after the wrapper that points to it.
  CSpan record{1, 31, 32, 33};
  CHxSpan span;
  std::vector<std::wstring> values;
};

TEST_F(SpanDisplay, ListsNumbersPathsAndReferences) {
  dw::SetUiLanguage(dw::Language::Japanese);
  stTRANSFORMEDSUBATTRIB r = span.GetTransformedSubAttribute(L"spattrib", values);
  EXPECT_EQ(2261, r.nameid);
  EXPECT_EQ(L"属性", r.name);
  EXPECT_EQ(L"補助", r.dispvalue);
  EXPECT_EQ(2, r.kind);
  EXPECT_EQ((std::vector<std::wstring>{L"単独", L"補助"}), values);

  dw::SetUiLanguage(dw::Language::English);
  r = span.GetTransformedSubAttribute(L"spattrib", values);
  EXPECT_EQ(L"Attribute", r.name);
  EXPECT_EQ(L"Subsidy", r.dispvalue);

  r = span.GetTransformedSubAttribute(L"splength", values);
  EXPECT_EQ(1, r.kind);
  EXPECT_EQ(L"25.5", r.dispvalue);
  // The vector still held the two entries of the previous call; a field without a list must clear
  // it.
  EXPECT_TRUE(values.empty());

  r = span.GetTransformedSubAttribute(L"uppernode", values);
  // The pane shows the reference of the span, 31, and not the attribute 999 stored under the same
  // key.
  EXPECT_EQ(L"31", r.value);
  EXPECT_EQ(L"31", r.dispvalue);
  EXPECT_EQ(2432, r.nameid);

  r = span.GetTransformedSubAttribute(L"sppstyle", values);
  EXPECT_EQ(3, r.kind);
  EXPECT_EQ(1, r.fileflg);

  // All three comments share one label; flags use list 2257; keys without a row keep the base.
  EXPECT_EQ(span.GetTransformedSubAttribute(L"spcommentf", values).name,
            span.GetTransformedSubAttribute(L"spcommentt", values).name);
  EXPECT_EQ(L"Not fixed", span.GetTransformedSubAttribute(L"slantfixflg", values).dispvalue);
  r = span.GetTransformedSubAttribute(L"timbernum", values);
  EXPECT_EQ(L"timbernum", r.name);
  EXPECT_EQ(0, r.nameid);
}

TEST_F(SpanDisplay, IndexOutsideTheListThrowsWithTheListFilled) {
  dw::SetUiLanguage(dw::Language::English);
  // Four entries allow the indexes 0 to 3, so the stored 4 throws. The list is filled before the
  // throw, and a caller that catches it still has the choices.
  EXPECT_THROW(span.GetTransformedSubAttribute(L"jointtype", values), dw::CInvalidArgException);
  EXPECT_EQ(4u, values.size());
  EXPECT_EQ(L"Subsidy", CHxSpan::GetSpattribString(1));
  EXPECT_THROW(CHxSpan::GetSpattribString(2), dw::CInvalidArgException);
  EXPECT_THROW(CHxSpan::GetSpattribString(-1), dw::CInvalidArgException);
}

}  // namespace
