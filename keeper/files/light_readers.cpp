/*
 * Reads data files through SAX handlers that keep only the wanted records or the header values. A
 * reader function builds a handler and passes it to ParseWithHandlers, which prepares the XML
 * library, runs the parse and turns the ways it can end into true, or false with a message. The
 * handlers feed each element to their CLightReadChecks first and then pick what they want by name
 * and by whether they are inside their record. Results wait in the handler until the parse has
 * succeeded; the exception is an invalid header value, which commits the values before it.
 */
#include "keeper/files/light_readers.h"

#include <algorithm>

#include "base/files/path_text.h"
#include "keeper/files/pipe_object_exception.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/files/xml/integer_text.h"
#include "keeper/files/xml/local_input_source.h"
#include "keeper/files/xml/safe_sax_parser.h"
#include "keeper/files/xml/xerces_platform.h"
#include "keeper/files/xml/xml_text.h"
#include "records/base/object_types.h"
#include "records/base/file_profile.h"
#include "records/kinds/record_classes.h"

using dw::xml::CAttributes;
using dw::xml::EqualsNoCase;

namespace {

constexpr uint32_t kIdsProfileInvalid = 119;  // "Profile data is invalid."

[[noreturn]] void ThrowProfileInvalid() {
  CPipeObjectException e;
  e.SetMessage(dw::xml::LoadFileString(kIdsProfileInvalid));
  throw e;
}

bool RunCollector(const std::wstring& path, SAXPipeObjHandlers& handler, dw::OwnedRecordList& records,
                  std::wstring& message) {
  // A failed parse leaves here, before the names are kept and before the caller's list is touched.
  // The splice then moves the list nodes, and ownership of the records goes with them.
  if (!ParseWithHandlers(path, &handler, message, &handler.Checks())) return false;
  handler.FileNames().Keep();
  records.splice(records.end(), handler.Records());
  return true;
}

}  // namespace

// ---- CLightReadChecks ----

void CLightReadChecks::OnStartElement(const std::wstring& name, const CAttributes& attributes) {
  ++m_depth;
  if (EqualsNoCase(name, L"pipedata")) {
    // With "pipedata" as the root, m_depth is 1 here and the records are expected at depth 2,
    // their sub-attributes at depth 3.
    m_recordDepth = m_depth + 1;
    return;
  }
  if (m_depth == m_recordDepth) {
    // Cleared before the kind is known, so that the children of an unrecognised element are not
    // reported under the record before it.
    m_kindName.clear();
    m_id = 0;
    if (EqualsNoCase(name, L"profile")) {
      m_kindName = L"profile";
      return;
    }
    const int32_t kind = objectdata::Name2Type(name);
    std::wstring text;
    int32_t id = 0;
    if (kind < 0 || !attributes.Get(L"id", text) || !dw::xml::ParseIntegerText(text, id)) return;
    m_kindName = name;
    m_id = id;
    // A negative result means no conflict. If id 12 was claimed by one kind and comes again under
    // another, the result is the first kind, which the message names beside the present element.
    const int32_t other = m_idKinds.Claim(id, kind);
    if (other < 0) return;
    CPipeObjectException e;
    e.SetMessage(dw::xml::FormatFileString(dw::xml::kIdsIdOfTwoKinds,
                                           {std::to_wstring(id), objectdata::Type2Name(other), name}));
    throw e;
  }
  if (m_watchUndecodable && m_depth == m_recordDepth + 1 && !m_kindName.empty()) {
    std::wstring contents;
    attributes.Get(L"contents", contents);
    if (dw::CUndecodableValues::Holds(name, contents)) m_undecodable.Note(m_kindName, m_id, name);
  }
}

void CLightReadChecks::OnEndElement() { --m_depth; }

SAXEndElementException::SAXEndElementException() : xercesc::SAXException(u"") {}

bool ParseWithHandlers(const std::wstring& path, dw::xml::CSaxHandler* handler, std::wstring& message,
                       CLightReadChecks* checks) {
  std::wstring platformError;
  // Xerces must be initialised before a parser object is built, so this comes ahead of every other
  // step.
  if (!dw::xml::EnsureXercesPlatform(&platformError)) {
    message = dw::xml::LibraryErrorMessage(platformError);
    return false;
  }
  dw::xml::CSafeSaxParser parser;
  dw::xml::CStrictSaxHandler fallback;
  // One object takes the parser's content, its errors and its entity requests; without a caller's
  // handler the strict one still does so.
  dw::xml::CSaxHandler* h = handler ? handler : &fallback;
  parser.setDocumentHandler(h);
  parser.setErrorHandler(h);
  parser.setEntityResolver(h);
  const dw::xml::CLocalFileInputSource source(dw::AbsolutePathFromText(path));
  if (checks != nullptr && source.Encoding() == dw::xml::SourceEncoding::Cp932) checks->WatchUndecodableBytes();
  bool ok = false;
  try {
    ok = dw::xml::ParseLocalFile(parser, source, message);
  } catch (const SAXEndElementException&) {
    ok = true;
  } catch (const CPipeObjectException& e) {
    ok = e.GetMessage().empty();
    if (!ok) message = e.GetMessage();
  }
  if (ok && checks != nullptr) checks->Report(source.DisplayName());
  return ok;
}

