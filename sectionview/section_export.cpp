/*
 * Turns the pages of a section view into files: exports that stay on disk, or HPGL plots that go
 * to a printer and are then removed. Export works out its paths before the first write and
 * collects the outcome in a result, which the message functions later put into words. Plotting
 * gives each page a guarded temporary file and hands it to the spooler once per copy. Both rely on
 * the pages object holding one page at a time: a build replaces that page, and a write takes
 * whichever is held.
 */
#include "sectionview/section_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "sectionview/section_output_strings.h"
#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/text/codepage.h"

namespace dw::outputs {

namespace {

namespace fs = std::filesystem;

// Removes the file on every way out of a page.
class CPlotFileGuard {
 public:
  explicit CPlotFileGuard(std::wstring path) : m_path(std::move(path)) {}
  ~CPlotFileGuard() {
    // An empty path means no file was created. The error_code overload keeps a failed removal from
    // throwing, which in a destructor would end the program.
    std::error_code error;
    if (!m_path.empty()) fs::remove(PathFromText(m_path), error);
  }
  // A copy would remove the file at its own end while the original still needs it.
  CPlotFileGuard(const CPlotFileGuard&) = delete;
  CPlotFileGuard& operator=(const CPlotFileGuard&) = delete;
  const std::wstring& Path() const { return m_path; }

