#pragma once
// CHxDoc: the open project of the main program, without the toolkit. It owns the object store
// from new project or open until it is destroyed, the project's state (modified mark, current
// web and route, the objects last selected) and the channels of its notices, and holds the
// areas that work over the store: its files (open, save, auto-save), the network, the
// calculation, the layouts and pages, the calculation sheets and the catalogues, each in its own
// header (doc_files.h, doc_network.h, doc_calc.h, doc_layouts.h, doc_sheets.h,
// doc_catalogues.h). The window layer wraps it in the framework's document and implements the
// ports of doc_ports.h; person-facing questions and boxes go through dw::IUserInterface.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <vector>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/document/doc_ports.h"
#include "keeper/store/store_types.h"

class CObjectManager;
class CHxObject;
class CHxWeb;
class CHxRoute;
class CHxSpan;
class CPipeObject;
class CPipeSection;
class CRoute;
class CSpan;
class CSection;
class CAreaSet;
class CIntPos;
class CInters;
class CLateral;
class CGlChange;
class CHxAreaInq;
class CHxFixInq;
class CHxMountInq;
class CHxAreaoutq;
class CHxOutq;
class CHxLateral;
class CHxIntPos;
class CHxInters;
class CHxAreaSet;
class CHxRatioset;
class CHxQrAreasupve;
class CHxQrrivertime;
class CHxQrmultidat;
class CHxQr;
class CHxQrriver;
class CHxSection;
class CHxPipeParent;
class CHxPipe;
class CHxCBox;
class CHxOBox;
class CHxUBox;
class CHxEgg;
class CHxSectGroup;
class CHxSectGroupRec;
class CHxPipeData;
class CHxProject;
class CHxRouteCalcData;
class CHxMinCoverData;
class CHxMvWater;
class CHxAidData;
class CSubSectData;
class CSubSectDataRec;
class CSpanDivData;
class CSpanDivDataRec;
class CAreaInq;
class CFixInq;
class CMountInq;
class CAreaOutq;
class COutq;
class CRaitoSet;
class CAreasupve;
class CQrrivertime;
class CQrmultidat;
class CQrexperiment;
class CQrline;
class CQrrational;
class CQrriver;
class CWeb;
class CHxManhole;
class CProfilearang;
class CProfilelayout;
class CProfileDrawPage;
class CProfileLayoutDat;
class CDrawformdat;
class CTagValueStr;
class CSheetarang;
class CSheetarea;
class CHxSheetArang;
class CHxSheetArea;
class CHxProfileArea;
class CHxDrawfig;
class CHxSheetfig;
class CHxCalcFig;
class CHxSpdxfin;
struct _DIVUNIINFO;

namespace dw::doc {

class INodeEditDialogs;  // node_edit_ports.h
class CAutoSaveRun;      // auto_save.h
class IDocOutputDialogs; // exchange_ports.h
class CDocCatalogues;    // doc_catalogues.h
class CDocSheets;        // doc_sheets.h
class CDocLayouts;       // doc_layouts.h
class CDocCalc;          // doc_calc.h
class CDocNetwork;       // doc_network.h
class CDocFiles;         // doc_files.h

// The frame/view ids of the template that OnNewDocument dispatches on.
enum : int32_t { kProjectFrameFull = 101, kProjectFrameSlave = 113, kWebFrame = 32794 };
// Intentions of a file's header: a project saved by the full program, a drawing-format export,
// a project of the slave program.
enum : int32_t { kIntentionProject = 11, kIntentionDrawFormat = 17, kIntentionSlave = 51 };
// The highest data version this program reads, and the two it writes.
enum : int32_t { kHighestDataVersion = 16, kUnicodeDataVersion = 16, kCodePageDataVersion = 13 };

enum class DocEvent { AfterOpen, AfterSave, Other };

class CHxDoc {
 public:
  // settings and window outlive the document; window may be null (no main window).
  CHxDoc(IDocSettings& settings, IDocWindow* window, Clock clock = {});
  virtual ~CHxDoc();
  CHxDoc(const CHxDoc&) = delete;
  CHxDoc& operator=(const CHxDoc&) = delete;

  // ---- the areas of the project, each over the document's store ----
  CDocCatalogues& Catalogues() noexcept { return *m_catalogues; }
  const CDocCatalogues& Catalogues() const noexcept { return *m_catalogues; }
  CDocSheets& Sheets() noexcept { return *m_sheets; }
  const CDocSheets& Sheets() const noexcept { return *m_sheets; }
  CDocLayouts& Layouts() noexcept { return *m_layouts; }
  const CDocLayouts& Layouts() const noexcept { return *m_layouts; }
  CDocCalc& Calc() noexcept { return *m_calc; }
  const CDocCalc& Calc() const noexcept { return *m_calc; }
  CDocNetwork& Network() noexcept { return *m_network; }
  const CDocNetwork& Network() const noexcept { return *m_network; }
  CDocFiles& Files() noexcept { return *m_files; }
  const CDocFiles& Files() const noexcept { return *m_files; }

