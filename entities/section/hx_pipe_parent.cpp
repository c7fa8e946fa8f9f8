/*
 * Implements the common part of the cross-section wrappers, expands the shape macro for the four
 * shapes declared beside it, and provides the list functions. A shape's Copy and IsEqual test the
 * class first, then call the parent's version for the shared members and add their own dimensions.
 * The list functions come in overloads for owning and borrowing lists, most of which rest on a few
 * templates that see both kinds of element through Raw.
 */
#include "entities/section/hx_pipe_parent.h"

#include <algorithm>
#include <unordered_set>

DW_IMPLEMENT_DYNAMIC(CHxPipeParent, CHxObject)
DW_IMPLEMENT_DYNAMIC(CHxPipe, CHxPipeParent)
DW_IMPLEMENT_DYNAMIC(CHxCBox, CHxPipeParent)
DW_IMPLEMENT_DYNAMIC(CHxOBox, CHxPipeParent)
DW_IMPLEMENT_DYNAMIC(CHxUBox, CHxPipeParent)

#include "entities/generated/hx_cbox_fields.inc"
#include "entities/generated/hx_obox_fields.inc"
#include "entities/generated/hx_pipe_fields.inc"
#include "entities/generated/hx_pipe_parent_fields.inc"
#include "entities/generated/hx_ubox_fields.inc"

// ---- CHxPipeParent --------------------------------------------------------------------------

void CHxPipeParent::Initialize() {
  ClearBase();
  // Only a starting value for a shape: its own Initialize calls this one first and then sets its
  // kind, so that order must stay.
  m_type = PIPE;
  InitFields();
}

void CHxPipeParent::Copy(const CHxObject* other) {
  CHxObject::Copy(other);
  const CHxPipeParent* parent = dynamic_cast<const CHxPipeParent*>(other);
  if (!parent || parent == this) return;
  m_type = parent->m_type;
  CopyFields(*parent);
}

int CHxPipeParent::IsEqual(const CHxObject* other) const {
  const CHxPipeParent* parent = dynamic_cast<const CHxPipeParent*>(other);
  // The conditional applies to the whole && chain, and a null parent ends the chain before it is
  // dereferenced.
  return parent && EqualBase(*parent) && m_type == parent->m_type && EqualFields(*parent) ? 1 : 0;
}

CHxPipeParent& CHxPipeParent::operator=(const CHxPipeParent& other) {
  if (this == &other) return *this;
  Copy(static_cast<const CHxObject*>(&other));
  // Between two shapes the virtual copy does nothing; the shared part still comes over.
  m_type = other.m_type;
  // Repeats the work of Copy when both sides have the same shape. Between different shapes the
  // base part and the target's own dimensions stay as they were.
  CopyFields(other);
  return *this;
}

// ---- the shapes -----------------------------------------------------------------------------

DW_HX_SHAPE_DEFINITIONS(CHxPipe, CPipe, PIPE)
DW_HX_SHAPE_DEFINITIONS(CHxCBox, CCbox, CBOX)
DW_HX_SHAPE_DEFINITIONS(CHxOBox, CObox, OBOX)
DW_HX_SHAPE_DEFINITIONS(CHxUBox, CUbox, UBOX)

#undef DW_HX_SHAPE_DEFINITIONS

// ---- lists ----------------------------------------------------------------------------------

namespace {

// The two overloads give the templates below a plain pointer from either kind of list. An element
// may be null, so they test it before use.
const CHxPipeParent* Raw(const std::unique_ptr<CHxPipeParent>& element) { return element.get(); }
const CHxPipeParent* Raw(const CHxPipeParent* element) { return element; }

template <class List>
int CountItems(const List& list, bool all) {
  // Null elements count here but not below: a list with one live, one logically deleted and one
  // null element gives 3 with all and 1 without.
  if (all) return static_cast<int>(list.size());
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& element) {
    return Raw(element) && !Raw(element)->IsLogicalDelete();
  }));
}

template <class List>
auto FindId(const List& list, int32_t id) {
  return std::find_if(list.begin(), list.end(),
                      [id](const auto& element) { return Raw(element) && Raw(element)->id() == id; });
}

// Compares addresses, not contents, so a clone of the wanted wrapper does not match. A null wanted
// pointer matches the first null element.
template <class List>
auto FindElement(List& list, const CHxPipeParent* wanted) {
  return std::find_if(list.begin(), list.end(), [wanted](const auto& element) { return Raw(element) == wanted; });
}

