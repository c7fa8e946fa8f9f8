// The manhole editor's copy of one manhole type and the table tying its fields to record keys.
#include "shaft/model/mh_manhole.h"

#include <cwchar>

#include "base/text/format.h"
#include "records/base/attribute_map.h"

namespace dw::shaft {

namespace {

using M = CMhManhole;

// These four helpers set the one member pointer that fits the kind and leave the others null. Code
// that uses the table picks the pointer by kind without a null test, so the two must agree.
constexpr MhField MhInt(const wchar_t* key, uint32_t caption, int32_t M::*field) {
  return {key, MhKind::Integer, caption, field, nullptr, nullptr};
}
// Uses the same int32_t storage as MhInt; the kind alone makes readers and writers reduce the
// value to 0 or 1.
constexpr MhField MhFlag(const wchar_t* key, uint32_t caption, int32_t M::*field) {
  return {key, MhKind::Flag, caption, field, nullptr, nullptr};
}
constexpr MhField MhNum(const wchar_t* key, uint32_t caption, double M::*field) {
  return {key, MhKind::Number, caption, nullptr, field, nullptr};
}
constexpr MhField MhText(const wchar_t* key, uint32_t caption, std::wstring M::*field) {
  return {key, MhKind::Text, caption, nullptr, nullptr, field};
}

// CreateManholeRecord walks this table from top to bottom, so the row order is the order of values
// in a new record. Captions must be unique, as the lookup returns the first match. An array with
// fewer rows than kMhFieldCount would still compile, leaving entries with null keys at the end, so
// count and table change together.
const MhField kMhFieldTable[kMhFieldCount] = {
    MhInt(L"order", 2048, &M::order),
    MhText(L"mhcode", 2049, &M::mhcode),
    MhText(L"mhname", 2050, &M::mhname),
    MhNum(L"mhheight", 2051, &M::mhheight),
    MhNum(L"mhwidth", 2052, &M::mhwidth),
    MhNum(L"mhinminus", 2053, &M::mhinminus),
    MhNum(L"mhoutminus", 2054, &M::mhoutminus),
    MhNum(L"mhmidfai", 2055, &M::mhmidfai),
    MhNum(L"mhcrsfai", 2056, &M::mhcrsfai),
    MhNum(L"mhsandpit", 2057, &M::mhsandpit),
    MhNum(L"mhmidstep", 2058, &M::mhmidstep),
    MhNum(L"mhcrsstep", 2059, &M::mhcrsstep),
    MhInt(L"mhsubsecflg", 2060, &M::mhsubsecflg),
    MhNum(L"mhcboxstep", 2061, &M::mhcboxstep),
    MhNum(L"mhoboxstep", 2062, &M::mhoboxstep),
    MhNum(L"mhuboxstep", 2063, &M::mhuboxstep),
    MhNum(L"mhsubsecstep", 2064, &M::mhsubsecstep),
    MhNum(L"mhstepround", 2065, &M::mhstepround),
    MhInt(L"mhstepfixflg", 2088, &M::mhstepfixflg),
    MhNum(L"mhpene", 2090, &M::mhpene),
    MhNum(L"mhmaxdepth", 2092, &M::mhmaxdepth),
    MhText(L"mhmaker", 2093, &M::mhmaker),
    MhText(L"mhcomment", 2094, &M::mhcomment),
    MhNum(L"mhpipe2step", 2095, &M::mhpipe2step),
    MhNum(L"mhpipe3step", 2096, &M::mhpipe3step),
    MhNum(L"mhcbox2step", 2097, &M::mhcbox2step),
    MhNum(L"mhcbox3step", 2098, &M::mhcbox3step),
    MhNum(L"mhobox2step", 2099, &M::mhobox2step),
    MhNum(L"mhobox3step", 2100, &M::mhobox3step),
    MhNum(L"mhubox2step", 2101, &M::mhubox2step),
    MhNum(L"mhubox3step", 2102, &M::mhubox3step),
    MhFlag(L"mhfaiflg", 2108, &M::mhfaiflg),
    MhFlag(L"mhdepflg", 2111, &M::mhdepflg),
};

}  // namespace

const MhField* MhFields() { return kMhFieldTable; }

// Null is an ordinary answer for a caption without a field, 0 included, and callers have to test
// for it.
const MhField* MhFieldOfCaption(uint32_t caption) {
  for (const MhField& f : kMhFieldTable)
    if (f.caption == caption) return &f;
  return nullptr;
}

// Fixed notation, so 0.15 is stored as "0.1500000000000"; anything finer than the 13th decimal is
// rounded away.
std::wstring MhNumberText(double value) { return FormatW(L"%.*f", 13, value); }
std::wstring MhIntText(int32_t value) { return FormatW(L"%d", value); }
double MhTextToDouble(const std::wstring& text) { return WcstodC(text.c_str(), nullptr); }
// wcstol reads leading digits and gives 0 when there are none: "12a" yields 12, an empty text 0. A
// missing attribute therefore reads as 0.
int32_t MhTextToInt(const std::wstring& text) { return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10)); }

void CMhManhole::LoadFromAttributeMap(const CAttributeMap& values) {
  for (const MhField& f : kMhFieldTable) {
    // The order belongs to the individual record and is passed to CreateManholeRecord separately,
    // so a default must not supply it.
    if (f.integer == &CMhManhole::order) continue;
    const auto value = values.Lookup(f.key);
    // An absent key leaves the field as it was, unlike a present but empty text, which sets a
    // number to 0.
    if (!value) continue;
    const std::wstring text = value->str();
    switch (f.kind) {
      case MhKind::Text: this->*f.text = text; break;
      case MhKind::Number: this->*f.number = MhTextToDouble(text); break;
      case MhKind::Integer: this->*f.integer = MhTextToInt(text); break;
      case MhKind::Flag: this->*f.integer = MhTextToInt(text) != 0 ? 1 : 0; break;
    }
  }
}

}  // namespace dw::shaft
