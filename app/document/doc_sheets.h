#pragma once
// CDocSheets: the calculation sheets of the project over the store — the arrangements of flow
// reports and quantity ledgers with their area lists, the sheets' output to CSV and workbook,
// the output-digit settings and the data list. The document holds one (CHxDoc::Sheets()).
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_area.h"
#include "app/document/doc_strings.h"
#include "app/document/hx_doc.h"
#include "app/document/sheet_ports.h"
#include "app/sheetbook/kept_texts.h"
#include "flowtable/qtable_out.h"

namespace dw::doc {

class CSheetProgress;

class CDocSheets : public CDocArea {
 public:
  explicit CDocSheets(CHxDoc& doc) : CDocArea(doc) {}

  // ---- calculation-sheet arrangements and area lists (hx_doc_sheet_arang.cpp) ----
  // Kinds: 0 flow report, 1 quantity ledger, 2 both. Any listing creates "DEFSHEET" and
  // "DEFVOLC" when missing (the names are looked for among all kinds). Reading an area list
  // deletes the areas whose web or routes are gone and numbers the rest 1, 2, ...
  void SetSheetPorts(ISheetPorts* ports) noexcept { m_pSheetPorts = ports; }
  ISheetPorts* GetSheetPorts() const noexcept { return m_pSheetPorts; }
  bool GetSheetArangList(std::vector<CSheetarang*>& list, int32_t kind);
  int32_t FindSheetArangId(const std::wstring& name, int32_t kind);
  // The current name; with create, a name that names nothing falls back to the default, which
  // is written back.
  std::wstring GetCurrentSheetArangName(bool create, int32_t kind);
  int32_t CreateSheetArang(const std::wstring& name, int32_t kind);
  int32_t CreateDefaultSheetArang(int32_t kind);
  int32_t CopySheetArea(const CSheetarea& area, int32_t arrangementId);
  // The copy keeps the source's areas, not its filter or cover settings.
  int32_t CopySheetArang(int32_t sourceId, const std::wstring& name, int32_t kind);
  void DeleteSheetArangs(const IdList& ids);
  // Flow Report Layout (32996, kind 0) and Quantity Ledger Sheet Layout (33005, kind 1).
  bool SelectSheetLayoutGroup(int32_t kind, std::wstring& name);
  bool GetSheetArangSelectData(const CSheetarang& arang, CSelectLayoutData& entry);
  bool FormatSheetAreaText(const CSheetarea& area, std::wstring& text) const;
  bool GetSheetAreaList(int32_t arrangementId, CHxSheetArang& arang);
  // Areas by id: above 0 rewritten, below 0 deleted, 0 created in the arrangement.
  bool SetSheetAreaList(CHxSheetArang arang, int32_t arrangementId, bool ownsAreas);
  static void DeleteSheetAreaList(std::list<CHxSheetArea*>& list);
  int32_t GetSheetArangWebId(int32_t arrangementId) const;
  bool GetProfileAreaList(int32_t groupId, std::vector<std::unique_ptr<CHxProfileArea>>& list);
  bool SetProfileAreaList(std::vector<std::unique_ptr<CHxProfileArea>> list, int32_t groupId);

  // ---- flow reports and quantity ledgers (hx_doc_sheet_output.cpp) ----
  static constexpr int kSheetFormCount = 6;
  int32_t EditFlowReportAreas(std::wstring& coverPath, CDataSheetFilter& filter, CSheetarang*& arang);
  int32_t EditQuantityLedgerAreas(CDataSheetFilter& filter);
  // The CSV beside the form, and the workbook laid out beside it when the form has a layout
  // (layoutForm: the form whose layout is used, the form itself when empty; a copy made for
  // multiple output uses its source's). SheetToOpen() then names the file for the spreadsheet
  // program: the workbook, or the form itself (one whose own macros read the CSV).
  bool OutputFlowReport(const std::wstring& formPath, bool filtered, const CDataSheetFilter* filter,
                        const CSheetarang* arang, const std::wstring& layoutForm = {});
  const std::wstring& SheetToOpen() const noexcept { return m_sheetToOpen; }
  bool OutputQuantityLedger(std::wstring& formPath);
  bool OutputMultipleFlowReports();
  // Output Flow Report (32823) and Output Quantity Ledger Sheet (33006): dialog, CSV, and the
  // spreadsheet program on the workbook.
  bool OutputFlowReportCommand();
  bool OutputQuantityLedgerCommand();
  int32_t GetSheetRouteList(int32_t arrangementId, IdList& routes);
  bool FilterSheetRoutes(const CDataSheetFilter& filter, IdList& routes);
  void GetSheetFormPaths(std::wstring (&paths)[kSheetFormCount]) const;
  bool GetWebSheetFormPath(int32_t webId, std::wstring& path);
  // The copy of a workbook for one arrangement: <folder>/<stem>_<name><ext>. False for an empty
  // source or a name that cannot be one file-name component.
  static bool MakeSheetOutputName(const std::wstring& source, const std::wstring& folder, const std::wstring& name,
                                  std::wstring& out);
  // The per-user work folder of multiple output (mode 0700); empty when it can't be had safely.
  static std::wstring PrivateSheetFolder();
  const std::vector<int32_t>& GetMultiSheetArangs() const noexcept { return m_multiSheetArangs; }
  void SetMultiSheetArangs(std::vector<int32_t> ids) { m_multiSheetArangs = std::move(ids); }

