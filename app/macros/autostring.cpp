// Auto string macro definitions: the leader texts with placeholders and decimals of one object
// kind, read and written.
#include "app/macros/autostring.h"

#include <stdexcept>
#include <typeinfo>

#include "app/macros/macro_settings_strings.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"

namespace ini = dw::platform::ini;
using dw::FormatW;
using dw::macros::LoadMacroString;

DW_IMPLEMENT_DYNCREATE(CAutostringMacroItem, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CAutostringMacroGroup, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CAutostringMacroIntersItem, CAutostringMacroGroup)
DW_IMPLEMENT_DYNCREATE(CAutostringMacroGlchangeItem, CAutostringMacroGroup)
DW_IMPLEMENT_DYNCREATE(CAutostringMacroLateralItem, CAutostringMacroGroup)
DW_IMPLEMENT_DYNCREATE(CAutostringMacroInqItem, CAutostringMacroGroup)
DW_IMPLEMENT_DYNCREATE(CAutostringMacroOutqItem, CAutostringMacroGroup)
DW_IMPLEMENT_DYNCREATE(CAutostring, dw::CObject)
DW_IMPLEMENT_DYNCREATE(CAutostringInters, CAutostring)
DW_IMPLEMENT_DYNCREATE(CAutostringGlchange, CAutostring)
DW_IMPLEMENT_DYNCREATE(CAutostringLateral, CAutostring)
DW_IMPLEMENT_DYNCREATE(CAutostringAreainq, CAutostring)
DW_IMPLEMENT_DYNCREATE(CAutostringFixinq, CAutostring)
DW_IMPLEMENT_DYNCREATE(CAutostringMountinq, CAutostring)
DW_IMPLEMENT_DYNCREATE(CAutostringOutq, CAutostring)

namespace {

std::wstring ReadText(const std::wstring& path, const std::wstring& section, const std::wstring& key) {
  return ini::GetPrivateProfileString(section, key, L"", path, dw::macros::kMaxMacroUnits);
}
int32_t ReadNumber(const std::wstring& path, const std::wstring& section, const std::wstring& key) {
  return ini::GetPrivateProfileInt(section, key, 0, path);
}
bool WriteText(const std::wstring& path, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) {
  return ini::WritePrivateProfileString(section, key, value, path);
}
bool WriteNumber(const std::wstring& path, const std::wstring& section, const std::wstring& key, int32_t value) {
  return WriteText(path, section, key, FormatW(L"%d", value));
}

// Item t of the group gets the keys made from the formats with t, and the text of id + t.
void SetGroup(CAutostringMacroGroup& group, const wchar_t* macroKey, const wchar_t* figKey, uint32_t firstId,
              int32_t fig) {
  for (int32_t t = 0; t < group.GetCount(); ++t)
    group.Set(t, FormatW(macroKey, t), FormatW(figKey, t), firstId != 0 ? LoadMacroString(firstId + t) : L"", fig);
}

// The shared-key group: every item's text, then item 0's digits alone.
bool WriteSharedDigitGroup(const CAutostringMacroGroup& group, const std::wstring& path, const std::wstring& section) {
  if (group.GetCount() == 0) return false;
  for (const CAutostringMacroItem& item : group.m_items)
    if (!WriteText(path, section, item.m_strMacroKey, item.m_strMacro)) return false;
  return WriteNumber(path, section, group.Item(0).m_strFigKey, group.Item(0).m_nFig);
}

template <class T>
const T& SameClass(const CAutostring& source) {
  const auto* same = dynamic_cast<const T*>(&source);
  if (same == nullptr) throw std::invalid_argument("a definition copies only from its own class");
  return *same;
}

}  // namespace

// ---- item

bool CAutostringMacroItem::operator==(const CAutostringMacroItem& other) const {
  return m_strMacroKey == other.m_strMacroKey && m_strFigKey == other.m_strFigKey && m_strMacro == other.m_strMacro &&
         m_nFig == other.m_nFig && m_nReserved == other.m_nReserved;
}

