#pragma once
// What the breakpoint dialog shows of a span, read from its span calculation and the store: the
// ten values, the title line, the preview's picture, the rows of the inlet and clearance lists
// and the levels they cover.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/stepreview/step_lists.h"
#include "solver/stepreview/step_preview.h"
#include "solver/stepreview/step_view_info.h"

class CObjectManager;
class CSpanCale;

namespace dw::solver {

// The kind of a listed record.
enum StepObjectKind : int32_t { kStepNoKind = 0, kStepSpan = 1, kStepChangePoint = 2, kStepCrossing = 3, kStepHouse = 4 };

struct CStepListRow {
  int32_t objectId = 0;
  int32_t kind = kStepNoKind;
  std::vector<std::wstring> cells;  // without the colour column
};

struct CStepSectionSize {
  double width = 0;
  double height = 0;
  double topThickness = 0;
  double bottomThickness = 0;
  double OuterWidth() const { return width + 2 * topThickness; }
  double OuterHeight() const { return height + topThickness + bottomThickness; }
};

// The dimensions of a catalogue section; none for a code the catalogue lacks.
std::optional<CStepSectionSize> GetSectSize(const CObjectManager& store, const std::wstring& code);

struct CStepSpanData {
  std::array<std::wstring, 10> values;  // manhole class, length, velocity ... downstream existing GL
  std::wstring title;                   // string 2576 filled in
  CStepPicture picture;
  CLevelRange levels;
  std::vector<CStepListRow> inletRows;      // lowest downstream invert first
  std::vector<CStepListRow> clearanceRows;  // change points, crossings, house connections
};

// Reads the span (its calculation set up); the level range starts with the previous block's
// inverts. Sorts the span calculation's change points, crossings and house connections by
// distance, as the lists show them.
void CollectStepSpan(CObjectManager& store, CSpanCale& span, const CSpanBlock& previous, CStepSpanData& out);

// Gives every listed object its entry (the default when it has none); the first inflowing span
// is always shown.
void RegisterStepRows(tagSTEPVIEWINFO& view, const CStepSpanData& data);
// The map that holds entries of that kind of record.
DisplayMap& StepMapOf(tagSTEPVIEWINFO& view, int32_t kind, bool inletList);

}  // namespace dw::solver
