/*
 * Turns the libraries' messages, questions and progress into modal or progress dialogs placed
 * under the stored parent window. Message and task dialogs block until answered and hand back a
 * plain result, while progress is returned as an object whose owner keeps the dialog alive.
 */
#include "widgets/app/wx_user_interface.h"

#include "widgets/app/message_dialogs.h"
#include "widgets/app/wx_text.h"
#include "widgets/dialogs/progress_dialog.h"

namespace dw {
namespace {

class WxProgress : public IProgress {
 public:
  WxProgress(wxWindow* parent, const std::wstring& title) : m_dialog(parent) {
    if (!title.empty()) m_dialog.SetTitle(ToWx(title));
  }
  void SetRange(int32_t lower, int32_t upper) override {
    m_dialog.SetRange(static_cast<uint32_t>(lower), static_cast<uint32_t>(upper));
  }
  void SetPos(int32_t position) override { m_dialog.SetPos(position); }
  // The text lives in the dialog's title, so it replaces the caption set at construction, and
  // GetText reads the same place.
  void SetText(const std::wstring& text) override { m_dialog.SetTitle(ToWx(text)); }
  std::wstring GetText() const override { return FromWx(m_dialog.GetTitle()); }
  void PeekAndPump() override { m_dialog.PeekAndPump(1); }
  bool IsContinue() const override { return m_dialog.IsContinue() != 0; }
  void OfferNoCancel() override { m_dialog.OfferNoCancel(); }

 private:
  CDlgProgress m_dialog;
};

}  // namespace

MsgResult CWxUserInterface::MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons,
                                       MsgIcon icon, MsgResult defaultResult) {
  CMessageBoxDialog dialog(m_parent, text, caption, buttons, icon, defaultResult);
  // The modal return code is taken as the result unchanged, so the dialog has to end with
  // MsgResult values.
  return static_cast<MsgResult>(dialog.ShowModal());
}

int32_t CWxUserInterface::TaskDialog(const TaskDialogSpec& spec) {
  return RunTaskDialog(m_parent, spec, std::wstring(), false).id;
}

std::unique_ptr<IProgress> CWxUserInterface::CreateProgress(const std::wstring& title) {
  return std::make_unique<WxProgress>(m_parent, title);
}

}  // namespace dw
