/*
 * Resets, reads, writes, copies and compares the rainfall-flow methods and their rows. A method
 * class treats its own fields and passes the rest down its chain, for example from CHxQrriver to
 * CHxQr to CHxCalc. CHxQrmulti, CHxRyutatu and CHxQrriver also hold a row list, which the generic
 * macros do not cover, so their functions are written out. Reading a record clears the lists of
 * the method, so a caller sets the rows after the read.
 */
#include "entities/method/hx_rainfall.h"

DW_IMPLEMENT_DYNAMIC(CHxQrArea, CHxCalc)
DW_IMPLEMENT_DYNAMIC(CHxQrAreasupve, CHxQrArea)
DW_IMPLEMENT_DYNAMIC(CHxQrrivertime, CHxQrArea)
DW_IMPLEMENT_DYNAMIC(CHxQrmultidat, CHxQrArea)
DW_IMPLEMENT_DYNAMIC(CHxQrmulti, CHxCalc)
DW_IMPLEMENT_DYNAMIC(CHxRyutatu, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CHxQr, CHxCalc)
DW_IMPLEMENT_DYNAMIC(CHxQrrational, CHxQr)
DW_IMPLEMENT_DYNAMIC(CHxQrexperiment, CHxQr)
DW_IMPLEMENT_DYNAMIC(CHxQrline, CHxQr)
DW_IMPLEMENT_DYNAMIC(CHxQrriver, CHxQr)

#include "entities/generated/hx_qr_area_fields.inc"
#include "entities/generated/hx_qr_areasupve_fields.inc"
#include "entities/generated/hx_qr_fields.inc"
#include "entities/generated/hx_qrexperiment_fields.inc"
#include "entities/generated/hx_qrline_fields.inc"
#include "entities/generated/hx_qrmulti_fields.inc"
#include "entities/generated/hx_qrmultidat_fields.inc"
#include "entities/generated/hx_qrrational_fields.inc"
#include "entities/generated/hx_qrriver_fields.inc"
#include "entities/generated/hx_qrrivertime_fields.inc"
#include "entities/generated/hx_ryutatu_fields.inc"

// ---- rows -----------------------------------------------------------------------------------

CHxQrArea::CHxQrArea(const CHxQrArea& other) : CHxCalc() { CHxQrArea::Copy(static_cast<const CHxObject*>(&other)); }

// There is no Initialize(map) override at this level, so a read started from this constructor
// cannot reach the ReadFields of a row kind; the kinds therefore start from the default CHxQrArea
// and copy the record in their own bodies.
CHxQrArea::CHxQrArea(CPipeObject* record) : CHxCalc() { CHxObject::Copy(record); }

void CHxQrArea::Initialize() {
  CHxCalc::Initialize();
  InitFields();
}

void CHxQrArea::Copy(const CHxObject* other) {
  CHxCalc::Copy(other);
  const CHxQrArea* row = dynamic_cast<const CHxQrArea*>(other);
  // Rows of different kinds still share this part: a CHxQrAreasupve copied from a CHxQrmultidat
  // takes the method part and the area, then keeps its own field because the cast in its own Copy
  // fails.
  if (row && row != this) CopyFields(*row);
}

int CHxQrArea::IsEqual(const CHxObject* other) const {
  const CHxQrArea* row = dynamic_cast<const CHxQrArea*>(other);
  return row && CHxCalc::IsEqual(other) && EqualFields(*row) ? 1 : 0;
}

DW_HX_KIND_DEFINITIONS(CHxQrAreasupve, CAreasupve, CHxQrArea)

