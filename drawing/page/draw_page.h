#pragma once
// CProfileDrawPage: one page of a longitudinal section. It binds the drawing format of the web
// (format_binding.cpp, format_convert.cpp), holds the layout rows of a layout group
// (page_layouts.cpp), answers the drawing steps' questions about rows, levels and span points
// (page_queries.cpp, interval_data.cpp), builds a page as a table of drawing steps
// (page_build.cpp), renders the built entities (page_render.cpp), and draws the frame, datum
// line, scale and level marks (drawing/body/frame_marks.cpp).
//
// Units: entities are paper millimetres, origin lower left, y up. A level difference of H m is
// H * 1000 / "dfdyscale" mm; a distance of D m along a route D * 1000 / "dfdxacale" mm. Sizes
// handed to the programs are tenths of a millimetre (truncated) beside millimetre getters.
//
// Error report: "ERR(%d):%s". Calling application 0 (design program) and 2 (format editor) send
// it to the message pane with a beep; every other caller gets a message box.
//
// The format members (m_pDrawformdat and the pen, font, band, item and insert lists) hold values
// only while a build runs; CBuildState releases them on every exit of CreatePageProfile.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/app/user_interface.h"
#include "keeper/store/store_types.h"
#include "drawing/entities/ent_base.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/font_dat.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/entities/vtr_font.h"
#include "platform/device/dc.h"

class CObjectManager;
class CDrawpendat;
class CDrawfontdat;
class CDrawbeltdat;
class CDrawsecinfodat;
class CDrawindxfdat;
class CDrawintextdat;
class CDrawfig;
class CCalcfig;
class CProfilelayout;
class CPipeObject;
class CSpan;
class CProSimEx;
class CProfileMholeLeader;
class CDrawbelttx;
class CBelt;
class CBeltDep;
class CBeltPassCache;
class CBeltDat;
class CSecInfoDat;
class CCustomRoutenumDivider;
class CDrawRouteParam;
class ZUDText;
class CAreaInq;
class CFixInq;
class CMountInq;
class CAreaOutq;
class COutq;
class CInters;
class CRoute;
class CSpanCale;
namespace dw {
class IMessageOutput;
}
namespace dw::drawing {
struct SxfForm;
}
namespace dw::solver {
class CRouteCache;
}

// One row of the DXF layer table: the layer's name, the colour written for it and the pen's DXF
// line type.
struct tagDXFTBLLAY {
  std::wstring name;
  int colour = 7;
  int lineType = 0;
};

// One extra line of the extra drawing data file (record kind 1).
struct tagEXDRAWLINEDAT {
  int kind = 1;
  std::wstring webName, routeNum;
  int spanNo = 0;
  int field5 = 0;
  double field6 = 0;
  int field7 = 0;
  double field8 = 0;
  double startLevel = 0, endLevel = 0;
  int lineType = 0, colour = 0, width = 0;
  std::wstring layer;
};

// One value of the extra node band (record kind 2).
struct tagEXDRAWOBIDAT {
  int kind = 2;
  std::wstring webName, routeNum;
  int spanNo = 0;
  int endSelector = 0;
  double value0 = 0;  // for end selector 0
  double value1 = 0;  // for any other end selector
};

// The options of the automatic layout, in this order. The condition switches and
// bAnyCondition count as set when not 0; the accept flags and bNoSplitRoute only when 1. A caller
// that offers no conditions fills every field but nDir with 0.
struct _DRAWLAYOUTOPTION {
  int32_t nDir = 0;           // 0 upstream to downstream, 1 downstream to upstream
  int32_t bNoSplitRoute = 0;  // 1: a route that does not fit the rest of a page starts a new one
  int32_t bAppend = 0;        // 1: keep the rows and append after them
  int32_t bAnyCondition = 0;  // 0: every condition must hold; else one suffices
  int32_t bRouteClass = 0;    // route class ("rttype") condition
  int32_t bMainLine = 0;      // accept "rttype" 0
  int32_t bBranchLine = 0;    // accept "rttype" 1
  int32_t bRouteAttrib = 0;   // route attribute ("rtattrib") condition
  int32_t bNewly = 0;         // accept "rtattrib" 0
  int32_t bExisting = 0;      // accept "rtattrib" 1
  int32_t bPlanned = 0;       // accept "rtattrib" 2
  int32_t bSpanAttrib = 0;    // span attribute ("spattrib") condition
  int32_t bNoSubsidy = 0;     // accept "spattrib" 0
  int32_t bSubsidy = 0;       // accept "spattrib" 1
  int32_t bPipeDia = 0;       // section size condition
  double dNominalDia = 0;     // least diameter of "pipe" and "egg" sections (m)
  double dWidth = 0;          // least width of the other sections (m)
  int32_t bCovering = 0;      // covering condition
  int32_t nCoveringTarget = 0;  // 0 per route, 1 per span
  int32_t nCoveringMode = 0;    // 0 average, 1 maximum
  double dCovering = 0;         // least covering (m)
  int32_t bDiggingDepth = 0;    // digging depth condition
  int32_t nDepthTarget = 0;     // 0 per route, 1 per span
  int32_t nDepthMode = 0;       // 0 average, 1 maximum
  double dDiggingDepth = 0;     // least digging depth (m)
};

class CProfileDrawPage {
 public:
  enum CALLERAPP : int32_t { CALLAPP_MAIN = 0, CALLAPP_LAYOUTER = 2, CALLAPP_VIEWER = 3 };
  enum LEVELMARKPOS : int32_t { LEVELMARK_START = 0, LEVELMARK_INSIDE = 1, LEVELMARK_END = 2 };
  enum LEVELMARKTYPE : int32_t { LEVELMARK_ORDINARY = 0, LEVELMARK_DLCHANGE = 1 };

  // The store may be given now (the writers' form) or by CreatePageProfile and the layout
  // operations; it is the caller's and must outlive the page.
  explicit CProfileDrawPage(CObjectManager* store = nullptr);
  virtual ~CProfileDrawPage();
  CProfileDrawPage(const CProfileDrawPage&) = delete;
  CProfileDrawPage& operator=(const CProfileDrawPage&) = delete;

  CObjectManager* GetStore() const { return m_store; }
  bool IsLayout() const { return m_store != nullptr; }

  // ---- entities, in drawing order (the page owns them)
  int GetEntSize() const { return static_cast<int>(m_entities.size()); }
  // The entity at the index, null outside the range.
  CProfileEntBase* GetEntDat(int index) const;
  // Takes the entity over; its index.
  int AddEnt(std::unique_ptr<CProfileEntBase> entity);
  int AddDrawEnt(std::unique_ptr<CProfileEntBase> entity) { return AddEnt(std::move(entity)); }
  // Appends all; the index of the first appended one.
  int AppendDrawEnt(std::vector<std::unique_ptr<CProfileEntBase>>& entities);
  // Removes count entities from index on and hands them back to the caller.
  std::vector<std::unique_ptr<CProfileEntBase>> RemoveDrawEnt(int index, int count);
  int GetDrawEntType(int index) const;
  void RemoveAllEnt() { m_entities.clear(); }
  void ClearDrawEntArray() { m_entities.clear(); }
  // Hands every entity to the caller, in drawing order, and leaves the page without any; the
  // list handed out holds no room beyond its entities.
  std::vector<std::unique_ptr<CProfileEntBase>> TakeAllEnt();
  // The entities become the page's drawing in place of what it held.
  void SetDrawEnt(std::vector<std::unique_ptr<CProfileEntBase>>&& entities) { m_entities = std::move(entities); }
  // Empties the page and gives back the room its list of entities took, for a page object
  // that keeps no drawing for long.
  void ReleaseDrawEntArray() { std::vector<std::unique_ptr<CProfileEntBase>>().swap(m_entities); }
  // Loads every entity's pen attributes and refreshes its rectangle (texts compute their
  // corners first): what the writers' samples do with entities made by hand.
  void FinishEntities();

  // ---- the current format's records. Between builds: the store's first format record, its
  // pens and fonts (ReadFormat, which the constructor calls). During a build: the bound format.
  void ReadFormat();
  const CDrawformdat* GetFormat() const { return m_pDrawformdat ? m_pDrawformdat : m_format; }
  const CDrawformdat* GetDrawformdat() const { return m_pDrawformdat; }
  const std::vector<const CDrawpendat*>& GetPenList() const { return m_pDrawformdat ? m_listDrawpen : m_pens; }
  // The first pen record of the type, or null.
  const CDrawpendat* FindPen(DrawPenType type) const;
  // Fills `font` from the first font record of the type and returns 1; 0 (font unchanged)
  // when there is none. During a build the fonts are the bound copies with their alignment.
  int GetDrawFont(DrawFontType type, CProfileFontDat& font) const;
  // The same for a font the drawing cannot do without: a type the format lacks is named in the
  // message pane (once per bound format, not in the check mode), so that a page that stops for
  // it says which font is missing.
  int RequireDrawFont(DrawFontType type, CProfileFontDat& font) const;
  // Pen number of the first pen record of the type: true; false with *penNo = 1 when none.
  bool GetDrawPen(DrawPenType type, int* penNo, DrawPenType* penType) const;
  static bool GetDrawPen(const std::vector<const CDrawpendat*>& pens, DrawPenType type, int* penNo,
                         DrawPenType* penType);
  // The pen number of the pen rule: the first record's "dpdpen"; 1 and a report (message 212,
  // unless in check mode) when the format has no pen of the type.
  int PenNumber(DrawPenType type) const;

  // ---- rounding of every printed value
  // floor((value + u * t) / u) * u with u = 10^-digits (1 for digits <= 0) and t 0.5001,
  // 0.0001, 0.9999 for modes 0, 1, 2; mode 3 and any other mode leave the value.
  static double FRoundCol(double value, int digits, int mode);
  // value + - * / revision by operation 0..3 (any other: unchanged), then FRoundCol. A division
  // by 0 applies no revision; the page reports it once per build.
  double CalcRevision(double value, double revision, int operation, int digits, int mode) const;