  // ---- output-digit settings (hx_doc_digits.cpp) ----
  // Readers: the web's first record of the kind, copied into the holder with one row per
  // setting; false (holder untouched) without a record. Writers: the rows into the copy the
  // holder carries, which goes back to the store; false, writing nothing, for a holder that no
  // reader filled. Neither marks the document modified.
  bool GetDrawFigList(int32_t webId, CHxDrawfig* holder);
  bool GetSheetFigList(int32_t webId, CHxSheetfig* holder);
  bool GetCalcFigList(int32_t webId, CHxCalcFig* holder);
  bool SetDrawFigList(CHxDrawfig holder);
  bool SetSheetFigList(CHxSheetfig holder);
  bool SetCalcFigList(CHxCalcFig holder);

  // ---- data list and analysis-tool export (hx_doc_data_list.cpp) ----
  // Output Data List (32867): the writer's result (non-zero written), the file chosen.
  int OutputDataList(std::wstring& fileName);
  // ... and the spreadsheet program on the written file.
  bool OutputDataListCommand();
  // Export Analysis Tool (33008): the project copy "<name>.shxf" beside the chosen workbook,
  // the tool workbook copied over it, the spreadsheet program started on it. The document's
  // modified mark stays as it was. True also when the file dialog is cancelled.
  bool ExportAnalysisTool();

 private:
  bool IsAreaRouteOfWeb(int32_t routeId, int32_t webId) const;
  int32_t RunSheetAreaDialog(bool ledger, int32_t arrangementId, std::wstring& coverPath, CDataSheetFilter& filter,
                             CSheetarang*& arang);
  // After a sheet's CSV was written: the workbook of the form's layout beside it (the message pane
  // names what was written) and the file the spreadsheet program opens (m_sheetToOpen). The table
  // is read through `writtenTable`, the descriptor its writer kept (taken over; -1 for none), never
  // by the CSV's name again. False when the workbook could not be written, or was not to be
  // (nothing is then to be opened). With a progress window the table's reads move it.
  // `writtenLine` names what the CSV holds in the pane's line (the flow report's by default).
  bool LayOutSheetWorkbook(const std::wstring& form, const std::wstring& layoutForm, const std::wstring& csv,
                           int writtenTable, int32_t webId, CSheetProgress* progress = nullptr,
                           uint32_t writtenLine = IDS_SHEET_TABLE_WRITTEN);
  // Before a workbook that a spreadsheet program shows (its lock beside it) is written again: the
  // person chooses to write it under a free name beside it (the default; the pane names it), to
  // replace it, or to write nothing (false; the pane says so). `path` is then the name to write.
  bool ResolveHeldWorkbook(std::wstring& path);
  // After a sheet's CSV was written: each character that the CSV could not hold named in the
  // message pane (its code point, first place and count), and the whole texts kept for the
  // workbook laid out from the CSV (hx_doc_sheet_texts.cpp).
  void KeepCsvTexts(const std::wstring& csv, std::vector<CQtableOut::LostText> lost);
  // The records of the CSV for the workbook, with the kept texts in place; the kept texts are
  // then used up.
  sheetbook::TableRecords CsvRecordsWithKeptTexts(sheetbook::TableRecords written);

  ISheetPorts* m_pSheetPorts = nullptr;
  std::vector<int32_t> m_multiSheetArangs;  // the arrangements of multiple output
  std::wstring m_sheetToOpen;               // the file of the last sheet output for the spreadsheet program
  std::vector<sheetbook::KeptText> m_keptTexts;  // the texts the last sheet's CSV could not hold
};

}  // namespace dw::doc
