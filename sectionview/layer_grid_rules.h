#pragma once
// The rules of the layer settings grid (dialog 3389) without its window: one row per item of
// the pen view in its standard mode, what each cell shows, when a cell is shaded, and what an
// edit of a layer name, a line type or a colour does to the item, to the other items on the
// same layer and to the pens' edited marks.
//
// Layer colours: a map from DXF layer name to layer colour is filled as cells are shown and
// edited, so the first item shown on a layer sets the colour that later items on it take.
// Setting a value on an item sets it on every pen of the item; each pen that takes a value is
// marked edited, so the caller's pens change only when something was edited.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/device/gdi_types.h"

class CDispPen;
class CDispPenItem;

namespace dw::outputs {

// The shading of a cell whose item groups pens with differing values.
inline constexpr COLORREF kLayerMixedShade = 0xCDFAFF;  // RGB(255, 250, 205)
inline constexpr int32_t kLayerColourMin = 1, kLayerColourMax = 255;
inline constexpr int32_t kPenColourMin = 1, kPenColourMax = 256;  // 256: by layer
inline constexpr int32_t kLineTypeCount = 5;

enum LayerGridColumn : int32_t {
  kLayerColOrder = 0,
  kLayerColItem = 1,
  kLayerColLayer = 2,
  kLayerColLayerColour = 3,
  kLayerColLineType = 4,
  kLayerColColour = 5,
  kLayerColumns = 6
};

// The spin cell's three ways of giving a value.
enum SpinKind : int32_t { kSpinUp = 0, kSpinDown = 1, kSpinTyped = 2 };

// The next value of a spin cell within min .. max: a step wraps at either end, a typed number
// outside the range (or no number) leaves the value as it is.
int32_t NextSpinValue(int32_t current, int32_t kind, const std::wstring& typed, int32_t min, int32_t max);

class CLayerGridRules {
 public:
  // The view must be built (CDispPen::Initialize) and outlive the rules; its mode is set to
  // the standard view, and its pens' edited marks are cleared.
  explicit CLayerGridRules(CDispPen& pens);

  int32_t RowCount() const { return static_cast<int32_t>(m_items.size()); }
  CDispPenItem* Item(int32_t row) const;

  // What the cell shows; showing "Layer Color" enters the item's layer in the map or makes the
  // item take the colour the map holds for it (then the item is edited).
  std::wstring ShowCell(int32_t row, int32_t column);
  // True when the item's pens differ on the column's attribute.
  bool IsMixed(int32_t row, int32_t column) const;
  COLORREF CellShade(int32_t row, int32_t column, COLORREF background) const {
    return IsMixed(row, column) ? kLayerMixedShade : background;
  }

  // The edits; true when the value changed. `rewritten` receives the rows whose "Layer Color"
  // cell shows another value now (the edited row among them).
  bool SetLayerName(int32_t row, const std::wstring& name, std::vector<int32_t>& rewritten);
  bool SetLineType(int32_t row, int32_t listIndex);
  bool SetSpin(int32_t row, int32_t column, int32_t kind, const std::wstring& typed, std::vector<int32_t>& rewritten);

  bool IsChanged() const { return m_changed; }
  void ClearChanged() { m_changed = false; }
  const std::map<std::wstring, int32_t>& LayerColours() const { return m_layerColours; }

 private:
  void MarkEdited(CDispPenItem* item, bool withChildren);
  void SetItemLayerColour(CDispPenItem* item, int32_t colour, bool withChildren);

  std::vector<CDispPenItem*> m_items;
  std::map<std::wstring, int32_t> m_layerColours;
  bool m_changed = false;
};

}  // namespace dw::outputs
