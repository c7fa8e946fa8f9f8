#pragma once
// Typing into a grid as a person does, without a window: the first key goes to the grid's
// character callback (which starts the edit), every later key through the editor's key check
// at the end of the text typed so far; Return ends the edit with the editor's text. When the
// first key starts no edit, nothing is typed unless an editor can be opened empty for it.
#include <string>

#include "grid/model/ug_ctrl.h"

namespace dw::test {

inline void TypeIntoCell(CUGCtrl& grid, const std::wstring& keys) {
  for (wchar_t key : keys) {
    if (!grid.IsEditing()) {
      grid.CharDown(key);
      if (grid.IsEditing()) continue;
      // A key the grid starts no edit with (such as an input method's full-width character)
      // goes into an editor opened empty, as after F2 and clearing it.
      if (grid.StartEditWithText(std::wstring()) != UG_SUCCESS) return;
    }
    const std::wstring text = grid.GetEditText();
    const int end = static_cast<int>(text.size());
    grid.EditKey(&key, text, end, end);
  }
}

// Return in the editor: true when the grid took the text and closed the editor.
inline bool CommitTypedCell(CUGCtrl& grid) { return grid.IsEditing() && grid.FinishEdit(grid.GetEditText(), false); }

}  // namespace dw::test
