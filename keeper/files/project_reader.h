#pragma once
// The reader of the data files (projects, catalogues, drawing formats): a file in the layout of
// project_writer.h read into a store, as a plain read (into an empty store) or a merge read,
// which adds the file's records to a filled store with every id of the file shifted above the
// ids already in use.
//
// The parser streams the file: each record element becomes a record of the store as soon as its
// start tag arrives, and its sub-attribute elements fill it as they follow. Files above
// 1,000,000 bytes show a cancellable progress window.
//
// A read that fails (a malformed file, a rejected element, a cancel) leaves the store as it was
// before the read: the records it added are taken out again, records it had changed get their
// attributes back, and the header record and the id counter keep their values. Records that
// were in the store keep their addresses.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/files/read_checks.h"
#include "keeper/files/xml/safe_sax_parser.h"
#include "keeper/files/xml/sax_handler.h"
#include "records/base/attribute_map.h"
#include "records/base/file_attribute_names.h"
#include "records/base/file_profile.h"
#include "records/base/value_ranges.h"

class CObjectManager;
class CObDefManager;
class CPipeObject;

// The document handler of a read: turns record elements into records of the store and their
// sub-attribute elements into attributes. Parse errors other than fatal ones are ignored.
class SAXHandlers : public dw::xml::CSaxHandler {
 public:
  SAXHandlers(CObjectManager* store, bool merge);
  ~SAXHandlers() override;

  void OnStartElement(const std::wstring& name, const dw::xml::CAttributes& attributes) override;
  void OnEndElement(const std::wstring& name) override;

  // Reads an id attribute: it must be present and pass IsIntegerText (and fit in 32 bits). With
  // shift set, a value that is not 0 is raised by the store's id counter plus 1; a sum of
  // 2147483647 or more fails and value keeps the unshifted number.
  bool ReadIdAttribute(const dw::xml::CAttributes& attributes, std::wstring_view name, bool shift,
                       int32_t& value) const;

  // Watches the values for bytes the code page could not decode (a Shift-JIS file).
  void WatchUndecodableBytes() noexcept { m_bWatchUndecodable = true; }
  const dw::CUndecodableValues& UndecodableValues() const noexcept { return m_undecodable; }

  // The file as the messages name it: a refusal of the handler names the file, the line and the
  // column of the element it refused, then what is wrong there.
  void SetFileName(std::wstring name) { m_fileName = std::move(name); }

  // After a successful parse: the header values read become the store's header record.
  void Commit();
  // After a failed parse: the store goes back to what it held before the read.
  void Undo();

 private:
  [[noreturn]] void Reject(const std::wstring& element, int32_t id) const;
  // Throws when a record of another kind holds the id already.
  void RejectIdOfAnotherKind(int32_t id, int32_t kind);
  // Counts a value of the current record that holds bytes the code page could not decode.
  void NoteUndecodable(const std::wstring& key);
  void StartRecord(const std::wstring& name, const dw::xml::CAttributes& attributes);
  // Stores the value read (m_value) under the name in the current record.
  void WriteSubAttribute(dw::CAttributeName name);
  // Throws when the record definitions give the current record's attribute a number and the
  // value read begins with one that is not finite ("inf", "nan", "1e999"): every reader of the
  // value would take that for the number.
  void RejectNumberNotFinite(dw::CAttributeName name);
  // Throws when the attribute is a number of the stored ranges (records/base/value_ranges.h) and
  // the value read lies beyond their limit (a 309-digit length): no reader could work with it.
  void RejectNumberBeyondLimit(dw::CAttributeName name);
  void StartElement(const std::wstring& name, const dw::xml::CAttributes& attributes);

  // The size of the last record of a kind, to reserve for the next one.
  struct SizeHint {
    std::size_t count = 0;
    std::size_t textBytes = 0;
  };

  // The name handle of a value element, by the element's name and its place in the record.
  dw::CAttributeName ValueName(const std::wstring& name);