void CAutostringMacroItem::Clear() {
  m_strMacroKey.clear();
  m_strFigKey.clear();
  m_strMacro.clear();
  m_nFig = 0;
  m_nReserved = 0;
}

void CAutostringMacroItem::Copy(const CAutostringMacroItem& source) { *this = source; }

// ---- group

void CAutostringMacroGroup::Clear() {
  for (CAutostringMacroItem& item : m_items) item.Clear();
}

void CAutostringMacroGroup::Copy(const CAutostringMacroGroup& source) {
  if (source.m_items.size() < m_items.size()) throw std::invalid_argument("the source group has fewer items");
  for (std::size_t i = 0; i < m_items.size(); ++i) m_items[i].Copy(source.m_items[i]);
}

bool CAutostringMacroGroup::ReadProfile(const std::wstring& path, const std::wstring& section) {
  for (CAutostringMacroItem& item : m_items) {
    item.m_strMacro = ReadText(path, section, item.m_strMacroKey);
    item.m_nFig = ReadNumber(path, section, item.m_strFigKey);
  }
  return true;
}

bool CAutostringMacroGroup::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  for (const CAutostringMacroItem& item : m_items) {
    if (!WriteText(path, section, item.m_strMacroKey, item.m_strMacro)) return false;
    if (!WriteNumber(path, section, item.m_strFigKey, item.m_nFig)) return false;
  }
  return true;
}

CAutostringMacroItem& CAutostringMacroGroup::Item(int32_t index) {
  if (index < 0 || index >= GetCount()) throw std::invalid_argument("item index outside the group");
  return m_items[static_cast<std::size_t>(index)];
}

const CAutostringMacroItem& CAutostringMacroGroup::Item(int32_t index) const {
  if (index < 0 || index >= GetCount()) throw std::invalid_argument("item index outside the group");
  return m_items[static_cast<std::size_t>(index)];
}

void CAutostringMacroGroup::Set(int32_t index, const std::wstring& macroKey, const std::wstring& figKey,
                                const std::wstring& macro, int32_t fig) {
  CAutostringMacroItem& item = Item(index);
  item.m_strMacroKey = macroKey;
  item.m_strFigKey = figKey;
  item.m_strMacro = macro;
  item.m_nFig = fig;
  item.m_nReserved = 0;
}

// ---- base definition

void CAutostring::SetDefault() {
  m_strName.clear();
  m_bDeleted = false;
  m_nReserved = 0;
}

void CAutostring::CopyBase(const CAutostring& source) {
  m_nKind = source.m_nKind;
  m_strName = source.m_strName;
  m_bDeleted = source.m_bDeleted;
  m_nReserved = source.m_nReserved;
}

void CAutostring::Copy(const CAutostring& source) { CopyBase(source); }

std::unique_ptr<CAutostring> CAutostring::Clone() const { return std::unique_ptr<CAutostring>(new CAutostring(*this)); }

bool CAutostring::ReadSection(const std::wstring& path, const std::wstring& section) {
  m_strName = ReadText(path, section, L"Name");
  return true;
}

bool CAutostring::WriteSection(const std::wstring& path, const std::wstring& section) const {
  return WriteText(path, section, L"Name", m_strName);
}

bool CAutostring::BaseEquals(const CAutostring& other) const {
  return m_nKind == other.m_nKind && m_strName == other.m_strName && m_bDeleted == other.m_bDeleted &&
         m_nReserved == other.m_nReserved;
}

bool CAutostring::Equals(const CAutostring& other) const {
  return typeid(*this) == typeid(other) && BaseEquals(other);
}

// The copy operations of a definition class: the base fields, then the class's own.
#define DW_AUTOSTRING_COPYING(cls)                                                                    \
  cls::cls(const cls& other) : CAutostring(other) { Copy(other); }                                    \
  cls& cls::operator=(const cls& other) {                                                             \
    Copy(other);                                                                                      \
    return *this;                                                                                     \
  }                                                                                                   \
  std::unique_ptr<CAutostring> cls::Clone() const { return std::make_unique<cls>(*this); }

