#include "grid/ug_window.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/popupwin.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>

#include "base/app/module.h"
#include "base/app/user_interface.h"

namespace dw {

namespace {

// The toolkit's find dialog with its words in the program's language: the toolkit would take
// them from its own catalogue, which follows no setting of ours and is not installed, so the
// Japanese program showed an English dialog. The controls and what they send stay the toolkit's.
class CUGFindDialog : public wxFindReplaceDialog {
 public:
  CUGFindDialog(wxWindow* parent, wxFindReplaceData* data, const wxString& title)
      : wxFindReplaceDialog(parent, data, title) {
    const bool ja = GetUiLanguage() == Language::Japanese;
    const auto said = [ja](const wchar_t* japanese, const wchar_t* english) { return wxString(ja ? japanese : english); };
    const auto relabel = [](wxWindow* control, const wxString& text) {
      if (!control) return;
      control->SetLabel(text);
      // The size the control asks for follows its new words.
      control->SetMinSize(wxDefaultSize);
      control->InvalidateBestSize();
    };
    for (wxWindow* child : GetChildren()) {
      if (auto* label = dynamic_cast<wxStaticText*>(child)) {
        relabel(label, said(L"検索する文字列(&N):", L"Fi&nd what:"));
        break;
      }
    }
    relabel(m_chkWord, said(L"単語単位で探す(&W)", L"Match &whole word only"));
    relabel(m_chkCase, said(L"大文字と小文字を区別する(&C)", L"Match &case"));
    if (m_radioDir) {
      // The toolkit shows a direction's text as it is, with no key of its own.
      relabel(m_radioDir, said(L"検索する方向", L"Direction"));
      m_radioDir->SetString(0, said(L"上へ(U)", L"Up"));
      m_radioDir->SetString(1, said(L"下へ(D)", L"Down"));
    }
    relabel(FindWindow(wxID_FIND), said(L"次を検索(&F)", L"&Find Next"));
    relabel(FindWindow(wxID_CANCEL), said(L"キャンセル", L"Cancel"));
    if (wxSizer* sizer = GetSizer()) sizer->SetSizeHints(this);
#ifdef __WXGTK__
    // A grid in a modal dialog (the format editor's grid dialogs) opens its search beside that
    // dialog: in the desktop's window group the modal dialog would take every key and click
    // meant for the search. A group of its own keeps the search usable.
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(GetHandle()));
    g_object_unref(group);
#endif
  }
};

constexpr std::size_t kUGCacheLimit = 8192;
constexpr int kUGFixMarkResource = 609;

// F10 is the desktop's key of a window's menu bar: in a frame that has one (the grids of a
// program's main window) the key opens the menu bar and the grid never sees it, as the frame's
// own keys reach the frame; a grid in a dialog, which has no menu bar, keeps F10 for itself.
bool UGMenuBarKey(const wxWindow* grid, const wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_F10 || event.HasAnyModifiers()) return false;
  const auto* frame = dynamic_cast<const wxFrame*>(wxGetTopLevelParent(const_cast<wxWindow*>(grid)));
  return frame != nullptr && frame->GetMenuBar() != nullptr;
}

wxColour UGColour(std::uint32_t rgb) {
  // The scheme's colours are numbered as the toolkit numbers its system colours.
  if (UGIsSysColor(rgb)) return wxSystemSettings::GetColour(static_cast<wxSystemColour>(rgb & 0xFFFF));
  return wxColour(static_cast<unsigned char>(rgb & 0xFF), static_cast<unsigned char>((rgb >> 8) & 0xFF),
                  static_cast<unsigned char>((rgb >> 16) & 0xFF));
}

// The side of the square button a drop-list, spin or browse cell shows at its right edge, and
// of a check box: what the renderer draws and the clicks hit.
int UGButtonSide(const wxRect& rect) { return dw::UGButtonSide(rect.height); }
wxRect UGRightButton(const wxRect& rect) {
  const int side = UGButtonSide(rect);
  return wxRect(rect.GetRight() - side, rect.y + (rect.height - side) / 2, side, side);
}
wxRect UGCheckBox(const wxRect& rect) {
  const int side = UGButtonSide(rect);
  return wxRect(rect.x + 3, rect.y + (rect.height - side) / 2, side, side);
}

// The arrow at a cell's right edge: the current-row arrow points right, the sort arrow up
// (ascending) or down; the text keeps the rest of the cell.
void UGDrawArrow(wxDC& dc, const wxRect& rect, int type, long typeEx, wxRect* text) {
  const int side = UGButtonSide(rect), h = side / 3;
  const int cx = rect.GetRight() - side / 2 - 2, cy = rect.y + rect.height / 2;
  wxPoint points[3];
  if (type == UGCT_ARROW) {
    points[0] = {cx - h, cy - h}, points[1] = {cx - h, cy + h}, points[2] = {cx + h, cy};
  } else if (typeEx & UGCT_SORTARROWDOWN) {
    points[0] = {cx - h, cy - h / 2}, points[1] = {cx + h, cy - h / 2}, points[2] = {cx, cy + h};
  } else {
    points[0] = {cx - h, cy + h / 2}, points[1] = {cx + h, cy + h / 2}, points[2] = {cx, cy - h};
  }
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawPolygon(3, points);
  text->width -= side + 2;
}

// A cell's bitmap at the left of its text.
void UGDrawBitmap(wxDC& dc, const wxBitmap& bitmap, const wxRect& rect, wxRect* text) {
  if (!bitmap.IsOk()) return;
  dc.DrawBitmap(bitmap, text->x, rect.y + (rect.height - bitmap.GetHeight()) / 2, true);
  text->x += bitmap.GetWidth() + 2;
  text->width -= bitmap.GetWidth() + 2;
}

// The mark of a fixable column's heading: a small pin.
wxBitmap UGFixMark() {
  wxBitmap bitmap(10, 12);
  wxMemoryDC dc(bitmap);
  dc.SetBackground(wxBrush(wxColour(224, 224, 224)));
  dc.Clear();
  dc.SetPen(wxPen(wxColour(96, 0, 0)));
  dc.SetBrush(wxBrush(wxColour(200, 32, 32)));
  dc.DrawCircle(5, 4, 3);
  dc.DrawLine(5, 7, 5, 12);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace

// A cell's drop list: a list below the cell that a click chooses from; the grid keeps the
// keyboard and hands it the keys that move in it.
class CUGDropListPopup : public wxPopupWindow {
 public:
  CUGDropListPopup(CUGWindow& window, int col, long row, const std::vector<std::wstring>& entries, int current)
      : wxPopupWindow(window.GetGrid()), m_window(window), m_col(col), m_row(row) {
    m_list = new wxListBox(this, wxID_ANY);
    for (const std::wstring& entry : entries) m_list->Append(wxString(entry));
    if (current >= 0) m_list->SetSelection(current);
    else m_list->SetSelection(wxNOT_FOUND);
    m_current = current;
    m_list->Bind(wxEVT_LEFT_UP, &CUGDropListPopup::OnClick, this);
    // Should the list get the keyboard after all, its keys work it as the grid's do.
    m_list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
      if (!Key(event.GetKeyCode())) m_window.CloseDropList();
    });
  }
  wxListBox* List() const { return m_list; }
  // The entry the keys move from is kept here: the toolkit's list may select its first entry
  // on its own when shown.
  void Move(int delta) {
    const int count = static_cast<int>(m_list->GetCount());
    m_current = std::clamp(m_current + delta, 0, count - 1);
    m_list->SetSelection(m_current);
    m_list->EnsureVisible(m_current);
  }
  // The keys that work the list; false for the others (which close it).
  bool Key(int code) {
    const int count = static_cast<int>(m_list->GetCount());
    switch (code) {
      case WXK_UP:
        Move(-1);
        return true;
      case WXK_DOWN:
        Move(1);
        return true;
      case WXK_HOME:
        Move(-count);
        return true;
      case WXK_END:
        Move(count);
        return true;
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER:
        Choose();
        return true;
      case WXK_ESCAPE:
        m_window.CloseDropList();
        return true;
      default:
        return false;
    }
  }
  // Chooses the selected entry: the list closes first, then the control hears of the choice.
  void Choose() {
    const int index = m_current;
    CUGWindow& window = m_window;
    const int col = m_col;
    const long row = m_row;
    window.CloseDropList();
    if (index >= 0) window.GetCtrl().ChooseDropListEntry(col, row, index);
  }

 private:
  void OnClick(wxMouseEvent& event) {
    const int hit = m_list->HitTest(event.GetPosition());
    if (hit == wxNOT_FOUND) return;
    m_current = hit;
    m_list->SetSelection(hit);
    CallAfter([this] { Choose(); });
  }
  CUGWindow& m_window;
  wxListBox* m_list;
  int m_current;
  int m_col;
  long m_row;
};

