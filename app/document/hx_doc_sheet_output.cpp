// Flow reports and quantity ledgers. The program writes the flow-volume table of an
// arrangement's routes as a CSV beside the workbook form (same name, ".csv"). A form with a
// layout (the layout file itself, or one of the form's name with ".dwsheet" beside it; the
// shipped forms have theirs) also gets the laid-out workbook beside it (same name, ".xlsx"),
// and the spreadsheet program is started on that; a form without one (an office's own, whose
// macros read the CSV) is opened itself. Multiple output works on copies in a private folder,
// so the forms in the format folder stay untouched.
//
// An arrangement's stored name becomes part of a copy's file name. It is one path component:
// separators become "_", "." and ".." are refused, and the result must lie in the output folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

#include "app/document/doc_strings.h"
#include "app/document/doc_sheets.h"
#include "app/document/path_names.h"
#include "app/document/sheet_ports.h"
#include "app/sheetbook/open_workbook.h"
#include "app/sheetbook/sheet_layout.h"
#include "app/sheetbook/sheet_workbook.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/files/private_folder.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"
#include "entities/holder/hx_sheet.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kFormFolder = L"Flow report format Folder";
constexpr const wchar_t* kFormTempFolder = L"Flow report format temporary Folder";
constexpr const wchar_t* kSupportFolder = L"Support Folder";
constexpr const wchar_t* kSpreadsheet = L"Excel Application";
// The sheet-form key of each disposal type of a web.
constexpr const wchar_t* kSheetFormKeys[CDocSheets::kSheetFormCount] = {L"sheetforms",  L"sheetformv",  L"sheetformr",
                                                           L"sheetformc",  L"sheetformvs", L"sheetformvv"};
constexpr double kFilterTolerance = 1e-5;

int32_t OutputRecordId(const CPipeObject* record) { return record != nullptr ? ObjectIdOf(*record) : 0; }

// The CSV that belongs to a workbook: its name with ".csv".
std::wstring CsvBesideWorkbook(const std::wstring& workbook) {
  return WithExtension(workbook, L".csv");
}

// Copies the file to the target through a new file in a folder of our own beside it, renamed
// over the target (a link standing there is replaced, never written through).
bool CopyThroughTemporary(const std::wstring& sourceText, const std::wstring& targetText) {
  int error = 0;
  return CopyOverName(PathFromText(sourceText), PathFromText(targetText), error);
}

// A form's path as the project stores it, or the same name in the format folder: a bare file
// name (a new project's forms name the shipped ones so) that exists in no folder of its own is
// looked for there. A stored path may come from another machine: either separator or a drive
// names a folder.
std::wstring FormInFolder(const std::wstring& stored, const std::wstring& folder) {
  if (stored.empty() || folder.empty()) return stored;
  std::error_code error;
  const bool bare = stored.find_first_of(L"/\\:") == std::wstring::npos;
  if (fs::exists(PathFromText(stored), error) || !bare) return stored;
  const std::wstring inFolder = JoinPathText(folder, stored);
  return fs::exists(PathFromText(inFolder), error) ? inFolder : stored;
}

}  // namespace

// The one progress window of a flow report over its three passes, each a third of the bar: the
// table written a route at a time, the whole table read back by the check before the workbook,
// and its records read again into the workbook's rows. The window is made at the first move and
// closed before a question (a later move makes a new one). It offers no Cancel: neither writer
// can stop half-way.
class CSheetProgress final : public IProgress {
 public:
  static constexpr int32_t kPart = 1000;

  explicit CSheetProgress(std::size_t routes) : m_routes(std::max<std::size_t>(routes, 1)) {}

  // The table writer's positions are the routes it has written.
  void SetRange(int32_t, int32_t) override {}
  void SetPos(int32_t routes) override { Move(Scaled(static_cast<std::size_t>(std::max(routes, 0)), m_routes)); }
  void SetText(const std::wstring&) override {}
  void PeekAndPump() override {
    if (m_window) m_window->PeekAndPump();
  }
  bool IsContinue() const override { return true; }