// ---- underground facility

CAutostringInters::CAutostringInters() {
  m_nKind = 1;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringInters)

void CAutostringInters::SetKeys() {
  SetGroup(m_grpType, L"Type%dMacro", L"IntDistFig", 0, 0);
  SetGroup(m_grpLevel0, L"Type%dLevel0Macro", L"Type%dLevel0Fig", 0, 0);
  SetGroup(m_grpLevel1, L"Type%dLevel1Macro", L"Type%dLevel1Fig", 0, 0);
  SetGroup(m_grpShape0, L"Type%dShape0Macro", L"Type%dShape0Fig", 0, 0);
  SetGroup(m_grpShape1, L"Type%dShape1Macro", L"Type%dShape1Fig", 0, 0);
  SetGroup(m_grpShape2, L"Type%dShape2Macro", L"Type%dShape2Fig", 0, 0);
  SetGroup(m_grpShape3, L"Type%dShape3Macro", L"Type%dShape3Fig", 0, 0);
}

void CAutostringInters::SetDefault() {
  CAutostring::SetDefault();
  m_strName = LoadMacroString(3033);
  SetGroup(m_grpType, L"Type%dMacro", L"IntDistFig", 3034, 0);
  SetGroup(m_grpLevel0, L"Type%dLevel0Macro", L"Type%dLevel0Fig", 3041, 2);
  SetGroup(m_grpLevel1, L"Type%dLevel1Macro", L"Type%dLevel1Fig", 3048, 2);
  SetGroup(m_grpShape0, L"Type%dShape0Macro", L"Type%dShape0Fig", 3069, 0);
  SetGroup(m_grpShape1, L"Type%dShape1Macro", L"Type%dShape1Fig", 3076, 0);
  SetGroup(m_grpShape2, L"Type%dShape2Macro", L"Type%dShape2Fig", 3083, 0);
  SetGroup(m_grpShape3, L"Type%dShape3Macro", L"Type%dShape3Fig", 3090, 0);
  m_strShapeXText = LoadMacroString(3097);
}

void CAutostringInters::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringInters>(source);
  CopyBase(from);
  m_grpType.Copy(from.m_grpType);
  m_grpLevel0.Copy(from.m_grpLevel0);
  m_grpLevel1.Copy(from.m_grpLevel1);
  m_grpShape0.Copy(from.m_grpShape0);
  m_grpShape1.Copy(from.m_grpShape1);
  m_grpShape2.Copy(from.m_grpShape2);
  m_grpShape3.Copy(from.m_grpShape3);
  m_strShapeXText = from.m_strShapeXText;
}

bool CAutostringInters::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringInters*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpType == o->m_grpType && m_grpLevel0 == o->m_grpLevel0 &&
         m_grpLevel1 == o->m_grpLevel1 && m_grpShape0 == o->m_grpShape0 && m_grpShape1 == o->m_grpShape1 &&
         m_grpShape2 == o->m_grpShape2 && m_grpShape3 == o->m_grpShape3 && m_strShapeXText == o->m_strShapeXText;
}

bool CAutostringInters::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpType.m_items.front().m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  for (CAutostringMacroGroup* group :
       {static_cast<CAutostringMacroGroup*>(&m_grpType), static_cast<CAutostringMacroGroup*>(&m_grpLevel0),
        static_cast<CAutostringMacroGroup*>(&m_grpLevel1), static_cast<CAutostringMacroGroup*>(&m_grpShape0),
        static_cast<CAutostringMacroGroup*>(&m_grpShape1), static_cast<CAutostringMacroGroup*>(&m_grpShape2),
        static_cast<CAutostringMacroGroup*>(&m_grpShape3)})
    group->ReadProfile(path, section);
  m_strShapeXText = ReadText(path, section, L"ShapeXText");
  return true;
}

