#include "widgets/app/wx_user_interface.h"

#include "widgets/app/message_dialogs.h"
#include "widgets/app/wx_text.h"
#include "widgets/dialogs/progress_dialog.h"

namespace dw {
namespace {

class WxProgress : public IProgress {
 public:
  WxProgress(wxWindow* parent, const std::wstring& title) : dialog_(parent) {
    if (!title.empty()) dialog_.SetTitle(ToWx(title));
  }
  void SetRange(int32_t lower, int32_t upper) override {
    dialog_.SetRange(static_cast<uint32_t>(lower), static_cast<uint32_t>(upper));
  }
  void SetPos(int32_t position) override { dialog_.SetPos(position); }
  void SetText(const std::wstring& text) override { dialog_.SetTitle(ToWx(text)); }
  void PeekAndPump() override { dialog_.PeekAndPump(1); }
  bool IsContinue() const override { return dialog_.IsContinue() != 0; }

 private:
  CDlgProgress dialog_;
};

}  // namespace

MsgResult CWxUserInterface::MessageBox(const std::wstring& text, const std::wstring& caption, MsgButtons buttons,
                                       MsgIcon icon, MsgResult defaultResult) {
  CMessageBoxDialog dialog(parent_, text, caption, buttons, icon, defaultResult);
  return static_cast<MsgResult>(dialog.ShowModal());
}

int32_t CWxUserInterface::TaskDialog(const TaskDialogSpec& spec) {
  return RunTaskDialog(parent_, spec, std::wstring(), false).id;
}

std::unique_ptr<IProgress> CWxUserInterface::CreateProgress(const std::wstring& title) {
  return std::make_unique<WxProgress>(parent_, title);
}

}  // namespace dw
