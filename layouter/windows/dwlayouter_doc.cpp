// The format editor's toolkit document over the format store: open, save with backup, the title's
// mark.
#include "layouter/windows/dwlayouter_doc.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <system_error>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/project_writer.h"
#include "layouter/model/folder_pane_strings.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dwl_doc_manager.h"
#include "layouter/windows/layouter_context.h"
#include "layouter/windows/output_pane.h"
#include "widgets/app/wx_text.h"

namespace dw::layouter {

// Connects the toolkit's document life cycle to the format store: new, open, save and close each
// run the store's operation and then bring name, title and modified flag into line. The macro
// supplies the class information by which wxWidgets can create the document at run time. Changes
// of the flag go through Modify, which passes them to the store and works out the title, while
// SyncModified carries a change the other way. Open and save set the saved mark before calling
// Modify, because the title depends on it.
wxIMPLEMENT_DYNAMIC_CLASS(CDwlayouterDoc, wxDocument);

namespace {

// Yes removes the attribute and No opens the file as it is; closing the box counts as Cancel, like
// any other result.
ReadOnlyAnswer AskReadOnly(const std::wstring& fileName) {
  wxMessageDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                         ToWx(LoadLayouterString(IDS_FILE_READ_ONLY)), ToWx(LoadLayouterString(IDS_OPEN_TITLE)),
                         wxYES_NO | wxCANCEL | wxICON_QUESTION);
  dialog.SetExtendedMessage(ToWx(FormatLayouterString(IDS_LOADING, fileName)));
  dialog.SetYesNoCancelLabels(ToWx(LoadLayouterString(IDS_OPEN_REMOVE_READONLY)),
                              ToWx(LoadLayouterString(IDS_OPEN_AS_IT_IS)), ToWx(LoadLayouterString(IDS_CANCEL_READING)));
  switch (dialog.ShowModal()) {
    case wxID_YES: return ReadOnlyAnswer::RemoveAttribute;
    case wxID_NO: return ReadOnlyAnswer::OpenAsItIs;
    default: return ReadOnlyAnswer::Cancel;
  }
}

void ShowDocumentError(const std::wstring& text) {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Error, MsgResult::Ok);
}

}  // namespace

// Returns a reference to one function shared by the documents, so assigning to it replaces the
// question for later opens.
std::function<ReadOnlyAnswer(const std::wstring&)>& CDwlayouterDoc::ReadOnlyQuestion() {
  static std::function<ReadOnlyAnswer(const std::wstring&)> question = AskReadOnly;
  return question;
}

CDwlayouterDoc::CDwlayouterDoc() {
  m_format.SetOutputSink(PostOutputMessage);
  // Another program's save of the format since it was read is not lost without the person's word.
  m_format.SetChangeQuestion(dw::AskThePerson(std::wstring()));
}

CDwlayouterDoc::~CDwlayouterDoc() = default;

std::wstring CDwlayouterDoc::Path() const { return FromWx(GetFilename()); }

// A new format counts as modified from the start, so closing it untouched still brings the save
// question.
bool CDwlayouterDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  if (!m_format.NewFormat()) return false;
  Modify(true);
  return true;
}

