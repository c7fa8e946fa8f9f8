#include "widgets/app/message_dialogs.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/commandlinkbutton.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "base/text/shown_text.h"
#include "widgets/app/dwwidgets_module.h"
#include "widgets/app/text_wrap.h"
#include "widgets/app/widgets_strings.h"
#include "widgets/app/wx_text.h"

namespace dw {
namespace {

using namespace dw::widgets;

wxString Caption(const std::wstring& caption) {
  if (!caption.empty()) return ToWx(caption);
  return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
}

// A message without a parent belongs to the modal dialog the person is answering, when one is
// open (the newest), so that it stands over that dialog and hands the keyboard back to it;
// otherwise to the main window.
wxWindow* ParentOrMain(wxWindow* parent) {
  if (parent) return parent;
  wxWindow* modal = nullptr;
  for (wxWindow* shown : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(shown); dialog && dialog->IsShown() && dialog->IsModal())
      modal = dialog;
  if (modal) return modal;
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

wxArtID ArtOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return wxART_INFORMATION;
    case MsgIcon::Warning: return wxART_WARNING;
    case MsgIcon::Error: return wxART_ERROR;
    case MsgIcon::Question: return wxART_QUESTION;
    case MsgIcon::None: break;
  }
  return wxArtID();
}

uint32_t LabelIdOf(MsgResult r) {
  switch (r) {
    case MsgResult::Ok: return IDS_BUTTON_OK;
    case MsgResult::Cancel: return IDS_BUTTON_CANCEL;
    case MsgResult::Abort: return IDS_BUTTON_ABORT;
    case MsgResult::Retry: return IDS_BUTTON_RETRY;
    case MsgResult::Ignore: return IDS_BUTTON_IGNORE;
    case MsgResult::Yes: return IDS_BUTTON_YES;
    case MsgResult::No: return IDS_BUTTON_NO;
  }
  return IDS_BUTTON_OK;
}

// The box as the clipboard gets it: caption, message and the buttons' labels between rules.
wxString BoxAsText(const wxString& caption, const wxString& text, const std::vector<MsgResult>& answers) {
  const wxString rule = wxString(L'-', 27) + L"\n";
  wxString labels;
  for (MsgResult r : answers) {
    if (!labels.empty()) labels += L"   ";
    labels += ToWx(LoadWidgetsString(LabelIdOf(r)));
  }
  return rule + caption + L"\n" + rule + text + L"\n" + rule + labels + L"\n" + rule;
}

// The answer a letter key gives, when the box has that button; null otherwise.
const MsgResult* AnswerOfLetter(const std::vector<MsgResult>& answers, int code) {
  static const std::pair<int, MsgResult> letters[] = {
      {'Y', MsgResult::Yes}, {'N', MsgResult::No}, {'R', MsgResult::Retry}, {'A', MsgResult::Abort},
      {'I', MsgResult::Ignore}};
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  for (const auto& [letter, answer] : letters)
    if (letter == code)
      for (const MsgResult& r : answers)
        if (r == answer) return &r;
  return nullptr;
}

// Ends a dialog with a code whether it runs modally or was shown modeless (as tests show it).
void Finish(wxDialog& dialog, int code) {
  if (dialog.IsModal()) {
    dialog.EndModal(code);
  } else {
    dialog.SetReturnCode(code);
    dialog.Hide();
  }
}

// A text of the dialog's, broken into lines that fit `width` pixels (at any character where
// words are not divided by spaces, as in Japanese, and inside paths). The toolkit's own wrap
// breaks at spaces only. Mnemonic marks in the text are shown as they are.
wxStaticText* WrappedText(wxWindow* parent, const std::wstring& text, int width, const wxFont* font = nullptr) {
  auto* label = new wxStaticText(parent, wxID_ANY, wxString());
  if (font) label->SetFont(*font);
  const std::wstring wrapped = WrapText(text, width, [label](std::wstring_view piece) {
    return static_cast<double>(label->GetTextExtent(ToWx(std::wstring(piece))).x);
  });
  label->SetLabel(wxControl::EscapeMnemonics(ToWx(wrapped)));
  return label;
}

// A command link whose label stands alone when it has no note: the toolkit's link always
// keeps a second line for the note, which lifts a lone label above the middle.
class CCommandLink : public wxCommandLinkButton {
 public:
  CCommandLink(wxWindow* parent, int id, const wxString& label, const wxString& note)
      : wxCommandLinkButton(parent, id, label, note) {
    SetMainLabelAndNote(label, note);
  }
  void SetMainLabelAndNote(const wxString& label, const wxString& note) override {
    wxButton::SetLabel(note.empty() ? label : label + '\n' + note);
  }
};

// Which slot of the desktop's button row an answer takes: the affirmative one at the end of
// the row, the cancelling one before it, the alternative before that.
enum class ButtonRole { Affirmative, Negative, Cancel };

ButtonRole RoleOf(MsgResult r) {
  switch (r) {
    case MsgResult::Ok:
    case MsgResult::Yes:
    case MsgResult::Retry: return ButtonRole::Affirmative;
    case MsgResult::No:
    case MsgResult::Abort: return ButtonRole::Negative;
    case MsgResult::Cancel:
    case MsgResult::Ignore: return ButtonRole::Cancel;
  }
  return ButtonRole::Affirmative;
}

wxSizer* IconAndTexts(wxWindow* parent, MsgIcon icon, wxSizer* texts) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  const wxArtID art = ArtOf(icon);
  if (!art.empty()) {
    row->Add(new wxStaticBitmap(parent, wxID_ANY, wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)), 0,
             wxALL | wxALIGN_TOP, 10);
  }
  row->Add(texts, 1, wxALL | wxEXPAND, 10);
  return row;
}

