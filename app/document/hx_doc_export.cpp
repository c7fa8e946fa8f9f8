// The drawing format of the open project as a file of its own: the records renumbered from 1 in
// the order the drawing-format reader expects, written atomically like a project save.
#include <cstring>
#include <cwctype>

#include "app/document/doc_file_system.h"
#include "app/document/doc_files.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/folder_calls.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/draw_format.h"

namespace dw::doc {

namespace {

// The bytes on their way to the atomic file, through the seam's failure hook; those that reach
// the file wait on its folder (keeper/files/folder_calls.h).
class CExportOutput : public IByteOutput {
 public:
  CExportOutput(CAtomicFile& file, CDocFileSystem& fileSystem) : m_waited(file), m_fs(fileSystem) {}
  void WriteBytes(std::string_view bytes) override {
    // The failure hook is asked before the bytes are passed on, so a chunk that fails here never
    // reaches the file. A nonzero answer is taken as an errno value, and its strerror text travels
    // in the exception that ExportDrawFormat catches and shows.
    if (const int error = m_fs.Fault(FsStep::Write))
      throw CFileWriteError(platform::text::FromUtf8(std::strerror(error)));
    m_waited.WriteBytes(bytes);
  }

 private:
  CFolderWaitOutput m_waited;
  CDocFileSystem& m_fs;
};

}  // namespace

// Returns true only after the commit. A missing store, format or record, or a FileOut that reports
// false, ends the export without a message; failures to open, write or commit are shown in a
// message box first.
bool CDocFiles::ExportDrawFormat(const std::wstring& path) {
  if (m_pObjectManager == nullptr) return false;
  CObjectManager& store = *m_pObjectManager;
  std::wstring extension = TextFromPath(PathFromText(path).extension());
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  // The extension has been lowered above, so "PLAN.HXDX" selects the Unicode form too, and a path
  // with another extension or none gets the code page form. The writer, the records and the
  // profile must all be given this same value, or the profile would announce a form the text does
  // not have.
  const int32_t dataVersion = extension == L".hxdx" ? kUnicodeDataVersion : kCodePageDataVersion;

  IdList formats;
  if (!store.GetDrawformdatIdList(formats) || formats.empty()) return false;
  CAtomicFile file;
  std::wstring message;
  const std::filesystem::path target = AbsolutePathFromText(path);
  bool opened = false;
  WaitOnFolderOf(target, [&] { opened = file.Open(target, message); });
  if (!opened) {
    GetUserInterface().MessageBox(message, m_settings.GetProductName(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
    return false;
  }
  CExportOutput out(file, GetDocFileSystem());
  CEncodedWriter writer(out, dataVersion, path);
  // Numbers are handed out in writing order: the format gets 1, and with two pens these get 2 and
  // 3. After the last record the counter stands one above the highest number used, and that value
  // goes into the profile.
  int32_t next = 1;
  // Writes a copy of the record under the next number; false when it can't.
  auto writeCopy = [&](int32_t kind, int32_t id) {
    const CObjectContainer* container = store.GetContainer(kind);
    const CPipeObject* record = container->FindRecord(id);
    if (record == nullptr) return false;
    std::unique_ptr<CPipeObject> copy = container->CopyRecord(*record);
    // The new number is set on the copy, so the open project's record keeps its own id and
    // whatever refers to it by that id.
    copy->SetObjectId(static_cast<uint32_t>(next++));
    return copy->FileOut(writer, dataVersion, false);
  };
  try {
    std::wstring text;
    if (!StartWritePipeData(writer, text, dataVersion)) return false;
    if (!writeCopy(CDrawformdat::kObjectType, formats.front())) return false;
    struct Kind {
      int32_t kind;
      IdList ids;
    };
    // The array order is the order of the records in the file, and the numbered fills below rely
    // on it: moving a row here means changing the index that fills its id list.
    Kind kinds[6] = {{CDrawpendat::kObjectType, {}},  {CDrawfontdat::kObjectType, {}},
                     {CDrawbeltdat::kObjectType, {}}, {CDrawsecinfodat::kObjectType, {}},
                     {CDrawindxfdat::kObjectType, {}}, {CDrawintextdat::kObjectType, {}}};
    store.GetDrawpendatIdList(kinds[0].ids);
    store.GetDrawfontdatIdList(kinds[1].ids);
    store.GetDrawbeltdatIdList(kinds[2].ids, true);
    store.GetDrawsecinfodatIdList(kinds[3].ids, true);
    store.GetDrawindxfdatIdList(kinds[4].ids);
    store.GetDrawintextdatIdList(kinds[5].ids);
    for (const Kind& kind : kinds)
      for (int32_t id : kind.ids)
        if (!writeCopy(kind.kind, id)) return false;

    // The product, version, time and intention are set on a local profile, so exporting leaves the
    // project's own file header as it was. The profile is written after the records because it
    // needs the final counter.
    CFileProfile profile = store.GetProfileObject();
    const std::wstring product = m_settings.GetProductName();
    const std::wstring version = m_settings.GetProductVersion();
    profile.SetAppName(product.c_str());
    profile.SetTarAppName(product.c_str());
    profile.SetVersion(version.c_str());
    profile.SetTarAppVersion(version.c_str());
    // The clock is read once and used for both texts, so an export that runs across midnight can't
    // pair the old date with the new time.
    const std::time_t now = m_clock();
    profile.SetDate(FormatLocalTime(now, L"%Y %m %d").c_str());
    profile.SetTime(FormatLocalTime(now, L"%H %M").c_str());
    profile.SetIntention(kIntentionDrawFormat);
    profile.SetMaxObjectId(next);
    profile.SetDataver(dataVersion);
    if (!profile.FileOut(writer, dataVersion, false)) return false;
    if (!EndWritePipeData(writer, text, dataVersion)) return false;
  } catch (const CFileWriteError& error) {
    GetUserInterface().MessageBox(path + L": " + error.Description(), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::Error, MsgResult::Ok);
    return false;
  }
  // Only a complete export replaces the file.
  bool committed = false;
  WaitOnFolderOf(target, [&] { committed = file.Commit(message); });
  if (!committed) {
    GetUserInterface().MessageBox(message, m_settings.GetProductName(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
    return false;
  }
  return true;
}

}  // namespace dw::doc
