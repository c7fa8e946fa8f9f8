/*
 * Wires the wx dialogs to the callers: one function wraps a modal step dialog in a review session,
 * the other asks a single question and returns its answer.
 */
#include "solver/stepreview/wx/step_review_windows.h"

#include <wx/app.h>

#include "solver/stepreview/step_review_session.h"
#include "solver/stepreview/wx/chk_question_dlg.h"
#include "solver/stepreview/wx/step_dlg.h"

namespace dw::stepreview {

namespace {

// Null comes back when there is no parent and no application object or top window.
wxWindow* Owner(wxWindow* parent) {
  if (parent) return parent;
  return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

class CWxStepDialog : public dw::solver::IStepDialog {
 public:
  // The parent is held as a bare pointer, so it must outlive this object unless it is null.
  CWxStepDialog(wxWindow* parent, std::wstring key) : m_parent(parent), m_key(std::move(key)) {}
  int32_t Run(CObjectManager* store, int32_t spanId, dw::solver::CStepOpening& opening) override {
    // Each run builds a fresh dialog and looks up the owner again, so a null parent follows the
    // top window of that moment.
    CStepDlg dialog(Owner(m_parent), store, spanId, opening);
    dialog.SetAppRootKey(m_key);
    return dialog.Review();
  }

 private:
  wxWindow* m_parent;
  std::wstring m_key;
};

}  // namespace

std::unique_ptr<IStepReview> OpenStepReviewWindows(wxWindow* parent, const std::wstring& registryKey) {
  return std::make_unique<dw::solver::CStepReviewSession>(std::make_unique<CWxStepDialog>(parent, registryKey));
}

int32_t AskContinueWindow(wxWindow* parent, const std::wstring& registryKey, const std::wstring& text) {
  CChkQuestionDlg dialog(Owner(parent));
  dialog.SetAppRootKey(registryKey);
  dialog.SetMessage(text);
  return dialog.Ask();
}

}  // namespace dw::stepreview