  CObjectManager* m_pStore;
  CPipeObject* m_pCurrent = nullptr;
  // The names of the last record of each kind (the header record last), by their place: records
  // of a kind list mostly the same names in the same order, so a name is mostly found here with
  // one compare instead of a look-up in the name table.
  std::array<std::vector<dw::CAttributeName>, 94> m_namesByPlace;
  std::size_t m_nPlace = 0;  // the place of the next value element in the current record
  int32_t m_nCurrentKind = -1;  // the kind of m_pCurrent; -1 for the header record
  std::wstring m_value;         // the value being read, its room reused from one to the next
  std::array<SizeHint, 93> m_sizeHints{};
  // What the record being read was reserved with (nothing: a record made without a hint, or one
  // that a repeated id merges into).
  SizeHint m_reserved{};
  bool m_bMerge;
  int32_t m_nDepth = 0;
  // The attribute names this read adds to the process-wide name table, within its budget.
  dw::CFileAttributeNames m_names;
  int64_t m_nShift;                // the id counter plus 1 when the read began
  CFileProfile m_profile;          // the header record, written into the store on success
  std::vector<std::pair<int32_t, int32_t>> m_added;  // kind and id of every record added
  std::unordered_set<const CPipeObject*> m_addedRecords;  // those of the kinds whose repeated ids merge
  // The attributes of records that were in the store before the read, kept before their first
  // change (the repeated-id rule of the area outflows lets a file add to an existing record).
  std::map<CPipeObject*, dw::CAttributeMap> m_originals;
  bool m_bKeepCurrent = false;  // the current record is such an older record
  dw::CIdKindRegister m_idKinds;  // one id, one kind: across the store and the file
  bool m_bWatchUndecodable = false;
  dw::CUndecodableValues m_undecodable;
  // The record definitions' values of each kind, looked up on the first value that needs them.
  std::array<const dw::CAttributeMap*, 93> m_definitions{};
  std::array<bool, 93> m_definitionsLooked{};
  // The stored range of each attribute name (by its handle), looked up on its first value: 1 has
  // one (in m_ranges), 2 has none.
  std::vector<uint8_t> m_rangeLooked;
  std::vector<const dw::ValueRange*> m_ranges;
  std::wstring m_fileName;
};

// The parser of a read: the safe parser with a progress window for files above 1,000,000 bytes.
class ZUSaxParser : public dw::xml::CSafeSaxParser {
 public:
  ZUSaxParser(std::wstring fileName, int64_t fileSize, const dw::xml::CLocalFileInputSource& source);
  ~ZUSaxParser() override;

  void startDocument() override;
  void endDocument() override;
  void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId, const XMLCh* const elemPrefix,
                    const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList, const XMLSize_t attrCount,
                    const bool isEmpty, const bool isRoot) override;

  void CloseProgress();

 private:
  std::wstring m_strFileName;
  int64_t m_nFileSize;
  const dw::xml::CLocalFileInputSource& m_source;
  std::unique_ptr<dw::IProgress> m_pProgress;
};

// One read of one file into one store.
class CSaxParser {
 public:
  explicit CSaxParser(CObjectManager* store, CObDefManager* defaults = nullptr)
      : m_pStore(store), m_pDefManager(defaults) {}
  virtual ~CSaxParser();

  // Parses the file (absolute, or relative to the current directory, which is never changed).
  // False with the reason in message; the store is then as it was before the call.
  bool ReadPipeDataFile(const std::wstring& fileName, bool merge, std::wstring& message);
  // The same for a path already made absolute and normal (AbsolutePathFromText).
  bool ReadPipeDataFile(const std::filesystem::path& file, bool merge, std::wstring& message);

 private:
  CObjectManager* m_pStore;
  CObDefManager* m_pDefManager;
};

// The question for a network name that another web of the store already has: it offers a name
// that no web has, through the user interface of dwbase.
class CDuplicateWebDlg {
 public:
  explicit CDuplicateWebDlg(std::wstring name);
  // 1 (OK) with the new name in m_strName, or 2 when the person closed the question.
  int32_t DoModal();

  std::wstring m_strName;       // the name being edited
  std::wstring m_strShownName;  // the name shown when the question opened
  std::unordered_set<std::wstring> m_takenNames;  // names no answer may give
};

namespace dw {

// Reads the data file into the store; with merge the file's ids are shifted above the store's.
// On success the id counter becomes the highest id in the store and every web name is made
// unique (asking the person for each repeated one). On failure false with the reason in message
// ("Can not find the file ...", a parse error, "<element> ID=<id> data is illegal.",
// "ID=<id> is used by both <kind> and <kind>.", "Cancelled reading.") and the store as it was.
// A Shift-JIS file with bytes that code page 932 does not define still reads; a warning through
// the user interface names the first value concerned and how many there are.
bool CreatePipeObjectFromFile(CObjectManager& store, const std::wstring& path, std::wstring& message, bool merge);

// The read's own progress window ("Loading <file> ..."), for a file large enough that the read
// shows one, without its Cancel: for the work an open does after the read (numbering, the
// completions, the indexes), which the person sees as the loading going on. Null for a file the
// read shows none for.
std::unique_ptr<IProgress> LoadingProgressAfterRead(const std::wstring& path);

}  // namespace dw
