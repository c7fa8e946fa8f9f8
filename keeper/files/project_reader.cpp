#include "keeper/files/project_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <unordered_set>

#include "base/files/path_text.h"
#include "base/text/abbreviate.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/pipe_object_exception.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/files/xml/integer_text.h"
#include "keeper/files/xml/local_input_source.h"
#include "keeper/files/xml/xerces_platform.h"
#include "keeper/files/xml/xml_text.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

using dw::xml::CAttributes;
using dw::xml::EqualsNoCase;

namespace {

constexpr uint32_t kIdsIllegalData = 103;   // "%s ID=%d data is illegal."
constexpr uint32_t kIdsCancelled = 129;     // "Cancelled reading."
constexpr uint32_t kIdsLoadingTitle = 144;  // "Loading %s ..."
constexpr uint32_t kIdsFileNotFound = 227;  // "Can not find the file %1."

constexpr int64_t kProgressThreshold = 1000000;

// The title of the read's progress window, and of the loading window after it: the file's name
// cut to 50 characters.
std::wstring ReadLoadingTitle(std::wstring file) {
  zun_abbreviate_name(file, 50, 1);
  return dw::xml::FormatFileString(kIdsLoadingTitle, {file});
}

// Names compared on every element: views whose length is counted once, by the compiler.
using namespace std::string_view_literals;
constexpr std::wstring_view kRootElement = L"xrroot"sv;
constexpr std::wstring_view kDataElement = L"pipedata"sv;
constexpr std::wstring_view kValueAttribute = L"contents"sv;
constexpr std::wstring_view kIdAttribute = L"id"sv;
constexpr int64_t kIdCeiling = 2147483647;  // shifted ids must stay below this

// The start-tag attributes that follow "id", per kind: ids of other records (shifted by a merge
// read) or values (never shifted).
struct StartTagSpec {
  int count = 0;
  const wchar_t* names[3] = {};
  bool isValue[3] = {};
};

std::array<StartTagSpec, 93> MakeStartTagSpecs() {
  std::array<StartTagSpec, 93> specs{};
  auto ids = [&](int kind, std::initializer_list<const wchar_t*> names) {
    StartTagSpec& s = specs[static_cast<std::size_t>(kind)];
    for (const wchar_t* n : names) s.names[s.count++] = n;
  };
  auto value = [&](int kind, const wchar_t* name) {
    StartTagSpec& s = specs[static_cast<std::size_t>(kind)];
    s.names[0] = name;
    s.isValue[0] = true;
    s.count = 1;
  };
  ids(2, {L"uppernode", L"lowernode", L"routeid"});
  ids(3, {L"webid", L"connectid"});
  value(4, L"disposaltype");
  value(6, L"setype");
  ids(12, {L"arrouteid"});
  ids(13, {L"aorouteid"});
  ids(14, {L"asspanid"});
  ids(15, {L"dswebid"});
  ids(16, {L"fxrouteid"});
  ids(17, {L"icnodeid"});
  ids(18, {L"glrouteid"});
  ids(20, {L"obj1id", L"obj2id"});
  ids(21, {L"larouteid"});
  ids(22, {L"mtrouteid"});
  ids(23, {L"sbwebid"});
  ids(40, {L"atspanid"});
  ids(41, {L"oqrouteid"});
  ids(42, {L"cfwebid"});
  ids(43, {L"dfwebid"});
  ids(44, {L"sfwebid"});
  ids(50, {L"parangid"});
  ids(51, {L"plrangid"});
  ids(59, {L"sarangid"});
  ids(61, {L"sdiwebid"});
  ids(62, {L"dbtwebid"});
  ids(63, {L"rawebid"});
  ids(64, {L"tawebid"});
  ids(65, {L"fsawebid"});
  ids(66, {L"fcawebid"});
  ids(67, {L"iasareainid"});
  ids(68, {L"oasareaoutid"});
  ids(69, {L"gmobjid"});
  ids(76, {L"execid"});
  ids(78, {L"lcarryexecid"});
  ids(80, {L"nunode"});
  ids(82, {L"aulaid"});
  ids(83, {L"vjrouteid"});
  for (int kind : {89, 90, 91, 92}) value(kind, L"ppdispotype");
  return specs;
}

const std::array<StartTagSpec, 93>& StartTagSpecs() {
  static const std::array<StartTagSpec, 93> specs = MakeStartTagSpecs();
  return specs;
}

std::wstring FoldAscii(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return text;
}

// The kind of a record element, by its name without regard to case; -1 for any other name.
int32_t KindOfElement(const std::wstring& name) {
  static const std::unordered_map<std::wstring, int32_t> kinds = [] {
    std::unordered_map<std::wstring, int32_t> m;
    for (int32_t kind = 0; kind < 93; ++kind) m.emplace(objectdata::Type2Name(kind), kind);
    return m;
  }();
  const auto it = kinds.find(FoldAscii(name));
  return it == kinds.end() ? -1 : it->second;
}

// The sub-attributes that hold the id of another record: a merge read shifts them with the ids,
// so that they keep pointing at the records of the same file. These are all the references that
// renumbering rewrites, not only the span references.
bool IsReferenceSubAttribute(const std::wstring& key) {
  static const std::unordered_map<std::wstring, bool> keys = [] {
    std::unordered_map<std::wstring, bool> m;
    for (const wchar_t* k :
         {L"activweb", L"divownerid", L"manholecapid", L"webcurrentrouteid", L"itsecrecid", L"ipspanid", L"glspanid",
          L"glglid", L"laspanid", L"launitid", L"vjspid", L"vjinletid", L"svspid", L"ohspid", L"nuownspid",
          L"arspanid", L"aospanid", L"fxspanid", L"mtspanid", L"oqspanid", L"pareawebid", L"pareastrouteid",
          L"pareaendrouteid", L"ploutstspid", L"ploutendspid", L"sareawebid", L"sareastrouteid", L"sareaendrouteid",
          L"sdispanid", L"dbtspanid", L"execwebid", L"execrouteid", L"execaspid", L"execroadid", L"execspanid",
          L"execuppernodeid", L"execlowernodeid", L"lcrywebid", L"lcryuprouteid", L"lcrylorouteid",
          L"lcrymidrouteid"}) {
      m.emplace(k, true);
    }
    return m;
  }();
  return keys.count(FoldAscii(key)) != 0;
}

// Calls f with the container of the kind (kind must lie in 0..92).
template <class F>
auto VisitDb(CObjectManager& store, int32_t kind, F&& f) {
  switch (kind) {
#define DW_VISIT_DB(num, Kind, copy, orig, set) \
  case num:                                     \
    return f(store.Get##Kind##Db());
    DW_KEEPER_KINDS(DW_VISIT_DB)
#undef DW_VISIT_DB
  }
  return f(store.GetProjectDb());  // not reached: callers check the kind first
}

// The record class of a container (its FindObject gives T*).
template <class Db>
using RecordOf = std::remove_pointer_t<decltype(std::declval<Db&>().FindObject(0))>;

// A record of class T with the id and the start-tag values in constructor order; null when the
// class takes another number of references (which the tests of the writer's start tags rule out).
template <class T>
std::unique_ptr<T> MakeRecord(int32_t id, const int32_t (&v)[3], int count) {
  const auto uid = static_cast<uint32_t>(id);
  switch (count) {
    case 0:
      return std::make_unique<T>(uid);
    case 1:
      if constexpr (requires { T(uid, v[0]); }) return std::make_unique<T>(uid, v[0]);
      break;
    case 2:
      if constexpr (requires { T(uid, v[0], v[1]); }) return std::make_unique<T>(uid, v[0], v[1]);
      break;
    case 3:
      if constexpr (requires { T(uid, v[0], v[1], v[2]); }) return std::make_unique<T>(uid, v[0], v[1], v[2]);
      break;
    default:
      break;
  }
  return nullptr;
}

int32_t HighestIdInStore(const CObjectManager& store) {
  int32_t highest = 0;
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind) highest = store.GetContainer(kind)->GetMaxObjectId(highest);
  return highest;
}

[[noreturn]] void ThrowMessage(uint32_t id, std::initializer_list<std::wstring> arguments = {}) {
  CPipeObjectException e;
  e.SetMessage(dw::xml::FormatFileString(id, arguments));
  throw e;
}

}  // namespace

