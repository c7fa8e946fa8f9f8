#pragma once
// What the import's dialogs and its worker hand each other: the eight project-DB flags, one row
// of the append-route dialog, the choices of the four mode dialogs, and the port through which
// the worker runs the dialogs (the program's windows, or a script in tests).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"

class CObjectManager;

namespace dw::exchange {

// Results of the dialogs: the entry dialog ends with one of the four mode buttons or Cancel,
// a mode dialog with OK or Cancel (anything else counts as neither).
enum : int32_t {
  kImportResultOk = 1,
  kImportResultCancel = 2,
  kModeProjectDb = 10229,
  kModeWeb = 10230,
  kModeRoute = 10243,
  kModeParameters = 10231,
};

// Pipe-section DB import and overwrite, manhole DB, coefficient set and flow-calculation method
// likewise, in this fixed order; every dialog that carries them opens with all eight set.
struct CProjectDbFlags {
  enum Index : std::size_t {
    ImportSection, OverwriteSection, ImportManHole, OverwriteManHole, ImportRaitoSet, OverwriteRaitoSet, ImportCalc,
    OverwriteCalc, Count
  };
  std::array<int32_t, Count> values{1, 1, 1, 1, 1, 1, 1, 1};

  int32_t& operator[](std::size_t i) { return values[i]; }
  int32_t operator[](std::size_t i) const { return values[i]; }
  bool AnyImport() const {
    return values[ImportSection] != 0 || values[ImportManHole] != 0 || values[ImportRaitoSet] != 0 ||
           values[ImportCalc] != 0;
  }
  // "Import project DB" checked or cleared: all eight take its state.
  void SetAll(bool on) { values.fill(on ? 1 : 0); }
  // One "Import" box clicked (import index): a cleared import clears its overwrite too.
  void ImportClicked(std::size_t importIndex, bool on) {
    values[importIndex] = on ? 1 : 0;
    if (!on) values[importIndex + 1] = 0;
  }
  bool operator==(const CProjectDbFlags&) const = default;
};

// One row of the append-route dialog: a range of routes of a source web hung into a destination
// web at a connecting route. A route id is 0 for an empty number and -1 for a number that no
// route of the web bears.
class CImportRouteArea : public dw::CObject {
  DW_DECLARE_DYNCREATE(CImportRouteArea)

 public:
  int32_t order = 0;
  int32_t sourceWebId = 0;
  std::wstring upperRouteNum;
  int32_t upperRouteId = 0;
  std::wstring lowerRouteNum;
  int32_t lowerRouteId = 0;
  int32_t destWebId = 0;
  std::wstring connectRouteNum;
  int32_t connectRouteId = 0;
};
using RouteAreaList = std::vector<std::unique_ptr<CImportRouteArea>>;

// The twelve kinds the web dialog offers with each web, in its order.
struct CAttachedKinds {
  enum Index : std::size_t {
    AreaInq, FixInq, MountInq, AreaOutq, Outq, Inters, GlChange, Lateral, RangeData, Graphic, ProfileLayout,
    SheetLayout, Count
  };
  std::array<int32_t, Count> values{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

struct CImportWebChoice {
  CProjectDbFlags flags;
  CAttachedKinds kinds;
  std::vector<int32_t> webIds;  // source webs, in the list's order
};

struct CImportRouteChoice {
  CProjectDbFlags flags;
  RouteAreaList rows;  // in the order the rows were made
};

struct CImportCalcChoice {
  CProjectDbFlags flags;
  int32_t sourceWebId = 0;
  std::vector<int32_t> destWebIds;
};

// The dialogs the worker runs, modally, one after the other.
class IImportDialogs {
 public:
  virtual ~IImportDialogs() = default;
  // The entry dialog: a mode button's id (with the source path) or kImportResultCancel.
  virtual int32_t RunImportDlg(std::wstring& path) = 0;
  // The mode dialogs; each returns its end (kImportResultOk, kImportResultCancel or another).
  virtual int32_t RunProjectDbDlg(CProjectDbFlags& flags) = 0;
  virtual int32_t RunWebDlg(CObjectManager& source, CImportWebChoice& choice) = 0;
  virtual int32_t RunRouteDlg(CObjectManager& dest, CObjectManager& source, CImportRouteChoice& choice) = 0;
  virtual int32_t RunCalcParaDlg(CObjectManager& dest, CObjectManager& source, CImportCalcChoice& choice) = 0;
  // The wait cursor while the copy steps run.
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
};

}  // namespace dw::exchange
