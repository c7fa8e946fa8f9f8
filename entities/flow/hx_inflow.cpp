/*
 * Implements the wrappers for flow records and area sets, mostly through two macros: one exchanges
 * a wrapper's reference id with its record, the other clears, copies, compares and lists the
 * members. Copying from a record runs the base copy first and takes the reference from the
 * record's field second, so the field overrides whatever the map gave. Flush goes the other way,
 * reference before pairs, and does nothing for a record of another class. The two derived area
 * sets reuse CHxAreaSet's handling of members but list them under their own keys. At the end, two
 * helpers free containers of area sets.
 */
#include "entities/flow/hx_inflow.h"

#include <cfloat>
#include <unordered_set>

#include "entities/base/hx_reference.h"

// The second name is the direct base class. The last two entries must name CHxAreaSet rather than
// CHxObject, matching their declarations.
DW_IMPLEMENT_DYNAMIC(CHxAreaInq, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxAreaoutq, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxOutq, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxFixInq, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxMountInq, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxAreaSet, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxOutareaset, CHxAreaSet)
DW_IMPLEMENT_DYNAMIC(CHxInareaset, CHxAreaSet)

#include "entities/generated/hx_area_inq_fields.inc"
#include "entities/generated/hx_area_set_fields.inc"
#include "entities/generated/hx_areaoutq_fields.inc"
#include "entities/generated/hx_fix_inq_fields.inc"
#include "entities/generated/hx_inareaset_fields.inc"
#include "entities/generated/hx_mount_inq_fields.inc"
#include "entities/generated/hx_outareaset_fields.inc"
#include "entities/generated/hx_outq_fields.inc"

// Construction, reading and the reference exchange; `Get`/`Set` are the wrapper's accessors of
// its reference, `RecordGet`/`RecordSet` the record's.
#define DW_HX_REFERENCED_DEFINITIONS(Cls, Record, Get, Set, RecordGet, RecordSet)                   \
  Cls::Cls(const Cls& other) : Cls() { Cls::Copy(static_cast<const CHxObject*>(&other)); }          \
  Cls::Cls(Record* record) : Cls() { Cls::Copy(static_cast<CPipeObject*>(record)); }                \
  void Cls::Initialize(const dw::CAttributeMap& map) {                                              \
    Initialize();                                                                                   \
    ReadOrder(map);                                                                                 \
    ReadFields(map);                                                                                \
  }                                                                                                 \
  void Cls::Flush(CPipeObject* record) const {                                                      \
    dw::FlushWithReferences<Record>(*this, record,                                                  \
                                    [this](Record& r) { r.RecordSet(static_cast<uint32_t>(Get())); }); \
  }                                                                                                 \
  void Cls::Copy(CPipeObject* record) {                                                             \
    CHxObject::Copy(record);                                                                        \
    dw::ReadReferences<Record>(record, [this](const Record& r) { Set(static_cast<int32_t>(r.RecordGet())); }); \
  }

// The members of a class that stands alone in the family.
#define DW_HX_REFERENCED_OWN_DEFINITIONS(Cls)                                      \
  void Cls::Initialize() {                                                         \
    ClearBase();                                                                   \
    InitFields();                                                                  \
  }                                                                                \
  void Cls::Copy(const CHxObject* other) {                                         \
    CHxObject::Copy(other);                                                        \
    const Cls* same = dynamic_cast<const Cls*>(other);                             \
    if (same && same != this) CopyFields(*same);                                   \
  }                                                                                \
  int Cls::IsEqual(const CHxObject* other) const {                                 \
    const Cls* same = dynamic_cast<const Cls*>(other);                             \
    return same && EqualBase(*same) && EqualFields(*same) ? 1 : 0;                 \
  }                                                                                \
  void Cls::GetSubAttrib(std::vector<CKeyValue>& list) const {                     \
    CHxObject::GetSubAttrib(list);                                                 \
    WriteFields(list);                                                             \
  }