  // Once the table is written: the records each read of it meets.
  void SetRecords(std::size_t records) { m_records = std::max<std::size_t>(records, 1); }
  // A read of the table (pass 1 the check, 2 the workbook's), each record moving the bar.
  sheetbook::RecordVisitor Counting(int pass, const sheetbook::RecordVisitor& visit) {
    auto seen = std::make_shared<std::size_t>(0);
    return [this, pass, seen, visit](const sheetbook::TableRecord& record) {
      Move(pass * kPart + Scaled(++*seen, m_records));
      PeekAndPump();
      return visit(record);
    };
  }
  sheetbook::TableRecords Counted(sheetbook::TableRecords records) {
    return [this, records = std::move(records)](const sheetbook::TableColumns* columns,
                                                const sheetbook::RecordVisitor& visit, std::wstring& error) {
      return records(columns, Counting(2, visit), error);
    };
  }
  void Close() { m_window.reset(); }
  // The workbook is written: the bar at its end.
  void Finish() { Move(3 * kPart); }

 private:
  static int32_t Scaled(std::size_t done, std::size_t whole) {
    return static_cast<int32_t>(std::min(done, whole) * kPart / whole);
  }
  void Move(int32_t position) {
    if (!m_window) {
      m_window = GetUserInterface().CreateProgress(LoadDocString(IDS_SHEET_PROGRESS));
      m_window->OfferNoCancel();
      m_window->SetRange(0, 3 * kPart);
      m_shown = -1;
    }
    // A read that starts again (the workbook's page record, then its rows) never moves it back.
    m_position = std::max(m_position, position);
    if (m_position == m_shown) return;
    m_shown = m_position;
    m_window->SetPos(m_position);
  }

  std::unique_ptr<IProgress> m_window;
  std::size_t m_routes;
  std::size_t m_records = 1;
  int32_t m_position = 0;
  int32_t m_shown = -1;
};

std::wstring SheetOutputNameComponent(const std::wstring& name) {
  if (name == L"." || name == L"..") return {};
  std::wstring component = name;
  std::replace_if(component.begin(), component.end(), [](wchar_t c) { return c == L'/' || c == L'\\' || c == 0; }, L'_');
  return component;
}

bool CDocSheets::MakeSheetOutputName(const std::wstring& source, const std::wstring& folder, const std::wstring& name,
                                     std::wstring& out) {
  out.clear();
  if (source.empty()) return false;
  if (name.empty()) {
    out = source;
    return true;
  }
  const std::wstring component = SheetOutputNameComponent(name);
  if (component.empty()) return false;
  const PathNameParts from = SplitPathName(source);
  std::error_code error;
  const std::wstring base = !folder.empty() && fs::is_directory(PathFromText(folder), error) ? folder : from.folder;
  const std::wstring result = JoinPathText(base, from.stem + L"_" + component + from.extension);
  // The name can't climb out: the copy's folder is the base itself.
  if (PathFromText(result).parent_path().lexically_normal() != PathFromText(JoinPathText(base, L"x")).parent_path().lexically_normal())
    return false;
  out = result;
  return true;
}

// ---- route lists and the filter ----

