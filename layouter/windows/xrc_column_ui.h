#pragma once
// XRCColumnUI: a grid column's definition with the width it has in the grid and its
// automatic-width switch, as the column-options dialog lists and edits them.
#include <cstdint>
#include <vector>

#include "layouter/windows/xrc_column_def.h"

namespace dw::layouter {

class XRCColumnUI : public XRCColumnDef {
 public:
  XRCColumnUI() = default;
  explicit XRCColumnUI(const XRCColumnDef& definition, int32_t width = 0, bool autoWidth = false)
      : XRCColumnDef(definition), m_width(width), m_autoWidth(autoWidth) {}

  int32_t GetWidth() const { return m_width; }
  void SetWidth(int32_t width) { m_width = width; }
  bool IsAutoColWidth() const { return m_autoWidth; }
  void SetAutoColWidthFlg(bool on) { m_autoWidth = on; }

 private:
  int32_t m_width = 0;
  bool m_autoWidth = false;
};

using XRCColumnUIList = std::vector<XRCColumnUI>;

}  // namespace dw::layouter