bool CAutostringInters::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  if (!WriteSharedDigitGroup(m_grpType, path, section)) return false;
  for (const CAutostringMacroGroup* group :
       {static_cast<const CAutostringMacroGroup*>(&m_grpLevel0), static_cast<const CAutostringMacroGroup*>(&m_grpLevel1),
        static_cast<const CAutostringMacroGroup*>(&m_grpShape0), static_cast<const CAutostringMacroGroup*>(&m_grpShape1),
        static_cast<const CAutostringMacroGroup*>(&m_grpShape2), static_cast<const CAutostringMacroGroup*>(&m_grpShape3)})
    if (!group->WriteProfile(path, section)) return false;
  return WriteText(path, section, L"ShapeXText", m_strShapeXText);
}

// ---- ground level change point

CAutostringGlchange::CAutostringGlchange() {
  m_nKind = 2;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringGlchange)

void CAutostringGlchange::SetKeys() {
  SetGroup(m_grpType, L"Gltype%dMacro", L"GlDistFig", 0, 0);
  SetGroup(m_grpLevel0, L"Gltype%dLevel0Macro", L"Gltype%dLevel0Fig", 0, 0);
  SetGroup(m_grpLevel1, L"Gltype%dLevel1Macro", L"Gltype%dLevel1Fig", 0, 0);
}

void CAutostringGlchange::SetDefault() {
  CAutostring::SetDefault();
  m_strName = LoadMacroString(3098);
  SetGroup(m_grpType, L"Gltype%dMacro", L"GlDistFig", 3099, 0);
  SetGroup(m_grpLevel0, L"Gltype%dLevel0Macro", L"Gltype%dLevel0Fig", 3102, 2);
  m_grpLevel0.Item(0).m_nFig = 1;
  SetGroup(m_grpLevel1, L"Gltype%dLevel1Macro", L"Gltype%dLevel1Fig", 3105, 1);
}

void CAutostringGlchange::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringGlchange>(source);
  CopyBase(from);
  m_grpType.Copy(from.m_grpType);
  m_grpLevel0.Copy(from.m_grpLevel0);
  m_grpLevel1.Copy(from.m_grpLevel1);
}

bool CAutostringGlchange::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringGlchange*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpType == o->m_grpType && m_grpLevel0 == o->m_grpLevel0 &&
         m_grpLevel1 == o->m_grpLevel1;
}

bool CAutostringGlchange::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpType.m_items.front().m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  m_grpType.ReadProfile(path, section);
  m_grpLevel0.ReadProfile(path, section);
  m_grpLevel1.ReadProfile(path, section);
  return true;
}

bool CAutostringGlchange::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  if (!WriteSharedDigitGroup(m_grpType, path, section)) return false;
  return m_grpLevel0.WriteProfile(path, section) && m_grpLevel1.WriteProfile(path, section);
}

// ---- house connection

CAutostringLateral::CAutostringLateral() {
  m_nKind = 3;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringLateral)

void CAutostringLateral::SetKeys() {
  m_grpMain.Set(0, L"LateralMacro", L"LaDistFig", m_grpMain.Item(0).m_strMacro, m_grpMain.Item(0).m_nFig);
  m_grpLevel0.Set(0, L"LaLevel0Macro", L"LaLevel0Fig", m_grpLevel0.Item(0).m_strMacro, m_grpLevel0.Item(0).m_nFig);
  m_grpLevel1.Set(0, L"LaLevel1Macro", L"LaLevel1Fig", m_grpLevel1.Item(0).m_strMacro, m_grpLevel1.Item(0).m_nFig);
  m_grpLevel2.Set(0, L"LaLevel2Macro", L"LaLevel2Fig", m_grpLevel2.Item(0).m_strMacro, m_grpLevel2.Item(0).m_nFig);
}

