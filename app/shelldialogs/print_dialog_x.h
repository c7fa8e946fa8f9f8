#pragma once
// The print and print-setup dialog with the "Printing Method" group: print by scaling, with a
// scale of 1 to 100 percent, or print by view. The toolkit's printer dialogs take no added
// controls on every platform, so this is a small dialog of our own that opens the toolkit's
// printer setup (or print dialog) from a button and keeps the printer data it returns.
#include <cstdint>

#include <wx/cmndata.h>
#include <wx/dialog.h>

class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CPrintDialogX : public wxDialog {
 public:
  enum : int {
    IDC_SCALE = 10000,
    IDC_BY_SCALING = 10717,
    IDC_BY_VIEW = 10718,
    IDC_GROUP = 10719,
    IDC_PERCENT = 10720,
    IDC_PRINTER = 10721,
  };
  // printByScaling: method 0 (by scaling) when true, else 1 (by view); the scale as passed.
  CPrintDialogX(bool printSetupOnly, bool printByScaling, int32_t scale, wxWindow* parent,
                const wxPrintData& data = wxPrintData());

  bool IsPrintSetupOnly() const { return m_setupOnly; }
  // 0 by scaling, 1 by view; after OK the values chosen.
  int32_t GetPrintMethod() const { return m_method; }
  int32_t GetScale() const { return m_scale; }
  const wxPrintData& GetPrintData() const { return m_printData; }
  // The pages of the job the print dialog is asked for (not for print setup): the desktop's
  // dialog behind Printer... offers them, the shown page as its current page.
  void SetPages(int32_t pageCount, int32_t shownPage);
  // The pages chosen there: every page until a printer was chosen with a range or the current
  // page (first and last are 1-based and within the pages).
  struct PageChoice {
    bool allPages = true;
    bool shownPageOnly = false;
    int32_t first = 1, last = 1;
  };
  const PageChoice& GetPageChoice() const { return m_pages; }

  // The printer button's work: the toolkit's dialog on the kept printer data.
  void ChoosePrinter();

 private:
  void EnableScale();
  void OnOk();
  // The printer line: the chosen printer's name, or "(Default printer)".
  void ShowPrinterName();

  wxRadioButton* m_byScaling = nullptr;
  wxRadioButton* m_byView = nullptr;
  wxTextCtrl* m_scaleEdit = nullptr;
  wxStaticText* m_percent = nullptr;
  wxStaticText* m_printerName = nullptr;
  int32_t m_method = 0;
  int32_t m_scale = 100;
  bool m_setupOnly = false;
  wxPrintData m_printData;
  int32_t m_pageCount = 1, m_shownPage = 1;
  PageChoice m_pages;
};
