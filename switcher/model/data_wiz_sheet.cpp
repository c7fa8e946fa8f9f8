// The data manager's wizard without the toolkit: the sheet of choices, its eight pages and their
// sequence.
#include "switcher/model/data_wiz_sheet.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/store/object_manager.h"
#include "switcher/model/switcher_strings.h"

namespace dw::switcher {

namespace {

// Indexed by Kind, so the entries must keep the order of that enum. The extra last one, at index
// kKindCount (11), names the batch file, which is no kind but shares the same messages and titles.
constexpr uint32_t kKindNameIds[kKindCount + 1] = {
    IDS_KIND_WEB,    IDS_KIND_AREAINQ,  IDS_KIND_FIXINQ,  IDS_KIND_MOUNTINQ, IDS_KIND_AREAOUTQ, IDS_KIND_OUTQ,
    IDS_KIND_INTERS, IDS_KIND_GLCHANGE, IDS_KIND_LATERAL, IDS_KIND_BELTTX,   IDS_KIND_SPDXFIN,  IDS_KIND_BATCH};

}  // namespace

// kKindCount itself is accepted, for the batch row; a number outside 0 to 11 gives an empty text
// instead of a read past the table.
std::wstring KindName(int32_t kind) {
  return kind >= 0 && kind <= kKindCount ? LoadSwitcherString(kKindNameIds[kind]) : std::wstring();
}

CDataWizard::CDataWizard(CDataWizSheet& sheet, bool import) : m_sheet(sheet) {
  // Only the page list and the first page depend on import. The sheet's mode must already be
  // kModeExport for an export, because Activate reads it below; an import gets its mode when Next
  // leaves the import mode page.
  if (import) {
    m_pages = {kPageImportmode, kPageObjsel,  kPageCsvsel,    kPageHxfsel,
               kPageWebsel,     kPageSimaoption, kPageSimasel, kPageWebselSingle};
  } else {
    m_pages = {kPageHxfsel, kPageObjsel, kPageCsvsel, kPageWebsel};
  }
  // The list says which pages exist, not the path through them: Next and Back choose by mode, so a
  // keyed-CSV import visits only four of its eight pages.
  m_current = m_pages.front();
  Activate();
}

void CDataWizard::Warn(const std::wstring& text) const {
  GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

// Activate works on m_current, so the page has to change first.
void CDataWizard::Go(int32_t page) {
  m_current = page;
  Activate();
}

// Changes the page's values only; the sheet takes the mode over in NextOfCsvsel. With mode 1 just
// row 11 is enabled. Otherwise the rows follow the kind flags: flags on kinds 0 and 2 enable rows
// 0 and 2, and the batch row stays off.
void CDataWizard::SetCsvMode(int32_t csvMode) {
  csvsel.csvMode = csvMode;
  csvsel.rowEnabled.fill(false);
  if (csvMode == 1) {
    csvsel.rowEnabled[kKindCount] = true;
  } else {
    for (int32_t k = 0; k < kKindCount; ++k) csvsel.rowEnabled[k] = m_sheet.kindFlags[k] != 0;
  }
}

void CDataWizard::FillWebNames(WebListPage& page) const {
  page.names.clear();
  // The selection holds indices into names, so it cannot outlive a rebuild of the list: each visit
  // to a web page starts with nothing selected.
  page.selected.clear();
  if (!m_sheet.store) return;
  dw::IdList ids;
  m_sheet.store->GetWebIdList(ids);
  for (int32_t id : ids) {
    if (const CWeb* web = m_sheet.store->GetWebObjectOriginal(id)) {
      page.names.push_back(web->GetSubAttribute(L"webname"));
    }
  }
  // The list box sorts its entries.
  std::stable_sort(page.names.begin(), page.names.end());
}

// Runs on every arrival at a page, forward or back. What it loads from the sheet replaces what the
// page held, so an import mode, CSV mode or SIMA option changed and then left with Back is not
// kept, while file names and ticked kinds are.
void CDataWizard::Activate() {
  const bool exporting = m_sheet.mode == kModeExport;
  switch (m_current) {
    case kPageImportmode:
      m_buttons = WizButtons::Next;
      m_prompt = LoadSwitcherString(IDS_PROMPT_IMPORTMODE);
      // The order of the entries is fixed by Next, which stores selection + 1 as the mode: index 0
      // becomes kModeCsvImport (1), index 2 kModeNagasakiImport (3).
      importmode.entries = {LoadSwitcherString(IDS_MODE_CSV), LoadSwitcherString(IDS_MODE_SIMA)};
      importmode.selection = 0;
      if (m_sheet.nagasakiOffered) {
        importmode.entries.push_back(LoadSwitcherString(IDS_MODE_NAGASAKI));
        importmode.selection = 2;
      }
      break;
    case kPageObjsel:
      m_buttons = WizButtons::BackNext;
      m_prompt = LoadSwitcherString(exporting ? IDS_PROMPT_OBJSEL_EXPORT : IDS_PROMPT_OBJSEL_IMPORT);
      objsel.deletionShown = !exporting;
      break;
    case kPageCsvsel:
      m_buttons = WizButtons::BackNext;
      m_prompt.clear();
      // Relies on the kind flags that Next stored on leaving the object page; file names already
      // entered stay, also in rows that are now disabled.
      SetCsvMode(m_sheet.csvMode);
      break;
    case kPageHxfsel:
      // Finish refuses to act unless the buttons are BackFinish, so this choice also decides which
      // modes may end here: the CSV and municipal imports. A SIMA import still has to choose its
      // web.
      m_buttons = exporting ? WizButtons::Next
                            : (m_sheet.mode == kModeSimaImport ? WizButtons::BackNext : WizButtons::BackFinish);
      // The ledger builds a new project: the file named is made, or replaced after a question.
      m_prompt = LoadSwitcherString(exporting                                 ? IDS_PROMPT_HXF_EXPORT
                                    : m_sheet.mode == kModeNagasakiImport ? IDS_PROMPT_HXF_LEDGER
                                                                          : IDS_PROMPT_HXF_IMPORT);
      break;
    case kPageSimasel:
      m_buttons = WizButtons::BackNext;
      m_prompt =
          LoadSwitcherString(m_sheet.mode == kModeSimaImport ? IDS_PROMPT_SIMA_FILE : IDS_PROMPT_NAGASAKI_FILE);
      break;
    case kPageSimaoption:
      m_buttons = WizButtons::BackNext;
      m_prompt = LoadSwitcherString(IDS_PROMPT_SIMA_OPTION);
      // Brings the sheet's numbers into the range of the controls: any search mode but 0 counts as
      // 1, and any GL mode but 0 and 1 counts as 2, so 7 is shown as 2.
      simaoption.searchMode = m_sheet.simaSearchMode == 0 ? 0 : 1;
      simaoption.glMode = m_sheet.simaGlMode == 0 || m_sheet.simaGlMode == 1 ? m_sheet.simaGlMode : 2;
      simaoption.pointName = m_sheet.simaPointName != 0;
      break;
    case kPageWebsel:
      if (exporting) {
        m_buttons = WizButtons::BackFinish;
        m_prompt = LoadSwitcherString(IDS_PROMPT_WEBSEL);
        FillWebNames(websel);
      }
      break;
    case kPageWebselSingle:
      if (m_sheet.mode == kModeSimaImport) {
        m_buttons = WizButtons::BackFinish;
        m_prompt = LoadSwitcherString(IDS_PROMPT_WEBSEL_SINGLE);
        FillWebNames(webselSingle);
      }
      break;
    default:
      break;
  }
}

// Called from Next for an export or a SIMA import and from Finish for a CSV import. The store is
// initialized before the file is read, so a failed read does not bring back what it held; the
// path, stamp and opened file in the sheet change only on success.
bool CDataWizard::ReadProject() {
  if (hxfsel.file.empty()) {
    Warn(LoadSwitcherString(IDS_INVALID_HXF_NAME));
    return false;
  }
  if (!m_sheet.store) return false;
  m_sheet.store->Initialize();
  std::wstring message;
  // Stamped before it is read: a change while it is read counts as one after.
  const dw::FileStamp stamp = dw::FileStamp::Of(dw::AbsolutePathFromText(hxfsel.file));
  dw::OpenedFile opened = dw::OpenedFile::Of(dw::AbsolutePathFromText(hxfsel.file));
  if (!dw::CreatePipeObjectFromFile(*m_sheet.store, hxfsel.file, message, false)) {
    Warn(message);
    return false;
  }
  m_sheet.hxfPath = hxfsel.file;
  m_sheet.hxfStamp = stamp;
  m_sheet.hxfOpened = std::move(opened);
  return true;
}

// Looks for the first required file that is not named and warns of that one alone. With flags on
// kinds 0 and 2 and only files[0] filled, missing becomes 2 and the page stays.
int32_t CDataWizard::NextOfCsvsel() {
  int32_t missing = -1;
  if (csvsel.csvMode == 1) {
    if (csvsel.batchFile.empty()) missing = kKindCount;
  } else {
    for (int32_t k = 0; k < kKindCount && missing < 0; ++k) {
      if (m_sheet.kindFlags[k] && csvsel.files[k].empty()) missing = k;
    }
  }
  if (missing >= 0) {
    Warn(FormatSwitcherString(IDS_CSV_NOT_SET, KindName(missing)));
    return kStay;
  }
  // Reached only when no required file is missing, so a refusal leaves the sheet as it was. All
  // rows are copied: kindFiles can name a file for a kind whose flag is 0, and the flag decides.
  m_sheet.csvMode = csvsel.csvMode;
  m_sheet.batchFile = csvsel.batchFile;
  m_sheet.kindFiles = csvsel.files;
  return m_sheet.mode == kModeExport ? kPageWebsel : kPageHxfsel;
}

// The web pages further on list their names from the store, so the project must be read before
// they are reached. Going back and pressing Next again reads it anew. The other two imports end on
// this page and have no Next.
int32_t CDataWizard::NextOfHxfsel() {
  if (m_sheet.mode == kModeExport) return ReadProject() ? kPageObjsel : kStay;
  if (m_sheet.mode == kModeSimaImport) return ReadProject() ? kPageWebselSingle : kStay;
  return kStay;
}

int32_t CDataWizard::Next() {
  int32_t target = kStay;
  switch (m_current) {
    case kPageImportmode:
      // Without this check a selection of -1 would give mode 0, which is the export.
      if (importmode.selection < 0) break;
      m_sheet.mode = importmode.selection + 1;
      target = m_sheet.mode == kModeCsvImport ? kPageObjsel : kPageSimasel;
      break;
    case kPageObjsel: {
      if (std::none_of(objsel.kinds.begin(), objsel.kinds.end(), [](bool b) { return b; })) {
        Warn(LoadSwitcherString(IDS_DATA_NOT_SELECTED));
        break;
      }
      for (int32_t k = 0; k < kKindCount; ++k) m_sheet.kindFlags[k] = objsel.kinds[k] ? 1 : 0;
      // One shorter than the loop above because webs have no deletion flag: deletes[0] belongs to
      // kKindAreaInq, index 1 in kinds.
      for (int32_t k = 0; k < kKindCount - 1; ++k) m_sheet.deleteFlags[k] = objsel.deletes[k] ? 1 : 0;
      m_sheet.webUpdateOnly = objsel.webUpdateOnly ? 1 : 0;
      target = kPageCsvsel;
      break;
    }
    case kPageCsvsel:
      target = NextOfCsvsel();
      break;
    case kPageHxfsel:
      target = NextOfHxfsel();
      break;
    case kPageSimasel:
      if (simasel.file.empty()) {
        Warn(LoadSwitcherString(IDS_INVALID_FILE_NAME));
        break;
      }
      // One page serves two imports. The mode decides which field of the sheet gets the file and
      // whether the options page follows.
      if (m_sheet.mode == kModeSimaImport) {
        m_sheet.simaFile = simasel.file;
        target = kPageSimaoption;
      } else {
        m_sheet.nagasakiFile = simasel.file;
        target = kPageHxfsel;
      }
      break;
    case kPageSimaoption:
      m_sheet.simaSearchMode = simaoption.searchMode;
      m_sheet.simaGlMode = simaoption.glMode;
      m_sheet.simaPointName = simaoption.pointName ? 1 : 0;
      target = kPageHxfsel;
      break;
    default:
      break;
  }
  // A refused step must not reach Go, which would make -1 the current page. Without activation the
  // page also keeps what was entered.
  if (target != kStay) Go(target);
  return target;
}

// Checks nothing and writes nothing to the sheet apart from what activation does; the mode too
// stays until Next leaves the import mode page again.
int32_t CDataWizard::Back() {
  const bool exporting = m_sheet.mode == kModeExport;
  int32_t target = kStay;
  switch (m_current) {
    case kPageObjsel:
      target = exporting ? kPageHxfsel : kPageImportmode;
      break;
    case kPageCsvsel:
      target = kPageObjsel;
      break;
    case kPageHxfsel:
      // The three import paths meet on this page, so the way back depends on the mode. For an
      // export it is the first page: no test matches and the answer is kStay.
      if (m_sheet.mode == kModeCsvImport) target = kPageCsvsel;
      if (m_sheet.mode == kModeSimaImport) target = kPageSimaoption;
      if (m_sheet.mode == kModeNagasakiImport) target = kPageSimasel;
      break;
    case kPageSimasel:
      target = kPageImportmode;
      break;
    case kPageSimaoption:
      target = kPageSimasel;
      break;
    case kPageWebsel:
      if (exporting) target = kPageCsvsel;
      break;
    case kPageWebselSingle:
      if (m_sheet.mode == kModeSimaImport) target = kPageHxfsel;
      break;
    default:
      break;
  }
  if (target != kStay) Go(target);
  return target;
}

bool CDataWizard::FinishOfHxfsel() {
  if (hxfsel.file.empty()) {
    Warn(LoadSwitcherString(IDS_INVALID_HXF_NAME));
    return false;
  }
  // The CSV import adds to an existing project, so the file is read now and a failed read keeps
  // the wizard from finishing.
  if (m_sheet.mode == kModeCsvImport) return ReadProject();
  if (m_sheet.mode == kModeNagasakiImport) {
    // The municipal file builds the project: the named file is only written. One that exists
    // is replaced, webs and all, only on Yes.
    std::error_code ec;
    const std::filesystem::path target = dw::AbsolutePathFromText(hxfsel.file);
    // The error_code form answers false on failure instead of throwing. The question has No as its
    // default answer, and anything but Yes refuses the Finish.
    if (std::filesystem::exists(target, ec) &&
        GetUserInterface().MessageBox(FormatSwitcherString(IDS_LEDGER_REPLACES_PROJECT, dw::TextFromPath(target)),
                                      LoadSwitcherString(IDS_FRAME_CAPTION), MsgButtons::YesNo, MsgIcon::Warning,
                                      MsgResult::No) != MsgResult::Yes)
      return false;
    m_sheet.hxfPath = hxfsel.file;
    return true;
  }
  return false;
}

bool CDataWizard::FinishOfWebsel() {
  dw::IdList ids;
  // Each chosen name stands for the first web of that name in stored order, as the store's look-up
  // by name finds it; the names are read once, not once for each web chosen (every web of a city
  // chosen read the names of all of them for each).
  std::unordered_map<std::wstring, int32_t> byName;
  if (m_sheet.store && !websel.selected.empty()) {
    byName.reserve(m_sheet.store->GetWebDb().GetCount());
    // emplace leaves an existing entry alone, which makes the first web win: with ids 3 and 7
    // under one name, 3 is kept.
    for (const CWeb* web : m_sheet.store->GetWebDb()) byName.emplace(web->GetSubAttribute(L"webname"), ObjectIdOf(*web));
  }
  for (int32_t index : websel.selected) {
    if (index < 0 || index >= static_cast<int32_t>(websel.names.size()) || !m_sheet.store) continue;
    const auto found = byName.find(websel.names[index]);
    if (found != byName.end() && found->second != 0) ids.push_back(found->second);
  }
  // Stale or unknown entries are skipped above; only when nothing at all is left is the Finish
  // refused, and then the sheet's earlier ids remain.
  if (ids.empty()) {
    Warn(LoadSwitcherString(IDS_NO_WEB_SELECTED));
    return false;
  }
  m_sheet.webIds = ids;
  return true;
}

// Takes the first selected entry that leads to a web and ignores the rest, so after success webIds
// holds exactly one id; 0 means no web was found.
bool CDataWizard::FinishOfWebselSingle() {
  int32_t chosen = 0;
  for (int32_t index : webselSingle.selected) {
    if (index < 0 || index >= static_cast<int32_t>(webselSingle.names.size()) || !m_sheet.store) continue;
    chosen = m_sheet.store->GetWebIdFormName(webselSingle.names[index]);
    if (chosen != 0) break;
  }
  if (chosen == 0) {
    Warn(LoadSwitcherString(IDS_NO_WEB_SELECTED));
    return false;
  }
  m_sheet.webIds = {chosen};
  return true;
}

bool CDataWizard::Finish() {
  // The buttons set by Activate act as the guard: on the project page of an export they are Next,
  // so Finish does nothing there.
  if (m_buttons != WizButtons::BackFinish) return false;
  bool done = false;
  if (m_current == kPageHxfsel) done = FinishOfHxfsel();
  if (m_current == kPageWebsel) done = FinishOfWebsel();
  if (m_current == kPageWebselSingle) done = FinishOfWebselSingle();
  m_finished = done;
  return done;
}

// The row matters for the CSV page alone, where 11 gives the batch file's name in the title. A
// page without a browse button gets an empty spec.
BrowseSpec CDataWizard::Browse(int32_t page, int32_t row) const {
  BrowseSpec spec;
  switch (page) {
    case kPageCsvsel:
      spec.save = m_sheet.mode == kModeExport;
      spec.title = FormatSwitcherString(IDS_SELECT_KIND_CSV, KindName(row));
      spec.filter = LoadSwitcherString(IDS_CSV_FILTER);
      spec.defaultExtension = L"csv";
      break;
    case kPageHxfsel:
      // The municipal import creates the project file, so it asks for a name to save to; the other
      // modes read an existing project.
      spec.save = m_sheet.mode == kModeNagasakiImport;
      spec.title = LoadSwitcherString(IDS_SELECT_HXF);
      spec.filter = LoadSwitcherString(IDS_HXF_FILTER);
      spec.defaultExtension = L"hxf";
      break;
    case kPageSimasel: {
      const bool sima = m_sheet.mode == kModeSimaImport;
      spec.filter = LoadSwitcherString(sima ? IDS_SIMA_FILTER : IDS_CSV_FILTER);
      spec.defaultExtension = sima ? L"sim" : L"csv";
      break;
    }
    default:
      break;
  }
  return spec;
}

}  // namespace dw::switcher
