#pragma once
// The route-number format group as a form: route-number mode, frame (format and separator line
// stored as one code), size, double lines, the fractional expression and the six custom
// line-break settings, edited wherever the group is stored: in a band, in a range-value item,
// in the format for the route table or the upward leader, or in the lower leader's text. The
// form reads generic keys ("mode", "type", "height", ...); the record it is given maps them to
// the target's own keys.
//
// The custom divider's form holds the six line-break settings and the example text, and
// computes the example's split.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/bands/routenum_divider.h"
#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "entities/format/routenum_format_data.h"
#include "layouter/model/option_form.h"

namespace dw::layouter {

// Generic route-number keys over a RoutenumFormatData.
class CRoutenumOptionRecord : public IOptionRecord {
 public:
  explicit CRoutenumOptionRecord(RoutenumFormatData& data) : m_data(data) {}
  bool Get(const std::wstring& key, OptionValue& value) const override;
  bool Set(const std::wstring& key, const OptionValue& value) override;

 private:
  RoutenumFormatData& m_data;
};

// Generic route-number keys over a band's or an item's own keys ("dbdrttype", "dsidrttype", ...).
class CMappedRoutenumRecord : public IOptionRecord {
 public:
  // prefix: "dbd" or "dsid".
  CMappedRoutenumRecord(IOptionRecord& inner, std::wstring prefix) : m_inner(inner), m_prefix(std::move(prefix)) {}
  bool Get(const std::wstring& key, OptionValue& value) const override { return m_inner.Get(Key(key), value); }
  bool Set(const std::wstring& key, const OptionValue& value) override { return m_inner.Set(Key(key), value); }
  std::wstring Key(const std::wstring& generic) const;

 private:
  IOptionRecord& m_inner;
  std::wstring m_prefix;
};

// The fields of the group but the mode, under the generic keys (names as the keys but "frame"
// and "separator", which share "type").
std::vector<OptionField> RoutenumFields();
// A generic key as a band's ("dbd") or item's ("dsid") own key.
std::wstring RoutenumRecordKey(const std::wstring& prefix, const std::wstring& generic);

// Where the dialog's group lives when it edits a format: 0 route table, 1 upward leader,
// 2 lower leader text.
enum RoutenumFormatTarget : int32_t { ROUTENUM_RTABLE = 0, ROUTENUM_MLEADER = 1, ROUTENUM_LLEADER = 2 };

class CRoutenumFormValues {
 public:
  // modeEnabled false: the route-number mode is shown but cannot be changed.
  explicit CRoutenumFormValues(int32_t formatTarget = ROUTENUM_RTABLE, bool modeEnabled = true);

  // The record kinds: a band or item of kind 2 holds the mode as it is; any other kind (the
  // conduit display) holds 0 hidden, 1 route number, 2 extended.
  void ReadBelt(CHxDrawbeltdat& band);
  void ReadSecinfo(CHxDrawsecinfodat& item);
  void ReadFormat(const CHxDrawFormdat& format);
  bool WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const;
  bool WriteSecinfo(CHxDrawsecinfodat& item, bool checkOnly) const;
  // Always writes into the format; true when something differed.
  bool WriteFormat(CHxDrawFormdat& format) const;

  COptionForm& Form() { return m_form; }
  const COptionForm& Form() const { return m_form; }
  int32_t FormatTarget() const { return m_formatTarget; }
  bool ModeEnabled() const { return m_modeEnabled; }

  // The six custom line-break settings as a divider, and back.
  CCustomRoutenumDivider Divider() const;
  void SetDivider(const CCustomRoutenumDivider& divider);

 private:
  void Build(bool modeAsStored);
  int32_t m_formatTarget;
  bool m_modeEnabled;
  COptionForm m_form;
};

// The frame type code of a frame format (0 none, 1 round, 2 rectangular, 3 oval) and separator
// line; "None" is 0 whatever the separator says.
int32_t RoutenumFrameCode(int32_t frame, bool separator);
// The frame format and separator line of a stored code (an unknown code is "None").
void RoutenumFrameOfCode(int32_t code, int32_t& frame, bool& separator);

// The example text of the custom divider dialog, "1-2-3" at start, kept for the program's run.
std::wstring& RoutenumDividerExample();

// The custom divider dialog's values: the six settings and the example text.
class CDividerFormValues {
 public:
  CDividerFormValues();
  void Read(const CCustomRoutenumDivider& divider, const std::wstring& example);
  CCustomRoutenumDivider Divider() const;
  std::wstring ExampleText() const { return m_form.Text(L"example"); }
  // The example split by the values as they stand (the lines joined with line feeds).
  std::wstring ExampleOutput() const;
  COptionForm& Form() { return m_form; }
  const COptionForm& Form() const { return m_form; }

 private:
  COptionForm m_form;
};

}  // namespace dw::layouter
