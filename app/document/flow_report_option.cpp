// The output options of a flow-report layout: its settings in the layout and project records, and
// the format workbooks.
#include "app/document/flow_report_option.h"

#include <cwctype>

#include "app/document/sheet_ports.h"
#include "base/numeric/compare.h"
#include "entities/holder/hx_sheet.h"
#include "entities/network/hx_project.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// The limits of a filter count as equal within this.
constexpr double kSheetFilterTolerance = 1e-5;
// Passed along with each of the three limits in WriteToRecord; the wrapper's setters in
// WriteToSheetArang take the bare values.
constexpr int32_t kSheetFilterDigits = 13;

// One integer option: its key and its accessors on the project's and on a layout's wrapper.
struct SheetOptionAccess {
  const wchar_t* key;
  int32_t (CHxProject::*projectGet)() const;
  // A setter is reached through a lambda without captures, which converts to this plain pointer
  // whatever the real setter returns. The getters are member pointers, so their signature must
  // match exactly.
  void (*projectSet)(CHxProject&, int32_t);
  int32_t (CHxSheetArang::*layoutGet)() const;
  void (*layoutSet)(CHxSheetArang&, int32_t);
};

// Builds the accessor names from one word: Sheetrorder gives GetSheetrorder and SetSheetrorder on
// both wrappers, so a row can't mix two options' accessors. The key is typed separately and has to
// be matched by hand.
#define DW_SHEET_OPTION(Name, key)                                                                  \
  SheetOptionAccess {                                                                               \
    key, &CHxProject::Get##Name, [](CHxProject& p, int32_t v) { p.Set##Name(v); },                  \
        &CHxSheetArang::Get##Name, [](CHxSheetArang& a, int32_t v) { a.Set##Name(v); }              \
  }

// Row i belongs to values[i], so the rows must stay in the order of CDataSheetOption::Field; two
// swapped rows would still compile. A missing row would leave null pointers at the end of the
// table, which the loops below would then use.
const SheetOptionAccess kSheetOptionFields[CDataSheetOption::kFieldCount] = {
    DW_SHEET_OPTION(Sheetrorder, L"sheetrorder"),       DW_SHEET_OPTION(Sheetouttype, L"sheetouttype"),
    DW_SHEET_OPTION(Sheettorec, L"sheettorec"),         DW_SHEET_OPTION(Sheetfinqrec, L"sheetfinqrec"),
    DW_SHEET_OPTION(Sheetoinqrec, L"sheetoinqrec"),     DW_SHEET_OPTION(Sheetoutqrec, L"sheetoutqrec"),
    DW_SHEET_OPTION(Sheetoutarec, L"sheetoutarec"),     DW_SHEET_OPTION(Sheetiinqrec, L"sheetiinqrec"),
    DW_SHEET_OPTION(Sheetqrfig, L"sheetqrfig"),         DW_SHEET_OPTION(Sheetstepfig, L"sheetstepfig"),
    DW_SHEET_OPTION(Sheetgapfig, L"sheetgapfig"),       DW_SHEET_OPTION(Sheetwlinefig, L"sheetwlinefig"),
    DW_SHEET_OPTION(Sheetrealve, L"sheetrealve"),       DW_SHEET_OPTION(Sheetqrall, L"sheetqrall"),
    DW_SHEET_OPTION(Sheetrarea, L"sheetrarea"),         DW_SHEET_OPTION(Sheethiinfo, L"sheethiinfo"),
    DW_SHEET_OPTION(Sheetoboxcover, L"sheetoboxcover"), DW_SHEET_OPTION(Sheetrtype, L"sheetrtype"),
};

#undef DW_SHEET_OPTION

// In the order of CDataSheetOption::Form. ReadFromProject and WriteToProject spell out the same
// order by hand, so a change here has to be made there too.
constexpr const wchar_t* kSheetOptionFormKeys[CDataSheetOption::kFormCount] = {L"sheetforms", L"sheetformv",
                                                                               L"sheetformr", L"sheetformc"};

// Folds one character at a time with towlower, so the result for letters outside ASCII depends on
// the C locale in force.
bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
  // Also keeps b[i] in range in the loop, which counts by the length of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i]))) return false;
  return true;
}

}  // namespace

// ---- the filter ----

bool CDataSheetFilter::operator==(const CDataSheetFilter& other) const {
  // The limits count even when their test is off: two filters with sizeTest false and diameter
  // limits of 200 and 300 are unequal.
  return routeTypeTest == other.routeTypeTest && mainPass == other.mainPass && subPass == other.subPass &&
         attributeTest == other.attributeTest && newPass == other.newPass && oldPass == other.oldPass &&
         planPass == other.planPass && sizeTest == other.sizeTest && areaTest == other.areaTest &&
         logicalOperator == other.logicalOperator &&
         zun_same_double(diameterLimit, other.diameterLimit, kSheetFilterTolerance) &&
         zun_same_double(widthLimit, other.widthLimit, kSheetFilterTolerance) &&
         zun_same_double(areaLimit, other.areaLimit, kSheetFilterTolerance);
}

