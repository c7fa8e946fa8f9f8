#pragma once
// CDlgOtherDraw2: the drawing setup sheet ("Other expression settings") of the entire-drawing
// dialog, with its pages "Sewer/Underground utilities", "Drawing", "Downstream direction arrow"
// and "Codezero manhole" over the headless pages of layouter/model/other_draw_model.h. OK reads
// and checks every page that was shown (a refusal shows that page with the focus in the value),
// runs each shown page's compare-and-write and collects the pages into the working format;
// Cancel refreshes the shown pages' edited flags without range checks and writes nothing.
#include <cstdint>
#include <string>

#include <wx/statbmp.h>

#include "layouter/model/other_draw_model.h"
#include "layouter/windows/dlg_belt_option_form.h"
#include "layouter/windows/dwlayouter_dialog.h"

namespace dw::layouter {

class CPageOtherDraw : public CDwlayouterPropertyPage {
 public:
  CPageOtherDraw(wxWindow* book, COtherDrawPageModel& model, uint32_t templateId, uint32_t captionId,
                 std::wstring pageName);

  COtherDrawPageModel& Model() { return m_model; }
  wxWindow* Control(uint32_t id) const { return m_controls.Find(id); }
  bool IsOpened() const { return m_opened; }
  void SetOpened() { m_opened = true; }
  // The controls into the page's values; false (message shown, focus set) for a number that
  // does not parse.
  bool ReadControls();
  // A click on a check, radio button or list: the values, then the rules.
  virtual void OnPageCommand(uint32_t id);

  bool OnInitDialog() override;
  void OnOK() override;
  bool CheckOnCancel() override;

 protected:
  virtual void AfterRules() {}
  COptionFormControls m_controls;

 private:
  COtherDrawPageModel& m_model;
  std::wstring m_pageName;
  bool m_opened = false;
};

// The drawing page with the symbol file's browse button and warning icon.
class CPageOtherDrawDrawing : public CPageOtherDraw {
 public:
  CPageOtherDrawDrawing(wxWindow* book, COtherDrawPageModel& model);
  wxStaticBitmap* WarningIcon() const { return m_warning; }
  void OnBrowse();

 protected:
  void AfterRules() override;

 private:
  wxStaticBitmap* m_warning = nullptr;
};

class CDlgOtherDraw2 : public CDwlayouterPropertySheet {
 public:
  explicit CDlgOtherDraw2(wxWindow* parent);
  // Each page's copy from the working format, then the pages in tab order (once).
  void BuildPages();
  // Builds the pages, runs the sheet; on OK collects the pages into the working format.
  int DoModal();
  COtherDrawModel& Model() { return m_model; }
  CPageOtherDraw* Page(OtherDrawPage page) const { return m_pages[static_cast<size_t>(page)]; }
  // OK of the sheet: reads and checks every shown page, then ends with OK.
  void OnOkButton();

 protected:
  bool OnInitDialog() override;

 private:
  COtherDrawModel m_model;
  CPageOtherDraw* m_pages[4] = {};
};

}  // namespace dw::layouter