// ---- SAXHandlers ----

SAXHandlers::SAXHandlers(CObjectManager* store, bool merge)
    : m_pStore(store),
      m_bMerge(merge),
      m_nShift(static_cast<int64_t>(store->GetCurrentObjectId()) + 1),
      m_profile(store->GetProfileObject()),
      m_idKinds(*store) {}

SAXHandlers::~SAXHandlers() = default;

bool SAXHandlers::ReadIdAttribute(const CAttributes& attributes, std::wstring_view name, bool shift,
                                  int32_t& value) const {
  std::wstring text;
  if (!attributes.Get(name, text)) return false;
  int32_t number = 0;
  if (!dw::xml::ParseIntegerText(text, number)) return false;
  value = number;
  if (shift && number != 0) {
    // In 64 bits: a sum past the 32-bit range must fail, not wrap round to a small id.
    const int64_t shifted = static_cast<int64_t>(number) + m_nShift;
    if (shifted >= kIdCeiling) return false;
    value = static_cast<int32_t>(shifted);
  }
  return true;
}

void SAXHandlers::Reject(const std::wstring& element, int32_t id) const {
  CPipeObjectException e;
  e.SetMessage(dw::xml::FormatFileString(kIdsIllegalData, {element, std::to_wstring(id)}));
  throw e;
}

