#pragma once
// The band display-format dialogs that are described by a table (layouter/model/
// belt_option_tables.h): COptionFormControls builds a table's controls, exchanges them with the
// form and applies its enabling, visibility and caption rules; CDlgBeltOptionForm is the dialog
// of a kind with the common placement options first (the CDlgBeltOptionCommon1 branch:
// distances, levels, ground levels, digging depth, cover), CDlgBeltOptionPlain the dialog of a
// kind that edits only its own keys (pipe size, station, pipe bottom difference, manhole
// number, segment-data string, slope distance). Both keep the family's OK and Cancel: OK reads
// the controls, runs the checks (a refusal keeps the dialog open with the focus in the value)
// and writes what differs; Cancel only parses, compares and reports.
#include <wx/sizer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "layouter/model/belt_option_tables.h"
#include "layouter/windows/dlg_belt_option.h"

namespace dw::layouter {

class COptionFormControls {
 public:
  // Builds the controls of the table in its order into the sizer, frames as titled groups.
  // templateId: where texts marked kTemplateText come from.
  void Build(wxWindow* parent, wxSizer* body, const COptionForm& form, uint32_t templateId = 0);
  // The values into the controls, then the rules.
  void Show(const COptionForm& form);
  // The controls into the values. A text that does not parse shows the framework's message,
  // takes the focus and answers false; the values read so far are kept.
  bool Read(COptionForm& form) const;
  // While quiet (a Cancel), Read shows nothing: a text that does not parse leaves its value as it
  // was, and the rest are read.
  void SetQuiet(bool quiet) { m_quiet = quiet; }
  // Enabling, visibility and captions for the current values.
  void ApplyRules(const COptionForm& form);
  wxWindow* Find(uint32_t id) const;
  bool IsBuilt(uint32_t id) const { return Find(id) != nullptr; }

 private:
  std::map<uint32_t, wxWindow*> m_windows;
  bool m_quiet = false;
  std::map<uint32_t, wxWindow*> m_frames;
};

// The OK and Cancel buttons of a dialog, at the right of a row.
wxBoxSizer* MakeOkCancelRow(wxWindow* dialog);
// Cancel of the family: the dialog base's cancel with the edit flag the comparison found.
void CloseByCancel(CDwlayouterDialog& dialog, bool edited);
// A dialog of its form's controls above an OK and a Cancel button.
void LayOutFormDialog(wxWindow* dialog, COptionForm& form, const std::function<void(COptionForm&, wxSizer*)>& build);

// What the table dialogs share, over either base: building, the clicks, OK and Cancel.
template <class Base>
class TBeltOptionFormDialog : public Base {
 public:
  template <class... Args>
  explicit TBeltOptionFormDialog(Args&&... args) : Base(std::forward<Args>(args)...) {}

  const COptionForm& Form() const { return *m_form; }
  COptionFormControls& Controls() { return m_controls; }
  wxWindow* Control(uint32_t id) const { return m_controls.Find(id); }

  void OnOK() override;
  void OnCancel() override;
  // A check box, radio button or drop list of the table changed (or the text of an edit whose
  // changes are followed as they are typed).
  void OnFormCommand(uint32_t id);
  // A push button of the table.
  virtual void OnFormButton(uint32_t) {}

 protected:
  // Builds the form's controls into the sizer; the form outlives the dialog's controls.
  void BuildForm(COptionForm& form, wxSizer* into);
  // Binds the clicks, choices and buttons of controls already built from m_form.
  void BuildFormBindings();
  COptionForm* m_form = nullptr;
  COptionFormControls m_controls;

 private:
  virtual bool ReadAll() = 0;
  virtual bool WriteAll(bool checkOnly) = 0;
};

class CDlgBeltOptionForm : public TBeltOptionFormDialog<CDlgBeltOptionCommon0> {
 public:
  CDlgBeltOptionForm(BeltOptionSpec spec, wxWindow* parent);
  const BeltOptionSpec& Spec() const { return m_formValues->Spec(); }
  void ReadBelt() override;

 protected:
  bool OnInitDialog() override;
  void ReadControls() override;

 private:
  bool ReadAll() override;
  bool WriteAll(bool checkOnly) override { return WriteBelt(checkOnly); }
  CBeltOptionFormValues* m_formValues = nullptr;
  bool m_readFailed = false;
};

class CDlgBeltOptionPlain : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  CDlgBeltOptionPlain(BeltOptionSpec spec, wxWindow* parent);
  const BeltOptionSpec& Spec() const { return m_values->Spec(); }

 protected:
  bool OnInitDialog() override;

 private:
  bool ReadAll() override { return m_controls.Read(m_values->Form()); }
  bool WriteAll(bool checkOnly) override;
  std::unique_ptr<CBeltOptionFormValues> m_values;
};

// The dialog of a table kind (null for a kind without a table).
std::unique_ptr<CDlgBeltOption> CreateBeltOptionFormDialog(const CHxDrawbeltdat& band, wxWindow* parent);
// The band detail dialog of the band's kind (the simple band editor's "Detail..."); the caller
// copies the band into m_belt and takes CopyBeltDetailSettings back after OK with the edit flag.
std::unique_ptr<CDlgBeltOptionPlain> CreateBeltDetailDialog(const CHxDrawbeltdat& band, bool codeZeroAvailable,
                                                            wxWindow* parent);
// The dialog of a range-value item's kind, for the range-value grid's "Data View Style" (null
// for a kind without one here). The caller copies the item into m_secinfo and takes it back
// after OK with the edit flag.
std::unique_ptr<CDlgBeltOption> CreateSecinfoOptionDialog(const CHxDrawsecinfodat& item, wxWindow* parent);

}  // namespace dw::layouter
