#pragma once
// CBelt: the base of the band classes of the default drawing path. One object draws one band
// record over every layout row of a page: per row it collects items (nodes, ground-level change
// points, ends of band interval texts), groups the items standing at one x into positions,
// makes each position's value texts and outputs the position (texts stacked clear of the
// previous block, vertical lines, route-number frames, a dimension line to the next position).
// Every step is a virtual hook that a band class overrides; the entities go to a local list and
// reach the caller only when the whole band succeeded.
//
// Coordinates: while items are collected their x values are metres from the row's upstream end;
// grouping maps them to page millimetres (x * 1000 / "dfdxacale" * direction sign + origin x).
#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/bands/belt_dat.h"
#include "drawing/bands/belt_rounding.h"
#include "drawing/bands/routenum_divider.h"
#include "drawing/entities/ent_base.h"
#include "drawing/entities/ent_pos.h"
#include "records/kinds/draw_format.h"

class CObjectManager;
class CProfileDrawPage;
class CProfileLayoutDat;
class CProfilelayout;
class CPipeObject;
class CSpan;
class CNode;
class CGlChange;
class CDrawbelttx;
class CProfileEntText;
namespace dw::solver {
class CRouteCache;
}

// A value, position or length that is not set. Neither is ever formatted or drawn.
inline constexpr double kBeltUnsetLow = DBL_MIN;
inline constexpr double kBeltUnsetHigh = DBL_MAX;

class CBeltItem {
 public:
  enum KIND : int32_t { KIND_NODE = 8, KIND_GLCHANGE = 512, KIND_KUKAN = 0x40000 };
  enum ROLE : int32_t { ROLE_START = 0, ROLE_INSIDE = 1, ROLE_END = 2 };
  static constexpr uint8_t kValidTexts = 0x02, kValidValue = 0x04, kValidPartner = 0x08, kValidExtra = 0x10;

  CBeltItem() = default;
  CBeltItem(const CBeltItem&) = default;
  CBeltItem& operator=(const CBeltItem&) = default;
  // Band classes keep items of their own classes in the band's item list.
  virtual ~CBeltItem() = default;
  virtual void Reset() { *this = CBeltItem(); }
  // Every field, then all validity bits; an item class adds its own fields when the other item
  // is of its class.
  virtual void Copy(const CBeltItem& other) {
    *this = other;
    validity = 0x1F;
  }
  // end x, and the text x at the middle of x and end x (centre) or at x.
  void SetEnd(double end, bool centre) {
    endX = end;
    textX = centre ? (x + end) / 2 : x;
  }
  void CalcTextWidth(const CProfileDrawPage* page, const CBeltDat* settings, bool withSeconds);

  double x = 0;
  double endX = kBeltUnsetHigh;
  double textX = 0;
  int32_t role = ROLE_INSIDE;
  const CSpan* span = nullptr;
  const CSpan* spanBefore = nullptr;
  const CSpan* spanAfter = nullptr;
  const CPipeObject* record = nullptr;
  int32_t kind = 0;
  std::vector<std::wstring> texts;
  std::vector<std::wstring> seconds;
  double textWidth = 0;
  bool rowLine = true;
  bool gapLine = true;
  bool codeZero = false;
  bool noText = false;
  uint8_t validity = 0;
  std::wstring note;
  int32_t subkind = 0;
  double value = 0;
  CBeltItem* partner = nullptr;
  bool extra = false;
};

// The items standing at one x (page units); the items belong to the band.
class CBeltItemPosition {
 public:
  void Reset() { *this = CBeltItemPosition(); }
  void Copy(const CBeltItemPosition& other) { *this = other; }
  double x = 0;
  std::vector<CBeltItem*> items;
};

