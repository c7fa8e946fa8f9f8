#pragma once
// CHxGridView: the data view that hosts one grid. It makes the grid's window in its own window,
// routes the Edit commands and their states to the grid, takes the grid to an object's row on
// 0x59E, closes itself when its web (or the web's last route) is deleted, and keeps each
// sheet's column widths and row heights in the registry from one opening to the next. The
// derived views give it their grid in their constructor.
#include <cstdint>
#include <memory>

#include "app/grids/grid_layout.h"
#include "app/grids/zun_grid.h"
#include "app/shell/model/shell_message.h"
#include "app/workbench/views/hx_base_view.h"
#include "grid/ug_clipboard.h"

class CShellMessageEvent;
class wxCommandEvent;
class wxUpdateUIEvent;

namespace dw {
class CUGWindow;
}

// 0x59E (object id): the grid goes to the row of the object; the result is 1 when it has one.
inline constexpr uint32_t kHxMsgGotoObjectRow = dw::shell::WM_GOTO_OBJECT_ROW;

class CHxGridView : public CHxView, public dw::IZunGridHost {
  wxDECLARE_ABSTRACT_CLASS(CHxGridView);

 public:
  // titleId: the string whose text titles the view; also the id of the grid's window.
  explicit CHxGridView(uint32_t titleId = 0);
  ~CHxGridView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnInitialUpdate() override;
  void OnHint(wxView* sender, wxObject* hint) override;
  void OnDestroy() override;

  // Non-zero when the notice closed the view's window: the web about to be deleted, or a
  // route deleted that left the web without routes. The view's own notices are ignored.
  int HandleUpdateHint(wxView* sender, uint32_t code, const CHxObject* object);
  // 0x59E: 1 when the grid has a row of the object (and went there), else 0.
  intptr_t OnGotoObjectRow(long objectId);

  dw::CHxGrid* GetGrid() const { return m_grid.get(); }
  dw::CUGWindow* GetGridWindow() const { return m_window; }
  uint32_t GetTitleId() const { return m_titleId; }
  int GetSheetCount() const { return m_sheets; }

  // A sheet's stored layout: read from the registry (false when there is none or the sheet
  // is not stored), applied to the grid, taken from the grid, written to the registry.
  bool LoadGridSettings(int sheet);
  void ApplyGridSettings(int sheet);
  void StoreGridSettings(int sheet);
  void SaveGridSettings(int sheet);
  void SetSheetSettingInt(int sheet, const std::wstring& name, int32_t value);
  dw::HxSheetSettings& SheetSettings(int sheet) { return m_layout->Sheet(sheet); }

  // dw::IZunGridHost
  void SetModifiedFlag() override;
  long GetWebIdOfObject(long id) const override;
  long GetCurrentWebId() const override { return m_webId; }

 protected:
  // The derived view's grid and the kind of the objects its rows hold (carried in the grid's
  // object-id clipboard blocks); sheets: at most four.
  void SetGrid(std::unique_ptr<dw::CHxGrid> grid, int32_t objectKind = 0, int sheets = 1);
  // The view's title; by default the program's own text of the title id (ids repeat between
  // libraries, so the lookup names the program's table).
  virtual std::wstring LoadTitle() const;

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnShellMessage(CShellMessageEvent& event);
  void PrepareLayout();

  uint32_t m_titleId;
  int m_sheets = 1;
  int32_t m_objectKind = 0;
  std::unique_ptr<dw::CHxGridLayout> m_layout;
  std::unique_ptr<dw::CHxGrid> m_grid;
  dw::CUGDesktopClipboard m_clipboard;
  dw::CUGWindow* m_window = nullptr;
};