// ---- SAXPipeObjHandlers ----

SAXPipeObjHandlers::SAXPipeObjHandlers(std::wstring elementName) : m_elementName(std::move(elementName)) {}

SAXPipeObjHandlers::~SAXPipeObjHandlers() = default;

void SAXPipeObjHandlers::AddMainAttribute(const std::wstring& name) { m_mainAttributes.emplace_back(name, 0); }

void SAXPipeObjHandlers::AddCollectedKey(const std::wstring& key) { m_collected.emplace_back(key, std::wstring()); }

int32_t SAXPipeObjHandlers::MainAttribute(const std::wstring& name) const {
  for (const auto& [n, v] : m_mainAttributes) {
    if (n == name) return v;
  }
  return 0;
}

// Blanks the values but keeps the entries: the registered keys must serve the next record, and the
// positions held in SAXDFormHandlers's m_collectedAt must stay right.
void SAXPipeObjHandlers::ResetValues() {
  for (auto& entry : m_mainAttributes) entry.second = 0;
  for (auto& entry : m_collected) entry.second.clear();
}

void SAXPipeObjHandlers::OnStartElement(const std::wstring& name, const CAttributes& attributes) {
  // Comes before the m_stopped test, as in OnEndElement: the checks count depth, and a start
  // without its end, or the reverse, would shift every later record.
  m_checks.OnStartElement(name, attributes);
  if (m_stopped) return;
  // The header's data version comes before any record: a newer one ends the read with nothing.
  if (!m_inside && EqualsNoCase(name, L"dataver")) {
    std::wstring version;
    if (attributes.Get(L"contents", version)) dw::RefuseNewerDataVersion(version);
  }
  if (m_inside) {
    CollectSubAttribute(name, attributes);
  } else if (EqualsNoCase(name, m_elementName)) {
    ResetValues();
    ReadMainAttributes(attributes);
    m_inside = true;
  }
}

void SAXPipeObjHandlers::OnEndElement(const std::wstring& name) {
  m_checks.OnEndElement();
  if (m_stopped || !m_inside || !EqualsNoCase(name, m_elementName)) return;
  std::unique_ptr<CPipeObject> record = CreateRecord();
  // The pointer is taken before the move empties record; the object then lives in m_records, so
  // OnRecordEnd can still use it.
  CPipeObject* made = record.get();
  if (record) {
    StoreSubAttributes(*record);
    m_records.push_back(std::move(record));
  }
  m_inside = false;
  OnRecordEnd(made);
}

void SAXPipeObjHandlers::ReadMainAttributes(const CAttributes& attributes) {
  for (auto& [name, value] : m_mainAttributes) {
    std::wstring text;
    int32_t number = 0;
    // A missing or unreadable number leaves the 0 that ResetValues put there.
    if (attributes.Get(name, text) && dw::xml::ParseIntegerText(text, number)) value = number;
  }
}

void SAXPipeObjHandlers::CollectSubAttribute(const std::wstring& name, const CAttributes& attributes) {
  for (auto& [key, value] : m_collected) {
    // Keys are compared with regard to case, unlike the record's element name. When an element
    // repeats, its last contents win; a repeat without contents keeps the earlier value.
    if (key != name) continue;
    std::wstring contents;
    if (attributes.Get(L"contents", contents)) value = std::move(contents);
    return;
  }
}

void SAXPipeObjHandlers::StoreSubAttributes(CPipeObject& record) {
  // Every registered key is written, also one the element lacked, which then gets an empty value.
  for (const auto& [key, value] : m_collected) record.WriteSubAttribute(key, value);
}

void SAXPipeObjHandlers::OnRecordEnd(CPipeObject*) {}

// ---- SAXDBHandlers ----

SAXDBHandlers::SAXDBHandlers(int32_t catalogueFlag)
    : SAXPipeObjHandlers(catalogueFlag == 1 ? L"manhole" : L"section"), m_catalogueFlag(catalogueFlag) {
  if (m_catalogueFlag == 1) {
    AddCollectedKey(L"mhcode");
    AddCollectedKey(L"mhname");
  } else {
    AddMainAttribute(L"setype");
    AddCollectedKey(L"sekeyword");
    AddCollectedKey(L"sename");
  }
}

std::unique_ptr<CPipeObject> SAXDBHandlers::CreateRecord() {
  if (m_catalogueFlag == 1) return std::make_unique<CManHole>(0);
  // The type is a constructor argument, so the record can only be built once the start tag has
  // been read.
  return std::make_unique<CSection>(0, MainAttribute(L"setype"));
}

// ---- SAXDFormHandlers ----

SAXDFormHandlers::SAXDFormHandlers(bool allKeys) : SAXPipeObjHandlers(L"drawformdat"), m_allKeys(allKeys) {
  if (!m_allKeys) AddCollectedKey(L"dformname");
}

std::unique_ptr<CPipeObject> SAXDFormHandlers::CreateRecord() { return std::make_unique<CDrawformdat>(0); }

