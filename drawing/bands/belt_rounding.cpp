/*
 * Turns a band value into its printed text: CRevision::CalcRevision corrects and rounds it, or
 * only rounds it, FixedText prints it, and the prefix and suffix go around the result. CRounding
 * and CRevision are filled from a band record by their Load methods. A refused correction travels
 * back through the optional refused pointer, and CRevisionRefusalReport::Note turns the first one
 * into a message.
 */
#include "drawing/bands/belt_rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/numeric/compare.h"
#include "drawing/drawing_module.h"
#include "drawing/page/draw_page.h"
#include "records/base/pipe_object.h"

DW_IMPLEMENT_DYNCREATE(CRounding, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CRevision, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CDrawBeltStringItem, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CDrawBeltDoubleItem, CDrawBeltStringItem)

namespace {

struct RevisionKeys {
  const wchar_t* on;
  const wchar_t* operation;
  const wchar_t* rounding;
  const wchar_t* value;
};

constexpr RevisionKeys kRevisionKeys[5] = {
    {L"dbdflg6", L"dbdflg7", L"dbdflg8", L"dbdrevision"},
    {L"dbdrevisionflg1", L"dbdoperation1", L"dbdrounding1", L"dbdrevision1"},
    {L"dbdrevisionflg2", L"dbdoperation2", L"dbdrounding2", L"dbdrevision2"},
    {L"dbdrevisionflg3", L"dbdoperation3", L"dbdrounding3", L"dbdrevision3"},
    {L"dbdrevisionflg4", L"dbdoperation4", L"dbdrounding4", L"dbdrevision4"},
};

// "%.*f" of the value: a negative precision prints six decimals, as the C library does. Past
// 1,100 decimals every double has printed all its digits, so a larger count adds zeros only and
// is cut there.
std::wstring FixedText(double x, int32_t digits) {
  const int precision = digits < 0 ? 6 : std::min(digits, 1100);
  // The largest double has 309 digits before the point, so 330 extra characters leave room for
  // them, the sign and the point, and to_chars cannot run out of space.
  std::string buffer(static_cast<size_t>(precision) + 330, '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, precision);
  return std::wstring(buffer.data(), result.ptr);
}

}  // namespace

bool CRounding::Load(const CPipeObject& band, const wchar_t* digitsKey, const wchar_t* modeKey) {
  m_digits = band.GetSubAttributeInt(digitsKey, 0);
  // The stored number is cast unchecked, so m_mode can hold a value outside the enum; CalcRounding
  // then leaves x as it is.
  m_mode = static_cast<ROUNDING>(band.GetSubAttributeInt(modeKey, 0));
  return true;
}

double CRounding::CalcRounding(double x) const { return zun_round_double(x, m_digits, m_mode); }

bool CRevision::Load(const CPipeObject& band, int32_t group) {
  const RevisionKeys& keys = kRevisionKeys[group >= 1 && group <= 4 ? group : 0];
  m_on = band.GetSubAttributeBool(keys.on, false);
  m_operation = band.GetSubAttributeInt(keys.operation, 0);
  m_rounding = band.GetSubAttributeInt(keys.rounding, 0);
  m_value = band.GetSubAttributeDouble(keys.value, 0);
  return true;
}

double CRevision::CalcRevision(double x, const CRounding& rounding, bool* refused) const {
  if (refused) *refused = false;
  if (!m_on) return rounding.CalcRounding(x);
  // Only the digit count is taken from rounding; its mode plays no part while the correction is
  // on, because m_rounding replaces it.
  const double corrected = zun_calc_double(x, m_value, m_operation, rounding.GetNumOfDigit(), m_rounding);
  // An x that is already infinite or not a number is no refusal: the correction did not cause it,
  // and the result passes through.
  if (!std::isfinite(corrected) && std::isfinite(x)) {
    // A divisor of 0 would print "inf" or "nan" in the band: the value stays as it is.
    if (refused) *refused = true;
    return rounding.CalcRounding(x);
  }
  return corrected;
}

bool CRevision::IsEqual(const CRevision& other) const {
  // The tolerance makes 1.0 and 1.000005 equal. Equality is therefore not transitive, so do not
  // use it for hashing or grouping.
  return m_on == other.m_on && m_operation == other.m_operation && m_rounding == other.m_rounding &&
         std::fabs(m_value - other.m_value) <= 0.00001;
}

std::wstring CDrawBeltDoubleItem::FormatDrawValue(double x, bool withAffixes, bool* refused) const {
  if (withAffixes) return FormatDrawValue(x, m_rounding, m_revision, GetPrefix(), GetSuffix(), refused);
  return FormatDrawValue(x, m_rounding, m_revision, refused);
}

std::wstring CDrawBeltDoubleItem::FormatDrawValue(double x, const CRounding& rounding, const CRevision& revision,
                                                  bool* refused) {
  // Rounding must come before printing, since printing rounds by itself: 2.789 cut to 2 digits
  // prints "2.78", while with mode 3 it reaches FixedText unchanged and prints "2.79".
  return FixedText(revision.CalcRevision(x, rounding, refused), rounding.GetNumOfDigit());
}

std::wstring CDrawBeltDoubleItem::FormatDrawValue(double x, const CRounding& rounding, const CRevision& revision,
                                                  const std::wstring& prefix, const std::wstring& suffix,
                                                  bool* refused) {
  return prefix + FormatDrawValue(x, rounding, revision, refused) + suffix;
}

bool CDrawBeltDoubleItem::IsEqual(const CDrawBeltDoubleItem& other) const {
  // A value that is not a number compares unequal to everything, itself included.
  return CDrawBeltStringItem::IsEqual(other) && m_value == other.m_value && m_rounding == other.m_rounding &&
         m_revision == other.m_revision;
}

void CRevisionRefusalReport::Note(bool refused) {
  if (!refused || m_reported) return;
  // Set before the page is checked, so Reported() is true after a refusal even when there is no
  // page to show the message.
  m_reported = true;
  if (m_page == nullptr) return;
  m_page->ErrOut(dw::drawing::IDS_REVISION_DIVIDE_BY_ZERO,
                 dw::drawing::ReplaceArgument(dw::drawing::LoadDrawingString(dw::drawing::IDS_REVISION_DIVIDE_BY_ZERO),
                                              m_title));
}
