#pragma once
// The rules under the number transfer dialogs (manhole numbers; route and extra numbers):
// which routes of a web take part, in which order their manholes or the routes themselves are
// numbered, how the typed format, start and step become the preview grid's numbering, the
// check of typed route numbers, the format list, and the values each dialog remembers. No
// window: the dialogs call these from their handlers, and the tests call them directly.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/grids/renumber_format.h"
#include "app/grids/renumber_grid.h"
#include "keeper/store/store_types.h"

class CObjectManager;
class CImplDialogData;
class CDrawfig;
class CCalcfig;
class XRCArgHeader;

namespace dw::calcdlg {

// ---- The number format ------------------------------------------------------------------

// The manhole dialog keeps the format as typed (blanks included) and keeps the text after the
// last run of "#"; the route dialog trims the format first and drops the text after the last
// run, but a format without any "#" stays as typed (the plain text of every row).
enum class RenumberFormatStyle : int32_t { Manhole = 0, Route = 1 };

struct RenumberParsedFormat {
  std::vector<CRenumberPiece> pieces;
  std::wstring literal;  // the format when it holds no "#"
};
RenumberParsedFormat ParseNumberFormat(const std::wstring& text, RenumberFormatStyle style);

// A start number is an integer (digits, an optional leading "-", the empty text meaning 0) or
// exactly one letter A-Z / a-z.
bool IsRenumberStartAccepted(const std::wstring& text);
// A step is an integer as above; its value on success.
bool ParseRenumberStep(const std::wstring& text, int32_t& value);
// The grid's numbering from the parsed format, the start text and the step: numeric from the
// start's value, or letters from its first character.
CRenumberFormat MakeRenumberFormat(const RenumberParsedFormat& parsed, const std::wstring& start, int32_t step);

// The format list of a format combo (without the manhole dialog's "<Edit...>" entry): a listed
// text (compared ignoring case) keeps its place; a new one goes on top and, when 8 or more
// were listed, the last one is dropped. The index of the text.
inline constexpr std::size_t kRenumberMaxFormats = 8;
int32_t AddRenumberFormat(std::vector<std::wstring>& formats, const std::wstring& text);

// ---- Routes of a web --------------------------------------------------------------------

// The range of the dialog.
struct RenumberRange {
  std::wstring lower;  // downstream route number
  std::wstring upper;  // upstream route number
  bool includeBranch = false;
  bool includeEdge = false;
};

// The branches of one web: each leaf route (no route flows into it) with the routes down to
// the one that flows into no route. Built only for a web whose destinations form no loop.
class CRenumberRouteWalk {
 public:
  // False, everything empty, when the destinations of some route of the web run in a loop
  // (checked before any walk).
  bool Build(const CObjectManager& store, int32_t webId);
  bool HasLoop() const { return m_loop; }
  const IdList& WebRoutes() const { return m_webRoutes; }
  const IdList& LeafRoutes() const { return m_leafRoutes; }
  const std::vector<tagSortBranch>& Branches() const { return m_branches; }
  // The routes that flow into the route (0: into no route), in store order.
  const IdList* Inflow(int32_t routeId) const;
  // Route lengths, cached.
  double RouteLength(int32_t routeId) const;
  // The length from the route's upstream end to the flow end, cached.
  double FlowEndLength(int32_t routeId) const;

  // The relations over the branches, in their order.
  IdList Downstream(int32_t routeId) const;
  IdList Upstream(int32_t routeId) const;
  // From U down to L (to the end of U's first branch when L does not follow); false when no
  // branch holds U.
  bool FromTo(int32_t upper, int32_t lower, IdList& result) const;
  IdList WithoutUpstream(const IdList& list, int32_t routeId) const;

  // The routes the range chooses; false when a given route number is not in the web.
  bool SelectRoutes(const RenumberRange& range, IdList& result) const;

