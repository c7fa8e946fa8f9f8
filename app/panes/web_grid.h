#pragma once
// CWebGrid: the route summary of the web view, a form of nine rows (number, destination,
// class, attribute, the first span's ground levels, length, number of spans, area) over the
// route selected in the route tree. It keeps no records: it reads the shown route when it
// loads and hands every change to the project document, which writes and announces it.
#include <cstdint>
#include <string>
#include <vector>

#include "app/grids/zun_grid.h"
#include "app/panes/web_grid_rules.h"

class CRoute;
class CSpan;

namespace dw {
namespace doc {
class CHxDoc;
class IDocWindow;
}  // namespace doc

class CWebGrid : public CZunGrid {
 public:
  // The document, the web view as the sender the document skips, and the message pane (null:
  // refusals are kept as the last refusal only).
  void SetDocument(doc::CHxDoc* doc, const void* sender, doc::IDocWindow* window);
  // The reduced mode makes number, destination and number of spans read-only.
  void SetFullMode(bool fullMode) { m_fullMode = fullMode; }

  void OnSetup() override;
  // Shows the route; false (and nothing shown) when the store has no such route.
  bool LoadRoute(int32_t routeId);
  const CRoute* ShownRoute() const { return m_route; }
  // Reloads the shown route (Refresh, and a change the document announced for it).
  void Reload();

  // A typed value (the grid base hands every entry of these text cells here).
  bool SetCellText(int col, long row, const std::wstring& text, bool interactive) override;
  bool IsCellEditableAt(int col, long row) override;
  // Fix flags of the fixable rows (Existing GL, Planned GL, Number of spans).
  bool GetCellFixFlag(long row, int col) override;
  void SetCellFixFlag(bool fixed, long row, int col) override;
  // The message id of the last refusal (2141, 2454 or the document's), 0 none.
  int32_t LastRefusal() const { return m_lastRefusal; }

 private:
  std::vector<CSpan*> Spans() const;
  CSpan* FirstSpan() const;
  void ShowText(WebGridRow row, const std::wstring& text, uint32_t colour, bool readOnly);
  void ShowNumber(WebGridRow row, double value, int decimals, bool readOnly, uint32_t colour);
  uint32_t FixColour(bool fixed) const;
  bool Refuse(int32_t message);
  bool Apply(WebGridRow row, const WebGridEditDecision& decision, const std::wstring& text);
  bool ApplyDouble(WebGridRow row, double value);
  bool ApplySpanCount(int32_t count);
  bool ApplyDestination(const std::wstring& text);

  doc::CHxDoc* m_doc = nullptr;
  const void* m_sender = nullptr;
  doc::IDocWindow* m_window = nullptr;
  bool m_fullMode = true;
  CRoute* m_route = nullptr;
  std::vector<std::wstring> m_classes;
  std::vector<std::wstring> m_attributes;
  int32_t m_lastRefusal = 0;
};

}  // namespace dw