class CBelt {
 public:
  using EntArray = std::vector<std::unique_ptr<CProfileEntBase>>;
  using Items = std::vector<CBeltItem*>;
  using Positions = std::vector<std::unique_ptr<CBeltItemPosition>>;
  enum ATTRIBTYPE : int32_t { ATTRIB_TEXT = 0, ATTRIB_INT = 1, ATTRIB_NUMBER = 2 };
  // Object kinds that values are read from.
  enum OBJKIND : int32_t {
    OBJ_ROUTE = 2, OBJ_SPAN = 4, OBJ_NODE = 8, OBJ_MANHOLE = 0x80000, OBJ_SECTION = 0x100000
  };
  // Position kinds as bits.
  static constexpr uint8_t kNodeBit1 = 0x01, kNodeBit2 = 0x02, kNodes = 0x03, kGlPlanned = 0x04,
                           kGlExisting = 0x08, kGlChanges = 0x0C, kKukan = 0x10, kAllKinds = 0x1F;
  // The pens in field order.
  enum PEN : int { PEN_SPARE_TEXT, PEN_NODE_LINE, PEN_GL_LINE, PEN_KUKAN_LINE, PEN_GL_PLANNED, PEN_GL_EXISTING,
                   PEN_DIMENSION, PEN_TEXT, PEN_COUNT };

  CBelt(CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format, const CDrawbeltdat* band);
  virtual ~CBelt();
  CBelt(const CBelt&) = delete;
  CBelt& operator=(const CBelt&) = delete;

