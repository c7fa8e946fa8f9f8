#pragma once
// The bands that describe the conduit: route number (type 2), pipe size (3), gradient (4),
// gradient line (42) and the describe band (1) that writes route number, section, route
// distance and slope of a run in one framed block.
#include "drawing/bands/objects/belt_describe_data.h"
#include "drawing/bands/objects/belt_leng.h"

// The route number of each span's route, split into lines and framed with the pen of the
// route's attribute; runs of one number share one text.
class CBeltRoutenum : public CBelt {
 public:
  using CBelt::CBelt;
  bool IsDoubleValue(const CBeltDat&) const override { return false; }
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
  // By the current item's route attribute: planned 10, existing 11, future planned 12; the
  // planned pen while no item is being drawn.
  CPenNumberPenType GetDataTextPen() const override;
  void Copy(const CBelt& other) override;
  CBeltItem* NewItem() override;
  bool IsTrunkRoute() const override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool LoadPens() override;
  int MakeNodeTexts(CBeltItem& item, std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  bool PlaceTexts(const Items& items, double x, EntArray& texts, double& width, EntArray& out,
                  bool withSpacing) override;
  int MakeNodeTextEnts(double xBefore, double x, double xAfter, CBeltItem& item, bool& made, EntArray& outTexts,
                       EntArray& outSeconds) override;

  const BeltRoutenumData::CBeltRoutenumData& GetRoutenumData() const { return m_data; }

 private:
  BeltRoutenumData::CBeltRoutenumData m_data;
  const CBeltRoutenumItem* m_current = nullptr;
};

// The section of each run of spans of one section name (mark figure, plane text, mark text in
// the order of the display slots, between the front and after texts).
class CBeltSectRec : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                       Positions& kukanPositions) override;
  int DrawPosition(double xBefore, double x, double xAfter, const Items& items, EntArray& out) override;
  bool StackTexts(EntArray& texts, double& width, EntArray& out, bool withSpacing) override;
  int MakeLengthText(double xBefore, double x, double xAfter, const Items& items, int32_t kind, CBeltItem& item,
                     std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

 protected:
  BeltSectRecData::CBeltSectRecData m_sections;
  double m_pendingWidth = kBeltUnsetLow;
};

// The slope of the spans: one text per run, by the slope mode.
class CBeltSlant : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return L"dfslfig"; }
  std::wstring GetFigModeKey() const override { return L"dfslmode"; }
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                       Positions& kukanPositions) override;
  int MakeLengthText(double xBefore, double x, double xAfter, const Items& items, int32_t kind, CBeltItem& item,
                     std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;

  const BeltSlantData::CBeltSlantData& GetSlantData() const { return m_slant; }

 private:
  BeltSlantData::CBeltSlantData m_slant;
};

// The gradient line of each run with its slope, drop, invert and length texts.
class CBeltSlantLine : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
  CBeltItem* NewItem() override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool SetLayout(double y, const CProfileLayoutDat& row) override;
  bool CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                            Items& items) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                       Positions& kukanPositions) override;
  int DrawPosition(double xBefore, double x, double xAfter, const Items& items, EntArray& out) override;
  int MakeLengthText(double xBefore, double x, double xAfter, const Items& items, int32_t kind, CBeltItem& item,
                     std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  bool IsEmptyBand() const { return !m_slopeOn && !m_dropOn && !m_invertOn && !m_lengthOn; }
  bool IsSameRun(const CBeltSlantLineItem* item, const CBeltSlantLineItem* other) const;

 private:
  std::wstring SlopeText(const CBeltSlantLineItem& item) const;

  bool m_slopeOn = false;
  CDrawBeltDoubleItem m_slopeValue;
  BeltSlantData::CBeltSlantLineSlantData m_slant;
  bool m_dropOn = false;
  CDrawBeltDoubleItem m_dropValue;
  bool m_invertOn = false;
  bool m_upperInvertOnly = false;
  CDrawBeltDoubleItem m_invertValue;
  bool m_lengthOn = false;
  CDrawBeltDoubleItem m_lengthValue;
};

// The describe band: for each run of spans, route number (framed when the settings ask), section,
// route distance and slope in one block, in the display order of the settings and one of three
// arrangements (0 the parts stacked beside the route number, 1 everything stacked, 2 one row),
// with the run's dimension line.
class CBeltDescribe : public CBeltKukanBase {
 public:
  using CBeltKukanBase::CBeltKukanBase;
  std::wstring GetFigKey() const override { return {}; }
  std::wstring GetFigModeKey() const override { return {}; }
  CPenNumberPenType GetDataTextPen() const override;
  CBeltItem* NewItem() override;
  bool IsTrunkRoute() const override;
  bool Load(const std::vector<const CProfilelayout*>& rows) override;
  bool LoadPens() override;
  bool SetLayout(double y, const CProfileLayoutDat& row) override;
  bool CollectGlChangeItems(double x, const CSpan* before, const CSpan* span, const CSpan* after,
                            Items& items) override;
  bool CollectNodeItem(double x, const CSpan* before, const CSpan* after, const CSpan* next, int32_t nodeId, int role,
                       Items& items) override;
  bool MergeSameValues(Positions& positions, Positions& nodePositions, Positions& glPositions,
                       Positions& kukanPositions) override;
  int DrawPosition(double xBefore, double x, double xAfter, const Items& items, EntArray& out) override;
  bool StackTexts(EntArray& texts, double& width, EntArray& out, bool withSpacing) override;
  int MakeLengthText(double xBefore, double x, double xAfter, const Items& items, int32_t kind, CBeltItem& item,
                     std::vector<std::wstring>& texts, std::vector<std::wstring>& seconds) override;
  bool IsEmptyBand() const;

  int32_t GetArrangement() const { return m_arrangement; }
  int32_t GetSectionOrder() const { return m_sectionOrder; }
  int32_t GetDistanceOrder() const { return m_distanceOrder; }
  int32_t GetSlopeOrder() const { return m_slopeOrder; }
  // The width of a run's block (K) and whether it was stacked, of the last run drawn.
  double GetLastBlockWidth() const { return m_lastBlockWidth; }
  int32_t GetLastArrangement() const { return m_lastArrangement; }

 private:
  std::wstring SlopeText(const CBeltDescribeRoutenumItem& item) const;
  void ReportOrderConflict(uint32_t nameId) const;

  int32_t m_arrangement = 0;
  const CBeltDescribeRoutenumItem* m_current = nullptr;
  BeltRoutenumData::CBeltDescribeRoutenumData m_routenum;
  int32_t m_sectionOrder = 0;
  CDrawBeltStringItem m_sectionText;
  BeltSectRecData::CBeltDescribeSectRecData m_sections;
  double m_pendingWidth = kBeltUnsetLow;
  int32_t m_distanceOrder = 0;
  CDrawBeltDoubleItem m_distanceValue;
  int32_t m_slopeOrder = 0;
  CDrawBeltDoubleItem m_slopeValue;
  BeltSlantData::CBeltDescribeSlantData m_slant;
  double m_lastBlockWidth = 0;
  int32_t m_lastArrangement = 0;
};

// Posts a duplicate display order of the describe band to the message pane with a beep: the
// message (219 main program, 220 format editor) naming the part (217 route distance, 218 slope).
void display_describe_order_error(uint32_t messageId, uint32_t nameId);