void SAXHandlers::OnStartElement(const std::wstring& name, const CAttributes& attributes) {
  try {
    StartElement(name, attributes);
  } catch (CPipeObjectException& e) {
    // Named with the place of the element refused.
    e.SetMessage(dw::xml::FormatFileString(dw::xml::kIdsRefusedAt, {m_fileName, std::to_wstring(CurrentLine()),
                                                                   std::to_wstring(CurrentColumn()), e.GetMessage()}));
    throw;
  }
}

void SAXHandlers::StartElement(const std::wstring& name, const CAttributes& attributes) {
  if (EqualsNoCase(name, kRootElement) || EqualsNoCase(name, kDataElement)) return;
  ++m_nDepth;
  // A record holds value elements and a value element holds nothing: an element deeper than
  // that is no part of a project (a file nested a hundred thousand levels deep, say).
  if (m_nDepth > 2) {
    CPipeObjectException e;
    e.SetMessage(dw::xml::FormatFileString(dw::xml::kIdsNestedTooDeep, {name, std::to_wstring(m_nDepth)}));
    throw e;
  }
  if (m_nDepth == 2) {
    m_value.clear();
    attributes.Get(kValueAttribute, m_value);
    WriteSubAttribute(ValueName(name));
  } else {
    StartRecord(name, attributes);
  }
}

dw::CAttributeName SAXHandlers::ValueName(const std::wstring& name) {
  const std::size_t kind = m_pCurrent == &m_profile ? 93 : static_cast<std::size_t>(std::max(m_nCurrentKind, 0));
  std::vector<dw::CAttributeName>& names = m_namesByPlace[kind];
  const std::size_t place = m_nPlace++;
  if (place < names.size() && dw::AttributeNameText(names[place]) == name) return names[place];
  const dw::CAttributeName handle = dw::InternFileName(m_names, name);
  if (place < names.size()) {
    names[place] = handle;
  } else if (place == names.size()) {
    names.push_back(handle);
  }
  return handle;
}