int32_t CDocSheets::GetSheetRouteList(int32_t arrangementId, IdList& routes) {
  routes.clear();
  if (m_pObjectManager == nullptr) return 0;
  const CProject* project = m_pObjectManager->GetProjectObjectOriginal();
  const int32_t order = project != nullptr ? project->GetSubAttributeInt(L"sheetrorder", 0) : 0;
  IdList areas;
  m_pObjectManager->GetSheetareaIdList(arrangementId, areas);
  int32_t result = 0;
  bool any = false;
  for (const int32_t areaId : areas) {
    const CSheetarea* area = m_pObjectManager->GetSheetareaObjectOriginal(areaId);
    if (area == nullptr) continue;
    any = true;
    const int32_t web = area->GetSubAttributeInt(L"sareawebid", 0);
    if (result == 0) result = web;
    const int32_t first = area->GetSubAttributeInt(L"sareastrouteid", 0);
    const int32_t last = area->GetSubAttributeInt(L"sareaendrouteid", 0);
    IdList own;
    if (first != 0 && last != 0 && first == last) {
      own.push_back(first);
    } else if (first != 0 && last != 0) {
      if (!m_pObjectManager->GetRouteIdListFromTo(last, first, web, own)) {
        ShowMessageId(IDS_PLACEMENT_FAILED);
        return 0;
      }
    } else {
      IdList all;
      if (!m_pObjectManager->GetRouteIdList(web, all)) {
        ShowMessageId(IDS_PLACEMENT_FAILED);
        return 0;
      }
      if (first != 0) {
        m_pObjectManager->GetConnectRouteUpperAll(first, all, own);
        own.remove(first);
        own.push_front(first);
      } else {
        own = std::move(all);
      }
    }
    IdList sorted;
    switch (order) {
      case 0: m_pObjectManager->SortRouteInputNumber(own, sorted); break;
      case 1:
        if (!m_pObjectManager->SortRouteMaxExtendUpper(own, sorted)) {
          ShowMessageId(IDS_PLACEMENT_FAILED);
          return 0;
        }
        break;
      case 2: m_pObjectManager->SortRouteRouteNumberN3(own, sorted); break;
      default: m_pObjectManager->SortRouteBranchUpper(own, sorted); break;
    }
    routes.splice(routes.end(), sorted);
  }
  if (!any) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return 0;
  }
  return result;
}

bool CDocSheets::FilterSheetRoutes(const CDataSheetFilter& filter, IdList& routes) {
  IdList all;
  all.swap(routes);
  if (!filter.AnyTestOn()) {
    routes = std::move(all);
    return true;
  }
  // Sections by name, each looked up once: width in metres and whether the diameter limit holds.
  struct SectionSize {
    double width = 0;
    bool round = false;
  };
  std::map<std::wstring, SectionSize> sections;
  for (const int32_t routeId : all) {
    const CRoute* route = m_pObjectManager->GetRouteObjectOriginal(routeId);
    if (route == nullptr) continue;
    bool typePassed = true;
    bool attributePassed = true;
    bool sizePassed = true;
    bool areaPassed = true;
    if (filter.routeTypeTest)
      typePassed = route->GetSubAttributeInt(L"rttype", 0) == 0 ? filter.mainPass : filter.subPass;
    if (filter.attributeTest) {
      const int32_t attribute = route->GetSubAttributeInt(L"rtattrib", 0);
      attributePassed = attribute == 0 ? filter.newPass : attribute == 1 ? filter.oldPass : filter.planPass;
    }
    if (filter.sizeTest || filter.areaTest) {
      IdList spans;
      m_pObjectManager->GetSpanIdList(routeId, spans);
      for (const int32_t spanId : spans) {
        const CSpan* span = m_pObjectManager->GetSpanObjectOriginal(spanId);
        if (span == nullptr) {
          ShowMessageId(IDS_PLACEMENT_FAILED);
          return false;
        }
        if (filter.sizeTest && sizePassed) {
          const std::wstring name = span->GetSubAttribute(L"spsecrecname");
          auto found = sections.find(name);
          if (found == sections.end()) {
            SectionSize size;
            std::wstring kind;
            if (!m_pObjectManager->GetPipeInfo(name, nullptr, &size.width, nullptr, nullptr, nullptr, kind)) {
              ShowMessageId(IDS_PLACEMENT_FAILED);
              return false;
            }
            size.round = kind == L"pipe" || kind == L"egg";
            found = sections.emplace(name, size).first;
          }
          const double limit = found->second.round ? filter.diameterLimit : filter.widthLimit;
          if (zun_compare_double(found->second.width * 1000.0, limit, kFilterTolerance) < 0) sizePassed = false;
        }
        if (filter.areaTest && areaPassed) {
          RecordPtrList<CAreatset> sets;
          m_pObjectManager->GetAreatsetObjectList(spanId, sets);
          for (const CAreatset* set : sets) {
            const double area = set->GetSubAttributeDouble(L"atarea", 0.0);
            const double houses = set->GetSubAttributeDouble(L"athouser", 0.0) + set->GetSubAttributeDouble(L"athousel", 0.0);
            if (zun_compare_double(area, filter.areaLimit, kFilterTolerance) < 0 ||
                zun_compare_double(houses, filter.areaLimit, kFilterTolerance) < 0)
              areaPassed = false;
          }
        }
      }
    }
    const bool keep = filter.logicalOperator == 0 ? (typePassed && attributePassed && sizePassed && areaPassed)
                                                  : (typePassed || attributePassed || sizePassed || areaPassed);
    if (keep) routes.push_back(routeId);
  }
  if (routes.empty()) {
    ShowMessageId(IDS_NO_OUTPUT_ROUTE);
    return false;
  }
  return true;
}

