#pragma once
// What the route-number, pipe-size, gradient, gradient-line and describe bands share: the
// band-specific settings (route-number mode and frame pens, section display order, slope mode,
// unit and pressure text), the items that carry a span's route, section and slope from the
// collection to the drawing, and the value rules: the slope of a span, the slope text of a run
// and the composition of a section row.
#include <cstdint>
#include <string>

#include "drawing/bands/objects/belt.h"

namespace dw::solver {
class CRouteCache;
}

namespace BeltRoutenumData {

// The route-number mode (0 none, 1 "routenum", 2 "subnum") and the nine frame pens: for each
// route attribute (planned, existing, future planned) the plain pen, the pen of spans without
// subsidy and the pen of subsidised spans.
class CBeltRoutenumData {
 public:
  CBeltRoutenumData();
  virtual ~CBeltRoutenumData() = default;
  // "dbdflg1" 0 → 1, 1 → 2, any other value keeps the mode.
  virtual bool Load(const CBeltDat& settings);
  // A missing plain pen is reported (not in check mode); a missing variant takes its plain pen's
  // number. Always true.
  bool LoadPens(const CProfileDrawPage& page);
  // attribute: "rtattrib"; subsidy: -1 the plain pen, 0 without subsidy, 1 subsidised.
  const CPenNumberPenType& Pen(int32_t attribute, int subsidy) const;

  int32_t mode = 0;
  CPenNumberPenType pens[9];
};

class CBeltDescribeRoutenumData : public CBeltRoutenumData {
 public:
  // "dbdflg1" 1 → 1, 2 → 2, anything else → 0 (no route number).
  bool Load(const CBeltDat& settings) override;
};

}  // namespace BeltRoutenumData

namespace BeltSectRecData {

// Three display slots (0 nothing, 1 mark figure, 2 plane text, 3 mark text) and the sub-name
// flag.
class CBeltSectRecData {
 public:
  virtual ~CBeltSectRecData() = default;
  // Slots from "dbdflg1".."dbdflg3", the flag from "dbdflg9"; values out of range are ignored.
  virtual bool Load(const CBeltDat& settings);
  bool AnySlot() const { return slots[0] != 0 || slots[1] != 0 || slots[2] != 0; }

  int32_t slots[3] = {0, 0, 0};
  int32_t subName = 0;

 protected:
  void LoadSlots(int32_t a, int32_t b, int32_t c, int32_t flag);
};

class CBeltDescribeSectRecData : public CBeltSectRecData {
 public:
  // Slots from "dbdflg5".."dbdflg7".
  bool Load(const CBeltDat& settings) override;
};

}  // namespace BeltSectRecData

namespace BeltSlantData {

// The slope settings: pressure text ("pressslantflg", "pressslanttx") and unit ("slantunit") of
// the drawing format, shared by every slope band of it, and the band's slope mode: 0 the span's
// slope, 1 the run's lowest, 2 the run's length-weighted mean, 3 the run's range, 4 the span's
// hydraulic gradient.
class CBeltSlantData {
 public:
  virtual ~CBeltSlantData() = default;
  // False when the settings carry no drawing-format record.
  virtual bool Load(const CBeltDat& settings);
  void SetMode(int32_t value);

  int32_t pressureFlag = 0;
  std::wstring pressureText;
  int32_t unit = 0;
  double factor = 1.0;
  int32_t mode = 0;
  int32_t subName = 0;
  std::wstring separator;
};

class CBeltDescribeSlantData : public CBeltSlantData {
 public:
  // The mode from "dbdflg8": 10 or more draws each span with the pen of its subsidy (mode 0).
  bool Load(const CBeltDat& settings) override;
  bool subsidyPens = false;
};

class CBeltSlantLineSlantData : public CBeltSlantData {
 public:
  // The mode from "dbdflg5" when it is 0..4, else from "dbdflg1".
  bool Load(const CBeltDat& settings) override;
};

}  // namespace BeltSlantData

class CBeltRoutenumItem : public CBeltItem {
 public:
  void Reset() override { *this = CBeltRoutenumItem(); }
  void Copy(const CBeltItem& other) override;

  int32_t routeType = 0;       // "rttype": 0 trunk
  int32_t routeAttribute = 0;  // "rtattrib": 0 planned, 1 existing, 2 future planned
};

class CBeltDescribeRoutenumItem : public CBeltRoutenumItem {
 public:
  void Reset() override { *this = CBeltDescribeRoutenumItem(); }
  // Every field, the pressure flag and text included: a copied item describes the same span.
  void Copy(const CBeltItem& other) override;

  uint32_t routeId = 0;
  std::wstring routeNumber;
  std::wstring subNumber;
  std::wstring sectionName;
  double length = 0;
  bool pressure = false;
  std::wstring pressureText;
  double slope = 0;
  double lowest = 0, highest = 0, mean = 0;
};

class CBeltSlantLineItem : public CBeltDescribeRoutenumItem {
 public:
  void Reset() override { *this = CBeltSlantLineItem(); }
  void Copy(const CBeltItem& other) override;

  double upperInvert = kBeltUnsetLow;
  double lowerInvert = kBeltUnsetLow;
  double drop = 0;
};

// The slope of a span by the slope settings: false when the span's calculation cannot be set
// up. pressure: the span shows the pressure text instead of a value. sectionName: a name whose
// section attribute replaces the span's (the gradient band's sub name), empty for the span's.
// cache: the band's route cache (may be null).
bool BeltSpanSlope(CObjectManager* store, dw::solver::CRouteCache* cache, const CSpan& span,
                   const BeltSlantData::CBeltSlantData& data, const std::wstring& sectionName, bool useSub,
                   double& value, bool& pressure);

// Lowest and highest slopes of a run as one text: one value when both give the same text,
// else lowest, separator, highest. wrapEach: front and after texts around each value; else the
// values bare and the front and after texts around the whole.
std::wstring BeltSlopeRangeText(const CDrawBeltDoubleItem& item, double lowest, double highest,
                                const std::wstring& separator, bool wrapEach);

// The slope text of a run of the describe or gradient-line band: a pressure run shows its
// pressure text framed like a slope (nothing when it has none); otherwise the slope the band's
// mode asks for (1 lowest, 2 mean, 3 the range, else the span's own).
std::wstring BeltRunSlopeText(const CDrawBeltDoubleItem& value, const BeltSlantData::CBeltSlantData& slant,
                              const CBeltDescribeRoutenumItem& item);

// The pieces of a section row: front text, the display slots in order, after text.
struct CBeltSectionRow {
  std::wstring front, after, markFile, planeText, markText;
  double height = 0, frontWidth = 0, afterWidth = 0, planeWidth = 0, markWidth = 0;
  double PieceWidth(int32_t slot) const;
  double Width(const int32_t (&slots)[3]) const;
};

// Looks the section up in the data font; false when the name has no section record.
bool BeltLoadSectionRow(const CProfileDrawPage& page, const CBeltDat& settings, const std::wstring& name,
                        const std::wstring& front, const std::wstring& after, CBeltSectionRow& row);

// The mark figure at (x, y), its size the data font height; nothing when the file cannot be read
// or the page has no font of type 12.
void BeltDrawMarkFigure(const CProfileDrawPage& page, const CBeltDat& settings, const std::wstring& file, double x,
                        double y, double angle, CBelt::EntArray& out);

// Items at code-zero manholes keep their text and take the code-zero row line (at the row's
// ends the edge line when the plain one is off).
void BeltCodeZeroRowLines(const CBelt& belt, CBelt::Items& items, size_t first);
