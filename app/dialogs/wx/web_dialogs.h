#pragma once
// The web dialogs of the main program: New web (template 875) and Edit Web Information (878),
// each on a copy of the web wrapper that the caller reads back after OK, and the project
// explorer's settings (920). A web name another web of the project already bears is reported in
// the message pane and keeps the dialog open. Their rules live in app/dialogs (headless).
#include <functional>
#include <string>

#include "app/dialogs/project_dialog_rules.h"
#include "app/dialogs/wx/hx_resize_dialog.h"
#include "entities/network/hx_web.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

// Where a dialog's refusal goes: the message pane with the information beep (string id).
using DialogMessageSink = std::function<void(uint32_t stringId)>;

class CWebDialog : public CHxResizeDialog {
 public:
  const CHxWeb& GetWeb() const { return m_web; }
  // The document's test whether a name is taken (name, id to skip); none: every name is free.
  void SetNameTaken(dw::dialogs::WebNameTaken taken) { m_nameTaken = std::move(taken); }
  void SetMessageSink(DialogMessageSink sink) { m_messages = std::move(sink); }

 protected:
  CWebDialog(uint32_t templateId, const CHxWeb& web) : CHxResizeDialog(templateId), m_web(web) {}
  // Ends with OK on Done; reports a duplicate name; stays open on a refusal.
  void Finish(dw::dialogs::WebApply result);

  CHxWeb m_web;
  dw::dialogs::WebNameTaken m_nameTaken;
  DialogMessageSink m_messages;
};

class CDlgWebNew : public CWebDialog {
 public:
  enum : int { IDC_NAME = 10000, IDC_AUTHOR = 10001, IDC_AREA_GROUP = 10012, IDC_TREATMENT = 10044,
               IDC_BY_ROUTE = 10053, IDC_BY_SPAN = 10054 };
  CDlgWebNew(wxWindow* parent, const CHxWeb& web);
  int32_t GetAgriculturalIndex() const { return m_agriculturalIndex; }
  dw::dialogs::NewWebValues CurrentValues() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxTextCtrl* m_name = nullptr;
  wxTextCtrl* m_author = nullptr;
  wxChoice* m_treatment = nullptr;
  wxRadioButton* m_byRoute = nullptr;
  wxRadioButton* m_bySpan = nullptr;
  int32_t m_agriculturalIndex = 0;
};

class CDlgProjectInfoWeb : public CWebDialog {
 public:
  static constexpr int kFirstTextId = 10000;  // the seven edits are 10000 to 10006
  CDlgProjectInfoWeb(wxWindow* parent, const CHxWeb& web);
  dw::dialogs::WebInfoValues CurrentValues() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  wxTextCtrl* m_texts[7] = {};
};

class CDlgProjectExplorerSetting : public CHxResizeDialog {
 public:
  enum : int { IDC_LINK = 10033, IDC_TOOLTIPS = 10034, IDC_SPAN_VIEW_MODE = 10044 };
  // The three settings it shows and, after OK, holds.
  explicit CDlgProjectExplorerSetting(wxWindow* parent, const dw::dialogs::ExplorerSettingsValues& values);
  const dw::dialogs::ExplorerSettingsValues& GetValues() const { return m_values; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  dw::dialogs::ExplorerSettingsValues m_values;
  wxCheckBox* m_link = nullptr;
  wxCheckBox* m_tooltips = nullptr;
  wxChoice* m_mode = nullptr;
};
