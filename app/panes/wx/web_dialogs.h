/*
 * Declares six modal dialogs that edit web settings or choose a web for export, each pairing
 * wxWidgets controls with a form object that holds the state. The five settings dialogs share one
 * path: the constructor builds the controls, OnInitDialog loads the form from the store for one
 * web id, and OnOK saves it back. The export dialog has no store and exchanges its data with a
 * WebExportSelection supplied by the caller. Where one setting affects others, a private ShowForm
 * copies the form back to the controls. The public accessors expose the controls themselves, not
 * their values.
 */
#pragma once
// Windows of the web dialogs over their forms (web_settings_forms.h): export selection (882),
// bottom level (884) and main-line auto settings (885). Each widens but keeps its height; OK
// writes through the form, Cancel writes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "app/panes/web_settings_forms.h"

// Forward declarations are enough because this header handles these types only through pointers.
// CObjectManager is declared outside dw, and moving it inside would name a different class.
class CObjectManager;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

namespace dw {

// What the export worker hands the selection dialog and gets back on OK.
struct WebExportSelection {
  // Input for the dialog: the names become the list rows in this order. The remaining fields are
  // passed to the form's Accept on OK.
  std::vector<std::wstring> webNames;
  std::wstring chosen;
  int outputSections = 0;
  int outputManholes = 0;
};

class CWebExportSelectDlg : public CHxResizeDialog {
 public:
  // Control ids are unique within one dialog only. 10033, for instance, is also IDC_ROUND_UP and
  // IDC_INCLUDE in the classes below, so an id has to be looked up in its own dialog.
  enum : int { IDC_WEBS = 10062, IDC_SECTIONS = 10033, IDC_MANHOLES = 10034 };
  CWebExportSelectDlg(WebExportSelection& owner, wxWindow* parent);
  wxListBox* List() const { return m_list; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  // A reference and not a copy, so results land in the caller's object, which has to stay alive as
  // long as the dialog.
  WebExportSelection& m_owner;
  CWebExportSelectForm m_form;
  // The control pointers here and in the other dialogs do not own anything: wxWidgets deletes
  // child windows together with their parent.
  wxListBox* m_list = nullptr;
  wxCheckBox* m_sections = nullptr;
  wxCheckBox* m_manholes = nullptr;
};

class CWebStepDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_SEEK = 10044, IDC_UPPER = 10045, IDC_LOWER = 10046, IDC_POSITION = 10047, IDC_ROUND_UP = 10033,
               IDC_DROP_PIPE = 10034 };
  CWebStepDlg(int32_t webId, CObjectManager* store, wxWindow* parent);
  // Index 0 is seek, 1 upper, 2 lower and 3 position. The index is not checked, so it must stay
  // within 0 to 3.
  wxChoice* List(int index) const { return m_lists[index]; }
  wxCheckBox* RoundUp() const { return m_roundUp; }
  wxCheckBox* DropPipe() const { return m_dropPipe; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowForm();
  int32_t m_webId;
  // May be null: loading and saving are then skipped and the dialog works on its form alone.
  CObjectManager* m_store;
  CWebStepForm m_form;
  wxChoice* m_lists[4] = {};
  wxCheckBox* m_roundUp = nullptr;
  wxCheckBox* m_dropPipe = nullptr;
};

class CWebMainLineAutoSetDlg : public CHxResizeDialog {
 public:
  // IDC_NONE to IDC_HOUSES have to stay consecutive and in this order, because the constructor
  // numbers the radio buttons as IDC_NONE plus their index.
  enum : int { IDC_NONE = 10053, IDC_AREA = 10054, IDC_CONVERTED = 10055, IDC_OUTFLOW = 10056, IDC_HOUSES = 10057,
               IDC_CRITERIA = 10012, IDC_VALUE = 10000, IDC_UNIT = 10014, IDC_INCLUDE = 10033 };
  CWebMainLineAutoSetDlg(int32_t webId, CObjectManager* store, wxWindow* parent);
  wxRadioButton* Radio(int index) const { return m_radios[index]; }
  wxTextCtrl* Value() const { return m_value; }
  wxCheckBox* Include() const { return m_include; }
  wxStaticText* Unit() const { return m_unit; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowForm();
  int32_t m_webId;
  CObjectManager* m_store;
  CWebMainLineAutoForm m_form;
  wxRadioButton* m_radios[5] = {};
  wxStaticText* m_criteria = nullptr;
  wxTextCtrl* m_value = nullptr;
  wxStaticText* m_unit = nullptr;
  wxCheckBox* m_include = nullptr;
};

class CWebTolerateDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_FIRST_EDIT = 10000 };  // 10000-10002 velocities, 10006-10007 coverings
  CWebTolerateDlg(int32_t webId, CObjectManager* store, wxWindow* parent);
  // The five fields in the order initial, min, max, main-line cover, branch-line cover.
  wxTextCtrl* Field(int index) const { return m_fields[index]; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int32_t m_webId;
  CObjectManager* m_store;
  CWebTolerateForm m_form;
  wxTextCtrl* m_fields[5] = {};
};

class CWebSectGroupDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_MAIN = 10044, IDC_SUB = 10045 };
  CWebSectGroupDlg(int32_t webId, CObjectManager* store, wxWindow* parent);
  // Index 0 gives the main list and any other index the sub list.
  wxChoice* List(int index) const { return index == 0 ? m_main : m_sub; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  int32_t m_webId;
  CObjectManager* m_store;
  CWebSectGroupForm m_form;
  wxChoice* m_main = nullptr;
  wxChoice* m_sub = nullptr;
};

class CWebOtherSetDlg : public CHxResizeDialog {
 public:
  enum : int { IDC_RATIO = 10000, IDC_RATIO_CAPTION = 10013 };
  CWebOtherSetDlg(int32_t webId, CObjectManager* store, wxWindow* parent);
  wxCheckBox* Flag(CWebOtherSetForm::Flag flag) const { return m_flags[flag]; }
  // Kind 0 junction, 1 intermediate; box 0 pipe diameter, 1 manhole depth.
  wxCheckBox* ClassBox(int kind, int box) const { return m_class[kind][box]; }
  wxTextCtrl* Ratio() const { return m_ratio; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ShowForm();
  int32_t m_webId;
  CObjectManager* m_store;
  CWebOtherSetForm m_form;
  // Indexed by the form's Flag values and sized by kFlagCount, so the array grows with the enum.
  // The constructor has to fill every slot before ShowForm runs.
  wxCheckBox* m_flags[CWebOtherSetForm::kFlagCount] = {};
  wxCheckBox* m_class[2][2] = {};
  wxStaticText* m_classCaptions[2] = {};
  wxStaticText* m_ratioCaption = nullptr;
  wxTextCtrl* m_ratio = nullptr;
};

}  // namespace dw
