#pragma once
// The flow report and quantity ledger output dialogs:
//
//  - CDlgSheetArea2 (931 "Output Flow Report"): a flow-report layout picked from a list, its
//    output ranges in a grid, its output order and unit; the extraction conditions (851), the
//    output settings (940), the layout management and the digit settings from its buttons. It
//    ends with OK, "Output flow report" (33255) or "Output front cover" (10197).
//  - CDlgVolcArea (868 "Output Quantity Ledger Sheet"): the same for a quantity-ledger layout,
//    without order, unit, filter or settings; it ends with OK or 33257.
//
// Both edit the caller's working layout: its area list becomes the grid's on every end but
// Cancel (the caller writes it back). A layout picked from the list, the extraction conditions
// and the settings reach the store at once, as the project's current layout and its values.
// The windows they open over themselves (the file dialog of the cover, 851 and 940) go through
// CFlowReportSubDialogs, which tests script.
#include <cstdint>
#include <functional>
#include <string>

#include "app/dialogs/wx/dlg_parent_grid.h"
#include "app/document/flow_report_option.h"
#include "app/document/sheet_ports.h"
#include "records/base/key_value.h"

class wxChoice;
class CHxSheetArang;
class CSheetarang;

namespace dw {
class CSheetAreaGrid;
class CVolcAreaGrid;
}  // namespace dw
namespace dw::doc {
class CHxDoc;
}

namespace dw::outdlg {

// The windows the output dialogs open over themselves. Each null member is the program's own.
struct CFlowReportSubDialogs {
  // An existing workbook: the start folder and file, the title; empty for Cancel.
  std::function<std::wstring(wxWindow* parent, const std::wstring& folder, const std::wstring& file,
                             const std::wstring& title)>
      openWorkbook;
  // Extraction conditions (851) on the filter: true for OK.
  std::function<bool(wxWindow* parent, doc::CDataSheetFilter& filter, const std::wstring& name)> editFilter;
  // Output settings (940) on the options: true for OK.
  std::function<bool(wxWindow* parent, doc::CDataSheetOption& options, const std::wstring& name,
                     const std::wstring& formFolder)>
      editOptions;
};
void SetFlowReportSubDialogs(CFlowReportSubDialogs dialogs);
// The windows in use (the program's where none are set).
std::wstring OpenWorkbookDialog(wxWindow* parent, const std::wstring& folder, const std::wstring& file,
                                const std::wstring& title);
bool EditSheetFilterDialog(wxWindow* parent, doc::CDataSheetFilter& filter, const std::wstring& name);
bool EditSheetOptionDialog(wxWindow* parent, doc::CDataSheetOption& options, const std::wstring& name,
                           const std::wstring& formFolder = {});

// What a stored layout name shows: "DEFSHEET" and "DEFVOLC" as "Default Layout".
std::wstring ShownLayoutName(const std::wstring& stored);

class CDlgSheetArea2 : public CDlgParentGrid {
 public:
  enum : int {
    IDD = 931, IDC_ORDER = 10044, IDC_UNIT = 10045, IDC_LAYOUT = 10046, IDC_GRID = 10073,
    ID_FILTER = 10444, ID_OUTPUT_COVER = 10197, ID_OUTPUT_REPORT = 33255, ID_SETTING = 10792,
    ID_LAYOUT_MANAGEMENT = 32996, ID_DIGIT_SETTING = 32821, ID_ADD_ROW = 33321
  };

  // working: the caller's layout with its areas; layoutId: the layout it shows first.
  CDlgSheetArea2(doc::CHxDoc& doc, CHxSheetArang& working, int32_t layoutId, wxWindow* parent);
  ~CDlgSheetArea2() override;

  // The buttons' windows carry the toolkit's form of the command ids at or above 32768
  // (ToolkitCommandId).

  // The layout name the project gets back on Cancel (the caller sets it).
  std::wstring restoreName;

  // What the caller takes after the dialog: the end, the layout shown last, the filter (on
  // 33255) and the cover workbook (on 10197).
  doc::CSheetDialogResult Result() const;

  void SelectLayout(int32_t id);
  void FillLayoutCombo(const std::wstring& name);
  void OnSelendokLayout();
  void OnFilter();
  void OnSetting();
  void OnLayoutManagement();
  void OnOutputFlowReport();
  void OnOutputCover();
  void OnOK() override;
  void OnCancel() override;

  CSheetAreaGrid& Grid() const;
  const doc::CDataSheetFilter& Filter() const { return m_filter; }
  const doc::CDataSheetOption& Options() const { return m_options; }
  int32_t CurrentLayoutId() const { return m_currentId; }
  bool IsEdited() const { return m_edited; }
  wxChoice* LayoutCombo() const { return m_layout; }

 protected:
  bool OnInitDialog() override;

 private:
  // Steps shared by OK and the outputs: the rows checked, the options stored, the rows handed
  // to the working layout. False (after the warning) when a row is bad.
  bool CheckRows();
  void StoreOptionsAndRows();
  void ShowOrderAndUnit();
  void TakeOrderAndUnit();
  void UpdateFilterState();

  doc::CHxDoc& m_doc;
  CHxSheetArang& m_working;
  KeyValueArray m_webs;
  int32_t m_currentId = 0;
  int32_t m_defaultId = 0;
  CSheetarang* m_current = nullptr;
  int m_comboIndex = -1;
  doc::CDataSheetFilter m_filter;
  doc::CDataSheetOption m_options;
  std::wstring m_coverPath;
  bool m_edited = false;
  wxChoice* m_order = nullptr;
  wxChoice* m_unit = nullptr;
  wxChoice* m_layout = nullptr;
};

class CDlgVolcArea : public CDlgParentGrid {
 public:
  enum : int { IDD = 868, IDC_LAYOUT = 10044, IDC_GRID = 10073, ID_OUTPUT_LEDGER = 33257,
               ID_LAYOUT_MANAGEMENT = 33005, ID_DIGIT_SETTING = 32821, ID_ADD_ROW = 33321 };

  // working: the caller's layout with its areas; layoutId and name: the layout it opens with.
  CDlgVolcArea(doc::CHxDoc& doc, CHxSheetArang& working, int32_t layoutId, const std::wstring& name,
               wxWindow* parent);
  ~CDlgVolcArea() override;

  std::wstring restoreName;
  doc::CSheetDialogResult Result() const;

  void SelectLayout();
  int FillLayoutCombo(const std::wstring& name);
  void OnSelendokLayout();
  void OnLayoutManagement();
  void OnOutputLedger();
  void OnOK() override;
  void OnCancel() override;

  CVolcAreaGrid& Grid() const;
  int32_t CurrentLayoutId() const { return m_currentId; }
  const std::wstring& CurrentName() const { return m_name; }
  wxChoice* LayoutCombo() const { return m_layout; }

 protected:
  bool OnInitDialog() override;

 private:
  bool FinishRows();

  doc::CHxDoc& m_doc;
  CHxSheetArang& m_working;
  KeyValueArray m_webs;
  int32_t m_currentId = 0;
  int32_t m_defaultId = 0;
  std::wstring m_name;
  int m_comboIndex = -1;
  bool m_rowsTaken = false;
  wxChoice* m_layout = nullptr;
};

}  // namespace dw::outdlg