// Puts the box's text on the clipboard. The toolkit owns the text from here and frees it when
// another program takes the clipboard; a program that exits still owning it hands it back through
// a round trip to the X server, and a text still held when the process ends is not freed (the
// sanitizer builds' leak suppressions name this function for that one allocation).
void HandTheClipboard(const wxString& text) {
  if (!wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Flush();
  wxTheClipboard->Close();
}

}  // namespace

// --- CMessageBoxDialog ------------------------------------------------------------------------

std::vector<MsgResult> CMessageBoxDialog::ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return {MsgResult::Ok};
    case MsgButtons::OkCancel: return {MsgResult::Ok, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
  }
  return {MsgResult::Ok};
}

MsgResult CMessageBoxDialog::EscapeAnswerOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return MsgResult::Ok;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Ignore;
    default: return MsgResult::Cancel;
  }
}

CMessageBoxDialog::CMessageBoxDialog(wxWindow* parent, const std::wstring& text, const std::wstring& caption,
                                     MsgButtons buttons, MsgIcon icon, MsgResult defaultResult)
    : wxDialog(ParentOrMain(parent), wxID_ANY, Caption(caption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
  auto* texts = new wxBoxSizer(wxVERTICAL);
  // A value of any length may stand in the message (a project's name): each line is shown, and
  // copied, shortened past what a screen holds.
  texts->Add(WrappedText(this, ShownLines(text), FromDIP(kMessageWrapWidth)), 1, wxEXPAND);

  // The desktop's order of the row; the buttons keep the answers as their ids.
  auto* row = new wxStdDialogButtonSizer;
  const std::vector<MsgResult> answers = ButtonsOf(buttons);
  const bool defaultPresent = std::find(answers.begin(), answers.end(), defaultResult) != answers.end();
  for (MsgResult r : answers) {
    auto* b = new wxButton(this, static_cast<int>(r), ToWx(LoadWidgetsString(LabelIdOf(r))));
    switch (RoleOf(r)) {
      case ButtonRole::Affirmative: row->SetAffirmativeButton(b); break;
      case ButtonRole::Negative: row->SetNegativeButton(b); break;
      case ButtonRole::Cancel: row->SetCancelButton(b); break;
    }
    if (defaultPresent ? r == defaultResult : r == answers.front()) {
      b->SetDefault();
      b->SetFocus();
    }
    Bind(wxEVT_BUTTON, &CMessageBoxDialog::OnButton, this, static_cast<int>(r));
  }
  row->Realize();
  SetEscapeId(static_cast<int>(EscapeAnswerOf(buttons)));

  // As on the desktop the programs come from: Ctrl+C copies the box (caption, message and
  // buttons) as text, and a letter answers its button (Y Yes, N No, R Retry, A Abort, I Ignore).
  const wxString copied = BoxAsText(GetTitle(), ToWx(ShownLines(text)), answers);
  Bind(wxEVT_CHAR_HOOK, [this, copied, answers](wxKeyEvent& key) {
    const int code = key.GetKeyCode();
    if (key.ControlDown() && (code == 'C' || code == 'c' || code == WXK_INSERT)) {
      HandTheClipboard(copied);
      return;
    }
    if (!key.ControlDown() && !key.AltDown()) {
      const MsgResult* answer = AnswerOfLetter(answers, code);
      if (answer) {
        Finish(*this, static_cast<int>(*answer));
        return;
      }
    }
    key.Skip();
  });

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(IconAndTexts(this, icon, texts), 1, wxEXPAND);
  top->Add(row, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  CentreOnParent();
}

void CMessageBoxDialog::OnButton(wxCommandEvent& event) { Finish(*this, event.GetId()); }

// --- CTaskDialog ------------------------------------------------------------------------------

CTaskDialog::CTaskDialog(wxWindow* parent, const TaskDialogSpec& spec, const std::wstring& verificationText,
                         bool verificationChecked)
    : wxDialog(ParentOrMain(parent), wxID_ANY, Caption(spec.title), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
  auto* texts = new wxBoxSizer(wxVERTICAL);
  if (!spec.mainInstruction.empty()) {
    wxFont f = GetFont();
    f.SetPointSize(f.GetPointSize() + 3);
    auto* instruction = WrappedText(this, ShownLines(spec.mainInstruction), FromDIP(kTaskWrapWidth), &f);
    instruction->SetForegroundColour(wxColour(0x00, 0x33, 0x99));
    texts->Add(instruction, 0, wxBOTTOM, 8);
  }
  if (!spec.content.empty()) {
    texts->Add(WrappedText(this, ShownLines(spec.content), FromDIP(kTaskWrapWidth)), 0, wxBOTTOM, 8);
  }
  wxWindow* first = nullptr;
  for (std::size_t i = 0; i < spec.commandButtons.size(); ++i) {
    const TaskDialogButton& b = spec.commandButtons[i];
    const std::wstring::size_type nl = b.text.find(L'\n');
    const std::wstring label = b.text.substr(0, nl);
    const std::wstring note = nl == std::wstring::npos ? std::wstring() : b.text.substr(nl + 1);
    // Window ids stop at 32766; command ids (such as 32867) travel beside the window.
    const int windowId = kFirstCommandWindowId + static_cast<int>(i);
    auto* link = new CCommandLink(this, windowId, ToWx(label), ToWx(note));
    m_commands.push_back(b.id);
    texts->Add(link, 0, wxEXPAND | wxTOP, 4);
    Bind(wxEVT_BUTTON, &CTaskDialog::OnCommand, this, windowId);
    if (!first || b.id == spec.defaultButton) first = link;
  }

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(IconAndTexts(this, spec.icon, texts), 1, wxEXPAND);
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  if (!verificationText.empty()) {
    m_verification = new wxCheckBox(this, wxID_ANY, ToWx(verificationText));
    m_verification->SetValue(verificationChecked);
    bottom->Add(m_verification, 0, wxALIGN_CENTER_VERTICAL);
  }
  bottom->AddStretchSpacer();
  if (spec.cancelButton) {
    // In the cancelling slot of the desktop's row, as in the message box.
    auto* row = new wxStdDialogButtonSizer;
    auto* cancel = new wxButton(this, static_cast<int>(MsgResult::Cancel), ToWx(LoadWidgetsString(IDS_BUTTON_CANCEL)));
    row->SetCancelButton(cancel);
    row->Realize();
    bottom->Add(row, 0);
    Bind(wxEVT_BUTTON, &CTaskDialog::OnCommand, this, static_cast<int>(MsgResult::Cancel));
  }
  top->Add(bottom, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);

  // Ctrl+C copies the dialog as the message box copies itself: caption, texts, then a line for
  // each command and Cancel.
  wxString shown = ToWx(ShownLines(spec.mainInstruction));
  if (!spec.content.empty()) shown += (shown.empty() ? wxString() : wxString(L"\n\n")) + ToWx(ShownLines(spec.content));
  const wxString rule = wxString(L'-', 27) + L"\n";
  wxString copied = rule + GetTitle() + L"\n" + rule + shown + L"\n" + rule;
  for (const TaskDialogButton& b : spec.commandButtons) copied += ToWx(b.text.substr(0, b.text.find(L'\n'))) + L"\n";
  if (spec.cancelButton) copied += ToWx(LoadWidgetsString(LabelIdOf(MsgResult::Cancel))) + L"\n";
  copied += rule;
  // Escape and the close box dismiss the dialog: the answer is 2, as for Cancel.
  Bind(wxEVT_CHAR_HOOK, [this, copied](wxKeyEvent& e) {
    if (e.ControlDown() && (e.GetKeyCode() == 'C' || e.GetKeyCode() == 'c' || e.GetKeyCode() == WXK_INSERT)) {
      HandTheClipboard(copied);
      return;
    }
    if (e.GetKeyCode() == WXK_ESCAPE) {
      Finish(*this, static_cast<int>(MsgResult::Cancel));
    } else {
      e.Skip();
    }
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Finish(*this, static_cast<int>(MsgResult::Cancel)); });
  if (first) first->SetFocus();
  CentreOnParent();
}

bool CTaskDialog::IsVerificationChecked() const { return m_verification && m_verification->GetValue(); }

wxWindow* CTaskDialog::FindCommand(int32_t commandId) const {
  for (std::size_t i = 0; i < m_commands.size(); ++i) {
    if (m_commands[i] == commandId) return FindWindow(kFirstCommandWindowId + static_cast<int>(i));
  }
  return nullptr;
}

void CTaskDialog::OnCommand(wxCommandEvent& event) {
  const int index = event.GetId() - kFirstCommandWindowId;
  if (index >= 0 && index < static_cast<int>(m_commands.size())) {
    Finish(*this, m_commands[static_cast<std::size_t>(index)]);
  } else {
    Finish(*this, event.GetId());
  }
}

TaskDialogAnswer RunTaskDialog(wxWindow* parent, const TaskDialogSpec& spec, const std::wstring& verificationText,
                               bool verificationChecked) {
  CTaskDialog dialog(parent, spec, verificationText, verificationChecked);
  TaskDialogAnswer answer;
  answer.id = dialog.ShowModal();
  answer.verificationChecked = dialog.IsVerificationChecked();
  return answer;
}

}  // namespace dw
