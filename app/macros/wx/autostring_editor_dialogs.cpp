// The per-kind editor windows of one auto string macro definition.
#include "app/macros/wx/autostring_editor_dialogs.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogs/wx/dialog_layout.h"
#include "app/macros/macro_settings_strings.h"
#include "app/macros/wx/macro_pick_dialogs.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"

using dw::dialogs::DialogText;
using dw::macros::LoadMacroString;

namespace {

// A pair of texts whose language is chosen when get() is called, not when the constant is built,
// so the tables below can be constants. A null ja marks a block without a frame.
struct Text2 {
  const wchar_t* ja;
  const wchar_t* en;
  const wchar_t* get() const { return DialogText(ja, en); }
};

// One line of a block: a label, then a text box and/or a digit box (0: none).
struct BlockRow {
  // A row with both ids shows the text box and the digit box side by side, while a row with one id
  // has the line to itself.
  Text2 label;
  int32_t textId;
  int32_t digitId;
};
// A block of lines, framed when it has a frame label; blocks of one line number stand side by side.
struct Block {
  Text2 frame;
  std::vector<BlockRow> rows;
  // Counted from 0 at the top. Build creates the lines up to this number on demand, and blocks
  // that share it are placed from left to right in list order.
  int32_t line = 0;
};

const Text2 kName{L"設定名：", L"Setting name:"};
const Text2 kValue{L"設定値：", L"Setting value:"};
const Text2 kDigit{L"小数桁数：", L"Decimal digit:"};
const Text2 kDigitHeading{L"小数桁数", L"Decimal digit"};
const Text2 kShapeDigits{L"小数桁数(管径)：", L"Decimal digit(Pipe section):"};
// The order is tied to the control ids: TypeRows gives label t the id first + t. Moving an entry
// would put its label beside another type's box.
const Text2 kFacilityTypes[] = {{L"上水道：", L"Water:"}, {L"雨水：", L"Storm:"},   {L"汚水：", L"Sanitary:"},
                                {L"水路：", L"Channel:"}, {L"ガス：", L"Gas:"},     {L"電気：", L"Electric:"},
                                {L"電話：", L"Phone:"}};
const Text2 kGroundTypes[] = {{L"計画：", L"Planned:"}, {L"現況：", L"Existing:"}, {L"計画+現況：", L"Planned+Existing:"}};

// Numbers the boxes consecutively from the given ids: with 10087 and 10312 the third row gets text
// box 10089 and digit box 10314. A firstDigit of 0 has to stay 0 for every row, because 0 + t
// would create digit boxes with ids 1, 2 and so on.
std::vector<BlockRow> TypeRows(const Text2* labels, int32_t count, int32_t firstText, int32_t firstDigit) {
  std::vector<BlockRow> rows;
  for (int32_t t = 0; t < count; ++t) rows.push_back({labels[t], firstText + t, firstDigit == 0 ? 0 : firstDigit + t});
  return rows;
}

// Describes the form of a kind as data that Build turns into controls. The ids must agree with
// those of AutostringFields for the same kind, since values travel between box and definition by
// id, and a field whose box is not found is skipped without a message.
std::vector<Block> LayoutOf(uint32_t kindCode) {
  const Text2 none{nullptr, nullptr};
  switch (kindCode) {
    case 2829: {
      // The type texts have no digit boxes of their own; the row added next holds one digit box
      // for the distance that serves them all.
      std::vector<BlockRow> main = TypeRows(kFacilityTypes, 7, 10354, 0);
      main.push_back({{L"距離の小数桁数：", L"Decimal digit for distance:"}, 0, 10361});
      return {{none, {{kName, 10001, 0}}, 0},
              {none, main, 1},
              {{L"土被り詳細", L"Covering details"}, TypeRows(kFacilityTypes, 7, 10087, 10312), 1},
              {{L"標高詳細", L"Elevation details"}, TypeRows(kFacilityTypes, 7, 10094, 10319), 1},
              {{L"管種コード詳細", L"Pipe section code details"}, TypeRows(kFacilityTypes, 7, 10101, 10326), 2},
              {{L"円形詳細", L"Circle details"}, TypeRows(kFacilityTypes, 7, 10108, 10333), 2},
              {{L"正方形詳細", L"Square details"}, TypeRows(kFacilityTypes, 7, 10115, 10340), 2},
              {{L"矩形詳細", L"Rectangle details"}, TypeRows(kFacilityTypes, 7, 10122, 10347), 2}};
    }
    case 2831: {
      std::vector<BlockRow> main{{kName, 10362, 0}};
      for (const BlockRow& row : TypeRows(kGroundTypes, 3, 10363, 0)) main.push_back(row);
      main.push_back({{L"小数桁数(距離)：", L"Decimal digit(Distance):"}, 0, 10366});
      return {{none, main, 0},
              {{L"土被り詳細", L"Covering details"}, TypeRows(kGroundTypes, 3, 10367, 10078), 1},
              {{L"標高詳細", L"Elevation details"}, TypeRows(kGroundTypes, 3, 10084, 10081), 2}};
    }
    // Here text and digits are separate rows, so these frames get no digit heading. Id 10396
    // appears again in other kinds, which does not clash because a window is built for one kind
    // only.
    case 2830:
      return {{none,
               {{kName, 10370, 0},
                {kValue, 10371, 0},
                {{L"小数桁数(距離)：", L"Decimal digit(Distance):"}, 0, 10372},
                {kShapeDigits, 0, 10396}},
               0},
              {{L"土被り詳細", L"Covering details"}, {{kValue, 10373, 0}, {kDigit, 0, 10374}}, 1},
              {{L"管底高(管外)詳細", L"Bottom level (Outside of Pipe) details"}, {{kValue, 10375, 0}, {kDigit, 0, 10376}}, 2},
              {{L"管底高(管内)詳細", L"Bottom level (Inside of Pipe) details"}, {{kValue, 10377, 0}, {kDigit, 0, 10378}}, 3}};
    case 2084:
      return {{none,
               {{kName, 10510, 0},
                {kValue, 10511, 0},
                {{L"小数桁数(面積)：", L"Decimal digit(Area):"}, 0, 10379},
                {{L"小数桁数(管底高)：", L"Decimal digit(Bottom Level):"}, 0, 10380},
                {{L"小数桁数(到達時間)：", L"Decimal digit(Concentration time):"}, 0, 10381},
                {{L"小数桁数(延長)：", L"Decimal digit(Length):"}, 0, 10382},
                {kShapeDigits, 0, 10396}},
               0}};
    case 2085:
      return {{none,
               {{kName, 10383, 0},
                {kValue, 10384, 0},
                {{L"小数桁数(流入量)：", L"Decimal digit(Inflow):"}, 0, 10385},
                {{L"小数桁数(管底高)：", L"Decimal digit(Bottom Level):"}, 0, 10386},
                {kShapeDigits, 0, 10396}},
               0}};
    case 2086:
      return {{none,
               {{kName, 10387, 0},
                {kValue, 10388, 0},
                {{L"小数桁数(面積)：", L"Decimal digit(Area):"}, 0, 10389},
                {{L"小数桁数(路線延長)：", L"Decimal digit(Route length):"}, 0, 10390},
                {{L"小数桁数(勾配)：", L"Decimal digit(Slope):"}, 0, 10391},
                {{L"小数桁数(流出係数)：", L"Decimal digit(Outflow coefficient):"}, 0, 10392},
                {{L"小数桁数(遅滞係数)：", L"Decimal digit(Delay coefficient):"}, 0, 10393}},
               0}};
    // Serves 2104 and 3236, and any other code would get this form as well. Build replaces the
    // label of box 10394 for kind 3236.
    default:
      return {{none,
               {{kName, 10387, 0},
                {kValue, 10388, 0},
                {{L"小数桁数(流出量)：", L"Decimal digit(Outflow):"}, 0, 10394},
                {{L"小数桁数(管底高)：", L"Decimal digit(Bottom level):"}, 0, 10395},
                {kShapeDigits, 0, 10396}},
               0}};
  }
}

// An unsigned whole number as the boxes take it: digits, blanks around them allowed.
bool ParseUnsigned(const std::wstring& text, uint32_t& value) {
  // Blanks are dropped only at the two ends: " 12 " gives 12, while "1 2" is refused by the digit
  // check, and a box with nothing but blanks is refused here.
  const std::size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return false;
  const std::size_t last = text.find_last_not_of(L" \t");
  uint64_t n = 0;
  for (std::size_t i = first; i <= last; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    n = n * 10 + static_cast<uint64_t>(text[i] - L'0');
    // Checked after each digit, so n is at most 4294967295 before the next multiplication and
    // cannot overflow its 64 bits. 4294967295 is accepted and 4294967296 is refused.
    if (n > UINT32_MAX) return false;
  }
  // Written only on success, so a refused text leaves the caller's value as it was.
  value = static_cast<uint32_t>(n);
  return true;
}

}  // namespace

