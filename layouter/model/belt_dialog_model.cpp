// The bands dialog and band option dialogs without a window: the band geometry and the common
// options.
#include "layouter/model/belt_dialog_model.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

#include "base/text/number_text.h"

namespace dw::layouter {

bool BeltNumbersDiffer(double a, double b) { return !(std::fabs(a - b) <= kBeltValueTolerance); }

void BeltFormFields::Read(const CHxDrawFormdat& format) {
  bottomMargin = format.GetBeltbgap();
  leftMargin = format.GetBeltlgap();
  twoRows = format.GetProfiledouble();
  rowMargin = format.GetBeltbgap2();
  titleWidth = format.GetBelttlwid();
  blankWidth = format.GetBeltmrgwid();
  dataLeftGap = format.GetBeltdatlgap();
  linkedToSection = format.GetBeltlengauto();
  rightBlankWidth = format.GetBeltdatrgap();
  rightMargin = format.GetBeltrgap();
  arrowLength = format.GetBeltarwleng();
  arrowWidth = format.GetBeltarwwid();
}

bool BeltFormFields::Write(CHxDrawFormdat& format, bool checkOnly) const {
  bool changed = false;
  auto number = [&](double value, double stored, auto set) {
    if (!BeltNumbersDiffer(value, stored)) return;
    changed = true;
    if (!checkOnly) (format.*set)(value);
  };
  auto truth = [&](bool value, bool stored, auto set) {
    if (value == stored) return;
    changed = true;
    if (!checkOnly) (format.*set)(value);
  };
  number(bottomMargin, format.GetBeltbgap(), &CHxDrawFormdat::SetBeltbgap);
  number(leftMargin, format.GetBeltlgap(), &CHxDrawFormdat::SetBeltlgap);
  truth(twoRows, format.GetProfiledouble(), &CHxDrawFormdat::SetProfiledouble);
  number(rowMargin, format.GetBeltbgap2(), &CHxDrawFormdat::SetBeltbgap2);
  number(titleWidth, format.GetBelttlwid(), &CHxDrawFormdat::SetBelttlwid);
  number(blankWidth, format.GetBeltmrgwid(), &CHxDrawFormdat::SetBeltmrgwid);
  number(dataLeftGap, format.GetBeltdatlgap(), &CHxDrawFormdat::SetBeltdatlgap);
  truth(linkedToSection, format.GetBeltlengauto(), &CHxDrawFormdat::SetBeltlengauto);
  number(rightBlankWidth, format.GetBeltdatrgap(), &CHxDrawFormdat::SetBeltdatrgap);
  number(rightMargin, format.GetBeltrgap(), &CHxDrawFormdat::SetBeltrgap);
  number(arrowLength, format.GetBeltarwleng(), &CHxDrawFormdat::SetBeltarwleng);
  number(arrowWidth, format.GetBeltarwwid(), &CHxDrawFormdat::SetBeltarwwid);
  return changed;
}

uint32_t BeltFormFields::FirstOutOfRange() const {
  const std::pair<uint32_t, double> ranged[] = {{10487, bottomMargin}, {10488, leftMargin},   {10491, rowMargin},
                                                {10492, titleWidth},   {10493, blankWidth},   {10494, dataLeftGap},
                                                {10496, rightBlankWidth}, {10497, rightMargin}};
  for (const auto& [id, value] : ranged)
    if (!(value >= 0.0 && value <= 1000.0)) return id;
  return 0;
}

int32_t& BeltDialogLastRow() {
  static int32_t row = 0;
  return row;
}

void CBeltOptionCommon0Values::ReadBelt(const CHxDrawbeltdat& band) {
  changePoint = band.GetDbdgcin() != 0;
  segmentData = band.GetDbdkdin() != 0;
  itemNumbers.clear();
  const std::wstring stored = band.GetDbdkdgrnum();
  size_t start = 0;
  while (start <= stored.size()) {
    const size_t at = stored.find(L';', start);
    const std::wstring item = stored.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start);
    if (!item.empty()) itemNumbers.push_back(item);
    if (at == std::wstring::npos) break;
    start = at + 1;
  }
  std::sort(itemNumbers.begin(), itemNumbers.end());
}