namespace {

// A change point, crossing or lateral is placed on its route's spans by the set-up of the first
// calculation or page, which writes the span it lies on and its distance from the span's start
// into it, and rewrites a change point's level with thirteen decimals. Read from a file that does
// not carry them yet, such a record is given room for those values (an id of six digits, a
// distance of eighteen characters, a level of sixteen) beside its own: growing every one of them
// later, and giving the room back after, left their blocks behind as holes in the heap. A record
// that carries the names with the values a new record starts from (a span id of 0, as the
// programs write a point entered in its grid) gets the same room for the texts, the names being
// there already.
struct PlacedRoom {
  std::size_t count = 0;
  std::size_t textBytes = 0;
};
constexpr std::size_t kPlacedTextBytes = 40;

PlacedRoom PlacedRoomOf(int32_t kind, const CPipeObject& record) {
  dw::CAttributeName spanId;
  switch (kind) {
    case objectdata::GLCHANGE: spanId = dw::AttrKey<L"glspanid">(); break;
    case objectdata::INTPOS: spanId = dw::AttrKey<L"ipspanid">(); break;
    case objectdata::LATERAL: spanId = dw::AttrKey<L"laspanid">(); break;
    default: return {};
  }
  const std::optional<dw::CAttributeValue> placed = record.GetSubAttribute().Lookup(spanId);
  if (!placed) return {2, kPlacedTextBytes};
  if (placed->empty() || *placed == std::wstring_view(L"0")) return {0, kPlacedTextBytes};
  return {};
}

}  // namespace

void SAXHandlers::OnEndElement(const std::wstring& name) {
  if (EqualsNoCase(name, kRootElement) || EqualsNoCase(name, kDataElement)) return;
  if (--m_nDepth == 0 && m_pCurrent) {
    // The record is complete: give back the room its attributes grew into, and size the next
    // record of the kind like this one (records of a kind mostly carry the same attributes).
    const std::size_t count = m_pCurrent->GetSubAttribute().size();
    const std::size_t textBytes = m_pCurrent->GetSubAttribute().TextBytes();
    const PlacedRoom placed = m_nCurrentKind >= 0 ? PlacedRoomOf(m_nCurrentKind, *m_pCurrent) : PlacedRoom{};
    const std::size_t wantCount = count + placed.count;
    const std::size_t wantText = textBytes + placed.textBytes;
    // A record reserved with just the room it holds and its placed values keeps its block.
    const bool asReserved = placed.textBytes != 0 && m_reserved.count == wantCount && m_reserved.textBytes >= wantText &&
                            m_reserved.textBytes <= wantText + 8;
    if (!asReserved) {
      m_pCurrent->ShrinkSubAttributes();
      if (placed.textBytes != 0) m_pCurrent->ReserveSubAttributes(wantCount, wantText);
    }
    if (m_nCurrentKind >= 0) {
      SizeHint& hint = m_sizeHints[static_cast<std::size_t>(m_nCurrentKind)];
      hint.count = wantCount;
      hint.textBytes = wantText;
    }
  }
}

void SAXHandlers::StartRecord(const std::wstring& name, const CAttributes& attributes) {
  int32_t id = -1;
  const bool idRead = ReadIdAttribute(attributes, kIdAttribute, m_bMerge, id);
  m_nPlace = 0;
  m_reserved = SizeHint{};
  if (EqualsNoCase(name, L"profile")) {
    m_pCurrent = &m_profile;
    m_nCurrentKind = -1;
    m_bKeepCurrent = false;
    return;
  }
  const int32_t kind = KindOfElement(name);
  if (kind < 0) {
    CPipeObjectException e;
    e.SetMessage(dw::xml::FormatFileString(dw::xml::kIdsUnknownElement, {name}));
    throw e;
  }
  if (!idRead) Reject(name, id);

  const StartTagSpec& spec = StartTagSpecs()[static_cast<std::size_t>(kind)];
  int32_t values[3] = {0, 0, 0};
  for (int i = 0; i < spec.count; ++i) {
    if (!ReadIdAttribute(attributes, spec.names[i], m_bMerge && !spec.isValue[i], values[i])) Reject(name, id);
  }

  RejectIdOfAnotherKind(id, kind);

  const bool repeatedIdMerges = kind == objectdata::AREAOUTQ || kind == objectdata::OUTAREASET;
  CPipeObject* current = VisitDb(*m_pStore, kind, [&](auto& db) -> CPipeObject* {
    using T = RecordOf<decltype(db)>;
    if (repeatedIdMerges) {
      if (T* existing = db.FindObject(id)) {
        m_bKeepCurrent = m_addedRecords.count(existing) == 0;  // it was in the store before the read
        return existing;
      }
    }
    std::unique_ptr<T> record = MakeRecord<T>(id, values, spec.count);
    if (!record) return nullptr;
    const SizeHint& hint = m_sizeHints[static_cast<std::size_t>(kind)];
    if (hint.count != 0) record->ReserveSubAttributes(hint.count, hint.textBytes);
    m_reserved = hint;
    T* stored = record.get();
    if (!db.AddObject(id, record)) return nullptr;  // a refused record is freed with `record`
    m_added.emplace_back(kind, id);
    // Only the kinds whose repeated ids merge ask whether a record came from this read.
    if (repeatedIdMerges) m_addedRecords.insert(stored);
    m_bKeepCurrent = false;
    return stored;
  });
  if (!current) Reject(name, id);
  m_pCurrent = current;
  m_nCurrentKind = kind;
}