// The window is created in two steps: the base takes the template number, then Create makes the
// real window, which Build needs as the parent of its controls and for measuring texts. A kind
// without a caption of its own in the table takes its title from the string resources.
CAutostringSetDlg::CAutostringSetDlg(uint32_t kindCode, bool isNew, wxWindow* parent)
    : CHxResizeDialog(dw::macros::EditorKindOf(kindCode).templateId),
      m_model(kindCode, isNew),
      m_fields(dw::macros::AutostringFields(kindCode)) {
  const dw::macros::AutostringEditorKind& kind = dw::macros::EditorKindOf(kindCode);
  const std::wstring title =
      kind.captionJa != nullptr ? DialogText(kind.captionJa, kind.captionEn) : LoadMacroString(dw::macros::IDS_AREAOUTQ_CAPTION);
  Create(parent, wxID_ANY, title);
  Build();
}

// Turns the blocks of LayoutOf into nested sizers and registers each box by id in m_boxes, the map
// through which ToControls and FromControls reach the boxes later.
void CAutostringSetDlg::Build() {
  const uint32_t kindCode = m_model.KindCode();
  const bool macroEdits = kindCode == 2829;
  auto* top = new wxBoxSizer(wxVERTICAL);
  std::vector<wxBoxSizer*> lines;
  // One width for the heading and all digit boxes keeps them in one column. It is never less than
  // 48 and grows when the heading text needs more in the current language.
  const int digitWidth = std::max(48, GetTextExtent(kDigitHeading.get()).x + 4);
  for (const Block& block : LayoutOf(kindCode)) {
    while (static_cast<int32_t>(lines.size()) <= block.line) {
      lines.push_back(new wxBoxSizer(wxHORIZONTAL));
      top->Add(lines.back(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    }
    wxWindow* parent = this;
    wxSizer* column = nullptr;
    if (block.frame.ja != nullptr) {
      auto* frame = new wxStaticBoxSizer(wxVERTICAL, this, block.frame.get());
      // Controls inside a frame become children of the static box itself, not of the dialog, as
      // wxWidgets expects for a static box sizer.
      parent = frame->GetStaticBox();
      column = frame;
    } else {
      column = new wxBoxSizer(wxVERTICAL);
    }
    lines[static_cast<std::size_t>(block.line)]->Add(column, 1, wxEXPAND | wxRIGHT, 6);
    // Measured over the whole block before any row is made, so that its labels get a common width
    // and the boxes line up.
    int labelWidth = 0;
    bool textAndDigits = false;
    for (const BlockRow& row : block.rows) {
      labelWidth = std::max(labelWidth, GetTextExtent(row.label.get()).x + 6);
      textAndDigits = textAndDigits || (row.textId != 0 && row.digitId != 0);
    }
    // The heading replaces a label per digit box, so it is needed only where text and digits share
    // a row, as in the detail frames of 2829.
    if (textAndDigits) {
      auto* heading = new wxBoxSizer(wxHORIZONTAL);
      heading->AddStretchSpacer();
      heading->Add(new wxStaticText(parent, wxID_ANY, kDigitHeading.get(), wxDefaultPosition, wxSize(digitWidth, -1)));
      column->Add(heading, 0, wxEXPAND | wxBOTTOM, 2);
    }
    for (const BlockRow& row : block.rows) {
      auto* line = new wxBoxSizer(wxHORIZONTAL);
      // The replaced label was not part of the width measured above, so its own extent is taken
      // into account again when the static text is made.
      const bool regionalDigits = row.digitId == 10394 && kindCode == 3236;
      // The label of box 10394 gets a fixed id so that it can be found in the window; the other
      // labels need none.
      const int labelId = row.digitId == 10394 ? static_cast<int>(IDC_FIRST_DIGIT_LABEL) : static_cast<int>(wxID_ANY);
      const wxString label = regionalDigits ? wxString(LoadMacroString(dw::macros::IDS_AREAOUTQ_AREA_DIGITS)) : wxString(row.label.get());
      line->Add(new wxStaticText(parent, labelId, label, wxDefaultPosition,
                                 wxSize(std::max(labelWidth, GetTextExtent(label).x + 6), -1)),
                0, wxALIGN_CENTER_VERTICAL);
      if (row.textId != 0) {
        // Only kind 2829 has text boxes with a browse button, and its name box 10001 is left out
        // because it holds a plain name, not a macro.
        const bool browse = macroEdits && row.textId != 10001;
        if (browse) {
          auto* edit = new CMacroEditCtrl(parent, row.textId, wxDefaultPosition, wxSize(150, -1));
          m_macroEdits[row.textId] = edit;
          // The inner edit is registered like a plain box, so reading and writing values need not
          // know which of the two controls a field has.
          m_boxes[row.textId] = edit->GetEdit();
          line->Add(edit, 1, wxALIGN_CENTER_VERTICAL);
        } else {
          auto* box = new wxTextCtrl(parent, row.textId, wxEmptyString, wxDefaultPosition, wxSize(macroEdits ? 150 : 300, -1));
          m_boxes[row.textId] = box;
          line->Add(box, 1, wxALIGN_CENTER_VERTICAL);
        }
      }
      if (row.digitId != 0) {
        // Pushes a digit box without a text box to the right edge, where the digit boxes of the
        // other rows stand.
        if (row.textId == 0) line->AddStretchSpacer();
        auto* box = new wxTextCtrl(parent, row.digitId, wxEmptyString, wxDefaultPosition, wxSize(digitWidth, -1));
        m_boxes[row.digitId] = box;
        line->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
      }
      column->Add(line, 0, wxEXPAND | wxBOTTOM, 3);
    }
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  m_restore = new wxButton(this, IDC_RESTORE, DialogText(L"初期値に戻す", L"Restore initial values"));
  buttons->Add(m_restore);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, L"OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, DialogText(L"キャンセル", L"CANCEL")));
  top->Add(buttons, 0, wxEXPAND | wxALL, 8);
  dw::dialogs::FitDialogToSizer(this, top, 420);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRestore(); }, IDC_RESTORE);
}

// The pointer belongs to the window, so callers must not delete it. An id without a box gives
// null, which the transfer loops test for.
wxTextCtrl* CAutostringSetDlg::GetBox(int32_t id) const {
  const auto it = m_boxes.find(id);
  return it == m_boxes.end() ? nullptr : it->second;
}

CMacroEditCtrl* CAutostringSetDlg::GetMacroEdit(int32_t id) const {
  const auto it = m_macroEdits.find(id);
  return it == m_macroEdits.end() ? nullptr : it->second;
}

bool CAutostringSetDlg::OnInitDialog() {
  SetDialogName(dw::macros::EditorKindOf(m_model.KindCode()).dialogName);
  const bool ok = CHxResizeDialog::OnInitDialog();
  LockDialogHeight();
  // In New mode the button restores the defaults rather than the values given, so its text
  // changes. The Layout that follows lets the button take the room the new text needs.
  if (m_model.IsNew()) m_restore->SetLabel(LoadMacroString(dw::macros::IDS_RESTORE_DEFAULTS));
  Layout();
  m_model.Open(m_strSettingFile);
  for (const auto& [id, edit] : m_macroEdits) edit->EnableBrowseButton();
  // Fills the boxes last, after Open has given the model the settings file.
  ToControls();
  return ok;
}

// Copies the working definition into the boxes with ChangeValue, which, unlike SetValue, sends no
// text change event, so filling the form does not look like typing.
void CAutostringSetDlg::ToControls() {
  CAutostring& working = m_model.Working();
  for (const dw::macros::AutostringField& field : m_fields) {
    wxTextCtrl* box = GetBox(field.id);
    if (box == nullptr) continue;
    // Digit boxes show the number unsigned, as they take it, so any stored number round-trips.
    box->ChangeValue(field.text ? wxString(field.text(working))
                                : wxString(dw::FormatW(L"%u", static_cast<uint32_t>(field.digits(working)))));
  }
}

// Works in two passes: the first only checks the digit boxes, the second stores. A bad number in
// the last box therefore leaves the working definition untouched, instead of half updated.
bool CAutostringSetDlg::FromControls() {
  CAutostring& working = m_model.Working();
  for (const dw::macros::AutostringField& field : m_fields) {
    wxTextCtrl* box = GetBox(field.id);
    if (box == nullptr || !field.digits) continue;
    uint32_t value = 0;
    if (!ParseUnsigned(box->GetValue().ToStdWstring(), value)) {
      dw::GetUserInterface().MessageBox(LoadMacroString(dw::macros::IDS_ENTER_UNSIGNED), GetTitle().ToStdWstring(),
                                        dw::MsgButtons::Ok, dw::MsgIcon::Warning, dw::MsgResult::Ok);
      // Puts the user on the refused number with its text selected, so that typing replaces it.
      // The first bad box ends the pass, so one message appears at a time.
      box->SetFocus();
      box->SelectAll();
      return false;
    }
  }
  for (const dw::macros::AutostringField& field : m_fields) {
    wxTextCtrl* box = GetBox(field.id);
    if (box == nullptr) continue;
    if (field.text) {
      field.text(working) = box->GetValue().ToStdWstring();
    } else {
      uint32_t value = 0;
      // The result can be ignored because the first pass has already accepted this same text.
      ParseUnsigned(box->GetValue().ToStdWstring(), value);
      // Undoes the unsigned display: a stored -1 is shown as 4294967295 and becomes -1 again here.
      field.digits(working) = static_cast<int32_t>(value);
    }
  }
  return true;
}

// The boxes are not read first, so whatever was typed since the last transfer is replaced by the
// restored values.
void CAutostringSetDlg::OnRestore() {
  m_model.Restore();
  ToControls();
}

void CAutostringSetDlg::OnOK() {
  // The boxes are read before the check, because CheckForOk looks at the working definition and
  // not at the controls.
  if (!FromControls()) return;
  if (const uint32_t message = m_model.CheckForOk(); message != 0) {
    dw::GetUserInterface().MessageBox(LoadMacroString(message), GetTitle().ToStdWstring(), dw::MsgButtons::Ok,
                                      dw::MsgIcon::Warning, dw::MsgResult::Ok);
    // Leaves the dialog open for correction. The working definition already holds what was typed,
    // and the next OK reads the boxes again.
    return;
  }
  CHxResizeDialog::OnOK();
}

// The caller owns the returned editor and must expect null for an unknown kind, unlike LayoutOf,
// which falls back to the outflow form. The class shared by 2104 and 3236 is the only one that is
// passed the kind, as the others stand for a single one.
std::unique_ptr<CAutostringSetDlg> MakeAutostringEditor(uint32_t kindCode, bool isNew, wxWindow* parent) {
  switch (kindCode) {
    case 2829: return std::make_unique<CAutostringSetIntersDlg>(isNew, parent);
    case 2831: return std::make_unique<CAutostringSetGlchangeDlg>(isNew, parent);
    case 2830: return std::make_unique<CAutostringSetLateralDlg>(isNew, parent);
    case 2084: return std::make_unique<CAutostringSetAreaInqDlg>(isNew, parent);
    case 2085: return std::make_unique<CAutostringSetFixInqDlg>(isNew, parent);
    case 2086: return std::make_unique<CAutostringSetMountInqDlg>(isNew, parent);
    case 2104:
    case 3236: return std::make_unique<CAutostringSetOutqDlg>(kindCode, isNew, parent);
    default: return nullptr;
  }
}
