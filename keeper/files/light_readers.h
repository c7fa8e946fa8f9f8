#pragma once
// The light readers of the data files: they read a catalogue's entries, the first drawing format
// or the header record without filling a store, and share one parse routine with the defaults
// file. Each call builds its own parser and handler; none changes the current directory or
// shows progress, and any problem the parser reports (a warning or recoverable error too) ends
// the parse with a message.
//
// Names and values reach the handlers as std::wstring converted straight from the parser's
// UTF-16: a catalogue entry whose name holds a character outside code page 932 keeps it.
#include <xercesc/sax/SAXException.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "keeper/files/read_checks.h"
#include "keeper/files/xml/sax_handler.h"

class CPipeObject;
class CFileProfile;

namespace dw {
// Records handed over to a caller, who owns them.
using OwnedRecordList = std::list<std::unique_ptr<CPipeObject>>;
}  // namespace dw

// The checks every reader of a data file makes, the light ones included: one id is never given
// to records of two kinds (the read fails with "ID=%d is used by both %s and %s."), and in a code
// page 932 file the values holding bytes the code page does not define are counted, the first
// named (kind, id, attribute) in one warning after the read. Fed with every element of the file.
class CLightReadChecks {
 public:
  void WatchUndecodableBytes() { m_watchUndecodable = true; }
  // Throws CPipeObjectException for an id already given to another kind.
  void OnStartElement(const std::wstring& name, const dw::xml::CAttributes& attributes);
  void OnEndElement();
  // Shows the warning about undecodable values, when there is one.
  void Report(const std::wstring& fileName) const { m_undecodable.Report(fileName); }
  const dw::CUndecodableValues& UndecodableValues() const { return m_undecodable; }

 private:
  int32_t m_depth = 0;
  int32_t m_recordDepth = -1;  // the depth of the records: one below "pipedata"
  std::wstring m_kindName;     // of the record being read; empty outside a known kind
  int32_t m_id = 0;
  bool m_watchUndecodable = false;
  dw::CIdKindRegister m_idKinds;
  dw::CUndecodableValues m_undecodable;
};

// Thrown by a handler to end a parse early with success.
class SAXEndElementException : public xercesc::SAXException {
 public:
  SAXEndElementException();
};

// Parses the file at path (relative to the current directory, or absolute; backslashes count
// as separators) with the handler, or with none. True when the parse ran to its end, or a
// handler ended it with SAXEndElementException or with a CPipeObjectException whose text is
// empty. Otherwise false with the message: the parser's two parse-error messages, or the text
// of the handler's CPipeObjectException.
// With checks, every element also goes through them (the handler feeds them), undecodable bytes
// are watched in a code page 932 file and their warning is shown after a successful parse.
bool ParseWithHandlers(const std::wstring& path, dw::xml::CSaxHandler* handler, std::wstring& message,
                       CLightReadChecks* checks = nullptr);

// Collects one record per element of one name (compared without regard to case) with the values
// of the start-tag attributes and the sub-attribute elements it was built to read. Every record
// starts from the registered values (0 and empty): a value an element lacks is not taken over
// from the record before it.
class SAXPipeObjHandlers : public dw::xml::CStrictSaxHandler {
 public:
  explicit SAXPipeObjHandlers(std::wstring elementName);
  ~SAXPipeObjHandlers() override;

  // Registers a start-tag attribute to read as an integer, or a sub-attribute key to collect.
  void AddMainAttribute(const std::wstring& name);
  void AddCollectedKey(const std::wstring& key);

  // The records made so far, in file order; the caller takes them over.
  dw::OwnedRecordList& Records() { return m_records; }
  CLightReadChecks& Checks() { return m_checks; }
  // The attribute names the file brings into the process-wide table (bounded per read).
  dw::CFileAttributeNames& FileNames() { return m_names; }

  void OnStartElement(const std::wstring& name, const dw::xml::CAttributes& attributes) override;
  void OnEndElement(const std::wstring& name) override;

