#pragma once
// The grid control's window: a wxGrid whose table answers every cell on request from the
// control's model (no attribute is kept per cell), with tabs for the sheets below it. Keys,
// characters and clicks go to the control's rules; the control's changes come back through
// IUGView.
#include <wx/fdrepdlg.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "grid/model/ug_ctrl.h"

namespace dw {

// One of the control's fonts as the toolkit's; the window's own font for none.
wxFont UGToolkitFont(const UGFont* font, const wxWindow& window);
// The size of a text in one of the control's fonts as drawn on the window: the widest line by
// the height of all lines.
std::pair<int, int> UGMeasureText(const wxWindow& window, const UGFont* font, const std::wstring& text);

class CUGGridTable;
class CUGDropListPopup;

class CUGWindow : public wxPanel, public IUGView {
 public:
  // Creates the window in the parent and attaches it to the control, which runs its setup.
  CUGWindow(wxWindow* parent, wxWindowID id, CUGCtrl& ctrl);
  ~CUGWindow() override;

  wxGrid* GetGrid() const { return m_grid; }
  CUGCtrl& GetCtrl() const { return m_ctrl; }

  // IUGView
  int VisibleRows() const override;
  int CellAreaWidth() const override;
  void Refresh() override;
  void RefreshCells(int col1, long row1, int col2, long row2) override;
  void ShowEditor(int col, long row, const std::wstring& text) override;
  void HideEditor() override;
  void ScrollToRow(long topRow) override;
  void TabsChanged() override;
  bool ShowDropList(int col, long row, const std::vector<std::wstring>& entries, int current) override;
  bool ShowFindDialog(const std::wstring& title, int flags) override;
  void ShowMessage(const std::wstring& text) override;
  void EndMouseCapture() override;
  // The input method's composition of the cell being left ends (committed or dropped, as the
  // toolkit's entries end theirs when their caret moves), before the next cell is current.
  void LeavingCell(int col, long row) override;

  // The open drop list, or null; the grid keeps the keyboard while it is open (Up, Down, Home,
  // End move in it, Enter chooses, Esc closes).
  wxWindow* GetDropList() const;
  void CloseDropList();
  // The toolkit's id of a program command (the toolkit takes ids below 0x7FFF only): the host
  // gives the application's rule; without one the ids are passed as they are.
  void SetCommandIdMap(std::function<int(int)> toToolkit) { m_toToolkit = std::move(toToolkit); }
  int ToolkitId(int command) const { return m_toToolkit ? m_toToolkit(command) : command; }
  // The control's popup menu as a toolkit menu (null when it holds nothing; `commands` gets
  // each toolkit id's command), and what a chosen command does: the control hears it, then
  // the host window gets it as a menu command under its toolkit id.
  wxMenu* BuildPopupMenu(std::map<int, int>* commands = nullptr) const;
  void RouteMenuCommand(int col, long row, int section, int command);
  // The image of a bitmap resource: the host's provider when it has one for the number, else
  // the grid's own drawing (609: the mark of a fixable column's heading); null bitmap none.
  void SetBitmapProvider(std::function<wxBitmap(int resource)> provider) { m_bitmapProvider = std::move(provider); }
  const wxBitmap& BitmapOf(int index);
  // The hint of a cell becomes the cells' tooltip (none when the control gives none).
  void ShowHintAt(int col, long row);
  // The tooltip of the cell last hinted asked for again (after its value may have changed).
  void RefreshHint();
  wxFindReplaceDialog* GetFindDialog() const { return m_find; }
  // How the control's messages are shown: the program's warning box by default.
  void SetMessageSink(std::function<void(const std::wstring&)> sink) { m_messageSink = std::move(sink); }

  // The cell as the window shows it, through a small cache that a change empties: the cells
  // asked of the control are the ones drawn, once each.
  const CUGCell& ViewCell(int col, long row);

