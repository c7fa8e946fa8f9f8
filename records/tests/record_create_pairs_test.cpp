// A record made from its kind's defaults and the caller's pairs in one step, and the pairs that
// keep their key's name handle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/base/attribute_name.h"
#include "records/base/key_value.h"
#include "records/base/pipe_object.h"
#include "records/kinds/record_classes.h"

namespace {

// Names and values in map order.
std::vector<std::pair<std::wstring, std::wstring>> CreatedPairsInOrder(const CPipeObject& record) {
  std::vector<std::pair<std::wstring, std::wstring>> pairs;
  for (const auto& [name, value] : record.GetSubAttribute()) pairs.emplace_back(name, value.str());
  return pairs;
}

// Each case builds the same record twice, once by setting the defaults and then adding the pairs,
// once by the single call, and takes the first way as the reference. That is why the table lists
// only inputs and no expected values.
TEST(RecordCreatePairs, OneStepGivesWhatTheDefaultsThenThePairsGive) {
  dw::CAttributeMap defaults;
  defaults.SetAt(L"spno", L"0");
  defaults.SetAt(L"splength", L"0.0000000000000");
  defaults.SetAt(L"spcommentf", L"");
  const std::wstring longText(300, L'x');
  // Defaults past the size that is searched in a row (an index of their own), and defaults with
  // a replaced value whose bytes are still in their storage.
  dw::CAttributeMap indexed;
  // The value of d<i> is i itself, so in the case below d19 given as 19 repeats its default, while
  // d3 given as 33 really changes one.
  for (int i = 0; i < 20; ++i) indexed.SetAt(L"d" + std::to_wstring(i), std::to_wstring(i));
  // Copied before the two replacements, so the cases that use the plain defaults still start from
  // splength 0.0000000000000 and not from 1.5.
  dw::CAttributeMap replaced = defaults;
  replaced.SetAt(L"splength", L"1.5");
  replaced.SetAt(L"spcommentf", L"\u533a\u9593");
  auto many = [](int count, int from) {
    std::vector<CKeyValue> pairs;
    // With count 40 and from 0 this gives k0=0, k1=7 and so on up to k39=273. None of these names
    // is in the defaults, so each pair adds a new attribute.
    for (int i = 0; i < count; ++i) pairs.emplace_back(L"k" + std::to_wstring(from + i), std::to_wstring(i * 7));
    return pairs;
  };
  // A long default written short, long, short and long again: more text than the create reserves
  // for, so the writes grow the record on the way.
  dw::CAttributeMap longFirst;
  longFirst.SetAt(L"a", longText);
  longFirst.SetAt(L"b", L"1");
  struct Case {
    const char* what;
    dw::CAttributeMap base;
    std::vector<CKeyValue> pairs;
  };
  const std::vector<Case> cases = {
      {"no defaults, no pairs", {}, {}},
      {"no defaults", {}, {CKeyValue(L"a", L"1"), CKeyValue(L"b", L"two")}},
      {"pairs over defaults, in place and new",
       defaults,
       {CKeyValue(L"splength", L"25.0000000000000"), CKeyValue(L"newgl", L"12.3450000000000"), CKeyValue(L"spno", L"7")}},
      {"a key given twice: the later wins", defaults, {CKeyValue(L"spno", L"1"), CKeyValue(L"spno", L"22")}},
      {"shorter and empty values", defaults, {CKeyValue(L"splength", L"1"), CKeyValue(L"spno", L"")}},
      {"wide and long texts", defaults, {CKeyValue(L"spcommentf", L"試験 \"区間\""), CKeyValue(L"note", longText)}},
      {"many new names", {}, many(40, 0)},
      {"more pairs than the stack holds", defaults, many(100, 0)},
      {"indexed defaults, values and names", indexed,
       {CKeyValue(L"d3", L"33"), CKeyValue(L"new", L"n"), CKeyValue(L"d19", L"19"), CKeyValue(L"d0", L"")}},
      {"defaults with a replaced value", replaced, {CKeyValue(L"spno", L"5"), CKeyValue(L"x", L"\u00ff")}},
      {"a pair as the defaults have it, after one that changed it",
       defaults,
       {CKeyValue(L"spno", L"3"), CKeyValue(L"spno", L"0")}},
      {"writes beyond the room reserved",
       longFirst,
       {CKeyValue(L"a", L"s"), CKeyValue(L"a", longText), CKeyValue(L"a", L"t"), CKeyValue(L"a", longText),
        CKeyValue(L"b", L"2")}},
  };
  for (const Case& c : cases) {
    // The two records differ in their constructor argument, so only their attributes are compared.
    CSpan twoSteps(1), oneStep(2);
    twoSteps.SetSubAttribute(c.base);
    twoSteps.AddSubAttribute(c.pairs);
    oneStep.SetSubAttribute(c.base, c.pairs);
    // Compares ordered lists of name and value, so an attribute in another position fails the test
    // as much as a wrong value does.
    EXPECT_EQ(CreatedPairsInOrder(oneStep), CreatedPairsInOrder(twoSteps)) << c.what;
    // The record is its own: writing to it leaves the defaults as they were.
    auto baseText = [&c] { return c.base.Contains(L"spno") ? c.base.Lookup(L"spno")->str() : std::wstring(L"-"); };
    // Taken before the write. A base without spno reads as "-", so a write that wrongly added the
    // key to the defaults would show as "99" against "-".
    const std::wstring before = baseText();
    // Comes after the comparison above, because it changes oneStep.
    oneStep.WriteSubAttribute(L"spno", L"99");
    EXPECT_EQ(baseText(), before) << c.what;
  }
}

TEST(RecordCreatePairs, PairsThatChangeNothingShareTheDefaultsStorage) {
  dw::CAttributeMap defaults;
  defaults.SetAt(L"asratiosetnum", L"1");
  defaults.SetAt(L"asarea", L"0.0000000000000");
  CAreaSet unchanged(1), changed(2);
  // The pair repeats the value the defaults already hold, so nothing has to be written and the
  // record can go on using their storage.
  unchanged.SetSubAttribute(defaults, {CKeyValue(L"asratiosetnum", L"1")});
  EXPECT_TRUE(unchanged.GetSubAttribute().SharesStorageWith(defaults));
  // A value that differs forces storage of the record's own. The last check makes sure the new
  // text did not land in the defaults.
  changed.SetSubAttribute(defaults, {CKeyValue(L"asarea", L"0.1250000000000")});
  EXPECT_FALSE(changed.GetSubAttribute().SharesStorageWith(defaults));
  EXPECT_EQ(changed.GetSubAttribute(L"asarea"), L"0.1250000000000");
  EXPECT_EQ(defaults.Lookup(L"asarea")->str(), L"0.0000000000000");
}

TEST(RecordCreatePairs, APairsHandleFollowsItsKey) {
  // Interning one name again gives the same id, so a pair's handle can be checked against a fresh
  // lookup of the name.
  auto handleOf = [](const wchar_t* name) { return dw::InternAttributeName(name).id; };
  CKeyValue pair(L"first", L"1");
  // Reading the handle here lets the pair keep it. If a setter below failed to renew it, the next
  // check would still see the id of the earlier key.
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"first"));
  pair.SetValue(L"2");  // the value alone keeps the handle
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"first"));
  pair.SetKey(L"second");
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"second"));
  pair.Set(L"third", L"3");
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"third"));
  pair.SetInt(L"fourth", 4);
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"fourth"));
  pair.SetUint(L"fifth", 5);
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"fifth"));
  pair.SetDbl(L"sixth", 6.5, 2);
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L"sixth"));

  CKeyValue copy(pair);
  EXPECT_EQ(copy.KeyHandle().id, handleOf(L"sixth"));
  CKeyValue assigned(L"other", L"");
  (void)assigned.KeyHandle();
  // The handle of "other" was read just before, so the assignment has to replace a handle already
  // in use as well as the key.
  assigned = pair;
  EXPECT_EQ(assigned.KeyHandle().id, handleOf(L"sixth"));
  // The source is not read again after the move; only the new pair has to hold both key and
  // handle.
  CKeyValue moved(std::move(copy));
  EXPECT_EQ(moved.GetKeyRef(), L"sixth");
  EXPECT_EQ(moved.KeyHandle().id, handleOf(L"sixth"));
  CKeyValue moveAssigned(L"other", L"");
  (void)moveAssigned.KeyHandle();
  moveAssigned = std::move(assigned);
  EXPECT_EQ(moveAssigned.KeyHandle().id, handleOf(L"sixth"));
  // Initialize resets the key too, so the handle of "sixth" must not survive it.
  pair.Initialize();
  EXPECT_EQ(pair.KeyHandle().id, handleOf(L""));
}

}  // namespace
