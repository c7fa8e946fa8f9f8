#pragma once
// CWebGrid: the route summary of the web view, a form of nine rows (number, destination,
// class, attribute, the first span's ground levels, length, number of spans, area) over the
// route selected in the route tree. It keeps no records: it reads the shown route when it
// loads and hands every change to the project document, which writes and announces it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/panes/web_grid_rules.h"

class CRoute;
class CSpan;
class CHxObject;

namespace dw {
namespace doc {
class CHxDoc;
struct CObjectHint;
}  // namespace doc

class CWebGrid : public CZunGrid {
 public:
  // The Fix command's texts come from the web frame's table.
  CWebGrid();
  // The document and the web view as the sender the document skips. A refused entry is named
  // in the message pane (dw::IMessageOutput) when the grid is told to report it.
  void SetDocument(doc::CHxDoc* doc, const void* sender);
  // The reduced mode makes number, destination and number of spans read-only.
  void SetFullMode(bool fullMode) { m_fullMode = fullMode; }
  // Reassigns the inflow order of the routes flowing into a route (0: into the web's flow end)
  // in the order of the route tree; the web view gives it. A destination change calls it for
  // the old and the new destination.
  void SetFloworderRenumber(std::function<void(int32_t)> renumber) { m_renumber = std::move(renumber); }

  void OnSetup() override;
  // Shows the route; false (and nothing shown) when the store has no such route.
  bool LoadRoute(int32_t routeId);
  const CRoute* ShownRoute() const { return m_route; }
  int32_t ShownRouteId() const;
  // Reloads the shown route (Refresh, and a change the document announced for it).
  void Reload();

  // The document's changes as the web view hears them: a hint of a route, span or area set of
  // the view's web (anything else, or an object of another web, is ignored).
  void OnViewHint(const doc::CObjectHint& hint, const CHxObject* object, int32_t viewWebId);
  // The route's record changed: shown again when it is the shown route.
  void OnRouteChanged(const CRoute* route);
  // A span of the shown route was added or changed (deleted: it is about to go, or went).
  void OnSpanChanged(int32_t spanId, bool deleted);
  // An area set of the shown route's spans was added, changed or (deleted) is going.
  void OnAreaSetChanged(int32_t areaSetId, int32_t spanId, bool deleted);

  // A typed value (the grid base hands every entry of these text cells here).
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  // Class and attribute are chosen from their lists; the change arrives as the list's
  // notification, never as a value.
  bool SetCellListIndex(int col, long row, int index, bool interactive) override;
  bool IsCellEditableAt(int col, long row) override;
  // Fix flags of the fixable rows (Existing GL, Planned GL, Number of spans).
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fixed, long row, int col) override;
  // The message id of the last refusal (2141, 2454 or the document's), 0 none.
  int32_t LastRefusal() const { return m_lastRefusal; }

  // The grid control's callbacks.
  int OnCellTypeNotify(long id, int col, long row, long msg, long param) override;
  void OnDClicked(int col, long row, bool processed) override;
  void OnCharDown(wchar_t* vcKey, bool processed) override;

  // Edit commands: Remove and Insert Row stay off, Copy and Paste need a shown route, Cut a
  // fixable or area value that takes typing; Fix works on the fixable rows only.
  bool RouteCommand(int commandId, HxCmdState* state) override;
  void OnUpdateEditClear(HxCmdState* state) override { state->Enable(false); }
  void OnUpdateEditCut(HxCmdState* state) override;
  void OnUpdateEditPaste(HxCmdState* state) override { state->Enable(m_route != nullptr); }
  void OnUpdateInsertRow(HxCmdState* state) override { state->Enable(false); }
  void OnUpdateFindCurrentColumn(HxCmdState*) override {}
  void OnSelectRow() override {}
  void OnUpdateFix(HxCmdState* state) override;
  void OnFix() override;
  void Refresh() override { Reload(); }
  void OnEditPaste() override;
  // A pasted block: its first line goes into every selected cell.
  void PasteTextBlock(const std::vector<std::wstring>& lines) override;
  // What the next Fix does (true fixes), as the last state update decided.
  bool FixAction() const { return m_fixAction; }

 private:
  std::vector<CSpan*> Spans() const;
  CSpan* FirstSpan() const;
  bool AreaPerRoute() const;
  void ShowText(WebGridRow row, const std::wstring& text, uint32_t colour, bool readOnly);
  void ShowNumber(WebGridRow row, double value, int decimals, bool readOnly, uint32_t colour);
  void ShowSpans(const std::vector<CSpan*>& spans);
  void ShowArea(double area, int32_t sets);
  uint32_t FixColour(bool fixed) const;
  // The grid's one refusal: the message kept as the last refusal with its text (the message's
  // own unless one is given) and, when reported, a line of the message pane. Always false.
  bool Refuse(int32_t message, bool report, const std::wstring& text = {});
  bool Apply(WebGridRow row, const WebGridEditDecision& decision, const std::wstring& text, bool report);
  bool ApplyDouble(WebGridRow row, double value, const std::wstring& typed, bool report);
  // The text of a refusal naming the row and what was entered (id: a text of the grid base
  // or of the network grids with %1 the row, %2 the entry).
  std::wstring RowRefusalText(uint32_t id, WebGridRow row, const std::wstring& entered) const;
  bool ApplySpanCount(int32_t count, bool report);
  bool ApplyDestination(const std::wstring& text, bool report);
  void MarkDocumentModified();

  doc::CHxDoc* m_doc = nullptr;
  const void* m_sender = nullptr;
  bool m_fullMode = true;
  CRoute* m_route = nullptr;
  std::vector<std::wstring> m_classes;
  std::vector<std::wstring> m_attributes;
  int32_t m_lastRefusal = 0;
  bool m_fixAction = true;
  std::function<void(int32_t)> m_renumber;
};

}  // namespace dw
