/*
 * Keeps a span's cover attributes in step with each other, and copies, formats and checks the
 * record. Writing a working cover derives both ground covers from it, while writing a ground cover
 * passes it on to the working cover only when the mode selects that ground, and leaves the other
 * ground cover as it was. Both ends run through the same name sets, so the upper and lower writers
 * differ only in the set used and in where the ground levels come from.
 */
#include "records/kinds/span.h"

#include "base/numeric/compare.h"
#include "records/kinds/record_classes.h"
#include "records/kinds/record_decimals.h"

using namespace dw::record_decimals;

namespace {

// A cover is below the minimum when it falls short by more than this.
constexpr double kCoverTolerance = 1e-5;

// One end's attribute names, so that both ends share one implementation.
struct CoverNames {
  const wchar_t* centre;
  const wchar_t* planned;
  const wchar_t* existing;
  const wchar_t* centreFix;
  const wchar_t* plannedFix;
  const wchar_t* existingFix;
};

// Filled by position, and all six fields have the same type, so two exchanged names would compile
// and write to the wrong attribute.
const CoverNames kUpper{L"uppercentcover", L"upcovernew", L"upcoverold",
                               L"uppercoverfixflg", L"upcovernewfixflg", L"upcoveroldfixflg"};
const CoverNames kLower{L"lowercentcover", L"lowcovernew", L"lowcoverold",
                               L"lowercoverfixflg", L"lowcovernewfixflg", L"lowcoveroldfixflg"};

// The working cover of one end and the two ground covers derived from it.
void WriteCentreCover(CSpan& span, const CoverNames& end, double cover, int32_t mode, double groundDifference) {
  span.WriteSubAttributeDouble(end.centre, cover, kDecimals);
  if (mode == 0) {
    // Measured from the planned ground.
    span.WriteSubAttributeDouble(end.planned, cover, kDecimals);
    if (span.GetSubAttributeInt(end.existingFix, 0) == 0) {
      // With newgl 10.0 and oldgl 9.5 the difference is 0.5, so a planned cover of 1.2 leaves 0.7
      // under the lower existing ground.
      span.WriteSubAttributeDouble(end.existing, cover - groundDifference, kDecimals);
    }
  } else {
    // Measured from the existing ground.
    if (span.GetSubAttributeInt(end.plannedFix, 0) == 0) {
      // The reverse case: an existing cover of 1.2 with the same 0.5 difference gives 1.7 under
      // the planned ground.
      span.WriteSubAttributeDouble(end.planned, cover + groundDifference, kDecimals);
    }
    span.WriteSubAttributeDouble(end.existing, cover, kDecimals);
  }
}

}  // namespace

void CSpan::Copy(const CPipeObject* source) {
  CPipeObject::Copy(source);
  // The cast gives null for another kind of record, and the three ids then stay unchanged.
  if (const auto* span = dynamic_cast<const CSpan*>(source)) {
    dw::SetReference(this, m_dwUpperNodeId, span->m_dwUpperNodeId);
    dw::SetReference(this, m_dwLowerNodeId, span->m_dwLowerNodeId);
    dw::SetReference(this, m_dwRouteId, span->m_dwRouteId);
  }
}

std::wstring CSpan::GetMainAttributeString() const {
  // The ids are written as signed numbers, so 4294967295 appears as -1.
  return dw::FormatStartTag(GetHxObjectName(), GetObjectId(), L"uppernode", static_cast<int32_t>(m_dwUpperNodeId),
                            L"lowernode", static_cast<int32_t>(m_dwLowerNodeId), L"routeid",
                            static_cast<int32_t>(m_dwRouteId));
}

void CSpan::WriteUPPERCENTCOVER(double cover, int32_t mode) {
  const double d = GetSubAttributeDouble(L"newgl", 0.0) - GetSubAttributeDouble(L"oldgl", 0.0);
  WriteCentreCover(*this, kUpper, cover, mode, d);
}

