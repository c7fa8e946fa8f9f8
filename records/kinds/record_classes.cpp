#include "records/kinds/record_classes.h"

#include "base/text/format.h"

// ---- Start tags and the intermediate bases ---------------------------------------------------

namespace dw {

std::wstring FormatStartTag(const std::wstring& element, uint32_t id) {
  return FormatW(L"\t<%ls %ls = \"%d\">\n", element.c_str(), L"id", static_cast<int32_t>(id));
}

std::wstring FormatStartTag(const std::wstring& element, uint32_t id, const wchar_t* name1, int32_t value1) {
  return FormatW(L"\t<%ls %ls = \"%d\" %ls = \"%d\">\n", element.c_str(), L"id", static_cast<int32_t>(id), name1,
                 value1);
}

std::wstring FormatStartTag(const std::wstring& element, uint32_t id, const wchar_t* name1, int32_t value1,
                            const wchar_t* name2, int32_t value2) {
  return FormatW(L"\t<%ls %ls = \"%d\" %ls = \"%d\" %ls = \"%d\">\n", element.c_str(), L"id",
                 static_cast<int32_t>(id), name1, value1, name2, value2);
}

std::wstring FormatStartTag(const std::wstring& element, uint32_t id, const wchar_t* name1, int32_t value1,
                            const wchar_t* name2, int32_t value2, const wchar_t* name3, int32_t value3) {
  return FormatW(L"\t<%ls %ls = \"%d\" %ls = \"%d\" %ls = \"%d\" %ls = \"%d\">\n", element.c_str(), L"id",
                 static_cast<int32_t>(id), name1, value1, name2, value2, name3, value3);
}

}  // namespace dw

void CDisposalPipeObject::Copy(const CPipeObject* source) {
  CPipeObject::Copy(source);
  if (const auto* other = dynamic_cast<const CDisposalPipeObject*>(source)) m_nDisposalType = other->m_nDisposalType;
}

std::wstring CDisposalPipeObject::GetMainAttributeString() const {
  return dw::FormatStartTag(GetHxObjectName(), GetObjectId(), L"ppdispotype", m_nDisposalType);
}

void CQrMultiArea::Copy(const CPipeObject* source) {
  CPipeObject::Copy(source);
  if (const auto* other = dynamic_cast<const CQrMultiArea*>(source)) m_dMultiArea = other->m_dMultiArea;
}

// ---- Uniform members of every kind class -----------------------------------------------------

// The reference names of the table as wide texts: webid -> L"webid".
#define DW_RECORD_WSTR2(text) L##text
#define DW_RECORD_WSTR(name) DW_RECORD_WSTR2(#name)

#define DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)                                                        \
  DW_IMPLEMENT_DYNCREATE(Cls, ::dw::CObject)                                                          \
  const std::wstring& Cls::GetHxObjectName() const { return objectdata::Type2Name(kObjectType); }

#define DW_RECORD_IMPLEMENT_PLAIN(Kind, Cls) DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)

