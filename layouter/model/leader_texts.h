#pragma once
// The upward and downward leader text dialogs without the toolkit.
//
// Upward: two lists of text lines (new and existing manholes), each held in one attribute joined
// with backslash-n, beside a table of the fraction list, five texts and the deputy pipe; the
// manhole leader's route-number format is a working copy whose mode is 0 from loading on, so a
// record with another mode counts as edited once confirmed.
//
// Downward: a table of switches, prefixes and suffixes (at most 255 characters) and the gap over
// the lower-leader text part, and the output order list. The list is filled only in a mode other
// than 0 ("Don't draw") and only from three stored order numbers in 1 to 3; in mode 1 the bottom
// level is left out and "lleadtxtorder3" is stored as 3 on OK.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/routenum_format_data.h"
#include "layouter/model/option_form.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

// One list of the upward dialog with its selection (-1: none).
struct LeaderTextList {
  std::vector<std::wstring> entries;
  int32_t selection = -1;

  void Load(const std::wstring& value);
  void Add(const std::wstring& text);
  // Replaces the selected entry when the text differs.
  void Edit(const std::wstring& text);
  void Delete();
  bool CanEdit() const { return selection >= 0 && selection < static_cast<int32_t>(entries.size()); }
};

class CLeaderTextUpModel {
 public:
  CLeaderTextUpModel();
  CHxDrawFormdat m_record;
  CAttributeMap m_defaults;

  COptionForm& Form() { return m_form; }
  LeaderTextList& NewList() { return m_new; }
  LeaderTextList& OldList() { return m_old; }
  RoutenumFormatData& RouteNumbers() { return m_routeNumbers; }
  // After "Detail..." returned a change.
  void SetRouteNumbers(const RoutenumFormatData& data);

  void Load();
  bool ResetToDefaults();
  // OK: writes what differs into the record copy; true when something was (or "Detail..." was
  // confirmed with a change).
  bool Store();
  bool Differs();

 private:
  void LoadFrom(CHxDrawFormdat& record);
  bool Write(CHxDrawFormdat& record, bool checkOnly);
  COptionForm m_form;
  LeaderTextList m_new, m_old;
  RoutenumFormatData m_routeNumbers;
  bool m_detailEdited = false;
};

// The entries of the output order: 1 pipe section, 2 slope, 3 bottom level.
class CLeaderTextLowModel {
 public:
  CLeaderTextLowModel();
  CHxDrawFormdat::CLdrLowerData::CLdrTextData m_text;
  CAttributeMap m_defaults;
  int32_t m_mode = 0;  // the downward page's "Draw leader text" entry, 0 to 3

  COptionForm& Form() { return m_form; }
  const std::vector<int32_t>& Order() const { return m_order; }
  void MoveUp(int32_t index);
  void MoveDown(int32_t index);
  RoutenumFormatData& RouteNumbers() { return m_routeNumbers; }
  void SetRouteNumbers(const RoutenumFormatData& data);

  void Load();
  bool ResetToDefaults();
  // OK: the checks first (the focus of the failing one, nothing written), then every
  // difference; edited says whether one was written.
  uint32_t Store(bool& edited);
  bool Differs();

 private:
  void LoadFrom(const CHxDrawFormdat::CLdrLowerData::CLdrTextData& text);
  bool Write(CHxDrawFormdat::CLdrLowerData::CLdrTextData& text, bool checkOnly);
  COptionForm m_form;
  std::vector<int32_t> m_order;
  RoutenumFormatData m_routeNumbers;
  bool m_detailEdited = false;
};

}  // namespace dw::layouter