void SAXDFormHandlers::CollectSubAttribute(const std::wstring& name, const CAttributes& attributes) {
  if (!m_allKeys) {
    SAXPipeObjHandlers::CollectSubAttribute(name, attributes);
    return;
  }
  std::wstring contents;
  // An element without contents adds no entry at all in this mode.
  if (!attributes.Get(L"contents", contents)) return;
  auto& collected = CollectedKeys();
  // The position is the list's size before the append: the first name gets 0, the second 1, and a
  // repeat of the first finds 0 and replaces that value. Indexes stay right when the vector grows,
  // where pointers would not.
  const auto [at, added] = m_collectedAt.try_emplace(dw::InternFileName(FileNames(), name).id, collected.size());
  if (added) {
    collected.emplace_back(name, std::move(contents));
  } else {
    collected[at->second].second = std::move(contents);
  }
}

void SAXDFormHandlers::OnRecordEnd(CPipeObject* record) {
  if (record) StopCollecting();
}

// ---- SAXProfileHandlers ----

SAXProfileHandlers::SAXProfileHandlers(CFileProfile& profile, bool headerOnly)
    : m_target(profile), m_read(std::make_unique<CFileProfile>(profile)), m_headerOnly(headerOnly) {}

SAXProfileHandlers::~SAXProfileHandlers() = default;

void SAXProfileHandlers::Commit() { m_target.Copy(m_read.get()); }

// Commits before throwing because ReadProfileFile returns on a failed parse without reaching its
// own Commit.
void SAXProfileHandlers::ThrowInvalid() {
  // The values applied before the one that failed stay, as they always have.
  Commit();
  ThrowProfileInvalid();
}

void SAXProfileHandlers::OnStartElement(const std::wstring& name, const CAttributes& attributes) {
  m_checks.OnStartElement(name, attributes);
  if (!m_insideHeader) {
    if (!m_headerRead && EqualsNoCase(name, L"profile")) m_insideHeader = true;
    return;
  }
  CFileProfile& profile = *m_read;
  std::wstring value;
  attributes.GetNoCase(L"contents", value);
  int32_t number = 0;
  if (EqualsNoCase(name, L"appname")) {
    profile.SetAppName(value.c_str());
  } else if (EqualsNoCase(name, L"version")) {
    profile.SetVersion(value.c_str());
  } else if (EqualsNoCase(name, L"date")) {
    profile.SetDate(value.c_str());
  } else if (EqualsNoCase(name, L"time")) {
    profile.SetTime(value.c_str());
  } else if (EqualsNoCase(name, L"tarappname")) {
    profile.SetTarAppName(value.c_str());
  } else if (EqualsNoCase(name, L"tarappversion")) {
    profile.SetTarAppVersion(value.c_str());
  } else if (EqualsNoCase(name, L"intention")) {
    if (!dw::xml::ParseIntegerText(value, number)) ThrowInvalid();
    profile.SetIntention(number);
  } else if (EqualsNoCase(name, L"maxobjectid")) {
    if (!dw::xml::ParseIntegerText(value, number)) ThrowInvalid();
    profile.SetMaxObjectId(number);
  } else if (EqualsNoCase(name, L"dataver")) {
    // Unlike intention and maxobjectid, this value has no failure test here; what LeadingInteger
    // returns is stored.
    profile.SetDataver(dw::xml::LeadingInteger(value));
  } else {
    // An unknown element inside the header ends the read, so a new header key needs its own branch
    // above before files may carry it.
    ThrowInvalid();
  }
}

void SAXProfileHandlers::OnEndElement(const std::wstring& name) {
  m_checks.OnEndElement();
  if (!m_insideHeader || !EqualsNoCase(name, L"profile")) return;
  m_insideHeader = false;
  m_headerRead = true;  // the rest of the file is read for the checks only
  // ParseWithHandlers catches this as a successful end.
  if (m_headerOnly) throw SAXEndElementException();
}

// ---- the readers ----

namespace dw {

bool ReadSectionFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message) {
  SAXDBHandlers handler(0);
  return RunCollector(path, handler, records, message);
}

bool ReadManholeFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message) {
  SAXDBHandlers handler(1);
  return RunCollector(path, handler, records, message);
}

bool ReadDrawformdatFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message, bool allKeys) {
  SAXDFormHandlers handler(allKeys);
  return RunCollector(path, handler, records, message);
}

bool ReadProfileFile(const std::wstring& path, CFileProfile& profile, std::wstring& message) {
  SAXProfileHandlers handler(profile);
  if (!ParseWithHandlers(path, &handler, message, &handler.Checks())) return false;
  handler.Commit();
  return true;
}

bool ReadProfileHeader(const std::wstring& path, CFileProfile& profile, std::wstring& message) {
  SAXProfileHandlers handler(profile, true);
  // Passing null turns off the watch for undecodable bytes and the warning; the handler still
  // feeds its own checks up to the header's end.
  if (!ParseWithHandlers(path, &handler, message, nullptr)) return false;
  handler.Commit();
  return true;
}

}  // namespace dw
