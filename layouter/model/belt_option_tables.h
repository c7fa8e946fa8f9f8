#pragma once
// The display-format dialogs of the band kinds as tables: for each kind its template, caption,
// stored-size name, whether it carries the common placement options (change points, segment
// data, item numbers), and the form of its own values (layouter/model/option_form.h). The
// tables are built from a few shared blocks: prefix and suffix, an adjustment group (on, value,
// operation, rounding) with or without the mirror keys of a band's first adjustment, and the
// co-listed value of the ground-level and depth bands.
#include <cstdint>
#include <string>

#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/option_form.h"

namespace dw::layouter {

struct BeltOptionSpec {
  std::wstring className;   // the dialog class the kind opens
  std::wstring dialogName;  // key of the stored size and position
  uint32_t templateId = 0;
  uint32_t titleId = 0;     // caption
  bool common0 = false;     // the common placement options come first
  bool itemTarget = false;  // edits the range-value item copy, not the band copy
  COptionForm form;
};

// The dialog of the band's kind; false for a kind without a table here (Blank has its own).
bool BeltOptionSpecFor(const CHxDrawbeltdat& band, BeltOptionSpec& spec);
bool HasBeltOptionSpec(int32_t kind);
// The dialog of a range-value item's kind; false for a kind without a table here.
bool SecinfoOptionSpecFor(const CHxDrawsecinfodat& item, BeltOptionSpec& spec);

// The band detail dialog of the band's kind for the simple band editor, by whether the kind has
// separate digit settings, code-zero manhole options and their aggregate unit.
// codeZeroAvailable: the format's "settingcodezeromholebeltline".
BeltOptionSpec BeltDetailSpecFor(const CHxDrawbeltdat& band, bool codeZeroAvailable);
// The keys the detail dialog edits, copied from its band into the editor's.
void CopyBeltDetailSettings(const BeltOptionSpec& detail, CHxDrawbeltdat& from, CHxDrawbeltdat& to);

// The values of a table dialog on a band copy: the common placement options when the table has
// them, then the form's fields.
class CBeltOptionFormValues : public CBeltOptionCommon0Values {
 public:
  explicit CBeltOptionFormValues(BeltOptionSpec spec) : m_spec(std::move(spec)) {}
  // Reads the copy; a dialog that settles a missing value writes it into the copy at once.
  void Load(CHxDrawbeltdat& band);
  void ReadBelt(const CHxDrawbeltdat& band) override;
  bool WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const override;
  // The same on a range-value item copy (tables with itemTarget).
  void LoadItem(CHxDrawsecinfodat& item);
  bool WriteItem(CHxDrawsecinfodat& item, bool checkOnly) const;

  const BeltOptionSpec& Spec() const { return m_spec; }
  COptionForm& Form() { return m_spec.form; }
  const COptionForm& Form() const { return m_spec.form; }

 private:
  BeltOptionSpec m_spec;
};

// The shared form run of the dialogs without windows: load the copy, let `edit` change values,
// then OK (checks, then write) or Cancel (check-only compare). `refused` takes the focus of a
// refused OK (0 when accepted). The result is the edit flag.
bool RunBeltOptionOk(CBeltOptionFormValues& values, CHxDrawbeltdat& band, uint32_t* refused = nullptr);
bool RunBeltOptionCancel(const CBeltOptionFormValues& values, const CHxDrawbeltdat& band);

}  // namespace dw::layouter