 private:
  std::wstring m_path;
};

// A folder this user owns, that only this user may enter, and that is not a link.
bool IsPrivateFolder(const std::string& path) {
  struct stat info {};
  // lstat looks at a link itself, not its target, so a link to a directory fails S_ISDIR. Mode
  // 0700 passes; 0750 leaves 0050 under the mask and is refused.
  if (lstat(path.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 0077) == 0;
}

}  // namespace

std::wstring WithExtensionWhenMissing(const std::wstring& path, const std::wstring& extension) {
  // Only the last path component counts: "rev.2/A" with ".dxf" becomes "rev.2/A.dxf".
  const fs::path file = PathFromText(path);
  if (file.has_extension() || extension.empty()) return path;
  return path + extension;
}

std::wstring SectionPageFileName(const std::wstring& folder, const std::wstring& baseName, int32_t page,
                                 const std::wstring& extension) {
  std::wstring name = FormatW(L"%ls%d", baseName.c_str(), page);
  // A page's name ends in its number, never in an extension, whatever dots the base name holds
  // ("plan.hxx(Sanitary) - Longitudinal Section1"): the page's extension always follows it.
  name += extension;
  return folder.empty() ? name : TextFromPath(PathFromText(folder) / PathFromText(name));
}

namespace {

// Each kind's extension and its name in the messages.
struct SectionKindNames {
  SectionOutputKind kind;
  const wchar_t* extension;
  const wchar_t* name;
};
// Searched by kind, not indexed, because the kind numbers have a gap: Hpgl is 4 but sits at index
// 3.
constexpr SectionKindNames kSectionKindNames[] = {
    {SectionOutputKind::Dxf, L".dxf", L"DXF"},
    {SectionOutputKind::Sfc, L".sfc", L"SFC"},
    {SectionOutputKind::P21, L".p21", L"P21"},
    {SectionOutputKind::Hpgl, L".plt", L"HPGL"},
};

const SectionKindNames* NamesOfSectionKind(SectionOutputKind kind) {
  for (const SectionKindNames& names : kSectionKindNames)
    if (names.kind == kind) return &names;
  return nullptr;
}

}  // namespace

std::wstring SectionOutputExtension(SectionOutputKind kind) {
  const SectionKindNames* names = NamesOfSectionKind(kind);
  return names ? names->extension : std::wstring();
}

SectionExportResult WriteSectionOutputFiles(ISectionOutputPages& pages, const SectionExportRequest& request,
                                            const std::wstring& cadProgram, const SectionProgramStarter& start) {
  SectionExportResult result;
  if (!pages.HasDocument()) return result;
  // The file names, all of them known before the first is written.
  std::vector<std::wstring> paths;
  if (request.range == kSectionCurrentPage) {
    // The cut comes before the extension is added, so an added extension is kept whole.
    const std::wstring path = request.path.substr(0, std::min(request.path.size(), kSectionMaxPath));
    paths.push_back(WithExtensionWhenMissing(path, request.extension));
  } else {
    // Both page-by-page ranges take their span from the request, so the caller must set firstPage
    // and lastPage for all pages too. If first exceeds last, no path is made and the writing loop
    // below does not run either.
    for (int32_t page = request.firstPage; page <= request.lastPage; ++page)
      paths.push_back(SectionPageFileName(request.path, request.baseName, page, request.extension));
  }
  // An SFC or P21 file records its own name in its header, in code page 932: a name that code
  // page cannot hold is refused before anything is written.
  if (request.kind == SectionOutputKind::Sfc || request.kind == SectionOutputKind::P21) {
    for (const std::wstring& path : paths) {
      const std::wstring name = TextFromPath(PathFromText(path).filename());
      if (!platform::text::IsCp932Representable(name)) {
        result.refused = SectionOutputMessage(IDS_SO_NAME_NOT_CP932, name);
        return result;
      }
    }
  }
  result.ok = true;
  auto write = [&](const std::wstring& path) {
    // Recorded before the writer runs, so a file that fails stands in both written and
    // failedFiles; SectionExportDoneMessage separates them.
    result.written.push_back(path);
    if (pages.WritePage(request.kind, path, nullptr) != 0) return;
    result.ok = false;
    result.failedFiles.push_back(path);
  };
  if (request.range == kSectionCurrentPage) {
    write(paths.front());
  } else {
    for (int32_t page = request.firstPage; page <= request.lastPage; ++page) {
      // The build must precede the write, which takes the held page. For pages 2 to 4 with a
      // failed build of 3, written holds only page 2's file, failedPage is 3 and page 4 is not
      // tried.
      if (!pages.BuildPageAt(page)) {
        result.ok = false;
        result.failedPage = page;
        break;
      }
      write(paths[static_cast<size_t>(page - request.firstPage)]);
    }
    // Reached after a break as well, since the builds have changed the page held.
    pages.ShowHeldPage();
  }
  if (request.displayCad && request.kind == SectionOutputKind::Dxf && !result.written.empty() &&
      !cadProgram.empty() && start)
    start(cadProgram, result.written.front());
  return result;
}

namespace {

// The string with each %n replaced by the n-th argument, in one pass (an argument's text is never
// searched for markers).
std::wstring FilledExportMessage(uint32_t id, std::initializer_list<std::wstring> arguments) {
  const std::wstring pattern = LoadSectionOutputString(id);
  const std::vector<std::wstring> args(arguments);
  std::wstring text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const wchar_t next = i + 1 < pattern.size() ? pattern[i + 1] : L'\0';
    if (pattern[i] == L'%' && next >= L'1' && next <= L'9' && static_cast<size_t>(next - L'1') < args.size()) {
      text += args[static_cast<size_t>(next - L'1')];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

std::wstring SectionFilesDoneMessage(const std::wstring& kind, const std::vector<std::wstring>& written,
                                     const std::vector<std::wstring>& failedFiles, int32_t failedPage) {
  const std::wstring count = std::to_wstring(written.size());
  // The first matching case decides: failed files come before a failed page, so a run with both
  // reports the files. The count is of whole files, so callers pass written without the failed
  // ones.
  if (!failedFiles.empty()) {
    std::wstring failed;
    for (const std::wstring& file : failedFiles) failed += (failed.empty() ? L"" : L", ") + file;
    return FilledExportMessage(IDS_SO_FILE_WRITE_FAILED, {kind, failed, count});
  }
  if (failedPage > 0) return FilledExportMessage(IDS_SO_PAGE_BUILD_FAILED, {kind, std::to_wstring(failedPage), count});
  if (written.empty()) return FilledExportMessage(IDS_SO_NO_FILE_WRITTEN, {kind});
  if (written.size() == 1) return FilledExportMessage(IDS_SO_FILE_WRITTEN, {kind, written.front()});
  // The folder is read from the first path alone, which relies on the files sharing one folder and
  // standing in page order.
  const fs::path first = PathFromText(written.front());
  return FilledExportMessage(IDS_SO_FILES_WRITTEN, {kind, count, TextFromPath(first.parent_path()),
                                                    TextFromPath(first.filename()),
                                                    TextFromPath(PathFromText(written.back()).filename())});
}

std::wstring SectionOutputKindName(SectionOutputKind kind) {
  const SectionKindNames* names = NamesOfSectionKind(kind);
  return names ? names->name : std::wstring();
}

std::wstring SectionExportDoneMessage(SectionOutputKind kind, const SectionExportResult& result) {
  // With A1, A2 and A3 written and A2 failed, whole holds A1 and A3, and the message counts 2.
  std::vector<std::wstring> whole;
  for (const std::wstring& path : result.written)
    if (std::find(result.failedFiles.begin(), result.failedFiles.end(), path) == result.failedFiles.end())
      whole.push_back(path);
  return SectionFilesDoneMessage(SectionOutputKindName(kind), whole, result.failedFiles, result.failedPage);
}

// ---- plotting

std::wstring PlotTemporaryFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  fs::path base = runtime != nullptr && *runtime != '\0' ? fs::path(runtime) : fs::temp_directory_path(error);
  if (base.empty()) return {};
  const fs::path folder = base / ("drainwright-plot-" + std::to_string(geteuid()));
  const std::string text = folder.string();
  // A folder left by an earlier plot is accepted here, so the check below must follow: EEXIST says
  // nothing about what exists under that name, who owns it or its rights.
  if (mkdir(text.c_str(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(text) ? TextFromPath(folder) : std::wstring();
}

std::wstring CreatePlotTemporaryFile(const std::wstring& folder) {
  if (folder.empty()) return {};
  const std::wstring prefix = LoadSectionOutputString(IDS_SO_PLOT_PREFIX);
  std::string pattern = (PathFromText(folder) / PathFromText(prefix + L"XXXXXX")).string();
  // mkstemp overwrites the six X characters in place, so it needs a writable, null-terminated
  // buffer; the final name is read back from there.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int descriptor = mkstemp(buffer.data());
  if (descriptor < 0) return {};
  // Only the name is handed on, and the empty file stays on disk. Removing it is the caller's
  // task, done by CPlotFileGuard in PlotSectionPages.
  close(descriptor);
  return TextFromPath(fs::path(buffer.data()));
}

std::wstring PlotPortMissingMessage(const std::wstring& printer) {
  return SectionOutputMessage(IDS_SO_PLOT_NO_PORT, printer);
}

std::wstring PlotSentMessage(const SectionPlotRequest& request, const SectionPlotResult& result) {
  if (result.folderMissing || result.portMissing || result.jobsSent == 0) return {};
  // Pages are counted once, jobs once per copy: three pages in two copies, all sent, give 3 and 6.
  const std::wstring pages = std::to_wstring(result.pagesWritten);
  const std::wstring jobs = std::to_wstring(result.jobsSent);
  return FilledExportMessage(IDS_SO_PLOTTED_TO_PRINTER, {request.printer, pages, jobs});
}

std::wstring PlotFileRefusal(const SectionPlotRequest& request) {
  if (!request.fileFormat.empty() && request.fileFormat != "pdf")
    return SectionOutputMessage(IDS_SO_PLOT_FILE_FORMAT, request.file);
  return {};
}

std::wstring PlotFileResultMessage(const std::wstring& file, bool written, int32_t pages) {
  if (!written) return SectionOutputMessage(IDS_SO_PLOT_FILE_FAILED, file);
  const std::wstring count = std::to_wstring(pages);
  return InsertMessageArgs(LoadSectionOutputString(IDS_SO_PLOTTED_TO_FILE), file.c_str(), count.c_str());
}

SectionPlotResult PlotSectionPages(ISectionOutputPages& pages, ISectionSpooler& spooler,
                                   const SectionPlotRequest& request, platform::device::CDC* dc,
                                   const std::function<void(const std::wstring&)>& report,
                                   const std::wstring& temporaryFolder) {
  SectionPlotResult result;
  auto say = [&report](const std::wstring& text) {
    if (report) report(text);
  };
  if (temporaryFolder.empty()) {
    result.folderMissing = true;
    say(LoadSectionOutputString(IDS_SO_PLOT_NO_FOLDER));
    return result;
  }
  std::wstring port;
  const bool portFound = spooler.FindPort(request.printer, port);
  // A missing port does not end the run: the pages are still built, written and counted, but
  // plotHeldPage returns before sending.
  if (!portFound) {
    result.portMissing = true;
    say(PlotPortMissingMessage(request.printer));
  }
  // Shared by all pages and copies, so a send failure is reported once per run while jobsFailed
  // counts each one.
  bool sendFailureSaid = false;
  auto plotHeldPage = [&](const std::wstring& file) {
    if (pages.WritePage(SectionOutputKind::Hpgl, file, dc) == 0) return;  // the writer answered 0
    ++result.pagesWritten;
    if (!portFound) return;
    for (int32_t copy = 0; copy < std::max(1, request.copies); ++copy) {
      if (spooler.SendFile(request.printer, port, file)) {
        ++result.jobsSent;
      } else {
        ++result.jobsFailed;
        if (!sendFailureSaid) say(SectionOutputMessage(IDS_SO_PLOT_SEND_FAILED, request.printer));
        sendFailureSaid = true;
      }
    }
  };
  if (request.selection) {
    // The guard outlives the call, so every copy is sent from this one file before it is removed.
    CPlotFileGuard file(CreatePlotTemporaryFile(temporaryFolder));
    if (!file.Path().empty()) plotHeldPage(file.Path());
    return result;
  }
  int32_t first = 1, last = 1;
  // The held page passed as 0 is never used, because a selection has returned above. A page count
  // of 0 gives the span 1 to 0, and the loop does nothing.
  PlotPageSpan(request, 0, pages.PageCount(), first, last);
  for (int32_t page = first; page <= last; ++page) {
    CPlotFileGuard file(CreatePlotTemporaryFile(temporaryFolder));
    if (file.Path().empty()) continue;  // a page without a temporary file is skipped
    // Unlike in the export, a failed build skips just this page; the guard still removes its empty
    // file.
    if (!pages.BuildPageAt(page)) continue;
    plotHeldPage(file.Path());
  }
  pages.ShowHeldPage();
  return result;
}

}  // namespace dw::outputs
