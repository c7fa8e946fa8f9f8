#pragma once
// CHxDoc: the open project of the main program, without the toolkit. It owns the object store
// from new project or open until it is destroyed, decides which files may open, saves the store
// without ever damaging the file it replaces, and runs the auto-save. The window layer wraps it
// in the framework's document and implements the ports of doc_ports.h; person-facing questions
// and boxes go through dw::IUserInterface.
//
// Opening: a file whose header says data version 17 or above is refused before the records are
// read. In full mode a file meant for the slave program (intention 51) is refused and every
// other file gets fresh ids; in slave mode only intention 51 opens, as it is. An open leaves the
// document unmodified, renumbering and all.
//
// Saving: the data version follows the extension (".hxx", any case: 16, UTF-16; any other: 13,
// code page 932). The new file is written beside the old one, flushed and renamed over it, so any
// failure leaves the old file as it was; the ".bak" is an atomic copy of the old file taken just
// before that rename. A version-13 save that would lose a character code page 932 lacks is
// refused and names the first such character.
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

#include "app/document/auto_save.h"
#include "app/document/doc_ports.h"
#include "app/document/hx_doc_calc_ports.h"
#include "app/document/hx_doc_renumber.h"
#include "app/document/layout_ports.h"
#include "app/document/range_data_ports.h"
#include "app/document/exchange_ports.h"
#include "app/document/sheet_ports.h"
#include "keeper/files/project_lock.h"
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
class CDocCatalogues;    // doc_catalogues.h
class CDocSheets;        // doc_sheets.h
class CDocLayouts;       // doc_layouts.h
class CDocCalc;          // doc_calc.h

// The frame/view ids of the template that OnNewDocument dispatches on.
enum : int32_t { kProjectFrameFull = 101, kProjectFrameSlave = 113, kWebFrame = 32794 };
// Intentions of a file's header: a project saved by the full program, a drawing-format export,
// a project of the slave program.
enum : int32_t { kIntentionProject = 11, kIntentionDrawFormat = 17, kIntentionSlave = 51 };
// The highest data version this program reads, and the two it writes.
enum : int32_t { kHighestDataVersion = 16, kUnicodeDataVersion = 16, kCodePageDataVersion = 13 };

enum class DocEvent { AfterOpen, AfterSave, Other };