std::wstring CBeltOptionCommon0Values::JoinedItems() const {
  std::wstring joined;
  for (const std::wstring& item : itemNumbers) {
    if (!joined.empty()) joined += L';';
    joined += item;
  }
  return joined;
}

bool CBeltOptionCommon0Values::WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const {
  bool changed = false;
  if (changePoint != (band.GetDbdgcin() != 0)) {
    if (checkOnly) return true;
    band.SetDbdgcin(changePoint ? 1 : 0);
    changed = true;
  }
  if (segmentData != (band.GetDbdkdin() != 0)) {
    if (checkOnly) return true;
    band.SetDbdkdin(segmentData ? 1 : 0);
    changed = true;
  }
  const std::wstring joined = JoinedItems();
  if (joined != band.GetDbdkdgrnum()) {
    if (checkOnly) return true;
    band.SetDbdkdgrnum(joined);
    changed = true;
  }
  return changed;
}

BeltItemAdd CBeltOptionCommon0Values::AddItem(const std::wstring& typed) {
  // The whole text as a whole number of 1 or more ("２" is 2; "1,5" is none): the list holds
  // its plain digits.
  const std::optional<int32_t> number = TypedFieldInt(typed);
  if (!number || *number < 1) return BeltItemAdd::Refused;
  const std::wstring item = std::to_wstring(*number);
  if (std::find(itemNumbers.begin(), itemNumbers.end(), item) != itemNumbers.end()) return BeltItemAdd::AlreadyListed;
  itemNumbers.insert(std::upper_bound(itemNumbers.begin(), itemNumbers.end(), item), item);
  return BeltItemAdd::Added;
}

int32_t CBeltOptionCommon0Values::DeleteItem(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(itemNumbers.size())) return -1;
  itemNumbers.erase(itemNumbers.begin() + index);
  if (itemNumbers.empty()) return -1;
  return std::min(index, static_cast<int32_t>(itemNumbers.size()) - 1);
}

void CBeltOptionBlankValues::ReadBelt(const CHxDrawbeltdat& band) {
  CBeltOptionCommon0Values::ReadBelt(band);
  intermediateManholes = band.GetDbdmmin() != 0;
}

bool CBeltOptionBlankValues::WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const {
  const bool changed = CBeltOptionCommon0Values::WriteBelt(band, checkOnly);
  if (changed && checkOnly) return true;
  if (intermediateManholes != (band.GetDbdmmin() != 0)) {
    if (checkOnly) return true;
    band.SetDbdmmin(intermediateManholes ? 1 : 0);
    return true;
  }
  return changed;
}

void CBeltsDialogSession::Begin(const SetupCopies& copies) {
  std::vector<CHxDrawbeltdat> bands;
  for (const auto& band : copies.bands)
    if (band && !band->IsLogicalDelete()) bands.push_back(*band);
  CHxDrawbeltdat templ;
  templ.Initialize(copies.bandDefaults);
  m_grid.Load(bands, templ);
  m_fields.Read(copies.format);
  currentRow = m_grid.RowCount() == 0 ? -1 : std::clamp(BeltDialogLastRow(), 0, m_grid.RowCount() - 1);
}

bool CBeltsDialogSession::Ok(SetupCopies& copies, uint32_t* refusedControl) {
  if (const uint32_t refused = m_fields.FirstOutOfRange()) {
    if (refusedControl) *refusedControl = refused;
    return false;
  }
  BeltDialogLastRow() = std::max(currentRow, 0);
  const bool gridModified = m_grid.IsModified();
  if (gridModified) {
    copies.bands.clear();
    for (const CHxDrawbeltdat& band : m_grid.Bands()) copies.bands.push_back(std::make_unique<CHxDrawbeltdat>(band));
  }
  const bool written = m_fields.Write(copies.format, false);
  return written || gridModified;
}

bool CBeltsDialogSession::Cancel(const SetupCopies& copies) {
  BeltDialogLastRow() = std::max(currentRow, 0);
  CHxDrawFormdat format(copies.format);
  return m_grid.IsModified() || m_fields.Write(format, true);
}

}  // namespace dw::layouter
