#pragma once
// The band option dialogs: CDlgBeltOption receives the record it edits as a copy and reports
// through its edit flag whether OK changed it; CDlgBeltOptionCommon0 adds the placement options
// most value bands share (change points, segment data with a list of item numbers);
// CDlgBeltOptionBlank is the blank band's dialog. The compare-then-write rules are those of
// layouter/model/belt_dialog_model.h.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/windows/dwlayouter_dialog.h"

namespace dw::layouter {

class CDlgBeltOption : public CDwlayouterDialog {
 public:
  enum TARGET : int32_t { TARGET_FORMAT = 52, TARGET_BELT = 55, TARGET_SECINFO = 56 };
  CDlgBeltOption(uint32_t templateId, wxWindow* parent);
  virtual void GetFormdat(CHxDrawFormdat& format) const { format = m_format; }

  CHxDrawFormdat m_format;
  CHxDrawsecinfodat m_secinfo;
  CHxDrawbeltdat m_belt;
  TARGET m_target = TARGET_SECINFO;
  bool IsEdited() const { return m_edited; }

 protected:
  bool OnInitDialog() override;
  bool m_edited = false;
};

class CDlgBeltOptionCommon0 : public CDlgBeltOption {
 public:
  CDlgBeltOptionCommon0(uint32_t titleId, uint32_t templateId, wxWindow* parent);

  virtual void ReadBelt();
  virtual bool WriteBelt(bool checkOnly);
  virtual void EnableSegmentItems(bool on);
  void OnOK() override;
  void OnCancel() override;
  // Add: the typed item number; message 2338 for one below 1.
  void OnAddItem();
  void OnDeleteItem();

  wxCheckBox* ChangePointBox() const { return m_changePoint; }
  wxCheckBox* SegmentBox() const { return m_segment; }
  wxTextCtrl* ItemEdit() const { return m_itemEdit; }
  wxListBox* ItemList() const { return m_items; }
  wxButton* AddButton() const { return m_add; }
  wxButton* DeleteButton() const { return m_delete; }
  // The message the last Add showed (0: none).
  uint32_t LastMessage() const { return m_lastMessage; }
  // How the dialogs show a message (a warning box unless a test replaces it).
  static std::function<void(wxWindow*, const std::wstring&)>& MessageSink();

 protected:
  bool OnInitDialog() override;
  // The values read from the controls; heirs add theirs.
  virtual void ReadControls();
  void ShowValues();
  wxBoxSizer* Body() const { return m_body; }

  std::unique_ptr<CBeltOptionCommon0Values> m_values;

 private:
  uint32_t m_titleId;
  wxBoxSizer* m_body = nullptr;
  wxCheckBox* m_changePoint = nullptr;
  wxCheckBox* m_segment = nullptr;
  wxStaticText* m_itemLabel = nullptr;
  wxTextCtrl* m_itemEdit = nullptr;
  wxListBox* m_items = nullptr;
  wxButton* m_add = nullptr;
  wxButton* m_delete = nullptr;
  uint32_t m_lastMessage = 0;
};

class CDlgBeltOptionBlank : public CDlgBeltOptionCommon0 {
 public:
  explicit CDlgBeltOptionBlank(wxWindow* parent = nullptr);
  void ReadBelt() override;
  wxCheckBox* IntermediateBox() const { return m_intermediate; }

 protected:
  bool OnInitDialog() override;
  void ReadControls() override;

 private:
  CBeltOptionBlankValues& Blank() { return static_cast<CBeltOptionBlankValues&>(*m_values); }
  wxCheckBox* m_intermediate = nullptr;
};

// The option dialog of a band's kind, or null for a kind whose dialog is not built yet.
std::unique_ptr<CDlgBeltOption> CreateBeltOptionDialog(const CHxDrawbeltdat& band, wxWindow* parent);
bool HasBeltOptionDialog(int32_t kind);

}  // namespace dw::layouter