// Derived figures of a span for the profile grid; see CHxDoc::GetSpanProfileValues.
struct stSPANPROFILEVALUES {
  double unused = 0;          // not set by the query
  double dropToLower = 0;     // "lowercentinv" minus the lower span's "uppercentinv"
  double mwgradient = 0;      // hydraulic gradeline, only when it was calculated for the span
  double mwhigh = 0;
  double mwlow = 0;
  double upcovernew = 0;
  double lowcovernew = 0;
  double upcoverold = 0;
  double lowcoverold = 0;
  double upDepthNew = 0;      // planned ground down to the underside of the pipe base, upstream
  double lowDepthNew = 0;     // the same downstream
  double upDepthOld = 0;      // existing ground down to the underside of the pipe base, upstream
  double lowDepthOld = 0;     // the same downstream
};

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

  // ---- lifecycle ----
  void DeleteContents();
  // Dispatches on the template's frame/view id: new project (101, 113) or new web (32794).
  bool OnNewDocument(int32_t frameViewId);
  bool OnOpenDocument(const std::wstring& path);
  bool OnSaveDocument(const std::wstring& path);
  // Stops the auto-save (waiting at most the close bound), deletes the auto-save file and
  // clears its setting. The window closes its frames afterwards.
  void OnCloseDocument();
  void OnDocumentEvent(DocEvent event);
  // Asks to save a modified document: false when the person cancels.
  bool SaveModified();
  bool SaveAndClose();
  // The name the save question gives the project: its project name, else its file's name,
  // else "Untitled".
  std::wstring NameForQuestion() const;

  // ---- recovery ----
  // The project was opened from the copy that the start's recovery moved out of the auto-save
  // folder. It becomes the project of ownPath again (empty: a project never saved, whose Save
  // asks where), modified; the copy is removed once the project has been saved elsewhere.
  void AdoptRecoveredCopy(const std::wstring& copy, const std::wstring& ownPath);
  const std::wstring& RecoveredCopy() const noexcept { return m_recoveredCopy; }
  // Writes the auto-save copy now, on this thread, and keeps it and its setting for the next
  // start's recovery (an end of the program with no one to answer the save question). False
  // when nothing could be written.
  bool KeepAutoSaveCopy();

  // ---- sharing a project with other programs ----
  // How a project that another program holds open is opened.
  enum class OpenAs { Own, ReadOnly, Copy, NotAtAll };
  // Whether the project at path is open in another program (its lock names a live holder); if
  // so the person is told who holds it and chooses read-only, a copy or not to open it. Own
  // when no one else holds it.
  static OpenAs AskHowToOpen(const std::wstring& path, const std::wstring& product);
  // Read-only: a save over the project's own file is refused (Save As to another file goes).
  void SetReadOnly(bool readOnly) noexcept { m_readOnly = readOnly; }
  bool IsReadOnly() const noexcept { return m_readOnly; }

  // ---- saving ----
  // A save over the file the project was read from (or last saved to) that someone else has
  // changed since asks first, as does a save over a file another program holds open; No keeps
  // the file and the project as they are.
  bool SaveProjectFile(const std::wstring& path, bool backup);
  // The drawing format of the project as a drawing-format file (".hxdx": version 16, else 13),
  // its records numbered from 1; the store is not changed. False when there is no drawing format
  // or a write fails; the file at the path is replaced only by a complete export.
  bool ExportDrawFormat(const std::wstring& path);
  // The instant in local time by a wcsftime pattern; empty when the conversion yields nothing.
  static std::wstring FormatLocalTime(std::time_t time, const wchar_t* pattern);
  // The data version a save to this path writes: 16 for ".hxx" (any case), else 13.
  static int32_t DataVersionForPath(const std::wstring& path);

  // ---- auto-save ----
  // Starts one run with the file (timer 2's tick, which has stopped the timer): the store is
  // copied here, the worker writes the copies.
  void AutoSave(const std::wstring& file);
  // The end-of-run event, on the user-interface thread: the notice or the error line, state 0,
  // the timer restarted.
  void OnAutoSaveOver(const CAutoSaveResult& result);
  // The handshake word: 0 idle, 1 writing, -1 asked to stop.
  int32_t GetAutoSaveState() const;
  // Claims the auto-save file for a project path in the private folder; empty (and a line in
  // the message pane) when the folder can't be used.
  std::wstring GetAutoSaveFileName(const std::wstring& projectPath, bool unnamed);
  // How long a close waits for a running auto-save before it reports it hung.
  void SetCloseBound(std::chrono::milliseconds bound) { m_closeBound = bound; }

  // ---- after an open ----
  // One message-pane line about deleted duplicates: "Duplicate <label>(a, b)." then
  // "Duplicate records deleted."
  void ReportDuplicates(uint32_t labelId, const StringArray& names);
  bool UpgradeDrawFormat();

  // ---- state ----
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
  // The main window's port (the message pane); null when the document has none.
  IDocWindow* GetWindowPort() const noexcept { return m_pWindow; }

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
  bool IsObjectInWeb(const CHxObject& object, int32_t webId);
  void ApplyCellMoveMode();
  // "Make This Route Last": the route becomes its web's flow end.
  void ResetFlowEnd(int32_t routeId);

  // ---- network queries and sums (hx_doc_queries.cpp) ----
  // Lists of records are the stored records, valid until the next edit of the store.
  bool GetRouteIdList(int32_t webId, IdList& ids) const;
  int32_t GetRouteCount(int32_t webId) const;
  bool GetSortSpanIdList(int32_t routeId, IdList& ids) const;
  bool GetSpanIdList(int32_t routeId, IdList& ids) const;
  int32_t GetSpanCount(int32_t webId) const;
  int32_t GetFirstSpanId(int32_t routeId) const;
  int32_t GetSpanIdByNo(int32_t routeId, int32_t number) const;
  std::wstring GetRoutenum(int32_t routeId) const;
  double GetSpanLength(const IdList& spanIds) const;
  int32_t GetLowestRouteId(int32_t webId) const;
  bool GetNextRouteIdList(int32_t webId, int32_t routeId, IdList& ids) const;
  // Every route flowing into the route, directly or through others (never the route itself).
  void GetUpperRouteIdList(int32_t routeId, IdList& ids) const;
  // Moves the pool's routes that flow into the route into `result` (see the header of the unit).
  void CollectUpperRoutes(std::vector<const CRoute*>& pool, int32_t routeId, bool recursive, bool sorted,
                          std::vector<const CRoute*>& result) const;
  bool IsFlowEndNode(int32_t webId, int32_t nodeId) const;
  bool GetWebDisposalType(int32_t webId, int32_t& type) const;
  CHxWeb GetWeb(int32_t id) const;
  CHxRoute GetRoute(int32_t id) const;
  CHxSpan GetSpan(int32_t id) const;
  // The web the object belongs to; 0 for catalogue and coefficient-set records; -1 for no object.
  int32_t GetWebIdOfObject(int32_t id) const;
  double GetNodeCoordinate(int32_t spanId, bool x, bool upper) const;
  bool GetSpanDistancePoint(int32_t spanId, double distance, double& x, double& y) const;
  // The first span of the walk at which the summed lengths reach the distance; false, with the
  // walk's last span (0 for none), when they never do. Direction 1 walks from downstream.
  bool FindSpanAtDistance(int32_t routeId, int32_t direction, int32_t* spanId,
                          const RecordPtrList<const CSpan>* spans, double distance) const;
  int32_t LocateOnRoute(double distance, int32_t routeId, int32_t spanNumber, double& offset) const;
  bool GetAreaSetListOfSpan(int32_t spanId, RecordPtrList<CAreaSet>& sets) const;
  bool GetAreaSetListOfRoute(int32_t routeId, RecordPtrList<CAreaSet>& sets, bool all) const;
  bool GetAreaSetListOfWeb(int32_t webId, RecordPtrList<CAreaSet>& sets, bool all) const;
  bool GetSpanListsOfWeb(int32_t webId, RecordPtrList<CSpan>& spans, bool sortRoutes, bool flow,
                         bool sortedSpans) const;
  double GetSpanArea(int32_t spanId, int32_t& count) const;
  double GetSpanHousel(int32_t spanId, int32_t& count) const;
  double GetSpanHouser(int32_t spanId, int32_t& count) const;
  double GetSpanListArea(const IdList& spanIds, int32_t* count) const;
  using SetSums = std::map<std::wstring, double>;
  double SumSpanArea(int32_t spanId, SetSums& perSet) const;
  double SumRouteArea(int32_t routeId, SetSums& perSet, int32_t firstSpanNo) const;
  void SumSpanHouses(int32_t spanId, double* left, SetSums& leftPerSet, double* right, SetSums& rightPerSet) const;
  void SumRouteHouses(int32_t routeId, double* left, SetSums& leftPerSet, double* right, SetSums& rightPerSet,
                      int32_t firstSpanNo) const;
  bool GetAreaInqHouseArea(int32_t areaInqId, double& houses, double& area, std::wstring& text) const;
  bool GetAreaOutqHouseArea(int32_t areaOutqId, double& houses, double& area, std::wstring& text) const;

  // ---- positions of crossings, house connections and change points (hx_doc_positions.cpp) ----
  // Status bits of a positioned record: 1 the span number names no span of the route, 2 the
  // distance lies beyond its span (or the route).
  static constexpr int32_t kStatusBadSpanNo = 0x1;
  static constexpr int32_t kStatusBadDistance = 0x2;
  int32_t ResolveIntPosSpan(CIntPos* point, int32_t* routeId, int32_t* facilityId, int32_t* spanId);
  int32_t ResolveLateralSpan(CLateral* lateral);
  int32_t ResolveGlChangeSpan(CGlChange* point);
  bool GetSpanIntersList(int32_t spanId, std::vector<CInters*>& facilities, std::vector<CIntPos*>& points,
                         const RecordPtrList<const CSpan>* routeSpans);
  bool GetSpanLateralList(int32_t spanId, RecordPtrList<CLateral>& laterals,
                          const RecordPtrList<const CSpan>* routeSpans);
  bool GetSpanGlChangeList(int32_t spanId, RecordPtrList<CGlChange>& points,
                           const RecordPtrList<const CSpan>* routeSpans);
  // Kinds with a position along a route: 18 change point, 20 crossing, 21 house connection.
  // A span number outside the route gives its last span unless `lastSpanWhenBeyond` is false
  // (then no span): the resolvers want a span to work on, the crossing grid wants "none".
  int32_t CheckPositionOnRoute(int32_t kind, CPipeObject* record, int32_t spanNumber, CSpan** span, int32_t routeId,
                               bool lastSpanWhenBeyond = true);
  bool CheckPositionDistance(double distance, int32_t kind, CPipeObject* record, CSpan** span);
  int32_t SetPositionDistance(const void* sender, int32_t kind, CPipeObject* record, double distance);
  bool SetPositionRoutenum(const void* sender, int32_t kind, CPipeObject* record, const std::wstring& number,
                           int32_t webId, int32_t& newRouteId);
  int32_t SetPositionDirection(const void* sender, int32_t kind, CPipeObject* record, int32_t direction);

  // ---- route numbers, web names (hx_doc_names.cpp) ----
  int32_t IsWebExist(int32_t webId) const;
  int32_t FindRouteIdByRoutenum(int32_t webId, const std::wstring& number, int32_t& routeId, int32_t excluded) const;
  int32_t FindWebIdByName(const std::wstring& name, int32_t& webId, int32_t excluded) const;
  int32_t IsUpperRoute(int32_t routeA, int32_t routeB) const;
  bool IsDownmostConnectnum(int32_t webId, int32_t routeId, const std::wstring& number) const;
  // 0 when valid, else the id of the message that says why.
  int32_t CheckRoutenum(int32_t webId, int32_t routeId, const std::wstring* number) const;
  int32_t CheckConnectnum(int32_t routeId, const std::wstring* number) const;
  bool MakeUniqueRoutenum(int32_t webId, int32_t routeId, std::wstring& number) const;
  std::wstring GetNewRoutenum(int32_t webId, const std::wstring* base) const;
  static void MakeCopyName(const std::set<std::wstring>& taken, std::wstring& name);
  int32_t ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames);
  void UpdateConnectedRoutenum(const void* sender, const CHxRoute& route);
  // ChangeRoutenum for each route (its stored number taken as the new one), in order, with the
  // same checks, messages and hints, through one index of the current web's numbers and
  // connections instead of two scans of the web per route.
  void ChangeRoutenums(const IdList& routeIds);
  void LinkWaitingRoutes(const CHxRoute& route);
  int32_t RenameWeb(int32_t webId, const std::wstring& name, bool notifyMain, bool notifyFrames);
  void SetProjectName(const std::wstring& name, bool notifyMain);
  int32_t GetWebNameList(KeyValueArray& names) const;

  // ---- creating network objects (hx_doc_create.cpp) ----
  // Creation passes the wrapper's attributes to the store unchecked; a null result is a refusal.
  CRoute* CreateRoute(const void* sender, const CHxRoute& route, CSpan*& firstSpan, bool announce, bool shiftOrder);
  // The wrapper's upper-node field names the span after which the new span goes.
  CSpan* CreateSpan(const void* sender, const CHxSpan& span);
  CAreaSet* CreateAreaSet(const void* sender, const CHxAreaSet& set);
  CAreaInq* CreateAreaInq(const CHxAreaInq& inflow);
  CFixInq* CreateFixInq(const CHxFixInq& inflow);
  CMountInq* CreateMountInq(const CHxMountInq& inflow);
  CAreaOutq* CreateAreaOutq(const CHxAreaoutq& outflow);
  COutq* CreateOutq(const CHxOutq& outflow);
  CLateral* CreateLateral(const CHxLateral& lateral);
  CIntPos* CreateIntPos(const CHxIntPos& point);
  CInters* CreateInters(const CHxInters& facility);
  CRaitoSet* CreateRaitoSet(const CHxRatioset& set);
  CAreasupve* CreateAreasupve(const CHxQrAreasupve& row);
  CQrrivertime* CreateQrrivertime(const CHxQrrivertime& row);
  CQrmultidat* CreateQrmultidat(const CHxQrmultidat& row);
  // A flow method with its area rows (and a river method's time rows).
  CQrexperiment* CreateQrexperiment(const CHxQr& method);
  CQrline* CreateQrline(const CHxQr& method);
  CQrrational* CreateQrrational(const CHxQr& method);
  CQrriver* CreateQrriver(const CHxQrriver& method);

  // ---- copying, moving and deleting (hx_doc_routes.cpp) ----
  // None of these opens a store transaction: a caller that wants a refusal to leave no trace
  // runs the call in one and aborts it on a false result.
  int32_t CopyWeb(int32_t webId);
  int32_t CopyRoute(int32_t sourceWebId, int32_t routeId, int32_t targetWebId, int32_t targetRouteId, bool withUpstream,
                    bool renumberFloworder);
  bool MoveRoute(int32_t sourceWebId, int32_t routeId, int32_t targetWebId, int32_t newTargetRouteId,
                 const std::wstring* destination, bool announce);
  void DeleteRoutes(const void* sender, int32_t routeId, bool withUpstream);
  void DeleteSpan(const void* sender, int32_t spanId);
  void DeleteRatioset(const void* sender, int32_t setId, bool renumber);
  int32_t GetClipRouteId() const noexcept { return m_clipRouteId; }
  void SetClipRouteId(int32_t id) noexcept { m_clipRouteId = id; }

  // ---- dividing and connecting (hx_doc_divide.cpp) ----
  // The engine edits the store; the document announces what it reports, deletes the route and
  // spans it took out of use, and fills the out lists (emptied first) only on success.
  bool DivideRoute(const void* sender, int32_t routeId, int32_t spanNo, int32_t& newRouteId, IdList& spanIds);
  bool ConnectRoute(const void* sender, int32_t routeId, int32_t& deletedRouteId, IdList& routeIds);
  bool DivideSpan(const void* sender, int32_t spanId, double distance, int32_t& newSpanId, IdList& spanIds);
  bool ConnectSpan(const void* sender, const IdList& spanIds, IdList& deletedSpanIds, IdList& changedSpanIds);

  // ---- span and route attributes (hx_doc_attributes.cpp) ----
  static constexpr int32_t kStatusShortSpan = 0x2;
  static constexpr int32_t kStatusMargin = 0x4;
  static constexpr int32_t kStatusNoSection = 0x20;
  bool CheckSpanLength(double length, CPipeObject* record);
  bool CheckUpCoverNew(double cover, CSpan* span);
  bool CheckLowCoverNew(double cover, CSpan* span);
  bool CheckUpCoverOld(double cover, CSpan* span);
  bool CheckLowCoverOld(double cover, CSpan* span);
  bool CheckSectionName(CPipeObject* record, const std::wstring& name, bool mark, CPipeSection** section,
                        int32_t* kind);
  bool CheckSectionMargin(CSpan* span, int32_t routeAttribute, const CPipeSection* section, int32_t kind,
                          double margin);
  int32_t CheckSpanSection(const CRoute* route, CSpan* span, const std::wstring& name, bool mark);
  int32_t SetRouteRtattrib(const void* sender, CHxRoute& route, int32_t value);
  int32_t SetRouteSpanfigfixflg(const void* sender, CHxRoute& route, int32_t value);
  int32_t SetRouteLength(const void* sender, double length, int32_t routeId);
  int32_t ChangeRouteSpanCount(const void* sender, CHxRoute& route, int32_t oldCount, int32_t newCount);
  int32_t SetSpanArea(double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetSpanHouser(double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetSpanHousel(double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetNodeCoordinate(int32_t spanId, bool x, bool upper, double value);
  int32_t SetSpanOldgl(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanNewgl(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanOldglfixflg(const void* sender, CHxSpan& span, int32_t value);
  int32_t SetSpanNewglfixflg(const void* sender, CHxSpan& span, int32_t value);
  int32_t SetSpanMinStep(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanLength(double value, const void* sender, CHxSpan& span);
  int32_t SetSpanUpcovernew(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetSpanLowcovernew(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetSpanUpcoverold(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetSpanLowcoverold(double value, const void* sender, CHxSpan& span, bool keep);
  int32_t SetLateralSecrecname(const void* sender, CHxLateral& lateral, const std::wstring& name);
  // Whether a fixed minimum step at the span's upstream junction agrees with the fix flags.
  bool IsMinStepFixable(int32_t spanId);
  // The project's automatic span division and ground-level supplement; true when not asked for.
  bool AutoEqualizeSpanLengths(int32_t routeId);
  bool AutoSupplementGroundLevels(int32_t routeId);

  // ---- the end-point manhole and pipe-length reductions (hx_doc_node_edit.cpp) ----
  void SetNodeEditDialogs(INodeEditDialogs* dialogs) noexcept { m_pNodeEditDialogs = dialogs; }
  // End Point Manhole (32848) on the current web: the flow-end manhole, its spans and the
  // web's end-point name; a new name reaches the routes that connect to it by name (each
  // announced as a changed route). OK marks the document modified even without a change.
  void EditEndPointManholes();
  // The reductions of the spans at the manhole: OK rewrites the outflow span and every inflow
  // span the dialog changed, and marks the document modified.
  void EditPipeLengthReduction(int32_t nodeId);

  // ---- new project and new web (hx_doc_new.cpp) ----
  void SetNewDocumentPort(INewDocumentPort* port) noexcept { m_pNewDocument = port; }
  // The document's title and its path name (a new project's has no folder until saved).
  const std::wstring& GetTitle() const noexcept { return m_title; }
  const std::wstring& GetPathName() const noexcept { return m_pathName; }
  // The project name cut before the first blank, "#", "%", ";", "/" or backslash, + ".hxf".
  static std::wstring ProposedFileName(const std::wstring& projectName);
  // A fresh store from the chosen catalogues and the project defaults, with the project record.
  bool CreateNewProject();
  // The New Web dialog, then the web with its default records; false for Cancel.
  bool CreateNewWeb();
  // The web record with "order" = webs + 1, its subsection and span-division rows from the
  // defaults (the built-in tables when those yield none) and "divspanmaxleng" "200.0".
  CWeb* CreateWebWithDefaults(const CHxWeb& web);

  // ---- after an open (hx_doc_after_open.cpp) ----
  // Completes what older files lack: digit-setting records, route connections, covers of files
  // before release 16, coefficient-set comments and the drawing-band attributes.
  void InitAfterOpen();
  void InitDrawBeltDefaults();

  // ---- renumbering in bulk with change logs (hx_doc_renumber.cpp) ----
  void SetRenumberPorts(IRenumberPorts* ports) noexcept { m_pRenumberPorts = ports; }
  // Route numbers of the current web; each changed number then passes ChangeRoutenums. True
  // when the dialog was confirmed (the caller marks the document modified then).
  bool RenumberRoutes();
  // Extra numbers ("subnum"); marks the document modified when confirmed.
  bool SetExtraNumbers();
  // Manhole numbers; the document is marked modified whatever the dialog's answer.
  bool RenumberManholes();
  // Change points at intervals, and their station numbers; both mark the document modified
  // whatever the answer. True when the engine ran and succeeded.
  bool AutoCreateGlChange();
  bool RenumberGlChange();

  // ---- sequence keepers (hx_doc_sequence.cpp) ----
  // "floworder" 1, 2, ... within each group of routes flowing into the same route, in the
  // reverse of the store's listing.
  void RenumberFloworder(int32_t webId);
  // "spno" 1, 2, ... from the upstream end; the crossings placed by span number follow.
  void RenumberRouteSpanNo(int32_t routeId);
  int32_t RenumberSpanNo(int32_t webId, IdList& spanIds);
  static void sort_object_by_order(std::vector<CPipeObject*>& records, int32_t first, int32_t last);
  bool GetSpanAttachedObjects(CSpan* span, const std::wstring& kind, RecordPtrList<CPipeObject>& objects,
                              const IdList* spanIds);
  bool UpdateAttachedSpanNumbers(CSpan* span, const std::wstring& key, const std::wstring& oldValue,
                                 const std::wstring& newValue, const IdList* spanIds);

  // ---- web export and import, crossing notes (hx_doc_exchange.cpp) ----
  void SetWebExchange(IWebExchange* exchange) noexcept { m_pWebExchange = exchange; }
  bool ExportWeb();
  bool ImportWeb();
  // The note of a crossing from the active template set of the system settings file, for the
  // facility type of `otherId` (a facility, or a span: storm 1, any other web 2).
  bool ResolveIntersNote(int32_t crossingId, int32_t otherId, std::wstring& note);
  // The note of a ground-level change point ("Gltype%dMacro" of its class) and of a house
  // connection ("LateralMacro") from the active template set of the system settings file
  // (hx_doc_point_notes.cpp); false when the record is not stored or the template fails.
  bool ResolveGlChangeNote(int32_t pointId, std::wstring& note);
  bool ResolveLateralNote(int32_t lateralId, std::wstring& note);


 private:
  friend class CManHoleReNumberManipulate;
  friend class CDocArea;
  friend class CDocSheets;
  friend class CDocLayouts;
  friend class CDocCalc;
  class CRoutenumIndex;  // hx_doc_names.cpp
  int32_t CheckRoutenum(CRoutenumIndex& index, int32_t routeId, const std::wstring& number) const;
  // With an index, the checks and the routes passed on come from it (the route in its web).
  int32_t ChangeRoutenum(const void* sender, CHxRoute& route, const std::wstring& number, bool notifyFrames,
                         CRoutenumIndex* index);
  // One route of the web told of the route's number; true when a waiting route was linked.
  bool PassRoutenumOn(const void* sender, const CHxRoute& route, const std::wstring& number, CRoute* other);
  void Fail(const std::wstring& text);  // error box, frame title reset
  void StampProfile(int32_t dataVersion, int32_t intention);
  void WriteActiveWeb();
  void Line(const std::wstring& text, bool beep);
  void EndAutoSaveRun();
  // The three channels of a notice; each is silent without its port.
  void UpdateViews(const void* sender, uint32_t code, const CHxObject* object);
  void NotifyChange(const void* sender, uint32_t flags, const CPipeObject* record, int32_t extra);
  int64_t SendToMain(uint32_t message, int64_t wParam, const std::wstring& text, int32_t lParam);
  void ShowMessageId(uint32_t id);
  CSpan* HoldingSpanOf(int32_t kind, CPipeObject* record, int32_t routeId, int32_t spanNumber, bool& beyondRoute,
                       double& limit);
  int32_t RouteOfPositioned(int32_t kind, CPipeObject* record);
  void AnnounceDivision(const void* sender, const _DIVUNIINFO& info);
  int32_t SetAreaSetValue(const wchar_t* key, double value, const void* sender, int32_t id, bool bySpan);
  int32_t SetSpanCover(int32_t which, double value, const void* sender, CHxSpan& span, bool keep);
  void AnnounceRouteSpans(const void* sender, int32_t routeId, uint32_t code);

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
  std::wstring m_strAutoSaveFile;
  std::wstring m_recoveredCopy;
  bool m_readOnly = false;
  // The file the project was read from or last saved to, and its stamp then.
  std::filesystem::path m_stampedFile;
  FileStamp m_stamp;
  std::shared_ptr<CAutoSaveRun> m_pAutoSaveRun;  // the latest run; shared with its worker
  int32_t m_clipRouteId = 0;
  IDocViews* m_pViews = nullptr;
  IWebFrames* m_pFrames = nullptr;
  INewDocumentPort* m_pNewDocument = nullptr;
  std::wstring m_title;
  std::wstring m_pathName;
  IRenumberPorts* m_pRenumberPorts = nullptr;
  INodeEditDialogs* m_pNodeEditDialogs = nullptr;
  IWebExchange* m_pWebExchange = nullptr;
  IDocOutputDialogs* m_pOutputDialogs = nullptr;

  // The areas, made with the document and over its members above.
  std::unique_ptr<CDocCatalogues> m_catalogues;
  std::unique_ptr<CDocSheets> m_sheets;
  std::unique_ptr<CDocLayouts> m_layouts;
  std::unique_ptr<CDocCalc> m_calc;
};

}  // namespace dw::doc
