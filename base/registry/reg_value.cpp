/*
 * Reads and writes single values under a key the caller holds open, and opens, copies, empties and
 * lists keys. The number readers for integers and bools go through ReadFitting, those for text,
 * doubles and rectangles through zun_get_reg_string2; both look at the stored bytes and not at the
 * stored type. Value readers that return bool leave their output unchanged on failure, while those
 * with a default do not show whether it was used. A key returned by zun_get_app_key or
 * zun_get_section_key is the caller's to close; keys opened on the way are closed here.
 */
#include "base/registry/reg_value.h"

#include "base/registry/reg_detail.h"
#include "base/text/format.h"
#include "base/text/split.h"

namespace reg = dw::platform::registry;
using dw::registry_detail::TextFromBytes;
using dw::registry_detail::Wtoi;

namespace {

const wchar_t* NameOrEmpty(const wchar_t* name) { return name ? name : L""; }

bool ReadBytes(HKEY key, const wchar_t* name, std::vector<uint8_t>& data) {
  return reg::QueryValue(key, NameOrEmpty(name), nullptr, &data) == reg::Status::Ok;
}

// A value whose data fits in `width` bytes, zero-extended; false when missing or longer.
bool ReadFitting(HKEY key, const wchar_t* name, size_t width, uint64_t& value) {
  std::vector<uint8_t> data;
  if (!ReadBytes(key, name, data) || data.size() > width) return false;
  value = 0;
  // The highest byte goes in first: the bytes 34 12 give 0x12, then 0x1234. A value without bytes
  // gives 0 and counts as read.
  for (size_t i = data.size(); i-- > 0;) value = (value << 8) | data[i];
  return true;
}

bool Write(HKEY key, const wchar_t* name, uint32_t type, const std::vector<uint8_t>& data) {
  return reg::SetValue(key, NameOrEmpty(name), type, data) == reg::Status::Ok;
}

HKEY OpenOrCreate(HKEY parent, const wchar_t* subKey, uint32_t access, bool create) {
  HKEY key = nullptr;
  const reg::Status status =
      create ? reg::CreateKey(parent, NameOrEmpty(subKey), access, key) : reg::OpenKey(parent, NameOrEmpty(subKey), access, key);
  return status == reg::Status::Ok ? key : nullptr;
}

}  // namespace

// Only the company and application keys are created when absent; a missing software key gives
// null. Each parent is closed as soon as its child has been tried, on failure too.
HKEY zun_get_app_key(const wchar_t* application, const wchar_t* company) {
  HKEY software = OpenOrCreate(HKEY_CURRENT_USER, L"software", KEY_READ | KEY_WRITE, false);
  if (!software) return nullptr;
  HKEY companyKey = OpenOrCreate(software, company, KEY_READ | KEY_WRITE, true);
  reg::CloseKey(software);
  if (!companyKey) return nullptr;
  HKEY appKey = OpenOrCreate(companyKey, application, KEY_READ | KEY_WRITE, true);
  reg::CloseKey(companyKey);
  return appKey;
}

HKEY zun_get_section_key(const wchar_t* section, const wchar_t* application, const wchar_t* company) {
  HKEY appKey = zun_get_app_key(application, company);
  if (!appKey) return nullptr;
  // Asking for a section creates it, so a caller that only wants to read also leaves the key
  // behind.
  HKEY sectionKey = OpenOrCreate(appKey, section, KEY_READ | KEY_WRITE, true);
  reg::CloseKey(appKey);
  return sectionKey;
}

std::wstring zun_get_reg_string(HKEY key, const wchar_t* name, const wchar_t* defaultText) {
  std::wstring text;
  // A stored empty text is returned as it is; the default stands in only for a value that cannot
  // be read.
  if (zun_get_reg_string2(key, name, text)) return text;
  return defaultText ? defaultText : L"";
}

