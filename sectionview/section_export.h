#pragma once
// How the longitudinal-section view drives its file outputs, without a window: which pages are
// built, which file each page goes to, when the CAD program is started, and how plot pages are
// written into private temporary files, sent raw once per copy and removed. The view supplies
// the pages (build a page, write the page held) and the spooler; the writers themselves are
// the drawing page's.
//
// File names: "Current page" writes the page held to the one path given; the other ranges
// write page p to "<folder>/<base name><p>". Either gets the extension when its name has none
// and keeps the one it has. A failing writer makes the result false and the later pages are
// still written; a failing page build stops the loop.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dw::platform::device {
class CDC;
}

namespace dw::outputs {

// The output kinds by their numbers in the output file dialog; BFO (3) is not offered here.
enum class SectionOutputKind : int32_t { Dxf = 0, Sfc = 1, P21 = 2, Hpgl = 4 };
enum SectionOutputRange : int32_t { kSectionAllPages = 0, kSectionPageRange = 1, kSectionCurrentPage = 2 };

// The longest single output path taken from the dialog, in characters.
inline constexpr std::size_t kSectionMaxPath = 259;

// The pages of a section view as the outputs use them.
class ISectionOutputPages {
 public:
  virtual ~ISectionOutputPages() = default;
  virtual bool HasDocument() const = 0;
  virtual int32_t PageCount() const = 0;
  // The document's current page of the view's mode := page, and the page is rebuilt; false
  // when the build failed (the document said why).
  virtual bool BuildPageAt(int32_t page) = 0;
  // Writes the page held with the kind's writer; the writer's answer (1 written, 0 not).
  // dc is the drawing device HPGL takes its text outlines from (null for the other kinds).
  virtual int WritePage(SectionOutputKind kind, const std::wstring& path, platform::device::CDC* dc) = 0;
  // The view recomputes its client rectangle and renders the page held, with redraw.
  virtual void ShowHeldPage() = 0;
};

struct SectionExportRequest {
  SectionOutputKind kind = SectionOutputKind::Dxf;
  int32_t range = kSectionAllPages;
  std::wstring path;       // range 2: the file; else the folder
  std::wstring baseName;   // ranges 0 and 1
  std::wstring extension;  // with its leading dot
  int32_t firstPage = 1, lastPage = 1;
  bool displayCad = false;  // DXF only
};

// Starts argv [program, file] without a shell.
using SectionProgramStarter = std::function<void(const std::wstring& program, const std::wstring& file)>;

struct SectionExportResult {
  bool ok = false;
  std::vector<std::wstring> written;  // every path a writer was called for, in order
  std::vector<std::wstring> failedFiles;  // the files whose writer answered 0
  int32_t failedPage = 0;                 // the page that could not be built (the run stops there)
  // Set when a file's name cannot be recorded in the format's code page: the message naming it.
  // Nothing was written then.
  std::wstring refused;
};

// The line an output of files says when it is over: the file written, or how many and where
// (the folder, the first and last names); after a failure, what failed and how many files were
// written whole. `kind` names the format ("DXF", "HPGL"...); a failed page 0 is none.
std::wstring SectionFilesDoneMessage(const std::wstring& kind, const std::vector<std::wstring>& written,
                                     const std::vector<std::wstring>& failedFiles, int32_t failedPage);
// The format's name in that line: "DXF", "SFC", "P21", "HPGL".
std::wstring SectionOutputKindName(SectionOutputKind kind);
// The line of a finished run of WriteSectionOutputFiles.
std::wstring SectionExportDoneMessage(SectionOutputKind kind, const SectionExportResult& result);

// Appends the extension when the file name has none ("A" -> "A.dxf"; "A.txt" stays).
std::wstring WithExtensionWhenMissing(const std::wstring& path, const std::wstring& extension);
// Page p of a page-by-page output: "%s%d" of (base, p) and the extension, in the folder.
std::wstring SectionPageFileName(const std::wstring& folder, const std::wstring& baseName, int32_t page,
                                 const std::wstring& extension);
// The extension of the kind with its dot: ".dxf", ".sfc", ".p21", ".plt".
std::wstring SectionOutputExtension(SectionOutputKind kind);

// Writes the output. The CAD program (empty: none) is started with the first written file when
// the request asks for it, the kind is DXF and a file was written.
SectionExportResult WriteSectionOutputFiles(ISectionOutputPages& pages, const SectionExportRequest& request,
                                            const std::wstring& cadProgram, const SectionProgramStarter& start);

// ---- plotting

// The raw spooler: the printer's port, then one raw job per call.
class ISectionSpooler {
 public:
  virtual ~ISectionSpooler() = default;
  virtual bool FindPort(const std::wstring& printer, std::wstring& port) = 0;
  virtual bool SendFile(const std::wstring& printer, const std::wstring& port, const std::wstring& file) = 0;
};

struct SectionPlotRequest {
  std::wstring printer;
  bool selection = false;      // the page held only
  bool pageRange = false;      // fromPage .. toPage; else every page
  int32_t fromPage = 1, toPage = 1;
  int32_t copies = 1;
  // "Print to File" in the desktop's dialog: the file it named and its format ("pdf", "ps",
  // "svg"); the pages then go into that file, not to a printer.
  std::wstring file;
  std::string fileFormat;
};

// The pages a plot takes, first to last: the held one alone, the range, or every page.
inline void PlotPageSpan(const SectionPlotRequest& request, int32_t heldPage, int32_t pageCount, int32_t& first,
                         int32_t& last) {
  if (request.selection) {
    first = last = heldPage;
  } else if (request.pageRange) {
    first = request.fromPage;
    last = request.toPage;
  } else {
    first = 1;
    last = pageCount;
  }
}

struct SectionPlotResult {
  int32_t pagesWritten = 0;
  int32_t jobsSent = 0;
  int32_t jobsFailed = 0;
  bool portMissing = false;
  bool folderMissing = false;  // the private temporary folder could not be made
};

// Where plot files are written: a folder of this user's only (0700), made when missing; an
// existing path that is not such a folder (a link, another owner, wider rights) is refused.
// The base is $XDG_RUNTIME_DIR when set, else the system's temporary folder. Empty on failure.
std::wstring PlotTemporaryFolder();
// A new empty file "plt" + six random characters in the folder, made with mkstemp; empty on
// failure.
std::wstring CreatePlotTemporaryFile(const std::wstring& folder);

// Plots the pages: each is written as HPGL into a temporary file of its own, sent once per
// copy when the printer's port is known, and removed whatever happened. A printer without a
// port is reported once through `report` with its name; nothing is then sent. Afterwards the
// view shows the page held (the last one plotted).
SectionPlotResult PlotSectionPages(ISectionOutputPages& pages, ISectionSpooler& spooler,
                                   const SectionPlotRequest& request, platform::device::CDC* dc,
                                   const std::function<void(const std::wstring&)>& report,
                                   const std::wstring& temporaryFolder = PlotTemporaryFolder());

// What a plot sent: the pages and jobs that reached the printer. Empty when nothing reached it
// (the run has said why already: no folder, no port, the sending failed).
std::wstring PlotSentMessage(const SectionPlotRequest& request, const SectionPlotResult& result);

// "The printer (%1) has no port to plot to; nothing was sent."
std::wstring PlotPortMissingMessage(const std::wstring& printer);

// A plot into the file the desktop's dialog named: what refuses it (the pages are written as PDF
// only, so another output format is refused by the file's name), empty when it may go on.
std::wstring PlotFileRefusal(const SectionPlotRequest& request);
// What the plot into the file wrote, or that it could not.
std::wstring PlotFileResultMessage(const std::wstring& file, bool written, int32_t pages);

}  // namespace dw::outputs
