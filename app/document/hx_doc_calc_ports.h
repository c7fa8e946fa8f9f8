#pragma once
// What the calculation commands of the document need from around it: the dialogs they run
// (the window layer shows them, tests script them) and the design engine (the document's own
// adapter over CProfileSim unless a caller installs another).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "keeper/store/store_types.h"

class CObjectManager;
class CProfileSim;

namespace dw::doc {

// The options of the "Calculation" dialog as the document opens it. The dialog writes what the
// person chose into the web record itself (partial calculation, its start route, temporary
// minimum cover, infiltration, message flags); the document reads back only the log file.
struct CCalcScanOptions {
  std::wstring info[4];
  bool partial = false;
  std::wstring startRoutenum;
  bool tempMinCover = false;
  double tempMinCoverValue = 0;
  bool infiltration = false;
  bool logOutput = false;
  std::wstring logFile;  // the output file under "Warning settings"; empty for none
  int32_t messageFlags = -1;
};

// The options of the reverse calculation's dialog.
struct CCalcReverseOptions {
  int32_t messageFlags = 0;  // 16: show warning messages
  int32_t startRouteId = 0;  // the route whose number was chosen; 0 for none
  std::wstring logFile;
};

class ICalcDialogs {
 public:
  virtual ~ICalcDialogs() = default;
  // "Calculation" over the web; true for OK.
  virtual bool CalcScan(CObjectManager& store, int32_t webId, CCalcScanOptions& options) = 0;
  // "Calculate the bottom level in the reverse direction"; true for OK.
  virtual bool CalcReverse(CObjectManager& store, int32_t webId, CCalcReverseOptions& options) = 0;
  // "Set stepped junction": on OK the dialog has written the web's maximum step.
  virtual bool StairsSet(CObjectManager& store, int32_t webId) = 0;
  // "Ground Level Interpolation": 0 planned, 1 existing, 2 both; -1 for Cancel.
  virtual int32_t SupplementGl() = 0;
};

// The ids a design run created or changed, read once from the engine after the run.
struct CCalcResultIds {
  IdList addedSpans, routes, areaInqs, fixInqs, mountInqs, outqs, inters, glChanges, laterals;
};

// One engine for one command. Each run answers 0 for success, anything else for an error.
class ICalcEngine {
 public:
  virtual ~ICalcEngine() = default;
  virtual int32_t CalcScan(CObjectManager* store, int32_t webId, const std::wstring& logFile) = 0;
  virtual int32_t CalcScanReverse(CObjectManager* store, int32_t webId, int32_t startRouteId,
                                  const std::wstring& logFile) = 0;
  virtual int32_t StairsScan(CObjectManager* store, int32_t webId, int32_t projectId) = 0;
  virtual CCalcResultIds Results() const = 0;
};

// The engine as the settings ask for it: the registry key given, slave behaviour in slave mode.
using CalcEngineFactory = std::function<std::unique_ptr<ICalcEngine>(const std::wstring& regKey, bool slave)>;

// The result lists of a real engine after its run.
CCalcResultIds CalcResultsOf(const CProfileSim& engine);

}  // namespace dw::doc