 private:
  const CObjectManager* m_store = nullptr;
  int32_t m_webId = 0;
  bool m_loop = false;
  IdList m_webRoutes;
  IdList m_leafRoutes;
  std::map<int32_t, IdList> m_inflow;
  std::vector<tagSortBranch> m_branches;
  mutable std::map<int32_t, double> m_routeLength;
  mutable std::map<int32_t, double> m_flowEndLength;
};

// True when a route path runs from U down to L (never for the same route).
bool HasRoutePath(const CObjectManager& store, int32_t webId, int32_t upper, int32_t lower);

// The range check at opening and after a change of web: numbers the web lacks are emptied; a
// pair without a path from U to L is exchanged when the reverse path exists, else the lower
// number is emptied.
void CheckRouteRange(const CObjectManager* store, int32_t webId, RenumberRange& range);

// The typed route numbers: an edit left with a changed text is pending until the next check.
class CPendingRouteNumbers {
 public:
  // After the range check: both texts count as checked.
  void Checked(const RenumberRange& range);
  void LowerLeft(const std::wstring& text);
  void UpperLeft(const std::wstring& text);
  bool LowerPending() const { return m_lowerPending; }
  bool UpperPending() const { return m_upperPending; }

  struct Outcome {
    bool ok = true;             // false when a typed number is not in the web
    bool lowerMissing = false;  // the lower edit takes the focus back, all text selected
    bool upperMissing = false;
    bool lowerEmptied = false;  // the other number was emptied (no path from U to L)
    bool upperEmptied = false;
    bool reorder = false;       // a checked number changed the range: order and reload
  };
  // Checks the pending numbers of the range (which it may empty).
  Outcome Check(const CObjectManager* store, int32_t webId, RenumberRange& range);

 private:
  bool m_lowerPending = false, m_lowerChecked = false;
  std::wstring m_lowerText;
  bool m_upperPending = false, m_upperChecked = false;
  std::wstring m_upperText;
};

// ---- The two transfers ------------------------------------------------------------------

// What both dialogs share: the web, the range, the order and direction, the format list, the
// start and the step, and the preview rows in numbering order.
class CRenumberTransfer {
 public:
  enum Order : int32_t { kLengthSearch = 0, kBranchSearch = 1, kNoOrder = 2 };
  static constexpr int32_t kOpeningRouteLimit = 500;

  CRenumberTransfer(CObjectManager* store, int32_t webId) : m_store(store), m_webId(webId) {}
  virtual ~CRenumberTransfer() = default;
  CRenumberTransfer(const CRenumberTransfer&) = delete;
  CRenumberTransfer& operator=(const CRenumberTransfer&) = delete;

  CObjectManager* Store() const { return m_store; }
  int32_t WebId() const { return m_webId; }

  // Opening: range check, branches, rows, selection and ordering with the 500-route guard.
  // False (no rows, no walk) for a web whose routes flow in a loop.
  bool Open();
  // A different web: range check, branches and rows anew, ordering without a limit. False for
  // a loop, as Open.
  bool ChangeWeb(int32_t webId);
  bool HasLoop() const { return m_walk.HasLoop(); }
  // Selection, sort and filter; limit > 0 turns the order to "None" above that many routes.
  // False when the selection failed: the rows of the last successful ordering stay.
  bool OrderRows(int32_t limit = 0);
  // A new class (or attribute) index: the filter and the numbering run again on the current
  // selection, no reordering.
  virtual void Refilter() = 0;

  const std::vector<CRenumberGridData*>& Rows() const { return m_rows; }
  std::vector<CRenumberGridData*>& Rows() { return m_rows; }
  const IdList& SelectedRoutes() const { return m_selection; }
  CRenumberRouteWalk& Walk() { return m_walk; }
  CPendingRouteNumbers& Pending() { return m_pending; }
  // Checks the pending numbers and orders again when one of them changed the range.
  CPendingRouteNumbers::Outcome CheckPending();

  // The format of the numbering from the current start, step and format text.
  virtual RenumberFormatStyle FormatStyle() const = 0;
  CRenumberArg MakeRenumberArg(const std::wstring& formatText) const;

  // The dialog's values.
  RenumberRange range;
  int32_t order = kNoOrder;
  int32_t direction = 0;  // 0 upper to lower, 1 lower to upper
  int32_t classIndex = 0;
  bool contrastTable = false;
  bool changeFixed = false;  // shown, stored and restored; read by nothing
  std::wstring start = L"1";
  std::wstring variance = L"1";
  int32_t step = 1;
  std::vector<std::wstring> formats;  // the format entries of the combo
  int32_t formatSel = 0;              // -1 when none

