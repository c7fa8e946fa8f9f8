/*
 * Macro arguments carry the store, settings and ini path plus the kind and id of one object, and
 * GetPipeObject looks that object's record up again on each call, so no record pointer is kept for
 * it. The subclasses share one pattern: their copy constructors and assignments go through Copy,
 * which first lets the base class take the common fields and then adds the subclass's own when the
 * source has the same class. The span form can also work out its neighbours from the store, which
 * needs the manager and the id set beforehand. The section form alone owns something, a
 * cross-section record, and duplicates it on copying.
 */
#include "keeper/macros/macro_args.h"

#include <limits>

#include "keeper/store/object_manager.h"

DW_IMPLEMENT_DYNAMIC(XRCMacroArgPipeObject, XRCArgHeader)
DW_IMPLEMENT_DYNAMIC(XRCMacroArgSpan, XRCMacroArgPipeObject)
DW_IMPLEMENT_DYNAMIC(XRCMacroArgNode, XRCMacroArgPipeObject)
DW_IMPLEMENT_DYNAMIC(XRCMacroArgSection, XRCMacroArgPipeObject)
DW_IMPLEMENT_DYNAMIC(XRCMacroArgProfilelayout, XRCMacroArgPipeObject)

namespace {

// Null comes back alike for a missing manager, id 0, a kind without a container and an id that is
// not stored, so callers can't tell these cases apart.
const CPipeObject* StoredRecord(const CObjectManager* manager, int32_t kind, uint32_t id) {
  if (manager == nullptr || id == 0) return nullptr;
  const dw::CObjectContainer* container = manager->GetContainer(kind);
  return container != nullptr ? container->FindRecord(static_cast<int32_t>(id)) : nullptr;
}

}  // namespace

// ---- XRCMacroArgPipeObject ----

XRCMacroArgPipeObject::XRCMacroArgPipeObject(const XRCMacroArgPipeObject& other) : XRCArgHeader() {
  // The header base is default-built in the initializer list, so its fields arrive only through
  // this call.
  XRCMacroArgPipeObject::Copy(&other);
}

XRCMacroArgPipeObject& XRCMacroArgPipeObject::operator=(const XRCMacroArgPipeObject& other) {
  // Copy is virtual, so assigning through a base reference to a span argument runs the span's Copy
  // and also takes the span fields when the source has them.
  Copy(&other);
  return *this;
}

XRCMacroArgPipeObject::~XRCMacroArgPipeObject() = default;

// The kind and id go together: a source of kind NODE with id 7 handed to a span argument gives
// kind SPAN and id 0, as 7 would name some unrelated span, while the store, settings and ini path
// stay. A source of kind SPAN keeps its 7. A null source leaves just the kind set.
XRCMacroArgPipeObject::XRCMacroArgPipeObject(const XRCMacroArgPipeObject* source, objectdata::OBJECTTYPE ownType)
    : m_objectType(ownType) {
  if (source == nullptr) return;
  XRCMacroArgPipeObject::Copy(source);
  // Copy has just overwritten m_objectType with the source's kind, so this compares the source's
  // kind with the subclass's.
  if (m_objectType != ownType) {
    m_objectType = ownType;
    m_objectId = 0;
  }
}

void XRCMacroArgPipeObject::Copy(const XRCArgHeader* source) {
  if (source == nullptr || source == this) return;
  XRCArgHeader::Copy(source);
  const auto* other = dynamic_cast<const XRCMacroArgPipeObject*>(source);
  // A header of another class has given its header fields by now; the fields below keep their
  // values.
  if (other == nullptr) return;
  m_objMan = other->m_objMan;
  m_drawfig = other->m_drawfig;
  m_calcfig = other->m_calcfig;
  m_objectType = other->m_objectType;
  m_objectId = other->m_objectId;
  m_iniPath = other->m_iniPath;
}

XRCArgHeader* XRCMacroArgPipeObject::Clone() const { return new XRCMacroArgPipeObject(*this); }

const CPipeObject* XRCMacroArgPipeObject::GetPipeObject(const CObjectManager* manager) const {
  // The id test comes before the switch, so a project argument needs a nonzero id too, although
  // the project lookup doesn't use it.
  if (manager == nullptr || m_objectId == 0) return nullptr;
  switch (m_objectType) {
    case objectdata::PROJECT: return manager->GetProjectObjectOriginal();
    case objectdata::NODE:
    case objectdata::SPAN:
    case objectdata::ROUTE:
    case objectdata::WEB:
    case objectdata::SECTION:
    case objectdata::AREAINQ:
    case objectdata::FIXINQ:
    case objectdata::INTPOS:
    case objectdata::LATERAL:
    case objectdata::MOUNTINQ:
    case objectdata::OUTQ:
    case objectdata::PROFILELAYOUT:
    case objectdata::DRAWFORMDAT: return StoredRecord(manager, m_objectType, m_objectId);
    default: return nullptr;
  }
}

// ---- XRCMacroArgSpan ----

XRCMacroArgSpan::XRCMacroArgSpan() : XRCMacroArgPipeObject(objectdata::SPAN) {}