bool zun_get_reg_string2(HKEY key, const wchar_t* name, std::wstring& text) {
  std::vector<uint8_t> data;
  if (!ReadBytes(key, name, data)) return false;
  // The reader takes size / 2 whole code units; an odd last byte is not part of the text.
  data.resize(data.size() / 2 * 2);
  text = TextFromBytes(data);
  return true;
}

uint32_t zun_get_reg_int(HKEY key, const wchar_t* name, int32_t defaultValue) {
  uint64_t v = 0;
  // A value longer than 4 bytes gives the default as well. A default of -1 comes back as
  // 4294967295.
  return ReadFitting(key, name, 4, v) ? static_cast<uint32_t>(v) : static_cast<uint32_t>(defaultValue);
}

bool zun_get_reg_int2(HKEY key, const wchar_t* name, int32_t& value) {
  uint64_t v = 0;
  if (!ReadFitting(key, name, 4, v)) return false;
  value = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

bool zun_get_reg_int64(HKEY key, const wchar_t* name, int64_t& value) {
  uint64_t v = 0;
  // A 4-byte value is accepted too, but zero-extended: a -1 written by zun_write_reg_int reads
  // here as 4294967295.
  if (!ReadFitting(key, name, 8, v)) return false;
  value = static_cast<int64_t>(v);
  return true;
}

bool zun_get_reg_bool(HKEY key, const wchar_t* name, bool& value) {
  uint64_t v = 0;
  if (!ReadFitting(key, name, 4, v)) return false;
  // Any number but 0 is true, so a stored 2 is. An 8-byte value has already been refused, even
  // when it holds 1.
  value = v != 0;
  return true;
}

double zun_get_reg_double(HKEY key, const wchar_t* name, double defaultValue, int32_t decimals) {
  // The default passes through text like a stored value and is rounded on the way: 1.239 with 2
  // decimals gives 1.24. Stored text is converted without this rounding.
  const std::wstring fallback = dw::FormatW(L"%.*f", decimals, defaultValue);
  const std::wstring text = zun_get_reg_string(key, name, fallback.c_str());
  return dw::WcstodC(text.c_str(), nullptr);
}

bool zun_get_reg_double2(HKEY key, const wchar_t* name, double& value) {
  std::wstring text;
  if (!zun_get_reg_string2(key, name, text)) return false;
  value = dw::WcstodC(text.c_str(), nullptr);
  return true;
}

bool zun_get_reg_rect(HKEY key, const wchar_t* name, dw::RectL* rect) {
  std::wstring text;
  if (!rect || !zun_get_reg_string2(key, name, text)) return false;
  std::vector<std::wstring> fields;
  zun_parse_string(text.c_str(), L",", fields);
  // The count is checked before the first assignment, so rect is either filled whole or left
  // alone.
  if (fields.size() != 4) return false;
  rect->left = Wtoi(fields[0].c_str());
  rect->top = Wtoi(fields[1].c_str());
  rect->right = Wtoi(fields[2].c_str());
  rect->bottom = Wtoi(fields[3].c_str());
  return true;
}

bool zun_write_reg_int(HKEY key, const wchar_t* name, int32_t value) {
  return Write(key, name, REG_DWORD, reg::DwordBytes(static_cast<uint32_t>(value)));
}

bool zun_write_reg_int64(HKEY key, const wchar_t* name, int64_t value) {
  return Write(key, name, REG_QWORD, reg::QwordBytes(static_cast<uint64_t>(value)));
}

bool zun_write_reg_bool(HKEY key, const wchar_t* name, bool value) { return zun_write_reg_int(key, name, value ? 1 : 0); }

bool zun_write_reg_string(HKEY key, const wchar_t* name, const wchar_t* text) {
  return Write(key, name, REG_SZ, reg::StringBytes(text ? text : L""));
}

// Digits beyond decimals are lost: 1.239 with 2 is stored as the text 1.24. CRegEntry keeps
// doubles and rectangles as binary values instead, so the two forms are not interchangeable.
bool zun_write_reg_double(HKEY key, const wchar_t* name, double value, int32_t decimals) {
  return zun_write_reg_string(key, name, dw::FormatW(L"%.*f", decimals, value).c_str());
}

bool zun_write_reg_rect(HKEY key, const wchar_t* name, const dw::RectL* rect) {
  if (!rect) return false;
  // The order must match zun_get_reg_rect, which assigns the fields by position: 10,20,300,400 is
  // left 10, top 20, right 300, bottom 400.
  return zun_write_reg_string(
      key, name, dw::FormatW(L"%d,%d,%d,%d", rect->left, rect->top, rect->right, rect->bottom).c_str());
}

bool zun_copy_regkey(const wchar_t* sourcePath, const wchar_t* targetPath) {
  if (!sourcePath || !targetPath) return false;
  // The target is created before the source is looked at, so a failed copy can leave the target
  // key in place.
  HKEY target = OpenOrCreate(HKEY_CURRENT_USER, targetPath, KEY_WRITE, true);
  if (!target) return false;
  const bool ok = reg::CopyTree(HKEY_CURRENT_USER, sourcePath, target) == reg::Status::Ok;
  reg::CloseKey(target);
  return ok;
}

// With a name, deletes that one value, matched exactly; with null, deletes the values and then the
// sub-keys, while the key itself stays.
bool zun_clear_regentry(HKEY key, const wchar_t* valueName) {
  reg::KeyInfo info;
  // The loops below end on any status but Ok, so an unusable key would pass for an empty one; this
  // call tells the two apart.
  if (reg::QueryInfo(key, info) != reg::Status::Ok) return false;
  // Names are collected first and deleted afterwards, since deleting during the enumeration could
  // shift the indexes and skip values.
  std::vector<std::wstring> doomed;
  std::wstring name;
  for (uint32_t i = 0; reg::EnumValue(key, i, name, nullptr, nullptr) == reg::Status::Ok; ++i) {
    if (!valueName) {
      doomed.push_back(name);
    } else if (name == valueName) {
      doomed.push_back(name);
      break;
    }
  }
  bool ok = true;
  // The deletion stands left of the && so that it still runs after an earlier failure; the result
  // is true only when each one succeeded.
  for (const std::wstring& v : doomed) ok = reg::DeleteValue(key, v) == reg::Status::Ok && ok;
  // A named value that was not found leaves doomed empty and gives true.
  if (valueName) return ok;
  std::vector<std::wstring> subKeys;
  for (uint32_t i = 0; reg::EnumKey(key, i, name) == reg::Status::Ok; ++i) subKeys.push_back(name);
  for (const std::wstring& k : subKeys) ok = reg::DeleteKey(key, k) == reg::Status::Ok && ok;
  return ok;
}

bool zun_clear_regkey(HKEY key) { return zun_clear_regentry(key, nullptr); }

bool zun_clear_regkey(HKEY key, const wchar_t* subKey, const wchar_t* valueName) {
  // The sub-key is only opened, never created, so a missing one gives false. The rights cover the
  // query, the deletion of values and the listing of sub-keys.
  HKEY opened = OpenOrCreate(key, subKey, KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_ENUMERATE_SUB_KEYS, false);
  if (!opened) return false;
  const bool ok = zun_clear_regentry(opened, valueName);
  reg::CloseKey(opened);
  return ok;
}

bool zun_enum_regsubkey(HKEY key, std::vector<std::wstring>& names) {
  names.clear();
  reg::KeyInfo info;
  if (reg::QueryInfo(key, info) != reg::Status::Ok) return false;
  std::wstring name;
  for (uint32_t i = 0; reg::EnumKey(key, i, name) == reg::Status::Ok; ++i) names.push_back(name);
  return true;
}

bool zun_enum_regsubkey(HKEY key, const wchar_t* subKey, std::vector<std::wstring>& names) {
  HKEY opened = OpenOrCreate(key, subKey, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, false);
  // Here names keeps its former content, whereas a failure inside the call below leaves it empty.
  if (!opened) return false;
  const bool ok = zun_enum_regsubkey(opened, names);
  reg::CloseKey(opened);
  return ok;
}
