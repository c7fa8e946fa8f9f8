// The viewer's output runs without a window: DXF, HPGL, SFC, P21 and BFO files of a page range.
#include "viewer/model/output_runs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/xml/file_strings.h"
#include "platform/text/codepage.h"
#include "drawing/page/draw_page.h"
#include "platform/bfo/bfo.h"
#include "viewer/model/output_strings.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_strings.h"

namespace dw::viewer {

namespace {

// The viewer's pages as the section views' plot loop walks them; the view keeps its page.
class CViewerPlotPages : public outputs::ISectionOutputPages {
 public:
  explicit CViewerPlotPages(IViewerOutputTarget& target) : m_target(target) {}
  bool HasDocument() const override { return m_target.PageCount() > 0; }
  int32_t PageCount() const override { return m_target.PageCount(); }
  bool BuildPageAt(int32_t page) override { return m_target.HoldPage(page); }
  // Writes whichever page the last successful hold left in the target. The kind and device passed
  // in are ignored, because plotting here is HPGL throughout and the target brings its own device.
  int WritePage(outputs::SectionOutputKind, const std::wstring& path, platform::device::CDC*) override {
    return m_target.Write(kOutputHpgl, path, std::wstring(), std::wstring());
  }
  void ShowHeldPage() override {}

 private:
  IViewerOutputTarget& m_target;
};

// Why no file could be written at `path`, as far as its name and its folder tell: a folder or a
// device standing there, a folder missing or closed to this account. Empty when they tell nothing
// (the writer's own failure: a full disk, a page it could not draw).
std::wstring WhyNotWritten(const std::wstring& path) {
  const std::filesystem::path file = PathFromText(path);
  struct stat st {};
  // lstat does not follow links, so a link to a folder is not reported as a folder. A path that
  // does not exist yet fails here and goes on to the folder test.
  if (::lstat(file.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))) {
    const uint32_t kind = S_ISDIR(st.st_mode) ? xml::kIdsKindFolder : xml::kIdsKindOther;
    return xml::FormatFileString(xml::kIdsNotRegularAtName, {path, xml::LoadFileString(kind)});
  }
  // A bare file name has no parent path; the working directory is tested instead.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // Creating an entry needs both write and search permission on the folder. On failure errno holds
  // the reason, such as ENOENT for a missing folder. A read-only file in a writable folder passes
  // both tests and yields the empty answer.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return xml::FormatFileString(xml::kIdsFileWriteError,
                                 {path, platform::text::FromUtf8(std::strerror(errno))});
  }
  return {};
}

// The files a run could not write, each with its reason where one is known, in one box.
void TellFilesNotWritten(const ViewerOutputResult& result) {
  if (result.failedFiles.empty()) return;
  std::wstring files;
  std::wstring reasons;
  std::vector<std::wstring> told;
  for (const std::wstring& path : result.failedFiles) {
    // A BFO run adds its one path again for each failed page; three failures still name the file
    // once.
    if (std::find(told.begin(), told.end(), path) != told.end()) continue;
    told.push_back(path);
    files += (files.empty() ? L"" : L", ") + path;
    if (const std::wstring why = WhyNotWritten(path); !why.empty()) reasons += L"\n" + why;
  }
  GetUserInterface().MessageBox(FormatRavidString(IDS_OUT_FILES_NOT_WRITTEN, files) + reasons, std::wstring(),
                                MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
}

}  // namespace