// Draws every cell type from the control's cell: text, and the type's own mark beside it.
class CUGCellRenderer : public wxGridCellStringRenderer {
 public:
  explicit CUGCellRenderer(CUGWindow& window) : m_window(window) {}
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool) override {
    // The control's selection is the one shown (the grid's own follows it only in part).
    const bool isSelected = m_window.GetCtrl().IsSelected(col, row);
    const CUGCell& cell = m_window.ViewCell(col, row);
    const int type = m_window.GetCtrl().BaseCellType(cell.GetCellType());
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    if (isSelected && cell.GetHBackColor() != kUGNoColor) {
      // A cell with highlight colours of its own (a button) keeps them when selected.
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(UGColour(cell.GetHBackColor())));
      dc.DrawRectangle(rect);
    }
    wxRendererNative& native = wxRendererNative::Get();
    wxRect text = rect;
    text.Deflate(2, 1);
    UGDrawBitmap(dc, m_window.BitmapOf(cell.GetBitmap()), rect, &text);
    const int side = UGButtonSide(rect);
    switch (type) {
      case UGCT_CHECKBOX: {
        const wxRect box = UGCheckBox(rect);
        native.DrawCheckBox(&grid, dc, box, cell.GetNumberOrText() != 0 ? static_cast<int>(wxCONTROL_CHECKED) : 0);
        text.x += side + 6;
        text.width -= side + 6;
        break;
      }
      case UGCT_DROPLIST:
      case UGCT_SPIN: {
        const wxRect button = UGRightButton(rect);
        if (type == UGCT_DROPLIST) {
          native.DrawComboBoxDropButton(&grid, dc, button);
        } else {
          native.DrawPushButton(&grid, dc, button, 0);
          const int cx = button.x + side / 2, h = side / 4;
          const wxPoint up[3] = {{cx - h, button.y + side / 2 - 1}, {cx + h, button.y + side / 2 - 1}, {cx, button.y + 2}};
          const wxPoint down[3] = {{cx - h, button.y + side / 2 + 1}, {cx + h, button.y + side / 2 + 1}, {cx, button.GetBottom() - 2}};
          dc.SetBrush(*wxBLACK_BRUSH);
          dc.SetPen(*wxBLACK_PEN);
          dc.DrawPolygon(3, up);
          dc.DrawPolygon(3, down);
        }
        text.width -= side + 2;
        break;
      }
      case UGCT_ARROW:
      case UGCT_SORTARROW:
        UGDrawArrow(dc, rect, type, cell.GetCellTypeEx(), &text);
        break;
      case UGCT_BUTTON:
        native.DrawPushButton(&grid, dc, text, 0);
        break;
      case UGCT_BUTTON2: {
        // Text with a browse button ("...") at the right edge.
        const wxRect button = UGRightButton(rect);
        native.DrawPushButton(&grid, dc, button, 0);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawLabel(wxS("..."), button, wxALIGN_CENTRE);
        text.width -= side + 2;
        break;
      }
      default:
        break;
    }
    if (type == UGCT_CHECKBOX && cell.GetText().empty()) return;
    if (type == UGCT_CHECKBOX && cell.HasNumber()) return;
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    if (isSelected && cell.GetHTextColor() != kUGNoColor) dc.SetTextForeground(UGColour(cell.GetHTextColor()));
    int hAlign, vAlign;
    attr.GetAlignment(&hAlign, &vAlign);
    grid.DrawTextRectangle(dc, wxString(cell.GetText()), text, hAlign, vAlign);
  }
  wxGridCellRenderer* Clone() const override { return new CUGCellRenderer(m_window); }

 private:
  CUGWindow& m_window;
};

// Whether the desktop has put the window on the screen yet: the keys given to a window that is
// not there yet are lost.
bool UGNativeShown(wxWindow* window) {
#ifdef __WXGTK__
  GtkWidget* widget = window->GetConnectWidget();
  return widget && gtk_widget_get_mapped(widget);
#else
  return window->IsShownOnScreen();
#endif
}

// The in-cell editor: a multi-line text whose keys pass the control's character check.
class CUGTextEditor : public wxGridCellTextEditor {
 public:
  explicit CUGTextEditor(CUGWindow& window) : m_window(window) {}
  void Create(wxWindow* parent, wxWindowID, wxEvtHandler* handler) override {
    DoCreate(parent, kUGEditorId, handler, wxTE_MULTILINE);
    Text()->Bind(wxEVT_CHAR, &CUGTextEditor::OnEditChar, this);
    // Ahead of the grid's own handler, which the grid puts over the editor.
    Text()->GetEventHandler()->Bind(wxEVT_KILL_FOCUS, &CUGTextEditor::OnEditorFocusLost, this);
  }
  bool EndEdit(int, int, const wxGrid*, const wxString&, wxString*) override { return false; }
  void ApplyEdit(int, int, wxGrid*) override {}
  // Hidden, the control stays shown in the toolkit's eyes but is kept off the screen (no longer
  // a visible child of the cells' window): the toolkit's scrolling of that window moves each
  // child it holds and prints a critical for every hidden one, at every scroll.
  void Show(bool show, wxGridCellAttr* attr) override {
#ifdef __WXGTK__
    GtkWidget* widget = IsCreated() ? GetWindow()->m_widget : nullptr;
    if (show && widget) gtk_widget_set_child_visible(widget, TRUE);
#endif
    wxGridCellTextEditor::Show(show, attr);
#ifdef __WXGTK__
    if (!show && widget) {
      gtk_widget_set_child_visible(widget, FALSE);
      gtk_widget_show(widget);
    }
#endif
  }
  wxGridCellEditor* Clone() const override { return new CUGTextEditor(m_window); }
  wxTextCtrl* Text() { return static_cast<wxTextCtrl*>(GetControl()); }

 private:
  // The grid closes its editor, ending the edit with its text, when the editor loses the
  // keyboard: right for a click elsewhere in the window. The keyboard going out of the window
  // (to a message the edit brought, such as a refused key's, to another program, or nowhere for
  // a moment) leaves the edit open as it is, for when the keyboard comes back.
  void OnEditorFocusLost(wxFocusEvent& event) {
    if (wxWindow* to = event.GetWindow()) {
      if (ElsewhereInTheWindow(to)) event.Skip();
      return;
    }
    // The desktop may name the window that takes the keyboard only once it has it.
    m_window.CallAfter([this] {
      wxGrid* grid = m_window.GetGrid();
      if (ElsewhereInTheWindow(wxWindow::FindFocus()) && grid->IsCellEditControlEnabled()) grid->DisableCellEditControl();
    });
  }
  bool ElsewhereInTheWindow(wxWindow* focus) {
    return focus && focus != Text() && wxGetTopLevelParent(focus) == wxGetTopLevelParent(Text());
  }
  void OnEditChar(wxKeyEvent& event) {
    CUGCtrl& ctrl = m_window.GetCtrl();
    const int code = event.GetKeyCode();
    if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
      if (event.ShiftDown()) {
        event.Skip();
        return;
      }
      const std::wstring text = Text()->GetValue().ToStdWstring();
      if (ctrl.FinishEdit(text, false)) {
        wchar_t enter = L'\r';
        ctrl.OnCharDown(&enter, false);
      } else {
        m_window.KeepKeyboardInEditor(text);
      }
      return;
    }
    if (code == WXK_ESCAPE) {
      ctrl.CancelEdit();
      return;
    }
    const wchar_t ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || ch < 32) {
      event.Skip();
      return;
    }
    long from = 0, to = 0;
    Text()->GetSelection(&from, &to);
    wchar_t key = ch;
    if (!ctrl.EditKey(&key, Text()->GetValue().ToStdWstring(), static_cast<int>(from), static_cast<int>(to))) return;
    Text()->WriteText(wxString(key));
  }
  CUGWindow& m_window;
};