// ---- sheet forms ----

void CDocSheets::GetSheetFormPaths(std::wstring (&paths)[kSheetFormCount]) const {
  const CProject* project = m_pObjectManager != nullptr ? m_pObjectManager->GetProjectObjectOriginal() : nullptr;
  const std::wstring folder = m_pSheetPorts != nullptr ? m_pSheetPorts->GetSupportPath(kFormFolder) : std::wstring();
  for (int i = 0; i < kSheetFormCount; ++i)
    paths[i] = FormInFolder(project != nullptr ? project->GetSubAttribute(kSheetFormKeys[i]) : std::wstring(), folder);
}

bool CDocSheets::GetWebSheetFormPath(int32_t webId, std::wstring& path) {
  const CWeb* web = m_pObjectManager != nullptr ? m_pObjectManager->GetWebObjectOriginal(webId) : nullptr;
  if (web == nullptr) {
    ShowMessageId(IDS_WEB_NOT_ACQUIRED);
    return false;
  }
  std::wstring paths[kSheetFormCount];
  GetSheetFormPaths(paths);
  const int32_t type = web->GetDisposalType();
  path = type >= 0 && type < kSheetFormCount ? paths[type] : std::wstring();  // no form for other types
  return true;
}

// ---- output ----

bool CDocSheets::ResolveHeldWorkbook(std::wstring& path) {
  sheetbook::SpreadsheetHolder holder;
  const fs::path file = PathFromText(path);
  if (!sheetbook::FindSpreadsheetHolder(file, holder)) return true;
  constexpr int32_t kWriteAs = 100, kReplace = 101;
  const fs::path free = sheetbook::FreeWorkbookName(file);
  TaskDialogSpec spec;
  spec.title = LoadDocString(IDS_WORKBOOK_HELD_TITLE);
  spec.mainInstruction = FormatDocString(IDS_WORKBOOK_HELD_QUESTION, path);
  std::wstring who = holder.Describe(GetUiLanguage() == Language::Japanese);
  if (who.empty()) who = L"?";
  // Names beside the workbook go by their file names: the instruction names its folder.
  spec.content = FormatDocString(IDS_WORKBOOK_HELD_BY, who, TextFromPath(sheetbook::SpreadsheetLockOf(file).filename()));
  spec.icon = MsgIcon::Warning;
  if (!free.empty())
    spec.commandButtons.push_back({kWriteAs, FormatDocString(IDS_WORKBOOK_WRITE_AS, TextFromPath(free.filename()))});
  spec.commandButtons.push_back({kReplace, LoadDocString(IDS_WORKBOOK_REPLACE_HELD)});
  // The default keeps the open workbook as it is: another name, or nothing written.
  spec.defaultButton = free.empty() ? 2 : kWriteAs;
  switch (GetUserInterface().TaskDialog(spec)) {
    case kWriteAs:
      if (free.empty()) break;
      Line(FormatDocString(IDS_WORKBOOK_HELD_WRITTEN_AS, path, TextFromPath(free)), false);
      path = TextFromPath(free);
      return true;
    case kReplace:
      return true;
    default:
      break;
  }
  Line(FormatDocString(IDS_WORKBOOK_HELD_NOT_WRITTEN, path), true);
  return false;
}

