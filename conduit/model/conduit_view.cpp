// The pipe-section editor's view commands without a window, with hooks for its dialogs.
#include "conduit/model/conduit_view.h"

#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_chooser.h"
#include "base/text/format.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_strings.h"
#include "conduit/model/my_cug.h"
#include "keeper/store/object_manager.h"

namespace dw::conduit {

namespace {

// The last argument follows the buttons: Ok for a box that has nothing but OK, Cancel for one with
// a choice. The removal question therefore passes Cancel, the answer that removes nothing.
MsgResult ViewBox(const std::wstring& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok) {
  return GetUserInterface().MessageBox(text, L"dwconduit", buttons, icon,
                                       buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel);
}

void ViewMessage(uint32_t id, MsgIcon icon) { ViewBox(LoadConduitString(id), icon); }

// The grid paints again however the import's class pass ends.
class CPaintOffScope {
 public:
  // A null grid turns both ends of the scope into no-ops, so an import works on the document alone
  // when no grid has been set.
  explicit CPaintOffScope(CMyCug* grid) : m_grid(grid) {
    if (m_grid) m_grid->SetPaintMode(false);
  }
  // Runs on the error returns of ImportClasses as well. Painting is switched on before the redraw,
  // which is meant to show the finished state.
  ~CPaintOffScope() {
    if (m_grid) {
      m_grid->SetPaintMode(true);
      m_grid->RedrawAll();
    }
  }
  // A copy would switch painting on again as soon as the first of the two objects went away.
  CPaintOffScope(const CPaintOffScope&) = delete;
  CPaintOffScope& operator=(const CPaintOffScope&) = delete;