// Headings drawn from the control's heading cells: the background colour, a bitmap at the
// left, the text, and the arrow of a sort-arrow heading (up ascending, down descending) or of
// the current row's arrow cell. The grid asks for the renderer of one heading and draws with
// it at once, so one renderer serves each kind, told the heading it is asked for.
class CUGHeadingRenderer : public wxGridColumnHeaderRendererDefault {
 public:
  explicit CUGHeadingRenderer(CUGWindow& window) : m_window(window) {}
  void For(int col, long row) {
    m_col = col;
    m_row = row;
  }
  void DrawBorder(const wxGrid& grid, wxDC& dc, wxRect& rect) const override {
    FillBackground(dc, rect);
    wxGridColumnHeaderRendererDefault::DrawBorder(grid, dc, rect);
  }
  void FillBackground(wxDC& dc, const wxRect& rect) const {
    const CUGCell& cell = m_window.ViewCell(m_col, m_row);
    if (cell.GetBackColor() == kUGNoColor) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(UGColour(cell.GetBackColor())));
    dc.DrawRectangle(rect);
  }
  CUGWindow& Window() const { return m_window; }
  void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int horizAlign,
                 int vertAlign, int textOrientation) const override {
    const CUGCell& cell = m_window.ViewCell(m_col, m_row);
    wxRect text = rect;
    text.Deflate(2, 1);
    UGDrawBitmap(dc, m_window.BitmapOf(cell.GetBitmap()), rect, &text);
    const int type = m_window.GetCtrl().BaseCellType(cell.GetCellType());
    if (type == UGCT_SORTARROW || type == UGCT_ARROW) UGDrawArrow(dc, rect, type, cell.GetCellTypeEx(), &text);
    const int align = cell.GetAlignment();
    if (m_col >= 0)
      horizAlign = align & UG_ALIGNRIGHT ? wxALIGN_RIGHT : align & UG_ALIGNCENTER ? wxALIGN_CENTRE : wxALIGN_LEFT;
    // The heading's text in the control's font of its cell, as the cells are drawn and as the
    // columns are fitted to their headings (the toolkit's bold label font is wider).
    CUGCtrl& ctrl = m_window.GetCtrl();
    const UGFont* font = ctrl.GetFont(cell.GetFont() >= 0 ? cell.GetFont() : ctrl.GetDefFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(cell.GetTextColor() != kUGNoColor ? UGColour(cell.GetTextColor()) : grid.GetLabelTextColour());
    dc.SetFont(font ? UGToolkitFont(font, m_window) : grid.GetLabelFont());
    grid.DrawTextRectangle(dc, value, text, horizAlign, vertAlign, textOrientation);
  }

 private:
  CUGWindow& m_window;
  int m_col = 0;
  long m_row = -1;
};

class CUGAttrProvider : public wxGridCellAttrProvider {
 public:
  explicit CUGAttrProvider(CUGWindow& window) : m_col(window), m_row(window) {}
  const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int col) override {
    m_col.For(col, -1);
    return m_col;
  }
  const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int row) override {
    m_row.For(-1, row);
    return m_rowAdapter.With(m_row, row);
  }

 private:
  // The row headings draw as the column headings do. With two side-heading columns the outer
  // one (-2) stands left of the inner one (-1), each drawn from its own cell.
  struct RowAdapter : wxGridRowHeaderRendererDefault {
    CUGHeadingRenderer* heading = nullptr;
    long row = 0;
    const RowAdapter& With(CUGHeadingRenderer& h, long r) {
      heading = &h;
      row = r;
      return *this;
    }
    // The rectangles of the outer and the inner column; the outer one is empty with one column.
    std::pair<wxRect, wxRect> Split(const wxRect& rect) const {
      const CUGCtrl& ctrl = heading->Window().GetCtrl();
      wxRect outer = rect, inner = rect;
      outer.width = ctrl.GetSH_NumberCols() < 2 ? 0 : std::clamp(ctrl.GetSH_ColWidth(-2), 0, rect.width);
      inner.x += outer.width;
      inner.width -= outer.width;
      return {outer, inner};
    }
    void DrawBorder(const wxGrid& grid, wxDC& dc, wxRect& rect) const override {
      const auto [outer, inner] = Split(rect);
      if (outer.width > 0) {
        heading->For(-2, row);
        heading->FillBackground(dc, outer);
      }
      heading->For(-1, row);
      heading->FillBackground(dc, inner);
      wxGridRowHeaderRendererDefault::DrawBorder(grid, dc, rect);
      if (outer.width > 0) {
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
        dc.DrawLine(inner.x - 1, inner.y, inner.x - 1, inner.GetBottom() + 1);
      }
    }
    void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect, int horizAlign,
                   int vertAlign, int textOrientation) const override {
      const auto [outer, inner] = Split(rect);
      if (outer.width > 0) {
        heading->For(-2, row);
        const wxString text(heading->Window().ViewCell(-2, row).GetText());
        heading->DrawLabel(grid, dc, text, outer, horizAlign, vertAlign, textOrientation);
      }
      heading->For(-1, row);
      heading->DrawLabel(grid, dc, value, inner, horizAlign, vertAlign, textOrientation);
    }
  };
  CUGHeadingRenderer m_col;
  CUGHeadingRenderer m_row;
  RowAdapter m_rowAdapter;
};

// Answers the grid's questions from the control's model.
class CUGGridTable : public wxGridTableBase {
 public:
  explicit CUGGridTable(CUGWindow& window) : m_window(window) {
    m_renderer = new CUGCellRenderer(window);
    m_editor = new CUGTextEditor(window);
    SetAttrProvider(new CUGAttrProvider(window));
  }
  ~CUGGridTable() override {
    m_renderer->DecRef();
    m_editor->DecRef();
  }
  int GetNumberRows() override { return static_cast<int>(m_window.GetCtrl().GetNumberRows()); }
  int GetNumberCols() override { return m_window.GetCtrl().GetNumberCols(); }
  wxString GetValue(int row, int col) override { return wxString(m_window.ViewCell(col, row).GetText()); }
  void SetValue(int, int, const wxString&) override {}
  bool IsEmptyCell(int row, int col) override { return m_window.ViewCell(col, row).GetText().empty(); }
  wxString GetRowLabelValue(int row) override { return wxString(m_window.ViewCell(-1, row).GetText()); }
  wxString GetColLabelValue(int col) override { return wxString(m_window.ViewCell(col, -1).GetText()); }
  bool CanHaveAttributes() override { return true; }
  wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override {
    const CUGCell& cell = m_window.ViewCell(col, row);
    auto* attr = new wxGridCellAttr;
    if (cell.GetTextColor() != kUGNoColor) attr->SetTextColour(UGColour(cell.GetTextColor()));
    if (cell.GetBackColor() != kUGNoColor) attr->SetBackgroundColour(UGColour(cell.GetBackColor()));
    const int align = cell.GetAlignment();
    attr->SetAlignment(align & UG_ALIGNRIGHT ? wxALIGN_RIGHT : align & UG_ALIGNCENTER ? wxALIGN_CENTRE : wxALIGN_LEFT,
                       wxALIGN_CENTRE);
    if (const UGFont* font = m_window.GetCtrl().GetFont(cell.GetFont() >= 0 ? cell.GetFont() : m_window.GetCtrl().GetDefFont()))
      attr->SetFont(UGToolkitFont(font, m_window));
    attr->SetReadOnly(cell.GetReadOnly());
    m_renderer->IncRef();
    attr->SetRenderer(m_renderer);
    m_editor->IncRef();
    attr->SetEditor(m_editor);
    return attr;
  }
  CUGTextEditor* Editor() { return m_editor; }

 private:
  CUGWindow& m_window;
  CUGCellRenderer* m_renderer;
  CUGTextEditor* m_editor;
};

wxFont UGToolkitFont(const UGFont* font, const wxWindow& window) {
  if (!font || font->height <= 0) return window.GetFont();
  wxFontInfo info(font->height);
  if (!font->face.empty()) info.FaceName(wxString(font->face));
  return wxFont(info.Bold(font->weight >= 700));
}

std::pair<int, int> UGMeasureText(const wxWindow& window, const UGFont* font, const std::wstring& text) {
  wxClientDC dc(const_cast<wxWindow*>(&window));
  dc.SetFont(UGToolkitFont(font, window));
  wxCoord width = 0, height = 0;
  dc.GetMultiLineTextExtent(wxString(text), &width, &height);
  return {width, height};
}

