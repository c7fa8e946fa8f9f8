// The calculation-method wrappers (sanitary, rural, rainfall, rows, coefficient sets, combined
// methods), the egg section and the flow-report layout: reading with range rules, writing,
// copying between kinds, and one equality table across the classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text/format.h"
#include "entities/holder/hx_sheet.h"
#include "entities/method/hx_rainfall.h"
#include "entities/method/hx_sewage.h"
#include "entities/section/hx_egg.h"

namespace {

// Builds an in-memory attribute map, so that Initialize can be driven with chosen texts and
// without a record behind the wrapper.
dw::CAttributeMap Map(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::CAttributeMap map;
  for (const auto& [key, value] : pairs) map.SetAt(key, value);
  return map;
}

// The keys come back in the order in which GetSubAttrib emits them, so comparing this vector with
// an expected one checks the write order as well as which keys are present.
std::vector<std::wstring> Keys(const CHxObject& wrapper) {
  std::vector<CKeyValue> list;
  wrapper.GetSubAttrib(list);
  std::vector<std::wstring> keys;
  for (const CKeyValue& kv : list) keys.push_back(kv.GetKeyRef());
  return keys;
}

// Returns the text a wrapper would write under one key, taking the first match. The "<absent>"
// marker keeps a key that is not written apart from a key written with an empty text.
std::wstring MethodWritten(const CHxObject& wrapper, const wchar_t* key) {
  std::vector<CKeyValue> list;
  wrapper.GetSubAttrib(list);
  for (const CKeyValue& kv : list)
    if (kv.GetKeyRef() == key) return kv.GetValueRef();
  return L"<absent>";
}

TEST(RainfallMethods, ModesOutsideTheirRangeAreRefused) {
  struct Case {
    const wchar_t* text;
    int32_t mode;
  };
  // A new wrapper is made for each case, so a refused value shows as the untouched 0 and not as a
  // leftover of the case before. "5" and "-1" leave 0, while "4" and "2" are stored.
  for (const Case& c : {Case{L"5", 0}, Case{L"-1", 0}, Case{L"4", 4}, Case{L"2", 2}}) {
    CHxQrrational rational;
    rational.Initialize(Map({{L"qrarrtime", c.text}}));
    EXPECT_EQ(c.mode, rational.GetArrtime()) << c.text;
  }
  CHxQrrational rational;
  // Each key has its own upper limit. The text "2" is refused for qrsupvemode but accepted for
  // qrvemode, and "3" is too large for qrrtype; one refused key does not stop the others from
  // being read.
  rational.Initialize(Map({{L"qrrtype", L"3"}, {L"qrtimemode", L"1"}, {L"qrsupvemode", L"2"}, {L"qrvemode", L"2"}}));
  EXPECT_EQ(0, rational.GetQrrtype());
  EXPECT_EQ(1, rational.GetQrtimemode());
  EXPECT_EQ(0, rational.GetSupvemode());
  EXPECT_EQ(2, rational.GetRouteVemode());
  // A setter answers 1 when it stores and 0 when it refuses. After 2 is accepted, the refused 3
  // and -1 must leave that 2 in place and not reset it to 0.
  EXPECT_EQ(1, rational.SetQrrtype(2));
  EXPECT_EQ(0, rational.SetQrrtype(3));
  EXPECT_EQ(0, rational.SetQrrtype(-1));
  EXPECT_EQ(2, rational.GetQrrtype());
  EXPECT_EQ(0, rational.SetArrtime(5));
  EXPECT_EQ(1, rational.SetArrtime(4));
  EXPECT_EQ(4, rational.GetArrtime());
}

TEST(RainfallMethods, RecordsWriteTheirKeysAndLeaveTheRowsAlone) {
  CQrrational record(8);
  record.WriteSubAttribute(L"order", L"3");
  record.WriteSubAttribute(L"qrname", L"R1");
  record.WriteSubAttribute(L"qrrfalla", L"5000");
  // The wrapper is built from a record that lacks most of its keys. Whatever is missing reads as
  // zero and is still written, as the "qrrfallp" check below shows.
  CHxQrrational rational(&record);
  EXPECT_EQ(8, rational.id());
  EXPECT_EQ(3, rational.GetOrder());
  EXPECT_EQ(L"R1", rational.GetName());
  EXPECT_EQ(0.0, rational.GetQrrfallp());
  // Doubles are written with exactly 13 decimals, so a record text of "5000" comes back as
  // "5000.0000000000000". Comparing stored texts directly would therefore report a change after a
  // plain read and write.
  EXPECT_EQ(L"0.0000000000000", MethodWritten(rational, L"qrrfallp"));
  EXPECT_EQ(L"5000.0000000000000", MethodWritten(rational, L"qrrfalla"));
  std::vector<CHxQrAreasupve> rows;
  rational.GetAreasupve(rows);
  EXPECT_TRUE(rows.empty());
  // Reading the attributes of a record fills neither the row list nor the data pointer; both stay
  // empty until they are set separately.
  EXPECT_EQ(nullptr, rational.GetData());

  // A default-constructed wrapper is enough here, because the key list does not depend on any
  // member having been set. The full order is pinned for this class, and only the number of keys
  // for the three below.
  const std::vector<std::wstring> line = Keys(CHxQrline());
  const std::vector<std::wstring> expected = {L"order",      L"qlname",      L"qlratiosetnum", L"qllinee",
                                              L"qllinef",    L"qlarrtime",   L"qltimein",      L"qlsupvemode",
                                              L"qlsupvemain", L"qlsupvesub", L"qlvemode"};
  EXPECT_EQ(expected, line);
  EXPECT_EQ(17u, Keys(CHxQrrational()).size());
  EXPECT_EQ(13u, Keys(CHxQrexperiment()).size());
  EXPECT_EQ(14u, Keys(CHxQrriver()).size());
}

TEST(RainfallMethods, RowsReadOrderOnlyWhereTheyShould) {
  CQrrivertime timeRecord(2);
  timeRecord.WriteSubAttribute(L"order", L"5");
  timeRecord.WriteSubAttribute(L"qttime", L"12.5");
  CHxQrrivertime time(&timeRecord);
  // The record holds order "5", yet this row kind ignores it on reading and also writes "0".
  // CHxQrAreasupve, further down, takes the same text and reports 5, so the rule differs between
  // row classes.
  EXPECT_EQ(0, time.GetOrder());
  EXPECT_EQ(L"0", MethodWritten(time, L"order"));
  EXPECT_EQ(12.5, time.GetQttime());
  // A re-read without the key keeps the member.
  time.Initialize(Map({{L"qtarea", L"3"}}));
  EXPECT_EQ(12.5, time.GetQttime());
  EXPECT_EQ(3.0, time.GetArea());

  CAreasupve areaRecord(3);
  areaRecord.WriteSubAttribute(L"order", L"5");
  EXPECT_EQ(5, CHxQrAreasupve(&areaRecord).GetOrder());

  CHxQrmultidat row;
  // Two partial reads add up: the second map has no "qmdqrname", so "R1" survives it. Only
  // Initialize without arguments clears the name.
  row.Initialize(Map({{L"qmdqrname", L"R1"}}));
  row.Initialize(Map({{L"qmdarea", L"2"}}));
  EXPECT_EQ(L"R1", row.GetQmdqrname());
  row.Initialize();
  EXPECT_EQ(L"", row.GetQmdqrname());
}

TEST(SewageMethods, CopyAndCompareCheckTheKind) {
  CHxSvperpopula popula;
  popula.SetName(L"P");
  popula.SetRatiosetnum(4);
  popula.SetSpqpp(0.25);
  EXPECT_EQ(L"0.2500000000000", MethodWritten(popula, L"spqpp"));

  CHxSvyokohama yokohama;
  yokohama.SetSyqpp(9.0);
  // The cast selects the overload that takes a plain CHxObject, so the callee must find out the
  // real kind itself. It may take over the name and the ratio set number, but must leave 9.0 in
  // the target's own member.
  yokohama.Copy(static_cast<const CHxObject*>(&popula));
  // The shared part comes over; the sibling's own member is not read as this kind's.
  EXPECT_EQ(L"P", yokohama.GetName());
  EXPECT_EQ(4, yokohama.GetRatiosetnum());
  EXPECT_EQ(9.0, yokohama.GetSyqpp());
  // Unequal in both directions, even though the shared part is now the same: wrappers of different
  // kinds never match here.
  EXPECT_FALSE(yokohama.IsEqual(&popula));
  EXPECT_FALSE(popula.IsEqual(&yokohama));

  CSvperarea record(6);
  record.WriteSubAttribute(L"saname", L"A");
  record.WriteSubAttribute(L"saratiosetnum", L"7");
  CHxSvperarea area(&record);
  // This kind writes nothing beyond the order and the shared name and ratio set number, which
  // makes it the shortest key list in this group.
  const std::vector<std::wstring> keys = {L"order", L"saname", L"saratiosetnum"};
  EXPECT_EQ(keys, Keys(area));
  EXPECT_EQ(7, area.GetRatiosetnum());

  CRural rural(2);
  CHxRural wrapper(&rural);
  // An integer missing from the record is written as a bare "0", in contrast to the 13 decimals
  // used for doubles.
  EXPECT_EQ(L"0", MethodWritten(wrapper, L"rrratiosetnum"));
}

// One table of equality rules across the classes: the tolerance each class gives its doubles,
// exact texts, and the base part.
TEST(Equality, EachClassComparesWithItsOwnTolerance) {
  struct Case {
    const char* what;
    // Takes the offset to add to the base value. Going through std::function and a base pointer
    // lets lambdas for unrelated classes share one table.
    std::function<std::unique_ptr<CHxObject>(double)> make;  // a wrapper with one value moved
    double delta;
    bool equal;
  };
  const auto popula = [](double d) {
    auto w = std::make_unique<CHxSvperpopula>();
    w->SetSpqpp(1.0 + d);
    // The explicit conversion gives every lambda the same return type. The wrapper is later
    // deleted through CHxObject, which relies on that class having a virtual destructor.
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto rural = [](double d) {
    auto w = std::make_unique<CHxRural>();
    w->SetQpp(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  // This maker and the next use the same class but different members, because the tolerance is per
  // member: a shift of 1e-12 is accepted for the first value and rejected for the second.
  const auto rationalA = [](double d) {
    auto w = std::make_unique<CHxQrrational>();
    w->SetQrrfalla(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto rationalP = [](double d) {
    auto w = std::make_unique<CHxQrrational>();
    w->SetQrrfallp(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto timein = [](double d) {
    auto w = std::make_unique<CHxQrline>();
    w->SetTimein(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto areaRow = [](double d) {
    auto w = std::make_unique<CHxQrAreasupve>();
    w->SetArea(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto velocity = [](double d) {
    auto w = std::make_unique<CHxQrAreasupve>();
    w->SetAvsupve(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto rain = [](double d) {
    auto w = std::make_unique<CHxRatioset>();
    // Near 0.5 neighbouring doubles are about 1.1e-16 apart, so 0.5 + 1e-15 really is another
    // number, and the expected inequality shows that no tolerance of that size is applied.
    w->SetRainratio(0.5 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto egg = [](double d) {
    auto w = std::make_unique<CHxEgg>();
    w->SetEgthick(0.1 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  const auto layout = [](double d) {
    auto w = std::make_unique<CHxSheetArang>();
    w->SetSarangfltareatval(1.0 + d);
    return std::unique_ptr<CHxObject>(std::move(w));
  };
  // Where a member has two rows, they bracket its limit. For the rural flow, 5e-11 passes and
  // 2e-10 fails, so the tolerance lies between them; changing it beyond those bounds breaks one of
  // the rows.
  const Case cases[] = {
      {"sewage per person 1e-11", popula, 1e-11, true},  {"sewage per person 1e-9", popula, 1e-9, false},
      {"rural flow 5e-11", rural, 5e-11, true},          {"rural flow 2e-10", rural, 2e-10, false},
      {"rational a 1e-12", rationalA, 1e-12, true},      {"rational p 1e-12", rationalP, 1e-12, false},
      {"inflow time 1e-11", timein, 1e-11, true},        {"area 1e-11", areaRow, 1e-11, true},
      {"velocity 1e-9", velocity, 1e-9, false},          {"rain ratio 1e-15", rain, 1e-15, false},
      {"egg thickness 1e-5", egg, 0.00001, true},        {"egg thickness 1e-4", egg, 1e-4, false},
      {"layout area 5e-6", layout, 0.000005, true},      {"layout area 1e-4", layout, 1e-4, false},
  };
  for (const Case& c : cases) {
    const auto a = c.make(0.0);
    const auto b = c.make(c.delta);
    // Compared both ways round, since IsEqual is a member of the left object and could otherwise
    // depend on which side is asked.
    EXPECT_EQ(c.equal, a->IsEqual(b.get()) != 0) << c.what;
    EXPECT_EQ(c.equal, b->IsEqual(a.get()) != 0) << c.what;
    // Done last because it spoils b for the value comparison. A differing order makes the pair
    // unequal even when the doubles are within tolerance.
    b->SetOrder(9);
    EXPECT_FALSE(a->IsEqual(b.get())) << c.what << ": order";
  }

  // Names and comments compare case-sensitively.
  CHxQrline upper, lower;
  upper.SetName(L"Line");
  lower.SetName(L"line");
  EXPECT_FALSE(upper.IsEqual(&lower));
  CHxRatioset one, two;
  one.SetComment(L"Set");
  two.SetComment(L"set");
  EXPECT_FALSE(one == two);
  CHxQrmulti m1, m2;
  m1.SetQmmaxqrname(L"A");
  m2.SetQmmaxqrname(L"a");
  EXPECT_FALSE(m1 == m2);
  // The data record takes part.
  CHxRural r1, r2;
  CRural data(1);
  // Only r2 points to a data record, while the attribute values of both wrappers are still the
  // defaults, so the inequality can come only from that pointer.
  r2.SetData(&data);
  EXPECT_FALSE(r1 == r2);
}

TEST(Equality, RowListsCompareInOrder) {
  CHxQrrivertime t1, t2;
  t1.SetQttime(1.0);
  t2.SetQttime(2.0);
  CHxQrriver a, b;
  a.SetQrrivertime({t1, t2});
  // The same two rows in swapped order, so a comparison that only looked at the row count or at
  // the set of rows would wrongly pass.
  b.SetQrrivertime({t2, t1});
  EXPECT_FALSE(a == b);
  b.SetQrrivertime({t1, t2});
  EXPECT_TRUE(a == b);

  CHxQrAreasupve v1;
  v1.SetAvsupve(1.0);
  CHxRyutatu r1, r2;
  // One row against none: a difference in length alone must be enough.
  r1.SetAreasupve({v1});
  EXPECT_FALSE(r1 == r2);

  CHxQrmultidat d1, d2;
  d1.SetQmdqrname(L"A");
  d2.SetQmdqrname(L"B");
  CHxQrmulti m1, m2;
  m1.SetQrmultidat({d1, d2});
  m2.SetQrmultidat({d2, d1});
  EXPECT_FALSE(m1 == m2);
  m2.SetQrmultidat({});
  // The output vector starts with one element on purpose. It ends up empty only if the getter
  // replaces the caller's content, not if it appends or returns early for an empty list.
  std::vector<CHxQrmultidat> out = {d1};
  m2.GetQrmultidat(out);
  EXPECT_TRUE(out.empty());
}

TEST(Egg, ReadsTypeFourAndClonesIndependently) {
  CHxEgg egg;
  egg.Initialize(Map({{L"egdia", L"1.35"}}));
  EXPECT_EQ(1.35, egg.GetEgdia());
  // The map names no type, so the kind must come from the class itself and not from the
  // attributes.
  EXPECT_EQ(CHxPipeParent::EGG, egg.GetType());
  EXPECT_EQ(0.0, egg.GetEgdia2());
  EXPECT_EQ(L"", egg.GetName());

  const std::unique_ptr<CHxPipeParent> clone = egg.Clone();
  // Clone returns a base pointer; the dynamic_cast proves that the concrete class was kept. The
  // raw pointer only borrows, and the unique_ptr above remains the owner.
  auto* copy = dynamic_cast<CHxEgg*>(clone.get());
  ASSERT_NE(nullptr, copy);
  EXPECT_TRUE(copy->IsEqual(&egg));
  copy->SetEgdia(2.0);
  EXPECT_EQ(1.35, egg.GetEgdia());

  CHxPipe pipe;
  pipe.SetName(L"D300");
  // Copying from another shape changes nothing: "D300" does not arrive, although both classes have
  // a name.
  egg.Copy(static_cast<const CHxObject*>(&pipe));
  EXPECT_EQ(L"", egg.GetName());
  EXPECT_FALSE(egg.IsEqual(&pipe));
}

TEST(Layouts, InitializeKeepsTheOrderAndCopiesShareAreas) {
  CHxSheetArang layout;
  layout.SetOrder(7);
  layout.SetSheetrorder(2);
  // The earlier order of 7 outlives this read, but the sheet order of 2 falls back to 0 because
  // the map has no key for it. As flags, "2" counts as true and "abc" as false, and the true one
  // is written back as "1".
  layout.Initialize(Map({{L"sarangfltrtype", L"2"}, {L"sarangfltrtypemain", L"abc"}}));
  EXPECT_EQ(7, layout.GetOrder());
  EXPECT_EQ(0, layout.GetSheetrorder());
  EXPECT_TRUE(layout.GetSarangfltrtype());
  EXPECT_FALSE(layout.GetSarangfltrtypemain());
  EXPECT_EQ(L"1", MethodWritten(layout, L"sarangfltrtype"));
  EXPECT_EQ(36u, Keys(layout).size());
  EXPECT_EQ(L"0.0000000000000", MethodWritten(layout, L"sarangfltwidth"));

  layout.GetSheetAreaList().push_back(new CHxSheetArea());
  CHxSheetArang copy(layout);
  // Both lists hold the same pointers: copying a layout does not duplicate its areas.
  EXPECT_EQ(layout.GetSheetAreaList(), copy.GetSheetAreaList());
  copy.GetSheetAreaList().clear();
  EXPECT_TRUE(copy == layout);  // the areas take no part
  layout.ClearSheetAreaList();
  EXPECT_TRUE(layout.GetSheetAreaList().empty());
}

// Our number texts against Python's own '%.13f', through the texts the methods write.
TEST(NumberTexts, MatchPython) {
  // Chosen for rounding and sign: 1e-14 disappears at 13 decimals and gives all zeros, 5e-11 keeps
  // its last digits, and 2.675 has no exact binary form.
  const double values[] = {0.55, 2.675, 1.0 / 3.0, -1234.5678, 1e-14, 5e-11, 123456789.123456789};
  std::string cmd = std::string(DW_PYTHON3) + " -c \"import sys\nfor h in sys.argv[1:]: print('%.13f' % float.fromhex(h))\"";
  // "%a" gives the exact hexadecimal form, so Python receives the same bits and no decimal
  // rounding creeps in on the way. Arguments after -c go to the script, so the negative value is
  // not taken for an interpreter option.
  for (double v : values) cmd += " '" + dw::FormatA("%a", v) + "'";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  char line[512];
  // The script prints one line per argument in the order given, so walking the same array again
  // pairs each line with its value. The newline is stripped before comparing.
  for (double v : values) {
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, pipe));
    std::string expected(line);
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    CHxRatioset set;
    set.SetRainratio(v);
    CHxQrriver river;
    river.SetSupvemain(v);
    // Two unrelated classes are checked, since both must produce the same text for the same
    // number. The texts are plain ASCII, so narrowing them character by character loses nothing.
    for (const std::wstring& ours : {MethodWritten(set, L"rtrainratio"), MethodWritten(river, L"qvsupvemain")})
      EXPECT_EQ(expected, std::string(ours.begin(), ours.end())) << v;
  }
  // Closing waits for the child process and returns its status; 0 confirms that the script ran to
  // its end.
  EXPECT_EQ(0, ::pclose(pipe));
}

}  // namespace