// The two rows below read their record differently: only the shared row part is cleared and
// "order" is not read, so their own member survives a record that lacks its key.
#define DW_HX_UNORDERED_ROW_DEFINITIONS(Cls, Record)                                          \
  Cls::Cls(const Cls& other) : CHxQrArea() { Cls::Copy(static_cast<const CHxObject*>(&other)); } \
  Cls::Cls(Record* record) : CHxQrArea() { CHxObject::Copy(static_cast<CPipeObject*>(record)); } \
  void Cls::Initialize() {                                                                    \
    CHxQrArea::Initialize();                                                                  \
    InitFields();                                                                             \
  }                                                                                           \
  void Cls::Initialize(const dw::CAttributeMap& map) {                                        \
    CHxQrArea::Initialize();                                                                  \
    ReadFields(map);                                                                          \
  }                                                                                           \
  void Cls::GetSubAttrib(std::vector<CKeyValue>& list) const {                                \
    CHxObject::GetSubAttrib(list);                                                            \
    WriteFields(list);                                                                        \
  }                                                                                           \
  void Cls::Copy(const CHxObject* other) {                                                    \
    CHxQrArea::Copy(other);                                                                   \
    const Cls* same = dynamic_cast<const Cls*>(other);                                        \
    if (same && same != this) CopyFields(*same);                                              \
  }                                                                                           \
  int Cls::IsEqual(const CHxObject* other) const {                                            \
    const Cls* same = dynamic_cast<const Cls*>(other);                                        \
    return same && CHxQrArea::IsEqual(other) && EqualFields(*same) ? 1 : 0;                   \
  }

DW_HX_UNORDERED_ROW_DEFINITIONS(CHxQrrivertime, CQrrivertime)
DW_HX_UNORDERED_ROW_DEFINITIONS(CHxQrmultidat, CQrmultidat)

// ---- CHxQrmulti -----------------------------------------------------------------------------

CHxQrmulti::CHxQrmulti(const CHxQrmulti& other) : CHxCalc() { CHxQrmulti::Copy(static_cast<const CHxObject*>(&other)); }

CHxQrmulti::CHxQrmulti(CQrmulti* record) : CHxCalc() { CHxObject::Copy(static_cast<CPipeObject*>(record)); }

void CHxQrmulti::Initialize() {
  CHxCalc::Initialize();
  InitFields();
  // Swapping with an empty temporary also frees the buffer, whereas clear() would keep its
  // capacity: after 100 rows both the rows and their storage are gone when this statement ends.
  std::vector<CHxQrmultidat>().swap(m_rows);
}

