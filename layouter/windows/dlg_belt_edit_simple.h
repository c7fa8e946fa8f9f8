#pragma once
// CDlgBeltEditSimple: the look of one band, its frame lines chosen on a drawn sample (a click
// switches a line between drawn and not drawn), the heights and the three text groups, with
// "Detail..." on the band detail dialog of its kind. The sample's geometry and hit test are
// layouter/model/belt_simple_model.h; the sample is painted through the drawing device.
#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <string>

#include "layouter/model/belt_simple_model.h"
#include "layouter/windows/dlg_belt_option_form.h"

namespace dw::layouter {

// What the font picker shows and returns.
struct SimpleBandFont {
  std::wstring face;
  int32_t pointSize = 12;
  bool bold = false, italic = false, underline = false, strikeOut = false;
};

class CDlgBeltEditSimple : public TBeltOptionFormDialog<CDlgBeltOption> {
 public:
  CDlgBeltEditSimple(const CHxDrawbeltdat& band, wxWindow* parent);
  // Drawn in the sample's title frame ("%d:%s" of order and kind name).
  std::wstring m_caption;
  // The format's "settingcodezeromholebeltline", handed to the detail dialogs.
  bool m_codeZeroSetting = false;

  void OnOK() override;
  void OnCancel() override;
  void OnFormButton(uint32_t id) override;
  // A left click at a point of the dialog's client area.
  void OnSampleClick(int32_t x, int32_t y);
  void SetAllLines(bool drawn);
  void PickFont(uint32_t fontButton);
  void OnDetail();
  const BeltSampleLayout& Layout() const { return m_layout; }
  wxWindow* Sample() const { return m_sample; }
  // The picker; tests replace it (true: confirmed, the font changed in place).
  static std::function<bool(wxWindow*, SimpleBandFont&)>& FontPicker();

 protected:
  bool OnInitDialog() override;

 private:
  void LayoutSample();
  void PaintSample(wxDC& dc);
  bool ReadAll() override { return m_controls.Read(m_values); }
  bool WriteAll(bool checkOnly) override;
  COptionForm m_values;
  wxPanel* m_sample = nullptr;
  BeltSampleLayout m_layout;
  bool m_detailEdited = false;
};

// The font picker over the installed fixed-width faces (the toolkit's font dialog cannot limit
// its list to them).
bool RunFixedFontPicker(wxWindow* parent, SimpleBandFont& font);

}  // namespace dw::layouter
