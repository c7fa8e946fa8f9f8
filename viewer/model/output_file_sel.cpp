// The viewer's Output File dialog's rules without its window, and which page goes to which file.
#include "viewer/model/output_file_sel.h"

#include <algorithm>
#include <string_view>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "viewer/model/output_strings.h"

namespace dw::viewer {

// Turns a choice of range, kind, folder and file into enabled controls, the first error message,
// and a list of pages with their paths. The functions keep no state and share one split: a page
// run builds a name per page from folder, base name and number, while BFO and the current page use
// the single file field. PlanOutputPages does not repeat the checks of CheckOutputFileSel, so
// without them a reversed range just yields an empty plan.
int32_t OutputRangeButton(int32_t range) {
  return range == kOutputAllPages || range == kOutputPageRange ? range : kOutputCurrentPage;
}

// For a page range with BFO the page edits and the file field are enabled and the folder is not,
// since all pages go into one file. The creator fields depend on the kind alone.
OutputFileEnabling OutputFileEnablingFor(int32_t range, int32_t kind) {
  const int32_t button = OutputRangeButton(range);
  const bool perPage = button != kOutputCurrentPage;
  OutputFileEnabling e;
  e.pages = button == kOutputPageRange;
  e.folder = perPage && kind != kOutputBfo;
  e.file = button == kOutputCurrentPage || kind == kOutputBfo;
  e.creator = kind == kOutputSfc || kind == kOutputP21;
  return e;
}

uint32_t CheckOutputFileSel(const COutputFileSelData& d) {
  if (d.range == kOutputPageRange && (d.toPage < d.fromPage || d.fromPage == 0 || d.toPage == 0))
    return IDS_OUT_PAGE_RANGE;
  const bool perPage = d.range == kOutputAllPages || d.range == kOutputPageRange;
  if (perPage && d.kind != kOutputBfo) {
    if (d.folder.empty()) return IDS_OUT_NO_FOLDER;
    if (d.baseFileName.empty()) return IDS_OUT_NO_BASE_NAME;
    if (d.kind != kOutputDxf) {
      const int32_t last = d.range == kOutputAllPages ? 999 : d.toPage;
      // Tests the longest name the run is expected to produce. A folder of 200 characters, a base
      // name of 49 and last page 12 give 200+1+49+2+4 = 256, which passes; for all pages 999 adds
      // a digit, and 257 is refused.
      const std::wstring name = FormatW(L"%ls\\%ls%d.sfc", d.folder.c_str(), d.baseFileName.c_str(), last);
      if (name.size() > kOutputMaxName) return IDS_OUT_NAME_TOO_LONG;
    }
  }
  if ((perPage && d.kind == kOutputBfo) || d.range == kOutputCurrentPage) {
    if (d.file.empty()) return IDS_OUT_NO_FILE;
    if (d.range == kOutputCurrentPage && d.kind != kOutputDxf && d.file.size() > kOutputMaxName)
      return IDS_OUT_NAME_TOO_LONG;
  }
  // Only these kinds use the creator texts, so overlong text does not block the others.
  if (d.kind == kOutputSfc || d.kind == kOutputP21) {
    if (d.creatorName.size() > kOutputMaxName) return IDS_OUT_CREATOR_TOO_LONG;
    if (d.creatorAffiliation.size() > kOutputMaxName) return IDS_OUT_AFFILIATION_TOO_LONG;
  }
  return 0;
}

// The extension here has no dot, unlike OutputExtension's. In both, an unknown kind falls back to
// DXF.
OutputBrowseSpec OutputBrowseSpecFor(int32_t kind) {
  switch (kind) {
    case kOutputSfc: return {IDS_OUT_SFC_FILTER, IDS_OUT_SFC_TITLE, L"sfc"};
    case kOutputP21: return {IDS_OUT_P21_FILTER, IDS_OUT_P21_TITLE, L"p21"};
    case kOutputBfo: return {IDS_OUT_BFO_FILTER, IDS_OUT_BFO_TITLE, L"bfo"};
    case kOutputHpgl: return {IDS_OUT_HPGL_FILTER, IDS_OUT_HPGL_TITLE, L"plt"};
    default: return {IDS_OUT_DXF_FILTER, IDS_OUT_DXF_TITLE, L"dxf"};
  }
}

const wchar_t* OutputExtension(int32_t kind) {
  switch (kind) {
    case kOutputSfc: return L".sfc";
    case kOutputP21: return L".p21";
    case kOutputBfo: return L".bfo";
    case kOutputHpgl: return L".plt";
    default: return L".dxf";
  }
}

std::wstring OutputPageFileName(const std::wstring& folder, const std::wstring& baseName, int32_t page,
                                const std::wstring& extension) {
  // The number is not padded: base "plan" and page 7 with ".dxf" give "plan7.dxf".
  const std::wstring name = FormatW(L"%ls%d", baseName.c_str(), page) + extension;
  return folder.empty() ? name : TextFromPath(PathFromText(folder) / PathFromText(name));
}

std::wstring ProposedOutputBaseName(const std::wstring& projectPath, const std::wstring& groupName) {
  // Only the last extension goes: "site.v2.dat" gives "site.v2".
  const std::wstring stem = TextFromPath(PathFromText(projectPath).stem());
  if (stem.empty()) return {};
  std::wstring name = groupName.empty() ? stem : stem + L"(" + groupName + L")";
  // Printable ASCII and its full-width forms lie in the same order, so one offset serves all nine
  // characters: ':' is 0x3A and becomes 0xFF1A.
  for (wchar_t& c : name)
    if (std::wstring_view(L"/\\:*?\"<>|").find(c) != std::wstring_view::npos) c = static_cast<wchar_t>(c - 0x20 + 0xFF00);
  return name;
}

std::vector<OutputPageFile> PlanOutputPages(const COutputFileSelData& data, int32_t pageCount) {
  std::vector<OutputPageFile> plan;
  if (data.range != kOutputAllPages && data.range != kOutputPageRange) return plan;
  const int32_t first = data.range == kOutputAllPages ? 1 : data.fromPage;
  const int32_t last = data.range == kOutputAllPages ? pageCount : std::min(data.toPage, pageCount);
  // Pages are clipped to those that exist: from 3 to 10 in a document of 5 pages plans 3, 4 and 5.
  // For BFO each entry repeats the same path.
  for (int32_t page = std::max(1, first); page <= last; ++page) {
    plan.push_back({page, data.kind == kOutputBfo
                              ? data.file
                              : OutputPageFileName(data.folder, data.baseFileName, page, OutputExtension(data.kind))});
  }
  return plan;
}

}  // namespace dw::viewer