 private:
  CMyCug* m_grid;
};

// Builds the list shown in the import's closing message: "A" and then "B" give "A, B".
void AppendName(std::wstring& names, const std::wstring& name) {
  if (!names.empty()) names += L", ";
  names += name;
}

}  // namespace

// With the initial values this is 1.5 * 1.34 + 0.677 + 1.5 * 3.093 = 2.687 + 4.6395 = 7.3265. K is
// not read here. The dialog hook has to store the result in K itself, because OnPercolationRatio
// passes on values.K without calculating.
double ComputeInfiltration(const InfiltrationValues& v) { return v.W * v.c + v.d + v.H * v.a; }

void CDwconduitView::SetGrid(CMyCug* grid) {
  m_grid = grid;
  if (m_grid) m_grid->SetEnterDirection(m_direction == 1 ? 1 : 3);
}

// ---- pipe classes

bool CDwconduitView::OnInsertPipeClass() {
  IdList ids;
  if (!m_doc->GetSortedSectionIds(ids)) {
    ViewMessage(IDS_GET_CLASS_LIST_FAILED, MsgIcon::Warning);
    return false;
  }
  // The limit is tested before the dialog opens, so nobody fills in a class that can't be added.
  if (ids.size() >= static_cast<size_t>(CMyCug::kMaxClasses)) {
    ViewBox(FormatW(LoadConduitString(IDS_TOO_MANY_TYPES).c_str(), CMyCug::kMaxClasses), MsgIcon::Warning);
    return false;
  }
  // A new class starts from the document's defaults but with blank keyword and name, which the
  // dialog has to supply.
  CQcSection section;
  m_doc->LoadSectionDefaults(section);
  section.SetSekeyword(std::wstring());
  section.SetSename(std::wstring());
  CQcSection copy = section;
  // Without a dialog hook the command ends as if the user had cancelled.
  if (!m_sectDialog || m_sectDialog(copy, true) != static_cast<int>(MsgResult::Ok)) {
    FocusGrid();
    return false;
  }
  // The class goes to the end of the order: with three classes present it gets 4. The record is
  // made before the tab because AddClassTab stores the class's id in the tab.
  if (!m_doc->CreateSectionRecord(static_cast<int32_t>(ids.size()) + 1, copy, true)) {
    ViewMessage(IDS_CREATE_CLASS_FAILED, MsgIcon::Error);
    return false;
  }
  if (m_grid) m_grid->AddClassTab(copy, true);
  m_doc->SetModifiedFlag();
  FocusGrid();
  return true;
}

// Saves the edited copy to the store, then carries the new keyword into the rows and the tab
// through RenameClassTab. The "Calculation" answer does all that OK does and then checks the rows.
// The class stays saved when a row fails the check, and the method still returns true.
bool CDwconduitView::OnEditPipeClass() {
  CQcSection section;
  if (!m_grid || !m_doc->ReadSection(m_grid->CurrentClassId(), section)) {
    ViewMessage(IDS_GET_CLASS_FAILED, MsgIcon::Error);
    return false;
  }
  CQcSection copy = section;
  const int result = m_sectDialog ? m_sectDialog(copy, false) : static_cast<int>(MsgResult::Cancel);
  if (result != static_cast<int>(MsgResult::Ok) && result != kSectDialogCalculation) {
    FocusGrid();
    return false;
  }
  if (!m_doc->UpdateSectionRecord(copy)) {
    ViewMessage(IDS_UPDATE_CLASS_FAILED, MsgIcon::Error);
    return false;
  }
  m_grid->RenameClassTab(copy);
  m_doc->SetModifiedFlag();
  if (result == kSectDialogCalculation) {
    // The rows are checked with the class as it now stands in the store.
    CQcSection written;
    // If the class can't be read back, the rows are checked with the edited copy instead.
    if (!m_doc->ReadSection(copy.GetId(), written)) written = copy;
    if (m_busy) m_busy(true);
    std::wstring message;
    const bool ok = m_grid->CalculateAllRows(written, message);
    if (m_busy) m_busy(false);
    // CheckRow leaves the message empty when a row can't be read or its results can't be written,
    // and no box appears then.
    if (!message.empty()) ViewBox(message, ok ? MsgIcon::Information : MsgIcon::Warning);
  }
  FocusGrid();
  return true;
}

bool CDwconduitView::OnRemovePipeClass() {
  IdList ids;
  if (!m_doc->GetSortedSectionIds(ids)) {
    ViewMessage(IDS_GET_CLASS_LIST_FAILED, MsgIcon::Warning);
    return false;
  }
  // The command refuses to remove the last class, so the catalogue keeps at least one tab to work
  // in.
  if (ids.size() == 1) {
    ViewMessage(IDS_LAST_CLASS, MsgIcon::Warning);
    FocusGrid();
    return false;
  }
  CQcSection section;
  if (!m_grid || !m_doc->ReadSection(m_grid->CurrentClassId(), section)) return false;
  if (ViewBox(FormatConduitTexts(IDS_REMOVE_CLASS_QUESTION, section.GetSekeyword()), MsgIcon::Question,
              MsgButtons::OkCancel) != MsgResult::Ok) {
    FocusGrid();
    return false;
  }
  // The class's rows go first and the class last, as one change of the store: a failure on the
  // way puts the store back and the grid is made again from it, so no row outlives its class.
  CObjectManager& store = *m_doc->GetStore();
  store.BeginTransaction();
  // This deletes the class's rows and its tab and renumbers the classes that remain. The class
  // record itself is still in the store afterwards and is deleted by the next call.
  const bool rowsGone = m_grid->RemoveClassTab();
  if (!rowsGone || !m_doc->DeleteSectionRecord(section.GetId())) {
    store.AbortTransaction();
    // RemoveClassTab reports its own failures to delete or renumber, so this message covers just
    // the class record.
    if (rowsGone) ViewMessage(IDS_REMOVE_CLASS_FAILED, MsgIcon::Warning);
    // The tab may already be gone from the grid while the store has its old contents back. The
    // hook may replace m_grid through SetGrid, so nothing touches the grid after it.
    if (m_rebuild) m_rebuild();
    return false;
  }
  store.CommitTransaction();
  m_doc->SetModifiedFlag();
  FocusGrid();
  return true;
}

// ---- the duplicate check

bool CDwconduitView::OnDuplicateCheck() {
  const CObjectManager& store = *m_doc->GetStore();
  int32_t first = 0, second = 0;
  // True means that a clash was found, the opposite sense of this method's own result. first and
  // second receive the ids of the pair, and first alone is enough for the message because both
  // carry the same code.
  if (!store.CheckAllPipeName(first, second)) {
    ViewMessage(IDS_DUPLICATE_CHECK_DONE, MsgIcon::Information);
    return true;
  }
  int32_t shape = 0;
  if (!store.GetSectType(first, shape)) {
    ViewMessage(IDS_GET_SHAPE_FAILED, MsgIcon::Warning);
    return false;
  }
  // The shape has to be known first, since it decides which kind of record is read.
  std::unique_ptr<CQcPipeParent> row = m_doc->ReadRowByShape(shape, first);
  if (!row) {
    ViewMessage(IDS_GET_PIPE_FAILED, MsgIcon::Warning);
    return false;
  }
  ViewBox(FormatConduitTexts(IDS_DUPLICATE_CODES, row->GetName()), MsgIcon::Information);
  return false;
}

// ---- the import

bool CDwconduitView::OnImport() {
  std::wstring path;
  if (!GetPathChooser().ChooseFile(LoadConduitString(IDS_IMPORT_TITLE), LoadConduitString(IDS_IMPORT_FILTER),
                                   std::wstring(), true, path))
    return false;
  return ImportFile(path);
}

bool CDwconduitView::ImportFile(const std::wstring& path) {
  // The file is loaded into a store of its own, so one that can't be read or is of another kind
  // leaves the open catalogue untouched.
  auto other = std::make_unique<CObjectManager>();
  std::wstring message;
  if (!dw::CreatePipeObjectFromFile(*other, path, message, false)) {
    ViewBox(message, MsgIcon::Error);
    return false;
  }
  if (!m_doc->IsCatalogue(other.get())) {
    ViewBox(m_doc->OtherKindMessage(other.get(), path), MsgIcon::Warning);
    return false;
  }
  // Both clash checks come before anything is created, so a clash changes nothing.
  std::wstring clash;
  if (m_doc->FindDuplicateSectionKeyword(*other, clash)) {
    ViewBox(FormatConduitTexts(IDS_IMPORT_KEYWORD_CLASH, clash), MsgIcon::Warning);
    return false;
  }
  if (m_doc->FindDuplicateGroupName(*other, clash)) {
    ViewBox(FormatConduitTexts(IDS_IMPORT_GROUP_CLASH, clash), MsgIcon::Warning);
    return false;
  }
  std::wstring failed;
  bool created = false;
  const bool classesDone = ImportClasses(*other, failed, created);
  if (classesDone) ImportGroups(*other, failed, created);
  // Whatever was created is part of the catalogue now and is saved with it.
  if (created) m_doc->SetModifiedFlag();
  if (!failed.empty()) ViewBox(FormatConduitString(IDS_IMPORT_INCOMPLETE, failed), MsgIcon::Warning);
  // Reaching the class or group limit shows a warning but adds nothing to failed, so such an
  // import still counts as successful.
  return classesDone && failed.empty();
}

bool CDwconduitView::ImportClasses(const CObjectManager& other, std::wstring& failed, bool& created) {
  IdList theirs, ours;
  if (!m_doc->GetSortedSectionIds(theirs, &other) || !m_doc->GetSortedSectionIds(ours)) {
    ViewMessage(IDS_GET_CLASS_LIST_FAILED, MsgIcon::Error);
    return false;
  }
  // n is the order given to the latest class. With five classes present the first import gets 6,
  // and a class that can't be created gives its number back, which keeps the order free of gaps.
  int32_t n = static_cast<int32_t>(ours.size());
  CPaintOffScope paintOff(m_grid);
  for (int32_t classId : theirs) {
    if (++n > CMyCug::kMaxClasses) {
      ViewBox(FormatW(LoadConduitString(IDS_IMPORT_TOO_MANY_CLASSES).c_str(), CMyCug::kMaxClasses,
                      CMyCug::kMaxClasses),
              MsgIcon::Warning);
      // Leaves the loop instead of failing, so the groups are still imported after the class limit
      // is reached.
      break;
    }
    CQcSection section;
    if (!m_doc->ReadSection(classId, section, &other)) {
      ViewMessage(IDS_GET_CLASS_FAILED, MsgIcon::Error);
      return false;
    }
    const std::wstring keyword = section.GetSekeyword();
    if (!m_doc->CreateSectionRecord(n, section, true)) {
      AppendName(failed, keyword);
      --n;
      continue;
    }
    created = true;
    // No first row is asked for, because the rows come from the file. AddClassTab makes the new
    // tab current, and the row calls below depend on that.
    if (m_grid) m_grid->AddClassTab(section, false);
    IdList rows;
    // A class without sections comes in as an empty tab.
    if (!m_doc->GetSortedRowIds(classId, rows, &other)) continue;
    if (m_grid) m_grid->SetNumberRows(static_cast<long>(rows.size()));
    int32_t k = 0;
    bool complete = true;
    for (int32_t rowId : rows) {
      // The class's own type is the starting value and stays in force if GetSectType sets nothing.
      int32_t shape = section.GetType();
      other.GetSectType(rowId, shape);
      std::unique_ptr<CQcPipeParent> row = m_doc->ReadRowByShape(shape, rowId, &other);
      if (!row || !m_doc->CreateRowByShape(shape, k + 1, *row)) {
        complete = false;
        continue;
      }
      // The grid is bound to the id of the newly created record, not to rowId, which belongs to
      // the file's store.
      if (m_grid) m_grid->BindRowToRecord(k, row->GetId());
      ++k;
    }
    // Rows that could not be made leave no empty lines behind.
    if (m_grid && k < static_cast<int32_t>(rows.size())) m_grid->SetNumberRows(k);
    if (!complete) AppendName(failed, keyword);
  }
  return true;
}

// Appends the file's groups behind the existing ones, numbered without gaps because m counts
// successes only. A group that can't be read is skipped without being named in failed, while one
// that can't be created, or lacks a range, is named once.
void CDwconduitView::ImportGroups(const CObjectManager& other, std::wstring& failed, bool& created) {
  IdList ours, theirs;
  m_doc->GetSortedGroupIds(ours);
  m_doc->GetSortedGroupIds(theirs, &other);
  int32_t m = static_cast<int32_t>(ours.size());
  for (int32_t groupId : theirs) {
    if (m + 1 > CMyCug::kMaxClasses) {
      ViewBox(FormatW(LoadConduitString(IDS_IMPORT_TOO_MANY_GROUPS).c_str(), CMyCug::kMaxClasses,
                      CMyCug::kMaxClasses),
              MsgIcon::Warning);
      break;
    }
    CQcSectGroup group;
    if (!m_doc->ReadGroup(groupId, group, &other)) continue;
    group.SetOrder(m + 1);
    if (!m_doc->CreateGroupRecord(group)) {
      AppendName(failed, group.GetSgname());
      continue;
    }
    ++m;
    created = true;
    IdList ranges;
    m_doc->GetSortedRangeIds(groupId, ranges, &other);
    bool complete = true;
    for (int32_t rangeId : ranges) {
      CQcSectGroupRec range;
      // Each range keeps its order and texts from the file.
      if (!m_doc->ReadRange(rangeId, range, &other) || !m_doc->CreateRangeRecord(range)) complete = false;
    }
    if (!complete) AppendName(failed, group.GetSgname());
  }
}

// ---- groups

bool CDwconduitView::OnEditGroups() {
  // BuildGroupList and FreeGroupList form a pair, so cancel, success and failure all run through
  // the single exit below. Cancel and a failed update both return false.
  CQcGroupList list;
  m_doc->BuildGroupList(list);
  const bool ok = m_groupDialog && m_groupDialog(list, m_direction);
  bool applied = false;
  if (ok) {
    applied = m_doc->ApplyGroupList(list);
    if (applied)
      m_doc->SetModifiedFlag();
    else
      ViewMessage(IDS_UPDATE_GROUP_FAILED, MsgIcon::Error);
  }
  m_doc->FreeGroupList(list);
  FocusGrid();
  return applied;
}

// ---- specific infiltration

bool CDwconduitView::OnPercolationRatio() {
  InfiltrationValues values;
  if (!m_grid || !m_infiltrationDialog || !m_infiltrationDialog(values)) return false;
  return m_grid->AssignInfiltration(values.K);
}

bool CDwconduitView::IsPercolationRatioEnabled() const {
  if (!m_grid) return false;
  // The grid's own update handler decides and leaves its answer in a temporary command state, so
  // the rule lives in one place.
  qcgrid::CQcCmdUI ui;
  m_grid->OnUpdatePercolationRatio(ui);
  return ui.enabled;
}

// ---- options

void CDwconduitView::SetMoveDirection(int direction) {
  m_direction = direction == 1 ? 1 : 3;
  if (m_grid) m_grid->SetEnterDirection(m_direction);
}

void CDwconduitView::ToggleCalcOnInput() {
  // On is stored as exactly 1 because CommitDouble tests for that value before it recalculates a
  // row.
  if (m_grid) m_grid->SetCalcOnInput(m_grid->GetCalcOnInput() == 0 ? 1 : 0);
}

bool CDwconduitView::IsCalcOnInput() const { return m_grid && m_grid->GetCalcOnInput() != 0; }

}  // namespace dw::conduit