bool CDocSheets::LayOutSheetWorkbook(const std::wstring& form, const std::wstring& layoutForm, const std::wstring& csv,
                                     int writtenTable, int32_t webId, CSheetProgress* progress,
                                     uint32_t writtenLine) {
  // What was written, whatever has been put at the CSV's name since (another file, a link).
  const auto table = std::make_shared<const sheetbook::CWrittenTable>(writtenTable, csv);
  m_sheetToOpen = form;
  Line(FormatDocString(writtenLine, csv), false);
  const std::wstring layoutPath = sheetbook::LayoutOfForm(layoutForm.empty() ? form : layoutForm);
  if (layoutPath.empty()) return true;  // a form of the office's own: its macros read the CSV
  sheetbook::SheetLayout layout;
  std::wstring error;
  // The table is checked whole here and read again, a record at a time, as the workbook is written.
  const sheetbook::TableColumns none;
  const auto check = [&] {
    if (progress == nullptr) return sheetbook::CheckFlowTable(*table, error);
    return sheetbook::VisitFlowTable(*table, &none, progress->Counting(1, [](const sheetbook::TableRecord&) { return true; }),
                                     error);
  };
  if (!sheetbook::ReadSheetLayout(layoutPath, layout, error) || !check()) {
    Line(FormatDocString(IDS_SHEET_LAYOUT_UNUSABLE, layoutPath, error), true);
    return true;
  }
  // The web's flow-report digits, as the CSV's values were printed with them.
  const CPipeObject* digits = nullptr;
  IdList figs;
  if (m_pObjectManager->GetSheetfigIdList(webId, figs) && !figs.empty())
    digits = m_pObjectManager->GetSheetfigObjectOriginal(figs.front());
  std::wstring workbook = WithExtension(form, L".xlsx");
  // Neither a workbook that failed nor one not written is opened: the form is no stand-in.
  m_sheetToOpen.clear();
  // The question about a held workbook comes without the progress window over it.
  sheetbook::SpreadsheetHolder holder;
  if (progress != nullptr && sheetbook::FindSpreadsheetHolder(PathFromText(workbook), holder)) progress->Close();
  if (!ResolveHeldWorkbook(workbook)) return false;
  sheetbook::TableRecords records = CsvRecordsWithKeptTexts(sheetbook::FlowTableFile(table));
  if (progress != nullptr) records = progress->Counted(std::move(records));
  const bool written = sheetbook::WriteSheetWorkbook(
      layout, records, GetUiLanguage() == Language::Japanese,
      [digits](const std::wstring& stem) { return digits != nullptr ? digits->GetSubAttributeInt(L"sf" + stem + L"fig", 0) : 0; },
      workbook, error);
  if (!written) {
    Line(FormatDocString(IDS_SHEET_BOOK_FAILED, workbook, error), true);
    return false;
  }
  if (progress != nullptr) progress->Finish();
  Line(FormatDocString(IDS_SHEET_BOOK_WRITTEN, workbook), false);
  m_sheetToOpen = workbook;
  return true;
}

bool CDocSheets::OutputFlowReport(const std::wstring& formPath, bool filtered, const CDataSheetFilter* filter,
                                  const CSheetarang* arang, const std::wstring& layoutForm) {
  m_sheetToOpen.clear();
  if (formPath.empty()) {
    ShowMessageId(IDS_NO_FLOW_REPORT_FORMAT);
    return false;
  }
  if (m_pObjectManager == nullptr) return false;
  int32_t id = OutputRecordId(arang);
  if (arang == nullptr) {
    id = FindSheetArangId(GetCurrentSheetArangName(true, 0), 0);
    arang = m_pObjectManager->GetSheetarangObjectOriginal(id);
  }
  if (id == 0 || arang == nullptr) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  IdList routes;
  const int32_t web = GetSheetRouteList(id, routes);
  if (web == 0) return false;
  if (filtered && filter != nullptr && !FilterSheetRoutes(*filter, routes)) return false;
  const bool unicode = m_pSheetPorts != nullptr && m_pSheetPorts->IsUnicodeCsv();
  const std::wstring csv = CsvBesideWorkbook(formPath);
  bool written = false;
  int table = -1;
  // A report of a whole city takes a while: the window moves through the table and the workbook.
  CSheetProgress progress(routes.size());
  {
    CQtableOut writer(m_pObjectManager.get(), csv, routes, unicode);
    if (m_pSheetPorts != nullptr) writer.set_support(m_pSheetPorts->GetSupportPath(kSupportFolder));
    writer.SetProgress(&progress);
    written = filter != nullptr ? writer.output_csvplus(0, unicode, arang) : writer.Output(unicode, arang);
    progress.SetRecords(writer.RecordsWritten());
    if (written) KeepCsvTexts(csv, writer.TakeLostTexts());
    table = writer.TakeWrittenTable();
  }
  if (!written) {
    if (table >= 0) ::close(table);
    return false;
  }
  return LayOutSheetWorkbook(formPath, layoutForm, csv, table, web, &progress);
}

