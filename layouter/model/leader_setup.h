#pragma once
// The leader setup sheet without the toolkit. Each of its five pages (inflow/outflow, upward,
// downward, middle, spaced apart) is an option-form table over its own copy of the format (the
// downward page over a copy of the lower-leader block only); the sheet model hands out the
// copies, keeps the text dialogs' record copies and the section choice, and on OK collects the
// pages into the working format in a fixed order:
//   1 "lleadon";  2 the upward page's values and the upward text dialog's texts and route-number
//   format (never "mleadrmode");  3 the downward page's lower-leader block, keeping the working
//   format's pipe-section choice;  4 the middle page and its texts;  5 the spaced-apart page.
// A page that was never opened contributes its unchanged copy.
//
// The lists that one attribute holds are joined with the two characters backslash and n.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "layouter/model/option_form.h"
#include "layouter/model/option_keys.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

// Control ids of the sheet's pages and of the text and section dialogs (14550-14609).
enum : uint32_t {
  IDC_LDR_FLOW = 14550,
  IDC_LDR_UP_DRAW,
  IDC_LDR_UP_STRING,
  IDC_LDR_UP_SLANT,
  IDC_LDR_UP_MAR,
  IDC_LDR_UP_BASE,
  IDC_LDR_UP_BASEGL,
  IDC_LDR_UP_GAP,
  IDC_LDR_UP_TEXTS,
  IDC_LDR_LOW_DRAW,
  IDC_LDR_LOW_TEXT,
  IDC_LDR_LOW_TEXTS,
  IDC_LDR_LOW_FIXED,
  IDC_LDR_LOW_LENGTH,
  IDC_LDR_LOW_INDIR,
  IDC_LDR_LOW_OUTDIR,
  IDC_LDR_LOW_HIGAP,
  IDC_LDR_LOW_WIDGAP,
  IDC_LDR_MID_DRAW,
  IDC_LDR_MID_TEXT,
  IDC_LDR_MID_TEXTS,
  IDC_LDR_MID_SLANT,
  IDC_LDR_MID_MAR,
  IDC_LDR_MID_MARGL,
  IDC_LDR_MID_MARLA,
  IDC_LDR_MID_BASE,
  IDC_LDR_MID_BASEGL,
  IDC_LDR_MID_GAP,
  IDC_LDR_SPACE_DRAW,
  IDC_LDR_SPACE_TEXT,
  IDC_LDR_SPACE_SLANT,
  IDC_LDR_SPACE_GAP,
  IDC_LDR_SPACE_RANGE,
  IDC_LDR_INITIAL,
  IDC_LDR_SECTION,
  // Labels of the pages' edits and lists.
  IDC_LDR_LABEL_FIRST,
  IDC_LDR_LABEL_LAST = IDC_LDR_LABEL_FIRST + 24,
};

// The text and section dialogs are windows of their own: their ids start again, their labels
// and frames take the same label range.
enum : uint32_t {
  // Upward text dialog.
  IDC_LDRUP_NEW_LIST = IDC_LDR_FLOW,
  IDC_LDRUP_NEW_ADD,
  IDC_LDRUP_NEW_EDIT,
  IDC_LDRUP_NEW_DELETE,
  IDC_LDRUP_OLD_LIST,
  IDC_LDRUP_OLD_ADD,
  IDC_LDRUP_OLD_EDIT,
  IDC_LDRUP_OLD_DELETE,
  IDC_LDRUP_FRACTION,
  IDC_LDRUP_INPIPE,
  IDC_LDRUP_OUTPIPE,
  IDC_LDRUP_LAST,
  IDC_LDRUP_INQ,
  IDC_LDRUP_OUTQ,
  IDC_LDRUP_DETAIL,
  IDC_LDRUP_SUBPIPE,
  IDC_LDRUP_INSUB,
  IDC_LDR_INPUT_TEXT,
};

enum : uint32_t {
  // Downward text dialog.
  IDC_LDRLOW_RNUM = IDC_LDR_FLOW,
  IDC_LDRLOW_DETAIL,
  IDC_LDRLOW_GAP_LABEL,
  IDC_LDRLOW_GAP_AUTO,
  IDC_LDRLOW_GAP_SPECIFY,
  IDC_LDRLOW_GAP,
  IDC_LDRLOW_SECON,
  IDC_LDRLOW_SECTX1,
  IDC_LDRLOW_SECTX2,
  IDC_LDRLOW_SLANTON,
  IDC_LDRLOW_SLANTTX1,
  IDC_LDRLOW_SLANTTX2,
  IDC_LDRLOW_INVON,
  IDC_LDRLOW_INVTX1,
  IDC_LDRLOW_INVTX2,
  IDC_LDRLOW_ADDPM,
  IDC_LDRLOW_ORDER,
};

// Middle text dialog and section dialog.
enum : uint32_t {
  IDC_LDRMID_INT = IDC_LDR_FLOW,
  IDC_LDRMID_GLCNG,
  IDC_LDRMID_LATER,
  IDC_LDRMID_SECVAL,
  IDC_LDRMID_OHAUL,
  IDC_LDRSEC_1,
  IDC_LDRSEC_2,
  IDC_LDRSEC_3,
};

