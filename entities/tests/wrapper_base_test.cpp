// The conventions every wrapper shares: text to member and back, write-back that keeps what
// the wrapper does not know, binding, state flags, equality and the base display record.
// Number texts are held against Python's '%.13f', also with a decimal-comma locale set.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/app/module.h"
#include "base/app/resource_override.h"
#include "base/tests/locale_helper.h"
#include "base/text/format.h"
#include "entities/base/entities_module.h"
#include "entities/network/hx_node.h"
#include "entities/network/hx_web.h"

namespace {

std::wstring BaseValueOf(const std::vector<CKeyValue>& list, const std::wstring& key) {
  for (const CKeyValue& kv : list)
    if (kv.GetKeyRef() == key) return kv.GetValueRef();
  return L"(absent)";
}

TEST(WrapperConversions, TextToMemberTakesTheLeadingNumber) {
  struct Case {
    const wchar_t* text;
    int32_t asInt;
    double asDouble;
  };
  const Case cases[] = {
      {L"12abc", 12, 12.0}, {L"abc", 0, 0.0},        {L"", 0, 0.0},          {L"  -7", -7, -7.0},
      {L"+3", 3, 3.0},      {L"1.5", 1, 1.5},         {L"2.5e2x", 2, 250.0},  {L"-0.25", 0, -0.25},
      {L"99999999999", INT32_MAX, 99999999999.0},     {L"-99999999999", INT32_MIN, -99999999999.0},
  };
  for (const Case& c : cases) {
    CNode record(7);
    record.WriteSubAttribute(L"divownerid", c.text);   // an int member without a test
    record.WriteSubAttribute(L"mholedepth", c.text);   // a double member
    record.WriteSubAttribute(L"mholeno", c.text);      // a text member
    CHxNode node(&record);
    EXPECT_EQ(c.asInt, node.GetDivownerid()) << c.text;
    EXPECT_DOUBLE_EQ(c.asDouble, node.GetMholedepth()) << c.text;
    EXPECT_EQ(c.text, node.GetMholeno());
  }
}

TEST(WrapperConversions, MemberToTextUsesPercentDAnd13Decimals) {
  CHxNode node;
  node.SetMholedepth(1.5);
  node.SetNdnewgl(2);
  node.SetDivownerid(-42);
  std::vector<CKeyValue> list;
  node.GetSubAttrib(list);
  EXPECT_EQ(L"1.5000000000000", BaseValueOf(list, L"mholedepth"));
  EXPECT_EQ(L"2.0000000000000", BaseValueOf(list, L"ndnewgl"));
  EXPECT_EQ(L"0.0000000000000", BaseValueOf(list, L"ndoldgl"));
  EXPECT_EQ(L"-42", BaseValueOf(list, L"divownerid"));
  EXPECT_EQ(L"", BaseValueOf(list, L"mholeno"));
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(L"order", list.front().GetKeyRef());
}

// Formats every value with set_keyvalue and with Python, and compares; the values go to Python
// as exact hexadecimal floats.
void ExpectSameAsPython(const std::vector<double>& values) {
  std::string script = "import sys\nfor h in sys.argv[1:]:\n    print('%.13f' % float.fromhex(h))\n";
  std::string cmd = std::string(DW_PYTHON3) + " -c \"" + script + "\"";
  for (double v : values) {
    cmd += " '" + dw::FormatA("%a", v) + "'";  // the test's own text must not take the comma

  }
  FILE* pipe = ::popen(cmd.c_str(), "r");
  ASSERT_NE(nullptr, pipe);
  std::vector<std::string> expected;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string s(line);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    expected.push_back(s);
  }
  ASSERT_EQ(0, ::pclose(pipe));
  ASSERT_EQ(values.size(), expected.size());
  std::vector<CKeyValue> list;
  for (double v : values) set_keyvalue(L"x", v, list);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::wstring& ours = list[i].GetValueRef();
    EXPECT_EQ(expected[i], std::string(ours.begin(), ours.end())) << "value " << values[i];
  }
}