  // ---- error report
  // What stopped the page's last build: the first message it gave, and the span whose
  // calculation could not be set up when that was the cause (0: none). Cleared when a build
  // begins.
  struct BuildFailure {
    std::wstring message;
    int32_t span = 0;
  };
  const BuildFailure& GetBuildFailure() const { return m_buildFailure; }
  // The failure in words: the route and span and why when a span was the cause, else the
  // message alone (empty when the build gave none).
  std::wstring DescribeBuildFailure() const;
  // A drawing step could not set up the span's calculation; the first such span is kept.
  void NoteFailedSpan(int32_t span) const {
    if (m_buildFailure.span == 0) m_buildFailure.span = span;
  }
  // A band failed: the first span of the page's rows whose calculation cannot be set up, when
  // none was noted yet.
  void NoteUnpreparedSpan() const;
  void ErrOut(uint32_t id) const;
  void ErrOut(uint32_t id, const std::wstring& text) const;
  // Message id with its "%1" replaced by arg; with the "ERR(id):" prefix when withCode.
  void ErrOut1(uint32_t id, const std::wstring& arg, bool withCode) const;
  // A pen type the format has no pen record for: message 212 with the type's number and name,
  // unless the page is in check mode.
  void ErrOutPen(DrawPenType type) const;
  void DisplayDrawPenError(DrawPenType type) const { ErrOutPen(type); }
  // Message 212 for the pen type whatever the mode: for the static drawing helpers that have
  // no page to ask.
  static void ReportMissingPen(DrawPenType type);
  void SetCheckMode(bool check) { m_checkMode = check; }
  bool IsCheckMode() const { return m_checkMode; }
  bool IsKakunin() const { return m_checkMode; }
  void SetKakuninFlag(bool check) { m_checkMode = check; }
  void SetCallingApplication(int32_t application) { m_application = application; }
  int32_t GetCallingApplication() const { return m_application; }
  CALLERAPP GetCallApp() const { return static_cast<CALLERAPP>(m_application); }
  void SetCallApp(CALLERAPP app) { m_application = app; }
  // The support folder a format path from another machine is looked for beside, for the layout
  // operations that read the format without a page build (a build takes it from its caller).
  void SetSupportFile(const std::wstring& support) { m_strSupport = support; }
  bool IsCaller(CALLERAPP app) const { return m_application == app; }

  // ---- progress of a build
  void SetProgressDlgDisp(bool show) { m_bProgressDlgDisp = show; }
  bool GetProgressDlgDisp() const { return m_bProgressDlgDisp; }
  void InitProgre();
  // 1 to go on, 0 once the person cancelled.
  int StepProgre();
  // The progress window an automatic layout moves, one step an area (its range the group's
  // areas); the caller shows it and keeps it. Null: none.
  void SetLayoutProgress(dw::IProgress* progress) { m_layoutProgress = progress; }

  // ---- flags and file names
  bool IsVPipeOut() const { return m_bVPipeOut; }
  void set_vpipeout() { m_bVPipeOut = true; }
  // Vacuum-pipe output: the interval band measures "[M:KUKANLENG]" as its stretch length.
  bool IsVDrainOut() const { return m_bVDrainOut; }
  void set_vdrainout() { m_bVDrainOut = true; }
  void set_slave() { m_bSlave = true; }
  void set_webfname(const wchar_t* name) { m_strWebFName = name ? name : L""; }
  void set_drawfname(const wchar_t* name) { m_strDrawFName = name ? name : L""; }
  std::wstring get_drawfname() const { return m_strDrawFName; }

  // ---- the support folder the page and the writers use (process-wide setting)
  static void set_support(const wchar_t* path);
  static std::wstring get_support();
  // The support folder itself (supportDir of the setting, which may name a file in it): where
  // the page looks up formats and marks.
  static std::wstring get_support_dir();

  // ---- page extents of the last build: tenths of a millimetre (truncated) and millimetres
  int GetRectTop() const { return static_cast<int>(m_dRectTop * 10); }
  int GetRectBottom() const { return static_cast<int>(m_dRectBottom * 10); }
  int GetRectLeft() const { return static_cast<int>(m_dRectLeft * 10); }
  int GetRectRight() const { return static_cast<int>(m_dRectRight * 10); }
  // The memory device context of the running build, on which texts are measured; null outside
  // a build.
  dw::platform::device::CDC* GetDwlayouterViewDC() const { return m_pBuildDC.get(); }
  double GetRectTopMm() const { return m_dRectTop; }
  double GetRectBottomMm() const { return m_dRectBottom; }
  double GetRectLeftMm() const { return m_dRectLeft; }
  double GetRectRightMm() const { return m_dRectRight; }

  // ---- format binding and lookups (format_binding.cpp)
  // Loads the web's format file into the store, keeping the store's file header; 1, or 0 when
  // no file is found or it cannot be read.
  int LoadDrawForm(int32_t webId);
  // Paper size in tenths of a millimetre; 0 with 297/210 left (not tenths) and message 101
  // when the store has no format.
  int GetPaperSize(int* width, int* height);
  int GetDrawFormatInfo(CObjectManager* store, std::wstring& name, int* paperType, double* width, double* height);
  int GetDrawFormatScale(CObjectManager* store, double* xScale, double* yScale);
  static bool GetDrawFig(const CObjectManager* store, int32_t spanId, const CDrawfig** drawfig,
                         const CCalcfig** calcfig);
  // Gives every web's drawing-digit record the digits and rounding modes it lacks (a project
  // written with some of them only) from the store's defaults, the shipped ones; a value the
  // record holds stays. Returns the number of values written.
  static int CompleteDrawFigures(CObjectManager& store);
  // The pieces of a text split at the two characters backslash and n, last piece first.
  static int GetStringList(const std::wstring& text, std::vector<std::wstring>& lines);
  // Finds the format file of a web: the project's path for its disposal type, else the file of
  // the same name in the "form" folder of the support folder.
  bool GetDrawformFilename(int32_t webId, const std::wstring& supportFile, std::wstring& fileName) const;
  // Brings the store's format up to date (the five converters in order).
  void FormVersionConvert();

  // ---- layout rows (page_layouts.cpp)
  int LoadProfileLayout(CObjectManager* store, int32_t groupId);
  CProfileLayoutDat* GetLayoutDat(int index) const;
  int GetLayoutSize() const { return static_cast<int>(m_arLayoutDat.size()); }
  void SetLayoutDat(std::vector<std::unique_ptr<CProfileLayoutDat>> rows) { m_arLayoutDat = std::move(rows); }
  int AddLayoutDat(std::unique_ptr<CProfileLayoutDat> row);
  int InsertLayoutDat(std::unique_ptr<CProfileLayoutDat> row, int index);
  int DeleteLayoutDat(int index);
  int GetMaxPage(int32_t groupId);
  // Datum height of a row from one span's "newgl": trunc(newgl - "dlglgap"), lowered to a
  // multiple of 5 (towards minus infinity in steps of 5 as the format's rule) with "lvlmkstep".
  static double CalcDatumHeight(const CDrawformdat& format, double newGl);

  // ---- automatic layout (auto_layout.cpp), re-flow and check (layout_reflow.cpp)
  // These work on the row array and the store's format only. None of them opens a store
  // transaction: CreateChkLayout reads the check format into the store (dropping the format
  // records it held) and marks it "dformtype" 1, and every operation loads the web's format, so
  // the caller wraps each call in a transaction of its own and aborts it when the call returns
  // 0 (false). A failed layout removes the rows it had appended.
  // Lays out the group's areas: 1, or 0 after a message (101, 102, 103, 181 to 184).
  int CreateProfileLayout(CObjectManager* store, int32_t groupId, _DRAWLAYOUTOPTION options);
  // Lays out the longest flow path through the route (0: the whole web) with the format of the
  // file; *page = the page of the first row holding a span of the route (1 when none).
  int CreateChkLayout(CObjectManager* store, int32_t groupId, const std::wstring& path,
                      CProfileLayoutDat::LAYOUTDIR dir, int32_t webId, int32_t routeId, int unused, int* page);
  // Re-flows the rows of the pages with page breaks, splitting rows that no longer fit and
  // renumbering the rows after the range.
  int UpdateProfileLayout(CObjectManager* store, int32_t groupId, int firstPage, int lastPage, int keepRoutesWhole);
  // Positions, lengths and datum heights of the rows of each page (last page 0: the first alone).
  int UpdateProfilePageLayout(CObjectManager* store, int32_t groupId, int firstPage, int lastPage, uint32_t webId);
  // True when every page of the range (last page 0: the first and the next) lies on the paper.
  bool CheckProfileLayout(CObjectManager* store, int firstPage, int lastPage, uint32_t webId);

  // ---- queries (page_queries.cpp)
  int GetLastPos(int steps, double* pos) const;
  int GetFirstPos(int steps, double* pos) const;
  int GetMaxGl(const CProfilelayout* row, double* maxGl);
  double GetNewDl(double currentDl, double groundLevel, double unused) const;
  void clear_glchangelist();
  bool get_glchangelist(int32_t routeId, int32_t spanId);
  bool get_nextglchange(int kind, bool skipRepeated, double* dist, double* elev, int32_t* id, int* gltype);
  bool get_interslist(int32_t routeId, int32_t spanId);
  bool get_nextinters(int32_t& intersId, int32_t& intposId);
  bool get_laterallist(int32_t routeId, int32_t spanId);
  bool get_nextlateral(int32_t& id);
  bool get_vjointlist(int32_t routeId, int32_t spanId);
  bool get_nextvjoint(int32_t& id);
  bool is_glchpoint() const { return !m_glch.ids.empty(); }
  bool is_kukanpoint() const { return !m_listKukan.empty(); }
  bool is_zerogl() const;
  bool get_nextglchangeplus(int kind, int withGlPoints, bool skipRepeated, double* dist, double* elev, int32_t* id,
                            int* gltype);
  void free_glchangeplus();
  // The band (item) of the type nearest the bottom of the band block: walking from the last band
  // up, index counts the bands passed and offset their heights and gaps. Null when none.
  const CDrawbeltdat* GetBeltDat(int type, int* index, double* offset) const;
  const CDrawsecinfodat* GetSecInfoDat(int type, int* index, double* offset) const;
  bool GetSpanCover(CObjectManager* store, int32_t spanId, int kind, int rounding, bool usePoints, int ground,
                    double* out, int sub);
  bool GetSpanDepth(CObjectManager* store, int32_t spanId, int kind, int rounding, bool usePoints, int ground,
                    double* out, int sub);

  // ---- pipe sections, nodes and texts of the section records (page_sections.cpp)
  // The dimensions of the named section record from its catalogue record ("pipe" and "egg" give
  // their diameter as height and width and their one thickness as both); null outputs are
  // skipped. False, outputs untouched, for an unknown name or shape.
  static bool GetPipeInfo(const CObjectManager* store, const std::wstring& name, double* height, double* width,
                          double* topThick, double* bottomThick, double* base, std::wstring* shape);
  bool GetPipeInfo(const std::wstring& name, double* height, double* width, double* topThick, double* bottomThick,
                   double* base, std::wstring* shape) const;
  // The id of the section the section record belongs to; 0 when none.
  int32_t get_sectionId(const std::wstring& name) const;
  // 1 when the record's section has "seattib" 1 (a pressure section), else 0.
  int IsPresspipe(const std::wstring& name) const;
  // type 1 when the first two spans at the node belong to one route (a manhole inside a route),
  // else 0; false, type untouched, when no span touches the node.
  static bool GetMholeType(const CObjectManager* store, int32_t nodeId, int* type);
  bool GetMholeType(int32_t nodeId, int* type) const;
  // The mark file, plane text and mark text of a section record (with their sizes in the font),
  // looked up beside the page's support file.
  bool GetSecRecText(const std::wstring& name, const CProfileFontDat& font, std::wstring& markFile,
                     std::wstring& planeText, std::wstring& markText, double* height, double* planeWidth,
                     double* markWidth) const;
  bool GetSecRecText(const std::wstring& name, std::wstring& markFile, std::wstring& planeText,
                     std::wstring& markText) const;
  // The size template resolved against the catalogue record of the id and shape.
  bool ch_pipemacro(const std::wstring& text, int32_t recordId, const std::wstring& shape, std::wstring& out) const;
  // Where a drop-band text goes: the proposed position unless it would overlap the previous
  // text (half of both widths), then moved on from the previous one in the direction sign.
  static double calc_drop_text_pos(const CProfileLayoutDat& row, double proposed, double previous, double width,
                                   double previousWidth, double sign);
  const CDrawfig* GetCurrentDrawfig() const { return m_pDrawfig; }
  const CCalcfig* GetCurrentCalcfig() const { return m_pCalcfig; }

