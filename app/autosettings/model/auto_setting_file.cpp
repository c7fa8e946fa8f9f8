// Export and import of the automatic range-data settings as a private-profile file, with the limits
// the file can hold.
#include "app/autosettings/model/auto_setting_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>

#include "base/text/format.h"
#include "platform/ini/profile.h"

namespace dw::shell {

namespace {

using dw::platform::ini::GetPrivateProfileString;
using dw::platform::ini::WritePrivateProfileString;

std::wstring Section(int32_t n) { return FormatW(L"AKDAT%d", n); }
std::wstring Int(int32_t value) { return FormatW(L"%d", value); }
std::wstring Real(double value) { return FormatW(L"%.*f", 13, value); }
// A limit the file can hold: finite, and its 13 decimals within what a settings value keeps (a
// longer text reads back cut, as another number).
bool FitsTheFile(double value) {
  return std::isfinite(value) && Real(value).size() <= dw::platform::ini::kMaxValueUnits;
}

// Numbers read the same under any locale the program runs in; text that is no number reads 0.
int32_t ReadInt(const std::wstring& text) {
  const long long value = dw::WcstollC(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}
double ReadReal(const std::wstring& text) { return dw::WcstodC(text.c_str(), nullptr); }

bool IsKnownMode(int32_t mode) {
  static constexpr int32_t kModes[] = {1, 2, 3, 11, 12, 13, 21};
  return std::find(std::begin(kModes), std::end(kModes), mode) != std::end(kModes);
}

// A control character (a NUL among them) cannot stand in a line of a settings file nor in a
// project file: the text that holds one is refused at the import, shown with the character as
// its code.
bool HoldsControlCharacter(const std::wstring& text) {
  return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace

std::wstring ShownWithControlCodes(const std::wstring& text) {
  std::wstring shown;
  for (const wchar_t c : text)
    shown += (c < 0x20 || c == 0x7F) ? FormatW(L"<0x%02X>", static_cast<unsigned>(c)) : std::wstring(1, c);
  return shown;
}

bool ExportAutoSettingFile(const CHxRetainAutoData& data, const std::wstring& path) {
  CHxRetainAutoRecList rules;
  data.GetRetainautolist(rules);
  rules.remove_if([](const CHxRetainAutoRec* rule) { return rule->GetID() < 0; });
  // A limit that is no number would be written as a word no reader takes back, one beyond some
  // 10^240 as more characters than a reader keeps.
  for (const CHxRetainAutoRec* rule : rules)
    if (!FitsTheFile(rule->get_Strange()) || !FitsTheFile(rule->get_Endrange())) return false;
  // The whole file in one rewrite: nothing of it is written when a key cannot be.
  dw::platform::ini::ProfileWriteBatch batch(path);
  if (!WritePrivateProfileString(L"AKControl", L"AKMax", Int(static_cast<int32_t>(rules.size())), path)) return false;
  int32_t n = 0;
  for (const CHxRetainAutoRec* rule : rules) {
    const std::wstring section = Section(++n);
    const std::pair<const wchar_t*, std::wstring> keys[] = {
        {L"ORDER", Int(rule->GetOrder())},
        {L"RAGRNAME", rule->get_Grname()},
        {L"RAMODE", Int(rule->get_Mode())},
        {L"RASTRANGE", Real(rule->get_Strange())},
        {L"RASTRANGEMODE", Int(rule->get_Strangemode())},
        {L"RAENDRANGE", Real(rule->get_Endrange())},
        {L"RAENDRANGEMODE", Int(rule->get_Endrangemode())},
        {L"RABASETX", rule->get_Basetx()},
        {L"RABASENUM", Int(rule->get_Basenum())},
        {L"RATEXT", rule->get_Text()},
    };
    for (const auto& [key, value] : keys)
      if (!WritePrivateProfileString(section, key, value, path)) return false;
  }
  return batch.Commit();
}

int32_t ImportAutoSettingFile(CHxRetainAutoData& data, const std::wstring& path,
                              std::vector<std::wstring>& duplicates, std::vector<std::wstring>* refused) {
  std::list<std::wstring> before;
  data.get_GrnameList(before);
  // The count comes from outside: a negative one reads as none, and no file is read beyond
  // kMaxAutoSettingSections sections, whatever it claims.
  const int32_t sections =
      std::clamp(dw::platform::ini::GetPrivateProfileInt(L"AKControl", L"AKMax", 0, path), 0, kMaxAutoSettingSections);
  int32_t added = 0;
  for (int32_t n = 1; n <= sections; ++n) {
    const std::wstring section = Section(n);
    auto read = [&](const wchar_t* key, const wchar_t* fallback) {
      return GetPrivateProfileString(section, key, fallback, path);
    };
    const std::wstring name = read(L"RAGRNAME", L"");
    if (name.empty()) continue;
    if (std::find(before.begin(), before.end(), name) != before.end()) {
      duplicates.push_back(name);
      continue;
    }
    // A criterion the program does not know counts as none.
    const std::wstring modeText = read(L"RAMODE", L"");
    if (modeText.empty()) continue;
    const int32_t mode = ReadInt(modeText);
    if (!IsKnownMode(mode)) continue;
    const std::wstring lowerText = read(L"RASTRANGE", L"0.0"), upperText = read(L"RAENDRANGE", L"0.0");
    const double lower = ReadReal(lowerText), upper = ReadReal(upperText);
    if (!FitsTheFile(lower) || !FitsTheFile(upper)) {
      if (refused != nullptr)
        refused->push_back(L"[" + section + L"] " +
                           (FitsTheFile(lower) ? L"RAENDRANGE=" + upperText : L"RASTRANGE=" + lowerText));
      continue;
    }
    const std::wstring baseText = read(L"RABASETX", L""), text = read(L"RATEXT", L"");
    const std::pair<const wchar_t*, const std::wstring*> texts[] = {
        {L"RAGRNAME", &name}, {L"RABASETX", &baseText}, {L"RATEXT", &text}};
    const auto held = std::find_if(std::begin(texts), std::end(texts),
                                   [](const auto& entry) { return HoldsControlCharacter(*entry.second); });
    if (held != std::end(texts)) {
      if (refused != nullptr) refused->push_back(L"[" + section + L"] " + held->first + L"=" + ShownWithControlCodes(*held->second));
      continue;
    }
    auto rule = std::make_unique<CHxRetainAutoRec>();
    rule->SetID(0);
    rule->SetOrder(ReadInt(read(L"ORDER", L"0")));
    rule->set_Grname(name);
    rule->set_Mode(mode);
    rule->set_Strange(lower);
    rule->set_Strangemode(ReadInt(read(L"RASTRANGEMODE", L"0")));
    rule->set_Endrange(upper);
    rule->set_Endrangemode(ReadInt(read(L"RAENDRANGEMODE", L"0")));
    rule->set_Basetx(baseText);
    rule->set_Basenum(ReadInt(read(L"RABASENUM", L"0")));
    rule->set_Text(text);
    data.AdoptRetainAutoRec(std::move(rule));
    ++added;
  }
  return added;
}

}  // namespace dw::shell