// Only the common fields are taken, even when the pointer leads to a span argument: direction and
// neighbour ids start at 0. Use the copy constructor or Clone to keep them.
XRCMacroArgSpan::XRCMacroArgSpan(const XRCMacroArgPipeObject* source)
    : XRCMacroArgPipeObject(source, objectdata::SPAN) {}

XRCMacroArgSpan::XRCMacroArgSpan(const XRCMacroArgSpan& other) : XRCMacroArgPipeObject(objectdata::SPAN) {
  XRCMacroArgSpan::Copy(&other);
}

XRCMacroArgSpan& XRCMacroArgSpan::operator=(const XRCMacroArgSpan& other) {
  Copy(&other);
  return *this;
}

XRCMacroArgSpan::~XRCMacroArgSpan() = default;

void XRCMacroArgSpan::Copy(const XRCArgHeader* source) {
  if (source == nullptr || source == this) return;
  XRCMacroArgPipeObject::Copy(source);
  const auto* other = dynamic_cast<const XRCMacroArgSpan*>(source);
  if (other == nullptr) return;
  m_dir = other->m_dir;
  m_subSpanId = other->m_subSpanId;
  m_upperMinSpanId = other->m_upperMinSpanId;
  m_upperMaxSpanId = other->m_upperMaxSpanId;
  m_upperDrwSpanId = other->m_upperDrwSpanId;
  m_lowerSpanId = other->m_lowerSpanId;
}

XRCArgHeader* XRCMacroArgSpan::Clone() const { return new XRCMacroArgSpan(*this); }

const CPipeObject* XRCMacroArgSpan::GetPipeObject(const CObjectManager* manager) const {
  return StoredRecord(manager, objectdata::SPAN, GetPipeObjectId());
}

void XRCMacroArgSpan::SetUpperAndLowerSpanId() {
  const CObjectManager* manager = GetObjMan();
  if (manager == nullptr || GetPipeObjectId() == 0) return;
  const auto spanId = static_cast<int32_t>(GetPipeObjectId());
  const CSpan* span = manager->GetSpanObjectOriginal(spanId);
  if (span == nullptr) return;
  const int32_t webId = manager->GetWebIdFromSpan(span);
  if (webId == 0) return;

  // A span with nothing flowing in keeps its upper ids; the span below is still looked for.
  dw::IdList inflows;
  if (manager->GetFlowInSpanToSpan(webId, spanId, inflows)) {
    // The starting values lie at the far ends of the range, so the first span found normally takes
    // both places, negative inverts included.
    double lowest = std::numeric_limits<double>::max();
    double highest = -std::numeric_limits<double>::max();
    for (int32_t id : inflows) {
      const CSpan* upper = manager->GetSpanObjectOriginal(id);
      if (upper == nullptr) continue;
      const double invert = upper->GetSubAttributeDouble(L"lowercentinv", 0.0);
      // Strict tests: of equal inverts the earlier span wins both.
      if (invert < lowest) {
        m_upperMinSpanId = static_cast<uint32_t>(id);
        lowest = invert;
      }
      if (invert > highest) {
        m_upperMaxSpanId = static_cast<uint32_t>(id);
        highest = invert;
      }
    }
    // Runs after the loop because it needs the final lowest span. Any nonzero drawn id stays,
    // including one filled by an earlier call.
    if (m_upperDrwSpanId == 0) m_upperDrwSpanId = m_upperMinSpanId;
  }

  // The lookup writes to a local, so m_lowerSpanId keeps its former value when no lower span is
  // found.
  int32_t lower = 0;
  if (manager->GetLowerSpan(spanId, lower)) m_lowerSpanId = static_cast<uint32_t>(lower);
}

// ---- XRCMacroArgNode ----

XRCMacroArgNode::XRCMacroArgNode() : XRCMacroArgPipeObject(objectdata::NODE) {}

XRCMacroArgNode::XRCMacroArgNode(const XRCMacroArgPipeObject* source)
    : XRCMacroArgPipeObject(source, objectdata::NODE) {}

XRCMacroArgNode::XRCMacroArgNode(const XRCMacroArgNode& other) : XRCMacroArgPipeObject(objectdata::NODE) {
  XRCMacroArgNode::Copy(&other);
}

XRCMacroArgNode& XRCMacroArgNode::operator=(const XRCMacroArgNode& other) {
  Copy(&other);
  return *this;
}

XRCMacroArgNode::~XRCMacroArgNode() = default;

void XRCMacroArgNode::Copy(const XRCArgHeader* source) {
  if (source == nullptr || source == this) return;
  XRCMacroArgPipeObject::Copy(source);
  const auto* other = dynamic_cast<const XRCMacroArgNode*>(source);
  if (other == nullptr) return;
  m_lowerSpanId = other->m_lowerSpanId;
  m_flowEnd = other->m_flowEnd;
}

XRCArgHeader* XRCMacroArgNode::Clone() const { return new XRCMacroArgNode(*this); }