CUGWindow::CUGWindow(wxWindow* parent, wxWindowID id, CUGCtrl& ctrl) : wxPanel(parent, id), m_ctrl(ctrl) {
  m_grid = new wxGrid(this, wxID_ANY);
  m_table = new CUGGridTable(*this);
  m_grid->SetTable(m_table, true);
  m_grid->SetDefaultRowSize(m_ctrl.GetDefRowHeight());
  m_tabs = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
  m_tabs->Hide();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid, 1, wxEXPAND);
  sizer->Add(m_tabs, 0, wxEXPAND);
  SetSizer(sizer);
  m_grid->Bind(wxEVT_GRID_SELECT_CELL, &CUGWindow::OnSelectCell, this);
  m_grid->Bind(wxEVT_KEY_DOWN, &CUGWindow::OnKey, this);
  m_grid->Bind(wxEVT_CHAR, &CUGWindow::OnChar, this);
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &CUGWindow::OnCellClick, this);
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CUGWindow::OnCellDClick, this);
  m_grid->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &CUGWindow::OnLabelClick, this);
  m_grid->Bind(wxEVT_GRID_LABEL_LEFT_DCLICK, &CUGWindow::OnLabelDClick, this);
  m_grid->Bind(wxEVT_GRID_COL_SIZE, &CUGWindow::OnColSize, this);
  m_grid->Bind(wxEVT_GRID_ROW_SIZE, &CUGWindow::OnRowSize, this);
  BindHeadingEdge(m_grid->GetGridColLabelWindow(), true);
  BindHeadingEdge(m_grid->GetGridRowLabelWindow(), false);
  m_grid->Bind(wxEVT_GRID_EDITOR_HIDDEN, &CUGWindow::OnEditorHidden, this);
  // The grid's own ways into its editor (a second click on the current cell) are closed:
  // editing starts only through the control's rules.
  m_grid->Bind(wxEVT_GRID_EDITOR_SHOWN, [this](wxGridEvent& event) {
    if (!m_ctrl.IsEditing()) event.Veto();
  });
  // The toolkit scrolls first and cannot be stopped: the control hears the new top row
  // afterwards, and a view move it refuses puts the view back.
  for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                          wxEVT_SCROLLWIN_THUMBRELEASE})
    m_grid->Bind(type, &CUGWindow::OnScroll, this);
  m_grid->GetGridWindow()->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
    event.Skip();
    CallAfter([this] { SyncTopRow(); });
  });
  m_grid->GetGridWindow()->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
    event.Skip();
    if (!m_ctrl.GetHints()) return;
    const wxPoint at = m_grid->CalcUnscrolledPosition(event.GetPosition());
    ShowHintAt(m_grid->XToCol(at.x), m_grid->YToRow(at.y));
  });
  // The window's place on the screen may have changed since the input method was told where
  // the cell is (it keeps the place on the screen): told again when the cells take the keyboard,
  // and when the window's size moves the cells.
  m_grid->GetGridWindow()->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    m_imArea = wxRect();
    PlaceInputMethod();
  });
  m_grid->GetGridWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    event.Skip();
    m_cellsDrawn = true;
  });
  m_grid->GetGridWindow()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    CallAfter([this] { PlaceInputMethod(); });
  });
  m_grid->Bind(wxEVT_GRID_RANGE_SELECTING, &CUGWindow::OnRangeSelect, this);
  m_grid->Bind(wxEVT_GRID_RANGE_SELECTED, &CUGWindow::OnRangeSelect, this);
  m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CUGWindow::OnRightClick, this);
  m_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &CUGWindow::OnRightClick, this);
  m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CUGWindow::OnTabChanged, this);
  m_ctrl.AttachView(this);
  SyncShape();
}

CUGWindow::~CUGWindow() {
#ifdef __WXGTK__
  // The context goes with the cells' window, after this one: it no longer asks this window.
  if (m_surroundingHandler != 0 && m_grid->GetGridWindow()->m_imContext == m_surroundingContext)
    g_signal_handler_disconnect(m_surroundingContext, m_surroundingHandler);
#endif
  m_dropList = nullptr;  // goes with the grid
  if (m_find) {
    m_find->Destroy();
    m_find = nullptr;
    m_ctrl.FindDialogClosed();
  }
  if (m_ctrl.GetView() == this) m_ctrl.DetachView();
}

const wxBitmap& CUGWindow::BitmapOf(int index) {
  static const wxBitmap none;
  const int resource = m_ctrl.GetBitmapResource(index);
  if (resource < 0) return none;
  auto it = m_bitmaps.find(resource);
  if (it == m_bitmaps.end()) {
    wxBitmap bitmap = m_bitmapProvider ? m_bitmapProvider(resource) : wxBitmap();
    if (!bitmap.IsOk() && resource == kUGFixMarkResource) bitmap = UGFixMark();
    it = m_bitmaps.emplace(resource, bitmap).first;
  }
  return it->second;
}

// ---- Cell controls

bool CUGWindow::ShowDropList(int col, long row, const std::vector<std::wstring>& entries, int current) {
  CloseDropList();
  if (entries.empty() || row >= m_grid->GetNumberRows() || col >= m_grid->GetNumberCols()) return false;
  m_grid->MakeCellVisible(static_cast<int>(row), col);
  const wxRect cell = m_grid->CellToRect(static_cast<int>(row), col);
  int x, y;
  m_grid->CalcScrolledPosition(cell.x, cell.GetBottom() + 1, &x, &y);
  m_dropList = new CUGDropListPopup(*this, col, row, entries, current);
  const int lineHeight = m_dropList->List()->GetCharHeight() + 4;
  const int shown = std::min<int>(static_cast<int>(entries.size()), 8);
  const wxSize size(std::max(cell.width, 60), shown * lineHeight + 6);
  m_dropList->List()->SetSize(size);
  m_dropList->SetSize(size);
  m_dropList->Position(m_grid->GetGridWindow()->ClientToScreen(wxPoint(x, y)), wxSize(0, 0));
  m_dropList->Show();
  // The toolkit's list marks its first entry when shown; with no entry shown none is marked.
  if (current < 0) m_dropList->List()->SetSelection(wxNOT_FOUND);
  m_grid->SetFocus();  // the grid keeps the keyboard and hands the list its keys
  return true;
}

wxWindow* CUGWindow::GetDropList() const { return m_dropList; }

void CUGWindow::CloseDropList() {
  if (!m_dropList) return;
  m_dropList->Hide();
  // The list may be closing from its own handler: it goes once that has returned (or with the
  // grid, its parent, should the window go first).
  wxWindow* list = m_dropList;
  m_dropList = nullptr;
  CallAfter([list] { list->Destroy(); });
  m_grid->SetFocus();
}

bool CUGWindow::DropListKey(int code) { return m_dropList->Key(code); }

bool CUGWindow::CellControlClick(int col, long row, wxPoint position) {
  if (m_ctrl.GetCurrentCol() != col || m_ctrl.GetCurrentRow() != row || m_ctrl.IsEditing()) return false;
  const CUGCell& cell = ViewCell(col, row);
  const int type = m_ctrl.BaseCellType(cell.GetCellType());
  const wxRect rect = m_grid->CellToRect(static_cast<int>(row), col);
  // The event's position is the grid's, headings included: the cells' window is offset by them.
  const wxPoint at = m_grid->CalcUnscrolledPosition(m_grid->GetGridWindow()->ScreenToClient(m_grid->ClientToScreen(position)));
  const wxRect button = UGRightButton(rect);
  const bool onButton = at.x >= button.x && at.x <= rect.GetRight();
  bool hit = false;
  switch (type) {
    case UGCT_DROPLIST:
      if ((hit = onButton)) m_ctrl.OpenDropList(col, row);
      break;
    case UGCT_CHECKBOX:
      if ((hit = at.x <= UGCheckBox(rect).GetRight() + 2)) m_ctrl.ToggleCheck(col, row);
      break;
    case UGCT_SPIN:
      if ((hit = onButton)) m_ctrl.SpinStep(col, row, at.y < button.y + button.height / 2);
      break;
    case UGCT_BUTTON:
      hit = true;
      m_ctrl.PressButton(col, row);
      break;
    case UGCT_BUTTON2:
      if ((hit = onButton)) m_ctrl.PressButton(col, row);
      break;
    default:
      break;
  }
  return hit;
}