// The references are copied only from a record of the same class; from any other source the
// record keeps its own.
#define DW_RECORD_IMPLEMENT_REF1T(Kind, Cls, IdT, MemberT, GetT, SetT, attr, Get, Set)             \
  DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)                                                           \
  void Cls::Copy(const CPipeObject* source) {                                                      \
    CPipeObject::Copy(source);                                                                     \
    if (const auto* other = dynamic_cast<const Cls*>(source)) dw::SetReference(this, m_##attr, other->m_##attr); \
  }                                                                                                \
  std::wstring Cls::GetMainAttributeString() const {                                               \
    return dw::FormatStartTag(GetHxObjectName(), GetObjectId(), DW_RECORD_WSTR(attr),                         \
                              static_cast<int32_t>(m_##attr));                                     \
  }

#define DW_RECORD_IMPLEMENT_REF1(Kind, Cls, attr, Get, Set) \
  DW_RECORD_IMPLEMENT_REF1T(Kind, Cls, uint32_t, uint32_t, uint32_t, uint32_t, attr, Get, Set)

#define DW_RECORD_IMPLEMENT_REF2(Kind, Cls, MemberT, SetT, attr1, Get1, Set1, attr2, Get2, Set2)   \
  DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)                                                           \
  void Cls::Copy(const CPipeObject* source) {                                                      \
    CPipeObject::Copy(source);                                                                     \
    if (const auto* other = dynamic_cast<const Cls*>(source)) {                                    \
      dw::SetReference(this, m_##attr1, other->m_##attr1);                                         \
      dw::SetReference(this, m_##attr2, other->m_##attr2);                                         \
    }                                                                                              \
  }                                                                                                \
  std::wstring Cls::GetMainAttributeString() const {                                               \
    return dw::FormatStartTag(GetHxObjectName(), GetObjectId(), DW_RECORD_WSTR(attr1),                        \
                              static_cast<int32_t>(m_##attr1), DW_RECORD_WSTR(attr2),                         \
                              static_cast<int32_t>(m_##attr2));                                    \
  }

#define DW_RECORD_IMPLEMENT_DISPOSAL(Kind, Cls, attr)                                              \
  DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)                                                           \
  std::wstring Cls::GetMainAttributeString() const {                                               \
    return dw::FormatStartTag(GetHxObjectName(), GetObjectId(), DW_RECORD_WSTR(attr), GetDisposalType());     \
  }

#define DW_RECORD_IMPLEMENT_RUNOFF(Kind, Cls) DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)

// Kinds with their own header get their uniform members here too, so that every class is
// registered from this one table.
#define DW_RECORD_IMPLEMENT_OWN(Kind, Cls) DW_RECORD_IMPLEMENT_UNIFORM(Kind, Cls)

DW_RECORD_CLASS_TABLE(DW_RECORD_IMPLEMENT_PLAIN, DW_RECORD_IMPLEMENT_REF1, DW_RECORD_IMPLEMENT_REF1T,
                      DW_RECORD_IMPLEMENT_REF2, DW_RECORD_IMPLEMENT_DISPOSAL, DW_RECORD_IMPLEMENT_RUNOFF,
                      DW_RECORD_IMPLEMENT_OWN)

// A record of one reference lays it in the room its base leaves after its last member
// (pipe_object.h): a web holds hundreds of thousands of them.
static_assert(sizeof(void*) != 8 || (sizeof(CGlChange) == 32 && sizeof(CAreaSet) == 32),
              "a record of one reference grew beyond 32 bytes");

// ---- Records by kind number -------------------------------------------------------------------

namespace {

struct RecordClassRow {
  objectdata::OBJECTTYPE type;
  const dw::CRuntimeClass* (*runtimeClass)();
};

#define DW_RECORD_ROW(Kind, Cls, ...) {objectdata::Kind, &Cls::GetThisClass},

constexpr RecordClassRow kRecordClasses[] = {
    DW_RECORD_CLASS_TABLE(DW_RECORD_ROW, DW_RECORD_ROW, DW_RECORD_ROW, DW_RECORD_ROW, DW_RECORD_ROW, DW_RECORD_ROW,
                          DW_RECORD_ROW)};

#undef DW_RECORD_ROW

static_assert(std::size(kRecordClasses) == objectdata::kRecordTypeCount, "one record class per kind 0 to 92");

constexpr bool RowsInKindOrder() {
  for (std::size_t i = 0; i < std::size(kRecordClasses); ++i) {
    if (kRecordClasses[i].type != static_cast<int32_t>(i)) return false;
  }
  return true;
}
static_assert(RowsInKindOrder(), "the table lists the kinds in number order");

}  // namespace

namespace dw {

std::unique_ptr<CPipeObject> CreateRecordOfType(int32_t type) {
  if (type < 0 || type >= objectdata::kRecordTypeCount) return nullptr;
  CObject* object = kRecordClasses[type].runtimeClass()->CreateObject();
  return std::unique_ptr<CPipeObject>(static_cast<CPipeObject*>(object));
}

const char* RecordClassName(int32_t type) {
  if (type < 0 || type >= objectdata::kRecordTypeCount) return nullptr;
  return kRecordClasses[type].runtimeClass()->m_lpszClassName;
}

}  // namespace dw

// ---- The container's kind test ---------------------------------------------------------------

namespace {

template <class Cls>
bool HoldsKind(const CPipeObject* record) {
  return dynamic_cast<const Cls*>(record) != nullptr;
}

struct ContainerKind {
  const wchar_t* element;
  bool (*holds)(const CPipeObject*);
};

// The seven kinds the container can be asked about, in this order.
constexpr ContainerKind kContainerKinds[] = {
    {L"web", &HoldsKind<CWeb>},
    {L"route", &HoldsKind<CRoute>},
    {L"span", &HoldsKind<CSpan>},
    {L"node", &HoldsKind<CNode>},
    {L"drawsecinfodat", &HoldsKind<CDrawsecinfodat>},
    {L"drawbelttx", &HoldsKind<CDrawbelttx>},
    {L"glchange", &HoldsKind<CGlChange>},
};

}  // namespace

bool CPipeObjectContainer::IsTypeOf(const std::wstring& elementName) const {
  if (!m_pObject) return false;
  for (const ContainerKind& kind : kContainerKinds) {
    if (elementName == kind.element) return kind.holds(m_pObject);
  }
  return false;
}