bool CDocSheets::OutputQuantityLedger(std::wstring& formPath) {
  if (m_pObjectManager == nullptr) return false;
  CProject* project = m_pObjectManager->GetProjectObjectOriginal();
  std::wstring name = project != nullptr ? project->GetSubAttribute(L"curvarangname") : std::wstring();
  if (name.empty()) name = kDefaultLedgerArang;
  int32_t id = 0;
  IdList ids;
  m_pObjectManager->GetSheetarangIdList(ids);
  for (const int32_t candidate : ids) {
    const CSheetarang* record = m_pObjectManager->GetSheetarangObjectOriginal(candidate);
    if (record != nullptr && record->GetSubAttribute(L"sarangname") == name) {
      id = candidate;
      break;
    }
  }
  if (id == 0) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return false;
  }
  m_sheetToOpen.clear();
  IdList routes;
  const int32_t web = GetSheetRouteList(id, routes);
  if (web == 0) return false;
  if (m_pSheetPorts == nullptr) return false;
  // The last workbook chosen; a bare name (a new project's names the shipped ledger form) is
  // offered from the format folder.
  const std::wstring initial = FormInFolder(project != nullptr ? project->GetSubAttribute(L"volcform") : std::wstring(),
                                            m_pSheetPorts->GetSupportPath(kFormFolder));
  std::wstring chosen = m_pSheetPorts->AskOpenWorkbook(LoadDocString(IDS_LEDGER_FORMAT_FILTER), initial);
  if (chosen.empty()) {
    // Cancelled or no name: said in the message pane, the last workbook kept for the next time.
    ShowMessageId(IDS_NO_LEDGER_FORMAT);
    return false;
  }
  formPath = chosen;
  if (project != nullptr) project->WriteSubAttribute(L"volcform", chosen);
  const std::wstring csv = CsvBesideWorkbook(chosen);
  bool written = false;
  int table = -1;
  {
    CQtableOut writer(m_pObjectManager.get(), csv, routes, false);
    writer.set_support(m_pSheetPorts->GetSupportPath(kSupportFolder));
    written = writer.output_csvplus(1, false, nullptr);
    if (written) KeepCsvTexts(csv, writer.TakeLostTexts());
    table = writer.TakeWrittenTable();
  }
  if (!written) {
    if (table >= 0) ::close(table);
    return false;
  }
  return LayOutSheetWorkbook(chosen, {}, csv, table, web, nullptr, IDS_LEDGER_TABLE_WRITTEN);
}

int32_t CDocSheets::EditFlowReportAreas(std::wstring& coverPath, CDataSheetFilter& filter, CSheetarang*& arang) {
  arang = nullptr;
  if (m_pObjectManager == nullptr || m_pSheetPorts == nullptr) return -1;
  const CProject* project = m_pObjectManager->GetProjectObjectOriginal();
  std::wstring name = project != nullptr ? project->GetSubAttribute(L"cursarangname") : std::wstring();
  int32_t taken = 0;
  int32_t fallback = 0;
  IdList ids;
  m_pObjectManager->GetSheetarangIdList(ids);
  for (const int32_t id : ids) {
    const CSheetarang* record = m_pObjectManager->GetSheetarangObjectOriginal(id);
    if (record == nullptr || record->GetSubAttributeInt(L"sarangtype", 0) != 0) continue;
    const std::wstring own = record->GetSubAttribute(L"sarangname");
    if (own.empty()) continue;
    if (own == name) {
      taken = id;
      break;
    }
    if (own == kDefaultSheetArang) fallback = id;
  }
  if (taken == 0) taken = fallback != 0 ? fallback : CreateSheetArang(kDefaultSheetArang, 0);
  if (taken == 0) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return -1;
  }
  return RunSheetAreaDialog(false, taken, coverPath, filter, arang);
}