  // ---- interval data and extra drawing data (interval_data.cpp)
  int get_kukandat(int32_t spanId, int txnum, dw::IdList& ids) const;
  // The web's interval records of the span in store order; false when the span or its route is
  // missing. During a band pass from the pass's listing of the web.
  bool SpanIntervalRecords(int32_t spanId, std::vector<const CDrawbelttx*>& records) const;
  int get_kukandat(int32_t spanId, dw::IdList& ids) const;
  bool add_kukandata(int32_t spanId, const std::vector<std::wstring>& txnums);
  // The records of the listed text numbers (trimmed), in start order within 1e-5, appended;
  // with key not null and value not DBL_MAX only those whose key equals value within 1e-5.
  // -1 when the span or its route is missing. With a band pass's cache (of the same store) the
  // span's records come from its listing of the web.
  static int get_kukandat(const CObjectManager* store, int32_t spanId, const std::vector<std::wstring>& txnums,
                          dw::IdList& ids, double value, const wchar_t* key, CBeltPassCache* cache = nullptr);
  static int get_kukandat(const CObjectManager* store, int32_t spanId, int txnum, dw::IdList& ids, double value,
                          const wchar_t* key, CBeltPassCache* cache = nullptr);
  // The "dbttext" of the span's first interval of the text number whose key equals value.
  static bool GetDBTTEXT(const CObjectManager* store, int32_t spanId, const wchar_t* key, double value, int txnum,
                         std::wstring& text, CBeltPassCache* cache = nullptr);
  // Does an interval series break at the node between two spans: 0 no, 1 one ends the upper
  // span, 2 one starts the lower span, 3 both with different texts.
  static int chk_kukandata(const CObjectManager* store, int32_t upperSpanId, int32_t lowerSpanId,
                           const std::vector<std::wstring>& txnums, CBeltPassCache* cache = nullptr);
  int chk_kukandata(int32_t upperSpanId, int32_t lowerSpanId, const std::vector<std::wstring>& txnums) const;
  // Does the second interval continue the first (same text, meeting ends)?
  bool IsContinuekukan(int32_t firstId, int32_t secondId) const;
  // The merged list of the span's change points and the boundaries of all its intervals,
  // compared within 1e-5; false when the span is missing.
  bool add_kukandata(int32_t spanId);
  void get_exdrawdata();
  bool is_exdrawlinedata(int32_t spanId, int& index) const;
  bool is_exdrawnobidata(int32_t spanId, int endSelector, int& index) const;
  bool set_ExLineAtt(int index, CProfileEntLine* line) const;
  const std::vector<tagEXDRAWLINEDAT>& GetExDrawLines() const { return m_arExDrawLineDat; }
  const std::vector<tagEXDRAWOBIDAT>& GetExDrawObis() const { return m_arExDrawObiDat; }

  // ---- page runs: many pages built from a store that does not change meanwhile (printing or
  // exporting every page). Inside a run the page keeps the web it regulated for the point lists
  // from one build to the next, so a build costs what its page holds; a record created in the
  // store, or another store, still makes it regulate again. Outside a run every build regulates
  // afresh and sees every edit made between builds. Runs nest; CProfilePageRun is the scope.
  void BeginPageRun() { ++m_pageRunDepth; }
  void EndPageRun();
  bool IsInPageRun() const { return m_pageRunDepth > 0; }
  // How many times this page has read a format file into its store: once per page run while
  // the file stays as it was on disk (its size and time), once per build outside a run.
  int FormatFileReads() const { return m_formatReads; }
  // The rows of the layout group on the page in stored order (inside a page run listed once for
  // the run); false when the group has no rows. The store becomes the page's.
  bool StoredRowsOfGroupPage(CObjectManager* store, int32_t groupId, int page,
                             std::vector<const CProfilelayout*>& rows);

  // ---- the page build (page_build.cpp)
  // Builds one page of the layout group: true when every step succeeded; false after a step's
  // message, or silently when the person cancelled. The entities of a failed build stay.
  bool CreatePageProfile(CObjectManager* store, int32_t layoutGroupId, int page, const std::wstring& vfontIndexFile,
                         const std::wstring& vfontDataFile, const std::wstring& supportFile, dw::CDC* dc,
                         bool kakunin);
  double GetPageMaxGl() const { return m_dPageMaxGl; }
  double GetPageMaxGlDl() const { return m_dPageMaxGlDl; }
  double GetBeltFrameTop() const { return m_dBeltFrameTop; }
  double GetBeltFrameTop2() const { return m_dBeltFrameTop2; }
  // The records of the page being built, in increasing "ploutstpos" (valid during a build).
  const std::vector<const CProfilelayout*>& GetPageLayoutRecords() const { return m_listLayout; }

  // ---- rendering (page_render.cpp)
  // Draws every entity at its screen scale (scale * 10 logical units per millimetre); pen kinds
  // of frames, grounds, pipes, leaders, band frames and scales are drawn with their stroke
  // patterns whatever useStroke says. 0 with message 169 at the first entity that fails.
  int drawDC(dw::CDC* dc, const dw::CRect& clip, double scale, bool useStroke);
  // Row lineType (1 to 4) of the screen strokes gets count (<= 7) values; anything else is
  // ignored.
  void SetViewLtypeStroke(int lineType, int count, const int* values);
  const int* GetViewLtypeStroke(int lineType) const { return m_arViewLtypeStroke[lineType]; }
  // Drawing blocks of a page: the group's rows on the page, in the group's store order.
  int GetProfileDrawBlock(CObjectManager* store, int32_t groupId, int page);
  int GetProfileDrawBlockIdlist(CObjectManager* store, int32_t groupId, int page, int blockNo, int& forward,
                                dw::IdList& spanIds);
  int GetPlaneInsertPos(CObjectManager* store, int32_t groupId, int page, int blockNo, double* x, double* y);

  // ---- frame, datum line, scale and level marks (drawing/body/frame_marks.cpp)
  bool DrawFrame();
  int DrawDlline();
  int DrawScale();
  bool DrawLevel(const CProfileEntPos& foot, double dl, double height, LEVELMARKPOS pos, LEVELMARKTYPE type);
  int DrawDlText(CProfileEntPos foot, double dl);

  // ---- the profile body (drawing/body/)
  // Manholes of every row: lines, end and datum-change marks, scaled manholes; 0 at the first
  // failure (a row or node that cannot be read, a mark that cannot be drawn).
  int DrawMhole();
  // One manhole to scale, its top at (x, y): 1 when drawn or left out, 0 for a missing node or
  // a code whose catalogue id has no record.
  int DrawRealMhole(int32_t nodeId, double x, double y, int groundMode);
  // The datum level of a row after a span: lowered by GetNewDl from `ground` when the span's
  // lower invert comes within "pipedlgap" - 0.5 m of it, else unchanged.
  double RebaseDatum(double dl, double lowerInvert, double ground) const;
  // Planned and existing ground lines of every row, broken at the change points, with their
  // verticals, marks and change-point leaders; false when a row, a change-point list (message
  // 194), the mark font or a leader text fails.
  bool DrawGlline();
  // Pipes of every row with walls, existing pipe, centre, water, grade and extra lines and flow
  // arrows; a section missing from the catalogue leaves its span out (message 199). 0 when a row
  // or a water depth fails.
  int DrawPipe();
  // One flow arrow along a pipe of paper length `length` and slope, from x, over the downstream
  // invert y; nothing on a pipe too short for the arrow and its margins. Always 1.
  int DrawFlowArw(double length, double height, double slope, double x, double y, double sign);
  // The span leading into a row's first manhole drawn shortened to its last "comitleng" metres
  // (St), the span below its last manhole to its first (End), each with the cutting mark at the
  // cut; end receives the piece's manhole end on the invert. 0 / false (nothing drawn, no
  // report) when the section is missing from the catalogue.
  int DrawStOmitPipe(int32_t spanId, CProfileLayoutDat::LAYOUTDIR direction, CProfileLayoutDat::COLUMNSETTING steps,
                     double x, double dl, CProfileEntPos& end);
  bool DrawEndOmitPipe(int32_t spanId, CProfileLayoutDat::LAYOUTDIR direction, CProfileLayoutDat::COLUMNSETTING steps,
                       double x, double dl, CProfileEntPos& end);
  // The cutting mark across a pipe end standing on foot: two ellipses for "pipe" and "egg"
  // (none with pen number 0), a break line for any other kind. Always true.
  bool DrawCuttingSection(const CProfileEntPos& foot, const std::wstring& kind, double height, int side, double sign,
                          int penNo, DrawPenType pen);
  // A pipe's pen: the specific type when the format has it, else the fallback type (its number,
  // or 1 with a report naming the specific type).
  struct PipePen {
    DrawPenType type = 0;
    int number = 1;
  };
  struct PipePens {
    PipePen outline, centre;
  };
  PipePen ResolvePipePen(DrawPenType specific, DrawPenType fallback) const;
  PipePens PipePensOf(int routeAttrib, int spanAttrib, bool pressure) const;
  // The outline pen types (specific, fallback) of a pipe by route attribute, span attribute and
  // pressure, without looking them up.
  static void PipeOutlinePenTypes(int routeAttrib, int spanAttrib, bool pressure, DrawPenType& specific,
                                  DrawPenType& fallback);

