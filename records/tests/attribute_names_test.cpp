// The process-wide table of attribute names: one handle for one name, whichever form the text
// came in (wide text from the code, UTF-16 units from the XML parser), and distinct handles for
// distinct names, also for names the hash reads only in part and cannot tell apart; a name
// written in the code as a template argument is that name's handle, and a record read and
// written by handle follows the rules of the same read and write by text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/base/attribute_name.h"
#include "records/kinds/record_classes.h"

namespace {

dw::CAttributeName FromUnits(const std::u16string& units) { return dw::InternAttributeName(units.data(), units.size()); }

TEST(AttributeNames, AWideNameAndItsUtf16UnitsShareOneHandle) {
  // Short (read whole), long (read in part; nine characters the shortest), with a pair of
  // surrogates (one character) and a lone surrogate (read as U+FFFD).
  const struct {
    std::wstring wide;
    std::u16string units;
  } cases[] = {
      {L"nm1", u"nm1"},
      {L"namesnm8", u"namesnm8"},
      {L"namesnm09", u"namesnm09"},
      {L"pair\U0001D11Enm99", u"pair\U0001D11Enm99"},  // nine characters in ten units
      {L"lowercentinvnm", u"lowercentinvnm"},
      {L"pair\U0001D11Enm", u"pair\U0001D11Enm"},
      {L"longer name with a pair \U0001D11E in its middle part", u"longer name with a pair \U0001D11E in its middle part"},
      {L"lone\xFFFDsurrogatenm", std::u16string(u"lone") + char16_t(0xD800) + u"surrogatenm"},
  };
  for (const auto& c : cases) {
    const dw::CAttributeName fromUnits = FromUnits(c.units);
    EXPECT_EQ(fromUnits.id, dw::InternAttributeName(c.wide).id);
    dw::CAttributeName found;
    ASSERT_TRUE(dw::FindAttributeName(c.wide, found));
    EXPECT_EQ(fromUnits.id, found.id);
    EXPECT_EQ(c.wide, dw::AttributeNameText(fromUnits));
  }
}

TEST(AttributeNames, NamesThatDifferOnlyWhereTheHashDoesNotReadStayApart) {
  // Sixteen characters: the hash reads places 0-3, 7-8 and 12-15, so these differ only in what it
  // skips and all hash alike.
  std::vector<std::wstring> names;
  for (wchar_t c = L'a'; c <= L'z'; ++c) names.push_back(std::wstring(L"abcd") + c + L"xy" + L"mm" + c + L"yz" + L"wxyz");
  dw::CAttributeName absent;
  EXPECT_FALSE(dw::FindAttributeName(L"abcd?xymm?yzwxyz", absent));
  std::vector<uint32_t> handles;
  for (const std::wstring& name : names) handles.push_back(dw::InternAttributeName(name).id);
  for (std::size_t i = 0; i < names.size(); ++i) {
    dw::CAttributeName found;
    ASSERT_TRUE(dw::FindAttributeName(names[i], found)) << i;
    EXPECT_EQ(handles[i], found.id);
    EXPECT_EQ(names[i], dw::AttributeNameText(found));
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(handles[i], handles[j]);
  }
  EXPECT_FALSE(dw::FindAttributeName(L"abcd?xymm?yzwxyz", absent));
}

TEST(AttributeNames, ANameWrittenInTheCodeReadsAndWritesAsItsText) {
  EXPECT_EQ(dw::InternAttributeName(L"spslant"), dw::AttrKey<L"spslant">());
  EXPECT_EQ(dw::AttrKey<L"nonesuchkey">(), dw::AttrKey<L"nonesuchkey">());
  EXPECT_EQ(L"nonesuchkey", dw::AttributeNameText(dw::AttrKey<L"nonesuchkey">()));

  CSpan span;
  span.WriteSubAttributeDouble(dw::AttrKey<L"spslant">(), 2.5, 13);
  span.WriteSubAttributeInt(dw::AttrKey<L"spno">(), -7);
  span.WriteSubAttributeBool(dw::AttrKey<L"flag">(), true);
  span.WriteSubAttribute(dw::AttrKey<L"spsecrecname">(), L"D600");
  span.WriteSubAttribute(L"spmargin", L"12.5abc");  // malformed: its leading number
  EXPECT_EQ(L"2.5000000000000", span.GetSubAttribute(L"spslant"));
  EXPECT_EQ(L"-7", span.GetSubAttribute(L"spno"));
  EXPECT_EQ(L"1", span.GetSubAttribute(L"flag"));
  for (const auto& [name, key] : {std::pair{L"spslant", dw::AttrKey<L"spslant">()}, std::pair{L"spno", dw::AttrKey<L"spno">()},
                                  std::pair{L"flag", dw::AttrKey<L"flag">()}, std::pair{L"spmargin", dw::AttrKey<L"spmargin">()},
                                  std::pair{L"spsecrecname", dw::AttrKey<L"spsecrecname">()},
                                  std::pair{L"nonesuchkey", dw::AttrKey<L"nonesuchkey">()}}) {
    EXPECT_EQ(span.GetSubAttributeDouble(name, -1.0), span.GetSubAttributeDouble(key, -1.0)) << name;
    EXPECT_EQ(span.GetSubAttributeInt(name, -1), span.GetSubAttributeInt(key, -1)) << name;
    EXPECT_EQ(span.GetSubAttributeBool(name, true), span.GetSubAttributeBool(key, true)) << name;
    EXPECT_EQ(span.GetSubAttribute(name, L"none"), span.GetSubAttribute(key, L"none")) << name;
    EXPECT_EQ(span.IsSubAttribute(name), span.IsSubAttribute(key)) << name;
  }
  EXPECT_EQ(12.5, span.GetSubAttributeDouble(dw::AttrKey<L"spmargin">(), 0.0));
  // A value that is not a number is refused by handle as by text: 0 at the asked digits.
  span.WriteSubAttributeDouble(dw::AttrKey<L"spslant">(), std::nan(""), 3);
  EXPECT_EQ(L"0.000", span.GetSubAttribute(L"spslant"));
}

}  // namespace
