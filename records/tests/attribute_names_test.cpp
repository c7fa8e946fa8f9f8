// The process-wide table of attribute names: one handle for one name, whichever form the text
// came in (wide text from the code, UTF-16 units from the XML parser), and distinct handles for
// distinct names, also for names the hash reads only in part and cannot tell apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/base/attribute_name.h"

namespace {

dw::CAttributeName FromUnits(const std::u16string& units) { return dw::InternAttributeName(units.data(), units.size()); }

TEST(AttributeNames, AWideNameAndItsUtf16UnitsShareOneHandle) {
  // Short (read whole), long (read in part), with a pair of surrogates (one character) and a lone
  // surrogate (read as U+FFFD).
  const struct {
    std::wstring wide;
    std::u16string units;
  } cases[] = {
      {L"nm1", u"nm1"},
      {L"namesnm8", u"namesnm8"},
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

}  // namespace