  // ---- inflow pipes and inflow/outflow markers (drawing/body/inflow_pipes.cpp)
  // At every manhole of every row the sections of the spans joining from outside the drawn
  // chain (highest lower invert first), the omitted pipes before and after a row ("comittype")
  // and, with "lleadon" 1 or 3, a leader per joining pipe placed clear of the row's others.
  // False at the first row, query, section, omitted pipe or leader that fails.
  bool DrawInPipe();
  // The span drawn in front of a row that starts with the span: of the web's spans ending at
  // its upper manhole the one with the highest lower invert; 0 when there is none.
  int32_t GetStInPipe(int32_t spanId);
  // A leader text block's rectangle in tenths of a millimetre (y up: top above bottom).
  struct InPipeRect {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  // The bend point of an inflow pipe's leader whose text block meets none of the placed ones:
  // beside the start, then below the side's last leader, then lower and further out; after 15
  // tries the first spot. side 2 puts the block left of the bend point. False when the block's
  // size cannot be had (no font 10, no span).
  bool GetLeaderEndPos(int32_t spanId, int side, int countSide2, int countOther, double yDL, double yS,
                       const CProfileEntPos& lastSide2, const CProfileEntPos& lastOther, const CProfileEntPos& start,
                       const std::vector<InPipeRect>& placed, CProfileEntPos& end, InPipeRect& rect,
                       int upperInvert = 0);
  // The sections of the area inflows, fixed inflows, area outflows and fixed outflows of every
  // span at its upstream manhole, each at its own invert over the band block's top.
  bool DrawInqPipe();
  bool DrawAreainq(const std::vector<const CAreaInq*>& list, const CProfileEntPos& start, int penNo, DrawPenType pen,
                   double threshold, int spanNo, double dl, double ky);
  bool DrawFixinq(const std::vector<const CFixInq*>& list, const CProfileEntPos& start, int penNo, DrawPenType pen,
                  double threshold, int spanNo, double dl, double ky);
  bool DrawAreaoutq(const std::vector<const CAreaOutq*>& list, const CProfileEntPos& start, int penNo,
                    DrawPenType pen, double threshold, int spanNo, double dl, double ky);
  bool DrawOutq(const std::vector<const COutq*>& list, const CProfileEntPos& start, int penNo, DrawPenType pen,
                double threshold, int spanNo, double dl, double ky);
  // The first inserted-figure record of the insert mode (1 crossings, 2 laterals): the symbol
  // drawn in place of their sections; null when there is none.
  const CDrawindxfdat* SymbolRecord(int insertMode) const;
  // Registers a leader of the kind (a CProfileMholeLeader::LEADER_TYPE) from start, its text
  // block based at base, with the template's expansion (when not empty) as its first text
  // group. Null when the expansion fails (the leader stays, without text).
  CProfileMholeLeader* AddPointLeader(const CProfileEntPos& base, const CProfileEntPos& start, int steps, int kind,
                                      double hmargin, double vmargin, const std::wstring& text,
                                      const CProfilelayout* record, int32_t webId, int32_t routeId, int32_t spanId,
                                      int32_t nodeId, int objectKind, int32_t objectId);
  // The leader of one inflow pipe (drawing/texts/inflow_leader.cpp): the line from the section to
  // the bend point, the horizontal line (leftwards on side 2) and its route number, section,
  // slope and invert (the upper invert when upperInvert is non-zero). False without font 10,
  // when a pressure check, the route number or the section text fails.
  bool DrawInPipeLeader(const CProfileEntPos& start, const CProfileEntPos& bend, int32_t spanId, int side,
                        int upperInvert);

  // ---- crossings of underground utilities (drawing/body/crossings.cpp)
  // Every crossing of every row: its block of conduits (or the format's symbol), a leader for
  // the leader list and a clearance leader below "gleadrange". A row that cannot be read is
  // left out; false when a span's section, calculation, crossing list, invert or clearance
  // leader fails.
  bool DrawInters();
  // The settings one span's crossings are drawn with; start is the span's upstream end on the
  // datum line.
  struct IntersSpanArgs {
    const CProfilelayout* record = nullptr;
    CProfileEntPos start;
    double kx = 1, ky = 1, s = 1, leadGap = 0, range = 0, doubleLimit = 0, hmargin = 0, vmargin = 0;
    int base = 0, glMode = 0, mholeGlMode = 0, doubleMode = 0;
    std::wstring text;
  };
  bool DrawIntersSpan(const IntersSpanArgs& args, const CSpan& span, double dl);
  // The block of the crossing with its bottom centre at p: top, total height (m) and width on
  // paper out; false only for a missing crossing record (a shape outside 0 to 3 draws nothing).
  bool DrawIntersSection(const CProfileEntPos& p, int32_t intersId, CProfileEntPos& top, double& height,
                         double& width, bool draw);
  // "itcol" tiers of "itrow" conduits centred on p.x; false for a section the catalogue lacks.
  bool DrawIntersSectionFromDanmenCode(const std::wstring& name, const CProfileEntPos& p, double xScale, double yScale,
                                       double threshold, int tiers, int across, int penNo, DrawPenType pen,
                                       CProfileEntPos& top, double& height, double& width, bool draw);
  bool DrawIntersSectionCircle(double diameter, const CProfileEntPos& p, double xScale, double yScale,
                               double threshold, int tiers, int across, int penNo, DrawPenType pen,
                               CProfileEntPos& top, double& height, double& width, bool draw);
  bool DrawIntersSectionRect(double w, double h, const CProfileEntPos& p, double xScale, double yScale,
                             double threshold, int tiers, int across, int penNo, DrawPenType pen, CProfileEntPos& top,
                             double& height, double& width, bool draw);
  // The section a shape-0 crossing is drawn with: "inwidth" when it names a section record,
  // else "danmencode".
  std::wstring IntersSectionName(const CInters& crossing) const;
  // The clearance between the utility and the pipe, measured at its centre or (byWidth) at the
  // near edges; a clearance leader when it falls below the range.
  bool DrawIntersRikaku(int32_t intersId, const CProfileEntPos& start, CSpanCale& cale, bool byWidth, double kx,
                        double ky, double s, double slant, double height, double width, double pipeHeight, double dl,
                        double dist, double invert, double topGap, double bottomGap, double range, bool doubled);

  // ---- laterals, vacuum joints, access holes and section valves (drawing/body/fittings.cpp)
  // Laterals in webs of every disposal type but the vacuum ones (4, 5), the other three only
  // in vacuum webs; each fitting gets a leader for the leader list, laterals and joints also a
  // clearance leader below "gleadrange".
  bool DrawLateral();
  bool DrawVjoint();
  bool DrawOhauls();
  bool DrawSecvalves();
  // One span of a row's walk as the fitting steps see it: its upstream end x on the row's datum
  // line yDL and the row's datum level there.
  struct FittingSpan {
    const CProfilelayout* record = nullptr;
    const CSpan* span = nullptr;
    const CRoute* route = nullptr;
    int32_t webId = 0;
    int disposal = 0, steps = 0;
    double x = 0, yDL = 0, s = 1, dl = 0, g1 = 0;
    bool first = true;
  };
  // Walks every row's spans (each row's datum level carried along in FittingSpan::dl): a row
  // that cannot be read is skipped, or ends the walk with false when failOnRow.
  bool WalkFittingRows(bool failOnRow, const std::function<bool(FittingSpan&)>& visit);
  // The lateral's clearance to the pipe, at its centre or (byWidth) at its near edge.
  bool DrawLateralRikaku(const CProfileEntPos& start, CSpanCale& cale, bool byWidth, double kx, double ky, double s,
                         double slant, double outerWidth, double Hi, double Tb, double Tt, double paperWidth,
                         double pipeHeight, double dl, double dist, double elevation, double topGap, double bottomGap,
                         double range, bool doubled);
  // The leaders of the access holes (holes true) or section valves of every vacuum span, in
  // order of distance.
  bool DrawSpanPointLeaders(bool holes);
  // The cross section of the named section record with its inner bottom at the point: true when
  // drawn, when draw is false or the pen number is 0; false for a name the catalogue lacks.
  // side 0 whole, 1 right half, 2 left half; request 2 asks for the outside contour.
  bool DrawSection(const CProfileEntPos& bottom, const wchar_t* name, int side, int penNo, DrawPenType pen,
                   double threshold, int request, bool draw);
  bool DrawSectionPipe(const CProfileEntPos& bottom, double diameter, double thickness, double threshold,
                       double xScale, double yScale, int mode, int side, DrawPenType pen);
  bool DrawSectionCbox(const CProfileEntPos& bottom, const CPipeObject& box, double height, double bottomThick,
                       double threshold, double xScale, double yScale, int mode, int side, DrawPenType pen);
  // Contour mode of a section: 2 both when its height (or, with "doublepipemode", its bottom
  // thickness) exceeds "doublepipe"; else 1 outside for request 2, else 0 inside.
  int SectionContourMode(double height, double bottomThickness, int request) const;

  // ---- leaders (drawing/body/manhole_leaders.cpp)
  // Collects one leader per manhole of every row: 1, or 0 at the first row that cannot be read
  // or text that cannot be expanded (the leaders made so far stay).
  int SetMholeLeader();
  // Takes the leader over; keeps the list in decreasing base x (after equal ones) and, unless
  // "mleadbase" (manhole kinds) or "ileadbase" (other kinds) is set, gives every leader of the
  // step and class the highest base y among them.
  void SetProfileMholeLeader(CProfileMholeLeader* leader);
  // Takes the leader out of the list and destroys it; false when it is not there.
  bool RemoveProfileMholeLeader(CProfileMholeLeader* leader);
  int GetMholeLeaderSize() const { return static_cast<int>(m_arMholeLeader.size()); }
  CProfileMholeLeader* GetMholeLeader(int index) const { return m_arMholeLeader[static_cast<size_t>(index)].get(); }
  // What one manhole leader is made from.
  struct ManholeLeaderArgs {
    int32_t web = 0, route = 0, span = 0, node = 0, upstream = 0;
    int baseMode = 0, step = 0, disposal = 0;
    double gl = 0, dl = 0, leadGap = 0, datumGap = 0, slant = 0, margin = 0, groundHeight = 0, ky = 1;
    CProfileEntPos point;
    const CProfilelayout* row = nullptr;
    const std::vector<std::wstring>* newLines = nullptr;
    const std::vector<std::wstring>* oldLines = nullptr;
    const std::wstring* subpipe = nullptr;
    bool codeZero = false;
  };
  // Builds, registers and fills the leader of one manhole; null (the leader gone again) when a
  // text cannot be expanded.
  CProfileMholeLeader* CreateProfileMholeLeader(const ManholeLeaderArgs& args, CProfileEntPos& basePos,
                                                CProfileEntPos& startPos);
  // The inflows and outflows of a route, in the store's order.
  struct RouteFlows {
    std::vector<const CAreaInq*> areaInflows;
    std::vector<const CFixInq*> fixedInflows;
    std::vector<const CMountInq*> mountainInflows;
    std::vector<const CAreaOutq*> areaOutflows;
    std::vector<const COutq*> outflows;
  };
  void GetQIdList(int32_t routeId, RouteFlows& flows) const;
  // Moves the spans into `sorted` by decreasing "lowercentinv" (equal ones in list order); spans
  // not above -9999.99 stay behind.
  static void GetSpanInvList(const CObjectManager& store, dw::IdList& spans, dw::IdList& sorted);
  static void GetLeaderMargin(double slant, double margin, double& horizontal, double& vertical);
  static double GetDrawMholeLength(int mode, double gl, double pageMaxGl, double dl, double pageMaxGlDl, double gap,
                                   double ky);
  void GetPoint_Base(const CProfileLayoutDat& row, double y0, double y1, double dy, CProfileEntPos& point,
                     int32_t& first, int32_t& last, double& direction) const;
  void GetKijunPosition(const CProfileLayoutDat& row, double dy, double y0, double y1, CProfileEntPos& point,
                        int& unused, double& direction, int32_t& first, int32_t& last) const;
  void get_centerinv(int32_t spanId, double& upper, double& lower) const;