void CAutostringLateral::SetDefault() {
  CAutostring::SetDefault();
  m_strName = LoadMacroString(3108);
  m_grpMain.Set(0, L"LateralMacro", L"LaDistFig", LoadMacroString(3109), 1);
  m_grpLevel0.Set(0, L"LaLevel0Macro", L"LaLevel0Fig", LoadMacroString(3110), 1);
  m_grpLevel1.Set(0, L"LaLevel1Macro", L"LaLevel1Fig", LoadMacroString(3111), 1);
  m_grpLevel2.Set(0, L"LaLevel2Macro", L"LaLevel2Fig", LoadMacroString(3112), 1);
  m_nShapeFig = 0;
}

void CAutostringLateral::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringLateral>(source);
  CopyBase(from);
  m_grpMain.Copy(from.m_grpMain);
  m_grpLevel0.Copy(from.m_grpLevel0);
  m_grpLevel1.Copy(from.m_grpLevel1);
  m_grpLevel2.Copy(from.m_grpLevel2);
  m_nShapeFig = from.m_nShapeFig;
}

bool CAutostringLateral::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringLateral*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpMain == o->m_grpMain && m_grpLevel0 == o->m_grpLevel0 &&
         m_grpLevel1 == o->m_grpLevel1 && m_grpLevel2 == o->m_grpLevel2 && m_nShapeFig == o->m_nShapeFig;
}

bool CAutostringLateral::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpMain.Item(0).m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  m_grpMain.ReadProfile(path, section);
  m_grpLevel0.ReadProfile(path, section);
  m_grpLevel1.ReadProfile(path, section);
  m_grpLevel2.ReadProfile(path, section);
  m_nShapeFig = ReadNumber(path, section, L"LaShapeFig");
  return true;
}

bool CAutostringLateral::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  for (const CAutostringMacroGroup* group : {&m_grpMain, &m_grpLevel0, &m_grpLevel1, &m_grpLevel2})
    if (!group->WriteProfile(path, section)) return false;
  WriteNumber(path, section, L"LaShapeFig", m_nShapeFig);
  return true;
}

// ---- out-of-area inflow

CAutostringAreainq::CAutostringAreainq() {
  m_nKind = 4;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringAreainq)

void CAutostringAreainq::SetKeys() {
  m_grpMain.Set(0, L"AreainqMacro", L"AreainqAreaFig", m_grpMain.Item(0).m_strMacro, m_grpMain.Item(0).m_nFig);
}

void CAutostringAreainq::SetDefault() {
  CAutostring::SetDefault();
  m_strName = LoadMacroString(3115);
  m_grpMain.Set(0, L"AreainqMacro", L"AreainqAreaFig", LoadMacroString(3116), 4);
  m_nInvFig = 3;
  m_nTimeFig = 2;
  m_nLengFig = 3;
  m_nShapeFig = 0;
  m_strShapeXText = LoadMacroString(3117);
}

void CAutostringAreainq::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringAreainq>(source);
  CopyBase(from);
  m_grpMain.Copy(from.m_grpMain);
  m_nInvFig = from.m_nInvFig;
  m_nTimeFig = from.m_nTimeFig;
  m_nLengFig = from.m_nLengFig;
  m_nShapeFig = from.m_nShapeFig;
  m_strShapeXText = from.m_strShapeXText;
}

bool CAutostringAreainq::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringAreainq*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpMain == o->m_grpMain && m_nInvFig == o->m_nInvFig &&
         m_nTimeFig == o->m_nTimeFig && m_nLengFig == o->m_nLengFig && m_nShapeFig == o->m_nShapeFig &&
         m_strShapeXText == o->m_strShapeXText;
}

bool CAutostringAreainq::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpMain.Item(0).m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  m_grpMain.ReadProfile(path, section);
  m_nInvFig = ReadNumber(path, section, L"AreainqInvFig");
  m_nTimeFig = ReadNumber(path, section, L"AreainqTimeFig");
  m_nLengFig = ReadNumber(path, section, L"AreainqLengFig");
  m_nShapeFig = ReadNumber(path, section, L"AreainqShapeFig");
  m_strShapeXText = ReadText(path, section, L"ShapeXText");
  return true;
}

