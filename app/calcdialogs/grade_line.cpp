// The hydraulic grade line command: its start rows read from the web, written back on OK, and the
// calculation run.
#include "app/calcdialogs/grade_line.h"

#include "app/document/doc_calc.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"

namespace dw::calcdlg {

// The lambda captures nothing and builds a new engine for each run, so no engine state passes from
// one calculation to the next.
GradeLineCalc EngineGradeLineCalc() {
  return [](CObjectManager& store, int32_t webId, int32_t option) {
    CProfileSim engine;
    return engine.CalcMW2(&store, webId, option);
  };
}

// Works by clearing first and setting afterwards. A route whose row was deleted (id 0) is reset by
// the first pass and skipped by the second, so it ends with "0" and "0.0".
void WriteGradeLineStarts(const std::map<std::wstring, CHxMvWater>& routes,
                          const std::vector<std::unique_ptr<CHxMvWater>>& rows) {
  for (const auto& [number, entry] : routes) {
    if (CRoute* route = entry.GetRoute()) {
      route->WriteSubAttribute(L"mvwaflg", L"0");
      route->WriteSubAttribute(L"stwalvl", L"0.0");
    }
  }
  // Has to follow the reset, which would otherwise wipe these levels. Added rows have negative ids
  // and pass the test against 0.
  for (const auto& row : rows) {
    CRoute* route = row->GetRoute();
    if (route == nullptr || row->GetID() == 0) continue;
    route->WriteSubAttribute(L"mvwaflg", L"1");
    route->WriteSubAttribute(L"stwalvl", FormatW(L"%.*f", 13, row->GetStwalvl()));
  }
}

// The index counts deleted rows too, so it can be used directly on `rows`: with ids 5, 0, -1 and
// an unknown number in the last row the result is 2.
int32_t FirstUnknownGradeRoute(const std::map<std::wstring, CHxMvWater>& routes,
                               const std::vector<std::unique_ptr<CHxMvWater>>& rows) {
  int32_t index = 0;
  for (const auto& row : rows) {
    // Rows deleted in the grid are no longer shown, so they are not checked.
    if (row->GetID() != 0 && routes.find(row->GetRoutenum()) == routes.end()) return index;
    ++index;
  }
  return -1;
}

int32_t EditGradeLine(dw::doc::CHxDoc& doc, IGradeLineDialog& dialog, const GradeLineCalc& calc) {
  const int32_t webId = doc.GetCurWebId();
  CObjectManager* store = doc.GetObjectManager();
  if (webId == 0 || store == nullptr) return 0;
  std::map<std::wstring, CHxMvWater> routes;
  std::vector<std::unique_ptr<CHxMvWater>> rows;
  doc.Calc().GetMvWaterList(webId, routes, rows);
  bool evaluateDownstream = false;
  const int32_t result = dialog.Run(doc, routes, rows, evaluateDownstream);
  // Cancel leaves before anything is written, whatever the dialog did to the local rows.
  if (result != 1 && result != kGradeLineCalculate) return result;
  WriteGradeLineStarts(routes, rows);
  doc.SetModifiedFlag();
  // The calculation reads the store, so the starts have to be written by now. An empty `calc`
  // skips both the run and the notification.
  if (result == kGradeLineCalculate && calc) {
    calc(*store, webId, evaluateDownstream ? 1 : 0);
    doc.Calc().NotifyCalculated();
  }
  return result;
}

}  // namespace dw::calcdlg
