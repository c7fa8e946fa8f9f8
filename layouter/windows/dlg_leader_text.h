#pragma once
// The dialogs the leader setup sheet opens: the upward leader texts (CDlgLeaderTextUp, with the
// one-line CDlgLeaderInputText), the downward leader texts (CDlgLeaderTextLow, with the order
// list CReadOnlyVSListBox), the middle leader texts (CDlgLeaderTextMid) and the pipe-section
// representation (CDlgLeaderSec). Their rules are those of layouter/model/leader_texts.h and
// leader_setup.h; the windows only show them. "Detail..." opens the route-number format dialog.
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layouter/model/leader_setup.h"
#include "layouter/model/leader_texts.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dwlayouter_dialog.h"

namespace dw::layouter {

// A list with a caption and Up and Down buttons only: entries are moved, never renamed, added
// or removed. Each entry carries a number.
class CReadOnlyVSListBox : public wxPanel {
 public:
  CReadOnlyVSListBox(wxWindow* parent, wxWindowID id, const std::wstring& caption);
  void SetEntries(const std::vector<std::pair<std::wstring, int32_t>>& entries);
  int32_t GetCount() const;
  std::wstring GetItemText(int32_t index) const;
  int32_t GetItemData(int32_t index) const;
  int32_t GetSelection() const;
  void SetSelection(int32_t index);
  // Moves the selected entry one place; the selection follows it.
  void MoveUp();
  void MoveDown();
  wxButton* UpButton() const { return m_up; }
  wxButton* DownButton() const { return m_down; }

 private:
  void Swap(int32_t a, int32_t b);
  wxListBox* m_list = nullptr;
  wxButton* m_up = nullptr;
  wxButton* m_down = nullptr;
  std::vector<int32_t> m_data;
};

class CDlgLeaderInputText : public CDwlayouterDialog {
 public:
  explicit CDlgLeaderInputText(wxWindow* parent);
  std::wstring m_text;
  wxTextCtrl* Edit() const { return m_edit; }
  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  wxTextCtrl* m_edit = nullptr;
};

class CDlgLeaderTextUp : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  explicit CDlgLeaderTextUp(wxWindow* parent = nullptr);
  CLeaderTextUpModel m_model;

  void OnFormButton(uint32_t id) override;
  // The list buttons (IDC_LDRUP_NEW_ADD ... IDC_LDRUP_OLD_DELETE).
  void OnListButton(uint32_t id);
  wxListBox* List(bool existing) const { return existing ? m_oldList : m_newList; }

 protected:
  bool OnInitDialog() override;

 private:
  bool ReadAll() override;
  bool WriteAll(bool checkOnly) override { return checkOnly ? m_model.Differs() : m_model.Store(); }
  void ShowLists();
  wxListBox* m_newList = nullptr;
  wxListBox* m_oldList = nullptr;
};

class CDlgLeaderTextLow : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  explicit CDlgLeaderTextLow(wxWindow* parent = nullptr);
  CLeaderTextLowModel m_model;

  void OnFormButton(uint32_t id) override;
  CReadOnlyVSListBox* OrderList() const { return m_order; }

 protected:
  bool OnInitDialog() override;

 private:
  bool ReadAll() override;
  bool WriteAll(bool checkOnly) override;
  void ShowOrder();
  CReadOnlyVSListBox* m_order = nullptr;
};

// The middle texts (template 1007) and the section representation (template 1004).
class CDlgLeaderForm : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  CDlgLeaderForm(COptionForm form, uint32_t templateId, uint32_t captionId, std::wstring dialogName, bool initialButton,
                 wxWindow* parent);
  CLeaderFormModel m_model;
  void OnFormButton(uint32_t id) override;

 protected:
  bool OnInitDialog() override;

 private:
  bool ReadAll() override { return m_controls.Read(m_model.Form()); }
  bool WriteAll(bool checkOnly) override { return checkOnly ? m_model.Differs() : m_model.Store(); }
  uint32_t m_captionId;
  std::wstring m_dialogName;
};

class CDlgLeaderTextMid : public CDlgLeaderForm {
 public:
  explicit CDlgLeaderTextMid(wxWindow* parent = nullptr);
};

class CDlgLeaderSec : public CDlgLeaderForm {
 public:
  explicit CDlgLeaderSec(wxWindow* parent = nullptr);
};

}  // namespace dw::layouter
