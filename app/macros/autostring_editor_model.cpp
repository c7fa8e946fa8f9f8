// The rules of the per-kind auto string editors without a window: the working copy, restore, the OK
// check.
#include "app/macros/autostring_editor_model.h"

#include <stdexcept>

#include "app/macros/autostring_settings.h"
#include "app/macros/macro_settings_strings.h"

namespace dw::macros {

namespace {

constexpr AutostringEditorKind kEditorKinds[] = {
    {841, L"CAutostringSetIntersDlg", L"IntersDefaultNote", L"自動文字列マクロ設定(地下埋設物)",
     L"Auto string macro settings(Underground facility)"},
    {842, L"CAutostringSetGlchangeDlg", L"GlchangeDefaultNote", L"自動文字列マクロ設定(地盤高変化点)",
     L"Auto string macro settings(Ground level change point)"},
    {843, L"CAutostringSetLateralDlg", L"LateralDefaultNote", L"自動文字列マクロ設定(取付管)",
     L"Auto string macro settings(House connection)"},
    {844, L"CAutostringSetAreaInqDlg", L"AreainqDefaultNote", L"自動文字列マクロ設定(区域外流入)",
     L"Auto string macro settings(Out-of-area inflow)"},
    {845, L"CAutostringSetFixInqDlg", L"FixinqDefaultNote", L"自動文字列マクロ設定(固定流入)",
     L"Auto string macro settings(Fixed quantity inflow)"},
    {846, L"CAutostringSetMountInqDlg", L"MountinqDefaultNote", L"自動文字列マクロ設定(山地流入)",
     L"Auto string macro settings(Mountain inflow)"},
    {847, L"CAutostringSetOutqDlg", L"OutqDefaultNote", L"自動文字列マクロ設定(固定流出)",
     L"Auto string macro settings(Fixed outflow)"},
    // The regional outflow's caption is string 3250, set at run time.
    {847, L"CAutostringSetAreaoutqDlg", L"AreaoutqDefaultNote", nullptr, nullptr},
};

template <class T>
T& As(CAutostring& definition) {
  return dynamic_cast<T&>(definition);
}

AutostringField Text(int32_t id, std::function<std::wstring&(CAutostring&)> text) { return {id, std::move(text), {}}; }
AutostringField Digits(int32_t id, std::function<int32_t&(CAutostring&)> digits) { return {id, {}, std::move(digits)}; }

// The text boxes of a group's items from firstText on, and its digit boxes from firstDigits on
// (0: none).
using GroupOf = CAutostringMacroGroup& (*)(CAutostring&);
void AddGroup(std::vector<AutostringField>& fields, GroupOf group, int32_t count, int32_t firstText,
              int32_t firstDigits) {
  for (int32_t i = 0; i < count; ++i)
    fields.push_back(Text(firstText + i, [group, i](CAutostring& d) -> std::wstring& { return group(d).Item(i).m_strMacro; }));
  if (firstDigits == 0) return;
  for (int32_t i = 0; i < count; ++i)
    fields.push_back(Digits(firstDigits + i, [group, i](CAutostring& d) -> int32_t& { return group(d).Item(i).m_nFig; }));
}

#define DW_GROUP_OF(cls, member) [](CAutostring& d) -> CAutostringMacroGroup& { return As<cls>(d).member; }

std::function<std::wstring&(CAutostring&)> Name() {
  return [](CAutostring& d) -> std::wstring& { return d.m_strName; };
}

template <class T>
std::function<int32_t&(CAutostring&)> Member(int32_t T::*member) {
  return [member](CAutostring& d) -> int32_t& { return As<T>(d).*member; };
}

std::function<int32_t&(CAutostring&)> FirstDigits(GroupOf group) {
  return [group](CAutostring& d) -> int32_t& { return group(d).Item(0).m_nFig; };
}

}  // namespace

const AutostringEditorKind& EditorKindOf(uint32_t kindCode) {
  const int32_t index = KindIndexOfCode(kindCode);
  if (index < 0) throw std::invalid_argument("unknown auto string kind");
  // The editors stand in the order of the kinds' numbers (7 fixed, 8 regional outflow).
  return kEditorKinds[kAutostringKinds[index].kind - 1];
}

std::vector<AutostringField> AutostringFields(uint32_t kindCode) {
  std::vector<AutostringField> fields;
  using I = CAutostringInters;
  using G = CAutostringGlchange;
  using L = CAutostringLateral;
  using A = CAutostringAreainq;
  using F = CAutostringFixinq;
  using M = CAutostringMountinq;
  using O = CAutostringOutq;
  switch (kindCode) {
    case IDS_KIND_INTERS:
      fields.push_back(Text(10001, Name()));
      AddGroup(fields, DW_GROUP_OF(I, m_grpType), 7, 10354, 0);
      fields.push_back(Digits(10361, FirstDigits(DW_GROUP_OF(I, m_grpType))));
      AddGroup(fields, DW_GROUP_OF(I, m_grpLevel0), 7, 10087, 10312);
      AddGroup(fields, DW_GROUP_OF(I, m_grpLevel1), 7, 10094, 10319);
      AddGroup(fields, DW_GROUP_OF(I, m_grpShape0), 7, 10101, 10326);
      AddGroup(fields, DW_GROUP_OF(I, m_grpShape1), 7, 10108, 10333);
      AddGroup(fields, DW_GROUP_OF(I, m_grpShape2), 7, 10115, 10340);
      AddGroup(fields, DW_GROUP_OF(I, m_grpShape3), 7, 10122, 10347);
      break;
    case IDS_KIND_GLCHANGE:
      fields.push_back(Text(10362, Name()));
      AddGroup(fields, DW_GROUP_OF(G, m_grpType), 3, 10363, 0);
      fields.push_back(Digits(10366, FirstDigits(DW_GROUP_OF(G, m_grpType))));
      AddGroup(fields, DW_GROUP_OF(G, m_grpLevel0), 3, 10367, 10078);
      AddGroup(fields, DW_GROUP_OF(G, m_grpLevel1), 3, 10084, 10081);
      break;
    case IDS_KIND_LATERAL:
      fields.push_back(Text(10370, Name()));
      AddGroup(fields, DW_GROUP_OF(L, m_grpMain), 1, 10371, 10372);
      AddGroup(fields, DW_GROUP_OF(L, m_grpLevel0), 1, 10373, 10374);
      AddGroup(fields, DW_GROUP_OF(L, m_grpLevel1), 1, 10375, 10376);
      AddGroup(fields, DW_GROUP_OF(L, m_grpLevel2), 1, 10377, 10378);
      fields.push_back(Digits(10396, Member<L>(&L::m_nShapeFig)));
      break;
    case IDS_KIND_AREAINQ:
      fields.push_back(Text(10510, Name()));
      AddGroup(fields, DW_GROUP_OF(A, m_grpMain), 1, 10511, 10379);
      fields.push_back(Digits(10380, Member<A>(&A::m_nInvFig)));
      fields.push_back(Digits(10381, Member<A>(&A::m_nTimeFig)));
      fields.push_back(Digits(10382, Member<A>(&A::m_nLengFig)));
      fields.push_back(Digits(10396, Member<A>(&A::m_nShapeFig)));
      break;
    case IDS_KIND_FIXINQ:
      fields.push_back(Text(10383, Name()));
      AddGroup(fields, DW_GROUP_OF(F, m_grpMain), 1, 10384, 10385);
      fields.push_back(Digits(10386, Member<F>(&F::m_nInvFig)));
      fields.push_back(Digits(10396, Member<F>(&F::m_nShapeFig)));
      break;
    case IDS_KIND_MOUNTINQ:
      fields.push_back(Text(10387, Name()));
      AddGroup(fields, DW_GROUP_OF(M, m_grpMain), 1, 10388, 10389);
      fields.push_back(Digits(10390, Member<M>(&M::m_nLengFig)));
      fields.push_back(Digits(10391, Member<M>(&M::m_nSlantFig)));
      fields.push_back(Digits(10392, Member<M>(&M::m_nRratioFig)));
      fields.push_back(Digits(10393, Member<M>(&M::m_nLratioFig)));
      break;
    case IDS_KIND_OUTQ:
    case IDS_KIND_AREAOUTQ:
      fields.push_back(Text(10387, Name()));
      AddGroup(fields, DW_GROUP_OF(O, m_grpMain), 1, 10388, 10394);
      fields.push_back(Digits(10395, Member<O>(&O::m_nInvFig)));
      fields.push_back(Digits(10396, Member<O>(&O::m_nShapeFig)));
      break;
    default: throw std::invalid_argument("unknown auto string kind");
  }
  return fields;
}

CAutostringEditModel::CAutostringEditModel(uint32_t kindCode, bool isNew)
    : m_nKindCode(kindCode),
      m_bNew(isNew),
      m_autostring(NewAutostring(kindCode)),
      m_autostringInit(NewAutostring(kindCode)),
      m_autostringDefault(NewAutostring(kindCode)) {
  if (!m_autostring) throw std::invalid_argument("unknown auto string kind");
}

void CAutostringEditModel::SetAutostring(const CAutostring& definition) { m_autostring->Copy(definition); }

void CAutostringEditModel::Open(const std::wstring& settingFile) {
  if (m_bNew) {
    m_autostringDefault->ReadSection(settingFile, EditorKindOf(m_nKindCode).defaultSection);
  } else {
    m_autostringInit->Copy(*m_autostring);
  }
}

void CAutostringEditModel::Restore() { m_autostring->Copy(m_bNew ? *m_autostringDefault : *m_autostringInit); }

uint32_t CAutostringEditModel::CheckForOk() const {
  return m_autostring->m_strName.empty() ? static_cast<uint32_t>(IDS_ENTER_SETUP_NAME) : 0u;
}

#undef DW_GROUP_OF

}  // namespace dw::macros