const std::vector<double> kNumbers = {
    0.0, -0.0, 1.5, 2.0, 0.1, -0.1, 1.0 / 3.0, 2.675, 0.00000000000005, 0.00000000000015,
    -2.5e-7, 123456.789, 1e15, 9007199254740993.0, 1e300, DBL_MIN, DBL_MAX, -1234.5678901234567};

TEST(WrapperConversions, NumberTextsMatchPython) { ExpectSameAsPython(kNumbers); }

// A value that is not a finite number is written as 0, never as "inf" or "nan".
TEST(WrapperConversions, NonFiniteNumbersAreWrittenAsZero) {
  std::vector<CKeyValue> list;
  for (double v : {HUGE_VAL, -HUGE_VAL, std::nan("")}) set_keyvalue(L"x", v, list);
  for (const CKeyValue& pair : list) EXPECT_EQ(L"0.0000000000000", pair.GetValueRef());
}

TEST(WrapperConversions, NumberTextsIgnoreADecimalCommaLocale) {
  if (!dw::test::UseDecimalCommaLocale()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ("1,5", probe);  // the process really writes a comma now
  ExpectSameAsPython(kNumbers);
  // Reading is not fooled either: the point is the decimal separator, the comma ends the number.
  CNode record(1);
  record.WriteSubAttribute(L"mholedepth", L"1.25");
  record.WriteSubAttribute(L"ndnewgl", L"1,25");
  CHxNode node(&record);
  EXPECT_DOUBLE_EQ(1.25, node.GetMholedepth());
  EXPECT_DOUBLE_EQ(1.0, node.GetNdnewgl());
  std::setlocale(LC_ALL, "C");
}

TEST(WrapperFlush, KeepsUnknownAttributesAndAddsMissingKeys) {
  CNode record(3);
  record.WriteSubAttribute(L"planesetflg", L"1");
  record.WriteSubAttribute(L"someoneelse", L"keep me");
  record.WriteSubAttribute(L"mholeno", L"A-1");
  CHxNode node(&record);
  node.SetMholeno(L"B-2");
  node.SetMholedepth(2.25);
  node.flush();
  EXPECT_EQ(L"keep me", record.GetSubAttribute(L"someoneelse"));
  EXPECT_EQ(L"B-2", record.GetSubAttribute(L"mholeno"));
  EXPECT_EQ(L"2.2500000000000", record.GetSubAttribute(L"mholedepth"));  // added
  EXPECT_EQ(L"0", record.GetSubAttribute(L"order"));                      // added
  EXPECT_TRUE(record.IsSubAttribute(L"ndcommentt"));
  // 22 node keys plus "order", and the unknown one; "planesetflg" is a member too.
  EXPECT_EQ(24u, record.GetSubAttribute().size());
  // A second flush changes nothing.
  const dw::CAttributeMap before = record.GetSubAttribute();
  node.flush();
  EXPECT_TRUE(before == record.GetSubAttribute());
}

TEST(WrapperBinding, ClearsStateAndReadsOrder) {
  CNode withOrder(5);
  withOrder.WriteSubAttribute(L"order", L"9");
  CNode withoutOrder(6);

  CHxNode node;
  node.SetEditFlg(true);
  node.SetXData(77);
  node = withOrder;
  EXPECT_EQ(5, node.id());
  EXPECT_EQ(&withOrder, node.object());
  EXPECT_EQ(9, node.GetOrder());
  EXPECT_FALSE(node.IsEdit());
  EXPECT_EQ(0u, node.GetXData());

  node.SetNewFlg(true);
  node = withoutOrder;
  EXPECT_EQ(0, node.GetOrder());
  EXPECT_FALSE(node.IsNew());
  EXPECT_TRUE(node.IsSubAttribute(L"order") == false);
}

TEST(WrapperState, FlagsAreIndependentBits) {
  CHxNode node;
  node.SetNewFlg(true);
  node.SetLogicalDeleteFlg(true);
  EXPECT_TRUE(node.IsNew());
  EXPECT_FALSE(node.IsEdit());
  EXPECT_TRUE(node.IsLogicalDelete());
  node.SetNewFlg(false);
  EXPECT_FALSE(node.IsNew());
  EXPECT_TRUE(node.IsLogicalDelete());
  CHxNode copy(node);  // copies carry the flags
  EXPECT_TRUE(copy.IsLogicalDelete());
  copy.ClearState();
  EXPECT_FALSE(copy.IsLogicalDelete());
  EXPECT_EQ(0x1, CHxObject::STATE_NEW);
  EXPECT_EQ(0x10, CHxObject::STATE_EDIT);
  EXPECT_EQ(0x100, CHxObject::STATE_DELETE);
}

TEST(WrapperEquality, ComparesContentsNotRecordsAndNotEqualIsTheNegation) {
  CNode a(1), b(2);
  for (CNode* r : {&a, &b}) {
    r->WriteSubAttribute(L"mholeno", L"M1");
    r->WriteSubAttribute(L"ndnewgl", L"12.5");
  }
  CHxNode na(&a), nb(&b);
  EXPECT_TRUE(na == nb);
  EXPECT_FALSE(na != nb);
  nb.SetXData(1);
  EXPECT_FALSE(na == nb);
  EXPECT_TRUE(na != nb);
  nb.SetXData(0);
  nb.SetEditFlg(true);
  EXPECT_TRUE(na != nb);
  // A wrapper of another class is never equal.
  CHxWeb web;
  EXPECT_EQ(0, na.IsEqual(&web));
}

TEST(WrapperDisplay, UnknownAttributeGivesTheBaseRecord) {
  dw::SetUiLanguage(dw::Language::English);
  CNode record(1);
  record.WriteSubAttribute(L"mystery", L"42");
  CHxNode node(&record);
  std::vector<std::wstring> values = {L"stale"};
  for (const wchar_t* key : {L"absentkey", L"mystery"}) {
    const stTRANSFORMEDSUBATTRIB r = node.GetTransformedSubAttribute(key, values);
    const std::wstring stored = std::wstring(key) == L"mystery" ? L"42" : L"";
    EXPECT_EQ(key, r.key);
    EXPECT_EQ(stored, r.value);
    EXPECT_EQ(key, r.name);
    EXPECT_EQ(stored, r.dispvalue);
    EXPECT_EQ(L"", r.spare);
    EXPECT_EQ(2, r.kind);
    EXPECT_EQ(0, r.nameid);
    EXPECT_EQ(0, r.fileflg);
    EXPECT_TRUE(values.empty());
  }
  // An unbound wrapper answers without a record: empty values, nothing to flush into.
  CHxNode loose;
  EXPECT_EQ(L"", loose.GetTransformedSubAttribute(L"mholeno", values).value);
  EXPECT_FALSE(loose.IsSubAttribute(L"mholeno"));
  loose.flush();
}

TEST(WrapperHelpers, KeyValuesAppendAndValueListsSplit) {
  std::vector<CKeyValue> list;
  set_keyvalue(L"a", L"x", list);
  set_keyvalue(L"a", 5, list);  // appended again, never merged
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ(L"5", list[1].GetValueRef());

  CNode record(1);
  set_order(&record, 12);
  EXPECT_EQ(L"12", record.GetSubAttribute(L"order"));

  dw::SetUiLanguage(dw::Language::English);
  ZUResourceOverride guard(GetDwentitiesModuleHandle());
  std::vector<std::wstring> values = {L"stale"};
  get_attrib_value_array(2005, values);
  EXPECT_EQ((std::vector<std::wstring>{L"No Subsidy", L"Subsidy"}), values);
  dw::SetUiLanguage(dw::Language::Japanese);
  get_attrib_value_array(2139, values);
  EXPECT_EQ((std::vector<std::wstring>{L"m", L"cm", L"mm"}), values);
}

}  // namespace
