#pragma once
// Typing into a grid as a person does, without a window: a key goes to the grid's character
// callback while no edit is open (the one that starts the edit is its first character), every
// later key through the editor's key check at the end of the text typed so far; Return ends the
// edit with the editor's text. A key that starts no edit is lost, as in the window, and the next
// one tries again: a grid that starts no edit with a full-width digit loses it here too.
#include <string>

#include "grid/model/ug_ctrl.h"

namespace dw::test {

inline void TypeIntoCell(CUGCtrl& grid, const std::wstring& keys) {
  for (wchar_t key : keys) {
    if (!grid.IsEditing()) {
      grid.CharDown(key);
      continue;
    }
    const std::wstring text = grid.GetEditText();
    const int end = static_cast<int>(text.size());
    grid.EditKey(&key, text, end, end);
  }
}

// Return in the editor: true when the grid took the text and closed the editor.
inline bool CommitTypedCell(CUGCtrl& grid) { return grid.IsEditing() && grid.FinishEdit(grid.GetEditText(), false); }

}  // namespace dw::test