int32_t CDocSheets::EditQuantityLedgerAreas(CDataSheetFilter& filter) {
  if (m_pObjectManager == nullptr || m_pSheetPorts == nullptr) return -1;
  const CProject* project = m_pObjectManager->GetProjectObjectOriginal();
  const std::wstring name = project != nullptr ? project->GetSubAttribute(L"curvarangname") : std::wstring();
  int32_t taken = 0;
  IdList ids;
  m_pObjectManager->GetSheetarangIdList(ids);
  for (const int32_t id : ids) {
    const CSheetarang* record = m_pObjectManager->GetSheetarangObjectOriginal(id);
    if (record == nullptr || record->GetSubAttributeInt(L"sarangtype", 0) != 1) continue;
    const std::wstring own = record->GetSubAttribute(L"sarangname");
    if (own.empty()) continue;
    if (own == name) {
      taken = id;
      break;
    }
    if (taken == 0 && own == kDefaultLedgerArang) taken = id;
  }
  if (taken == 0) taken = CreateSheetArang(kDefaultLedgerArang, 1);
  if (taken == 0) {
    ShowMessageId(IDS_PLACEMENT_FAILED);
    return -1;
  }
  std::wstring cover;
  CSheetarang* arang = nullptr;
  return RunSheetAreaDialog(true, taken, cover, filter, arang);
}

int32_t CDocSheets::RunSheetAreaDialog(bool ledger, int32_t arrangementId, std::wstring& coverPath,
                                       CDataSheetFilter& filter, CSheetarang*& arang) {
  CHxSheetArang working(m_pObjectManager->GetSheetarangObjectOriginal(arrangementId));
  if (!GetSheetAreaList(arrangementId, working)) {
    working.ClearSheetAreaList();
    if (ledger) return -1;
  }
  const CSheetDialogResult result = m_pSheetPorts->EditSheetAreas(ledger, *m_pObjectManager, arrangementId, working);
  if (result.end == kSheetDialogCancel) {
    working.ClearSheetAreaList();
    return -1;
  }
  const int32_t id = result.arrangementId != 0 ? result.arrangementId : arrangementId;
  arang = m_pObjectManager->GetSheetarangObjectOriginal(id);
  SetSheetAreaList(working, id, true);
  working.GetSheetAreaList().clear();  // the copy above freed the areas
  SetModifiedFlag();
  switch (result.end) {
    case kSheetDialogOk: return 0;
    case kSheetDialogOutput: filter = result.filter; return 1;
    case kSheetDialogCover:
      if (ledger) return -1;
      coverPath = result.coverPath;
      return 2;
    default: return -1;
  }
}

// ---- the three commands ----

bool CDocSheets::OutputFlowReportCommand() {
  std::wstring cover;
  CDataSheetFilter filter;
  CSheetarang* arang = nullptr;
  const int32_t code = EditFlowReportAreas(cover, filter, arang);
  if (code == 1) {
    int32_t id = OutputRecordId(arang);
    if (id == 0) id = FindSheetArangId(GetCurrentSheetArangName(true, 0), 0);
    if (id == 0) {
      ShowMessageId(IDS_PLACEMENT_FAILED);
      return false;
    }
    const int32_t web = GetSheetArangWebId(id);
    if (web == 0) {
      ShowMessageId(IDS_WEB_NOT_ACQUIRED);
      return false;
    }
    std::wstring form;
    if (!GetWebSheetFormPath(web, form)) return false;
    if (!OutputFlowReport(form, true, &filter, m_pObjectManager->GetSheetarangObjectOriginal(id))) return false;
    m_pSheetPorts->LaunchExternalProgram(m_pSheetPorts->GetSupportPath(kSpreadsheet), m_sheetToOpen);
    return true;
  }
  if (code == 2) {
    if (!OutputFlowReport(cover, false, nullptr, arang)) return false;
    m_pSheetPorts->LaunchExternalProgram(m_pSheetPorts->GetSupportPath(kSpreadsheet), m_sheetToOpen);
    return true;
  }
  return false;
}

