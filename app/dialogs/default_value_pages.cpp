// The pages behind the initial-value dialog's property grid: rows built from a defaults record and
// written back to it.
#include "app/dialogs/default_value_pages.h"

#include "app/dialogs/dialog_strings.h"
#include "entities/base/hx_object.h"
#include "keeper/files/ob_def_manager.h"
#include "records/base/object_types.h"

namespace dw::dialogs {

namespace {

// A row of the key when the record has it.
void AddRowIfPresent(std::vector<DefaultRow>& rows, const CAttributeMap& map, uint32_t labelId, const wchar_t* key,
                     DefaultRowKind kind, bool drawingFormat = false) {
  const auto value = map.Lookup(std::wstring_view(key));
  // A missing key gives no row, whereas a key with an empty text still gets one, so the user can
  // fill it in.
  if (!value) return;
  DefaultRow row;
  row.labelId = labelId;
  row.key = key;
  row.kind = kind;
  row.drawingFormat = drawingFormat;
  // A choice is shown as a word, not as its stored number: a stored "1" or "2" shows the text of
  // DoText, and "0" that of DoNotText. The pages turn the word back into a flag in their
  // ApplyValue.
  row.value = kind == DefaultRowKind::Choice ? (HxChoiceIsDo(value->str()) ? DoText() : DoNotText()) : value->str();
  rows.push_back(std::move(row));
}

// Only the label is set. The empty key, the Text kind and the list index of -1 left by the
// defaults are exactly what IsGroup tests for.
DefaultRow GroupRow(uint32_t labelId) {
  DefaultRow group;
  group.labelId = labelId;
  return group;
}

// A choice's text as the stored "1" or "0".
std::wstring ChoiceFlag(const std::wstring& text) { return text == DoText() ? L"1" : L"0"; }

}  // namespace

// The choice shows "Do" when the stored value read as an integer is not 0.
bool HxChoiceIsDo(const std::wstring& stored) { return HxReadInt(stored) != 0; }

std::wstring DoText() { return LoadDialogString(IDS_DO); }
std::wstring DoNotText() { return LoadDialogString(IDS_DO_NOT); }

bool CPropertyGridData::ApplyValue(const std::wstring& key, const std::wstring& text, CAttributeMap& map) {
  const auto stored = map.Lookup(std::wstring_view(key));
  // An equal text leaves the map alone and returns false, so confirming a value without altering
  // it does not count as a change.
  if (stored && *stored == std::wstring_view(text)) return false;
  map.SetAt(std::wstring_view(key), std::wstring_view(text));
  return true;
}

bool CPropertyGridData::ApplyGrid(const std::vector<ModifiedValue>& modified) {
  if (!m_record) return false;
  bool changed = false;
  // ApplyValue is virtual, so a page's own conversion of choices takes effect here too. It is
  // called for each value, even after a change has been found.
  for (const ModifiedValue& value : modified)
    if (ApplyValue(value.key, value.text, m_record->GetSubattribute())) changed = true;
  // The flag is written in both cases: a call that changes nothing sets it to false.
  m_record->SetEditFlg(changed);
  return changed;
}

int CPropertyGridData::LoadDefaults(const std::wstring& kindName, const CObDefManager& manager) {
  if (!m_record) return 0;
  CAttributeMap values;
  manager.GetDefValue(kindName, values);
  // The record takes the kind name along with the values, because SaveDefaults hands the record's
  // own name to the manager to say which defaults to update.
  m_record->SetObjName(kindName, true);
  m_record->SetSubattribute(values);
  return 1;
}

bool CPropertyGridData::SaveDefaults(CObDefManager& manager) const {
  if (!m_record) return false;
  manager.UpdateDefValue(m_record->GetObjName(), m_record->GetSubattribute());
  return true;
}

// --- the project page --------------------------------------------------------------------------

CPropertyGridProjectData::CPropertyGridProjectData(const dw::shell::CObDefaultProject& defaults) {
  // The page edits its own copy, so the caller's defaults do not change when the grid is applied;
  // the result is read from the record. GetProjectRecord and ApplyGrid cast m_record to this type
  // without a check, so it must hold no other.
  m_record = std::make_unique<dw::shell::CObDefaultProject>(defaults);
}

std::vector<DefaultRow> CPropertyGridProjectData::AddProperties() {
  std::vector<DefaultRow> rows;
  if (!m_record) return rows;
  const auto& record = GetProjectRecord();
  const CAttributeMap& map = record.GetSubattribute();
  AddRowIfPresent(rows, map, IDS_PROJECT_NAME, L"prjname", DefaultRowKind::Text);
  AddRowIfPresent(rows, map, IDS_CITY_NAME, L"cityname", DefaultRowKind::Text);
  AddRowIfPresent(rows, map, IDS_DESIGN_COMPANY, L"company", DefaultRowKind::Text);
  // The two database lists, each with its own list object, made again with every build.
  const struct {
    uint32_t label, filter;
    const std::vector<std::wstring>* files;
  } lists[2] = {{IDS_PIPE_SECTION_DB, IDS_SECTION_DB_FILTER, &record.m_pipeSectionFiles},
                {IDS_MANHOLE_DB, IDS_MANHOLE_DB_FILTER, &record.m_manholeFiles}};
  for (int32_t i = 0; i < 2; ++i) {
    // The working list is filled again from the record, and its change mark is cleared below. A
    // list edit that ApplyGrid has not yet taken over is therefore lost when the rows are rebuilt.
    m_lists[i] = CDlgListParam{LoadDialogString(lists[i].label), record.m_supportFolder,
                               LoadDialogString(lists[i].filter), *lists[i].files};
    m_listChanged[i] = false;
    DefaultRow row;
    row.labelId = lists[i].label;
    // A list row has no key, so its kind and list index are what set it apart from a group. The
    // index also tells RunListEditor which list to open.
    row.kind = DefaultRowKind::List;
    row.listIndex = i;
    row.value = LoadDialogString(IDS_COLLECTION);
    rows.push_back(std::move(row));
  }
  AddRowIfPresent(rows, map, IDS_GL_AUTO_INTERPOLATION, L"autoglflg", DefaultRowKind::Choice);
  AddRowIfPresent(rows, map, IDS_SPAN_AUTO_DIVIDE, L"autodivspanflg", DefaultRowKind::Choice);
  DefaultRow groups = GroupRow(IDS_SECTION_GROUP_NAME);
  AddRowIfPresent(groups.children, map, IDS_MAIN_LINE, L"defsecgroupnamemain", DefaultRowKind::Text);
  AddRowIfPresent(groups.children, map, IDS_BRANCH_LINE, L"defsecgroupnamesub", DefaultRowKind::Text);
  rows.push_back(std::move(groups));
  DefaultRow methods = GroupRow(IDS_FLOW_METHOD_NAME);
  AddRowIfPresent(methods.children, map, IDS_SANITARY, L"defsv", DefaultRowKind::Text);
  AddRowIfPresent(methods.children, map, IDS_STORM, L"defqr", DefaultRowKind::Text);
  AddRowIfPresent(methods.children, map, IDS_COMBINED, L"defcombi", DefaultRowKind::Text);
  AddRowIfPresent(methods.children, map, IDS_AGRICULTURAL, L"defrural", DefaultRowKind::Text);
  rows.push_back(std::move(methods));
  // The first pass builds the drawing formats, the second the flow-report formats. The flag picks
  // the column of the key table: in the second pass k = 2 gives keys[2][1], "sheetformc", under
  // the label IDS_COMBINED.
  for (const bool drawing : {true, false}) {
    DefaultRow formats = GroupRow(drawing ? IDS_LONGITUDINAL_FORMAT : IDS_FLOW_REPORT_FORMAT);
    const wchar_t* keys[4][2] = {{L"drawforms", L"sheetforms"}, {L"drawformr", L"sheetformr"},
                                 {L"drawformc", L"sheetformc"}, {L"drawformv", L"sheetformv"}};
    const uint32_t labels[4] = {IDS_SANITARY, IDS_STORM, IDS_COMBINED, IDS_AGRICULTURAL};
    for (int k = 0; k < 4; ++k)
      AddRowIfPresent(formats.children, map, labels[k], keys[k][drawing ? 0 : 1], DefaultRowKind::File, drawing);
    rows.push_back(std::move(formats));
  }
  return rows;
}

bool CPropertyGridProjectData::ApplyValue(const std::wstring& key, const std::wstring& text, CAttributeMap& map) {
  // The grid returns the shown word for these two keys, and the record stores "1" or "0". The word
  // is compared with DoText in the language in effect, and any other text becomes "0". Converting
  // before the base call lets an unchanged choice compare equal to a stored "0" or "1". A new
  // choice row needs its key here as well.
  if (key == L"autoglflg" || key == L"autodivspanflg") return CPropertyGridData::ApplyValue(key, ChoiceFlag(text), map);
  return CPropertyGridData::ApplyValue(key, text, map);
}

bool CPropertyGridProjectData::ApplyGrid(const std::vector<ModifiedValue>& modified) {
  if (!m_record) return false;
  bool changed = false;
  for (const ModifiedValue& value : modified)
    if (ApplyValue(value.key, value.text, m_record->GetSubattribute())) changed = true;
  auto& record = static_cast<dw::shell::CObDefaultProject&>(*m_record);
  // The lists are members of the record and not entries of its attribute map, so they cannot
  // arrive as modified values and are copied separately. An edited list counts as a change without
  // being compared with the old one.
  if (m_listChanged[0]) {
    record.m_pipeSectionFiles = m_lists[0].entries;
    changed = true;
  }
  if (m_listChanged[1]) {
    record.m_manholeFiles = m_lists[1].entries;
    changed = true;
  }
  m_record->SetEditFlg(changed);
  return changed;
}

bool CPropertyGridProjectData::RunListEditor(int32_t listIndex, const ListEditor& editor) {
  if (listIndex < 0 || listIndex > 1 || !editor) return false;
  // The editor works on a copy, so whatever it did to the list before returning false is dropped.
  // After true only the entries are taken back; name, folder and filter stay as AddProperties set
  // them. The record itself changes in ApplyGrid.
  CDlgListParam copy = m_lists[listIndex];
  if (!editor(copy)) return false;
  m_lists[listIndex].entries = copy.entries;
  m_listChanged[listIndex] = true;
  return true;
}

// --- the drop-pipe page ------------------------------------------------------------------------

CPropertyGridSubsecData::CPropertyGridSubsecData(const dw::shell::CObDefaultSubsec& defaults) {
  m_record = std::make_unique<dw::shell::CObDefaultSubsec>(defaults);
}

std::vector<DefaultRow> CPropertyGridSubsecData::AddProperties() {
  std::vector<DefaultRow> rows;
  if (!m_record) return rows;
  // The label and kind belong to the page, the value to the record: a stored "1" for this key
  // shows as the text of DoText, and the maximum below it is shown as stored.
  AddRowIfPresent(rows, m_record->GetSubattribute(), IDS_DROP_PIPE_AUTO, L"wbsubsecflg", DefaultRowKind::Choice);
  AddRowIfPresent(rows, m_record->GetSubattribute(), IDS_DROP_PIPE_MAX, L"wbsubsecmax", DefaultRowKind::Text);
  return rows;
}

bool CPropertyGridSubsecData::ApplyValue(const std::wstring& key, const std::wstring& text, CAttributeMap& map) {
  // Only the flag needs converting from its word to "1" or "0"; the maximum is stored as typed,
  // without a check that it is a number.
  if (key == L"wbsubsecflg") return CPropertyGridData::ApplyValue(key, ChoiceFlag(text), map);
  return CPropertyGridData::ApplyValue(key, text, map);
}

}  // namespace dw::dialogs
