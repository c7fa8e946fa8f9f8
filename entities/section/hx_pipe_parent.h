#pragma once
// The cross-section wrappers of the pipe-section catalogue: the common base CHxPipeParent and
// the shapes CHxPipe ("pipe"), CHxCBox ("cbox"), CHxOBox ("obox") and CHxUBox ("ubox").
//
// Each shape's record names the shared members under its own two-letter prefix ("pename",
// "cbname", ...); the tables entities/tables/CHxPipe.tsv etc. give the keys in record order.
// A shape wrapper always has its shape's type: reading a record, even an empty one, sets it
// again. Copying and comparing work only between wrappers of the same shape: a copy from
// another shape changes nothing (not even the base part) and such a pair is never equal.
// Shared members compare exactly, a shape's own dimensions within 1e-5.
//
// Lists of cross-sections come in two kinds, and the type says which:
//  - CHxPipeParentList owns its wrappers (a section's list, a deep copy): clearing or
//    destroying it frees them;
//  - CHxPipeParentPtrList only borrows them: nothing done to it frees a wrapper.
// So a shared copy can never free what another list still holds, and a clone can never leak.
#include <cstdint>
#include <memory>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/pipe_section.h"

class CHxPipeParent : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxPipeParent)

 public:
  enum eKANDANMENTYPE : int32_t { PIPE = 0, CBOX = 1, OBOX = 2, UBOX = 3, EGG = 4 };

  ~CHxPipeParent() override = default;

  // A new wrapper of the same class, bound to the same record with the same id, order, xdata
  // and state; the caller owns it.
  virtual std::unique_ptr<CHxPipeParent> Clone() const = 0;

  // Base part cleared, type 0, texts empty, numbers 0.
  void Initialize() override;
  using CHxObject::Initialize;
  // The base part from any wrapper; type and the shared members only from a cross-section.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // Base part, type and the shared members, all exactly; 0 for a wrapper of another family.
  int IsEqual(const CHxObject* other) const override;

  CHxPipeParent& operator=(const CHxPipeParent& other);

  eKANDANMENTYPE GetType() const { return m_type; }
  void SetType(eKANDANMENTYPE type) { m_type = type; }

#include "entities/generated/hx_pipe_parent_members.inc"

 protected:
  CHxPipeParent() = default;
  CHxPipeParent(const CHxPipeParent& other) = default;

 private:
  eKANDANMENTYPE m_type = PIPE;
};

// The declarations every shape shares; the members come from the shape's table.
#define DW_HX_SHAPE_DECLARATIONS(Cls, Record)                                                        \
  DW_DECLARE_DYNAMIC(Cls)                                                                            \
                                                                                                     \
 public:                                                                                             \
  Cls();                                                                                             \
  Cls(const Cls& other);                                                                             \
  explicit Cls(Record* record);                                                                      \
  ~Cls() override = default;                                                                         \
  DW_HX_OPERATORS(Cls, Record)                                                                       \
                                                                                                     \
  void Initialize() override;                                                                        \
  void Initialize(const dw::CAttributeMap& map) override;                                            \
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;                                    \
  /* Binds and reads, then sets the shape's type again. */                                           \
  void Copy(CPipeObject* record) override;                                                           \
  /* Nothing at all unless the other is of this shape. */                                            \
  void Copy(const CHxObject* other) override;                                                        \
  int IsEqual(const CHxObject* other) const override;                                                \
  std::unique_ptr<CHxPipeParent> Clone() const override;

