#pragma once
// The rules of the viewer's output file dialog ("Output File") without its window: which
// controls each range and kind enable, what OK refuses (in order, the first failing message),
// what the browse buttons offer, and which page goes to which file.
//
//   ranges: 0 all pages, 1 from page .. to page, 2 the page shown
//   kinds:  0 DXF, 1 SFC, 2 P21, 3 BFO (one file per run), 4 HPGL
//   per-page files: "<folder>/<base name><page>.<ext>"
//
// DXF is exempt from the 256-character name checks; the other per-page kinds are checked with
// the name the last page would get with ".sfc" (page 999 for all pages).
#include <cstdint>
#include <string>
#include <vector>

namespace dw::viewer {

enum OutputKind : int32_t { kOutputDxf = 0, kOutputSfc = 1, kOutputP21 = 2, kOutputBfo = 3, kOutputHpgl = 4 };
enum OutputRange : int32_t { kOutputAllPages = 0, kOutputPageRange = 1, kOutputCurrentPage = 2 };

inline constexpr std::size_t kOutputMaxName = 256;

// What the dialog exchanges with its controls.
struct COutputFileSelData {
  std::wstring creatorName;
  std::wstring baseFileName;
  std::wstring folder;
  std::wstring file;
  int32_t fromPage = 1;
  std::wstring creatorAffiliation;
  int32_t toPage = 1;
  int32_t range = kOutputAllPages;
  int32_t kind = kOutputDxf;
};

struct OutputFileEnabling {
  bool pages = false;    // the two page edits and their labels
  bool folder = false;   // folder edit, folder browse, base name edit and its label
  bool file = false;     // file edit and file browse
  bool creator = false;  // creator name and affiliation with their labels (fixed for the dialog)
  bool operator==(const OutputFileEnabling&) const = default;
};

// The radio button a range selects: 2 ("Current page") for anything but 0 and 1.
int32_t OutputRangeButton(int32_t range);
OutputFileEnabling OutputFileEnablingFor(int32_t range, int32_t kind);
// OK's checks: 0 when the data are valid, else the id of the first failing message.
uint32_t CheckOutputFileSel(const COutputFileSelData& data);

// The save dialog of the file browse button for the kind.
struct OutputBrowseSpec {
  uint32_t filter = 0;
  uint32_t title = 0;
  const wchar_t* extension = L"";
};
OutputBrowseSpec OutputBrowseSpecFor(int32_t kind);
// The per-page file's extension with its dot (".dxf", ".plt", ".sfc", ".p21"; ".bfo" for BFO).
const wchar_t* OutputExtension(int32_t kind);

struct OutputPageFile {
  int32_t page = 0;
  std::wstring path;
};
// "<folder>/<base><page><extension>".
std::wstring OutputPageFileName(const std::wstring& folder, const std::wstring& baseName, int32_t page,
                                const std::wstring& extension);
// The base name the dialog proposes: the project file's name without its extension and, when
// the pages are of a named layout group, the group in brackets ("sample(OUTPROFILE)"); the
// characters a file name cannot hold ('/', '\\', ':', '*', '?', '"', '<', '>', '|') become
// their full-width forms. Empty for a project without a file.
std::wstring ProposedOutputBaseName(const std::wstring& projectPath, const std::wstring& groupName);
// The pages a run writes, in order: range 0 every page, range 1 from page to the smaller of to
// page and the page count; each with its per-page file (BFO: the dialog's file). Range 2 gives
// no planned pages (the page shown is written to the dialog's file).
std::vector<OutputPageFile> PlanOutputPages(const COutputFileSelData& data, int32_t pageCount);

}  // namespace dw::viewer