  // ---- leader layout and drawing (drawing/body/leader_layout.cpp)
  // Sorts the leaders (decreasing base x, then increasing base y, equal ones in their order),
  // raises each text block clear of those placed to its right and draws it; always 1.
  int DrawMholeLeader();
  // The overlap rule by the placed-block index (default) or the plain scan (for comparison).
  void SetLeaderOverlapPlain(bool plain) { m_leaderOverlapPlain = plain; }
  // Merges one group's segments: plain texts joined, figure segments kept apart; the number of
  // segments out, 0 when a section record cannot be resolved (with what was emitted so far).
  int ch_mholeleadtext2(const std::list<ZUDText>& in, DrawPenType textPenType, std::list<ZUDText>& out) const;
  // Rule V: block width and (out) height; rule S: block width and (out) the running offset.
  double GetMholeVLeaderWidth(const CProfileMholeLeader& leader, const CProfileFontDat& font, double angle,
                              double& height) const;
  double GetMholeHLeaderWidth(const CProfileMholeLeader& leader, const CProfileFontDat& font, double angle,
                              double& offset) const;

  // ---- placeholders of drawing texts (drawing/texts/macro_text.cpp). Object kinds: 0 none,
  // 1 area inflow, 2 fixed inflow, 3 mountain inflow, 4 crossing position, 5 ground change
  // point, 6 lateral (vacuum joint in vacuum webs), 7 area outflow, 8 outflow, 9 span drawn
  // upstream of a manhole. 1 with the segments appended; 0 for a kind outside 0..9, a missing
  // project, web figure records or span figures, a lower step that cannot be computed, or a
  // layout list that cannot be read (the ZUDText form then leaves its list untouched).
  int GetMacroText2(const std::wstring& text, std::vector<std::wstring>& out, const CProfilelayout* row, int32_t webId,
                    int32_t routeId, int32_t spanId, int32_t nodeId, int kind, int32_t objectId);
  int GetMacroZUDText2(const std::wstring& text, std::list<ZUDText>& out, const CProfilelayout* row, int32_t webId,
                       int32_t routeId, int32_t spanId, int32_t nodeId, int kind, int32_t objectId);
  // Expands into a new group put at the head of the leader's groups when not empty.
  bool ResolveMacro(CProfileMholeLeader* leader, const std::wstring& text, const CProfilelayout* row, int32_t webId,
                    int32_t routeId, int32_t spanId, int32_t nodeId, int kind, int32_t objectId);
  // The template once per node unit, the unit in place of the node; true at once when empty.
  bool ResolveNodeunitMacro(const dw::IdList& units, CProfileMholeLeader* leader, const std::wstring& text,
                            const CProfilelayout* row, int32_t webId, int32_t routeId, int32_t spanId);

  // ---- the band block (drawing/bands/, drawing/texts/): frame, titles and units, the band
  // pass with its three paths, the drawer support and the band text and line primitives.
  using EntArray = std::vector<std::unique_ptr<CProfileEntBase>>;
  int DrawBeltFrame();
  bool DrawBeltTitleUnit(const std::wstring& text, const CDrawbeltdat& band, double x, double y, double width,
                         double height, double margin, int direction, int which);
  bool DrawBeltTitle(const CDrawbeltdat& band, double x, double y, double width, double height, double margin);
  bool DrawBeltUnit(const CDrawbeltdat& band, double x, double y, double width, double height);
  double GetDrawBeltTitleSpace() const;
  bool DrawBelt();
  std::unique_ptr<CBelt> CreateBeltObject(int type, const CDrawformdat* format, const CDrawbeltdat* band);
  std::unique_ptr<CBeltDep> CreateBeltDepObject(int type, const CDrawformdat* format, const CDrawbeltdat* band) const;
  int DrawBeltV15(int type, const CDrawbeltdat& band, int index, double height);
  int DrawBeltV16(int type, const CDrawbeltdat& band, int index, double height);
  bool DrawBeltV17(CBelt* belt, int index, double height);
  bool DrawBeltDep(CBeltDep* belt, int index, double height);
  // The answers the bands of the running band pass share (null outside DrawBelt).
  CBeltPassCache* GetBeltPassCache() const { return m_beltPassCache.get(); }
  // The page's band records in ascending "order" (valid during a build).
  const std::vector<const CDrawbeltdat*>& GetBeltRecords() const { return m_listDrawbelt; }
  // Width of a text on paper: the measuring function when one is set (tests), else the build's
  // device context, else the font's estimate.
  double MeasureTextWidth(const CProfileFontDat& font, const std::wstring& text) const;
  void SetTextMeasure(std::function<double(const CProfileFontDat&, const std::wstring&)> measure) {
    m_textMeasure = std::move(measure);
  }
  double GetTextDrawWid(const CBeltDat* band, const std::wstring& text, bool ave) const;
  double GetTextDrawWid(const CBeltDat* band, const std::wstring& first, const std::wstring& second) const;
  // Two literal texts are two texts (a pointer would otherwise pass as the "ave" flag).
  double GetTextDrawWid(const CBeltDat* band, const wchar_t* first, const wchar_t* second) const {
    return GetTextDrawWid(band, std::wstring(first), std::wstring(second));
  }
  double GetTextDrawWid(const CBeltDat* band, const std::vector<std::wstring>& texts,
                        const std::vector<std::wstring>& seconds) const;
  double GetTextDrawWid(const CBeltDat* band, const std::vector<std::wstring>& texts) const;
  double GetTextDrawWid(const CSecInfoDat* item, const std::wstring& text) const;
  double GetSecRecDrawWid(const CBeltDat* band, CProfileFontDat font, const std::wstring& name) const;
  double GetRouteNumDrawWid(const CProfileFontDat& font, const std::wstring& text, int fraex,
                            const CCustomRoutenumDivider& divider, int frameType, double frameWidth,
                            int vertical) const;
  double GetRouteNumDrawWid(const CBeltDat* band, const std::wstring& text) const;
  double GetRouteNumDrawWid(const CSecInfoDat* item, const std::wstring& text) const;
  bool GetInPipeDrawWid(int32_t spanId, double* height, double* extra, double* width, int upper);
  // The size of a leader's route number and of a leader's manhole number with this page's format.
  bool GetRouteNumDrawWidLead(const CProfileFontDat& font, const std::wstring& text, int leaderType, double& width,
                              double& height, int& lines) const;
  bool GetMholeNumDrawWid(const CProfileFontDat& font, const std::wstring& text, double& width, double& height,
                          int& lines) const;
  static bool DrawMholeText(const CProfileFontDat& font, double h, int vertical, double base, const CProfileEntPos& p,
                            const CProfileEntPos& q, const std::vector<std::wstring>& texts,
                            const std::vector<std::wstring>& seconds, bool drawText, DrawPenType textPen,
                            bool drawLine, DrawPenType linePen, EntArray& out);
  static bool DrawMholeText(const CBeltDat* band, const CProfileEntPos& p, const CProfileEntPos& q,
                            const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds,
                            bool drawText, DrawPenType textPen, bool drawLine, DrawPenType linePen, EntArray& out);
  static bool DrawMholeText(const CSecInfoDat* item, const CProfileEntPos& p, double xText,
                            const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds,
                            bool drawText, DrawPenType textPen, bool drawLine, DrawPenType linePen, EntArray& out);
  bool DrawMholeOne(const CBeltDat* band, double x, double y, double xText, const std::wstring& text, int drawText,
                    DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen);
  bool DrawMholeTwo(const CBeltDat* band, double x, double y, double xText, const std::wstring& first,
                    const std::wstring& second, int drawText, DrawPenType textPen, int lineSet, int lineHere,
                    DrawPenType linePen);
  bool DrawMholeAve(const CBeltDat* band, double x, double y, const std::wstring& text, int draw, DrawPenType pen);
  bool DrawMholeMidOne(const CBeltDat* band, double x1, double x2, double y, double xText, const std::wstring& text,
                       int drawText, DrawPenType textPen, bool lineAt1, bool lineAt2, int drawLines,
                       DrawPenType linePen);
  // The same texts into a caller's array; the value between two manholes also takes the pen
  // list and the format record that give its arrow pen and arrow size.
  static bool DrawMholeOne(const CBeltDat* band, double x, double y, double xText, const std::wstring& text,
                           int drawText, DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen,
                           EntArray& out);
  static bool DrawMholeTwo(const CBeltDat* band, double x, double y, double xText, const std::wstring& first,
                           const std::wstring& second, int drawText, DrawPenType textPen, int lineSet, int lineHere,
                           DrawPenType linePen, EntArray& out);
  static bool DrawMholeAve(const CBeltDat* band, double x, double y, const std::wstring& text, int draw,
                           DrawPenType pen, EntArray& out);
  static bool DrawMholeMidOne(const CBeltDat* band, double x1, double x2, double y, double xText,
                              const std::wstring& text, int drawText, DrawPenType textPen, bool lineAt1, bool lineAt2,
                              int drawLines, DrawPenType linePen, const std::vector<const CDrawpendat*>& pens,
                              const CDrawformdat* format, EntArray& out);
  // Range values: one text at a manhole (never a line) and one between two manholes. The
  // range form of the value between manholes takes xText before y.
  bool DrawMholeOne(const CSecInfoDat* item, double x, double y, double xText, const std::wstring& text, int drawText,
                    DrawPenType textPen);
  static bool DrawMholeOne(const CSecInfoDat* item, double x, double y, double xText, const std::wstring& text,
                           int drawText, DrawPenType textPen, EntArray& out);
  bool DrawMholeMidOne(const CSecInfoDat* item, double x1, double x2, double xText, double y, const std::wstring& text,
                       int drawText, DrawPenType textPen);
  static bool DrawMholeMidOne(const CSecInfoDat* item, double x1, double x2, double xText, double y,
                              const std::wstring& text, int drawText, DrawPenType textPen,
                              const std::vector<const CDrawpendat*>& pens, const CDrawformdat* format, EntArray& out);
  static void DrawBeltVLine(const CProfileEntPos& p, double h, DrawPenType pen, bool split, EntArray& out);
  static void DrawBeltInteritemVLine(const CProfileEntPos& p, double h, DrawPenType pen, EntArray& out);
  void DrawInteritemVLineGL(const CBeltDat& band, double x, double y, double scale, double dir, int kind0, int kind1,
                            DrawPenType pen, bool interitem, bool vline);
  // As DrawInteritemVLineGL, with the interval points of the span's band texts (the page's
  // interval list) besides the change points; interval points always get their lines.
  void DrawInteritemVLineGLandKukan(const CBeltDat& band, double x, double y, double scale, double dir, int kind0,
                                    int kind1, DrawPenType pen, bool interitem, bool vline);
  // The two point-line members above: the change points of the span, and with intervals the
  // page's interval list.
  void DrawBandPointLines(const CBeltDat& band, double x, double y, double scale, double dir, int kind0, int kind1,
                          DrawPenType pen, bool interitem, bool vline, bool withIntervals);
  // Vertical lines of height h at x1 and at x2.
  static void DrawDataVerticalLine(double x1, double x2, double y, double h, DrawPenType pen, EntArray& out);
  static void DrawDataCenterLine(double x1, double xm, double x2, double y, double dy, double half, double alen,
                                 double awid, bool arrows, DrawPenType pen, EntArray& out);
  static void DrawRouteNumSeparater(const CProfileEntPos& c, double w, double h, double a, DrawPenType pen,
                                    EntArray& out);
  static void DrawRouteNumCircle(const CProfileEntPos& c, double w, double h, double a, double s, DrawPenType pen,
                                 bool dbl, EntArray& out);
  static void DrawRouteNumRect(const CProfileEntPos& c, double w, double h, double a, double s, DrawPenType pen,
                               bool dbl, EntArray& out);
  static void DrawRouteNumKoban(const CProfileEntPos& c, double w, double h, double a, double s, DrawPenType pen,
                                bool dbl, EntArray& out);
  static void DrawRouteNumKoban(const CProfileEntPos& c, double half, double r, double a, DrawPenType pen,
                                EntArray& out);

