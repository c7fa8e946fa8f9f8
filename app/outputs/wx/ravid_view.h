#pragma once
// The longitudinal-section view (commands 32826 and 32845): one page of the document's profile
// drawing in a tab of the main window, with zoom, pan, paging, the page, format and layout boxes
// and the page, layout and format panes. Its rules live in sectionview; this is the window
// layer: an off-screen image the model renders into, a canvas that only copies it, the rubber
// band on an overlay, and the format list read on a worker thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/overlay.h>

#include "app/document/layout_ports.h"
#include "sectionview/draw_page_source.h"
#include "sectionview/format_list_reader.h"
#include "sectionview/profile_view_model.h"
#include "sectionview/profile_view_rules.h"
#include "sectionview/section_export.h"
#include "app/shell/model/app_command_rules.h"
#include "app/workbench/views/section_view_setup.h"
#include "app/workbench/views/hx_base_child_frame.h"
#include "app/workbench/views/hx_base_view.h"

class wxChoice;
class wxSpinCtrl;
class wxStaticText;
class wxPrintData;
class wxPrintDialogData;
class wxStatusBar;
class wxKeyEvent;
class wxMouseEvent;
class wxThreadEvent;
class CProfileDrawPage;
class CRavidPrintout;
class CShellMessageEvent;
class CHxDrawpendat;
namespace dw::platform::device {
class CImageDC;
}
namespace dw::doc {
class CHxDoc;
}

// The private messages of the view (the format folder and the project's formats changed).
inline constexpr uint32_t kMsgFormatListReady = 0x537;
inline constexpr uint32_t kMsgFormatFolderChanged = 0x538;

class CRavidFrame : public CHxBaseChildFrame {
  wxDECLARE_DYNAMIC_CLASS(CRavidFrame);

 public:
  CRavidFrame() = default;
  bool CreateForView(wxDocument* doc, wxView* view, wxWindow* parent) override;
  bool CanShowOnTabs() override { return true; }
  // Trims the text and fits the pane's width to it.
  void SetPaneTextFit(int pane, const std::wstring& text);
  wxStatusBar* GetStatusBar() const { return m_status; }
  wxWindow* GetBoxStrip() const { return m_strip; }
  // The page box: a list of the pages ("2 / 3") up to kListedPageLimit pages, beyond that a number
  // entry with the count after it (the toolkit measures a list over all its rows at every row
  // added: a list of thousands of pages took minutes to fill).
  wxChoice* GetPageBox() const { return m_pageBox; }
  wxSpinCtrl* GetPageNumberBox() const { return m_pageNumber; }
  bool IsPageListShown() const { return m_pageListShown; }
  // The box := pages 1 to count, `current` chosen (none outside them); the list is filled again
  // only when the count changed.
  void ShowPages(int32_t count, int32_t current);
  // The box follows paging: `page` chosen.
  void ShowCurrentPage(int32_t page);
  wxChoice* GetFormatBox() const { return m_formatBox; }
  wxChoice* GetLayoutBox() const { return m_layoutBox; }
  wxWindow* GetCanvas() const { return m_canvas; }
  // The format and layout boxes belong to the normal view only.
  void ShowNormalBoxes(bool show);

 protected:
  bool IsWebFrame() const override { return false; }

 private:
  wxStatusBar* m_status = nullptr;
  wxWindow* m_strip = nullptr;
  wxChoice* m_pageBox = nullptr;
  wxSpinCtrl* m_pageNumber = nullptr;
  wxStaticText* m_pageOf = nullptr;  // "/ 12445" after the number entry
  int32_t m_shownPageCount = -1;     // what the box holds
  bool m_pageListShown = true;
  wxChoice* m_formatBox = nullptr;
  wxChoice* m_layoutBox = nullptr;
  wxWindow* m_canvas = nullptr;
};

