#pragma once
// The format editor's document without the toolkit: the store of one drawing-format file
// (".hxd" code page 932 at data version 13, ".hxdx" UTF-16 at 16) with the checks of an open,
// a new format's records, the per-kind default maps, the header stamp of every save, the
// backup before a save, the migration of older formats, the "*" of the title and the temporary
// copies the preview draws from.
//
// Saving writes a temporary file beside the format and renames it over the format only when
// the whole store was written, so a failed save leaves the format as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keeper/files/atomic_file.h"
#include "keeper/store/object_manager.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

inline constexpr int32_t kFormatIntention = 17;
inline constexpr int32_t kUnicodeDataVersion = 16;
inline constexpr int32_t kCodePageDataVersion = 13;

// Where the document's status lines go (the output pane): the text, clear the pane first,
// start a new line.
using OutputLineSink = std::function<void(const std::wstring& text, bool clearFirst, bool newLine)>;

// The font orders of a new format by font kind 1 to 14 (index kind - 1).
inline constexpr int32_t kNewFormatFontOrders[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 10, 11};

// Data version by file name: ".hxdx" (any case) 16, anything else 13.
int32_t DataVersionForPath(const std::wstring& path);

// The title after the modified flag changes, as the tab shows it: a "*" is added when the flag
// is set on a document that has a path and was not modified, and taken off when it is cleared.
std::wstring ModifiedTitle(const std::wstring& title, bool wasModified, bool modified, bool hasPath);

class CFormatDocument : public CObjectManager {
 public:
  CFormatDocument();
  ~CFormatDocument() override;

  // What the header stamp names (from the program file's version block).
  struct VersionTexts {
    std::wstring internalName = L"Dwlayouter";
    int32_t majorVersion = 19;
    std::wstring fileVersion = L"19.0.0.1";
  };
  void SetVersionTexts(const VersionTexts& texts) { m_version = texts; }
  void SetOutputSink(OutputLineSink sink) { m_output = std::move(sink); }
  // While the program closes the document writes no status lines.
  void SetClosing(bool closing) { m_closing = closing; }

  // ---- the default maps of the defaults file
  void LoadDefaultMaps();
  const CAttributeMap& FormatDefaults() const { return m_formatDefaults; }
  const CAttributeMap& PenDefaults() const { return m_penDefaults; }
  const CAttributeMap& FontDefaults() const { return m_fontDefaults; }
  const CAttributeMap& BandDefaults() const { return m_bandDefaults; }
  const CAttributeMap& RangeValueDefaults() const { return m_rangeValueDefaults; }
  const CAttributeMap& InsertedDxfDefaults() const { return m_insertedDxfDefaults; }
  const CAttributeMap& InsertedTextDefaults() const { return m_insertedTextDefaults; }

  // The header record of a save (intention 17, today's date and time, the data version).
  void StampProfile(int32_t dataVersion);

  // A new format: the format record, fonts 1 to 14 with their orders and one pen per pen type.
  // False when a record can't be created.
  bool NewFormat();

  // Reads a format file into the store. False with the message to show: the reader's error,
  // 4009 for a file of another intention, 4025 for one without a format record.
  bool ReadFormatFile(const std::wstring& path, std::wstring& message);
  // The open as the document runs it: status lines, the read, and after a successful one the
  // migration of an older format (message 4010, marked modified). hxsysIni: "hxsys.ini".
  bool OpenFormat(const std::wstring& path, const std::wstring& hxsysIni, std::wstring& message);
  // The migration of an older format; true when the store changed (the document is then
  // marked modified). A format without "openpipetop" takes its default pen table from the
  // system settings file first.
  bool ConvertFormat(const std::wstring& hxsysIni);

  // Writes the store to the path at the version its name gives, after copying the file there
  // to "<path>.bak" when backup is on. False with the writer's message; the format and the
  // backup then stay as they were.
  bool WriteFormatFile(const std::wstring& path, std::wstring& message);
  // The save's own write: the backup first when asked for (its failure, and what the saved file
  // could not keep of the replaced one's group and ACL, go to `warnings`), then the format.
  bool WriteFormatFile(const std::wstring& path, bool backup, std::wstring& message,
                       std::vector<std::wstring>& warnings);
  bool SaveFormat(const std::wstring& path, bool backup, std::wstring& message);
  // The person's answer when a save finds the format changed by another program since it was read
  // (or another file at its name): true saves over it. Unset: no such check.
  void SetChangeQuestion(std::function<bool(const std::wstring& question)> confirm) { m_confirm = std::move(confirm); }

  // ---- temporary copies for the preview: a new empty file "dfd..." in a folder of the user's
  // own (0700) under base; the path is kept and removed when the document closes. Empty when
  // none could be made.
  std::wstring CreateTempFilePath(const std::wstring& baseFolder);
  const std::vector<std::wstring>& TemporaryFiles() const { return m_temporaryFiles; }
  void DeleteTemporaryFiles();

 private:
  void Post(const std::wstring& text, bool clearFirst, bool newLine) const;

  VersionTexts m_version;
  OutputLineSink m_output;
  bool m_closing = false;
  CAttributeMap m_formatDefaults;
  CAttributeMap m_penDefaults;
  CAttributeMap m_fontDefaults;
  CAttributeMap m_bandDefaults;
  CAttributeMap m_rangeValueDefaults;
  CAttributeMap m_insertedDxfDefaults;
  CAttributeMap m_insertedTextDefaults;
  std::vector<std::wstring> m_temporaryFiles;
  // The format file read last (or saved last): a save goes to that very file.
  dw::OpenedFile m_opened;
  std::function<bool(const std::wstring& question)> m_confirm;
};

}  // namespace dw::layouter
