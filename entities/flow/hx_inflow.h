#pragma once
// The wrappers of the flows that enter or leave the network outside its catchment areas, and of
// the area sets: CHxAreaInq ("areainq"), CHxAreaoutq ("areaoutq"), CHxOutq ("outq"),
// CHxFixInq ("fixinq"), CHxMountInq ("mountinq"), CHxAreaSet ("areaset") and its kinds
// CHxOutareaset ("outareaset") and CHxInareaset ("inareaset"); tables in entities/tables/.
//
// Each record carries one reference id in its start tag (the route of an inflow or outflow, the
// span or owner of an area set). The wrapper holds it as its first member: a map reads it like
// any attribute, binding to a record then takes the record's field, which wins, and Flush writes
// the field before the pairs. Inflows and outflows do not list the id among their pairs; area
// sets do. A record of another class is read without the reference and never written.
//
// Span numbers must be greater than 0 and "artlsetflg" lie in 0 to 5: a setter refuses other
// values (returns 0), reading and copying keep the default or the target's value. Everything
// compares exactly.
#include <list>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

// The declarations every class of the family has.
#define DW_HX_REFERENCED_DECLARATIONS(Cls, Record)                                             \
  DW_DECLARE_DYNAMIC(Cls)                                                                      \
                                                                                               \
 public:                                                                                       \
  Cls() = default;                                                                             \
  Cls(const Cls& other);                                                                       \
  explicit Cls(Record* record);                                                                \
  ~Cls() override = default;                                                                   \
  DW_HX_OPERATORS(Cls, Record)                                                                 \
                                                                                               \
  void Initialize(const dw::CAttributeMap& map) override;                                      \
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;                              \
  /* Writes the reference, then the pairs; only into a record of the class. */                 \
  void Flush(CPipeObject* record) const override;                                              \
  /* Reads the map, then the reference from the record. */                                     \
  void Copy(CPipeObject* record) override;                                                     \
  using CHxObject::Copy;

#define DW_HX_REFERENCED_OWN_MEMBERS                                                           \
  void Initialize() override;                                                                  \
  /* The base part from any wrapper; the members only from one of this class. */               \
  void Copy(const CHxObject* other) override;                                                  \
  int IsEqual(const CHxObject* other) const override;

class CHxAreaInq : public CHxObject {
  DW_HX_REFERENCED_DECLARATIONS(CHxAreaInq, CAreaInq)
  DW_HX_REFERENCED_OWN_MEMBERS
#include "entities/generated/hx_area_inq_members.inc"
};

class CHxAreaoutq : public CHxObject {
  DW_HX_REFERENCED_DECLARATIONS(CHxAreaoutq, CAreaOutq)
  DW_HX_REFERENCED_OWN_MEMBERS
#include "entities/generated/hx_areaoutq_members.inc"
};

class CHxOutq : public CHxObject {
  DW_HX_REFERENCED_DECLARATIONS(CHxOutq, COutq)
  DW_HX_REFERENCED_OWN_MEMBERS
#include "entities/generated/hx_outq_members.inc"
};

class CHxFixInq : public CHxObject {
  DW_HX_REFERENCED_DECLARATIONS(CHxFixInq, CFixInq)
  DW_HX_REFERENCED_OWN_MEMBERS
#include "entities/generated/hx_fix_inq_members.inc"
};

class CHxMountInq : public CHxObject {
  DW_HX_REFERENCED_DECLARATIONS(CHxMountInq, CMountInq)
  DW_HX_REFERENCED_OWN_MEMBERS
#include "entities/generated/hx_mount_inq_members.inc"
};

class CHxAreaSet : public CHxObject {
  DW_HX_REFERENCED_DECLARATIONS(CHxAreaSet, CAreaSet)
  DW_HX_REFERENCED_OWN_MEMBERS
#include "entities/generated/hx_area_set_members.inc"
};

// The area set of an outflow: the area set's members under "oas" keys, the outflow's id as its
// reference, and three totals that are written only when set (DBL_MIN marks them unset) and
// take no part in comparisons.
class CHxOutareaset : public CHxAreaSet {
  DW_HX_REFERENCED_DECLARATIONS(CHxOutareaset, COutareaset)
  void Initialize() override;
  // An area set's copy, then the three totals from another outflow area set.
  void Copy(const CHxObject* other) override;

  int32_t GetAreaoutqId() const { return GetSpanid(); }
  void SetAreaoutqId(int32_t id) { SetSpanid(id); }

#include "entities/generated/hx_outareaset_members.inc"
};

// The area set of an area inflow: the area set's members under "ias" keys (the comment under
// "iacomment") and the inflow's id as its reference, which it also lists.
class CHxInareaset : public CHxAreaSet {
  DW_HX_REFERENCED_DECLARATIONS(CHxInareaset, CInareaset)
  using CHxAreaSet::Initialize;

  int32_t GetAreainqId() const { return GetSpanid(); }
  void SetAreainqId(int32_t id) { SetSpanid(id); }

#include "entities/generated/hx_inareaset_members.inc"
};

// Free every area set of the container and empty it; their records stay.
void ClearCHxAreasetPtrArray(std::vector<CHxAreaSet*>& array);
void ClearCHxAreasetPtrList(std::list<CHxAreaSet*>& list);
