// The inflow, outflow and area-set wrappers with their start-tag references, and the wrappers of
// the points along spans: setter ranges, references and display texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/text/format.h"
#include "entities/flow/hx_inflow.h"
#include "entities/network/hx_points.h"

namespace {

bool Lists(const std::vector<CKeyValue>& list, const wchar_t* key) {
  for (const CKeyValue& kv : list)
    if (kv.GetKeyRef() == key) return true;
  return false;
}

TEST(Inflow, RecordReferenceBeatsTheAttributeAndFlushWritesOnlyTheReference) {
  CAreaInq record(1, 9);
  // The constructor already gave the record route 9 as its start-tag reference. The attribute says
  // 7, so the getter shows which source wins.
  record.WriteSubAttribute(L"arrouteid", L"7");
  record.WriteSubAttribute(L"arspannum", L"0");
  record.WriteSubAttribute(L"artlsetflg", L"6");
  CHxAreaInq inflow(&record);
  EXPECT_EQ(9, inflow.GetRouteid());
  // Span number 0 and time flag 6 lie outside what the setters accept, and reading drops them as
  // well, which leaves the default 0.
  EXPECT_EQ(0, inflow.GetSpannum());
  EXPECT_EQ(0, inflow.GetTlsetflg());

  CAreaInq fresh(2);
  inflow.SetRouteid(12);
  // Flush takes the record to write to, here not the one the wrapper was built on. The route goes
  // into the reference alone, so no attribute can contradict it later.
  inflow.Flush(&fresh);
  EXPECT_EQ(12u, fresh.GetRouteId());
  EXPECT_FALSE(fresh.IsSubAttribute(L"arrouteid"));

  CFixInq fixRecord(3);
  CHxFixInq fix(&fixRecord);
  fix.SetRouteid(17);
  // The form without an argument writes to the record given at construction.
  fix.flush();
  EXPECT_EQ(17u, fixRecord.GetRouteId());
  EXPECT_FALSE(fixRecord.IsSubAttribute(L"fxrouteid"));

  // An area set lists its span id and writes the reference too.
  CAreaSet setRecord(4);
  CHxAreaSet set(&setRecord);
  set.SetSpanid(21);
  set.flush();
  EXPECT_EQ(21u, setRecord.GetSpanId());
  EXPECT_EQ(L"21", setRecord.GetSubAttribute(L"asspanid"));
  // A record of another class gets nothing.
  set.Flush(&fresh);
  EXPECT_FALSE(fresh.IsSubAttribute(L"asspanid"));
}

TEST(Inflow, SpanNumbersAndTimeFlagsOutsideTheirRange) {
  struct Case {
    const char* what;
    int (*set)(int32_t);
    int32_t value;
    int expected;
  };
  // Static, because the lambdas in the table must be free of captures to convert to plain function
  // pointers, and such a lambda can still name a static local.
  static CHxAreaInq inq;
  static CHxFixInq fix;
  static CHxMountInq mount;
  static CHxOutq outq;
  const Case cases[] = {
      {"areainq 0", [](int32_t v) { return inq.SetSpannum(v); }, 0, 0},
      {"areainq 1", [](int32_t v) { return inq.SetSpannum(v); }, 1, 1},
      {"tlsetflg 5", [](int32_t v) { return inq.SetTlsetflg(v); }, 5, 1},
      {"tlsetflg 6", [](int32_t v) { return inq.SetTlsetflg(v); }, 6, 0},
      {"tlsetflg -1", [](int32_t v) { return inq.SetTlsetflg(v); }, -1, 0},
      {"fixinq -3", [](int32_t v) { return fix.SetSpannum(v); }, -3, 0},
      {"mountinq 0", [](int32_t v) { return mount.SetSpannum(v); }, 0, 0},
      {"mountinq 1", [](int32_t v) { return mount.SetSpannum(v); }, 1, 1},
      {"outq 0", [](int32_t v) { return outq.SetSpannum(v); }, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.set(c.value)) << c.what;

  CFixInq record(1);
  record.WriteSubAttribute(L"fxspannum", L"2");
  // Reads from a record built the same way as the others: a span number in range, here 2, does
  // arrive.
  EXPECT_EQ(2, CHxFixInq(&record).GetSpannum());
}

TEST(AreaSets, OutflowTotalsUnsetAreOmittedAndNotCompared) {
  CHxOutareaset set;
  // DBL_MIN stands for "not set". It would be written as 0.0000000000000 like a real zero, so an
  // unset total has to be left out of the list altogether, whereas the 0.0 of the next line is a
  // value and is written.
  set.SetAreaT(DBL_MIN);
  set.SetHouseRT(0.0);
  set.SetHouseLT(DBL_MIN);
  std::vector<CKeyValue> list;
  set.GetSubAttrib(list);
  EXPECT_FALSE(Lists(list, L"oasareat"));
  EXPECT_FALSE(Lists(list, L"oashouselt"));
  ASSERT_TRUE(Lists(list, L"oashousert"));
  // The right-hand house total is the last pair because the left-hand one is unset and omitted.
  EXPECT_EQ(L"0.0000000000000", list.back().GetValueRef());
  EXPECT_EQ(L"oasareaoutid", list[1].GetKeyRef());

  CHxOutareaset other(set);
  // One side now has 4.0 where the other is unset, and the two still count as equal. The area set
  // next is compared in the normal way.
  other.SetHouseLT(4.0);
  EXPECT_TRUE(set == other);
  other.SetArea(1.0);
  EXPECT_TRUE(set != other);

  COutareaset record(2, 33);
  record.WriteSubAttribute(L"oasareaoutid", L"5");
  CHxOutareaset bound(&record);
  // As with the inflows, the reference 33 from the constructor wins over the attribute's 5.
  EXPECT_EQ(33, bound.GetAreaoutqId());

  CHxInareaset inset;
  // Emptied first, so that pairs left from the outflow set cannot answer the checks below.
  list.clear();
  inset.GetSubAttrib(list);
  // The comment key has a shorter prefix than its neighbour iasareainid. Making the two alike
  // would change the written key.
  EXPECT_TRUE(Lists(list, L"iacomment"));
  EXPECT_FALSE(Lists(list, L"iascomment"));
  EXPECT_EQ(L"iasareainid", list[1].GetKeyRef());
}

// Our number texts against Python's own '%.13f', through the texts a wrapper writes.
TEST(AreaSets, NumberTextsMatchPython) {
  // Chosen around rounding: 2.675 has no exact binary form, 1e-14 is too small for thirteen
  // decimals and becomes 0.0000000000000, and the last value has more digits than a double keeps.
  const double values[] = {0.1, 2.675, 1.0 / 3.0, -1234.5678, 1e-14, 123456789.123456789};
  // The line break inside the quoted script is needed, as Python does not allow a for statement
  // after a semicolon on the import line.
  std::string cmd = std::string(DW_PYTHON3) + " -c \"import sys\nfor h in sys.argv[1:]: print('%.13f' % float.fromhex(h))\"";
  // The %a form passes the exact bits of the double, so both sides format the same number and no
  // decimal rounding creeps in on the way.
  for (double v : values) cmd += " '" + dw::FormatA("%a", v) + "'";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  char line[512];
  for (double v : values) {
    // Python prints one line for each argument in the order given, so line and value stay in step.
    ASSERT_NE(nullptr, std::fgets(line, sizeof line, pipe));
    std::string expected(line);
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    CHxAreaSet set;
    set.SetArea(v);
    std::vector<CKeyValue> list;
    set.GetSubAttrib(list);
    const std::wstring& ours = list[2].GetValueRef();  // "asarea"
    // Narrowing character by character is enough, since the text holds just digits, a sign and a
    // point.
    EXPECT_EQ(expected, std::string(ours.begin(), ours.end())) << v;
  }
  // A status other than 0 means that the script failed, even if enough lines had arrived.
  EXPECT_EQ(0, ::pclose(pipe));
}

// ---- points along spans ---------------------------------------------------------------------

TEST(Points, SettersAcceptTheirRangesOnly) {
  // One object of each kind serves the whole table, so an accepted value stays for the cases after
  // it. The check after the loop depends on that.
  static CHxGlChange gl;
  static CHxInters it;
  static CHxIntPos ip;
  static CHxLateral la;
  struct Case {
    const char* what;
    int (*set)(int32_t);
    int32_t value;
    int expected;
  };
  // Mostly pairs around a limit, the last accepted value beside the first refused one. Limits
  // differ between the wrappers: level 2 is refused for a ground-level change but accepted for a
  // lateral, and span number 0 is accepted here though the inflows refuse it.
  const Case cases[] = {
      {"gl spannum -1", [](int32_t v) { return gl.SetSpannum(v); }, -1, 0},
      {"gl spannum 0", [](int32_t v) { return gl.SetSpannum(v); }, 0, 1},
      {"gl hilevel 2", [](int32_t v) { return gl.SetHilevel(v); }, 2, 0},
      {"gl type 2", [](int32_t v) { return gl.SetType(v); }, 2, 1},
      {"gl type 3", [](int32_t v) { return gl.SetType(v); }, 3, 0},
      {"it type 6", [](int32_t v) { return it.SetType(v); }, 6, 1},
      {"it type 7", [](int32_t v) { return it.SetType(v); }, 7, 0},
      {"it shape 4", [](int32_t v) { return it.SetShape(v); }, 4, 1},
      {"it shape 5", [](int32_t v) { return it.SetShape(v); }, 5, 0},
      {"it hilevel 4", [](int32_t v) { return it.SetIthilevel(v); }, 4, 1},
      {"it hilevel 5", [](int32_t v) { return it.SetIthilevel(v); }, 5, 0},
      {"ip vacpath 3", [](int32_t v) { return ip.SetIpvacpath(v); }, 3, 1},
      {"ip vacpath 4", [](int32_t v) { return ip.SetIpvacpath(v); }, 4, 0},
      {"ip distdir 1", [](int32_t v) { return ip.SetDistdir(v); }, 1, 1},
      {"ip distdir 2", [](int32_t v) { return ip.SetDistdir(v); }, 2, 0},
      {"ip defbase -1", [](int32_t v) { return ip.SetDefbase(v); }, -1, 0},
      {"ip spannum -1", [](int32_t v) { return ip.SetSpannum(v); }, -1, 0},
      {"la distdir -1", [](int32_t v) { return la.SetDistdir(v); }, -1, 0},
      {"la hilevel 2", [](int32_t v) { return la.SetHilevel(v); }, 2, 1},
      {"la hilevel 3", [](int32_t v) { return la.SetHilevel(v); }, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.set(c.value)) << c.what;
  // The table stored type 2 and then tried 3.
  EXPECT_EQ(2, gl.GetType());  // a refused value keeps the last stored one
}

TEST(Points, OutOfRangeCodesAreNeitherReadNorCopied) {
  CGlChange record(1, 6);
  record.WriteSubAttribute(L"gltype", L"3");
  record.WriteSubAttribute(L"glrouteid", L"2");
  CHxGlChange gl(&record);
  EXPECT_EQ(0, gl.GetType());
  // The constructor's 6 beats the attribute's 2, as for the inflow routes.
  EXPECT_EQ(6, gl.GetRouteid());

  CGlChange wrong(2);
  wrong.WriteSubAttribute(L"glhilevel", L"5");  // read as 0 already; copying keeps the target
  CHxGlChange target;
  target.SetHilevel(1);
  // The 5 is dropped on reading, so the source holds a valid 0. Copy then replaces the target's 1
  // with that 0.
  CHxGlChange source(&wrong);
  target.Copy(&source);
  EXPECT_EQ(0, target.GetHilevel());

  CHxInters a, b;
  EXPECT_TRUE(a == b);
  // The unary + turns each lambda into a function pointer. Lambdas have distinct types, and the
  // braced list needs a single one.
  for (auto change : {+[](CHxInters& x) { x.SetItbgap(0.5); }, +[](CHxInters& x) { x.SetItouttext(L"t"); },
                      +[](CHxInters& x) { x.SetIthilevel(1); }}) {
    // A new object for each change, so that one field alone has to make the difference.
    CHxInters c;
    change(c);
    EXPECT_TRUE(a != c);
  }
}

TEST(Points, ReferencesTravelInTheStartTag) {
  CIntPos record(1);
  CHxIntPos pos(&record);
  pos.SetObj1id(3);
  pos.SetObj2id(8);
  // Both object ids go into the start tag and not among the attributes, while an ordinary field
  // such as ipdistdir is still written as an attribute.
  pos.flush();
  EXPECT_EQ(3u, record.GetObj1Id());
  EXPECT_EQ(8, record.GetObj2Id());
  EXPECT_FALSE(record.IsSubAttribute(L"obj1id"));
  EXPECT_FALSE(record.IsSubAttribute(L"obj2id"));
  EXPECT_TRUE(record.IsSubAttribute(L"ipdistdir"));

  CLateral lateralRecord(2, 4);
  CHxLateral lateral(&lateralRecord);
  EXPECT_EQ(4, lateral.GetRouteid());
  std::vector<CKeyValue> list;
  lateral.GetSubAttrib(list);
  // Guards the fixed index below and fails when a key is added or dropped.
  ASSERT_EQ(23u, list.size());
  EXPECT_EQ(L"ladistdir", list[5].GetKeyRef());

  CHxLaunit unit;
  const double in[3] = {1.5, 2.5, 3.5};
  EXPECT_EQ(1, unit.SetCoord(in));
  double out[3] = {};
  unit.GetCoord(out);
  EXPECT_EQ(1.5, out[0]);
  EXPECT_EQ(3.5, out[2]);
}

TEST(Points, DisplayTexts) {
  // The display texts depend on this global setting, which outlives the test. The last line
  // therefore sets Japanese again for the tests that follow.
  dw::SetUiLanguage(dw::Language::English);
  std::vector<std::wstring> values;
  CGlChange gl(1);
  gl.WriteSubAttribute(L"glhilevel", L"1");
  gl.WriteSubAttribute(L"gltype", L"7");
  gl.WriteSubAttribute(L"cx", L"1.25");
  CHxGlChange glw(&gl);
  EXPECT_EQ(L"Elevation", glw.GetTransformedSubAttribute(L"glhilevel", values).dispvalue);
  // The lookup works on the record's raw 7. Reading the type into the wrapper would have dropped
  // it to 0, but a display text for an unlisted code throws.
  EXPECT_THROW(glw.GetTransformedSubAttribute(L"gltype", values), dw::CInvalidArgException);
  EXPECT_EQ(2, glw.GetTransformedSubAttribute(L"cx", values).kind);

  CInters it(2);
  it.WriteSubAttribute(L"ithilevel", L"1");
  CHxInters itw(&it);
  EXPECT_EQ(L"Crown elevation", itw.GetTransformedSubAttribute(L"ithilevel", values).dispvalue);
  // The names run across the keys: itcol is shown as "Rows" and itrow as "Columns". The test fixes
  // this pairing, so matching names to keys by their spelling would fail here.
  EXPECT_EQ(L"Rows", itw.GetTransformedSubAttribute(L"itcol", values).name);
  EXPECT_EQ(L"Columns", itw.GetTransformedSubAttribute(L"itrow", values).name);
  EXPECT_EQ(1, itw.GetTransformedSubAttribute(L"cez", values).kind);

  CLateral la(3);
  la.WriteSubAttribute(L"lahilevel", L"2");
  CHxLateral law(&la);
  EXPECT_EQ(L"Bottom Level", law.GetTransformedSubAttribute(L"lahilevel", values).dispvalue);
  // Three entries, one for each level from 0 to 2 that the setter accepts. The vector also served
  // the calls above, so each lookup has to start it afresh.
  EXPECT_EQ(3u, values.size());

  EXPECT_EQ(L"Downstream", CHxIntPos::GetDefbaseString(2));
  // Shape 4 is the last one the setter accepts, and the name lookup throws for the next.
  EXPECT_THROW(CHxInters::GetShapeString(5), dw::CInvalidArgException);
  dw::SetUiLanguage(dw::Language::Japanese);
}

}  // namespace
