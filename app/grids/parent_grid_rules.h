#pragma once
// The rules of a dialog that hosts one grid: which of the grid's sizes it keeps in its dialog
// data ("column width %d", "row height %d"), when the columns are fitted to the dialog's width
// instead, and which keys stay with the grid's cell editor. No toolkit header: the dialog base
// of the program stands on it.
#include <cstdint>
#include <functional>
#include <string>

namespace dw {

class CHxGrid;

// The dialog data as the rules read and write it: 32-bit values by name.
struct HxDialogValues {
  std::function<bool(const std::wstring& name, uint32_t* value)> get;
  std::function<void(const std::wstring& name, uint32_t value)> set;
};

class CHxParentGridRules {
 public:
  // keepColumnWidths: the dialog's columns must not be stretched (their saved widths always
  // return); autoColumnWidth: the application's "auto column width" setting.
  CHxParentGridRules(bool keepColumnWidths, bool autoColumnWidth)
      : m_keepColumnWidths(keepColumnWidths), m_autoColumnWidth(autoColumnWidth) {}
  bool ColumnWidthsManaged() const { return m_keepColumnWidths || !m_autoColumnWidth; }
  bool ColumnsFitted() const { return m_columnsFitted; }

  // Column widths when managed, then every row height.
  void SaveLayout(CHxGrid& grid, const HxDialogValues& values) const;
  // The same back; sizes not stored keep the grid's own.
  void RestoreLayout(CHxGrid& grid, const HxDialogValues& values) const;
  // The dialog shown: the stored layout, or on the first showing with unmanaged widths the
  // columns fitted to the grid's width (row heights then stay the grid's).
  void OnShow(CHxGrid& grid, const HxDialogValues& values);
  // The dialog resized: fitted columns stay fitted.
  void OnSize(CHxGrid& grid) const;
  // OK and Cancel alike keep the layout.
  void OnClose(CHxGrid& grid, const HxDialogValues& values) const { SaveLayout(grid, values); }
  // Whether a key typed with the focus deep inside the grid (its cell editor) goes to the
  // editor instead of the dialog: Enter and Esc do.
  static bool KeyStaysWithEditor(bool focusInsideGrid, int key) {
    return focusInsideGrid && (key == 0x0D || key == 0x1B);
  }

 private:
  bool m_keepColumnWidths;
  bool m_autoColumnWidth;
  bool m_columnsFitted = false;
};

}  // namespace dw
