#pragma once
// The grid commands of the grid dialogs' toolbars as rows of labelled buttons (ids of their own,
// since the commands' ids lie beyond the toolkit's window ids), and their binding to the grid.
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/dialogs/wx/dialog_texts.h"
#include "app/grids/hx_grid.h"

namespace dw::dialogs {

inline wxSizer* GridButtons(wxWindow* parent,
                            const std::vector<std::pair<int, std::pair<const wchar_t*, const wchar_t*>>>& buttons) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  for (const auto& [id, text] : buttons)
    row->Add(new wxButton(parent, id, DialogText(text.first, text.second)), 0, wxRIGHT, 4);
  return row;
}

// Add, Insert (at the cursor or below it), Delete and Cursor down move go to the grid's own row
// commands; Delete is enabled as the grid allows.
inline void BindRowCommands(wxWindow* dialog, dw::CHxGrid* grid, bool insertAtCursor, int add, int insert, int remove,
                            int cursor) {
  dialog->Bind(wxEVT_BUTTON, [grid](wxCommandEvent&) { grid->AddRow(); }, add);
  dialog->Bind(wxEVT_BUTTON, [grid, insertAtCursor](wxCommandEvent&) { grid->OnInsertRow(insertAtCursor); }, insert);
  dialog->Bind(wxEVT_BUTTON, [grid](wxCommandEvent&) { grid->OnDeleteRow(); }, remove);
  dialog->Bind(wxEVT_BUTTON, [grid](wxCommandEvent&) { grid->OnMoveCursorDown(); }, cursor);
  dialog->Bind(wxEVT_UPDATE_UI, [grid](wxUpdateUIEvent& e) { e.Enable(grid->CanDeleteSelectedRows()); }, remove);
}

// Move up one line, down one line, to the top and to the end.
inline void BindLineMoves(wxWindow* dialog, dw::CHxGrid* grid, int up, int down, int top, int bottom) {
  const std::pair<int, int> moves[] = {{up, dw::CHxGrid::kHxMoveUp},
                                       {down, dw::CHxGrid::kHxMoveDown},
                                       {top, dw::CHxGrid::kHxMoveTop},
                                       {bottom, dw::CHxGrid::kHxMoveBottom}};
  for (const auto& [id, kind] : moves)
    dialog->Bind(wxEVT_BUTTON, [grid, kind = kind](wxCommandEvent&) { grid->OnLineMove(kind); }, id);
}

}  // namespace dw::dialogs