bool CUGWindow::CellControlKey(const wxKeyEvent& event) {
  const int col = m_ctrl.GetCurrentCol();
  const long row = m_ctrl.GetCurrentRow();
  if (row < 0 || row >= m_ctrl.GetNumberRows() || col < 0 || col >= m_ctrl.GetNumberCols()) return false;
  const int type = m_ctrl.BaseCellType(ViewCell(col, row).GetCellType());
  const int code = event.GetKeyCode();
  const bool plain = event.GetModifiers() == wxMOD_NONE, alt = event.GetModifiers() == wxMOD_ALT;
  if (type == UGCT_DROPLIST && ((code == WXK_F4 && plain) || (code == WXK_DOWN && alt))) {
    m_ctrl.OpenDropList(col, row);
  } else if (type == UGCT_CHECKBOX && code == WXK_SPACE && plain) {
    m_ctrl.ToggleCheck(col, row);
  } else if (type == UGCT_SPIN && (code == WXK_UP || code == WXK_DOWN) && alt) {
    m_ctrl.SpinStep(col, row, code == WXK_UP);
  } else if ((type == UGCT_BUTTON || type == UGCT_BUTTON2) && code == WXK_SPACE && plain) {
    m_ctrl.PressButton(col, row);
  } else {
    return false;
  }
  return true;
}

void CUGWindow::OnRangeSelect(wxGridRangeSelectEvent& event) {
  event.Skip();
  if (m_syncing || !event.Selecting()) return;
  // A drag or Shift with the arrows: the block from the current cell to the corner that moved
  // becomes the control's last block.
  const int curCol = m_ctrl.GetCurrentCol();
  const long curRow = m_ctrl.GetCurrentRow();
  const wxGridCellCoords a = event.GetTopLeftCoords(), b = event.GetBottomRightCoords();
  const int col = a.GetCol() == curCol ? b.GetCol() : a.GetCol();
  const long row = a.GetRow() == curRow ? b.GetRow() : a.GetRow();
  if (col == curCol && row == curRow) return;  // the click itself, already taken
  m_ctrl.SelectClick(col, row, false, true);
}

void CUGWindow::ShowHintAt(int col, long row) {
  if (m_hintCell == std::make_pair(col, row)) return;
  m_hintCell = {col, row};
  const std::wstring text = col >= 0 && row >= 0 ? m_ctrl.HintAt(col, row, UG_GRID) : std::wstring();
  if (text.empty()) m_grid->GetGridWindow()->UnsetToolTip();
  else m_grid->GetGridWindow()->SetToolTip(wxString(text));
}

// The cells were redrawn, their values may have changed: the tooltip of the cell under the mouse
// is asked for again, so that it shows the value as it now is.
void CUGWindow::RefreshHint() {
  const std::pair<int, long> cell = m_hintCell;
  if (cell.first < 0 || cell.second < 0) return;
  m_hintCell = {-2, -2};
  ShowHintAt(cell.first, cell.second);
}

// ---- Popup menu

wxMenu* CUGWindow::BuildPopupMenu(std::map<int, int>* commands) const {
  if (m_ctrl.GetPopupMenu().empty()) return nullptr;
  std::function<void(wxMenu*, const std::vector<UGMenuItem>&)> append = [&](wxMenu* menu,
                                                                            const std::vector<UGMenuItem>& items) {
    for (const UGMenuItem& item : items) {
      if (item.IsSubMenu()) {
        auto* sub = new wxMenu;
        append(sub, item.items);
        menu->AppendSubMenu(sub, wxString(item.text));
      } else if (item.IsSeparator()) {
        menu->AppendSeparator();
      } else {
        const int id = ToolkitId(item.id);
        menu->Append(id, wxString(item.text));
        if (commands) (*commands)[id] = item.id;
      }
    }
  };
  auto* menu = new wxMenu;
  append(menu, m_ctrl.GetPopupMenu());
  return menu;
}

void CUGWindow::RouteMenuCommand(int col, long row, int section, int command) {
  m_ctrl.OnMenuCommand(col, row, section, command);
  // The items are ordinary commands: the host's command handlers carry them out.
  wxCommandEvent event(wxEVT_MENU, ToolkitId(command));
  event.SetEventObject(this);
  if (wxWindow* host = GetParent()) host->GetEventHandler()->ProcessEvent(event);
}

void CUGWindow::OnRightClick(wxGridEvent& event) {
  const int col = event.GetCol();
  const long row = event.GetRow();
  const int section = row < 0 && col < 0 ? UG_CORNERBUTTON : row < 0 ? UG_TOPHEADING : col < 0 ? UG_SIDEHEADING : UG_GRID;
  if (!m_ctrl.StartMenu(col, row, section)) return;
  std::map<int, int> commands;
  std::unique_ptr<wxMenu> menu(BuildPopupMenu(&commands));
  if (!menu) return;
  const wxPoint at = ScreenToClient(m_grid->ClientToScreen(event.GetPosition()));
  const int id = GetPopupMenuSelectionFromUser(*menu, at);
  if (auto it = commands.find(id); it != commands.end()) RouteMenuCommand(col, row, section, it->second);
}

// ---- Find dialog and messages

bool CUGWindow::ShowFindDialog(const std::wstring& title, int) {
  if (!m_find) {
    m_find = new CUGFindDialog(this, &m_findData, wxString(title));
    m_find->Bind(wxEVT_FIND, &CUGWindow::OnFind, this);
    m_find->Bind(wxEVT_FIND_NEXT, &CUGWindow::OnFind, this);
    m_find->Bind(wxEVT_FIND_CLOSE, &CUGWindow::OnFind, this);
  } else {
    m_find->SetTitle(wxString(title));
  }
  m_find->Show();
  return true;
}

void CUGWindow::OnFind(wxFindDialogEvent& event) {
  if (event.GetEventType() == wxEVT_FIND_CLOSE) {
    m_find->Destroy();
    m_find = nullptr;
    m_ctrl.FindDialogClosed();
    return;
  }
  const int wxFlags = event.GetFlags();
  int flags = m_ctrl.GetFindFlags() & UG_FIND_ALLCOLUMNS;
  if (wxFlags & wxFR_MATCHCASE) flags |= UG_FIND_MATCHCASE;
  if (wxFlags & wxFR_WHOLEWORD) flags |= UG_FIND_WHOLECELL;
  if (!(wxFlags & wxFR_DOWN)) flags |= UG_FIND_UP;
  m_ctrl.FindNext(event.GetFindString().ToStdWstring(), flags);
}

