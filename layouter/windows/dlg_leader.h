#pragma once
// CDlgLeader2: the leader setup sheet (command 32832, caption 2271) with its five pages over the
// model of layouter/model/leader_setup.h. A page counts as opened once it was shown; only
// opened pages read their controls on OK and Cancel. OK keeps the sheet open on the page of a
// refused value; otherwise the pages are collected into the working format m_model.m_working.
#include <cstdint>
#include <memory>
#include <string>

#include "entities/format/hx_drawfontdat.h"
#include "layouter/model/leader_setup.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dwlayouter_dialog.h"

namespace dw::layouter {

class CDlgLeader2;

// What the five pages share: the table's controls, their clicks, and OK and Cancel.
class CPageLdrBase : public CDwlayouterPropertyPage {
 public:
  CPageLdrBase(wxWindow* book, CLeaderPageModel& model, uint32_t templateId, uint32_t captionId,
               std::wstring pageName);
  CLeaderPageModel& Model() { return m_model; }
  wxWindow* Control(uint32_t id) const { return m_controls.Find(id); }

  bool OnInitDialog() override;
  // The sheet's OK for this page (after the controls were read): 0 or the refused control.
  uint32_t StorePage();
  bool CheckOnCancel() override;
  // The page was shown: from now on it takes part in OK and Cancel.
  void MarkOpened();

  void OnFormCommand(uint32_t id);
  virtual void OnFormButton(uint32_t id);
  // Reads the controls into the values; false (the number message shown) when one does not parse.
  bool ReadControls();

 protected:
  CDlgLeader2* LeaderSheet() const;
  void Refresh();
  CLeaderPageModel& m_model;
  COptionFormControls m_controls;

 private:
  std::wstring m_pageName;
};

class CPageLdrFlow : public CPageLdrBase {
 public:
  CPageLdrFlow(wxWindow* book, CLeaderPageModel& model);
};

class CPageLdrUpper : public CPageLdrBase {
 public:
  CPageLdrUpper(wxWindow* book, CLeaderPageModel& model);
  void OnFormButton(uint32_t id) override;
};

class CPageLdrLower : public CPageLdrBase {
 public:
  CPageLdrLower(wxWindow* book, CLeaderPageModel& model);
  void OnFormButton(uint32_t id) override;
};

class CPageLdrMid : public CPageLdrBase {
 public:
  CPageLdrMid(wxWindow* book, CLeaderPageModel& model);
  void OnFormButton(uint32_t id) override;
};

class CPageLdrSpace : public CPageLdrBase {
 public:
  CPageLdrSpace(wxWindow* book, CLeaderPageModel& model);
};

class CDlgLeader2 : public CDwlayouterPropertySheet {
 public:
  explicit CDlgLeader2(wxWindow* parent = nullptr);
  CLeaderSetupModel m_model;
  // The lower leader's font, handed to the sheet by the opener (not written back).
  CHxDrawfontdat m_leaderFont;

  // Distributes the copies, adds the pages and runs the sheet; OK collects the pages.
  int DoModal();
  // Distributes and adds the pages without running (DoModal does both).
  void Prepare();
  CPageLdrBase* Page(CLeaderPageModel::Kind kind) const;
  // The pipe-section dialog on a copy of the working format.
  void OpenSectionDialog();
  void OnOkButton();
  bool IsEdit() const override { return m_model.IsEdit(); }

 protected:
  bool OnInitDialog() override;

 private:
  bool m_prepared = false;
};

// Makes command 32832 open the sheet.
void RegisterLeaderDialog();

}  // namespace dw::layouter
