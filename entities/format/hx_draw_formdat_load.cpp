// Opening a drawing-format file into the format object, and bringing the values of a format
// written by an older version to their present meaning.
#include <list>
#include <memory>

#include "entities/format/hx_draw_formdat.h"
#include "keeper/store/object_manager.h"

bool CHxDrawFormdat::Load(const std::wstring& path) {
  std::wstring errorText;
  return Load(path, errorText);
}

bool CHxDrawFormdat::Load(const std::wstring& path, std::wstring& errorText) {
  errorText.clear();
  std::list<std::unique_ptr<CPipeObject>> records;
  if (!CObjectManager::ReadDrawformdat(path, records, errorText, true)) return false;
  const auto* record = records.empty() ? nullptr : dynamic_cast<const CDrawformdat*>(records.front().get());
  if (!record) return false;
  // Initialize clears the base's order, extra word and state, never id or bound record.
  Initialize(record->GetSubAttribute());
  UpConversion(VERSION_CURRENT, record->GetSubAttribute(), false);
  return true;
}

bool CHxDrawFormdat::UpConversion(OBJECT_VERSION, bool flush) {
  const auto* record = dynamic_cast<const CDrawformdat*>(object());
  if (!record) return false;
  // The map is shared copy-on-write: a flush below replaces the record's map, not this copy.
  const dw::CAttributeMap map = record->GetSubAttribute();
  return UpConversion(VERSION_CURRENT, map, flush);
}

bool CHxDrawFormdat::UpConversion(OBJECT_VERSION, const dw::CAttributeMap& map, bool flush) {
  stCONVERTINFO info;
  info.noOpenpipetop = !map.Contains(L"openpipetop");
  info.noLvlmemotxbase = !map.Contains(L"lvlmemotxbase");
  info.noRtablerfracex = !map.Contains(L"rtablerfracex");
  info.noDrawcodezeromholeline = !map.Contains(L"drawcodezeromholeline");
  info.noDrawcodezeromhole = !map.Contains(L"drawcodezeromhole");
  if (!info.noOpenpipetop && !info.noLvlmemotxbase && !info.noRtablerfracex && !info.noDrawcodezeromholeline &&
      !info.noDrawcodezeromhole)
    return false;
  const bool changed = UpConversion(VERSION_CURRENT, info);
  if (changed && flush) this->flush();
  return changed;
}

bool CHxDrawFormdat::UpConversion(OBJECT_VERSION version, const stCONVERTINFO& info) {
  bool changed = false;
  if (version >= VERSION_1 && info.noOpenpipetop) {
    SetOpenpipetop(false);
    changed = true;
  }
  if (version >= VERSION_2 && info.noLvlmemotxbase) {
    // The memo texts and the leader margins got separate settings for ground and lateral
    // leaders; both start from the one margin of before.
    SetLvlmemotxbase(1);
    SetIleadmargl(GetIleadmar());
    SetIleadmarla(GetIleadmar());
    changed = true;
  }
  if (version >= VERSION_3 && info.noRtablerfracex) {
    SetRtablerfracex(GetRtablerfrac());
    SetMleadrfracex(GetMleadrfrac());
    CLdrLowerData::CLdrTextData& text = m_ldrLower.GetLdrTextData();
    text.SetLleadrfracex(text.GetLleadrfrac());
    changed = true;
  }
  // The defaults of Initialize() already are the converted code-zero manhole settings.
  if (version >= VERSION_4 && info.noDrawcodezeromholeline) changed = true;
  if (version >= VERSION_5 && info.noDrawcodezeromhole && !info.noDrawcodezeromholeline) {
    if (!GetSettingcodezeromholebeltline()) SetDrawcodezeromhole(GetDrawcodezeromholebeltline());
    changed = true;
  }
  return changed;
}