class CRavidView : public CHxBaseView,
                   public ISectionViewSetup,
                   public dw::shell::IPrintMethodTarget,
                   public dw::doc::ISectionView,
                   public dw::outputs::IProfileViewWindow {
  wxDECLARE_DYNAMIC_CLASS(CRavidView);

 public:
  CRavidView();
  ~CRavidView() override;

  // ISectionViewSetup
  void SetupSectionView(CProfileDrawPage& page, bool confirmation, const PrintMethodChoice& print) override;
  // IPrintMethodTarget
  void SetPrintMethod(bool byScaling, int32_t scale) override;
  // dw::doc::ISectionView
  bool IsFrameVisible() const override;
  bool IsConfirmationView() const override { return m_confirmation; }
  void ReceiveMessage(uint32_t message, int64_t wParam, int64_t lParam) override;
  void CloseFrame() override;
  void UpdateProfileView() override { UpdateProfileView(true, true); }
  // IProfileViewWindow
  void Redraw() override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  bool HasCapture() const override;
  void DrawBand(const dw::outputs::CPoint& from, const dw::outputs::CPoint& to) override;
  void EraseBand() override;

  int32_t GetContextCategoryId() const override { return m_confirmation ? 33219 : 33218; }
  void OnInitialUpdate() override;
  void OnActivateView(bool activate, wxView* activated, wxView* deactivated) override;
  void OnDestroy() override;
  // A change of the document: the page run held for page changes ends; a change of the design
  // the view draws makes it follow (FollowDesignChange).
  void OnHint(wxView* sender, wxObject* hint) override;
  // The design the view draws changed (an edit or a deletion another window reported, the end of
  // a calculation): the page is built again once the change is over, at once while the view is
  // shown, else when it is next activated; zoom and pan stay. The confirmation view lays out
  // again the route it was opened on; when that route or its web has gone, or nothing of the
  // page is left, the message pane says so and the view closes.
  void FollowDesignChange();
  // A change waits for the view to be shown.
  bool IsFollowingLater() const { return m_designChanged; }

  void UpdateProfileView(bool rebuild, bool redraw);
  bool GoToPage(int32_t page);
  int32_t GetPageWebId(int32_t page) const { return dw::outputs::PageWebId(m_layouts, page); }
  int32_t GetPageDisposalType(int32_t page) const;
  std::wstring GetPageFormatFile(int32_t page) const;
  void UpdatePagePane();
  void UpdateLayoutPane(const std::wstring& name);

  // The box handlers (also what the tests drive).
  void OnPageChosen(int index);
  // A page number entered in the number box (out of the pages: the box shows the current page).
  void OnPageNumberEntered(int page);
  void OnFormatChosen(int index);
  void OnLayoutChosen(int index);
  void OnProjectFormatChanged(int32_t disposalType, const std::wstring& oldFile, const std::wstring& newFile);
  // Lists the format folder off the main thread; once the list is there the box shows it. A
  // page just built drew with the project's format already: with `rebuildWhenListed` false the
  // box and the pane follow it and the page is not built again (a city's page costs a quarter
  // of a second); a changed folder or a format chosen builds it again.
  void StartFormatListThread(bool rebuildWhenListed = true);
  bool IsFormatListReady() const { return m_formatListReady; }
  bool IsReadingFormatList() const { return m_reader && m_reader->IsRunning(); }

  dw::outputs::CProfileViewModel* Model() const { return m_model.get(); }
  dw::platform::device::CImageDC* MemoryDC() const { return m_memory.get(); }
  int32_t GetCurrentPage() const { return m_currentPage; }
  int32_t GetPageCount() const { return m_pageCount; }
  const std::wstring& GetPageText() const { return m_pageText; }
  const std::wstring& GetLayoutText() const { return m_layoutText; }
  const std::wstring& GetFormatText() const { return m_formatText; }
  const std::wstring& GetFormatTooltip() const { return m_formatTooltip; }
  const std::vector<CTagValueStr>& GetFormatList() const { return m_formats; }
  int32_t GetBuildCount() const { return m_builds; }
  dw::outputs::ProfileCommandContext CommandContext() const;

  // ---- file outputs and plotting (section_export_commands.cpp)
  // What the output file dialog (829) handed back.
  struct ExportChoice {
    dw::outputs::SectionExportRequest request;
    std::wstring author, department;
    bool layersChanged = false;
  };
  using ExportChooser = std::function<bool(int32_t kind, int32_t pageCount, ExportChoice& choice)>;
  using PlotChooser = std::function<bool(int32_t pageCount, dw::outputs::SectionPlotRequest& request)>;
  // Commands 32855, 32854, 32989 and 32990 (kinds 0, 4, 1, 2): false when the dialog was
  // cancelled, else the export's result.
  bool ExportFiles(int32_t kind);
  bool WriteOutputFiles(int32_t kind, int32_t range, const std::wstring& path, const std::wstring& baseName,
                        const std::wstring& extension, int32_t firstPage, int32_t lastPage, const std::wstring& author,
                        const std::wstring& department, bool displayCad);
  // The pens "Layer..." of the output file dialog edits: copies of the page's pens bound to their
  // records, written into them at the output dialog's OK only (Cancel there drops them).
  using LayerEdits = std::vector<std::unique_ptr<CHxDrawpendat>>;
  // "Layer..." of the output file dialog: the layer dialog (3389) on copies of `held` (made from
  // the page's pens the first time); an edit on OK goes into `held` (true). No record changes.
  bool EditLayers(LayerEdits& held);
  // The edited pens of `held` into their records, and the document modified when one was.
  void WriteLayerEdits(const LayerEdits& held);
  // Command 32857: the print dialog chooses printer, pages and copies; the pages go raw as HPGL.
  void OnPlotOut();
  // "Print to File" chosen in the plot's dialog: the pages asked for go whole, at full size, into
  // the PDF named; the message pane says what was written, or why nothing was.
  void PlotToFile(const dw::outputs::SectionPlotRequest& request);
  // ---- printing (section_printout.cpp, section_export_commands.cpp)
  bool IsPrintByScaling() const { return m_printByScaling; }
  int32_t GetPrintScale() const { return m_printScale; }
  CProfileDrawPage* GetDrawPage() const { return m_page; }
  dw::outputs::CDrawPageSource* PageSource() const { return m_source.get(); }
  // The document's current page of the view's mode (0 without a document).
  int32_t GetDocumentPage() const;
  // The document's page of the view's mode := page, rebuilt; false when the build failed.
  bool BuildPageForOutput(int32_t page);
  // The frame's title := the view's name (normal or confirmation view).
  void ShowViewName();
  // The print dialog of every section view: seeded with the view's printing method and the job
  // (its printer data; its pages 1 to the maximum page, the view's page as the from page), it
  // hands back the method, scale, printer and the pages chosen (all pages, the selection for
  // the view's page only, or from to); false on Cancel. The program lends its own dialog (which
  // also keeps the choice for the next view); without one the toolkit's print dialog asks and
  // the view keeps its method.
  using PrintChooser = std::function<bool(wxWindow* parent, PrintMethodChoice& method, wxPrintDialogData& job)>;
  static void SetPrintChooser(PrintChooser chooser);
  // The print dialog's part of Print: the chooser seeded with this view's method and pages; on OK
  // the view prints by the method chosen. False on Cancel or without a chooser.
  bool ChoosePrintMethod(wxPrintDialogData& job);
  // The pages a chosen job names, first to last, within the view's pages.
  void ChosenPages(const wxPrintDialogData& job, int32_t& first, int32_t& last) const;
  // The page run held for page changes ends: the next build reads the store afresh (an output
  // job's first build, which must see every change made since the view's last build).
  void DropHeldPageRun() { DropPageRun(); }
  // Print (57607) through the print dialog, and Print Preview (57609). With a print data naming
  // a file, Print writes it without a dialog.
  bool OnFilePrint(bool prompt = true, wxPrintData* data = nullptr);
  void OnFilePrintPreview();
  // The printout's pages into a PDF on the paper of the page's format; false when it failed.
  bool PrintToPdf(CRavidPrintout& printout, const std::wstring& file);
  // The message pane's line for a job cancelled in its progress window.
  void SayPrintCancelled(const CRavidPrintout& printout);
  // The print data on the paper of the shown page's format (unchanged without a page).
  wxPrintData FormatPaper(wxPrintData data) const;
  // The windows and the spooler of the outputs; null keeps the program's own (tests script them).
  void SetOutputPorts(ExportChooser exportChooser, PlotChooser plotChooser, dw::outputs::ISectionSpooler* spooler);

 private:
  friend class CRavidOutputPages;
  dw::doc::CHxDoc* Core() const;
  CRavidFrame* RavidFrame() const;
  bool BuildPage(int32_t type, bool pageChange = false, bool clearMessages = true);
  void FollowDesign();
  // What a built page shows goes to the boxes, the panes and the screen; refit: the drawing is
  // fitted to the window again. False when nothing of the page is left and the view closed.
  bool ShowBuiltPage(bool redraw, bool refit);
  void OnDocumentMessage(CShellMessageEvent& event);
  // Closes the view, the message pane saying that what it showed is gone.
  void CloseForGoneDesign();
  // A line in the main window's message pane.
  static void SayInMessagePane(const std::wstring& text);
  void HoldPageRun();
  void DropPageRun();
  void CollectLayouts();
  void FillPageBox();
  void FillFormatBox(const std::wstring& file, const std::wstring& name, bool apply = true);
  void FillLayoutBox(std::wstring& name);
  void ApplyFormat(const std::wstring& file, const std::wstring& name);
  void UpdateFormatPane(const std::wstring& file);
  void SetFormatPane(const std::wstring& text, const std::wstring& tooltip);
  void OnFormatListReady(wxThreadEvent& event);
  std::wstring FormatFolder() const;
  bool IsClassicLook() const;
  bool IsSlaveMode() const;
  void BindCommands();
  void BindPrintCommands();
  void OnCanvasMouse(wxMouseEvent& event);
  void ShowContextMenu();
  // The page command (32852 previous, 32853 next) a key of the drawing asks for; 0 for others.
  int32_t PagingCommand(const wxKeyEvent& event) const;

  CProfileDrawPage* m_page = nullptr;
  bool m_pageRunHeld = false;  // a page run of m_page held across page changes
  bool m_confirmation = false;
  bool m_printByScaling = true;
  int32_t m_printScale = 100;
  std::unique_ptr<dw::platform::device::CImageDC> m_memory;
  std::unique_ptr<dw::outputs::CDrawPageSource> m_source;
  std::unique_ptr<dw::outputs::CProfileViewModel> m_model;
  std::unique_ptr<dw::outputs::CFormatListReader> m_reader;
  std::vector<CTagValueStr> m_formats;
  bool m_formatListReady = false;
  bool m_rebuildWhenListed = true;
  bool m_reloadOnFocus = false;
  std::vector<dw::outputs::ProfileLayoutKey> m_layouts;
  std::vector<dw::outputs::LayoutGroupEntry> m_layoutItems;
  int32_t m_defaultLayoutId = 0;
  int32_t m_pageCount = 1;
  int32_t m_currentPage = 1;
  int32_t m_builds = 0;
  std::wstring m_pageText, m_layoutText, m_formatText, m_formatTooltip;
  wxBitmap m_buffer;
  wxCursor m_cursors[3];  // 10713 to 10715
  wxOverlay m_overlay;
  bool m_initialised = false;
  bool m_designChanged = false;  // the page is older than the design
  bool m_followQueued = false;   // the rebuild waits for the change to be over
  ExportChooser m_exportChooser;
  PlotChooser m_plotChooser;
  dw::outputs::ISectionSpooler* m_spooler = nullptr;
};

// Makes the classes known to the program's template by name.
void RegisterRavidView();