bool CDocSheets::OutputQuantityLedgerCommand() {
  CDataSheetFilter filter;
  if (EditQuantityLedgerAreas(filter) != 1) return false;
  std::wstring form;
  if (!OutputQuantityLedger(form)) return false;
  m_pSheetPorts->LaunchExternalProgram(m_pSheetPorts->GetSupportPath(kSpreadsheet), m_sheetToOpen);
  return true;
}

std::wstring CDocSheets::PrivateSheetFolder() {
  // A folder only this user can reach: created with mode 0700, and refused when it is a link,
  // someone else's or open to others.
  std::error_code error;
  const fs::path base = fs::temp_directory_path(error);
  if (error) return {};
  const fs::path user = base / ("KELDMARROW-" + std::to_string(::getuid()));
  for (const fs::path& folder : {user, user / "sheet"}) {
    if (::mkdir(folder.string().c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat info {};
    if (::lstat(folder.string().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
      return {};
  }
  return TextFromPath(user / "sheet");
}

bool CDocSheets::OutputMultipleFlowReports() {
  if (m_pObjectManager == nullptr || m_pSheetPorts == nullptr) return false;
  CMultiSheetChoice choice;
  choice.arrangements = m_multiSheetArangs;
  choice.formFolder = m_pSheetPorts->GetSupportPath(kFormFolder);
  choice.outputFolder = PrivateSheetFolder();
  if (choice.outputFolder.empty()) choice.outputFolder = m_pSheetPorts->GetSupportPath(kFormTempFolder);
  if (!m_pSheetPorts->ChooseMultipleSheets(*m_pObjectManager, choice)) return true;
  if (choice.changed) {
    m_multiSheetArangs = choice.arrangements;
    SetModifiedFlag();
  }
  const std::wstring folder = choice.outputFolder;
  m_pSheetPorts->UpdateSupportPath(kFormTempFolder, folder);
  if (!choice.output) return true;
  const std::wstring spreadsheet = m_pSheetPorts->GetSupportPath(kSpreadsheet);
  for (const int32_t id : m_multiSheetArangs) {
    const CSheetarang* arang = m_pObjectManager->GetSheetarangObjectOriginal(id);
    if (arang == nullptr) continue;
    const std::wstring name = arang->GetSubAttribute(L"sarangname");
    std::error_code error;
    const std::wstring coverForm = arang->GetSubAttribute(L"sarangcovername");
    if (arang->GetSubAttributeInt(L"sarangoutputcover", 0) != 0 && !coverForm.empty() && fs::exists(PathFromText(coverForm), error)) {
      std::wstring copy;
      if (!MakeSheetOutputName(coverForm, folder, name, copy) || !ResolveHeldWorkbook(copy) ||
          !CopyThroughTemporary(coverForm, copy))
        continue;
      if (OutputFlowReport(copy, false, nullptr, arang, coverForm))
        m_pSheetPorts->LaunchExternalProgram(spreadsheet, m_sheetToOpen);
      else
        Line(FormatDocString(IDS_COVER_OUTPUT_FAILED, copy), true);
    }
    const int32_t web = GetSheetArangWebId(id);
    std::wstring form;
    if (web == 0 || !GetWebSheetFormPath(web, form)) continue;
    std::wstring copy;
    if (!MakeSheetOutputName(form, folder, name, copy) || !ResolveHeldWorkbook(copy) || !CopyThroughTemporary(form, copy))
      continue;
    const CDataSheetFilter filter = CDataSheetFilter::FromArrangement(*arang);
    if (OutputFlowReport(copy, true, &filter, arang, form))
      m_pSheetPorts->LaunchExternalProgram(spreadsheet, m_sheetToOpen);
    else
      Line(FormatDocString(IDS_SHEET_OUTPUT_FAILED, copy), true);
  }
  return true;
}

}  // namespace dw::doc
