#pragma once
// XRCColumnDef: one column of an editing grid as a derived grid defines it. The title string id
// is also the column's key: grids recognise a column only by it. XRCColumnUI adds the width the
// column-options dialog edits.
#include <cstdint>
#include <string>

#include "base/registry/reg_types.h"

namespace dw::layouter {

class XRCColumnDef {
 public:
  XRCColumnDef() = default;
  XRCColumnDef(uint32_t titleResId, int32_t cellType, int32_t dataType, int32_t cellTypeXData,
               uint32_t droplistResId, int32_t option, int32_t dataFix, bool readOnly, bool show, int32_t trailing = 0) {
    Set(titleResId, cellType, dataType, cellTypeXData, droplistResId, option, dataFix, readOnly, show, trailing);
  }
  void Set(uint32_t titleResId, int32_t cellType, int32_t dataType, int32_t cellTypeXData, uint32_t droplistResId,
           int32_t option, int32_t dataFix, bool readOnly, bool show, int32_t trailing = 0) {
    m_titleResId = titleResId;
    m_cellType = cellType;
    m_dataType = dataType;
    m_cellTypeXData = cellTypeXData;
    m_droplistResId = droplistResId;
    m_option = option;
    m_dataFix = dataFix;
    m_readOnly = readOnly;
    m_show = show;
    m_trailing = trailing;
  }
  uint32_t GetTitleResId() const { return m_titleResId; }
  // The heading text; the grid loads it from the title id unless one was given.
  const std::wstring& GetTitle() const { return m_title; }
  void SetTitle(std::wstring title) { m_title = std::move(title); }
  int32_t GetCellType() const { return m_cellType; }
  int32_t GetCellTypeXData() const { return m_cellTypeXData; }
  int32_t GetCellDataType() const { return m_dataType; }
  uint32_t GetDroplistResId() const { return m_droplistResId; }
  // The drop-list items ("a\nb\n"); the grid loads them from the list id unless given.
  const std::wstring& GetDroplistString() const { return m_droplist; }
  void SetDroplistString(std::wstring items) { m_droplist = std::move(items); }
  int32_t GetOption() const { return m_option; }
  int32_t GetDataFix() const { return m_dataFix; }
  bool IsReadOnly() const { return m_readOnly; }
  bool IsShow() const { return m_show; }
  void SetShowFlg(bool show) { m_show = show; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  // Writes the definition under key\Columns\<title id> of root; false when the key can't be
  // made. Nothing reads it back: it records the layout a dialog closed with.
  bool SaveProfile(HKEY root, const std::wstring& key) const;

 private:
  uint32_t m_titleResId = 0;
  int32_t m_cellType = 0;
  int32_t m_dataType = 1;
  int32_t m_cellTypeXData = 0;
  uint32_t m_droplistResId = 0;
  int32_t m_option = 0;
  int32_t m_dataFix = 0;
  bool m_readOnly = false;
  bool m_show = true;
  int32_t m_trailing = 0;
  int32_t m_order = 0;
  std::wstring m_title;
  std::wstring m_droplist;
};

}  // namespace dw::layouter