 protected:
  virtual void BuildRows() = 0;
  // Filter and number the ordered selection; `sorted` tells whether a store sort ran (else the
  // rows are sorted by their "order" values, stably).
  virtual void NumberRows(bool sorted) = 0;
  static void SortByInputOrder(std::vector<CRenumberGridData*>& rows);
  static void Renumber(std::vector<CRenumberGridData*>& rows);

  CObjectManager* m_store;
  int32_t m_webId;
  CRenumberRouteWalk m_walk;
  CPendingRouteNumbers m_pending;
  IdList m_selection;
  std::vector<CRenumberGridData*> m_rows;  // numbering order; rows owned by the derived class
  bool m_built = false;
};

// The manhole number transfer: one row per span of the web for the span's upper node.
class CManholeRenumberTransfer : public CRenumberTransfer {
 public:
  using CRenumberTransfer::CRenumberTransfer;
  void Refilter() override;
  RenumberFormatStyle FormatStyle() const override { return RenumberFormatStyle::Manhole; }
  const std::vector<std::unique_ptr<CRenumberMholenoGridData>>& AllRows() const { return m_allRows; }
  const IdList& Nodes() const { return m_nodes; }

  // The stored values (under "CDlgRenumberMholeno"); the format list gets its default when
  // none is stored. Saving stores every value (the format list when there is one).
  void LoadSettings(const CImplDialogData& data);
  void SaveSettings(CImplDialogData& data) const;
  static constexpr wchar_t kDialogName[] = L"CDlgRenumberMholeno";

 protected:
  void BuildRows() override;
  void NumberRows(bool sorted) override;

 private:
  std::vector<std::unique_ptr<CRenumberMholenoGridData>> m_allRows;  // by node id
  IdList m_nodes;  // the upper nodes of the selected routes' spans, in numbering order
};

// The route number (mode 0) and extra number (mode 1) transfer: one row per route.
class CRouteRenumberTransfer : public CRenumberTransfer {
 public:
  CRouteRenumberTransfer(CObjectManager* store, int32_t webId, int32_t mode)
      : CRenumberTransfer(store, webId), m_mode(mode) {}
  int32_t Mode() const { return m_mode; }
  void Refilter() override;
  RenumberFormatStyle FormatStyle() const override { return RenumberFormatStyle::Route; }
  const std::vector<std::unique_ptr<CRenumberRoutenumGridData>>& AllRows() const { return m_allRows; }

  int32_t attribute = 0;  // 0 all, 1 new, 2 existing, 3 planned ("rtattrib" + 1)

  // The stored values under "CDlgRenumberRoutenum" (mode 0) or "CDlgRenumberSubnum" (mode 1).
  void LoadSettings(const CImplDialogData& data);
  void SaveSettings(CImplDialogData& data) const;
  const wchar_t* DialogName() const { return m_mode == 0 ? L"CDlgRenumberRoutenum" : L"CDlgRenumberSubnum"; }
  // The current route numbers of the web's routes that the preview does not show (outside the
  // range or the filter): a new number must not equal one of them.
  std::vector<std::wstring> KeptRouteNumbers() const;

 protected:
  void BuildRows() override;
  void NumberRows(bool sorted) override;

 private:
  int32_t m_mode;
  std::vector<std::unique_ptr<CRenumberRoutenumGridData>> m_allRows;  // by route id
};

// Resolves the macros of a manhole's new number for the row's node, route, span and web, with
// the drawing settings of the row's span; those are looked up once per span for the life of
// the resolver (a dialog), not at every keystroke.
class CManholeMacroResolver {
 public:
  CManholeMacroResolver(const CObjectManager* store, const int32_t* webId) : m_store(store), m_webId(webId) {}
  bool operator()(int32_t routeId, int32_t spanId, int32_t nodeId, const XRCArgHeader& arg, std::wstring& text);

 private:
  struct Figures {
    const CDrawfig* drawfig = nullptr;
    const CCalcfig* calcfig = nullptr;
  };
  const CObjectManager* m_store;
  const int32_t* m_webId;  // the dialog's current web
  std::map<int32_t, Figures> m_figures;
};

}  // namespace dw::calcdlg