void CUGWindow::ShowMessage(const std::wstring& text) {
  if (m_messageSink) {
    m_messageSink(text);
    return;
  }
  // The program's own message box: its words and buttons in the program's language, its text
  // copied by Ctrl+C as every other message of the program.
  GetUserInterface().MessageBox(text, wxTheApp ? wxTheApp->GetAppDisplayName().ToStdWstring() : std::wstring(),
                                MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

const CUGCell& CUGWindow::ViewCell(int col, long row) {
  auto key = std::make_pair(col, row);
  auto it = m_cache.find(key);
  if (it != m_cache.end()) return it->second;
  if (m_cache.size() >= kUGCacheLimit) m_cache.clear();
  CUGCell cell;
  m_ctrl.GetCellForView(col, row, &cell);
  return m_cache.emplace(key, std::move(cell)).first->second;
}

void CUGWindow::SyncShape() {
  if (m_syncing) return;
  m_syncing = true;
  m_cache.clear();
  const int rows = static_cast<int>(m_ctrl.GetNumberRows()), cols = m_ctrl.GetNumberCols();
  // The table answers counts from the model: tell the grid what changed by the difference.
  if (rows != m_grid->GetNumberRows() || cols != m_grid->GetNumberCols()) {
    m_grid->BeginBatch();
    const int oldRows = m_grid->GetNumberRows(), oldCols = m_grid->GetNumberCols();
    if (rows > oldRows) {
      wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - oldRows);
      m_grid->ProcessTableMessage(msg);
    } else if (rows < oldRows) {
      wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, oldRows - rows);
      m_grid->ProcessTableMessage(msg);
    }
    if (cols > oldCols) {
      wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_COLS_APPENDED, cols - oldCols);
      m_grid->ProcessTableMessage(msg);
    } else if (cols < oldCols) {
      wxGridTableMessage msg(m_table, wxGRIDTABLE_NOTIFY_COLS_DELETED, cols, oldCols - cols);
      m_grid->ProcessTableMessage(msg);
    }
    m_grid->EndBatch();
  }
  for (int c = 0; c < cols; ++c)
    if (m_grid->GetColSize(c) != m_ctrl.GetColWidth(c)) m_grid->SetColSize(c, m_ctrl.GetColWidth(c));
  m_grid->SetDefaultRowSize(m_ctrl.GetDefRowHeight(), false);
  // Each row at the control's height for it, set by code, restored or dragged alike.
  for (int r = 0; r < rows; ++r)
    if (const int height = m_ctrl.GetRowHeight(r); m_grid->GetRowSize(r) != height) m_grid->SetRowSize(r, height);
  // What lies beyond the cells in the colour the control asks for.
  if (const std::uint32_t back = m_ctrl.OnGetDefBackColor(UG_GRID); back != kUGNoColor)
    m_grid->GetGridWindow()->SetBackgroundColour(UGColour(back));
  // Selected cells in the highlight colours of the grid's default cell.
  CUGCell def;
  m_ctrl.GetGridDefault(&def);
  if (def.GetHBackColor() != kUGNoColor) m_grid->SetSelectionBackground(UGColour(def.GetHBackColor()));
  if (def.GetHTextColor() != kUGNoColor) m_grid->SetSelectionForeground(UGColour(def.GetHTextColor()));
  m_grid->SetColLabelSize(m_ctrl.GetTH_Height());
  m_grid->SetRowLabelSize(m_ctrl.GetSH_Width());
  // The heading edges size columns and rows while the control allows the person to.
  const bool sizing = m_ctrl.GetUserSizingMode() != 0;
  m_grid->EnableDragColSize(sizing);
  m_grid->EnableDragRowSize(sizing);
  // Freezing closes an open cell editor, even to the panes it already has: only a change is made.
  const int frozenRows = std::min(static_cast<int>(m_ctrl.GetLockedRows()), rows);
  const int frozenCols = std::min(m_ctrl.GetLockedColumns(), cols);
  if (m_grid->GetNumberFrozenRows() != frozenRows || m_grid->GetNumberFrozenCols() != frozenCols)
    m_grid->FreezeTo(frozenRows, frozenCols);
  m_syncing = false;
  SyncCursor();
}

void CUGWindow::SyncCursor() {
  // The control's current cell is the grid's cursor (the grid's move is not asked again).
  const long row = m_ctrl.GetCurrentRow();
  const int col = m_ctrl.GetCurrentCol();
  if (m_syncing || row >= m_grid->GetNumberRows() || col >= m_grid->GetNumberCols() || row < 0 || col < 0) return;
  if (m_grid->GetGridCursorRow() != row || m_grid->GetGridCursorCol() != col) {
    m_syncing = true;
    m_grid->SetGridCursor(static_cast<int>(row), col);
    // The cell the control moved to is shown (Enter in the last column goes on in the first
    // column of the next row, scrolled out of sight to the left): the toolkit opens no editor
    // on a cell out of sight, and the keys typed there would be lost. (Not before the cells were
    // first drawn: the window's size is not yet its own, and the view would open scrolled.)
    if (m_cellsDrawn) m_grid->MakeCellVisible(static_cast<int>(row), col);
    m_syncing = false;
  }
  PlaceInputMethod();
}

// ---- Input method

void CUGWindow::LeavingCell(int, long) { ResetInputMethod(); }

void CUGWindow::ResetInputMethod() {
#ifdef __WXGTK__
  // The cells' window takes the keys while no editor is open: the composition of a cell's first
  // keys lives in its context.
  if (GtkIMContext* context = m_grid->GetGridWindow()->m_imContext) gtk_im_context_reset(context);
  if (m_table->Editor()->IsCreated()) {
    GtkWidget* text = m_table->Editor()->Text()->GetConnectWidget();
    if (text && GTK_IS_TEXT_VIEW(text)) gtk_text_view_reset_im_context(GTK_TEXT_VIEW(text));
  }
#endif
}

#ifdef __WXGTK__
namespace {
gboolean UGWindowAnswersSurrounding(GtkIMContext* context, gpointer window) {
  // The string outlives the buffer: utf8_str() of a string may lend the string's own storage.
  const wxString surrounding(static_cast<const CUGWindow*>(window)->InputMethodSurrounding());
  const wxScopedCharBuffer text = surrounding.utf8_str();
  const auto length = static_cast<gint>(text.length());
  gtk_im_context_set_surrounding(context, text.data(), length, length);
  return TRUE;
}
}  // namespace
#endif

std::wstring CUGWindow::InputMethodSurrounding() const {
  const long row = m_ctrl.GetCurrentRow();
  const int col = m_ctrl.GetCurrentCol();
  if (row < 0 || col < 0 || row >= m_grid->GetNumberRows() || col >= m_grid->GetNumberCols()) return {};
  return m_ctrl.QuickGetText(col, row);
}

void CUGWindow::HookSurroundingText() {
#ifdef __WXGTK__
  GtkIMContext* context = m_grid->GetGridWindow()->m_imContext;
  if (!context || context == m_surroundingContext) return;
  m_surroundingContext = context;
  m_surroundingHandler =
      g_signal_connect(context, "retrieve-surrounding", G_CALLBACK(UGWindowAnswersSurrounding), this);
#endif
}

void CUGWindow::PlaceInputMethod() {
  HookSurroundingText();
  const long row = m_ctrl.GetCurrentRow();
  const int col = m_ctrl.GetCurrentCol();
  if (row < 0 || col < 0 || row >= m_grid->GetNumberRows() || col >= m_grid->GetNumberCols()) return;
  const int r = static_cast<int>(row);
  // A cell of a locked row or column stands in a pane of its own, which scrolls with the cells
  // only across (locked rows) or down (locked columns): its place is taken in that pane and
  // carried over to the cells' window, whose context the keys go through.
  const bool lockedRow = r < m_grid->GetNumberFrozenRows(), lockedCol = col < m_grid->GetNumberFrozenCols();
  wxWindow* cells = m_grid->GetGridWindow();
  wxWindow* pane = lockedRow && lockedCol ? m_grid->GetFrozenCornerGridWindow()
                   : lockedRow            ? m_grid->GetFrozenRowGridWindow()
                   : lockedCol            ? m_grid->GetFrozenColGridWindow()
                                          : cells;
  if (!pane) pane = cells;
  const wxRect rect = m_grid->CellToRect(r, col);
  wxPoint at = m_grid->CalcGridWindowScrolledPosition(rect.GetTopLeft(), m_grid->CellToGridWindow(r, col));
  if (pane != cells) at = cells->ScreenToClient(pane->ClientToScreen(at));
  // Where a caret would stand at the start of the cell's text: the candidates open below the
  // cell, as they open below an entry's caret.
  const wxRect area(at.x + 2, at.y, 1, std::max(rect.height, 1));
  if (area == m_imArea) return;
#ifdef __WXGTK__
  GtkIMContext* context = cells->m_imContext;
  if (!context) return;  // not realized yet: told when the window takes the keyboard
  GdkRectangle place{area.x, area.y, area.width, area.height};
  gtk_im_context_set_cursor_location(context, &place);
#endif
  m_imArea = area;
}

int CUGWindow::VisibleRows() const {
  const int height = m_grid->GetGridWindow()->GetClientSize().GetHeight();
  return std::max(1, height / std::max(1, m_ctrl.GetDefRowHeight()));
}

int CUGWindow::CellAreaWidth() const { return m_grid->GetGridWindow()->GetClientSize().GetWidth(); }

void CUGWindow::Refresh() {
  SyncShape();
  m_grid->ForceRefresh();
  RefreshHint();
}

void CUGWindow::RefreshCells(int col1, long row1, int col2, long row2) {
  m_cache.clear();
  SyncCursor();
  RefreshHint();
  if (row1 < 0 || col1 < 0) {
    m_grid->ForceRefresh();
    return;
  }
  // The grid may not know yet of rows or columns the control has just dropped: only the cells
  // it has are redrawn.
  const long lastRow = std::min<long>(row2, m_grid->GetNumberRows() - 1);
  const int lastCol = std::min(col2, m_grid->GetNumberCols() - 1);
  if (row1 > lastRow || col1 > lastCol) return;
  const wxRect a = m_grid->CellToRect(static_cast<int>(row1), col1);
  const wxRect b = m_grid->CellToRect(static_cast<int>(lastRow), lastCol);
  wxRect r = a.Union(b);
  if (r.width <= 0 || r.height <= 0) return;
  int x, y;
  m_grid->CalcScrolledPosition(r.x, r.y, &x, &y);
  r.SetPosition({x, y});
  m_grid->GetGridWindow()->RefreshRect(r);
}

