// One column of an editing grid as a derived grid defines it, and the width its options edit.
#include "layouter/windows/xrc_column_def.h"

#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"

namespace dw::layouter {

// Stores the column's settings as ten integers under a registry key named by its title id: for id
// 1200 and the key Grid, that is Grid\Columns\1200. The title and drop-list texts are not stored.
// The result is true only when the key was made and every value was written.
bool XRCColumnDef::SaveProfile(HKEY root, const std::wstring& key) const {
  namespace reg = dw::platform::registry;
  HKEY column = nullptr;
  const std::wstring path = key + L"\\Columns\\" + std::to_wstring(m_titleResId);
  if (reg::CreateKey(root, path, reg::kAllAccess, column) != reg::Status::Ok) return false;
  const struct {
    const wchar_t* name;
    int32_t value;
  } values[] = {{L"Order", m_order},
                {L"CellType", m_cellType},
                {L"DataType", m_dataType},
                {L"CellTypeXData", m_cellTypeXData},
                {L"DroplistId", static_cast<int32_t>(m_droplistResId)},
                {L"Option", m_option},
                {L"DataFix", m_dataFix},
                {L"ReadOnly", m_readOnly ? 1 : 0},
                {L"Show", m_show ? 1 : 0},
                {L"Trailing", m_trailing}};
  bool written = true;
  // The write stands left of the &&, so one failed value doesn't keep the later ones from being
  // written.
  for (const auto& v : values) written = zun_write_reg_int(column, v.name, v.value) && written;
  reg::CloseKey(column);
  return written;
}

}  // namespace dw::layouter
