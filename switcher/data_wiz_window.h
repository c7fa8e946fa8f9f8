#pragma once
// The wizard's windows over the headless pages (switcher/model/data_wiz_sheet.h): one toolkit
// page per page id, whose controls show the model page's values and write them back before
// Next, Back or Finish; where to go and what to refuse is the model's.
#include <map>

#include <wx/wizard.h>

#include "switcher/model/data_wiz_sheet.h"

class CDataWizPage;

class CDataWizWindow : public wxWizard {
 public:
  // The title names the command that opened it (its prompt's short text, "Read data").
  CDataWizWindow(wxWindow* parent, dw::switcher::CDataWizard& wizard, uint32_t promptId);

  // Runs the wizard modally; true when it ended with Finish.
  bool Run();
  // The toolkit page of a page id; null for a page the wizard does not carry.
  CDataWizPage* PageOf(int32_t id) const;
  CDataWizPage* CurrentPage() const;
  dw::switcher::CDataWizard& Model() { return m_wizard; }
  // The page a page names as its neighbour while the model has not yet chosen where to go: it
  // only tells the toolkit to show Back or Next, and ends the chain the toolkit walks to size
  // its pages (the pages' real order is the model's).
  wxWizardPage* Neighbour() const { return m_neighbour; }

 private:
  void OnBeforeChange(wxWizardEvent& event);
  void OnShown(wxWizardEvent& event);

  dw::switcher::CDataWizard& m_wizard;
  std::map<int32_t, CDataWizPage*> m_pages;
  wxWizardPage* m_neighbour = nullptr;
};

class CDataWizPage : public wxWizardPage {
 public:
  CDataWizPage(CDataWizWindow* parent, int32_t id);

  wxWizardPage* GetPrev() const override;
  wxWizardPage* GetNext() const override;
  int32_t PageId() const { return m_id; }
  // Shows the model page's values.
  void Load();
  // Writes the controls' values into the model page.
  void Store();
  // The page the model went to, for the toolkit's change that follows.
  void SetTarget(wxWizardPage* target) { m_target = target; m_hasTarget = true; }

 private:
  void Build();
  void Browse(int32_t row);
  // The page's prompt, its lines broken to the page's width.
  void ShowPrompt(const std::wstring& prompt);

  static constexpr int kPromptBorder = 6;

  CDataWizWindow* m_owner;
  int32_t m_id;
  wxWizardPage* m_target = nullptr;
  bool m_hasTarget = false;
  class wxStaticText* m_prompt = nullptr;
  class wxChoice* m_modeList = nullptr;
  std::vector<class wxCheckBox*> m_kinds;
  std::vector<class wxCheckBox*> m_deletes;
  class wxCheckBox* m_updateOnly = nullptr;
  class wxStaticBox* m_deletionBox = nullptr;
  class wxRadioButton* m_first = nullptr;   // Individual / Route name
  class wxRadioButton* m_second = nullptr;  // Batch / Route number
  std::vector<class wxRadioButton*> m_glModes;
  class wxCheckBox* m_pointName = nullptr;
  std::vector<class wxTextCtrl*> m_files;  // page 136: the kinds and the batch row; else one
  std::vector<class wxButton*> m_browse;
  std::vector<class wxStaticText*> m_labels;
  class wxListBox* m_webs = nullptr;
};
