/*
 * Writes the store's profile and road codes to a small data file and reads such a file back into a
 * list of records. Saving goes through opening lines, profile, road codes and closing lines in
 * that order, and the first failure discards the output. Reading gathers the records in a SAX
 * handler and passes them on once the whole file has parsed.
 */
#include "keeper/files/roadcode_list.h"

#include <memory>
#include <utility>

#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/xml/file_strings.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw {
namespace {

constexpr uint32_t kIdsListProfileFailed = 114;  // "Failed to write the profile data."

// Every sub-attribute of a road code, in file order.
class SAXRoadcodeHandlers : public SAXPipeObjHandlers {
 public:
  SAXRoadcodeHandlers() : SAXPipeObjHandlers(L"roadcode") { AddMainAttribute(L"id"); }

 protected:
  std::unique_ptr<CPipeObject> CreateRecord() override {
    return std::make_unique<CRoadcode>(static_cast<uint32_t>(MainAttribute(L"id")));
  }
  void CollectSubAttribute(const std::wstring& name, const xml::CAttributes& attributes) override {
    std::wstring contents;
    // A sub-attribute without contents is skipped; a name that occurs twice is collected twice.
    if (attributes.Get(L"contents", contents)) CollectedKeys().emplace_back(name, std::move(contents));
  }
  // Empties the key list once a record is finished, so that the keys of one road code do not run
  // on into the next.
  void OnRecordEnd(CPipeObject*) override { CollectedKeys().clear(); }
};

}  // namespace

bool SaveRoadcodeListFile(const CObjectManager& store, const std::wstring& path, int32_t dataVersion,
                          std::wstring& errorText) {
  xml::RegisterFileStrings();
  const std::filesystem::path target = AbsolutePathFromText(path);
  CAtomicFile out;
  std::wstring message;
  if (!out.Open(target, message)) {
    errorText = xml::FormatFileString(xml::kIdsFileWriteError, {TextFromPath(target), message});
    return false;
  }
  CEncodedWriter file(out, dataVersion, TextFromPath(target));
  bool ok = StartWritePipeData(file, errorText, dataVersion);
  if (ok && !store.GetProfileObject().FileOut(file, dataVersion, false)) {
    errorText = xml::LoadFileString(kIdsListProfileFailed);
    ok = false;
  }
  int32_t counter = 0;
  // The && chain stops at the first failed step, so closing lines are not written after a broken
  // body.
  ok = ok && store.GetContainer(objectdata::ROADCODE)->FileOutObjects(file, &counter, nullptr, dataVersion) &&
       EndWritePipeData(file, errorText, dataVersion);
  if (!ok) {
    out.Discard();
    return false;
  }
  if (!out.Commit(message)) {
    errorText = xml::FormatFileString(xml::kIdsSaveCommitError, {TextFromPath(target), message});
    return false;
  }
  return true;
}

bool ReadRoadcodeListFile(const std::wstring& path, OwnedRecordList& records, std::wstring& message) {
  SAXRoadcodeHandlers handler;
  if (!ParseWithHandlers(path, &handler, message, &handler.Checks())) return false;
  handler.FileNames().Keep();
  // Splicing moves the list nodes without copying a record. It stands after the parse check, so a
  // failed file adds nothing to the caller's list.
  records.splice(records.end(), handler.Records());
  return true;
}

}  // namespace dw
