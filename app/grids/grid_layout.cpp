// A grid view's stored layout (column widths and row heights per sheet in the registry) and when a
// notice closes its frame.
#include "app/grids/grid_layout.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "app/grids/hx_grid.h"
#include "base/text/number_text.h"
#include "base/text/split.h"
#include "platform/registry/registry.h"
#include "platform/text/codepage.h"

namespace dw {

namespace reg = platform::registry;

namespace {

// Carries column widths and row heights between a grid, a map of named values per sheet, and the
// current user's registry. Going out, Store copies the grid into the map and Save writes the map
// under the sheet's settings id; coming back, Load fills the map and Apply sets the sizes on the
// grid. Store and Apply never touch the registry, so each pair has to run in that order. Reals and
// rectangles are both kept as registry strings, and a prefix on the value's name tells them apart.
// A separate rule at the end decides when a change notice closes a view.
constexpr std::wstring_view kHxRealPrefix = L"%%DBLE%%";
constexpr std::wstring_view kHxRectPrefix = L"%%RECT%%";
constexpr wchar_t kHxColumnWidth[] = L"column width %d";
constexpr wchar_t kHxRowHeight[] = L"row height %d";

// The cast makes the argument match the %d in the patterns, since long is wider than int on some
// platforms.
std::wstring HxFormat(const wchar_t* pattern, long value) {
  wchar_t buf[64];
  std::swprintf(buf, 64, pattern, static_cast<int>(value));
  return buf;
}

// Registry strings usually carry their terminator in the data, so the text is cut at the first
// null character.
std::wstring HxStringOf(const std::vector<uint8_t>& data) {
  std::wstring text = platform::text::FromUtf16Le(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
  if (const auto nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
  return text;
}

// Needs exactly four non-empty integers, so "1,2,3" and "1,,3,4" both fail. The rectangle is
// assigned only after all four have parsed and is untouched on failure.
bool HxReadRect(const std::wstring& text, RectL* rect) {
  std::vector<std::wstring> fields;
  zun_parse_string_empty(text.c_str(), L",", fields);
  if (fields.size() != 4) return false;
  int32_t v[4];
  for (int i = 0; i < 4; ++i)
    if (fields[i].empty() || !zun_get_int(fields[i].c_str(), v[i], true)) return false;
  *rect = RectL{v[0], v[1], v[2], v[3]};
  return true;
}

bool HxStartsWith(const std::wstring& name, std::wstring_view prefix) {
  return name.size() >= prefix.size() && std::wstring_view(name).substr(0, prefix.size()) == prefix;
}

}  // namespace

// An id of 0 or an empty application path gives an empty path, which loading and saving both take
// as nothing to do. Id 12 gives a key ending in "\Grid View\12\size".
std::wstring HxGridLayoutKeyPath(const std::wstring& appKeyPath, int settingsId) {
  if (settingsId == 0 || appKeyPath.empty()) return {};
  return appKeyPath + L"\\Grid Settings\\Grid View\\" + std::to_wstring(settingsId) + L"\\size";
}

bool HxLoadSheetSettings(const std::wstring& keyPath, HxSheetSettings* settings) {
  if (keyPath.empty()) return false;
  reg::Key key = nullptr;
  if (reg::OpenKey(reg::CurrentUser(), keyPath, reg::kRead, key) != reg::Status::Ok) return false;
  // Cleared only once the key is open, so a failed load leaves the caller's settings as they were.
  settings->clear();
  std::wstring name;
  uint32_t type = 0;
  std::vector<uint8_t> data;
  for (uint32_t index = 0; reg::EnumValue(key, index, name, &type, &data) == reg::Status::Ok; ++index) {
    if (type == reg::kTypeDword) {
      if (data.size() != 4) continue;
      // The bytes are stored lowest first: 44, 1, 0, 0 is 44 + 256 = 300. The last byte is widened
      // to unsigned before the shift so that it cannot run into the sign bit of an int.
      const uint32_t v = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
      (*settings)[name].SetIntValue(static_cast<int32_t>(v));
    } else if (type == reg::kTypeString) {
      const std::wstring text = HxStringOf(data);
      if (HxStartsWith(name, kHxRealPrefix)) {
        double value = 0;
        if (zun_strtod(text.c_str(), value)) (*settings)[name.substr(kHxRealPrefix.size())].SetDoubleValue(value);
      } else if (HxStartsWith(name, kHxRectPrefix)) {
        RectL rect;
        if (HxReadRect(text, &rect)) (*settings)[name.substr(kHxRectPrefix.size())].SetRectValue(&rect);
      } else {
        (*settings)[name].SetStringValue(text.c_str());
      }
    }
  }
  reg::CloseKey(key);
  return true;
}

void HxSaveSheetSettings(const std::wstring& keyPath, const HxSheetSettings& settings) {
  if (keyPath.empty()) return;
  // The old key goes first, so that names no longer in the map do not survive beside the new ones.
  reg::DeleteTree(reg::CurrentUser(), keyPath);
  reg::Key key = nullptr;
  if (reg::CreateKey(reg::CurrentUser(), keyPath, reg::kWrite | reg::kQueryValue, key) != reg::Status::Ok) return;
  {
    // The inner braces end the batch's lifetime before the key is closed.
    reg::WriteBatch batch;
    for (const auto& [name, value] : settings) {
      switch (value.GetDataType()) {
        case XRCValue::typeInt:
          reg::SetValue(key, name, reg::kTypeDword, reg::DwordBytes(static_cast<uint32_t>(value.GetIntValue())));
          break;
        case XRCValue::typeInt64:
          reg::SetValue(key, name, reg::kTypeQword, reg::QwordBytes(static_cast<uint64_t>(value.GetInt64Value())));
          break;
        case XRCValue::typeDouble: {
          // The largest double has 309 digits before the point; with sign, point, 15 decimals and
          // terminator that is 327 characters, which fits.
          wchar_t buf[400];
          std::swprintf(buf, 400, L"%.*f", 15, value.GetDoubleValue());
          reg::SetValue(key, std::wstring(kHxRealPrefix) + name, reg::kTypeString, reg::StringBytes(buf));
          break;
        }
        case XRCValue::typeString:
          reg::SetValue(key, name, reg::kTypeString, reg::StringBytes(value.GetStringValue()));
          break;
        case XRCValue::typeRect: {
          const RectL r = value.GetRectValue();
          wchar_t buf[96];
          std::swprintf(buf, 96, L"%d,%d,%d,%d", r.left, r.top, r.right, r.bottom);
          reg::SetValue(key, std::wstring(kHxRectPrefix) + name, reg::kTypeString, reg::StringBytes(buf));
          break;
        }
        default:
          break;
      }
    }
  }
  reg::CloseKey(key);
}

void CHxGridLayout::SetSheetSettingsId(int sheet, int id) {
  if (sheet >= 0 && sheet < kMaxSheets) m_ids[sheet] = id;
}

// A sheet out of range reports id 0, which leads to an empty path, so Load and Save then do
// nothing in the registry.
int CHxGridLayout::GetSettingsId(int sheet) const { return sheet >= 0 && sheet < kMaxSheets ? m_ids[sheet] : 0; }

void CHxGridLayout::SetSheetSettingInt(int sheet, const std::wstring& name, int32_t value) {
  Sheet(sheet)[name].SetIntValue(value);
}

bool CHxGridLayout::Load(int sheet) {
  return HxLoadSheetSettings(HxGridLayoutKeyPath(m_appKeyPath, GetSettingsId(sheet)), &Sheet(sheet));
}

void CHxGridLayout::Save(int sheet) {
  HxSaveSheetSettings(HxGridLayoutKeyPath(m_appKeyPath, GetSettingsId(sheet)), Sheet(sheet));
}

// Only reads: the sheet is switched without telling the window, which may be going (a view
// stores its layout while its frame is destroyed, when the window's tabs can no longer change).
void CHxGridLayout::Store(CHxGrid& grid, int sheet, int sheets) {
  const int tab = grid.GetSheetNumber();
  if (sheets > 1) grid.SetSheetNumber(sheet);
  for (int c = 0; c < grid.GetNumberCols(); ++c) SetSheetSettingInt(sheet, HxFormat(kHxColumnWidth, c), grid.GetColWidth(c));
  for (long r = 0; r < grid.GetNumberRows(); ++r)
    SetSheetSettingInt(sheet, HxFormat(kHxRowHeight, r), grid.GetRowHeight(r));
  if (sheets > 1) grid.SetSheetNumber(tab);
}

void CHxGridLayout::Apply(CHxGrid& grid, int sheet, int sheets) const {
  const long tab = grid.GetCurrentTab();
  if (sheets > 1) grid.SetCurrentTab(sheet);
  const HxSheetSettings& map = m_sheets[Clamp(sheet)];
  auto integer = [&](const std::wstring& name, int32_t* value) {
    auto it = map.find(name);
    // An entry of another type counts as missing, and the column or row keeps its present size.
    if (it == map.end() || it->second.GetDataType() != XRCValue::typeInt) return false;
    *value = it->second.GetIntValue();
    return true;
  };
  int32_t value;
  for (int c = 0; c < grid.GetNumberCols(); ++c)
    if (integer(HxFormat(kHxColumnWidth, c), &value)) grid.SetColWidth(c, value);
  for (long r = 0; r < grid.GetNumberRows(); ++r)
    if (integer(HxFormat(kHxRowHeight, r), &value)) grid.SetRowHeight(r, value);
  if (sheets > 1) grid.SetCurrentTab(tab);
}

// A view ignores its own notices. It closes when its web is about to be deleted, or when a route
// has been deleted and none remain: a count of 2 keeps it open, 0 closes it.
bool HxNoticeClosesGridView(const HxChangeNotice& notice, long viewWebId,
                            const std::function<std::size_t()>& routeCount) {
  if (notice.fromThisView) return false;
  if (notice.hasObject && notice.aboutToBeDeleted && notice.kindWeb && notice.objectId == viewWebId) return true;
  // routeCount is tested before it is called, because calling an empty std::function throws.
  return notice.kindRoute && notice.deleted && routeCount && routeCount() == 0;
}

}  // namespace dw
