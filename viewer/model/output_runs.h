#pragma once
// The viewer's output runs without a window: the DXF, HPGL, SFC and P21 files of a page range
// (one file per page) or of the page shown, the BFO file of a run (one writer handle, the first
// call begins the file and the last ends it), the CAD program started on a current-page DXF,
// and Plot out over the section views' plot loop (private temporary files, raw jobs once per
// copy, removed in every case).
//
// The pages and the writers come through IViewerOutputTarget, so the runs are tested with the
// document's real pages and with scripted ones. A failing writer does not stop the run: the
// writers report their own failures.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sectionview/section_export.h"
#include "viewer/model/output_file_sel.h"

class CProfileDrawPage;
namespace dw::platform::device {
class CDC;
}

namespace dw::viewer {

class CRavidDoc;

class IViewerOutputTarget {
 public:
  virtual ~IViewerOutputTarget() = default;
  virtual int32_t PageCount() const = 0;
  // Holds page p of the list for the writes that follow, built first (progress shown) when it
  // has no entities; false when there is no such page or it could not be built.
  virtual bool HoldPage(int32_t page) = 0;
  // Holds the page shown.
  virtual bool HoldShownPage() = 0;
  // The kind's writer on the held page (DXF, SFC, P21, HPGL); its answer, 0 when not written.
  virtual int Write(int32_t kind, const std::wstring& path, const std::wstring& creator,
                    const std::wstring& affiliation) = 0;
  virtual int WriteBfo(const std::wstring& path, void*& handle, int page, bool first, bool last) = 0;
  // After HoldPage answered false: why the page could not be built, naming the route and span
  // when one was the cause; empty when nothing is known.
  virtual std::wstring HeldPageFailure() const { return {}; }
};

// Starts a program by argument vector, without a shell; false when it could not be started.
using ViewerProgramStarter = std::function<bool(const std::vector<std::wstring>& argv)>;

struct ViewerOutputResult {
  std::vector<std::wstring> written;  // every path a writer was called for, in call order
  std::vector<int32_t> pages;         // the page number each call carried (BFO: 1 for the page shown)
  int32_t failedWrites = 0;           // pages not built and writers that answered 0
  std::vector<int32_t> failedPages;   // the pages that could not be built: no file was written
  std::vector<std::wstring> failures; // for each of them: the page, where and why
  std::vector<std::wstring> failedFiles;  // the files whose writer answered 0
  bool cadStarted = false;
};

// The line a finished output says: how many files were written and where, or what failed.
std::wstring ViewerOutputDoneMessage(int32_t kind, const ViewerOutputResult& result);

// Runs the output the dialog chose. The CAD program (empty: none) is started as
// [program, file] after a current-page DXF; one that cannot be started gives warning 1041.
// A page of a page run that cannot be built gets no file and counts as failed; the pages left
// out are named in one warning after the run, each with the route and span that stopped it and
// why (the page's own build message came before).
ViewerOutputResult RunViewerOutput(IViewerOutputTarget& target, const COutputFileSelData& choice,
                                   const std::wstring& cadProgram, const ViewerProgramStarter& start);

// The document's pages and the drawing page's writers.
struct ViewerOutputFiles {
  std::wstring dxfHeader, dxfTable, dxfBlock;
  std::wstring systemSettings;
};

class CRavidOutputTarget : public IViewerOutputTarget {
 public:
  // memory: our drawing device, which HPGL takes its text outlines from.
  CRavidOutputTarget(CRavidDoc& doc, ViewerOutputFiles files, platform::device::CDC* memory);
  int32_t PageCount() const override;
  bool HoldPage(int32_t page) override;
  bool HoldShownPage() override;
  int Write(int32_t kind, const std::wstring& path, const std::wstring& creator,
            const std::wstring& affiliation) override;
  int WriteBfo(const std::wstring& path, void*& handle, int page, bool first, bool last) override;
  std::wstring HeldPageFailure() const override;
  CProfileDrawPage* Held() const { return m_held; }

 private:
  CRavidDoc& m_doc;
  ViewerOutputFiles m_files;
  platform::device::CDC* m_memory;
  CProfileDrawPage* m_held = nullptr;
};

// Plot out: what the print dialog chose (printer, range or selection, copies). Each page is
// written as HPGL into a private temporary file, sent raw once per copy when the printer's port
// is known, and removed; a page whose writer answers 0 is not sent; a printer without a port
// is named once through `report` and nothing is sent. The page shown stays shown.
outputs::SectionPlotResult PlotViewerPages(IViewerOutputTarget& target, outputs::ISectionSpooler& spooler,
                                           const outputs::SectionPlotRequest& request,
                                           const std::function<void(const std::wstring&)>& report,
                                           const std::wstring& temporaryFolder = outputs::PlotTemporaryFolder());

}  // namespace dw::viewer
