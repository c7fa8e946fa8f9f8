#include "intake/reused_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dw::intake {
namespace {

std::vector<std::wstring> Texts(const dw::KeyValueArray& pairs) {
  std::vector<std::wstring> texts;
  for (const CKeyValue& pair : pairs) texts.push_back(pair.GetKeyRef() + L"=" + pair.GetValueRef());
  return texts;
}

// Record after record over one array: the same names keep their pairs, a name missing or new at a
// place replaces the rest, and nothing of a longer record before is left over; with the names'
// addresses remembered, a name of the same text at another address still matches by its text.
TEST(ReusedPairs, EachRecordGetsExactlyItsPairs) {
  static const wchar_t kSameText[] = L"b";  // "b" at another address than the literal below
  dw::KeyValueArray pairs;
  std::vector<const wchar_t*> addresses;
  auto make = [&](const std::vector<std::pair<const wchar_t*, const wchar_t*>>& record) {
    CReusedPairs reused(pairs, addresses);
    for (const auto& [key, value] : record) reused.Next(key) = value;
    return Texts(reused.Done());
  };
  EXPECT_EQ((std::vector<std::wstring>{L"a=1", L"b=2", L"c=3"}), make({{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}}));
  const CKeyValue* first = &pairs[0];
  EXPECT_EQ((std::vector<std::wstring>{L"a=4", L"b=5", L"c=6"}), make({{L"a", L"4"}, {L"b", L"5"}, {L"c", L"6"}}));
  EXPECT_EQ(first, &pairs[0]) << "the same names are written in place";
  EXPECT_EQ((std::vector<std::wstring>{L"a=7", L"c=8"}), make({{L"a", L"7"}, {L"c", L"8"}}));
  EXPECT_EQ((std::vector<std::wstring>{L"a=9", kSameText + std::wstring(L"=10"), L"c=11"}),
            make({{L"a", L"9"}, {kSameText, L"10"}, {L"c", L"11"}}));
  EXPECT_EQ((std::vector<std::wstring>{L"a=12", L"b=13", L"c=14"}), make({{L"a", L"12"}, {L"b", L"13"}, {L"c", L"14"}}));
  EXPECT_EQ((std::vector<std::wstring>{}), make({}));
  EXPECT_EQ((std::vector<std::wstring>{L"d=15"}), make({{L"d", L"15"}}));

  // Without addresses, names of any storage, and pairs added after those already in the array.
  dw::KeyValueArray plain{CKeyValue(L"kept", L"0")};
  std::wstring name = L"x";
  {
    CReusedPairs added(plain, plain.size());
    added.Next(name.c_str()) = L"1";
    added.Done();
  }
  name = L"y";  // the same buffer, another name
  {
    CReusedPairs reused(plain, 1);
    reused.Next(name.c_str()) = L"2";
    EXPECT_EQ((std::vector<std::wstring>{L"kept=0", L"y=2"}), Texts(reused.Done()));
  }
}

}  // namespace
}  // namespace dw::intake