void SAXHandlers::RejectIdOfAnotherKind(int32_t id, int32_t kind) {
  const int32_t other = m_idKinds.Claim(id, kind);
  if (other < 0) return;
  // The message names the id as the file has it.
  const int64_t fileId = m_bMerge && id != 0 ? id - m_nShift : id;
  CPipeObjectException e;
  e.SetMessage(dw::xml::FormatFileString(
      dw::xml::kIdsIdOfTwoKinds, {std::to_wstring(fileId), objectdata::Type2Name(other), objectdata::Type2Name(kind)}));
  throw e;
}

void SAXHandlers::NoteUndecodable(const std::wstring& key) {
  if (m_pCurrent == &m_profile) {
    m_undecodable.Note(L"profile", 0, key);
    return;
  }
  const auto id = static_cast<int32_t>(m_pCurrent->GetObjectId());
  const int32_t kind = m_idKinds.KindOf(id);
  m_undecodable.Note(kind < 0 ? std::wstring() : objectdata::Type2Name(kind), id, key);
}

void SAXHandlers::WriteSubAttribute(dw::CAttributeName name) {
  const std::wstring& key = dw::AttributeNameText(name);
  if (!m_pCurrent || !m_pCurrent->ValidateSubAttribute(key, m_value)) return;
  // A file of a newer data version may mean its records differ from what this reader knows: it
  // is refused on its header, whoever reads it (an open, a merge, an import), before a record.
  if (m_pCurrent == &m_profile && EqualsNoCase(key, L"dataver")) dw::RefuseNewerDataVersion(m_value);
  if (m_bWatchUndecodable && dw::CUndecodableValues::Holds(key, m_value)) NoteUndecodable(key);
  if (m_pCurrent != &m_profile) {
    RejectNumberNotFinite(name);
    RejectNumberBeyondLimit(name);
  }
  if (m_bMerge && m_pCurrent != &m_profile && IsReferenceSubAttribute(key)) {
    int64_t reference = dw::xml::LeadingInteger(m_value);
    if (reference != 0) {
      reference += m_nShift;
      if (reference >= kIdCeiling) Reject(key, static_cast<int32_t>(reference - m_nShift));
    }
    m_value = std::to_wstring(reference);
  }
  // Records this read added are taken out whole on failure; older ones get their values back.
  if (m_bKeepCurrent) m_originals.try_emplace(m_pCurrent, m_pCurrent->GetSubAttribute());
  m_pCurrent->WriteSubAttribute(name, m_value);
}