  // A refused text stays in the editor to be mended or given up with Escape: the keyboard goes
  // back to it once the refusal's message has gone. The editor closing on its own with that same
  // text (the keyboard taken by a click elsewhere) does not have it judged and refused again.
  void KeepKeyboardInEditor(const std::wstring& refused);
  // Where the input method is told the current cell stands, in the cells' window (the caret's
  // place at the cell's left edge, the cell's height); empty before it was told.
  wxRect InputMethodArea() const { return m_imArea; }
  // The text the input method is given as the text around its caret in the cells' window: the
  // current cell's text (a composition begun there takes the cell's place).
  std::wstring InputMethodSurrounding() const;
 private:
  void SyncShape();
  void SyncCursor();
  void OnSelectCell(wxGridEvent& event);
  void OnKey(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnCellClick(wxGridEvent& event);
  void OnCellDClick(wxGridEvent& event);
  void OnLabelClick(wxGridEvent& event);
  void OnLabelDClick(wxGridEvent& event);
  void OnColSize(wxGridSizeEvent& event);
  // A row's heading edge dragged: the control may cap the height, which the row then takes.
  void OnRowSize(wxGridSizeEvent& event);
  // The edge of the top heading (top) or of the side heading dragged: the control may bound
  // the new extent, which the heading then takes.
  void BindHeadingEdge(wxWindow* headings, bool top);
  void SizeHeading(bool top, int extent);
  void OnScroll(wxScrollWinEvent& event);
  // The control hears the row the toolkit scrolled to; a refusal scrolls back.
  void SyncTopRow();
  void OnTabChanged(wxBookCtrlEvent& event);
  void OnEditorHidden(wxGridEvent& event);
  void OnFind(wxFindDialogEvent& event);
  void OnRightClick(wxGridEvent& event);
  void OnRangeSelect(wxGridRangeSelectEvent& event);
  // A click at a position of the grid on a cell's own control (after the click made the cell
  // current): a drop list opens, a check box turns, a spin or a button presses. False when the
  // click hit no control.
  bool CellControlClick(int col, long row, wxPoint position);
  bool CellControlKey(const wxKeyEvent& event);
  bool DropListKey(int code);
  // Gives the open editor the keyboard once the desktop shows it (asked again at the next
  // pass of the event loop, at most `tries` times).
  void FocusEditorWhenShown(int tries);
  // The input method hears where the current cell is, so that its composition and candidates
  // are drawn at the cell (the first key of a cell reaches the cells' window, not an editor).
  void PlaceInputMethod();
  // The compositions of the cells' window and of the editor end.
  void ResetInputMethod();
  // The cells' window's input context answers the input method's question for the text around
  // the caret (InputMethodSurrounding): one that answers nothing makes the desktop's input method
  // warn and give up what its engine does with that text.
  void HookSurroundingText();

  CUGCtrl& m_ctrl;
  wxGrid* m_grid = nullptr;
  wxNotebook* m_tabs = nullptr;
  CUGGridTable* m_table = nullptr;
  std::map<std::pair<int, long>, CUGCell> m_cache;
  CUGDropListPopup* m_dropList = nullptr;
  wxFindReplaceDialog* m_find = nullptr;
  wxFindReplaceData m_findData{wxFR_DOWN};
  std::function<void(const std::wstring&)> m_messageSink;
  std::function<int(int)> m_toToolkit;
  std::function<wxBitmap(int)> m_bitmapProvider;
  std::map<int, wxBitmap> m_bitmaps;  // by resource
  std::pair<int, long> m_hintCell{-2, -2};
  bool m_syncing = false;
  int m_headingDrag = 0;  // 1 the top heading's edge is being dragged, 2 the side heading's
  bool m_headingCursor = false;
  bool m_closingEditor = false;
  wxRect m_imArea;
  // The cells' window's input context that answers for the text around its caret, and the
  // handler it answers through (HookSurroundingText).
  void* m_surroundingContext = nullptr;
  unsigned long m_surroundingHandler = 0;
  // The text of the open edit that was refused last (none: no refusal since the edit began).
  std::wstring m_refusedText;
  bool m_refused = false;
  // The cells have been drawn once: the window has its own size.
  bool m_cellsDrawn = false;
  // The tabs are being rebuilt: the book's own page-change notices are not the user's.
  bool m_rebuildingTabs = false;
};

}  // namespace dw
