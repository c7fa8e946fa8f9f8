#pragma once
// CTrialView: a data view that shows nothing and counts the document's change notices it hears
// (command 33398).
#include "app/shell/views/hx_base_view.h"

class CTrialView : public CHxBaseView {
  wxDECLARE_DYNAMIC_CLASS(CTrialView);

 public:
  void OnInitialUpdate() override { ++m_initialUpdates; }
  void OnHint(wxView*, wxObject* hint) override {
    if (dynamic_cast<CHxViewHint*>(hint) != nullptr) ++m_hints;
  }
  int InitialUpdates() const { return m_initialUpdates; }
  int Hints() const { return m_hints; }

 private:
  int m_initialUpdates = 0;
  int m_hints = 0;
};