bool CAutostringAreainq::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  if (!m_grpMain.WriteProfile(path, section)) return false;
  WriteNumber(path, section, L"AreainqInvFig", m_nInvFig);
  WriteNumber(path, section, L"AreainqTimeFig", m_nTimeFig);
  WriteNumber(path, section, L"AreainqLengFig", m_nLengFig);
  WriteNumber(path, section, L"AreainqShapeFig", m_nShapeFig);
  return WriteText(path, section, L"ShapeXText", m_strShapeXText);
}

// ---- fixed-quantity inflow

CAutostringFixinq::CAutostringFixinq() {
  m_nKind = 5;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringFixinq)

void CAutostringFixinq::SetKeys() {
  m_grpMain.Set(0, L"FixinqMacro", L"FixinqQrFig", m_grpMain.Item(0).m_strMacro, m_grpMain.Item(0).m_nFig);
}

void CAutostringFixinq::SetDefault() {
  CAutostring::SetDefault();
  m_strName = LoadMacroString(3118);
  m_grpMain.Set(0, L"FixinqMacro", L"FixinqQrFig", LoadMacroString(3119), 4);
  m_nInvFig = 3;
  m_nShapeFig = 0;
  m_strShapeXText = LoadMacroString(3120);
}

void CAutostringFixinq::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringFixinq>(source);
  CopyBase(from);
  m_grpMain.Copy(from.m_grpMain);
  m_nInvFig = from.m_nInvFig;
  m_nShapeFig = from.m_nShapeFig;
  m_strShapeXText = from.m_strShapeXText;
}

bool CAutostringFixinq::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringFixinq*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpMain == o->m_grpMain && m_nInvFig == o->m_nInvFig &&
         m_nShapeFig == o->m_nShapeFig && m_strShapeXText == o->m_strShapeXText;
}

bool CAutostringFixinq::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpMain.Item(0).m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  m_grpMain.ReadProfile(path, section);
  m_nInvFig = ReadNumber(path, section, L"FixinqInvFig");
  m_nShapeFig = ReadNumber(path, section, L"FixinqShapeFig");
  m_strShapeXText = ReadText(path, section, L"ShapeXText");
  return true;
}

bool CAutostringFixinq::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  if (!m_grpMain.WriteProfile(path, section)) return false;
  WriteNumber(path, section, L"FixinqInvFig", m_nInvFig);
  WriteNumber(path, section, L"FixinqShapeFig", m_nShapeFig);
  return WriteText(path, section, L"ShapeXText", m_strShapeXText);
}

// ---- mountain inflow

CAutostringMountinq::CAutostringMountinq() {
  m_nKind = 6;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringMountinq)

void CAutostringMountinq::SetKeys() {
  m_grpMain.Set(0, L"MountinqMacro", L"MountinqAreaFig", m_grpMain.Item(0).m_strMacro, m_grpMain.Item(0).m_nFig);
}

void CAutostringMountinq::SetDefault() {
  CAutostring::SetDefault();
  m_strName = LoadMacroString(3121);
  m_grpMain.Set(0, L"MountinqMacro", L"MountinqAreaFig", LoadMacroString(3122), 4);
  m_nLengFig = m_nSlantFig = m_nRratioFig = m_nLratioFig = 3;
}

void CAutostringMountinq::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringMountinq>(source);
  CopyBase(from);
  m_grpMain.Copy(from.m_grpMain);
  m_nLengFig = from.m_nLengFig;
  m_nSlantFig = from.m_nSlantFig;
  m_nRratioFig = from.m_nRratioFig;
  m_nLratioFig = from.m_nLratioFig;
}