  // ---- description cells between two manholes (drawing/texts/describe_texts.cpp): route number,
  // section-record text, T3 and T4 as one block centred between x1 and x2 (any order), moved
  // past lastX (the far end of the previous block, updated), with the lines at the manholes and
  // the dimension line. The band form of DrawDescribe reports an unknown section record
  // (message 197) and ends at its row with false; the other forms then draw nothing and answer
  // false.
  bool DrawDescribe(const CBeltDat* band, double x1, double x2, double y, const std::wstring& routeNum, int branch,
                    const std::wstring& secRec, const std::wstring& t3, const std::wstring& t4, int draw,
                    DrawPenType textPen, bool vline1, bool vline2, int lines, DrawPenType linePen, int drawFrame,
                    DrawPenType framePen, double* lastX);
  bool DrawDescribe(const CSecInfoDat* item, double x1, double x2, double y, const std::wstring& routeNum, int branch,
                    const std::wstring& secRec, const std::wstring& t3, const std::wstring& t4, int draw,
                    DrawPenType textPen, int drawFrame, DrawPenType framePen, double* lastX);
  // All on one line.
  bool DrawDescribeH(const CBeltDat* band, double x1, double x2, double y, const std::wstring& routeNum, int branch,
                     const std::wstring& secRec, const std::wstring& t3, const std::wstring& t4, int draw,
                     DrawPenType textPen, int lineSet, int lineHere, DrawPenType linePen, int drawFrame,
                     DrawPenType framePen, double* lastX);
  bool DrawDescribeH(const CSecInfoDat* item, double x1, double x2, double y, const std::wstring& routeNum, int branch,
                     const std::wstring& secRec, const std::wstring& t3, const std::wstring& t4, int draw,
                     DrawPenType textPen, int drawFrame, DrawPenType framePen, double* lastX);
  // ---- section-record, route-number, manhole-number and slope texts (drawing/texts/route_texts.cpp)
  // The section record's parts in the format's order with a prefix and a suffix, from (x, y) or
  // centred on it along the angle. affix 1: the leader's "llsectx1"/"llsectx2"; 2: no prefix
  // and the unit "bdpdsecunit"; else none. False when the record cannot be resolved (nothing
  // drawn) or a mark figure was read but font type 12 is missing (what was placed stays).
  bool DrawSecRecText(double x, double y, int fromStart, const std::wstring& name, CProfileFontDat font, double angle,
                      int draw, DrawPenType pen, int affix);
  // The same with the band's (range item's) prefix, suffix and order words.
  bool DrawSecRecTextBelt(const CBeltDat* band, double x, double y, int fromStart, const std::wstring& name,
                          CProfileFontDat font, double angle, int draw, DrawPenType pen);
  bool DrawSecRecTextSec(const CSecInfoDat* item, double x, double y, int fromStart, const std::wstring& name,
                         CProfileFontDat font, double angle, int draw, DrawPenType pen);
  // A route number of one or two lines centred on (x, y) with its frame (types 0 to 6; 3, 4, 6
  // with a separator, plain when the text has one line). Always true.
  bool DrawRouteNum(double x, double y, const std::wstring& text, int branch, int frameType, double w, double h,
                    double space, bool dbl, bool dblBranch, int fraex, const CCustomRoutenumDivider& divider,
                    const CProfileFontDat& font, double angle, int drawText, DrawPenType textPen, int drawFrame,
                    DrawPenType framePen, EntArray& out) const;
  bool DrawRouteNum(double x, double y, const std::wstring& text, int branch, int frameType, double w, double h,
                    double space, bool dbl, bool dblBranch, int fraex, const CCustomRoutenumDivider& divider,
                    const CProfileFontDat& font, double angle, int drawText, DrawPenType textPen, int drawFrame,
                    DrawPenType framePen);
  // A route number in a band row between the manholes x1 and x2 (any order), its text at
  // xText, with the lines at the manholes and the dimension line (pen type 25) when the span
  // holds the frame and both arrowheads.
  bool DrawRouteNum(const CDrawRouteParam& param, double x1, double x2, double y, double xText, int continuous,
                    const std::wstring& text, int branch, int drawText, DrawPenType textPen, int lineSet, int lineHere,
                    DrawPenType linePen, int drawFrame, DrawPenType framePen, EntArray& out) const;
  bool DrawRouteNum(const CDrawRouteParam& param, double x1, double x2, double y, double xText, int continuous,
                    const std::wstring& text, int branch, int drawText, DrawPenType textPen, int lineSet, int lineHere,
                    DrawPenType linePen, int drawFrame, DrawPenType framePen);
  bool DrawRouteNum(const CBeltDat* band, double x1, double x2, double y, double xText, int continuous,
                    const std::wstring& text, int branch, int drawText, DrawPenType textPen, int lineSet, int lineHere,
                    DrawPenType linePen, int drawFrame, DrawPenType framePen, EntArray& out) const;
  bool DrawRouteNum(const CBeltDat* band, double x1, double x2, double y, double xText, int continuous,
                    const std::wstring& text, int branch, int drawText, DrawPenType textPen, int lineSet, int lineHere,
                    DrawPenType linePen, int drawFrame, DrawPenType framePen);
  // The range-value forms draw no lines at the manholes.
  bool DrawRouteNum(const CSecInfoDat* item, double x1, double x2, double y, double xText, int continuous,
                    const std::wstring& text, int branch, int drawText, DrawPenType textPen, int drawFrame,
                    DrawPenType framePen, EntArray& out) const;
  bool DrawRouteNum(const CSecInfoDat* item, double x1, double x2, double y, double xText, int continuous,
                    const std::wstring& text, int branch, int drawText, DrawPenType textPen, int drawFrame,
                    DrawPenType framePen);
  // The route-number settings of a band and of a range-value item.
  static CDrawRouteParam RouteParamOf(const CBeltDat& band);
  static CDrawRouteParam RouteParamOf(const CSecInfoDat& item);
  // The route number of a leader whose block has its lower corner at (x, y); false for a
  // leader type without route numbers and when its font and the fallback font are missing.
  bool DrawRouteNumLead(double x, double y, const std::wstring& text, int frameClass, int branch, int leaderType,
                        double base);
  // A manhole number as a fraction: the part before the first "-" over the part after it
  // (modes 1 and 3 keep the hyphen before the lower part, 3 and 4 exchange the parts).
  bool DrawMholeNum(double x, double y, const std::wstring& text, int fracMode, CProfileFontDat font, double angle,
                    int draw, DrawPenType pen);
  // The slope cell between two manholes: slope text, second text, end names and marks, and
  // (diagonal) the slope line from corner to corner.
  bool DrawSlantLine(const CBeltDat* band, double x1, double x2, double y, bool slope, bool text1On, bool text2On,
                     int ends, const std::wstring& slopeText, const std::wstring& text1, const std::wstring& text2,
                     const std::wstring& leftText, const std::wstring& rightText, int draw, DrawPenType pen,
                     EntArray& out, bool diagonal) const;
  bool DrawSlantLine(const CBeltDat* band, double x1, double x2, double y, bool slope, bool text1On, bool text2On,
                     int ends, const std::wstring& slopeText, const std::wstring& text1, const std::wstring& text2,
                     const std::wstring& leftText, const std::wstring& rightText, int draw, DrawPenType pen,
                     bool lineAt1, bool lineAt2, int lines, DrawPenType linePen);
  // Drawer support (drawing/bands/drawer_support.cpp).
  std::wstring FormatDrawValue(double value, int digits, int mode, bool revise, double revision, int operation,
                               int revisionMode, const std::wstring& prefix, const std::wstring& suffix) const;
  bool DrawBeltMholeLenText(double value, int digits, int mode, bool revise, double revision, int operation,
                            int revisionMode, const std::wstring& prefix, const std::wstring& suffix, int rowDir,
                            int onePoint, bool takeCurrent, double currentX, double bandY, DrawPenType textPen,
                            DrawPenType leaderPen, bool startLine, bool endLine, const CBeltDat& band,
                            double& cellStartX, double& previousCentre, double& previousWidth);
  struct VLineCodeZero {
    bool line = false, edgeLine = false, interitem = false, edgeInteritem = false;
  };
  struct VLineSpanOut {
    bool lowerBoundary = false, upperLine = false, lowerLine = false, upperGap = false, lowerGap = false;
  };
  uint8_t GetVLineDrawSetting(int32_t spanId, int32_t firstSpan, int32_t lastSpan, int32_t upperNode, int& upperType,
                              int32_t lowerNode, int& lowerType, const std::wstring& previousSubnum,
                              const std::wstring& subnum, bool line, bool gapLine, const VLineCodeZero& zero,
                              int mode, VLineSpanOut& out) const;
  bool GetDrawVLineFlg(int32_t spanId, int32_t firstSpan, int32_t lastSpan, int32_t nodeId, int32_t routeBefore,
                       int32_t routeAfter, const std::wstring& subnumBefore, const std::wstring& subnumAfter,
                       bool line, bool gapLine, const VLineCodeZero& zero, int mode, bool& boundary,
                       bool& lineOut, bool& gapOut) const;
  void GetBeltTxtList(dw::IdList& source, dw::IdList& destination) const;
  // The band-block top of a tier as the band frame left it (tier 0 or 1).
  void SetBeltFrameTops(double first, double second) { m_dBeltFrameTop = first, m_dBeltFrameTop2 = second; }

