// A print of 1,000 pages of a whole city's layout cancelled from its progress window: the pages
// are built by the document in one run of pages and printed onto a PDF as the section view's
// print does, each page begun through the job's progress window (dw::CPrintJobProgress over the
// program's progress window, CDlgProgress, on the display); after the given seconds the window's
// Cancel button is pressed (a button event posted to the window from another thread, as the
// toolkit delivers a click). It prints the page the job stopped before and the wall time from the
// press to the job's end, and the longest time between two pumps of the window (the most the
// window leaves a press or a repaint waiting). Needs a display (xvfb-run). Reports only.
//
//   xvfb-run -a dw_bench_app_document_city_print_cancel --project=<city.hxx> [--pages=1000]
//                                                       [--cancel-after=3] [--turns=3]
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/document/doc_layouts.h"
#include "app/document/hx_doc.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/doc_settings.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "sectionview/draw_page_source.h"
#include "sectionview/section_print.h"
#include "widgets/app/print_progress.h"
#include "widgets/app/wx_user_interface.h"
#include "widgets/dialogs/progress_dialog.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::CSupportSettings;
using Clock = std::chrono::steady_clock;

// The Cancel button of the shown progress window, pressed as a click delivers it.
void PressCancel() {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<CDlgProgress*>(top);
    if (dialog == nullptr || !dialog->IsShown()) continue;
    wxWindow* button = dialog->FindWindow(CDlgProgress::IDC_CANCEL);
    wxCommandEvent click(wxEVT_BUTTON, CDlgProgress::IDC_CANCEL);
    click.SetEventObject(button != nullptr ? button : dialog);
    (button != nullptr ? button : static_cast<wxWindow*>(dialog))->GetEventHandler()->ProcessEvent(click);
    return;
  }
  std::fprintf(stderr, "no progress window was shown to cancel\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string project;
  int pages = 1000, turns = 3;
  double cancelAfter = 3.0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--project=", 0) == 0) project = option.substr(10);
    else if (option.rfind("--pages=", 0) == 0) pages = std::atoi(option.c_str() + 8);
    else if (option.rfind("--turns=", 0) == 0) turns = std::atoi(option.c_str() + 8);
    else if (option.rfind("--cancel-after=", 0) == 0) cancelAfter = std::atof(option.c_str() + 15);
  }
  if (project.empty() || std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "usage: xvfb-run -a %s --project=<city.hxx> [--pages=1000] [--cancel-after=3] [--turns=3]\n",
                 argv[0]);
    return 2;
  }
  wxApp::SetInstance(new wxApp);
  // The toolkit takes no option of ours.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(toolkitArgc, toolkitArgv) || !wxTheApp->CallOnInit()) return 1;
  auto* frame = new wxFrame(nullptr, wxID_ANY, "DrainWright", wxDefaultPosition, wxSize(800, 600));
  wxTheApp->SetTopWindow(frame);
  frame->Show();
  for (int i = 0; i < 10; ++i) wxTheApp->Yield(true);
  dw::CWxUserInterface ui(frame);
  dw::CUserInterfaceScope uiScope(ui);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);

  const fs::path support(DW_SUPPORT_DIR);
  auto* defaults = new CObDefManager;
  std::wstring message;
  if (!defaults->ReadDefFile(dw::TextFromPath(support / "zudata_default.txt"), message)) return 1;
  CObjectManager().ReSetDefManager(defaults);
  CSupportSettings settings(support);
  auto store = std::make_unique<CObjectManager>();
  if (!dw::CreatePipeObjectFromFile(*store, dw::TextFromPath(project), message, false)) {
    std::fprintf(stderr, "%s was not read\n", project.c_str());
    return 1;
  }
  dw::doc::CHxDoc doc(settings, nullptr);
  doc.SetObjectManager(std::move(store));
  CProfileDrawPage& page = doc.Layouts().GetOutputPage();
  page.SetProgressDlgDisp(false);
  dw::outputs::CDrawPageSource drawn(page);
  const dw::outputs::SectionPrinterMetrics a3{0, 0, 300, 300, 420, 297};
  const dw::outputs::SectionPrintPlan plan = dw::outputs::PlanSectionPrint(a3, true, 100, {});
  dw::outputs::SectionPrintLook look;
  look.paper = {0, 0, 4200, 2970};
  const fs::path pdfPath = fs::temp_directory_path() / ("dw_bench_city_cancel_" + std::to_string(::getpid()) + ".pdf");

  for (int turn = 1; turn <= turns; ++turn) {
    dw::CPrintJobProgress progress;
    progress.Begin(L"Print", pages, [](int32_t n, int32_t all) {
      return L"Printing page " + std::to_wstring(n) + L" of " + std::to_wstring(all);
    }, {});
    std::atomic<int64_t> pressedAt{0};
    std::thread presser([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(cancelAfter));
      pressedAt = Clock::now().time_since_epoch().count();
      wxTheApp->CallAfter([] { PressCancel(); });
    });
    auto pdf = std::make_unique<dw::platform::device::CPdfDC>(pdfPath, 4961, 3508, 300, true);
    int stoppedBefore = 0;
    double longestGapMs = 0;
    Clock::time_point lastPump = Clock::now();
    {
      CProfilePageRun run(page);
      for (int p = 1; p <= pages; ++p) {
        const Clock::time_point now = Clock::now();
        longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - lastPump).count());
        const bool go = progress.BeforePage();
        lastPump = Clock::now();
        if (!go) {
          stoppedBefore = p;
          break;
        }
        doc.Layouts().SetOutputPageNo(p);
        if (!doc.Layouts().CreatePageProfile(1)) {
          std::fprintf(stderr, "page %d was not built\n", p);
          break;
        }
        dw::outputs::PrintSectionPage(*pdf, drawn, plan, look, true);
        if (p < pages) pdf->NewPage();
      }
    }
    const Clock::time_point ended = Clock::now();
    progress.End();
    presser.join();
    pdf.reset();
    fs::remove(pdfPath);
    const double stopMs =
        std::chrono::duration<double, std::milli>(ended.time_since_epoch() - Clock::duration(pressedAt.load())).count();
    if (stoppedBefore == 0)
      std::printf("turn %d: the job of %d pages ended before the press (%.1f s): raise --pages\n", turn, pages,
                  cancelAfter);
    else
      std::printf("turn %d: Cancel pressed %.1f s into the job; stopped before page %d of %d, %.1f ms after the press; "
                  "the longest time between two pumps of the window %.1f ms\n",
                  turn, cancelAfter, stoppedBefore, pages, stopMs, longestGapMs);
    std::fflush(stdout);
  }
  frame->Destroy();
  wxTheApp->Yield(true);
  wxEntryCleanup();
  return 0;
}