bool CAutostringMountinq::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringMountinq*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpMain == o->m_grpMain && m_nLengFig == o->m_nLengFig &&
         m_nSlantFig == o->m_nSlantFig && m_nRratioFig == o->m_nRratioFig && m_nLratioFig == o->m_nLratioFig;
}

bool CAutostringMountinq::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpMain.Item(0).m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  m_grpMain.ReadProfile(path, section);
  m_nLengFig = ReadNumber(path, section, L"MountinqLengFig");
  m_nSlantFig = ReadNumber(path, section, L"MountinqSlantFig");
  m_nRratioFig = ReadNumber(path, section, L"MountinqRratioFig");
  m_nLratioFig = ReadNumber(path, section, L"MountinqLratioFig");
  return true;
}

bool CAutostringMountinq::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  if (!m_grpMain.WriteProfile(path, section)) return false;
  WriteNumber(path, section, L"MountinqLengFig", m_nLengFig);
  WriteNumber(path, section, L"MountinqSlantFig", m_nSlantFig);
  WriteNumber(path, section, L"MountinqRratioFig", m_nRratioFig);
  WriteNumber(path, section, L"MountinqLratioFig", m_nLratioFig);
  return true;
}

// ---- outflows

CAutostringOutq::CAutostringOutq() {
  m_nKind = kFixedOutflow;
  SetDefault();
}
DW_AUTOSTRING_COPYING(CAutostringOutq)

void CAutostringOutq::SetKeys() {
  m_grpMain.Set(0, L"OutqMacro", L"OutqQrFig", m_grpMain.Item(0).m_strMacro, m_grpMain.Item(0).m_nFig);
}

void CAutostringOutq::SetDefault() { SetDefault(m_nKind); }

void CAutostringOutq::SetDefault(int32_t kind) {
  CAutostring::SetDefault();
  const bool regional = kind == kRegionalOutflow;
  m_strName = LoadMacroString(regional ? 3133 : 3123);
  m_grpMain.Set(0, L"OutqMacro", L"OutqQrFig", LoadMacroString(regional ? 3134 : 3124), 4);
  m_nInvFig = 3;
  m_nShapeFig = 0;
  m_strShapeXText = LoadMacroString(regional ? 3135 : 3125);
}

void CAutostringOutq::Copy(const CAutostring& source) {
  const auto& from = SameClass<CAutostringOutq>(source);
  CopyBase(from);
  m_grpMain.Copy(from.m_grpMain);
  m_nInvFig = from.m_nInvFig;
  m_nShapeFig = from.m_nShapeFig;
  m_strShapeXText = from.m_strShapeXText;
}

bool CAutostringOutq::Equals(const CAutostring& other) const {
  const auto* o = dynamic_cast<const CAutostringOutq*>(&other);
  return o != nullptr && BaseEquals(other) && m_grpMain == o->m_grpMain && m_nInvFig == o->m_nInvFig &&
         m_nShapeFig == o->m_nShapeFig && m_strShapeXText == o->m_strShapeXText;
}

bool CAutostringOutq::ReadProfile(const std::wstring& path, const std::wstring& section) {
  if (m_grpMain.Item(0).m_strMacroKey.empty()) SetKeys();
  m_strName = ReadText(path, section, L"Name");
  m_grpMain.ReadProfile(path, section);
  m_nInvFig = ReadNumber(path, section, L"OutqInvFig");
  m_nShapeFig = ReadNumber(path, section, L"OutqShapeFig");
  m_strShapeXText = ReadText(path, section, L"ShapeXText");
  return true;
}

bool CAutostringOutq::WriteProfile(const std::wstring& path, const std::wstring& section) const {
  if (!WriteText(path, section, L"Name", m_strName)) return false;
  if (!m_grpMain.WriteProfile(path, section)) return false;
  WriteNumber(path, section, L"OutqInvFig", m_nInvFig);
  WriteNumber(path, section, L"OutqShapeFig", m_nShapeFig);
  return WriteText(path, section, L"ShapeXText", m_strShapeXText);
}

#undef DW_AUTOSTRING_COPYING