void CUGWindow::ShowEditor(int col, long row, const std::wstring& text) {
  SyncShape();
  m_grid->SetGridCursor(static_cast<int>(row), col);
  // The toolkit opens no editor on a cell out of sight.
  m_grid->MakeCellVisible(static_cast<int>(row), col);
  m_grid->EnableCellEditControl(true);
  if (wxTextCtrl* edit = m_table->Editor()->IsCreated() ? m_table->Editor()->Text() : nullptr) {
#ifdef __WXGTK__
    // The grid moves its one editor into the pane of the cell (a locked column's or the other
    // columns'), and the toolkit keeps a moved window off the screen until its next idle pass:
    // the keys typed until then were lost. The editor is put on the screen now. (The keyboard
    // must stay with the editor: taken from it, the grid closes the edit at once and the next
    // key starts another, so that each edit kept one character.)
    edit->GTKShowFromOnIdle();
#endif
    edit->ChangeValue(wxString(text));
    edit->SetInsertionPointEnd();
    edit->SetFocus();
    // Still not on the screen (the grid's own window not shown yet): the editor takes the
    // keyboard again once it is.
    if (!UGNativeShown(edit)) FocusEditorWhenShown(50);
  }
}

void CUGWindow::FocusEditorWhenShown(int tries) {
  CallAfter([this, tries] {
    if (!m_ctrl.IsEditing() || !m_table->Editor()->IsCreated() || !m_grid->IsCellEditControlShown()) return;
    wxTextCtrl* edit = m_table->Editor()->Text();
    if (UGNativeShown(edit)) {
      const long from = edit->GetInsertionPoint();
      edit->SetFocus();
      edit->SetInsertionPoint(from);
    } else if (tries > 0) {
      FocusEditorWhenShown(tries - 1);
    }
  });
}

void CUGWindow::KeepKeyboardInEditor(const std::wstring& refused) {
  m_refusedText = refused;
  m_refused = true;
  CallAfter([this] {
    if (!m_ctrl.IsEditing() || !m_table->Editor()->IsCreated() || !m_grid->IsCellEditControlShown()) return;
    wxTextCtrl* edit = m_table->Editor()->Text();
    if (wxWindow::FindFocus() != edit) edit->SetFocus();
  });
}

void CUGWindow::HideEditor() {
  // The editor may have closed already (a message shown while the edit was judged took the
  // focus from it): the keyboard comes back to the grid either way.
  ResetInputMethod();
  m_refused = false;
  m_refusedText.clear();
  if (m_grid->IsCellEditControlEnabled()) {
    m_closingEditor = true;
    m_grid->DisableCellEditControl();
    m_closingEditor = false;
  }
  m_grid->SetFocus();
}

void CUGWindow::ScrollToRow(long topRow) {
  // Down or up only: the current cell's column stays in sight (column 0 would scroll the view
  // back to the grid's left edge, away from the cell the person works in).
  const int col = m_cellsDrawn ? std::clamp(m_ctrl.GetCurrentCol(), 0, std::max(m_grid->GetNumberCols() - 1, 0)) : 0;
  if (topRow >= 0 && topRow < m_grid->GetNumberRows() && m_grid->GetNumberCols() > 0)
    m_grid->MakeCellVisible(static_cast<int>(topRow), col);
}

void CUGWindow::TabsChanged() {
  // Removing and adding pages makes the book report page changes of its own; taken for the
  // user's, they would switch the sheet again while the pages are being rebuilt.
  m_rebuildingTabs = true;
  bool same = static_cast<int>(m_tabs->GetPageCount()) == m_ctrl.GetNumberTabs();
  for (int i = 0; same && i < m_ctrl.GetNumberTabs(); ++i)
    same = m_tabs->GetPageText(static_cast<size_t>(i)).ToStdWstring() == m_ctrl.GetTabLabel(i);
  if (!same) {
    m_tabs->DeleteAllPages();
    for (int i = 0; i < m_ctrl.GetNumberTabs(); ++i) m_tabs->AddPage(new wxPanel(m_tabs), m_ctrl.GetTabLabel(i));
  }
  m_tabs->Show(m_ctrl.GetNumberTabs() > 0);
  if (m_ctrl.GetNumberTabs() > 0 && m_ctrl.GetTabBackColor() != kUGNoColor)
    m_tabs->SetBackgroundColour(UGColour(m_ctrl.GetTabBackColor()));
  // Pages are tabs by position; the control names its current tab by id (its sheet number).
  if (const int page = m_ctrl.GetTabIndex(m_ctrl.GetCurrentTab());
      page >= 0 && page < static_cast<int>(m_tabs->GetPageCount()))
    m_tabs->ChangeSelection(static_cast<size_t>(page));
  m_rebuildingTabs = false;
  Layout();
}

void CUGWindow::OnSelectCell(wxGridEvent& event) {
  if (m_syncing) return;
  if (m_ctrl.GetCurrentRow() == event.GetRow() && m_ctrl.GetCurrentCol() == event.GetCol()) return;
  CloseDropList();
  if (m_ctrl.GotoCell(event.GetCol(), event.GetRow()) != UG_SUCCESS) event.Veto();
}

void CUGWindow::OnKey(wxKeyEvent& event) {
  const int code = event.GetKeyCode();
  if (UGMenuBarKey(this, event)) {
    CloseDropList();
    event.Skip();
    return;
  }
  m_ctrl.SetModifiers(event.ControlDown(), event.ShiftDown(), event.AltDown());
  if (m_dropList) {
    if (!DropListKey(code)) CloseDropList();
    else return;
  }
  // The editor hands Enter, Esc and Tab to the grid: they end the edit through the control.
  if (m_ctrl.IsEditing()) {
    if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) && !event.ShiftDown()) {
      const std::wstring text = m_table->Editor()->Text()->GetValue().ToStdWstring();
      if (m_ctrl.FinishEdit(text, false)) {
        wchar_t enter = L'\r';
        m_ctrl.OnCharDown(&enter, false);
      } else {
        KeepKeyboardInEditor(text);
      }
      return;
    }
    if (code == WXK_ESCAPE) {
      m_ctrl.CancelEdit();
      return;
    }
    event.Skip();
    return;
  }
  // A character without a key code of its own (a full-width digit, the minus sign U+2212, the
  // Japanese comma, what an input method commits) is no key of the grid's: it comes as the
  // character that follows, which types it. Taken here, it would be lost.
  if (code == WXK_NONE) {
    event.Skip();
    return;
  }
  int key = code;
  m_ctrl.OnKeyDown(&key, false);
  if (key == 0) return;  // the grid took it
  if (CellControlKey(event)) return;
  if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
    wchar_t enter = L'\r';
    m_ctrl.OnCharDown(&enter, false);
    return;
  }
  if (code == WXK_F2) return;  // editing starts only through the control's rules
  event.Skip();
}

void CUGWindow::OnChar(wxKeyEvent& event) {
  m_ctrl.SetModifiers(event.ControlDown(), event.ShiftDown(), event.AltDown());
  const wchar_t ch = event.GetUnicodeKey();
  // A chord with Alt is a menu's (Alt+F opens the File menu); it types nothing into a cell.
  if (ch == WXK_NONE || event.AltDown()) {
    event.Skip();
    return;
  }
  wchar_t key = ch;
  // Keys typed quickly after the one that started an edit may still reach the grid before the
  // editor has the focus: they belong to the editor's text, through the same character check.
  // Only while the editor stands: one that a message closed takes no more keys (the next key
  // starts an edit of its own, as on any cell).
  if (m_ctrl.IsEditing() && m_table->Editor()->IsCreated() && m_grid->IsCellEditControlShown() && UGTypedCharacter(ch)) {
    wxTextCtrl* edit = m_table->Editor()->Text();
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    if (m_ctrl.EditKey(&key, edit->GetValue().ToStdWstring(), static_cast<int>(from), static_cast<int>(to)))
      edit->WriteText(wxString(key));
    if (UGNativeShown(edit)) edit->SetFocus();
    return;
  }
  m_ctrl.OnCharDown(&key, false);
}

