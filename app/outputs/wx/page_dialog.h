#pragma once
// "Specify Longitudinal page" (823): the page at which the normal section view opens. The typed
// page must lie within the layout's pages; OK refuses another and the dialog stays open.
#include <cstdint>

#include <wx/dialog.h>

class wxSpinCtrl;

class CDlgProfilePageLayout : public wxDialog {
 public:
  CDlgProfilePageLayout(wxWindow* parent, int32_t page, int32_t minimum, int32_t maximum);
  int32_t GetPage() const { return m_page; }
  wxSpinCtrl* GetSpin() const { return m_spin; }
  // The OK button's check: true (and the page taken) when the typed page is in range.
  bool TakePage();

 private:
  wxSpinCtrl* m_spin = nullptr;
  int32_t m_page;
  int32_t m_minimum;
  int32_t m_maximum;
};

// Command 32836: the page of the document's normal view within 1 .. the layout's page count,
// asked in the dialog; 0 when there are no pages or the dialog is cancelled.
int32_t AskProfilePage(wxWindow* parent, int32_t currentPage, int32_t pageCount);