void CSpan::WriteLOWERCENTCOVER(double cover, int32_t mode, const CSpan* lowerSpan, const CNode* lowerNode) {
  // The ground at the lower end of this span is the ground at the upper end of the next one.
  double d = 0.0;
  if (lowerSpan) {
    d = lowerSpan->GetSubAttributeDouble(L"newgl", 0.0) - lowerSpan->GetSubAttributeDouble(L"oldgl", 0.0);
  } else if (lowerNode) {
    d = lowerNode->GetSubAttributeDouble(L"ndnewgl", 0.0) - lowerNode->GetSubAttributeDouble(L"ndoldgl", 0.0);
  }
  WriteCentreCover(*this, kLower, cover, mode, d);
}

void CSpan::WriteUPPERCOVERFIXFLG(int32_t fix, int32_t mode) {
  WriteSubAttributeInt(kUpper.centreFix, fix);
  // WriteCentreCover consults only the flag of the ground that the mode does not select, so this
  // flag protects its cover once the mode is switched.
  WriteSubAttributeInt(mode != 0 ? kUpper.existingFix : kUpper.plannedFix, fix);
}

void CSpan::WriteLOWERCOVERFIXFLG(int32_t fix, int32_t mode) {
  WriteSubAttributeInt(kLower.centreFix, fix);
  WriteSubAttributeInt(mode != 0 ? kLower.existingFix : kLower.plannedFix, fix);
}

void CSpan::WriteUPCOVERNEW(double cover, int32_t mode) {
  WriteSubAttributeDouble(kUpper.planned, cover, kDecimals);
  if (mode == 0) WriteSubAttributeDouble(kUpper.centre, cover, kDecimals);
}

void CSpan::WriteLOWCOVERNEW(double cover, int32_t mode) {
  WriteSubAttributeDouble(kLower.planned, cover, kDecimals);
  if (mode == 0) WriteSubAttributeDouble(kLower.centre, cover, kDecimals);
}

void CSpan::WriteUPCOVERNEWFIXFLG(int32_t fix, int32_t mode) {
  WriteSubAttributeInt(kUpper.plannedFix, fix);
  if (mode == 0) WriteSubAttributeInt(kUpper.centreFix, fix);
}

void CSpan::WriteLOWCOVERNEWFIXFLG(int32_t fix, int32_t mode) {
  WriteSubAttributeInt(kLower.plannedFix, fix);
  if (mode == 0) WriteSubAttributeInt(kLower.centreFix, fix);
}

void CSpan::WriteUPCOVEROLD(double cover, int32_t mode) {
  WriteSubAttributeDouble(kUpper.existing, cover, kDecimals);
  // Only a mode of exactly 1 counts here, while WriteCentreCover treats any value other than 0 as
  // existing ground.
  if (mode == 1) WriteSubAttributeDouble(kUpper.centre, cover, kDecimals);
}

void CSpan::WriteLOWCOVEROLD(double cover, int32_t mode) {
  WriteSubAttributeDouble(kLower.existing, cover, kDecimals);
  if (mode == 1) WriteSubAttributeDouble(kLower.centre, cover, kDecimals);
}

void CSpan::WriteUPCOVEROLDFIXFLG(int32_t fix, int32_t mode) {
  WriteSubAttributeInt(kUpper.existingFix, fix);
  if (mode == 1) WriteSubAttributeInt(kUpper.centreFix, fix);
}

void CSpan::WriteLOWCOVEROLDFIXFLG(int32_t fix, int32_t mode) {
  WriteSubAttributeInt(kLower.existingFix, fix);
  if (mode == 1) WriteSubAttributeInt(kLower.centreFix, fix);
}

bool CSpan::CheckCover(double cover, int32_t bit) {
  const double minimum = GetSubAttributeDouble(L"spmincover", 0.0);
  // The minimum exceeds the cover by more than the tolerance.
  if (zun_compare_double(minimum, cover, kCoverTolerance) < 0) {
    SetStatus(GetStatus() | bit);
    return false;
  }
  // Clears a mark left by an earlier failed check and keeps the other bits: status 24 with bit 8
  // becomes 16.
  SetStatus(GetStatus() & ~bit);
  return true;
}
