#pragma once
// The writer of the data files (projects, catalogues, drawing formats): the store as one XML
// text, line by line:
//
//   [FF FE]                                            data version 14 and above only
//   <?xml version = "1.0" encoding = "UTF-16"?>        "SHIFT-JIS" below 14
//   <xrroot>                                           14 and above only
//   <pipedata>
//   <tab><profile> ... </profile>                      the header record, first
//   <tab><kind id = "n" ...> ... </kind>               the records, kind after kind
//   </pipedata>
//   </xrroot>                                          14 and above only
//
// Data version 16 is UTF-16LE, 13 is code page 932 with CRLF line ends (CEncodedWriter). The
// records write their own elements (CPipeObject::FileOut). The write shows a cancellable
// progress window (through the user interface of dwbase); a cancel or a failed write ends it
// with the message of the kind being written, and leaves the file without its closing lines.
//
// SavePipeDataFile is the way to put a store into a file: it writes a temporary file beside the
// target and renames it over the target only when the whole write succeeded, so a failed or
// cancelled save leaves the earlier file as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/store/store_types.h"

class CObjectManager;

namespace dw {

// Lines 1 to 4 (byte-order mark, declaration, root start tags). False with "Failed to write
// header information." in errorText when a line can't be written, or when the file's encoding
// does not match the data version.
bool StartWritePipeData(CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);
// The closing lines; false with "Failed to write the root tag." when they can't be written.
bool EndWritePipeData(CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);

// The whole store: prolog, header record (its "maxobjectid" set to the store's id counter
// first), the 87 kinds of the writer order, closing lines. False with the message of the part
// that failed, or "Saved to file has been canceled." after a cancel. errorText is written only
// on failure.
bool WritePipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);
// The same, then warnings receives the file-output messages of this write (values converted
// for code page 932, characters XML can't hold, write errors), whatever the outcome.
bool WritePipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, StringArray& warnings,
                     int32_t dataVersion);
// The same with the caller's progress window ("Writing to the <file> ...", CreateWriteProgress),
// which stays open after the write: a save keeps it up until the file is in place. After a
// whole write its bar stands at the end. The caller may cancel through it as through the
// writer's own.
bool WritePipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, StringArray& warnings,
                     int32_t dataVersion, IProgress& progress);
// The writer's progress window for the file of that name (as shown in titles).
std::unique_ptr<IProgress> CreateWriteProgress(const std::wstring& displayName);
// The all-objects export: like WritePipeObject with the 73 kinds of the export order (the area
// and line kinds included, the drawing-format and layout kinds left out).
bool ExportAllPipeObject(CObjectManager& store, CEncodedWriter& file, std::wstring& errorText, int32_t dataVersion);

enum class PipeDataWrite { Whole, ExportAll };

// Writes the store to the file at path (absolute, or relative to the current directory) through
// a temporary file in the same folder; the file is replaced only when everything was written.
// When warnings is given it receives the file-output messages of the write.
bool SavePipeDataFile(CObjectManager& store, const std::wstring& path, int32_t dataVersion, std::wstring& errorText,
                      StringArray* warnings = nullptr, PipeDataWrite what = PipeDataWrite::Whole);

// What a document's save adds to the write.
struct DocumentSave {
  // The file the document was read from (or last saved to): a save to its name goes to that very
  // file, and anything else put at the name since refuses the save, named. After a save, the file
  // saved. Null: the name is written as SavePipeDataFile does.
  OpenedFile* opened = nullptr;
  // Not empty: the file replaced is copied here (its bytes and rules, CopyAs::Backup) once the new
  // file stands whole, before it takes the name; a backup that cannot be made stops the save, the
  // file as it was.
  std::filesystem::path backup;
  // What the saved file could not keep of the replaced one's group and ACL; may be null.
  StringArray* notices = nullptr;
  // Set (with `opened`): a save to the name the document was read from first checks, just before
  // it writes, that the file there is still the one read and unchanged (its stamp, revalidated as
  // FileStamp is; another file renamed over it, or another save of it still under way after a
  // wait, counts as a change) and, when it is not, asks this the question of a file changed by
  // another program (kIdsChangedOnDisk). No leaves the file as it stands and fails the save with
  // an empty errorText; Yes saves over it. Empty: no check.
  std::function<bool(const std::wstring& question)> confirm;
};
bool SavePipeDataFile(CObjectManager& store, const std::wstring& path, int32_t dataVersion, std::wstring& errorText,
                      const DocumentSave& save);

// The person's answer to a save's question (DocumentSave::confirm): a warning with Yes and No, No
// the default, under `caption`.
std::function<bool(const std::wstring& question)> AskThePerson(const std::wstring& caption);

}  // namespace dw