const CPipeObject* XRCMacroArgNode::GetPipeObject(const CObjectManager* manager) const {
  return StoredRecord(manager, objectdata::NODE, GetPipeObjectId());
}

// ---- XRCMacroArgSection ----

XRCMacroArgSection::XRCMacroArgSection() : XRCMacroArgPipeObject(objectdata::SECTION) {}

XRCMacroArgSection::XRCMacroArgSection(const XRCMacroArgPipeObject* source)
    : XRCMacroArgPipeObject(source, objectdata::SECTION) {}

XRCMacroArgSection::XRCMacroArgSection(const XRCMacroArgSection& other)
    : XRCMacroArgPipeObject(objectdata::SECTION) {
  XRCMacroArgSection::Copy(&other);
}

XRCMacroArgSection& XRCMacroArgSection::operator=(const XRCMacroArgSection& other) {
  Copy(&other);
  return *this;
}

XRCMacroArgSection::~XRCMacroArgSection() = default;

void XRCMacroArgSection::Copy(const XRCArgHeader* source) {
  if (source == nullptr || source == this) return;
  XRCMacroArgPipeObject::Copy(source);
  const auto* other = dynamic_cast<const XRCMacroArgSection*>(source);
  if (other == nullptr) return;
  m_spanId = other->m_spanId;
  m_secName = other->m_secName;
  m_sectionType = other->m_sectionType;
  // Frees the old record even if the source holds none, so the result matches the source. The self
  // test at the top is essential here: without it, copying an argument onto itself would destroy
  // the record about to be duplicated.
  m_section.reset();
  if (other->m_section) {
    // A record of the source's own class, so a box stays a box with its dimensions.
    auto* copy = dynamic_cast<CPipeSection*>(other->m_section->GetRuntimeClass()->CreateObject());
    // If no record could be created the argument ends up holding none, though the span id, name
    // and section type are already copied.
    if (copy != nullptr) {
      copy->Copy(other->m_section.get());
      m_section.reset(copy);
    }
  }
}

XRCArgHeader* XRCMacroArgSection::Clone() const { return new XRCMacroArgSection(*this); }

// Looks up the stored section by the object id; the cross-section held in m_section is separate
// and plays no part.
const CPipeObject* XRCMacroArgSection::GetPipeObject(const CObjectManager* manager) const {
  return StoredRecord(manager, objectdata::SECTION, GetPipeObjectId());
}

// The record must come from new, have no other owner and not be the one already held, because
// reset deletes the held one. Null simply empties the argument.
void XRCMacroArgSection::SetPipeSection(const CPipeSection* section) {
  // The argument owns what it is handed from now on.
  m_section.reset(const_cast<CPipeSection*>(section));
}

uint32_t XRCMacroArgSection::GetKandanmenId() const { return m_section ? m_section->GetObjectId() : 0; }

// Dereferences m_section without a test. Don't keep the reference across SetPipeSection or Copy,
// which free the held record.
const CPipeSection::tagSPEC& XRCMacroArgSection::GetSpec() const { return m_section->GetSpec(); }

// ---- XRCMacroArgProfilelayout ----

XRCMacroArgProfilelayout::XRCMacroArgProfilelayout() : XRCMacroArgPipeObject(objectdata::PROFILELAYOUT) {}

XRCMacroArgProfilelayout::XRCMacroArgProfilelayout(const XRCMacroArgPipeObject* source)
    : XRCMacroArgPipeObject(source, objectdata::PROFILELAYOUT) {}

XRCMacroArgProfilelayout::XRCMacroArgProfilelayout(const XRCMacroArgProfilelayout& other)
    : XRCMacroArgPipeObject(objectdata::PROFILELAYOUT) {
  XRCMacroArgProfilelayout::Copy(&other);
}

XRCMacroArgProfilelayout& XRCMacroArgProfilelayout::operator=(const XRCMacroArgProfilelayout& other) {
  Copy(&other);
  return *this;
}

XRCMacroArgProfilelayout::~XRCMacroArgProfilelayout() = default;

void XRCMacroArgProfilelayout::Copy(const XRCArgHeader* source) {
  if (source == nullptr || source == this) return;
  XRCMacroArgPipeObject::Copy(source);
  const auto* other = dynamic_cast<const XRCMacroArgProfilelayout*>(source);
  if (other == nullptr) return;
  m_layouts = other->m_layouts;
}

XRCArgHeader* XRCMacroArgProfilelayout::Clone() const { return new XRCMacroArgProfilelayout(*this); }

const CPipeObject* XRCMacroArgProfilelayout::GetPipeObject(const CObjectManager* manager) const {
  return StoredRecord(manager, objectdata::PROFILELAYOUT, GetPipeObjectId());
}

// The new list is built aside and swapped in, so passing this argument's own GetDrawlayoutList
// works as well. A list of a, null, b, a becomes a, b, a: repeats stay.
void XRCMacroArgProfilelayout::SetDrawlayoutList(const LayoutList& layouts) {
  LayoutList kept;
  for (CProfilelayout* layout : layouts)
    if (layout != nullptr) kept.push_back(layout);
  m_layouts.swap(kept);
}
