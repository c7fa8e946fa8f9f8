#pragma once
// The calculation dialog (812) and the calculation message dialog (871) without a window: what
// each shows, what it enables, and what its OK writes into the web record or hands back. The
// windows copy their controls into the form before OK and show what the form holds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CObjectManager;

namespace dw::calcdlg {

// The warning flags' bit "Display warning message"; a negative value (never set) counts as set.
inline constexpr int32_t kShowWarnings = 0x10;

// The mode text of a web's "wbcalsta" as stored: negative 2799, 1-6 2801-2806, anything else
// (0, empty, not a number, 7 and up) 2800.
uint32_t CalcModeStringId(const std::wstring& state);

// The route numbers of the web in the store's route order (the windows' lists sort them).
std::vector<std::wstring> WebRouteNumbers(const CObjectManager& store, int32_t webId);

// The route numbers a route box lists in its drop-down. A web with more gets a number entry in
// its place: the same typed numbers and the same check on OK, the numbers starting with what is
// typed offered as it is typed, and Up and Down stepping through them in order, as in the list.
// (The toolkit's drop-down measures itself over all its rows for every row put in.)
inline constexpr size_t kRouteListLimit = 200;

// The numbers in character order, each once: the order the number entry steps through.
std::vector<std::wstring> SortedRouteNumbers(std::vector<std::wstring> numbers);
// Up (step < 0) or Down (step > 0) in the number entry: the nearest number before or after the
// text, which need not be a route number; none before it gives the first number, none after it
// the last. No numbers: the text as it is.
std::wstring SteppedRouteNumber(const std::vector<std::wstring>& sorted, const std::wstring& text, int step);
// At most `most` numbers that start with `prefix`, in order (an empty prefix offers none).
std::vector<std::wstring> RouteNumbersStartingWith(const std::vector<std::wstring>& sorted,
                                                   const std::wstring& prefix, size_t most);

class CalcMessForm {
 public:
  enum Kind { WarningSettings = 0, Reverse = 1 };
  CalcMessForm(CObjectManager& store, int32_t webId, Kind kind);

  // Set by the opener before Open; read back after OK.
  int32_t warningFlags = 0;
  bool logFlag = false;
  std::wstring logFile;
  int32_t startRouteId = 0;  // reverse form: the start route after OK, 0 for none

  // Fills the shown values: the warning box from bit 0x10 (set for -1 too), an empty log file
  // name becomes `defaultLogFile` (the support file "calc.log"), the web name, the routes of
  // the reverse form.
  void Open(const std::wstring& defaultLogFile);
  bool showWarnings = false;       // 10037
  std::wstring startRoute;         // 10044, reverse form only
  std::wstring webName;            // 10000
  std::vector<std::wstring> routeNumbers;

  Kind GetKind() const { return m_kind; }
  bool StartRouteShown() const { return m_kind == Reverse; }
  bool LogFileEnabled() const { return logFlag; }
  // OK: the flags become 16 or 0; the reverse form's start route must name a route of the web
  // (2134) unless it is empty; a log wanted needs a file name (2407). False keeps the dialog.
  bool OnOK();
  // What the engine is given: the file when the log is wanted, else nothing.
  std::wstring EngineLogFile() const { return logFlag ? logFile : std::wstring(); }
  void SetFocusHook(std::function<void(int32_t)> hook) { m_focus = std::move(hook); }

 private:
  CObjectManager& m_store;
  int32_t m_webId;
  Kind m_kind;
  std::function<void(int32_t)> m_focus;
};

class CalcScanForm {
 public:
  CalcScanForm(CObjectManager& store, int32_t webId);

  // Read-only texts.
  std::wstring webName, lastDate, lastTime, modeText;
  std::vector<std::wstring> routeNumbers;
  bool infiltrationEnabled = false;  // storm webs only

  // The fields. The two check boxes always open unchecked.
  bool partial = false;          // 10033
  std::wstring startRoute;       // 10044
  bool useTempCover = false;     // 10034
  std::wstring tempCoverText;    // 10006
  bool infiltration = false;     // 10507

  // What the warning settings chose; they live as long as the dialog.
  int32_t warningFlags = -1;
  bool logFlag = false;
  std::wstring logFile;

  bool StartRouteEnabled() const { return partial; }
  bool TempCoverEnabled() const { return useTempCover; }

  // The warning settings form on this dialog's values, and taking its values after its OK.
  CalcMessForm WarningSettings() const;
  void TakeWarningSettings(const CalcMessForm& settings);

  // "Calculate": the temporary cover must be a number (nothing written otherwise); then
  // "wbcalflg", the partial run's start route (2134 for a route the web lacks: the dialog
  // stays, "wbcalflg" already written), the temporary cover and the infiltration flag go into
  // the web record. True closes the dialog.
  bool Calculate();
  std::wstring EngineLogFile() const { return logFlag ? logFile : std::wstring(); }
  void SetFocusHook(std::function<void(int32_t)> hook) { m_focus = std::move(hook); }

 private:
  CObjectManager& m_store;
  int32_t m_webId;
  std::function<void(int32_t)> m_focus;
};

}  // namespace dw::calcdlg
