// The lower leader block and the route-number formats copied out of a drawing format and back
// in, as the format editor's pages do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/routenum_format_data.h"

namespace {

using CLdrLowerData = CHxDrawFormdat::CLdrLowerData;
using CLdrTextData = CLdrLowerData::CLdrTextData;
using CLdrSectionData = CLdrLowerData::CLdrSectionData;

dw::CAttributeMap TransferMapOf(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs) {
  dw::CAttributeMap map;
  for (const auto& [key, value] : pairs) map.SetAt(key, value);
  return map;
}

// Looks the key up in what the format would write. The marker text keeps a key that is not written
// apart from one written with an empty value.
std::wstring TransferValueOf(const CHxDrawFormdat& format, const std::wstring& key) {
  std::vector<CKeyValue> pairs;
  format.GetSubAttrib(pairs);
  for (const CKeyValue& kv : pairs)
    if (kv.GetKeyRef() == key) return kv.GetValueRef();
  return L"<absent>";
}

// Builds route-number data that must differ from a default-made one, because the slot test
// recognises a written slot by its difference from an untouched format.
RoutenumFormatData Distinct(int32_t type, const wchar_t* separator) {
  RoutenumFormatData data;
  data.SetType(type);
  data.SetWidth(7.25);
  data.SetSeparator(separator);
  data.SetWLineEdaFlg(true);
  data.SetNewlinePosModeN(4);
  return data;
}

// A format whose lower leader differs from the defaults in every part.
CHxDrawFormdat EditedFormat() {
  CHxDrawFormdat format;
  // Keys left out of the map take their defaults. The gap mode 2 is deliberately out of range, so
  // that the tests can see it being replaced.
  format.Initialize(TransferMapOf({{L"lleadtype", L"3"},
                           {L"lleadhigap", L"4.5"},
                           {L"llinvtx2", L"mm"},
                           {L"lleadtxtorder1", L"2"},
                           {L"lleadrtgapmode", L"2"},
                           {L"bdsecwid1", L"5"},
                           {L"bdsecwid3", L"1"}}));
  return format;
}

TEST(DrawFormatTransfer, RouteNumberFormatsGoIntoTheirOwnSlotAndComeBackEqual) {
  // Each row pairs the member function that writes a slot with the one that reads it back, so that
  // one loop can run all three. A null type key skips the check on the written text.
  struct Slot {
    const wchar_t* name;
    void (RoutenumFormatData::*get_to)(CHxDrawFormdat&) const;
    void (RoutenumFormatData::*set_from)(const CHxDrawFormdat&);
    const wchar_t* type_key;  // the slot's type key in the format's written pairs
  };
  const Slot slots[] = {
      {L"route table", &RoutenumFormatData::GetToRTable, &RoutenumFormatData::SetFormRTable, L"rtablertype"},
      {L"manhole leader", &RoutenumFormatData::GetToMLeader, &RoutenumFormatData::SetFormMLeader, nullptr},
      {L"lower leader", &RoutenumFormatData::GetToLLeader, &RoutenumFormatData::SetFormLLeader, L"lleadrtype"},
  };
  for (const Slot& slot : slots) {
    // A new format for each slot keeps an earlier slot's data from being counted as a change.
    CHxDrawFormdat format;
    const CHxDrawFormdat untouched;
    const RoutenumFormatData edited = Distinct(3, L"/");
    (edited.*slot.get_to)(format);

    RoutenumFormatData back;
    (back.*slot.set_from)(format);
    EXPECT_TRUE(back == edited) << slot.name;
    if (slot.type_key) {
      EXPECT_EQ(L"3", TransferValueOf(format, slot.type_key)) << slot.name;
    }

    // The other two slots keep their defaults.
    int changed = 0;
    // Reads all three slots from the edited format and from the untouched one and counts those
    // that differ. Writing the route table should change that slot alone, giving 1; a count of 2
    // would mean data spilled into a neighbour, and 0 that nothing was stored.
    for (const Slot& other : slots) {
      RoutenumFormatData now, before;
      (now.*other.set_from)(format);
      (before.*other.set_from)(untouched);
      changed += now == before ? 0 : 1;
    }
    EXPECT_EQ(1, changed) << slot.name;
  }
}

TEST(DrawFormatTransfer, LowerLeaderBlocksCopyFromAFormatAndResetFromAnythingElse) {
  const CHxDrawFormdat format = EditedFormat();

  CLdrLowerData block;
  // The format is passed as its base class, so the block has to find out at run time what kind of
  // object it was given.
  block.Copy(static_cast<const CHxObject*>(&format));
  EXPECT_TRUE(block == format.GetLdrLowerData());
  EXPECT_EQ(3, block.GetLleadtype());
  EXPECT_EQ(4.5, block.GetLleadhigap());
  EXPECT_EQ(L"mm", block.GetLdrTextData().GetLlinvtx2());
  EXPECT_EQ(5, block.GetLdrSectionData().GetBdsecwid1());

  CLdrTextData text;
  text.Copy(static_cast<const CHxObject*>(&format));
  EXPECT_TRUE(text == format.GetLdrLowerData().GetLdrTextData());
  // Indexes count from 0 but keys from 1: entry 0 holds the 2 given under "lleadtxtorder1".
  EXPECT_EQ(2, text.GetLleadtxtorder(0));
  // A gap mode outside 0 to 1 never survives into the texts.
  EXPECT_EQ(0, text.GetLleadrtgapmode());

  CLdrSectionData section;
  section.Copy(static_cast<const CHxObject*>(&format));
  EXPECT_EQ(5, section.GetBdsecwid1());
  EXPECT_EQ(1, section.GetBdsecwid3());

  // A band, or nothing at all, is not a format: each block goes back to its defaults.
  const CHxDrawbeltdat band;
  for (const CHxObject* other : {static_cast<const CHxObject*>(&band), static_cast<const CHxObject*>(nullptr)}) {
    // The block starts as a copy of the edited one, so defaults seen after the call must have been
    // put there by Copy. For instance, the lead type goes from 3 back to 1 and the unit text from
    // "mm" to "m".
    CLdrLowerData reset(block);
    reset.Copy(other);
    EXPECT_TRUE(reset == CLdrLowerData());
    EXPECT_EQ(1, reset.GetLleadtype());
    EXPECT_EQ(L"m", reset.GetLdrTextData().GetLlinvtx2());
    CLdrTextData reset_text(text);
    reset_text.Copy(other);
    EXPECT_TRUE(reset_text == CLdrTextData());
    CLdrSectionData reset_section(section);
    reset_section.Copy(other);
    // The edited section had 5 and 1 in its first and third widths; the reset brings back 3, 2 and
    // 0.
    EXPECT_EQ(3, reset_section.GetBdsecwid1());
    EXPECT_EQ(2, reset_section.GetBdsecwid2());
    EXPECT_EQ(0, reset_section.GetBdsecwid3());
  }
}

// Mode 1 is copied first, which shows that a valid mode passes through. The same text block then
// holds 1 when the format is given 2, so the final 0 is a value really written and not an old one
// left in place.
TEST(DrawFormatTransfer, GapModeTwoInTheFormatGivesZero) {
  CHxDrawFormdat format;
  // The getters hand out the format's own blocks, so this call edits the format directly.
  format.GetLdrLowerData().GetLdrTextData().SetLleadrtgapmode(1);
  CLdrTextData text;
  text.Copy(static_cast<const CHxObject*>(&format));
  EXPECT_EQ(1, text.GetLleadrtgapmode());
  format.Initialize(TransferMapOf({{L"lleadrtgapmode", L"2"}}));
  text.Copy(static_cast<const CHxObject*>(&format));
  EXPECT_EQ(0, text.GetLleadrtgapmode());
}

}  // namespace