// Replaces the whole filter, so nothing of its former state survives the read.
bool CDataSheetFilter::ReadFromRecord(const CPipeObject& arrangement) {
  *this = FromArrangement(arrangement);
  return true;
}

// Writes the thirteen fields that operator== compares, whether or not a test is on, so a limit is
// kept while its test is switched off. A new field needs a line here, in operator== and in both
// wrapper methods below.
bool CDataSheetFilter::WriteToRecord(CPipeObject& arrangement) const {
  arrangement.WriteSubAttributeBool(L"sarangfltrtype", routeTypeTest);
  arrangement.WriteSubAttributeBool(L"sarangfltrtypemain", mainPass);
  arrangement.WriteSubAttributeBool(L"sarangfltrtypesub", subPass);
  arrangement.WriteSubAttributeBool(L"sarangfltrattrib", attributeTest);
  arrangement.WriteSubAttributeBool(L"sarangfltrattribnew", newPass);
  arrangement.WriteSubAttributeBool(L"sarangfltrattribold", oldPass);
  arrangement.WriteSubAttributeBool(L"sarangfltrattribplan", planPass);
  arrangement.WriteSubAttributeBool(L"sarangfltfai", sizeTest);
  arrangement.WriteSubAttributeDouble(L"sarangfltnominaldiam", diameterLimit, kSheetFilterDigits);
  arrangement.WriteSubAttributeDouble(L"sarangfltwidth", widthLimit, kSheetFilterDigits);
  arrangement.WriteSubAttributeBool(L"sarangfltareat", areaTest);
  arrangement.WriteSubAttributeDouble(L"sarangfltareatval", areaLimit, kSheetFilterDigits);
  arrangement.WriteSubAttributeInt(L"sarangfltlogicalope", logicalOperator);
  return true;
}

// The counterpart of WriteToSheetArang, field for field; here the values come through the
// wrapper's typed getters instead of by key.
bool CDataSheetFilter::ReadFromSheetArang(const CHxSheetArang& a) {
  routeTypeTest = a.GetSarangfltrtype();
  mainPass = a.GetSarangfltrtypemain();
  subPass = a.GetSarangfltrtypesub();
  attributeTest = a.GetSarangfltrattrib();
  newPass = a.GetSarangfltrattribnew();
  oldPass = a.GetSarangfltrattribold();
  planPass = a.GetSarangfltrattribplan();
  sizeTest = a.GetSarangfltfai();
  diameterLimit = a.GetSarangfltnominaldiam();
  widthLimit = a.GetSarangfltwidth();
  areaTest = a.GetSarangfltareat();
  areaLimit = a.GetSarangfltareatval();
  logicalOperator = a.GetSarangfltlogicalope();
  return true;
}

bool CDataSheetFilter::WriteToSheetArang(CHxSheetArang& a) const {
  a.SetSarangfltrtype(routeTypeTest);
  a.SetSarangfltrtypemain(mainPass);
  a.SetSarangfltrtypesub(subPass);
  a.SetSarangfltrattrib(attributeTest);
  a.SetSarangfltrattribnew(newPass);
  a.SetSarangfltrattribold(oldPass);
  a.SetSarangfltrattribplan(planPass);
  a.SetSarangfltfai(sizeTest);
  a.SetSarangfltnominaldiam(diameterLimit);
  a.SetSarangfltwidth(widthLimit);
  a.SetSarangfltareat(areaTest);
  a.SetSarangfltareatval(areaLimit);
  a.SetSarangfltlogicalope(logicalOperator);
  return true;
}

// ---- the options ----

CHxProject GetCurrentProjectWrapper(CObjectManager& store) { return CHxProject(store.GetProjectObjectOriginal()); }

// An index outside the table gives an empty text instead of a read past its end: 17 gives
// "sheetrtype", 18 gives L"". The texts are literals, so the caller frees nothing.
const wchar_t* CDataSheetOption::FieldKey(int field) {
  return field >= 0 && field < kFieldCount ? kSheetOptionFields[field].key : L"";
}

const wchar_t* CDataSheetOption::FormKey(int form) {
  return form >= 0 && form < kFormCount ? kSheetOptionFormKeys[form] : L"";
}

// The store is kept as a plain pointer and not owned; it must outlive later calls of
// LoadProjectDefaults and ReadFromRecord.
CDataSheetOption::CDataSheetOption(CObjectManager* store) : m_store(store) { LoadProjectDefaults(); }

void CDataSheetOption::LoadProjectDefaults() {
  // Without a store or a project record the present values stay as they are; they are not reset to
  // zero.
  if (m_store == nullptr || m_store->GetProjectObjectOriginal() == nullptr) return;
  const CHxProject project = GetCurrentProjectWrapper(*m_store);
  const std::wstring current = project.GetCursarangname();
  // Cleared first, so that a repeated call doesn't keep the kind of an earlier layout when no name
  // matches now.
  kind = 0;
  IdList ids;
  m_store->GetSheetarangIdList(ids);
  for (const int32_t id : ids) {
    const CSheetarang* layout = m_store->GetSheetarangObjectOriginal(id);
    // The match is exact, case included, and the first layout of that name in the id list decides.
    if (layout != nullptr && layout->GetSubAttribute(L"sarangname") == current) {
      kind = layout->GetSubAttributeInt(L"sarangtype", 0);
      break;
    }
  }
  ReadFromProject(project);
}