void CUGWindow::OnCellClick(wxGridEvent& event) {
  m_ctrl.SetModifiers(event.ControlDown(), event.ShiftDown(), event.AltDown());
  m_ctrl.SelectClick(event.GetCol(), event.GetRow(), event.ControlDown(), event.ShiftDown());
  m_ctrl.OnLClicked(event.GetCol(), event.GetRow(), 1, false);
  CloseDropList();
  event.Skip();
  // The cell's own control acts once the click has made the cell current (a refused move
  // leaves it alone).
  const int col = event.GetCol();
  const long row = event.GetRow();
  const wxPoint position = event.GetPosition();
  CallAfter([this, col, row, position] { CellControlClick(col, row, position); });
}

void CUGWindow::OnCellDClick(wxGridEvent& event) {
  // The second click on a cell's control works it again (a spin steps twice) and starts no edit.
  if (CellControlClick(event.GetCol(), event.GetRow(), event.GetPosition())) return;
  m_ctrl.OnDClicked(event.GetCol(), event.GetRow(), false);
}

void CUGWindow::OnLabelClick(wxGridEvent& event) {
  m_ctrl.SetModifiers(event.ControlDown(), event.ShiftDown(), event.AltDown());
  if (event.GetRow() < 0 && event.GetCol() < 0) m_ctrl.OnCB_LClicked(1, false);
  else if (event.GetRow() < 0) m_ctrl.OnTH_LClicked(event.GetCol(), -1, 1, false);
  else m_ctrl.OnSH_LClicked(-1, event.GetRow(), 1, false);
}

void CUGWindow::OnLabelDClick(wxGridEvent& event) {
  if (event.GetRow() < 0 && event.GetCol() >= 0) m_ctrl.OnTH_DClicked(event.GetCol(), -1, false);
  else if (event.GetCol() < 0 && event.GetRow() >= 0) m_ctrl.OnSH_DClicked(-1, event.GetRow(), false);
}

void CUGWindow::OnColSize(wxGridSizeEvent& event) {
  const int col = event.GetRowOrCol();
  int width = m_grid->GetColSize(col);
  m_ctrl.OnColSizing(col, &width);
  m_ctrl.SetColWidth(col, width);
  if (m_grid->GetColSize(col) != m_ctrl.GetColWidth(col)) m_grid->SetColSize(col, m_ctrl.GetColWidth(col));
}

void CUGWindow::OnRowSize(wxGridSizeEvent& event) {
  const long row = event.GetRowOrCol();
  int height = m_grid->GetRowSize(static_cast<int>(row));
  m_ctrl.OnRowSizing(row, &height);
  m_ctrl.SetRowHeight(row, height);
  if (m_grid->GetRowSize(static_cast<int>(row)) != m_ctrl.GetRowHeight(row))
    m_grid->SetRowSize(static_cast<int>(row), m_ctrl.GetRowHeight(row));
}

// The bottom edge of the top heading and the right edge of the side heading size the headings
// themselves, as the column and row edges size columns and rows: the pointer over the edge shows
// the sizing cursor, a drag asks the control for each new extent.
void CUGWindow::BindHeadingEdge(wxWindow* headings, bool top) {
  const int mine = top ? 1 : 2;
  auto onEdge = [this, headings, top](const wxPoint& at) {
    if (m_ctrl.GetUserSizingMode() == 0) return false;
    constexpr int kEdgeZone = 3;
    const wxSize size = headings->GetClientSize();
    return top ? at.y >= size.GetHeight() - kEdgeZone : at.x >= size.GetWidth() - kEdgeZone;
  };
  headings->Bind(wxEVT_MOTION, [this, headings, top, mine, onEdge](wxMouseEvent& event) {
    if (m_headingDrag == mine) {
      SizeHeading(top, top ? event.GetY() : event.GetX());
      return;
    }
    if (m_headingDrag == 0 && !event.LeftIsDown() && onEdge(event.GetPosition())) {
      headings->SetCursor(wxCursor(top ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE));
      m_headingCursor = true;
      return;
    }
    if (m_headingCursor) {
      headings->SetCursor(wxNullCursor);
      m_headingCursor = false;
    }
    event.Skip();
  });
  headings->Bind(wxEVT_LEFT_DOWN, [this, headings, mine, onEdge](wxMouseEvent& event) {
    if (m_headingDrag != 0 || !onEdge(event.GetPosition())) {
      event.Skip();
      return;
    }
    m_headingDrag = mine;
    headings->CaptureMouse();
  });
  headings->Bind(wxEVT_LEFT_UP, [this, headings, top, mine](wxMouseEvent& event) {
    if (m_headingDrag != mine) {
      event.Skip();
      return;
    }
    SizeHeading(top, top ? event.GetY() : event.GetX());
    m_headingDrag = 0;
    if (headings->HasCapture()) headings->ReleaseMouse();
  });
  headings->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this, mine](wxMouseCaptureLostEvent& event) {
    if (m_headingDrag == mine) m_headingDrag = 0;
    else event.Skip();
  });
}

void CUGWindow::SizeHeading(bool top, int extent) {
  if (top) {
    m_ctrl.OnTopHdgSizing(&extent);
    if (extent != m_ctrl.GetTH_Height() && m_ctrl.SetTH_Height(extent) == UG_SUCCESS)
      m_grid->SetColLabelSize(m_ctrl.GetTH_Height());
  } else {
    m_ctrl.OnSideHdgSizing(&extent);
    if (extent != m_ctrl.GetSH_Width() && m_ctrl.SetSH_Width(extent) == UG_SUCCESS)
      m_grid->SetRowLabelSize(m_ctrl.GetSH_Width());
  }
}

void CUGWindow::OnScroll(wxScrollWinEvent& event) {
  event.Skip();
  CallAfter([this] { SyncTopRow(); });
}

void CUGWindow::SyncTopRow() {
  if (m_syncing) return;
  int x, y;
  m_grid->CalcUnscrolledPosition(0, 0, &x, &y);
  const int row = m_grid->YToRow(y);
  if (row >= 0 && row != m_ctrl.GetTopRow() && m_ctrl.SetTopRow(row) != UG_SUCCESS) {
    int unitX, unitY;
    m_grid->GetScrollPixelsPerUnit(&unitX, &unitY);
    const long top = m_ctrl.GetTopRow();
    if (unitY > 0 && top < m_grid->GetNumberRows())
      m_grid->Scroll(-1, m_grid->CellToRect(static_cast<int>(top), 0).y / unitY);
  }
  // The current cell moved with the cells.
  PlaceInputMethod();
}

void CUGWindow::EndMouseCapture() {
  // The grid hears the capture lost, so that it forgets the drag it was following.
  wxWindow* cells = m_grid->GetGridWindow();
  if (!cells->HasCapture()) return;
  cells->ReleaseMouse();
  wxMouseCaptureLostEvent lost(cells->GetId());
  lost.SetEventObject(cells);
  cells->GetEventHandler()->ProcessEvent(lost);
}

void CUGWindow::OnTabChanged(wxBookCtrlEvent& event) {
  if (m_rebuildingTabs) return;
  const long id = m_ctrl.GetTabId(event.GetSelection());
  if (id >= 0 && id != m_ctrl.GetCurrentTab()) {
    m_ctrl.SetCurrentTab(id);
    Refresh();
  }
}

void CUGWindow::OnEditorHidden(wxGridEvent& event) {
  event.Skip();
  if (m_closingEditor || !m_ctrl.IsEditing()) return;
  // The editor closed on its own (a click elsewhere): the text goes through the control's
  // check, and a refused text opens it again.
  const std::wstring text = m_table->Editor()->Text()->GetValue().ToStdWstring();
  // A text refused already is not judged again (a second message for one entry); a new one is,
  // and is kept as refused when it is. (A click elsewhere may end the refused edit before the
  // editor opens again.)
  const bool judgedAlready = m_refused && text == m_refusedText;
  if (judgedAlready || !m_ctrl.FinishEdit(text, false)) {
    m_refusedText = text;
    m_refused = true;
    CallAfter([this, text] {
      if (m_ctrl.IsEditing()) ShowEditor(m_ctrl.GetCurrentCol(), m_ctrl.GetCurrentRow(), text);
    });
  }
}

}  // namespace dw