template <class Source>
void CloneInto(const Source& source, CHxPipeParentList& target) {
  // The source may borrow wrappers that the target owns. If the target owns A and B and the source
  // points to B, B is cloned before the move frees both; the source's pointer to B is stale
  // afterwards. Null elements stay null, so positions agree.
  CHxPipeParentList clones;
  clones.reserve(source.size());
  for (const auto& element : source) clones.push_back(Raw(element) ? Raw(element)->Clone() : nullptr);
  target = std::move(clones);  // the old wrappers go only after the source has been read
}

template <class Source>
void ShareInto(const Source& source, CHxPipeParentPtrList& target) {
  CHxPipeParentPtrList pointers;
  pointers.reserve(source.size());
  // The pointers stay valid only as long as the owner keeps its wrappers; removing or clearing
  // there leaves stale entries here.
  for (const auto& element : source) pointers.push_back(const_cast<CHxPipeParent*>(Raw(element)));
  target = std::move(pointers);
}

}  // namespace

int CountHxPipeParentPtrListItem(const CHxPipeParentList& list, bool all) { return CountItems(list, all); }
int CountHxPipeParentPtrListItem(const CHxPipeParentPtrList& list, bool all) { return CountItems(list, all); }

void ClearHxPipeParentPtrList(CHxPipeParentList& list, bool alsoRecords) {
  if (alsoRecords) {
    // Clones share their source's record: each record is freed once.
    std::unordered_set<CPipeObject*> records;
    // Three wrappers of which two share a record give a set of two, hence two deletes. The
    // wrappers go after their records, so their destructors must not reach into object(). Wrappers
    // in other lists bound to the same records are left with stale pointers.
    for (const auto& element : list)
      if (element && element->object()) records.insert(element->object());
    for (CPipeObject* record : records) delete record;
  }
  list.clear();
}

void ClearHxPipeParentPtrList(CHxPipeParentPtrList& list) { list.clear(); }

void CopyHxPipeParentPtrList(const CHxPipeParentList& source, CHxPipeParentList& target) {
  // Without this test, copying a list onto itself would replace every wrapper by a clone and
  // invalidate pointers borrowed from it.
  if (&source != &target) CloneInto(source, target);
}
void CopyHxPipeParentPtrList(const CHxPipeParentPtrList& source, CHxPipeParentList& target) { CloneInto(source, target); }
void CopyHxPipeParentPtrList(const CHxPipeParentList& source, CHxPipeParentPtrList& target) { ShareInto(source, target); }
void CopyHxPipeParentPtrList(const CHxPipeParentPtrList& source, CHxPipeParentPtrList& target) {
  if (&source != &target) ShareInto(source, target);
}

std::unique_ptr<CHxPipeParent> RemoveHxPipeParentPtrList(CHxPipeParentList& list, const CHxPipeParent* element) {
  const auto it = FindElement(list, element);
  // The null test matters because FindElement would match an empty slot; the list then stays
  // unchanged.
  if (it == list.end() || !element) return nullptr;
  // Moved out before the erase, which would otherwise destroy the wrapper along with its slot.
  std::unique_ptr<CHxPipeParent> taken = std::move(*it);
  list.erase(it);
  return taken;
}

void RemoveHxPipeParentPtrList(CHxPipeParentPtrList& list, const CHxPipeParent* element) {
  const auto it = FindElement(list, element);
  if (it != list.end()) list.erase(it);
}

void RemoveHxPipeParentPtrList(CHxPipeParentList& list, int32_t id) {
  const auto it = FindId(list, id);
  // Erasing the unique_ptr frees the wrapper, so a borrowing list that holds it should drop its
  // pointer first.
  if (it != list.end()) list.erase(it);
}

void RemoveHxPipeParentPtrList(CHxPipeParentPtrList& list, int32_t id) {
  const auto it = FindId(list, id);
  if (it != list.end()) list.erase(it);
}

CHxPipeParent* FindHxPipeParentPtrList(const CHxPipeParentList& list, int32_t id) {
  const auto it = FindId(list, id);
  // The list keeps ownership: the caller must not delete the result or use it once the wrapper has
  // been removed.
  return it == list.end() ? nullptr : it->get();
}

CHxPipeParent* FindHxPipeParentPtrList(const CHxPipeParentPtrList& list, int32_t id) {
  const auto it = FindId(list, id);
  return it == list.end() ? nullptr : *it;
}
