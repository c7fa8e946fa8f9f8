#pragma once
// The hydraulic grade line of a web (command 32843): the start rows read from the web, the
// dialog over them, and on OK or Calculation the starts written into the route records; only
// Calculation then runs the grade-line calculation and tells the windows.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entities/holder/hx_auto_setting.h"

class CObjectManager;

namespace dw::doc {
class CHxDoc;
}

namespace dw::calcdlg {

inline constexpr int32_t kGradeLineCalculate = 33341;

class IGradeLineDialog {
 public:
  virtual ~IGradeLineDialog() = default;
  // The dialog over every route of the web (by route number) and the start rows, which it
  // edits in place (a deleted row keeps its object with id 0, an added one has a negative id).
  // 1 for OK, kGradeLineCalculate for Calculation, anything else for Cancel.
  virtual int32_t Run(dw::doc::CHxDoc& doc, const std::map<std::wstring, CHxMvWater>& routes,
                      std::vector<std::unique_ptr<CHxMvWater>>& rows, bool& evaluateDownstream) = 0;
};

// The grade-line calculation over the web with the "evaluate downstream" option; 0 for success.
using GradeLineCalc = std::function<int32_t(CObjectManager& store, int32_t webId, int32_t option)>;
// The design engine's.
GradeLineCalc EngineGradeLineCalc();

// Every route of the map gets "mvwaflg" "0" and "stwalvl" "0.0"; then each row with a route
// record and an id other than 0 gets "1" and its level with 13 decimals. One pass over each.
void WriteGradeLineStarts(const std::map<std::wstring, CHxMvWater>& routes,
                          const std::vector<std::unique_ptr<CHxMvWater>>& rows);

// The whole command on the document's current web; the dialog's result (0 when nothing ran).
int32_t EditGradeLine(dw::doc::CHxDoc& doc, IGradeLineDialog& dialog, const GradeLineCalc& calc);

// Calculation's check of the rows that are not deleted: the index of the first whose route
// number names no route of the web (the map holds them all), or -1 when every one does.
int32_t FirstUnknownGradeRoute(const std::map<std::wstring, CHxMvWater>& routes,
                               const std::vector<std::unique_ptr<CHxMvWater>>& rows);

}  // namespace dw::calcdlg