void SAXHandlers::RejectNumberNotFinite(dw::CAttributeName name) {
  // A finite number is written with digits, a point and a sign only, and in at most 309 digits
  // before the point: any other value is looked at more closely.
  const bool plain = m_value.size() <= 300 && std::all_of(m_value.begin(), m_value.end(), [](wchar_t c) {
                       return (c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+' || c == L' ';
                     });
  if (plain || m_nCurrentKind < 0 || m_nCurrentKind >= static_cast<int32_t>(m_definitions.size())) return;
  const auto kind = static_cast<std::size_t>(m_nCurrentKind);
  if (!m_definitionsLooked[kind]) {
    m_definitionsLooked[kind] = true;
    m_definitions[kind] = gpObDefManager == nullptr ? nullptr : gpObDefManager->FindDefValue(objectdata::Type2Name(m_nCurrentKind));
  }
  if (m_definitions[kind] == nullptr) return;
  const auto model = m_definitions[kind]->Lookup(name);
  if (!model) return;
  const std::wstring modelText = model->str();
  wchar_t* end = nullptr;
  std::wcstod(modelText.c_str(), &end);
  if (modelText.empty() || end != modelText.c_str() + modelText.size()) return;
  const double read = std::wcstod(m_value.c_str(), &end);
  if (end == m_value.c_str() || std::isfinite(read)) return;
  const int64_t fileId = m_bMerge ? static_cast<int64_t>(m_pCurrent->GetObjectId()) - m_nShift
                                  : static_cast<int64_t>(m_pCurrent->GetObjectId());
  // A value of a thousand digits is named by its beginning.
  const std::wstring shown = m_value.size() > 40 ? m_value.substr(0, 40) + L"..." : m_value;
  CPipeObjectException e;
  e.SetMessage(dw::xml::FormatFileString(dw::xml::kIdsNumberNotFinite,
                                         {objectdata::Type2Name(m_nCurrentKind), std::to_wstring(fileId),
                                          dw::AttributeNameText(name), shown}));
  throw e;
}

void SAXHandlers::RejectNumberBeyondLimit(dw::CAttributeName name) {
  // Most values have few digits before their point: only a longer one is read as a number.
  std::size_t digits = 0;
  for (const wchar_t c : m_value) {
    if (c == L'.') break;
    if (c >= L'0' && c <= L'9') ++digits;
  }
  if (digits <= 12) return;
  if (name.id >= m_rangeLooked.size()) {
    m_rangeLooked.resize(name.id + 1, 0);
    m_ranges.resize(name.id + 1, nullptr);
  }
  if (m_rangeLooked[name.id] == 0) {
    m_ranges[name.id] = dw::StoredNumberRange(dw::AttributeNameText(name));
    m_rangeLooked[name.id] = m_ranges[name.id] != nullptr ? 1 : 2;
  }
  if (m_rangeLooked[name.id] != 1) return;
  wchar_t* end = nullptr;
  const double read = std::wcstod(m_value.c_str(), &end);
  if (end == m_value.c_str() || !std::isfinite(read) || std::fabs(read) <= dw::kStoredNumberLimit) return;
  const int64_t fileId = m_bMerge ? static_cast<int64_t>(m_pCurrent->GetObjectId()) - m_nShift
                                  : static_cast<int64_t>(m_pCurrent->GetObjectId());
  const std::wstring shown = m_value.size() > 40 ? m_value.substr(0, 40) + L"..." : m_value;
  CPipeObjectException e;
  e.SetMessage(dw::xml::FormatFileString(
      dw::xml::kIdsNumberBeyondLimit, {m_nCurrentKind >= 0 ? objectdata::Type2Name(m_nCurrentKind) : std::wstring(),
                                       std::to_wstring(fileId), dw::AttributeNameText(name), shown,
                                       dw::RangeBoundText(dw::kStoredNumberLimit)}));
  throw e;
}

void SAXHandlers::Commit() {
  m_names.Keep();
  m_pStore->SetProfileObject(m_profile);
  // Only a read that stands lists its records: a failed one has taken them out again.
  for (const auto& [kind, id] : m_added) {
    VisitDb(*m_pStore, kind, [this, id = id](auto& db) {
      if (auto* record = db.FindObject(id)) m_pStore->SaveReadObject(record);
      return true;
    });
  }
}

void SAXHandlers::Undo() {
  for (auto& [record, attributes] : m_originals) record->SetSubAttribute(attributes);
  m_originals.clear();
  for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
    const int32_t id = it->second;
    VisitDb(*m_pStore, it->first, [id](auto& db) {
      if (auto* record = db.FindObject(id)) db.RemoveObject(record);
      return true;
    });
  }
  m_added.clear();
  m_addedRecords.clear();
  m_pCurrent = nullptr;
}

