#pragma once
// The per-kind editors of one auto string macro definition (841-847): the definition's name,
// texts and decimals in boxes, "Restore initial values" (edit mode: the values the dialog opened
// with) or "Restore default values" (new mode: the kind's default section of the system setting
// file), and OK once the name is not empty. The outflow editor serves the fixed (2104) and the
// regional (3236) outflow, each remembering its size under its own dialog-data name. Only the
// underground-facility editor's 49 text boxes have the macro list behind a browse button.
//
// The caller constructs an editor, hands it the definition (SetAutostring), sets the system
// setting file a new definition's defaults come from, runs it and, after OK, takes m_autostring.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/macros/autostring.h"
#include "app/macros/autostring_editor_model.h"

class wxButton;
class wxTextCtrl;
class CMacroEditCtrl;

class CAutostringSetDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_RESTORE = 10724, IDC_FIRST_DIGIT_LABEL = 10014 };

  void SetAutostring(const CAutostring& definition) { m_model.SetAutostring(definition); }
  // The file whose default section new mode restores to.
  void SetSettingFile(const std::wstring& path) { m_strSettingFile = path; }
  const dw::macros::CAutostringEditModel& GetModel() const { return m_model; }
  // The box of a field id (the edit inside a macro edit control); null for an unknown id.
  wxTextCtrl* GetBox(int32_t id) const;
  CMacroEditCtrl* GetMacroEdit(int32_t id) const;

  void OnRestore();

 protected:
  CAutostringSetDlg(uint32_t kindCode, bool isNew, wxWindow* parent);
  bool OnInitDialog() override;
  // Takes the boxes into the definition; refuses a digit box without an unsigned whole number
  // and an empty name, each with its message, and stays open.
  void OnOK() override;
  // The definition into the boxes, and back; false (message shown, focus on the box) for a bad
  // digit box.
  void ToControls();
  bool FromControls();

  dw::macros::CAutostringEditModel m_model;

 private:
  void Build();

  std::wstring m_strSettingFile;
  std::vector<dw::macros::AutostringField> m_fields;
  std::map<int32_t, wxTextCtrl*> m_boxes;
  std::map<int32_t, CMacroEditCtrl*> m_macroEdits;
  wxButton* m_restore = nullptr;
};

// One editor class per definition class; m_autostring is the working definition.
template <class T>
class CAutostringSetKindDlg : public CAutostringSetDlg {
 public:
  T& m_autostring;

 protected:
  CAutostringSetKindDlg(uint32_t kindCode, bool isNew, wxWindow* parent)
      : CAutostringSetDlg(kindCode, isNew, parent), m_autostring(dynamic_cast<T&>(m_model.Working())) {}
};

class CAutostringSetIntersDlg : public CAutostringSetKindDlg<CAutostringInters> {
 public:
  explicit CAutostringSetIntersDlg(bool isNew, wxWindow* parent = nullptr) : CAutostringSetKindDlg(2829, isNew, parent) {}
};
class CAutostringSetGlchangeDlg : public CAutostringSetKindDlg<CAutostringGlchange> {
 public:
  explicit CAutostringSetGlchangeDlg(bool isNew, wxWindow* parent = nullptr) : CAutostringSetKindDlg(2831, isNew, parent) {}
};
class CAutostringSetLateralDlg : public CAutostringSetKindDlg<CAutostringLateral> {
 public:
  explicit CAutostringSetLateralDlg(bool isNew, wxWindow* parent = nullptr) : CAutostringSetKindDlg(2830, isNew, parent) {}
};
class CAutostringSetAreaInqDlg : public CAutostringSetKindDlg<CAutostringAreainq> {
 public:
  explicit CAutostringSetAreaInqDlg(bool isNew, wxWindow* parent = nullptr) : CAutostringSetKindDlg(2084, isNew, parent) {}
};
class CAutostringSetFixInqDlg : public CAutostringSetKindDlg<CAutostringFixinq> {
 public:
  explicit CAutostringSetFixInqDlg(bool isNew, wxWindow* parent = nullptr) : CAutostringSetKindDlg(2085, isNew, parent) {}
};
class CAutostringSetMountInqDlg : public CAutostringSetKindDlg<CAutostringMountinq> {
 public:
  explicit CAutostringSetMountInqDlg(bool isNew, wxWindow* parent = nullptr) : CAutostringSetKindDlg(2086, isNew, parent) {}
};
// Kind code 3236 the regional outflow, any other the fixed outflow.
class CAutostringSetOutqDlg : public CAutostringSetKindDlg<CAutostringOutq> {
 public:
  CAutostringSetOutqDlg(uint32_t kindCode, bool isNew, wxWindow* parent = nullptr)
      : CAutostringSetKindDlg(kindCode == 3236 ? 3236 : 2104, isNew, parent), m_nKindCode(kindCode) {}
  uint32_t m_nKindCode;
};

// The editor of a kind code (2104 and 3236 both the outflow editor).
std::unique_ptr<CAutostringSetDlg> MakeAutostringEditor(uint32_t kindCode, bool isNew, wxWindow* parent = nullptr);