DW_HX_REFERENCED_DEFINITIONS(CHxAreaInq, CAreaInq, GetRouteid, SetRouteid, GetRouteId, SetRouteId)
DW_HX_REFERENCED_OWN_DEFINITIONS(CHxAreaInq)
DW_HX_REFERENCED_DEFINITIONS(CHxAreaoutq, CAreaOutq, GetRouteid, SetRouteid, GetRouteId, SetRouteId)
DW_HX_REFERENCED_OWN_DEFINITIONS(CHxAreaoutq)
DW_HX_REFERENCED_DEFINITIONS(CHxOutq, COutq, GetRouteid, SetRouteid, GetRouteId, SetRouteId)
DW_HX_REFERENCED_OWN_DEFINITIONS(CHxOutq)
DW_HX_REFERENCED_DEFINITIONS(CHxFixInq, CFixInq, GetRouteid, SetRouteid, GetRouteId, SetRouteId)
DW_HX_REFERENCED_OWN_DEFINITIONS(CHxFixInq)
DW_HX_REFERENCED_DEFINITIONS(CHxMountInq, CMountInq, GetRouteid, SetRouteid, GetRouteId, SetRouteId)
DW_HX_REFERENCED_OWN_DEFINITIONS(CHxMountInq)
DW_HX_REFERENCED_DEFINITIONS(CHxAreaSet, CAreaSet, GetSpanid, SetSpanid, GetSpanId, SetSpanId)
DW_HX_REFERENCED_OWN_DEFINITIONS(CHxAreaSet)
DW_HX_REFERENCED_DEFINITIONS(CHxOutareaset, COutareaset, GetAreaoutqId, SetAreaoutqId, GetAreaOutqId, SetAreaOutqId)
DW_HX_REFERENCED_DEFINITIONS(CHxInareaset, CInareaset, GetAreainqId, SetAreainqId, GetAreaInqId, SetAreaInqId)

#undef DW_HX_REFERENCED_DEFINITIONS
#undef DW_HX_REFERENCED_OWN_DEFINITIONS

// ---- CHxOutareaset --------------------------------------------------------------------------

void CHxOutareaset::Initialize() {
  // The call is qualified because Initialize is virtual: unqualified, it would come back to this
  // method and never end. It clears the base part and the inherited members.
  CHxAreaSet::Initialize();
  InitFields();
}

// Deliberately bypasses CHxAreaSet::GetSubAttrib, which would list the inherited members under the
// plain area set's keys as well. Starting from CHxObject, each member appears once, under its
// "oas" key.
void CHxOutareaset::GetSubAttrib(std::vector<CKeyValue>& list) const {
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
  // DBL_MIN marks a total that was never set: the record then keeps whatever it holds.
  if (m_oasareat != DBL_MIN) set_keyvalue(L"oasareat", m_oasareat, list);
  // The comparison is exact, so only the DBL_MIN marker is left out. A total of 0.0 differs from
  // DBL_MIN, a tiny positive number, and is therefore written as a real value.
  if (m_oashousert != DBL_MIN) set_keyvalue(L"oashousert", m_oashousert, list);
  if (m_oashouselt != DBL_MIN) set_keyvalue(L"oashouselt", m_oashouselt, list);
}

// What is taken depends on the source's class. From a plain CHxAreaSet the inherited members are
// copied and the three totals here keep their values; from any other wrapper only the base part is
// copied.
void CHxOutareaset::Copy(const CHxObject* other) {
  CHxAreaSet::Copy(other);
  const CHxOutareaset* same = dynamic_cast<const CHxOutareaset*>(other);
  // A self-copy skips this step, as it does in CHxAreaSet::Copy.
  if (same && same != this) CopyFields(*same);
}

// ---- CHxInareaset ---------------------------------------------------------------------------

void CHxInareaset::GetSubAttrib(std::vector<CKeyValue>& list) const {
  // As in CHxOutareaset, the area set's own listing is skipped so that its keys do not appear next
  // to the "ias" ones.
  CHxObject::GetSubAttrib(list);
  WriteFields(list);
}

// ---- containers -----------------------------------------------------------------------------

namespace {

// Takes over ownership of the pointers: elements must come from new, and pointers to them kept
// elsewhere dangle afterwards. The destructor is virtual, so a CHxOutareaset or CHxInareaset
// stored as CHxAreaSet* is destroyed as its own class.
template <class Container>
void FreeAll(Container& container) {
  std::unordered_set<CHxAreaSet*> freed;  // an element listed twice is freed once
  // Null elements are skipped. insert reports whether the address is new, so for {a, b, a} the
  // third element is not deleted again.
  for (CHxAreaSet* set : container)
    if (set && freed.insert(set).second) delete set;
  // Clearing comes last because the loop still reads the pointers; it also drops the nulls and
  // duplicates.
  container.clear();
}

}  // namespace

void ClearCHxAreasetPtrArray(std::vector<CHxAreaSet*>& array) { FreeAll(array); }
void ClearCHxAreasetPtrList(std::list<CHxAreaSet*>& list) { FreeAll(list); }