  // ---- DXF release 14 output from the three templates (header, table, block); 1 on success,
  // 0 on failure with a report (drawing/writers/dxf_writer.cpp). The output is replaced only
  // when the whole file has been written.
  int DxfOutProfile13(const std::wstring& output, const std::wstring& headerTemplate,
                      const std::wstring& tableTemplate, const std::wstring& blockTemplate);
  // DXF release 12 output (drawing/writers/dxf12_writer.cpp): the header template (the whole
  // HEADER section), the table template (the TABLES section up to the layer table), a layer
  // table of "0" and the pens' layers, the block template and the entities without handles.
  // 1 on success, 0 with a report; the output is replaced only when the whole file was written.
  int DxfOutProfile(const std::wstring& output, const std::wstring& headerTemplate, const std::wstring& tableTemplate,
                    const std::wstring& blockTemplate);

  // ---- plot and exchange outputs (drawing/writers/). Each writes the page's entities in array
  // order into a temporary file beside the output, which takes the output's place only when
  // the whole page was written: on any failure the output is left as it was and the result is
  // 0. Paths are absolute; the current folder is never changed.
  // HP-GL for the active plotter of the system setting file ("hxsys.ini"); dc takes the
  // outlines of TrueType texts. 1 on success; 0 without a report.
  int HpglOutProfile(const std::wstring& output, const std::wstring& settingFile, dw::CDC* dc);
  // SXF in SFC form and in P21 form: the layer, colour, line type, width and font tables, the
  // sheet, one feature per entity. 1 on success; 0 with a report (id 999 and the writer layer's
  // message for its failures).
  int SfcOutProfile(const std::wstring& output, const std::wstring& creator, const std::wstring& affiliation,
                    double tol1, double tol2);
  int P21OutProfile(const std::wstring& output, const std::wstring& creator, const std::wstring& affiliation,
                    double tol1, double tol2);
  // One page into a BFO file that may collect several: with `start` the file is begun (handle
  // filled), the page's elements carry `page`, with `end` the file is finished. 1 on success;
  // with the end flag, 1 only when the file took the output's place.
  int BfoOutProfile(const std::wstring& output, void*& handle, int page, bool start, bool end);

  // ---- writer state: emptied and refilled by each writer that uses it
  std::vector<std::wstring> m_layerNames;
  std::vector<tagDXFTBLLAY> m_dxfLayers;
  std::vector<std::wstring> m_fontNames;
  int32_t m_plotUnit = 0;
  int32_t m_plotLeft = 0, m_plotTop = 0, m_plotRight = 0, m_plotBottom = 0;

 protected:
  class CBuildState;
  friend class CBuildState;
  // The SXF table steps, for the form (SFC or P21) being written; each true when every call of
  // the writer layer succeeded.
  using SxfForm = dw::drawing::SxfForm;
  int SxfOutProfile(const SxfForm& form, const std::wstring& output, const std::wstring& creator,
                    const std::wstring& affiliation, double tol1, double tol2);
  // The layer and font lists of the form; false after a report when a name does not fit.
  bool CollectSxfNames(const SxfForm& form);
  bool SxfLayerout(const SxfForm& form);
  bool SxfColorout(const SxfForm& form);
  bool SxfLinetypeout(const SxfForm& form);
  bool SxfLinewidthout(const SxfForm& form);
  bool SxfFontout(const SxfForm& form);
  bool SxfSheetout(const SxfForm& form);
  // The BFO steps.
  bool BfoInformationout(void* handle);
  bool BfoElementParaout(void* handle);
  bool create_layerlist();
  bool BfoConfigout(void* handle);
  bool BfoDrawPartsout(void* handle);
  struct StepRow {
    const char* name;
    int (CProfileDrawPage::*step)();
    uint32_t failureMessage;  // 0: the step reports its own
    bool progressAfter;
  };
  // The drawing steps in build order.
  static const std::vector<StepRow>& BuildSteps();