 protected:
  // The record for a finished element, or null.
  virtual std::unique_ptr<CPipeObject> CreateRecord() = 0;
  virtual void ReadMainAttributes(const dw::xml::CAttributes& attributes);
  virtual void CollectSubAttribute(const std::wstring& name, const dw::xml::CAttributes& attributes);
  virtual void StoreSubAttributes(CPipeObject& record);
  virtual void OnRecordEnd(CPipeObject* record);

  // The current value of a main attribute (0 when not registered or not read).
  int32_t MainAttribute(const std::wstring& name) const;
  std::vector<std::pair<std::wstring, std::wstring>>& CollectedKeys() { return m_collected; }
  // No further record is collected; the rest of the file is still checked.
  void StopCollecting() { m_stopped = true; }

 private:
  void ResetValues();

  CLightReadChecks m_checks;
  bool m_stopped = false;

  std::wstring m_elementName;
  std::vector<std::pair<std::wstring, int32_t>> m_mainAttributes;
  std::vector<std::pair<std::wstring, std::wstring>> m_collected;
  bool m_inside = false;
  dw::OwnedRecordList m_records;
  dw::CFileAttributeNames m_names;
};

// The entries of a pipe-section catalogue (catalogue flag 0: "section" with "setype",
// "sekeyword" and "sename") or a manhole catalogue (flag 1: "manhole" with "mhcode" and
// "mhname"), as records with id 0.
class SAXDBHandlers : public SAXPipeObjHandlers {
 public:
  explicit SAXDBHandlers(int32_t catalogueFlag);

 protected:
  std::unique_ptr<CPipeObject> CreateRecord() override;

 private:
  int32_t m_catalogueFlag;
};

// The first drawing format ("drawformdat") of a file: with the all-keys flag clear only its name
// ("dformname"), with it set every sub-attribute. Later records are not collected, but the rest
// of the file is read for the checks.
class SAXDFormHandlers : public SAXPipeObjHandlers {
 public:
  explicit SAXDFormHandlers(bool allKeys);

 protected:
  std::unique_ptr<CPipeObject> CreateRecord() override;
  void CollectSubAttribute(const std::wstring& name, const dw::xml::CAttributes& attributes) override;
  void OnRecordEnd(CPipeObject* record) override;

 private:
  bool m_allKeys;
  // With all keys: where each name stands in the collected list (a record may name many).
  std::unordered_map<uint32_t, std::size_t> m_collectedAt;
};

// Reads the header record ("profile") of a file into a header record; the rest of the file is
// read for the checks only.
class SAXProfileHandlers : public dw::xml::CStrictSaxHandler {
 public:
  // Reads into a copy of profile; Commit hands the values over. With headerOnly the parse ends
  // where the header ends, and nothing after it is read or checked.
  explicit SAXProfileHandlers(CFileProfile& profile, bool headerOnly = false);
  ~SAXProfileHandlers() override;
  void OnStartElement(const std::wstring& name, const dw::xml::CAttributes& attributes) override;
  void OnEndElement(const std::wstring& name) override;
  CLightReadChecks& Checks() { return m_checks; }
  // Writes the values read into the caller's header record.
  void Commit();

 private:
  [[noreturn]] void ThrowInvalid();

  CFileProfile& m_target;
  std::unique_ptr<CFileProfile> m_read;
  bool m_insideHeader = false;
  bool m_headerRead = false;
  bool m_headerOnly = false;
  CLightReadChecks m_checks;
};

namespace dw {

// The readers themselves, for the store's static members (ReadSection, ReadManhole,
// ReadDrawformdat) and GetProfileFromFile. On success the records are appended to the list in
// file order; on failure the list is left as it was and the message says why.
bool ReadSectionFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message);
bool ReadManholeFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message);
bool ReadDrawformdatFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message, bool allKeys);
// Reads the header of the file into profile (keys added or replaced); the rest of the file is
// read for the checks only. A header value that fails its check ends the read with "Profile data is invalid."
// and leaves the values applied before it.
bool ReadProfileFile(const std::wstring& path, CFileProfile& profile, std::wstring& message);
// The header alone, as ReadProfileFile reads it, without reading or checking the rest of the
// file: what a caller needs to refuse a file by its version before reading its records.
bool ReadProfileHeader(const std::wstring& path, CFileProfile& profile, std::wstring& message);

}  // namespace dw