  virtual CPenNumberPenType GetDataTextPen() const { return m_pens[PEN_TEXT]; }
  // Hooks for band classes that keep state of their own between uses or can be left unusable by
  // their loading; the base keeps none (Draw starts every band afresh) and is always usable.
  virtual void Initialize() {}
  virtual bool IsValid() const { return true; }
  // Takes another band's configuration: masks, attributes, settings (a copy), items, index, pens,
  // row geometry, rounding, value items, route-number parameters and flags. Centring, empty
  // values and the code-zero test at row ends stay the copy's own; positions are not copied.
  virtual void Copy(const CBelt& other);
  // The whole drawing sequence; true when the band was drawn (or had nothing to draw).
  virtual bool Draw(const std::vector<const CProfilelayout*>& rows, int index, double y, EntArray& out);
  virtual bool IsDoubleValue(const CBeltDat& settings) const = 0;
  virtual std::wstring GetFigKey() const = 0;
  virtual std::wstring GetFigModeKey() const = 0;
  virtual CBeltItem* NewItem();
  // Replaces the band's items by copies of these; a partner among them becomes its copy, any
  // other partner is dropped (it belongs to the other band).
  virtual void CopyItems(const std::vector<CBeltItem*>& items);
  virtual bool IsTrunkRoute() const { return false; }
  // A node whose "manholecode", trimmed, is empty or "0" while code-zero manholes are not drawn.
  virtual bool IsCodeZeroMhole(const CBeltDat& settings, const CNode& node) const;
  virtual bool IsCodeZeroMhole(const CBeltDat& settings, const CNode& node, const CSpan* before, const CSpan* after,
                               int role) const;
  virtual CProfileEntPos GetTextPos() const;
  virtual bool Load(const std::vector<const CProfilelayout*>& rows);
  virtual bool SetRouteParam();
  virtual bool LoadPens();
  virtual bool DrawHead(double, EntArray&) { return true; }
  virtual bool DrawTail(double, EntArray&) { return true; }
  virtual bool SetLayout(double y, const CProfileLayoutDat& row);
  virtual bool DrawLayout(const CProfileLayoutDat& row, EntArray& out);
  virtual bool CollectSpanItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& rowItems);
  virtual bool CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& items);
  virtual bool CollectKukanItems(double x, const CSpan* before, const CSpan* span, const CSpan* after, Items& items);
  virtual bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId,
                               int role, Items& items);
  // The base collection with intermediate manholes collected whether or not the band shows them
  // (lengths, levels and averages run between all nodes); shown: whether the band shows them.
  bool CollectEveryNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId,
                            int role, Items& made, bool& shown);
  virtual bool CheckItems(Items&) { return true; }
  // Equal values over the node positions (the run's first item takes the run's end).
  virtual bool MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                               Positions& kukanPositions);
  virtual bool ArrangePositions(Positions&, Positions&, Positions&, Positions&) { return true; }
  virtual int MakePositionTexts(double xBefore, double x, double xAfter, const Items& items);
  virtual int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds);
  virtual int MakeGlChangeTexts(CBeltItem&, std::vector<std::wstring>&, std::vector<std::wstring>&) { return 1; }
  virtual int MakeKukanTexts(CBeltItem&, std::vector<std::wstring>&, std::vector<std::wstring>&) { return 1; }
  virtual bool BeginOutput(Positions&, Positions&, Positions&, Positions&, EntArray&) { return true; }
  virtual int BeginPosition(double&, double&, double&, const Items&) { return 1; }
  virtual bool OutputPositions(EntArray& out);
  virtual bool OutputPositionsEx(EntArray&) { return true; }
  // 0 failure, 1 drawn, 2 nothing to place.
  virtual int DrawPosition(double xBefore, double x, double xAfter, const Items& items, EntArray& out);
  virtual int EndPosition(double, double, double, const Items&) { return 1; }
  virtual bool EndOutput(EntArray&) { return true; }

  // ---- texts and lines of one position
  // The texts of a kind's items as text entities at x on the band's text line (GetTextPos), all
  // on one point; runs of equal texts once when the band merges. The height and the kind mask
  // are for band classes that write elsewhere. 0 without settings, else 1.
  virtual int CreateValueTexts(uint8_t kinds, const std::vector<std::wstring>& texts,
                               const std::vector<std::wstring>& seconds, double x, double height, double angle,
                               EntArray& outTexts, EntArray& outSeconds, int hAlign, int vAlign) const;
  // With the band's row height and its data direction's angle.
  virtual int CreateValueTexts(uint8_t kinds, const std::vector<std::wstring>& texts,
                               const std::vector<std::wstring>& seconds, double x, EntArray& outTexts,
                               EntArray& outSeconds, int hAlign, int vAlign) const;
  // An item's texts at its text x.
  virtual int CreateValueTexts(uint8_t kinds, const CBeltItem& item, EntArray& outTexts, EntArray& outSeconds,
                               int hAlign, int vAlign) const;
  int CreateValueTexts(const std::vector<std::wstring>& texts, const std::vector<std::wstring>& seconds, double x,
                       EntArray& outTexts, EntArray& outSeconds) const;
  // The text entities of one item of a position; made is set when texts were made. 0 failure.
  virtual int MakeNodeTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made,
                               EntArray& outTexts, EntArray& outSeconds);
  virtual int MakeGlChangeTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made,
                                   EntArray& outTexts, EntArray& outSeconds);
  virtual int MakeKukanTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made,
                                EntArray& outTexts, EntArray& outSeconds);
  // The vertical lines of a kind at a position: nothing unless the kind is present and its texts
  // were made (result 1); the row line split around a text at the position, the gap line above
  // the lowest band only. 1.
  virtual int DrawKukanVLine(int textResult, double x, bool textAtPosition, bool present, bool rowLine, bool gapLine,
                             EntArray& out);
  virtual int DrawGlChangeVLine(int textResult, double x, bool textAtPosition, uint8_t kinds, bool rowLine,
                                bool gapLine, EntArray& out);
  virtual int DrawNodeVLine(int textResult, double x, bool textAtPosition, bool present, bool rowLine, bool gapLine,
                            EntArray& out);
  // Stacks the ordered texts (true for none).
  virtual bool PlaceTexts(const Items& items, double x, EntArray& texts, double& width, EntArray& out,
                          bool withSpacing);
  // The dimension line of a position to the next one, when the band draws them and the position
  // has a row line or made texts (or the band draws them without texts). 1.
  virtual int DrawDimension(double x, double xAfter, double width, double margin, const EntArray& texts,
                            bool nodeRow, bool glRow, bool kukanRow, bool nodeMade, bool glMade, bool kukanMade,
                            EntArray& out);
  virtual bool GetDimensionFlags(bool& line, bool& arrows) const;
  // The row line and the gap line of an item by kind and role (ROLE_START, _INSIDE, _END): a
  // node's from its manhole type (0 ordinary, 1 inside a route) or, for a code-zero manhole,
  // from the code-zero settings; the row ends add the edge flags. False without settings.
  virtual bool GetNodeLineFlags(int role, bool codeZero, int manholeType, bool& row, bool& gap) const;
  virtual bool GetCodeZeroLineFlags(int role, bool codeZero, int manholeType, bool& row, bool& gap) const;
  virtual bool GetGlChangeLineFlags(int role, bool& row, bool& gap) const;
  virtual bool GetKukanLineFlags(int role, bool& row, bool& gap) const;
  virtual bool DropSameTexts(EntArray& texts, EntArray& seconds) const;
  // The texts in output order, each followed by its second text.
  virtual int OrderTexts(EntArray& texts, EntArray& seconds, EntArray& out) const;
  bool DrawVLine(const CProfileEntPos& from, const CProfileEntPos& to, uint8_t kinds, bool split, EntArray& out) const;
  void DrawInnerVLine(uint8_t kinds, double x, bool split, EntArray& out) const;
  void DrawGapVLine(uint8_t kinds, double x, EntArray& out) const;
  // Stacks the texts into a block at their insertion x, clear of the previous block.
  virtual bool StackTexts(EntArray& texts, double& width, EntArray& out, bool withSpacing);
  virtual int DrawRoutenumFrame(double x, const EntArray& texts, double& frameWidth, EntArray& out) const;
  virtual bool DrawDimensionLine(double xFrom, double xTo, double width, double marginBefore, double marginAfter,
                                 bool line, bool arrows, EntArray& out) const;
  double CalcTextPos(double previous, double previousWidth, double wanted, double width) const;

  // ---- values of the attribute list
  virtual bool GetObjectValueText(const CSpan* span, const std::wstring& key, ATTRIBTYPE type, int32_t kind,
                                  std::wstring& text, bool upperEnd) const;
  int GetPositionValueText(const CSpan* before, const CSpan* after, int role, bool upperEnd, const std::wstring& key,
                           ATTRIBTYPE type, int32_t kind, bool compare, bool& differs, std::wstring& text) const;
  virtual int FormatObjectValue(const CPipeObject& record, const std::wstring& key, ATTRIBTYPE type,
                                std::wstring& text) const;
  void SetSingleAttribType(ATTRIBTYPE type) { m_attribTypes.assign(1, type); }

  // ---- positions of the current row
  // From the position at index (-1: the one whose x equals x), the next position with a text or
  // a row line; the last position when every later one is empty. 1 found, 0 none.
  // The positions passed over go to skipped; without an index the search starts at x.
  int FindNextPosition(double x, int& index, CBeltItemPosition*& out) const;
  int FindNextPosition(double x, int& index, CBeltItemPosition*& out,
                       std::vector<CBeltItemPosition*>& skipped) const;
  int FindNextPosition(double x, CBeltItemPosition*& out) const;
  int FindNextPosition(double x, CBeltItemPosition*& out, std::vector<CBeltItemPosition*>& skipped) const;
  int GetNextPositionX(double x, int& index, double& out) const;
  int GetNextPositionX(double x, int& index, double& out, std::vector<CBeltItemPosition*>& skipped) const;
  int GetNextPositionX(double x, double& out) const;
  int GetNextPositionX(double x, double& out, std::vector<CBeltItemPosition*>& skipped) const;
  int GetNextPositionItems(double x, int& index, Items& out) const;
  int GetNextPositionItems(double x, int& index, Items& out, std::vector<CBeltItemPosition*>& skipped) const;
  int GetNextPositionItems(double x, Items& out) const;
  int GetNextPositionItems(double x, Items& out, std::vector<CBeltItemPosition*>& skipped) const;
  // The partner of a position's ground-change item at index: a change point of both lines is
  // its own partner, else the first unused item of the other line. Its index joins used.
  bool FindGlChangePair(const Items& glItems, size_t index, CBeltItem*& out, std::vector<size_t>& used) const;

  const CBeltDat* GetSettings() const { return m_settings.get(); }
  const std::vector<std::unique_ptr<CBeltItem>>& GetItems() const { return m_items; }
  const Positions& GetPositions() const { return m_positions; }
  const CPenNumberPenType& GetPen(PEN pen) const { return m_pens[pen]; }
  int GetIndex() const { return m_index; }
  double GetDirection() const { return m_direction; }
  const CProfileEntPos& GetOrigin() const { return m_origin; }

 protected:
  bool HasNodeBit(uint8_t mask) const { return (mask & kNodes) != 0; }
  const CSpan* SpanOf(int32_t id) const;
  void GroupItems(const Items& rowItems);
  // The node-attribute settings of the bands that write each manhole's number at every manhole
  // (the number band and the manhole information band): intermediate manholes included.
  void SetManholeNumberAttribs();
  // Adds the item to its kind's position of the current (last) position, when the grouping mask
  // names the kind and kind positions are built at all.
  void AddKindPosition(CBeltItem* item);
  // Centres an item's texts halfway to the next position. 0 without settings, else 1.
  int CentreText(double x, double xAfter, CBeltItem& item) const;
  double NextPositionX(size_t index) const;
  // The band pass's route cache for span set-ups, or `own` when the band is drawn outside a pass.
  dw::solver::CRouteCache* SpanSetUpCache(dw::solver::CRouteCache& own) const;

  CObjectManager* m_store = nullptr;
  CProfileDrawPage* m_page = nullptr;
  std::unique_ptr<CBeltDat> m_settings;
  const CProfilelayout* m_currentRow = nullptr;
  std::vector<std::unique_ptr<CBeltItem>> m_items;
  int m_index = 0;
  CPenNumberPenType m_pens[PEN_COUNT];
  double m_direction = 1.0;
  CProfileEntPos m_origin;
  int32_t m_reversed = 0;
  int32_t m_firstSpan = 0, m_lastSpan = 0;
  CRounding m_rounding;
  CDrawBeltDoubleItem m_value1, m_value2;
  CDrawRouteParam m_routeParam;
  uint8_t m_drawMask = kAllKinds;
  uint8_t m_groupMask = kAllKinds;
  bool m_attribAtNodes = false;
  bool m_attribAtCodeZero = false;
  int32_t m_attribKind = 0;
  std::vector<std::wstring> m_attribKeys;
  std::vector<ATTRIBTYPE> m_attribTypes;
  int32_t m_dimensionPlacement = 0;
  // Flags; band classes set them in Load.
  bool m_dimensionWithoutTexts = false;
  bool m_dimension = false;
  bool m_routeNumBand = false;
  bool m_reverseTextOrder = true;
  bool m_keepCodeZeroSummary = true;
  bool m_centreTexts = false;
  bool m_keepEmptyValues = false;
  bool m_mergeEqualValues = true;
  bool m_textsAtRowEnd = true;
  bool m_kukanEndItems = true;
  bool m_alternativeOutput = false;
  bool m_keepMergedRowLines = false;
  bool m_alwaysKindPositions = false;
  bool m_codeZeroAtRowEnds = false;
  bool m_ordinaryNodes = true;
  Positions m_positions;
  Positions m_nodePositions, m_glPositions, m_kukanPositions;
  // The kind positions of each all-kinds position (null where it has none).
  std::vector<CBeltItemPosition*> m_nodeOf, m_glOf, m_kukanOf;
  int m_outputIndex = 0;
  double m_previousTextX = kBeltUnsetLow;
  double m_previousTextWidth = -1;
};

// Keeps a text block from overlapping the previous block of its row: the wanted x, or the x
// where the two blocks touch. A previous width below 0 means there is no previous block.
double calc_value_text_pos(int reversed, double previous, double previousWidth, double wanted, double width);

// The factory a band class registers under its type: the class over the band's records.
template <class T>
std::unique_ptr<CBelt> MakeBeltObject(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                      const CDrawbeltdat* band) {
  return std::make_unique<T>(store, page, format, band);
}

// One text per position, for the bands that write one value at an x: a node hides the change
// points and interval ends at its x, the first change point hides the others and the interval
// ends, and of interval ends alone the first is written.
void BeltOneTextPerPosition(CBelt::Positions& positions);