ViewerOutputResult RunViewerOutput(IViewerOutputTarget& target, const COutputFileSelData& choice,
                                   const std::wstring& cadProgram, const ViewerProgramStarter& start) {
  ViewerOutputResult result;
  // Reads written.back(), so a path has to be pushed before its writer's answer is counted. On an
  // empty list back() would be undefined.
  auto count = [&result](int answer) {
    if (answer != 0) return;
    ++result.failedWrites;
    result.failedFiles.push_back(result.written.back());
  };
  // Empty for the current page, whose branches use choice.file instead, and also when the target
  // has no pages.
  const std::vector<OutputPageFile> plan = PlanOutputPages(choice, target.PageCount());
  if (choice.kind == kOutputBfo) {
    // One handle lives for the whole BFO run and is passed by reference, so that the calls for
    // successive pages continue the same file.
    void* handle = nullptr;
    if (choice.range == kOutputCurrentPage) {
      target.HoldShownPage();
      result.written.push_back(choice.file);
      result.pages.push_back(1);
      // First and last are both true because this single call begins and ends the file.
      count(target.WriteBfo(choice.file, handle, 1, true, true));
      TellFilesNotWritten(result);
      return result;
    }
    for (std::size_t i = 0; i < plan.size(); ++i) {
      // The answer is not acted on, because skipping a page could lose the call that begins or
      // ends the file. When no page is held, CRavidOutputTarget::WriteBfo answers 0 and the
      // failure is counted there.
      target.HoldPage(plan[i].page);
      result.written.push_back(plan[i].path);
      result.pages.push_back(plan[i].page);
      // Three pages get first/last as true/false, false/false and false/true; a single page gets
      // both true.
      count(target.WriteBfo(plan[i].path, handle, plan[i].page, i == 0, i + 1 == plan.size()));
    }
    TellFilesNotWritten(result);
    return result;
  }
  if (choice.range == kOutputCurrentPage) {
    target.HoldShownPage();
    result.written.push_back(choice.file);
    // Write takes no page number, so 0 stands for the page shown; planned pages start at 1.
    result.pages.push_back(0);
    count(target.Write(choice.kind, choice.file, choice.creatorName, choice.creatorAffiliation));
    TellFilesNotWritten(result);
    // Calling an empty std::function throws, so start is tested as well as the program's name.
    if (choice.kind == kOutputDxf && !cadProgram.empty() && start) {
      result.cadStarted = start({cadProgram, choice.file});
      if (!result.cadStarted)
        GetUserInterface().MessageBox(FormatRavidString(IDS_OUT_CAD_FAILED, cadProgram), std::wstring(),
                                      MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
    }
    return result;
  }
  for (const OutputPageFile& file : plan) {
    // Unlike in a BFO run a page can be left out here, since every page has its own file. It then
    // appears in failedPages but in neither written nor failedFiles.
    if (!target.HoldPage(file.page)) {
      result.failedPages.push_back(file.page);
      // Fetched at once, while the target's last failure still concerns this page.
      const std::wstring why = target.HeldPageFailure();
      result.failures.push_back(FormatRavidString(IDS_OUT_PAGE_NOT_BUILT_AT, std::to_wstring(file.page), why));
      // Raised directly rather than through count, which would blame written.back(), the file of
      // an earlier page.
      ++result.failedWrites;
      continue;
    }
    result.written.push_back(file.path);
    result.pages.push_back(file.page);
    count(target.Write(choice.kind, file.path, choice.creatorName, choice.creatorAffiliation));
  }
  // One box covers the whole run: failed pages 2 and 5 are listed as "2, 5", followed by one line
  // of detail for each.
  if (!result.failedPages.empty()) {
    std::wstring pages;
    for (const int32_t page : result.failedPages) pages += (pages.empty() ? L"" : L", ") + std::to_wstring(page);
    std::wstring text = FormatRavidString(IDS_OUT_PAGES_NOT_BUILT, pages);
    for (const std::wstring& line : result.failures) text += L"\n" + line;
    GetUserInterface().MessageBox(text, std::wstring(), MsgButtons::Ok, MsgIcon::Warning, MsgResult::Ok);
  }
  TellFilesNotWritten(result);
  return result;
}

std::wstring ViewerOutputDoneMessage(int32_t kind, const ViewerOutputResult& result) {
  const wchar_t* const names[] = {L"DXF", L"SFC", L"P21", L"BFO", L"HPGL"};
  // The table follows the order of OutputKind, 0 to 4; any other kind gives an empty name.
  const std::wstring name = kind >= 0 && kind < 5 ? names[kind] : L"";
  // Files are sorted out by path, so a BFO file with even one failed page is not reported as
  // written.
  std::vector<std::wstring> whole;
  for (const std::wstring& path : result.written)
    if (std::find(result.failedFiles.begin(), result.failedFiles.end(), path) == result.failedFiles.end())
      whole.push_back(path);
  // Passes the first page that could not be built, or 0 when there is none.
  return outputs::SectionFilesDoneMessage(name, whole, result.failedFiles,
                                          result.failedPages.empty() ? 0 : result.failedPages.front());
}

// The document and the device are borrowed, not owned, and have to outlive this object; the file
// names are moved in.
CRavidOutputTarget::CRavidOutputTarget(CRavidDoc& doc, ViewerOutputFiles files, platform::device::CDC* memory)
    : m_doc(doc), m_files(std::move(files)), m_memory(memory) {}

// Until the pages are ready the count is 0, which makes the plan of a page run empty.
int32_t CRavidOutputTarget::PageCount() const { return m_doc.ArePagesReady() ? m_doc.GetPageCount() : 0; }

bool CRavidOutputTarget::HoldPage(int32_t page) {
  // m_held is replaced even when the answer is false, so an earlier page cannot be written under
  // this page's name. A page without entities stays held although it counts as a failure.
  m_held = m_doc.PageForOutput(page, true);
  return m_held != nullptr && m_held->GetEntSize() > 0;
}

std::wstring CRavidOutputTarget::HeldPageFailure() const { return m_doc.LastBuildFailure(); }

// Refuses only a missing page; unlike HoldPage it does not require entities.
bool CRavidOutputTarget::HoldShownPage() {
  m_held = m_doc.GetPage(m_doc.GetCurrentPage());
  return m_held != nullptr;
}

int CRavidOutputTarget::Write(int32_t kind, const std::wstring& path, const std::wstring& creator,
                              const std::wstring& affiliation) {
  // 0 is what RunViewerOutput counts as a failed write, so a missing page needs no separate
  // signal.
  if (m_held == nullptr) return 0;
  switch (kind) {
    case kOutputDxf: return m_held->DxfOutProfile13(path, m_files.dxfHeader, m_files.dxfTable, m_files.dxfBlock);
    case kOutputSfc: return m_held->SfcOutProfile(path, creator, affiliation, 0.001, 0.001);
    case kOutputP21: return m_held->P21OutProfile(path, creator, affiliation, 0.001, 0.001);
    case kOutputHpgl: return m_held->HpglOutProfile(path, m_files.systemSettings, m_memory);
    // BFO also ends here, because it needs the handle and the first and last flags that WriteBfo
    // takes.
    default: return 0;
  }
}

int CRavidOutputTarget::WriteBfo(const std::wstring& path, void*& handle, int page, bool first, bool last) {
  if (m_held == nullptr) {
    // No page to end the run with: the unfinished file is dropped, not left open.
    if (last && handle != nullptr) platform::bfo::BfoAbort(handle);
    // The caller's handle is cleared so that it does not keep pointing at the dropped writer. A
    // missing page before the last leaves the handle alone, and later pages can go on with it.
    if (last) handle = nullptr;
    return 0;
  }
  return m_held->BfoOutProfile(path, handle, page, first, last);
}

outputs::SectionPlotResult PlotViewerPages(IViewerOutputTarget& target, outputs::ISectionSpooler& spooler,
                                           const outputs::SectionPlotRequest& request,
                                           const std::function<void(const std::wstring&)>& report,
                                           const std::wstring& temporaryFolder) {
  CViewerPlotPages pages(target);
  // For a selection the page shown is held before the plot loop starts, so WritePage has a page
  // even if the loop builds none. The adapter lives only for this call.
  if (request.selection) target.HoldShownPage();
  return outputs::PlotSectionPages(pages, spooler, request, nullptr, report, temporaryFolder);
}

}  // namespace dw::viewer