// The format copy of the leader dialogs seen through its key names: the format's leader keys,
// the lower-leader block's keys ("lleaddraw" ... "lleadwidgap"), its text part's switches,
// texts and gap ("lleadrnumon" ... "lleadrtgap") and its pipe-section part ("bdsecwid1" to
// "bdsecwid3").
class CLeaderOptionRecord : public IOptionRecord {
 public:
  explicit CLeaderOptionRecord(CHxDrawFormdat& format) : m_format(format) {}
  bool Get(const std::wstring& key, OptionValue& value) const override;
  bool Set(const std::wstring& key, const OptionValue& value) override;
  static bool HasKey(const std::wstring& key);

 private:
  CHxDrawFormdat& m_format;
};

// The pages' tables.
COptionForm LeaderFlowForm();
COptionForm LeaderUpperForm();
COptionForm LeaderLowerForm();
COptionForm LeaderMidForm();
COptionForm LeaderSpaceForm();
// The middle text dialog's five texts and the section dialog's three lists.
COptionForm LeaderMidTextForm();
COptionForm LeaderSectionForm();

// "Use initial value": message 4061 with caption 2136, Yes and No, warning icon; true on Yes.
bool ConfirmLeaderReset();

// The joined text of a list ("a", "", "b" → "a\n\nb" with a backslash and n) and back.
std::wstring JoinLeaderList(const std::vector<std::wstring>& entries);
std::vector<std::wstring> SplitLeaderList(const std::wstring& value);

// One page of the sheet: its table, its copy, the defaults, and whether it was opened.
class CLeaderPageModel {
 public:
  enum Kind { FLOW, UPPER, LOWER, MID, SPACE };
  explicit CLeaderPageModel(Kind kind);

  Kind GetKind() const { return m_kind; }
  COptionForm& Form() { return m_form; }
  const COptionForm& Form() const { return m_form; }
  // The page's copy (for the downward page only its lower-leader block matters).
  CHxDrawFormdat& Copy() { return m_copy; }
  const CHxDrawFormdat& Copy() const { return m_copy; }
  void SetDefaults(const CAttributeMap& defaults) { m_defaults = defaults; }

  // Opening the page: the values from the copy.
  void Load();
  bool IsOpened() const { return m_opened; }
  // A window that loads every page at once says which were shown.
  void SetOpened(bool on) { m_opened = on; }
  // After the confirmation: the values from a fresh record given the defaults; the copy keeps
  // its values until OK. False (and nothing changed) on No.
  bool ResetToDefaults();
  // OK for an opened page: the checks (the focus of the failing one, the values untouched) or 0
  // and every difference written into the copy; the page's edited flag then says whether one was.
  uint32_t Store();
  // Cancel: whether the values differ from the copy (nothing written).
  bool CheckOnCancel();
  bool IsEdited() const { return m_edited; }
  // Set when a text dialog of the page was confirmed with a change.
  void SetEdited() { m_edited = true; }

 private:
  Kind m_kind;
  COptionForm m_form;
  CHxDrawFormdat m_copy;
  CAttributeMap m_defaults;
  bool m_opened = false;
  bool m_edited = false;
};

// The middle text dialog and the section dialog: one table over a record copy.
class CLeaderFormModel {
 public:
  explicit CLeaderFormModel(COptionForm form) : m_form(std::move(form)) {}
  COptionForm& Form() { return m_form; }
  CHxDrawFormdat m_record;
  CAttributeMap m_defaults;

  void Load();
  bool ResetToDefaults();
  // OK: true when something was written into the record copy (the edited flag).
  bool Store();
  bool Differs();

 private:
  COptionForm m_form;
};

// The sheet: the working format and everything the pages and text dialogs keep.
class CLeaderSetupModel {
 public:
  CLeaderSetupModel();

  CHxDrawFormdat m_working;
  CAttributeMap m_defaults;

  // Gives every page and text dialog its copy of the working format and of the defaults.
  void Distribute();
  CLeaderPageModel& Page(CLeaderPageModel::Kind kind) { return m_pages[kind]; }
  // The record copies of the upward and middle text dialogs, kept between their openings.
  CHxDrawFormdat& UpperTextRecord() { return m_upperText; }
  CHxDrawFormdat& MidTextRecord() { return m_midText; }

  // After the upward text dialog confirmed a change on the record copy it was given.
  void TakeUpperTexts(const CHxDrawFormdat& edited);
  // After the middle text dialog confirmed a change.
  void TakeMidTexts(const CHxDrawFormdat& edited);
  // After the downward text dialog confirmed a change.
  void TakeLowerTexts(const CHxDrawFormdat::CLdrLowerData::CLdrTextData& edited);
  // After the section dialog confirmed a change on its copy of the working format.
  void TakeSection(const CHxDrawFormdat& edited);

  // OK: every opened page stores (the focus of a refused value and its page, else 0); then the
  // pages are collected into the working format.
  uint32_t StorePages(CLeaderPageModel::Kind& refusedPage);
  void Collect();
  // The sheet's own flag or that of any opened page.
  bool IsEdit() const;

 private:
  std::vector<CLeaderPageModel> m_pages;
  CHxDrawFormdat m_upperText;
  CHxDrawFormdat m_midText;
  bool m_sheetEdited = false;
};

}  // namespace dw::layouter