  // ---- state ----
  // Clears the project's state (current web and route, selections, pages); the store stays.
  void DeleteContents();
  // The document's title and its path name (a new project's has no folder until saved).
  const std::wstring& GetTitle() const noexcept { return m_title; }
  const std::wstring& GetPathName() const noexcept { return m_pathName; }
  CObjectManager* GetObjectManager() const noexcept { return m_pObjectManager.get(); }
  bool IsModified() const noexcept { return m_bModified; }
  void SetModifiedFlag(bool modified = true) noexcept { m_bModified = modified; }
  bool IsSlaveMode() const { return m_settings.IsSlaveMode(); }
  int32_t GetCurWebId() const noexcept { return m_curWebId; }
  void SetCurWebId(int32_t id) noexcept { m_curWebId = id; }
  int32_t GetCurRouteId() const noexcept { return m_curRouteId; }
  // The objects last selected in the project explorer, one per kind, for the views that open
  // on them (a stale id finds no record); 0 for none. A new project clears them.
  enum class CurrentObject { Span, Manhole, Crossing, Lateral, GlChange, Count };
  int32_t GetCurrentObjectId(CurrentObject kind) const noexcept { return m_currentObjects[static_cast<int>(kind)]; }
  void SetCurrentObjectId(CurrentObject kind, int32_t id) noexcept { m_currentObjects[static_cast<int>(kind)] = id; }
  // The span the next longitudinal design view opens on (0 none): set when the view is asked
  // for to show a span, read and cleared by the view's setup.
  void SetPendingSpanId(int32_t spanId) noexcept { m_pendingSpanId = spanId; }
  int32_t TakePendingSpanId() noexcept { return std::exchange(m_pendingSpanId, 0); }
  int32_t GetProjectId() const noexcept { return m_projectId; }
  int32_t GetLayoutState() const noexcept { return m_layoutState; }
  // Takes over a store (the new-project step; tests build their network in one).
  void SetObjectManager(std::unique_ptr<CObjectManager> store);
  // The views, the main frame and the web frames; either may be null (nothing is sent there).
  void SetViewPorts(IDocViews* views, IWebFrames* frames) noexcept {
    m_pViews = views;
    m_pFrames = frames;
  }
  // The output dialogs (Graphic Data, the data list); null when none was set.
  void SetOutputDialogs(IDocOutputDialogs* dialogs) noexcept { m_pOutputDialogs = dialogs; }
  // The views' port (the main frame's notices go through it); null when none was set.
  IDocViews* GetViewPorts() const noexcept { return m_pViews; }

  // ---- change notices, current web and route (hx_doc_notify.cpp) ----
  // To the visible frames showing the web (type 1) or the route's web (type 2): 0x504/0x505 for
  // code 0x10000, 0x501/0x502 for 0x20000, 0x506/0x507 for 0x40000; other codes send nothing.
  void NotifyObjectFrames(const CHxObject& object, int32_t type, uint32_t code);
  // To the first web frame showing the record's web (the web id when there is no record); the
  // message by the code (0x505 for a changed route number, 0x512 for other changes, ...).
  // Only wParam, text and record of `param` are read. The frame's result, or 0 without a frame.
  int64_t SendToWebFrame(const CPipeObject* record, uint32_t code, const CFrameMessage& param, int32_t webId);
  void SetCurrentRoute(const void* sender, int32_t routeId, bool notify);
  // Every view but the sender gets the hint (kind and operation bits) with the wrapper.
  void BroadcastHint(const void* sender, uint32_t code, const CHxObject* object) { UpdateViews(sender, code, object); }
  // The main frame's and the panes' notice of a record's change (kind, operation and sub-kind bits).
  void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra) {
    NotifyChange(sender, flags, record, extra);
  }
  void SetCurrentWeb(const void* sender, int32_t webId, bool notify);
  void ApplyCellMoveMode();

 private:
  friend class CManHoleReNumberManipulate;
  friend class CDocArea;
  friend class CDocSheets;
  friend class CDocLayouts;
  friend class CDocCalc;
  friend class CDocNetwork;
  friend class CDocFiles;
  void Fail(const std::wstring& text);  // error box, frame title reset
  void Line(const std::wstring& text, bool beep);
  // The three channels of a notice; each is silent without its port.
  void UpdateViews(const void* sender, uint32_t code, const CHxObject* object);
  void NotifyChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra);
  int64_t SendToMain(uint32_t message, int64_t wParam, const std::wstring& text, int32_t lParam);
  void ShowMessageId(uint32_t id);

  IDocSettings& m_settings;
  IDocWindow* m_pWindow;
  Clock m_clock;
  bool m_bModified = false;
  std::chrono::milliseconds m_closeBound{10000};

  std::unique_ptr<CObjectManager> m_pObjectManager;
  int32_t m_curRouteId = 0;
  int32_t m_curWebId = 0;
  int32_t m_projectId = 0;
  int32_t m_currentObjects[static_cast<int>(CurrentObject::Count)] = {};
  int32_t m_pendingSpanId = 0;
  int32_t m_layoutState = 1;
  int32_t m_outputPageNo = 1;
  int32_t m_checkPageNo = 1;
  std::shared_ptr<CAutoSaveRun> m_pAutoSaveRun;  // the latest run; shared with its worker
  IDocViews* m_pViews = nullptr;
  IWebFrames* m_pFrames = nullptr;
  std::wstring m_title;
  std::wstring m_pathName;
  IDocOutputDialogs* m_pOutputDialogs = nullptr;

  // The areas, made with the document and over its members above.
  std::unique_ptr<CDocCatalogues> m_catalogues;
  std::unique_ptr<CDocSheets> m_sheets;
  std::unique_ptr<CDocLayouts> m_layouts;
  std::unique_ptr<CDocCalc> m_calc;
  std::unique_ptr<CDocNetwork> m_network;
  std::unique_ptr<CDocFiles> m_files;
};

}  // namespace dw::doc