  int SetDrawPageLayout(int32_t groupId, int page);
  // The group's rows of the page in the group's order; inside a page run from one listing of
  // the group by page. False when the group has no rows.
  bool PageRowsOfGroup(int32_t groupId, int page, std::vector<const CProfilelayout*>& rows);
  int SetPageMaxGlDl();
  int SetDrawForm();
  int CheckLinkSpan(int32_t startSpan, int32_t endSpan, int dir);
  // The routes of one area in drawing order that pass the conditions; 0 after a message.
  int GetAreaRouteIDList(int32_t webId, int32_t startRoute, int32_t endRoute, const _DRAWLAYOUTOPTION& options,
                         dw::IdList& routes);
  bool IsTargetRoute(int32_t routeId, const _DRAWLAYOUTOPTION& options);
  bool IsTargetSpan(int32_t spanId, const _DRAWLAYOUTOPTION& options);
  // The web's format loaded and its first record (null after message 101).
  const CDrawformdat* LoadLayoutFormat(uint32_t webId);
  // What keeps the web's format from being read (the project names none for its kind of web,
  // or a file that is not there) and where to set it; empty when neither is the cause.
  std::wstring MissingFormatText(int32_t webId) const;
  void OrderSortLayout();
  double GetRouteLength(int32_t routeId);
  double GetDrawLength(const CProfilelayout* row) const;
  static void GetLayoutStepFlg(const std::vector<const CProfilelayout*>& rows, bool& first, bool& second);
  void ReleaseBuildState();
  void RemoveDuplicateLines();
  void FinishBuiltEntities();
  bool BuildProgressStep();
  // The format's figure records of the span's web (m_pDrawfig, m_pCalcfig); kept across builds.
  bool SetDrawFig(int32_t spanId);
  void add_to_SglchangeplusList(const CSpan* span, const CDrawbelttx* interval, double spanLength, double dist,
                                bool isEnd);
  void ResetPage();
  // ---- range-value items (drawing/body/range_values.cpp, range_items.cpp): the rows of
  // short texts stacked above the band block, one text per run of spans. Each item takes its
  // record, its position in the walk (unused) and the offset (mm) of its row above the first.
  int DrawSecInfo();
  int DrawSecInfoRouteNum(CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoRouteLen(const CDrawsecinfodat* record, int index, double offset);
  bool DrawSecInfoRouteLenV18(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoMholeLen(const CDrawsecinfodat* record, int index, double offset);
  bool DrawSecInfoMholeLenV18(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoStep(CDrawsecinfodat* record, int index, double offset);
  bool DrawSecInfoStepV18(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoLift(CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoSpanno(CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoSpanAtt(CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoSection(CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoKukanTx(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoSlant(const CDrawsecinfodat* record, int index, double offset);
  bool DrawSecInfoSlantV18(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoDescribe(CDrawsecinfodat* record, int index, double offset);
  bool DrawSecInfoDescribeV18(const CDrawsecinfodat* record, int index, double offset);
  bool DrawSecInfoDescribeBoth(const CDrawsecinfodat* record, double offset, bool newer);
  // The band-text items that no range-value type dispatches: the catalogue name of each run of
  // band texts of one number along the row (construction methods "dbttype" 1/11, retaining
  // walls 2/12, timbering 3/13, foundations 4/14), the run's length put into the name where it
  // holds "[M:DLTXSECTIONLENG]"; a run of number 0 is not written. The length's digits are those
  // of the page's current figure record.
  int DrawSecInfoExecution(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoRetain(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoTimber(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoFoundation(const CDrawsecinfodat* record, int index, double offset);
  int DrawSecInfoItemTexts(const CDrawsecinfodat* record, double offset, int kind);
  struct SlopeValues;
  struct SlopeText;
  bool SlopeValuesOf(const CSpan& span, int32_t spanId, bool useSub, bool subGradients, SlopeValues& out);
  int StepDrawSecInfo() { return DrawSecInfo(); }
  // ---- the route table, inserted figures and texts, clearance leaders
  // (drawing/texts/inserted_figures.cpp)
  int DrawRouteTable();
  int DrawInDxf();
  int DrawInText();
  // The figures the project attaches to spans (nothing with "spindxf" set).
  bool draw_spdxfin();
  int StepDrawSpdxfin() { return draw_spdxfin() ? 1 : 0; }
  // The clearance between p1 (the upper point) and p2: extension lines slanting down when
  // below, to the left when toLeft is 1; kind 0 a crossing, 1 a lateral or vacuum joint.
  int DrawGapLeader(CProfileEntPos p1, CProfileEntPos p2, int below, int toLeft, double clearance, int kind);
  // A DXF file read and appended at (x, y), scaled (0: 1) and turned; false when unreadable.
  bool InsertDxfFigure(const std::wstring& path, const CProfileFontDat& font, double x, double y, double scale,
                       double angle);
  static dw::COLORREF InsertedTextColour(int index);
  // What every item shares: its loaded settings, text pen, scale and the walk of the rows.
  struct RangeFrame;
  struct RangeRow;
  bool ForEachRangeRow(RangeFrame& frame, const std::function<bool(RangeRow&)>& row);
  // Steps of the table (each returns non-zero on success).
  int StepDrawFrame() { return DrawFrame() ? 1 : 0; }
  int StepDrawBeltFrame() { return DrawBeltFrame(); }
  int StepDrawBelt() { return DrawBelt() ? 1 : 0; }
  int StepDrawDlline() { return DrawDlline(); }
  int StepDrawScale() { return DrawScale(); }
  int StepSetPageMaxGlDl() { return SetPageMaxGlDl(); }
  int StepDrawMhole() { return DrawMhole(); }
  int StepDrawPipe() { return DrawPipe(); }
  int StepDrawInPipe() { return DrawInPipe() ? 1 : 0; }
  int StepDrawInqPipe() { return DrawInqPipe() ? 1 : 0; }
  int StepDrawInters() { return DrawInters() ? 1 : 0; }
  int StepDrawLateral() { return DrawLateral() ? 1 : 0; }
  int StepDrawVjoint() { return DrawVjoint() ? 1 : 0; }
  int StepDrawOhauls() { return DrawOhauls() ? 1 : 0; }
  int StepDrawSecvalves() { return DrawSecvalves() ? 1 : 0; }
  int StepDrawGlline() { return DrawGlline() ? 1 : 0; }
  int StepSetMholeLeader() { return SetMholeLeader(); }
  int StepDrawMholeLeader() { return DrawMholeLeader(); }
  // The step base height of a row tier.
  double StepBase(int steps) const { return steps == 0 ? m_dBeltFrameTop : m_dBeltFrameTop2; }
  bool StepPresent(int steps) const;
  void cv_ver300();
  void cv_ver400();
  void cv_ver600();
  void cv_ver710();
  void cv_ver1500();
  // Shared walk of the four point caches.
  struct PointCache {
    int32_t routeId = 0, spanId = 0;
    dw::IdList ids;
    int index = 0;
    void Reset() { routeId = spanId = 0, ids.clear(), index = 0; }
  };
  enum PointKind { kGlchange, kInters, kLateral, kVjoint };
  bool LoadPointCache(PointCache& cache, PointKind kind, int32_t routeId, int32_t spanId);
  // Regulates the web for the point lists unless it is the web regulated last and, inside a
  // page run, the store has not grown since; false (after message 194) when that fails.
  bool RegulateWeb(int32_t webId);
  // The ground levels of a span that count for its highest ground: with the planned pen its
  // "newgl" and the change points of the planned line, with the existing pen its "oldgl" and
  // those of the existing line. False when the span's change points cannot be had (message 194).
  template <class Visit>
  bool VisitSpanGrounds(const CSpan& span, int newPen, int oldPen, Visit visit);

  CObjectManager* m_store;
  std::vector<std::unique_ptr<CProfileEntBase>> m_entities;
  const CDrawformdat* m_format = nullptr;
  std::vector<const CDrawpendat*> m_pens;
  std::vector<const CDrawfontdat*> m_fonts;
  int32_t m_application = 0;
  bool m_checkMode = false;

  std::vector<std::unique_ptr<CProfileLayoutDat>> m_arLayoutDat;
  CVtrFont m_VtrFont;
  std::vector<const CProfilelayout*> m_listLayout;
  const CDrawformdat* m_pDrawformdat = nullptr;
  // The font types a build asked for and its format lacks, each told once per bound format.
  mutable std::vector<int> m_missingFontsTold;
  std::vector<const CDrawpendat*> m_listDrawpen;
  std::vector<std::unique_ptr<CDrawfontdat>> m_listDrawfont;
  std::vector<const CDrawbeltdat*> m_listDrawbelt;
  std::vector<const CDrawsecinfodat*> m_listDrawsecinfo;
  std::vector<const CDrawindxfdat*> m_listDrawindxf;
  std::vector<const CDrawintextdat*> m_listDrawintext;
  std::vector<std::unique_ptr<CProfileMholeLeader>> m_arMholeLeader;
  double m_dBeltFrameTop = 0.0, m_dBeltFrameTop2 = 0.0;
  std::wstring m_strVFontIndexFile, m_strVFontDataFile, m_strSupport;
  int32_t m_lProfilearangId = 0;
  double m_dRectTop = 0.0, m_dRectBottom = 0.0, m_dRectLeft = 0.0, m_dRectRight = 0.0;
  int m_arViewLtypeStroke[5][7] = {};
  double m_dPageMaxGl = 0.0, m_dPageMaxGlDl = 0.0;
  bool m_bProgressDlgDisp = true;
  std::unique_ptr<dw::IProgress> m_pDlgProgress;
  dw::IProgress* m_layoutProgress = nullptr;
  // The memory device context texts are measured on while a build runs (null outside one).
  std::unique_ptr<dw::platform::device::CDC> m_pBuildDC;
  int m_nProgressPos = 1, m_nProgressMax = 1;
  bool m_bVPipeOut = false, m_bSlave = false;
  bool m_bVDrainOut = false;
  bool m_bExDrawLine = false, m_bExDrawObi = false;
  std::vector<tagEXDRAWLINEDAT> m_arExDrawLineDat;
  std::vector<tagEXDRAWOBIDAT> m_arExDrawObiDat;
  std::wstring m_strWebFName, m_strDrawFName;
  // Made at the first point list or set-up: a page that only holds a drawing (the viewer's page
  // of a long web, one for each of its pages) never asks for one.
  std::unique_ptr<CProSimEx> m_pProSimEx;
  CProSimEx& SetupEngine();
  PointCache m_glch, m_inters, m_lateral, m_vjoint;
  // The web whose relations m_pProSimEx holds for the point lists, the store it came from and
  // that store's next id then. Cleared by every build outside a page run.
  int32_t m_regulatedWeb = 0;
  const CObjectManager* m_regulatedStore = nullptr;
  int32_t m_regulatedNextId = 0;
  int m_pageRunDepth = 0;
  // The group's rows by page, listed once per page run (same guard as the regulated web).
  std::map<int, std::vector<const CProfilelayout*>> m_groupRowsByPage;
  // The same rows in stored order (the order a walk of the store meets them).
  std::map<int, std::vector<const CProfilelayout*>> m_groupRowsStoredByPage;
  int32_t m_groupRowsGroup = 0;
  const CObjectManager* m_groupRowsStore = nullptr;
  int32_t m_groupRowsNextId = 0;
  // The format file read into the store in this page run: its path, its size and time on disk
  // then, and the store and its next id after the read. A later build of the run whose file and
  // store are still so binds the records already read instead of reading the file again.
  struct FormatRead {
    std::wstring path;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    const CObjectManager* store = nullptr;
    int32_t nextId = 0;
  };
  FormatRead m_formatRead;
  int m_formatReads = 0;
  bool ReadFormatFileOnce(const std::wstring& path, bool* reused);
  // The depth and cover figures run on an engine of their own: a figure query sets up the web
  // anew and would replace the regulated relations of the point lists.
  std::unique_ptr<CProSimEx> m_pFigureSimEx;
  std::vector<std::unique_ptr<CPipeObject>> m_listKukan;
  int m_nKukanIndex = 0;
  const CDrawfig* m_pDrawfig = nullptr;
  const CCalcfig* m_pCalcfig = nullptr;
  mutable bool m_revisionZeroReported = false;
  mutable BuildFailure m_buildFailure;
  std::function<double(const CProfileFontDat&, const std::wstring&)> m_textMeasure;
  std::shared_ptr<CBeltPassCache> m_beltPassCache;
  // The spans of the web by lower node for the placeholders of drawing texts.
  struct MacroFlowIndex;
  std::shared_ptr<MacroFlowIndex> m_macroFlow;
  // What the page's span calculations read of whole routes and webs (page_queries.cpp): the
  // route cache every set-up of the build is handed, each route's gradients and length, and the
  // vacuum webs' access holes and section valves by span. Each is listed on first use, once per
  // build, or once per page run while the store gains no record (the guard of the regulated
  // web); asked span by span, each would cost the whole route or web for every span.
  struct RouteListing;
  std::shared_ptr<RouteListing> m_routeListing;
  RouteListing& Listing();
  dw::solver::CRouteCache& SpanCaleCache();
  // Gives back the room the web's set-up left in the records it wrote into.
  void CompactPlacedRecords();
  // The store's answers the band pass and the range-value rows share (see CBeltPassCache).
  std::shared_ptr<CBeltPassCache> PassCache();
  // Between the pages of a run: the shared answers of single spans and manholes are given back
  // once they are many (CBeltPassCache::ForgetSpansBeyond), those of routes and webs kept.
  void TrimPassCache();
  // The least, greatest and average (mode 0) gradient of the route of a span set up, and the
  // route's length; false as the calculation's own queries give it.
  bool RouteGradientsOf(const CSpanCale& cale, bool sub, double& minimum, double& maximum, double& average);
  bool RouteLengthOf(const CSpanCale& cale, double& length);
  // The access holes (holes) or section valves of the web on the span with their distances, in
  // store order.
  const std::vector<std::pair<int32_t, double>>& SpanPointsOf(bool holes, int32_t webId, int32_t spanId);
  // The web's spans whose lower node is the span's upper node, in the order of the store's map
  // by lower node (route by route, each route's spans in order).
  dw::IdList FlowInSpans(int32_t webId, const CSpan& span);
  // The pen number of a type (else of the fallback type) and the type used; 1 and a report
  // naming the type when neither has a pen.
  int GlPenNumber(DrawPenType type, DrawPenType fallback, DrawPenType& used) const;
  // An open box or U-shaped gutter in metres, with the rules that tell the two apart.
  struct OpenSection {
    double height = 0, topThick = 0, bottomThick = 0, bottomWidth = 0, topWidth = 0;
    double arcRadius = 0, chamfer = 0, fillet = 0;
    double bottomWall = 1, topWall = 0.7;            // wall thickness at foot and head, of Tb
    double positionDimension = 0, filletDimension = 0;  // compared with the true-scale threshold
    double filletAngle = 0;
    bool filletFromWall = false;
    double topSlabMin = 1e-10;
  };
  void DrawSectionOpen(const CProfileEntPos& bottom, const OpenSection& section, double threshold, double xScale,
                       double yScale, int mode, int side, DrawPenType pen);
  void SectionLine(double x1, double y1, double x2, double y2, DrawPenType pen);
  void SectionArc(const CProfileEntPos& centre, double vrad, double hrad, double a, double b, DrawPenType pen);
  int DrawOmitPipe(int32_t spanId, CProfileLayoutDat::LAYOUTDIR direction, CProfileLayoutDat::COLUMNSETTING steps,
                   double x, double dl, bool keepUpper, CProfileEntPos& end);
  struct LeaderLayoutState;
  bool m_leaderOverlapPlain = false;
  double LeaderKindMargin(const CProfileMholeLeader& leader) const;
  CProfileEntPos LeaderSegmentSize(const CProfileMholeLeader& leader, const CProfileFontDat& font,
                                   const std::wstring& text) const;
  void MoveOverlappedText2(LeaderLayoutState& state, bool vertical, int index, const CProfileMholeLeader& leader,
                           double width, double angle, double height, CProfileEntPos& base) const;
  bool DrawLeaderFigure(const CProfileMholeLeader& leader, const wchar_t* key, const std::wstring& text,
                        const CProfileEntPos& at, const CProfileFontDat& font, DrawPenType textPenType, double angle);
  bool CreateLeaderZUDTextObject(bool measureOnly, const CProfileMholeLeader& leader, const std::list<ZUDText>& segments,
                                 const CProfileEntPos& origin, const CProfileFontDat& font, DrawPenType textPenType,
                                 double angle, double& width, double& height, int& lines);
  bool CreateMholeLeader(LeaderLayoutState& state, bool vertical, int index, const CProfileFontDat& font,
                         CProfileMholeLeader* leader, bool drawTexts, bool drawLine, DrawPenType textPenType,
                         DrawPenType linePenType, double angle);
  // The text collectors of a manhole leader; false when an expansion fails.
  bool GetMholeText(CProfileMholeLeader* leader, const ManholeLeaderArgs& args);
  bool GetSubpipeText(CProfileMholeLeader* leader, const ManholeLeaderArgs& args);
  bool GetInSubpipeText(CProfileMholeLeader* leader, const ManholeLeaderArgs& args, int32_t extra);
  bool GetNodeunitText(CProfileMholeLeader* leader, const ManholeLeaderArgs& args,
                       const std::vector<std::wstring>& templates);
  bool GetFlowTexts(CProfileMholeLeader* leader, const ManholeLeaderArgs& args, const RouteFlows& flows);
  bool GetDownstreamEndTexts(CProfileMholeLeader* leader, const ManholeLeaderArgs& args);
};

// The scope of a page run (see CProfileDrawPage::BeginPageRun).
class CProfilePageRun {
 public:
  explicit CProfilePageRun(CProfileDrawPage& page) : m_page(page) { m_page.BeginPageRun(); }
  ~CProfilePageRun() { m_page.EndPageRun(); }
  CProfilePageRun(const CProfilePageRun&) = delete;
  CProfilePageRun& operator=(const CProfilePageRun&) = delete;

 private:
  CProfileDrawPage& m_page;
};