bool CDwlayouterDoc::OnOpenDocument(const wxString& path) {
  const std::wstring file = FromWx(path);
  const std::filesystem::path p = PathFromText(file);
  std::error_code ec;
  // The overload with an error code does not throw; a path that cannot be examined gives false and
  // is reported as missing.
  if (!std::filesystem::exists(p, ec)) {
    ShowDocumentError(MissingFilesMessage({file}));
    return false;
  }
  if (IsWriteProtected(p)) {
    switch (ReadOnlyQuestion()(TextFromPath(p.filename()))) {
      // The add option keeps the other permission bits and adds the owner's write permission to
      // them.
      case ReadOnlyAnswer::RemoveAttribute:
        std::filesystem::permissions(p, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
        break;
      case ReadOnlyAnswer::OpenAsItIs:
        break;
      case ReadOnlyAnswer::Cancel:
        // Records in the shared settings that the person stopped the open; unlike the failures
        // around it, this one shows no error box.
        GetLayouterContext().settings.openCancelled = true;
        return false;
    }
  }
  const LayouterContext& context = GetLayouterContext();
  // The store gets the current closing setting before reading, and again before each save, as the
  // setting may have changed in between.
  m_format.SetClosing(context.settings.closing);
  std::wstring message;
  const std::wstring hxsys = context.supportPaths.GetSupportFilePath(CSupportFilePathParam::PATH_HXSYS_FILE);
  if (!m_format.OpenFormat(file, hxsys, message)) {
    ShowDocumentError(message);
    return false;
  }
  SetFilename(path, true);
  SetTitle(ToWx(TextFromPath(p.filename())));
  SetDocumentSaved(true);
  // Read before Modify(false), which clears the store's flag too. A format the store reports as
  // modified right after opening is then marked again, so that ModifiedTitle sees a change from
  // unmodified to modified.
  const bool converted = m_format.IsModified();
  Modify(false);
  if (converted) Modify(true);
  UpdateAllViews();
  return true;
}

bool CDwlayouterDoc::OnSaveDocument(const wxString& path) {
  std::wstring message;
  m_format.SetClosing(GetLayouterContext().settings.closing);
  if (!m_format.SaveFormat(FromWx(path), GetLayouterContext().settings.createBackup, message)) {
    // An empty message: the person chose not to save over another program's change.
    if (!message.empty()) ShowDocumentError(message);
    return false;
  }
  SetDocumentSaved(true);
  Modify(false);
  return true;
}

bool CDwlayouterDoc::SaveAs() {
  auto* manager = dynamic_cast<CDwlDocManager*>(GetDocumentManager());
  // Under another kind of document manager the toolkit's own Save As runs instead.
  if (!manager) return wxDocument::SaveAs();
  std::wstring name = FromWx(GetFilename());
  // A document without a file name offers its readable name in the dialog.
  if (name.empty()) name = FromWx(GetUserReadableName());
  if (!manager->DoPromptFileName(name, IDS_SAVE_AS_TITLE, 0, false, GetDocumentTemplate())) return false;
  const wxString path = ToWx(name);
  // Name, title and history change after a successful save; a failed one leaves the document under
  // its old name.
  if (!OnSaveDocument(path)) return false;
  SetTitle(wxFileNameFromPath(path));
  SetFilename(path, true);
  manager->AddFileToHistory(path);
  return true;
}

bool CDwlayouterDoc::OnSaveModified() {
  if (!IsModified()) return true;
  std::wstring name = FromWx(GetUserReadableName());
  // A title shown as "a*" is asked about as "a".
  if (!name.empty() && name.back() == L'*') name.pop_back();
  std::wstring text = LoadLayouterString(IDS_SAVE_CHANGES_QUESTION);
  // The name goes wherever the translated text has its %1; a text without one is shown unchanged.
  if (const size_t at = text.find(L"%1"); at != std::wstring::npos) text.replace(at, 2, name);
  const MsgResult answer = GetUserInterface().MessageBox(text, FromWx(wxTheApp ? wxTheApp->GetAppDisplayName() : wxString()),
                                                         MsgButtons::YesNoCancel, MsgIcon::Warning, MsgResult::Yes);
  if (answer == MsgResult::Yes) return Save();
  if (answer == MsgResult::No) {
    // Discarding clears the flag here and in the store, so nothing later in the close takes the
    // document for modified.
    Modify(false);
    return true;
  }
  return false;
}

bool CDwlayouterDoc::OnCloseDocument() {
  m_format.DeleteTemporaryFiles();
  return wxDocument::OnCloseDocument();
}

// The old state is read before the base changes it, since ModifiedTitle needs both the old and the
// new one. The views are told only when the title really differs.
void CDwlayouterDoc::Modify(bool modified) {
  const bool was = IsModified();
  wxDocument::Modify(modified);
  m_format.SetModifiedFlag(modified);
  const std::wstring title = FromWx(GetTitle());
  // A new document has a made-up name until it is saved: it shows no mark before.
  const std::wstring next = ModifiedTitle(title, was, modified, GetDocumentSaved());
  if (next != title) {
    SetTitle(ToWx(next));
    for (wxView* view : GetViewsVector()) view->OnChangeFilename();
  }
}

// The comparison avoids needless title work when a command left the flag as it was.
void CDwlayouterDoc::SyncModified() {
  if (m_format.IsModified() != IsModified()) Modify(m_format.IsModified());
}

}  // namespace dw::layouter