void CHxQrmulti::Initialize(const dw::CAttributeMap& map) {
  // The reset empties m_rows as well, so rows set before a re-read are lost and have to be given
  // again with SetQrmultidat.
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxQrmulti::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxQrmulti::Copy(const CHxObject* other) {
  CHxCalc::Copy(other);
  const CHxQrmulti* same = dynamic_cast<const CHxQrmulti*>(other);
  if (!same || same == this) return;
  CopyFields(*same);
  m_rows = same->m_rows;
}

int CHxQrmulti::IsEqual(const CHxObject* other) const {
  const CHxQrmulti* same = dynamic_cast<const CHxQrmulti*>(other);
  // The kind is settled before same is dereferenced, and the sizes before the loop indexes both
  // lists: 3 rows against 2 give 0 here, without reaching for a third element that does not exist.
  if (!same || !CHxCalc::IsEqual(other) || !EqualFields(*same) || m_rows.size() != same->m_rows.size()) return 0;
  // Rows are matched by position, so the same rows in another order count as different, while two
  // empty lists are equal. The row comparison goes down to CHxCalc and so includes the row's data
  // pointer.
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (!m_rows[i].IsEqual(&same->m_rows[i])) return 0;
  return 1;
}

// ---- CHxRyutatu -----------------------------------------------------------------------------

void CHxRyutatu::Initialize() {
  InitFields();
  std::vector<CHxQrAreasupve>().swap(m_areasupve);
}

// CHxRyutatu is no CHxObject, so this takes a typed reference and needs no cast; its copy
// constructor, its assignment and CHxQr::Copy come through here.
void CHxRyutatu::Copy(const CHxRyutatu& other) {
  if (this == &other) return;
  CopyFields(other);
  m_areasupve = other.m_areasupve;
}

int CHxRyutatu::IsEqual(const CHxRyutatu& other) const {
  if (!EqualFields(other) || m_areasupve.size() != other.m_areasupve.size()) return 0;
  for (size_t i = 0; i < m_areasupve.size(); ++i)
    if (!m_areasupve[i].IsEqual(&other.m_areasupve[i])) return 0;
  return 1;
}

// ---- CHxQr ----------------------------------------------------------------------------------

CHxQr::CHxQr(const CHxQr& other) : CHxCalc() { CHxQr::Copy(static_cast<const CHxObject*>(&other)); }

CHxQr::CHxQr(CPipeObject* record) : CHxCalc() { CHxObject::Copy(record); }

void CHxQr::Initialize() {
  CHxCalc::Initialize();
  InitFields();
  // The arrival data is a separate object with its own reset, which also drops the area rows; a
  // method re-read from a record therefore starts without them.
  m_ryutatu.Initialize();
}

// Works across the kinds: a CHxQrriver copied from a CHxQrrational receives the method part, the
// number and the arrival data with its area rows, while its own fields and m_rivertime stay.
void CHxQr::Copy(const CHxObject* other) {
  CHxCalc::Copy(other);
  const CHxQr* qr = dynamic_cast<const CHxQr*>(other);
  if (!qr || qr == this) return;
  CopyFields(*qr);
  m_ryutatu.Copy(qr->m_ryutatu);
}

int CHxQr::IsEqual(const CHxObject* other) const {
  const CHxQr* qr = dynamic_cast<const CHxQr*>(other);
  // The arrival data comes last and && stops at the first difference, so its rows are walked only
  // when all else agrees.
  return qr && CHxCalc::IsEqual(other) && EqualFields(*qr) && m_ryutatu.IsEqual(qr->m_ryutatu) ? 1 : 0;
}

// These three hold no row list of their own, so the macro covers them; the area rows travel with
// the CHxQr part named as Base.
DW_HX_KIND_DEFINITIONS(CHxQrrational, CQrrational, CHxQr)
DW_HX_KIND_DEFINITIONS(CHxQrexperiment, CQrexperiment, CHxQr)
DW_HX_KIND_DEFINITIONS(CHxQrline, CQrline, CHxQr)

// ---- CHxQrriver -----------------------------------------------------------------------------

CHxQrriver::CHxQrriver(const CHxQrriver& other) : CHxQr() { CHxQrriver::Copy(static_cast<const CHxObject*>(&other)); }

CHxQrriver::CHxQrriver(CQrriver* record) : CHxQr() { CHxObject::Copy(static_cast<CPipeObject*>(record)); }

void CHxQrriver::Initialize() {
  // This call clears the area rows and the swap below clears the time rows; without either one, a
  // list would outlive a re-read.
  CHxQr::Initialize();
  InitFields();
  std::vector<CHxQrrivertime>().swap(m_rivertime);
}

void CHxQrriver::Initialize(const dw::CAttributeMap& map) {
  Initialize();
  ReadOrder(map);
  ReadFields(map);
}

void CHxQrriver::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

void CHxQrriver::Copy(const CHxObject* other) {
  CHxQr::Copy(other);
  const CHxQrriver* same = dynamic_cast<const CHxQrriver*>(other);
  if (!same || same == this) return;
  CopyFields(*same);
  m_rivertime = same->m_rivertime;
}

int CHxQrriver::IsEqual(const CHxObject* other) const {
  const CHxQrriver* same = dynamic_cast<const CHxQrriver*>(other);
  // CHxQr::IsEqual has already compared the area rows, so only the time rows are left for the loop
  // below.
  if (!same || !CHxQr::IsEqual(other) || !EqualFields(*same) || m_rivertime.size() != same->m_rivertime.size())
    return 0;
  for (size_t i = 0; i < m_rivertime.size(); ++i)
    if (!m_rivertime[i].IsEqual(&same->m_rivertime[i])) return 0;
  return 1;
}