// ---- ZUSaxParser ----

ZUSaxParser::ZUSaxParser(std::wstring fileName, int64_t fileSize, const dw::xml::CLocalFileInputSource& source)
    : m_strFileName(std::move(fileName)), m_nFileSize(fileSize), m_source(source) {}

ZUSaxParser::~ZUSaxParser() { CloseProgress(); }

void ZUSaxParser::CloseProgress() { m_pProgress.reset(); }

void ZUSaxParser::startDocument() {
  CSafeSaxParser::startDocument();
  if (m_nFileSize <= kProgressThreshold) return;
  m_pProgress = dw::GetUserInterface().CreateProgress(ReadLoadingTitle(m_strFileName));
  m_pProgress->SetRange(0, static_cast<int32_t>(std::min<int64_t>(m_nFileSize, INT32_MAX)));
  m_pProgress->PeekAndPump();
}

void ZUSaxParser::endDocument() {
  CloseProgress();
  CSafeSaxParser::endDocument();
}

void ZUSaxParser::startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId,
                               const XMLCh* const elemPrefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList,
                               const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) {
  if (m_pProgress) {
    const uint64_t position = m_source.BytesRead();
    if (position < static_cast<uint64_t>(INT32_MAX)) m_pProgress->SetPos(static_cast<int32_t>(position));
    m_pProgress->PeekAndPump();
    if (!m_pProgress->IsContinue()) {
      CloseProgress();
      ThrowMessage(kIdsCancelled);
    }
  }
  CSafeSaxParser::startElement(elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
}

// ---- CSaxParser ----

CSaxParser::~CSaxParser() = default;

bool CSaxParser::ReadPipeDataFile(const std::wstring& fileName, bool merge, std::wstring& message) {
  return ReadPipeDataFile(dw::AbsolutePathFromText(fileName), merge, message);
}

bool CSaxParser::ReadPipeDataFile(const std::filesystem::path& path, bool merge, std::wstring& message) {
  (void)m_pDefManager;
  dw::xml::RegisterFileStrings();
  std::wstring platformError;
  if (!dw::xml::EnsureXercesPlatform(&platformError)) {
    message = dw::xml::LibraryErrorMessage(platformError);
    return false;
  }
  const dw::xml::CLocalFileInputSource source(path);
  if (!source.IsOpen()) {
    message = source.OpenMessage();
    return false;
  }
  const uint64_t size = source.Size();
  // A UTF-16 file of an odd size ends in half a character, which the parser would pass over.
  if (size % 2 == 1 && source.HasUtf16Mark()) {
    message = dw::xml::FormatFileString(dw::xml::kIdsUtf16OddSize, {source.DisplayName(), std::to_wstring(size)});
    return false;
  }
  ZUSaxParser parser(source.DisplayName(), static_cast<int64_t>(size), source);
  SAXHandlers handler(m_pStore, merge);
  handler.SetFileName(source.DisplayName());
  if (source.Encoding() == dw::xml::SourceEncoding::Cp932) handler.WatchUndecodableBytes();
  parser.setDocumentHandler(&handler);
  parser.setErrorHandler(&handler);
  parser.setEntityResolver(&handler);

  bool ok = false;
  try {
    ok = dw::xml::ParseLocalFile(parser, source, message);
  } catch (const CPipeObjectException& e) {
    message = e.GetMessage();
  } catch (...) {
    handler.Undo();
    throw;
  }
  if (!ok) {
    handler.Undo();
    return false;
  }
  handler.Commit();
  handler.UndecodableValues().Report(source.DisplayName());
  return true;
}

// ---- CDuplicateWebDlg ----

CDuplicateWebDlg::CDuplicateWebDlg(std::wstring name) : m_strName(name), m_strShownName(std::move(name)) {}

int32_t CDuplicateWebDlg::DoModal() {
  // A name that is not empty, differs from the one shown and no other web has.
  std::wstring suggestion;
  for (int32_t n = 2;; ++n) {
    suggestion = m_strShownName + (m_strShownName.empty() ? L"(" : L" (") + std::to_wstring(n) + L")";
    if (m_takenNames.count(suggestion) == 0) break;
  }
  dw::TaskDialogSpec spec;
  spec.title = dw::xml::LoadFileString(dw::xml::kIdsDuplicateWebCaption);
  spec.mainInstruction = dw::xml::LoadFileString(dw::xml::kIdsDuplicateWebInstruction);
  spec.content = L"\"" + m_strShownName + L"\"\n" + dw::xml::LoadFileString(dw::xml::kIdsDuplicateWebChange);
  spec.icon = dw::MsgIcon::Warning;
  spec.commandButtons.push_back({1, dw::xml::FormatFileString(dw::xml::kIdsDuplicateWebRename, {suggestion})});
  spec.cancelButton = false;
  spec.defaultButton = 1;
  if (dw::GetUserInterface().TaskDialog(spec) != 1) return 2;
  m_strName = suggestion;
  return 1;
}

// ---- the read ----

namespace dw {

std::unique_ptr<IProgress> LoadingProgressAfterRead(const std::wstring& path) {
  xml::RegisterFileStrings();
  std::error_code ec;
  const auto size = std::filesystem::file_size(AbsolutePathFromText(path), ec);
  if (ec || static_cast<int64_t>(size) <= kProgressThreshold) return nullptr;
  std::unique_ptr<IProgress> progress = GetUserInterface().CreateProgress(ReadLoadingTitle(path));
  progress->OfferNoCancel();
  progress->SetRange(0, 1);
  progress->SetPos(1);
  return progress;
}

bool CreatePipeObjectFromFile(CObjectManager& store, const std::wstring& path, std::wstring& message, bool merge) {
  xml::RegisterFileStrings();
  std::error_code ec;
  const std::filesystem::path absolute = AbsolutePathFromText(path);
  if (!std::filesystem::exists(std::filesystem::status(absolute, ec))) {
    message = xml::FormatFileString(kIdsFileNotFound, {path});
    return false;
  }

  CSaxParser context(&store);
  if (!context.ReadPipeDataFile(absolute, merge, message)) return false;
  store.SetCurrentObjectId(HighestIdInStore(store));

  // Every web name unique: the person names each web whose name an earlier web has (all webs of
  // the store, not only those just read). Leaving the question unanswered offers it again. The
  // order is that of CheckDuplicateWebName asked again after each answer (the names repeated
  // first in the store's order, each later web of a name in turn), found in one pass: a new name
  // is never taken, so no answer makes a new repeat.
  std::unordered_map<std::wstring, std::vector<CWeb*>> byName;
  std::vector<const std::vector<CWeb*>*> byFirstWeb;  // each name's webs, in the order of its first one
  std::unordered_set<std::wstring> taken;
  for (CWeb* web : store.GetWebDb()) {
    std::wstring name = web->GetSubAttribute(L"webname");
    std::vector<CWeb*>& same = byName[name];
    if (same.empty()) byFirstWeb.push_back(&same);
    same.push_back(web);
    taken.insert(std::move(name));
  }
  for (const std::vector<CWeb*>* same : byFirstWeb) {
    for (size_t i = 1; i < same->size(); ++i) {
      CWeb* web = (*same)[i];
      for (;;) {
        CDuplicateWebDlg dialog(web->GetSubAttribute(L"webname"));
        dialog.m_takenNames = std::move(taken);
        const bool answered = dialog.DoModal() == 1;
        taken = std::move(dialog.m_takenNames);
        if (!answered) continue;
        web->WriteSubAttribute(L"webname", dialog.m_strName);
        taken.insert(dialog.m_strName);
        break;
      }
    }
  }
  return true;
}

}  // namespace dw
