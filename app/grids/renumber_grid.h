#pragma once
// The grid of the three number-transfer dialogs (route numbers, extended numbers, manhole
// numbers): one row per object with its current number, a Target check box choosing which rows
// take part, and the number each row will receive. New numbers are generated in the order the
// rows are shown, from the dialog's numbering format; a number typed (or fixed with F10) is
// kept and consumes no value of the sequence. Headless: the host dialog attaches it to a grid
// window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/renumber_format.h"
#include "app/grids/zun_grid.h"

class CObjectManager;
class XRCArgHeader;

namespace dw {

// One row. The rows belong to the host dialog; the grid only points at them.
struct CRenumberGridData {
  virtual ~CRenumberGridData() = default;
  std::int32_t id = 0;    // the route (modes 0, 1) or the node whose manhole is renumbered
  int order = 0;          // position in the order chosen in the dialog, from 1
  int inputOrder = 0;     // the object's "order"
  bool target = true;     // takes part in the numbering
  std::wstring current;   // the number the object has now
  std::wstring newNumber; // the number it will receive
  bool fixed = false;     // typed or fixed by the person: no longer generated
};

// A route: its route number (mode 0).
struct CRenumberRoutenumGridData : CRenumberGridData {
  std::wstring connectnum;  // the route it flows into, or the web's flow-end name
  int routeClass = 0;       // "rttype": 0 main line, 1 branch line
  int attribute = 0;        // "rtattrib": 0 new, 1 existing, 2 planned
  double length = 0;        // to the flow end, metres
};

// A route: its extended number (mode 1).
struct CRenumberSubnumGridData : CRenumberRoutenumGridData {
  std::wstring routenum;
};

// The manhole of a span's upstream node (mode 2).
struct CRenumberMholenoGridData : CRenumberGridData {
  std::int32_t routeId = 0;
  std::int32_t spanId = 0;
  std::wstring routenum;
  int spno = 0;
  std::wstring manholeCode;
  int nodeClass = 0;  // "ndtype": 0 new, 1 existing
};

// The numbering of the dialog: the format (kept as pieces, never a printf format) and, for
// manhole numbers, the macro argument that resolves macros in each new number (not owned).
struct CRenumberArg {
  CRenumberFormat format;
  const XRCArgHeader* macroArg = nullptr;
};

class CRenumberGrid : public CZunDlgGrid {
 public:
  enum Mode : int { kRoutenum = 0, kSubnum = 1, kMholeno = 2 };
  // Resolves the macros of a manhole's new number (route, span and node of the row); true with
  // the resolved text. The document's resolver looks up the span's drawing figures and asks the
  // macro manager; without one the formatted text stays.
  using MacroResolver = std::function<bool(std::int32_t routeId, std::int32_t spanId, std::int32_t nodeId,
                                           const XRCArgHeader& arg, std::wstring& text)>;

  CRenumberGrid(CObjectManager* store, std::vector<CRenumberGridData*> rows, const CRenumberArg& arg,
                std::int32_t webId, int mode);

  int GetMode() const { return m_mode; }
  // A change of web in the dialog: the rows come from that web now.
  void SetWebId(std::int32_t webId) { m_webId = webId; }
  // The dialog empties and refills the list, then calls LoadRows.
  std::vector<CRenumberGridData*>& Rows() { return m_rows; }
  void SetMacroResolver(MacroResolver resolver) { m_resolver = std::move(resolver); }
  const CRenumberArg& GetRenumberArg() const { return m_arg; }
  // New arguments: every new number is generated again from the top and the column redrawn.
  void SetRenumberArg(const CRenumberArg& arg);
  // Shows the row list as it stands; with sortCol >= 0 that column becomes the sorted one with
  // the direction (0 none, 1 ascending, 2 descending), the control sorting its rows by it.
  void LoadRows(int sortCol, int direction);
  // Mode 0 before the numbers are applied: marks empty numbers (2079), the web's flow-end name
  // (2299) and the earlier of two equal numbers (2481), goes to the first marked row; false
  // when any row is marked.
  bool ValidateNewRouteNumbers(std::int32_t webId);
  bool ValidateNewRouteNumbers(const std::wstring& flowEndName);
  // The same, also marking (2481) a new number equal to one of `kept`, the current numbers of
  // the web's routes that this transfer leaves as they are.
  bool ValidateNewRouteNumbers(std::int32_t webId, const std::vector<std::wstring>& kept);
  bool ValidateNewRouteNumbers(const std::wstring& flowEndName, const std::vector<std::wstring>& kept);

  int GetNewNumberColumn() const { return m_newCol; }
  int GetTargetColumn() const { return m_targetCol; }
  // The column of a heading string id, -1 when the mode shows none.
  int FindColumn(int heading) const;
  CRenumberGridData* RowData(long row) const { return static_cast<CRenumberGridData*>(GetRowObject(row)); }
  // The number a target row receives as the index-th of the sequence.
  std::wstring MakeNewNumber(int index, const std::wstring& current, const CRenumberGridData& row) const;

  // Grid callbacks and hooks.
  void OnSetup() override;
  void OnSheetSetup(int sheet) override;
  void OnTH_DClicked(int col, long row, bool processed) override;
  int OnHint(int col, long row, int section, std::wstring* text) override;
  bool UpdateCellValue(int col, long row, bool byText) override;
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool SetCellCheck(int col, long row, bool checked, bool interactive) override;
  long GetRowObjectId(long row) override {
    const CRenumberGridData* data = RowData(row);
    return data != nullptr ? data->id : 0;
  }
  // Fix/Unfix (F10) of the current row's new number.
  void OnFix() override { OnEditFix(); }
  void OnUpdateFix(HxCmdState* state) override { OnUpdateEditFix(state); }
  void OnEditFix();
  void OnUpdateEditFix(HxCmdState* state);

 private:
  bool CanFixCurrent() const;
  void ShowNewNumber(int col, long row, CRenumberGridData& data);
  bool ShowRoutenumCell(int col, long row, int heading, const CRenumberRoutenumGridData& data);
  bool ShowSubnumCell(int col, long row, int heading, const CRenumberSubnumGridData& data);
  bool ShowMholenoCell(int col, long row, int heading, const CRenumberMholenoGridData& data);
  void ShowNewNumbers();
  void SortRows(int col, int direction);

  CObjectManager* m_store;
  std::vector<CRenumberGridData*> m_rows;
  int m_mode;
  int m_newCol = -1;
  int m_targetCol = -1;
  int m_counter = 0;
  CRenumberArg m_arg;
  MacroResolver m_resolver;
  [[maybe_unused]] std::int32_t m_webId;  // the web the rows came from
  std::vector<int> m_headings;  // the heading string id of each column
};

// The grid's texts (headings, class names, Fix/Unfix, marks) in the interface's language.
std::wstring LoadRenumberGridString(std::uint32_t id);
// The same text in a given language (Japanese, or English with `english`).
std::wstring LoadRenumberGridString(std::uint32_t id, bool english);

}  // namespace dw