// Their definitions, in the shapes' source files.
#define DW_HX_SHAPE_DEFINITIONS(Cls, Record, Kind)                                   \
  Cls::Cls() : CHxPipeParent() { Cls::Initialize(); }                               \
  Cls::Cls(const Cls& other) : CHxPipeParent() {                                    \
    Cls::Initialize();                                                              \
    Cls::Copy(static_cast<const CHxObject*>(&other));                               \
  }                                                                                 \
  Cls::Cls(Record* record) : CHxPipeParent() {                                      \
    Cls::Initialize();                                                              \
    Cls::Copy(static_cast<CPipeObject*>(record));                                   \
  }                                                                                 \
  void Cls::Initialize() {                                                          \
    CHxPipeParent::Initialize();                                                    \
    SetType(Kind);                                                                  \
    InitFields();                                                                   \
  }                                                                                 \
  void Cls::Initialize(const dw::CAttributeMap& map) {                              \
    Initialize();                                                                   \
    ReadOrder(map);                                                                 \
    ReadFields(map);                                                                \
  }                                                                                 \
  void Cls::GetSubAttrib(std::vector<CKeyValue>& list) const {                      \
    CHxObject::GetSubAttrib(list);                                                  \
    WriteFields(list);                                                              \
  }                                                                                 \
  void Cls::Copy(CPipeObject* record) {                                             \
    CHxObject::Copy(record);                                                        \
    SetType(Kind);                                                                  \
  }                                                                                 \
  void Cls::Copy(const CHxObject* other) {                                          \
    const Cls* shape = dynamic_cast<const Cls*>(other);                             \
    if (!shape || shape == this) return;                                            \
    CHxPipeParent::Copy(other);                                                     \
    CopyFields(*shape);                                                             \
  }                                                                                 \
  int Cls::IsEqual(const CHxObject* other) const {                                  \
    const Cls* shape = dynamic_cast<const Cls*>(other);                             \
    return shape && CHxPipeParent::IsEqual(other) && EqualFields(*shape) ? 1 : 0;   \
  }                                                                                 \
  std::unique_ptr<CHxPipeParent> Cls::Clone() const {                               \
    auto clone = std::make_unique<Cls>();                                           \
    clone->Copy(static_cast<const CHxObject*>(this));                               \
    return clone;                                                                   \
  }

class CHxPipe : public CHxPipeParent {
  DW_HX_SHAPE_DECLARATIONS(CHxPipe, CPipe)
#include "entities/generated/hx_pipe_members.inc"
};

class CHxCBox : public CHxPipeParent {
  DW_HX_SHAPE_DECLARATIONS(CHxCBox, CCbox)
#include "entities/generated/hx_cbox_members.inc"
};

class CHxOBox : public CHxPipeParent {
  DW_HX_SHAPE_DECLARATIONS(CHxOBox, CObox)
#include "entities/generated/hx_obox_members.inc"
};

class CHxUBox : public CHxPipeParent {
  DW_HX_SHAPE_DECLARATIONS(CHxUBox, CUbox)
#include "entities/generated/hx_ubox_members.inc"
};

// ---- Lists of cross-sections ----------------------------------------------------------------

using CHxPipeParentList = std::vector<std::unique_ptr<CHxPipeParent>>;  // owns its wrappers
using CHxPipeParentPtrList = std::vector<CHxPipeParent*>;               // borrows them

// All: the number of elements; else those not logically deleted.
int CountHxPipeParentPtrListItem(const CHxPipeParentList& list, bool all);
int CountHxPipeParentPtrListItem(const CHxPipeParentPtrList& list, bool all);
// Frees every wrapper and empties the list; with alsoRecords each distinct bound record is
// freed too (only for records the caller owns, never the store's).
void ClearHxPipeParentPtrList(CHxPipeParentList& list, bool alsoRecords);
// Empties the list; a borrowed wrapper is never freed.
void ClearHxPipeParentPtrList(CHxPipeParentPtrList& list);
// Empties the target and fills it from the source, in order: an owning target gets clones
// that it frees, a borrowing target the same pointers. Copying a list onto itself changes
// nothing.
void CopyHxPipeParentPtrList(const CHxPipeParentList& source, CHxPipeParentList& target);
void CopyHxPipeParentPtrList(const CHxPipeParentPtrList& source, CHxPipeParentList& target);
void CopyHxPipeParentPtrList(const CHxPipeParentList& source, CHxPipeParentPtrList& target);
void CopyHxPipeParentPtrList(const CHxPipeParentPtrList& source, CHxPipeParentPtrList& target);
// Takes the wrapper out of an owning list and hands it to the caller (null when absent).
std::unique_ptr<CHxPipeParent> RemoveHxPipeParentPtrList(CHxPipeParentList& list, const CHxPipeParent* element);
// Takes the pointer out of a borrowing list; the wrapper stays.
void RemoveHxPipeParentPtrList(CHxPipeParentPtrList& list, const CHxPipeParent* element);
// Removes the first wrapper with the id from an owning list and frees it.
void RemoveHxPipeParentPtrList(CHxPipeParentList& list, int32_t id);
// Removes the first pointer with the id from a borrowing list; the wrapper stays.
void RemoveHxPipeParentPtrList(CHxPipeParentPtrList& list, int32_t id);
// The first wrapper with the id; null when none has it.
CHxPipeParent* FindHxPipeParentPtrList(const CHxPipeParentList& list, int32_t id);
CHxPipeParent* FindHxPipeParentPtrList(const CHxPipeParentPtrList& list, int32_t id);