// Leaves kind alone: it isn't among the values exchanged with the project, which is why
// LoadProjectDefaults looks it up in the layouts.
void CDataSheetOption::ReadFromProject(const CHxProject& project) {
  name = project.GetCursarangname();
  for (int i = 0; i < kFieldCount; ++i) values[i] = (project.*kSheetOptionFields[i].projectGet)();
  forms = {project.GetSheetforms(), project.GetSheetformv(), project.GetSheetformr(), project.GetSheetformc()};
}

void CDataSheetOption::ReadFromRecord(const CPipeObject& record) {
  // Supplies the fallbacks: if the record lacks "sheetqrfig" and the project has 1,
  // values[kOutflowUnit] becomes 1. With no store the fallbacks are zeros and an empty name.
  // Building it searches the layouts again on each read.
  const CDataSheetOption fresh(m_store);
  name = record.GetSubAttribute(L"sarangname", fresh.name.c_str());
  kind = record.GetSubAttributeInt(L"sarangtype", fresh.kind);
  for (int i = 0; i < kFieldCount; ++i) values[i] = record.GetSubAttributeInt(kSheetOptionFields[i].key, fresh.values[i]);
}

// Unlike ReadFromRecord, this has no fallback to the project: it takes what the wrapper's getters
// return. The paths stay untouched.
void CDataSheetOption::ReadFromSheetArang(const CHxSheetArang& arang) {
  name = arang.GetSarangname();
  kind = arang.GetSarangtype();
  for (int i = 0; i < kFieldCount; ++i) values[i] = (arang.*kSheetOptionFields[i].layoutGet)();
}

// The format paths are not written, so changed paths need WriteToProjectRecord or WriteToProject
// as well.
void CDataSheetOption::WriteToRecord(CPipeObject& record) const {
  record.WriteSubAttribute(L"sarangname", name);
  record.WriteSubAttributeInt(L"sarangtype", kind);
  for (int i = 0; i < kFieldCount; ++i) record.WriteSubAttributeInt(kSheetOptionFields[i].key, values[i]);
}

void CDataSheetOption::WriteToSheetArang(CHxSheetArang& arang) const {
  arang.SetSarangname(name);
  arang.SetSarangtype(kind);
  for (int i = 0; i < kFieldCount; ++i) kSheetOptionFields[i].layoutSet(arang, values[i]);
}

// With pathsOnly the project's current layout name and integers stay as they were, which suits
// options whose other values went to a layout. The kind is not written in either case.
void CDataSheetOption::WriteToProjectRecord(CPipeObject& project, bool pathsOnly) const {
  if (!pathsOnly) {
    project.WriteSubAttribute(L"cursarangname", name);
    for (int i = 0; i < kFieldCount; ++i) project.WriteSubAttributeInt(kSheetOptionFields[i].key, values[i]);
  }
  for (int i = 0; i < kFormCount; ++i) project.WriteSubAttribute(kSheetOptionFormKeys[i], forms[i]);
}

void CDataSheetOption::WriteToProject(CHxProject& project) const {
  project.SetCursarangname(name);
  for (int i = 0; i < kFieldCount; ++i) kSheetOptionFields[i].projectSet(project, values[i]);
  project.SetSheetforms(forms[kSanitaryForm]);
  project.SetSheetformv(forms[kAgriculturalForm]);
  project.SetSheetformr(forms[kStormForm]);
  project.SetSheetformc(forms[kCombinedForm]);
  // Has to come last: the setters above work on the wrapper's copy, and values set after this
  // would not reach the record.
  project.flush();
}

bool CDataSheetOption::Store(CObjectManager& store, int32_t layoutId) const {
  // Id 0 and an id the store doesn't know both lead to the project, whose current layout name and
  // integers are then overwritten. The result is true either way and doesn't tell which record was
  // written.
  if (CSheetarang* layout = layoutId != 0 ? store.GetSheetarangObjectOriginal(layoutId) : nullptr) {
    WriteToRecord(*layout);
    return true;
  }
  // The one case that returns false: neither a layout nor a project record to write to.
  if (store.GetProjectObjectOriginal() == nullptr) return false;
  CHxProject project = GetCurrentProjectWrapper(store);
  WriteToProject(project);
  return true;
}

bool CDataSheetOption::operator==(const CDataSheetOption& other) const {
  // The name is compared with regard to case, unlike the paths below.
  if (name != other.name || kind != other.kind || values != other.values) return false;
  for (int i = 0; i < kFormCount; ++i)
    if (!SameTextIgnoringCase(forms[i], other.forms[i])) return false;
  return true;
}

}  // namespace dw::doc
