// The print and print-setup dialog with its Printing Method group (by scale or by view).
#include "app/shelldialogs/print_dialog_x.h"

#include <wx/button.h>
#include <wx/printdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/shell/model/layout_name_rules.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "widgets/app/raw_printer_choice.h"
#include "widgets/controls/number_field.h"

#include <algorithm>

using dw::dialogs::DialogText;

CPrintDialogX::CPrintDialogX(bool printSetupOnly, bool printByScaling, int32_t scale, wxWindow* parent,
                             const wxPrintData& data)
    : wxDialog(parent, wxID_ANY,
               printSetupOnly ? DialogText(L"プリンタの設定", L"Print Setup") : DialogText(L"印刷", L"Print")),
      m_method(printByScaling ? 0 : 1),
      m_scale(scale),
      m_setupOnly(printSetupOnly),
      m_printData(data) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* printer = new wxBoxSizer(wxHORIZONTAL);
  printer->Add(new wxStaticText(this, wxID_ANY, DialogText(L"プリンタ：", L"Printer:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_printerName = new wxStaticText(this, wxID_ANY, wxEmptyString);
  ShowPrinterName();
  printer->Add(m_printerName, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  printer->Add(new wxButton(this, IDC_PRINTER, printSetupOnly ? DialogText(L"プリンタの設定(&P)...", L"&Printer Setup...")
                                                              : DialogText(L"プリンタ(&P)...", L"&Printer...")));
  top->Add(printer, 0, wxEXPAND | wxALL, 8);

  auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, DialogText(L"印刷方法", L"Printing Method"));
  wxStaticBox* box = group->GetStaticBox();
  box->SetId(IDC_GROUP);
  m_byScaling = new wxRadioButton(box, IDC_BY_SCALING, DialogText(L"縮尺を指定して印刷", L"Print by scaling"),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_scaleEdit = new wxTextCtrl(box, IDC_SCALE, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_RIGHT);
  m_scaleEdit->SetInitialSize(wxSize(m_scaleEdit->GetTextExtent(L"0000").x + 16, -1));
  m_percent = new wxStaticText(box, IDC_PERCENT, L"%");
  m_byView = new wxRadioButton(box, IDC_BY_VIEW, DialogText(L"表示範囲で印刷", L"Print by view"));
  group->Add(m_byScaling, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  group->Add(m_scaleEdit, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 4);
  group->Add(m_percent, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
  group->AddSpacer(24);
  group->Add(m_byView, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  top->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(dw::dialogs::OkCancelRow(this), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(top);

  (m_method == 0 ? m_byScaling : m_byView)->SetValue(true);
  m_scaleEdit->ChangeValue(dw::FormatW(L"%d", m_scale));
  EnableScale();
  m_byScaling->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableScale(); });
  m_byView->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableScale(); });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChoosePrinter(); }, IDC_PRINTER);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

void CPrintDialogX::SetPages(int32_t pageCount, int32_t shownPage) {
  m_pageCount = std::max<int32_t>(1, pageCount);
  m_shownPage = std::clamp<int32_t>(shownPage, 1, m_pageCount);
  m_pages = PageChoice{true, false, 1, m_pageCount};
}

void CPrintDialogX::ShowPrinterName() {
  const wxString name = m_printData.GetPrinterName();
  wxString shown = name.empty() ? wxString(DialogText(L"(既定のプリンタ)", L"(Default printer)")) : name;
  // The pages chosen with the printer, when not every page: what OK will print.
  if (!m_setupOnly && m_pages.shownPageOnly)
    shown += DialogText(L" \u2014 現在のページ", L" \u2014 current page");
  else if (!m_setupOnly && !m_pages.allPages)
    shown += dw::FormatW(DialogText(L" \u2014 ページ %d～%d", L" \u2014 pages %d to %d"), m_pages.first, m_pages.last);
  m_printerName->SetLabel(shown);
}

void CPrintDialogX::EnableScale() {
  const bool byScaling = m_byScaling->GetValue();
  m_scaleEdit->Enable(byScaling);
  m_percent->Enable(byScaling);
}

void CPrintDialogX::ChoosePrinter() {
  bool chosenPrinter = false;
  if (m_setupOnly) {
    wxPageSetupDialogData setup(m_printData);
    wxPageSetupDialog dialog(this, &setup);
    if (dialog.ShowModal() == wxID_OK) {
      m_printData = dialog.GetPageSetupDialogData().GetPrintData();
      chosenPrinter = true;
    }
  } else {
    // The desktop's print dialog, asked for the printer only: the toolkit's own dialog without a
    // printout has no print job to show and answers nothing.
    dw::RawPrinterChoice chosen;
    if (dw::ChooseRawPrinter(this, DialogText(L"プリンタの選択", L"Select Printer"), m_pageCount, m_shownPage, chosen)) {
      if (!chosen.file.empty() && chosen.fileFormat != "pdf") {
        // Print to File writes the pages as PDF; another format is refused, the printer kept.
        dw::GetUserInterface().MessageBox(
            dw::FormatW(DialogText(L"%ls には PDF だけを印刷できます。出力形式に PDF を選んでください。",
                                   L"Only PDF can be printed to %ls: choose PDF as the output format."),
                        chosen.file.c_str()),
            GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
      } else {
        m_printData.SetPrinterName(chosen.printer);
        m_printData.SetPrintMode(chosen.file.empty() ? wxPRINT_MODE_PRINTER : wxPRINT_MODE_FILE);
        m_printData.SetFilename(chosen.file);
        // The pages chosen there: the current page, the first range typed, or every page.
        m_pages = PageChoice{};
        m_pages.shownPageOnly = chosen.selection;
        m_pages.allPages = !chosen.selection && !chosen.pageRange;
        dw::ChosenPageSpan(chosen, m_shownPage, m_pageCount, m_pages.first, m_pages.last);
        chosenPrinter = true;
      }
    }
  }
  ShowPrinterName();
  // The printer line may have grown (the pages after the name): the dialog takes its width.
  if (wxSizer* sizer = GetSizer()) sizer->SetSizeHints(this);
  Layout();
  // With the printer chosen the next step is OK: Return goes on with the print (the keyboard
  // would otherwise stay on this button, and Return open the chooser again).
  if (wxWindow* ok = FindWindow(wxID_OK); chosenPrinter && ok) {
    ok->SetFocus();
    if (auto* button = dynamic_cast<wxButton*>(ok)) button->SetDefault();
  }
}

void CPrintDialogX::OnOk() {
  // The scale counts only when printing by scaling: a disabled box cannot be corrected, so
  // printing by view keeps the scale it had when the box holds no valid one.
  const bool byScaling = m_byScaling->GetValue();
  int32_t scale = m_scale;
  std::wstring message;
  const bool valid = dw::shell::CPrintMethod::ParseScale(m_scaleEdit->GetValue().ToStdWstring(), scale, message);
  if (!valid && byScaling) {
    dw::GetUserInterface().MessageBox(dw::NamedFieldMessage(DialogText(L"縮尺", L"Scale"), message),
                                      GetTitle().ToStdWstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                      dw::MsgResult::Ok);
    m_scaleEdit->SetFocus();
    m_scaleEdit->SelectAll();
    return;
  }
  m_method = byScaling ? 0 : 1;
  if (valid) m_scale = scale;
  EndModal(wxID_OK);
}
