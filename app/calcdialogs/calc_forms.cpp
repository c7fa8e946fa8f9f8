// The calculation and calculation-message dialogs without a window: what they show and enable, what
// their OK writes.
#include "app/calcdialogs/calc_forms.h"

#include <algorithm>
#include <iterator>

#include "app/calcdialogs/calc_strings.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "keeper/store/object_manager.h"

namespace dw::calcdlg {

namespace {

// Holds the state and checks of two calculation dialogs, with helpers for stepping through route
// numbers. CalcMessForm is filled by its opener, completed by Open and checked by OnOK.
// CalcScanForm reads the web record when constructed, lends its warning settings to a CalcMessForm
// and takes them back, and writes to the record in Calculate. A false result from OnOK or
// Calculate means the dialog stays open, and for a rejected field the message comes first and the
// focus hook is then called with one of these control numbers.
constexpr int32_t kRouteCombo = 10044;
constexpr int32_t kLogFileEdit = 10790;
constexpr int32_t kTempCoverEdit = 10006;

// The stored integer of a text as the dialogs read it: leading digits, else 0.
bool StoredInt(const std::wstring& text, int32_t& value) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    // Trailing characters are accepted, so "12abc" gives 12. Text without a leading number, or a
    // number too large for an int, throws, and value then keeps what the caller put in it.
    value = std::stoi(text, &used);
    return used > 0;
  } catch (...) {
    return false;
  }
}

}  // namespace

uint32_t CalcModeStringId(const std::wstring& state) {
  int32_t value = 0;
  if (!StoredInt(state, value)) return IDS_MODE_UNKNOWN;
  if (value < 0) return IDS_MODE_UNACCOUNTED;
  // The six success and error texts must keep consecutive ids: state 4 gives IDS_MODE_FIRST + 3,
  // which is 2804.
  if (value >= 1 && value <= 6) return IDS_MODE_FIRST + static_cast<uint32_t>(value - 1);
  return IDS_MODE_UNKNOWN;
}

std::vector<std::wstring> WebRouteNumbers(const CObjectManager& store, int32_t webId) {
  std::vector<std::wstring> numbers;
  IdList routes;
  if (!store.GetRouteIdList(webId, routes)) return numbers;
  numbers.reserve(routes.size());
  // An id without a route object is passed over, so the result can be shorter than the id list.
  for (const int32_t id : routes)
    if (const CRoute* route = store.GetRouteObjectOriginal(id)) numbers.push_back(route->GetSubAttribute(L"routenum"));
  return numbers;
}

std::vector<std::wstring> SortedRouteNumbers(std::vector<std::wstring> numbers) {
  // Sorting comes first because unique removes only neighbouring duplicates, and the look-ups
  // below search by halves. The order is that of characters, so "10" stands before "2".
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

// Only the sign of step counts, and sorted must come from SortedRouteNumbers. With "10" and "20"
// in the list, the text "15" steps down to "20" and up to "10".
std::wstring SteppedRouteNumber(const std::vector<std::wstring>& sorted, const std::wstring& text, int step) {
  if (sorted.empty() || step == 0) return text;
  if (step > 0) {
    // upper_bound passes over a number equal to the text, so Down from "10" reaches "20" and does
    // not stay where it is.
    const auto after = std::upper_bound(sorted.begin(), sorted.end(), text);
    return after == sorted.end() ? sorted.back() : *after;
  }
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), text);
  return at == sorted.begin() ? sorted.front() : *std::prev(at);
}

std::vector<std::wstring> RouteNumbersStartingWith(const std::vector<std::wstring>& sorted,
                                                   const std::wstring& prefix, size_t most) {
  std::vector<std::wstring> found;
  if (prefix.empty()) return found;
  // In sorted order the numbers sharing a prefix stand together, so the loop can stop at the first
  // that differs. For "1" in "1", "10", "12", "2" with most at 2 the result is "1" and "10".
  for (auto it = std::lower_bound(sorted.begin(), sorted.end(), prefix);
       it != sorted.end() && found.size() < most && it->compare(0, prefix.size(), prefix) == 0; ++it)
    found.push_back(*it);
  return found;
}

// ---- CalcMessForm ---------------------------------------------------------------------------

CalcMessForm::CalcMessForm(CObjectManager& store, int32_t webId, Kind kind)
    : m_store(store), m_webId(webId), m_kind(kind) {}

void CalcMessForm::Open(const std::wstring& defaultLogFile) {
  showWarnings = (warningFlags & kShowWarnings) != 0;
  // A name the opener has set is kept, so the default does not replace an earlier choice.
  if (logFile.empty()) logFile = defaultLogFile;
  if (m_kind == Reverse) routeNumbers = WebRouteNumbers(m_store, m_webId);
  webName.clear();
  if (m_webId > 0)
    if (const CWeb* web = m_store.GetWebObjectOriginal(m_webId)) webName = web->GetSubAttribute(L"webname");
}

bool CalcMessForm::OnOK() {
  // The other bits of the flags are the engine's message classes; this dialog keeps only one.
  warningFlags = showWarnings ? kShowWarnings : 0;
  if (m_kind == Reverse) {
    // Cleared first, so that a blank or refused route does not leave the id of an earlier OK
    // behind.
    startRouteId = 0;
    if (!startRoute.empty()) {
      const int32_t id = m_store.GetRouteIdFromRouteNum(startRoute, m_webId);
      if (id == 0) {
        ShowCalcMessage(FormatCalcString(IDS_ROUTE_NOT_FOUND, startRoute));
        // The hook is optional, and calling an empty std::function would throw.
        if (m_focus) m_focus(kRouteCombo);
        return false;
      }
      startRouteId = id;
    }
  }
  if (logFlag && logFile.empty()) {
    ShowCalcMessage(LoadCalcString(IDS_OUTPUT_FILE_MISSING), MsgIcon::Warning);
    if (m_focus) m_focus(kLogFileEdit);
    return false;
  }
  return true;
}

// ---- CalcScanForm ---------------------------------------------------------------------------

CalcScanForm::CalcScanForm(CObjectManager& store, int32_t webId) : m_store(store), m_webId(webId) {
  // Without a web the form still opens, with the unknown mode text and the other members at their
  // defaults.
  const CWeb* web = store.GetWebObjectOriginal(webId);
  if (web == nullptr) {
    modeText = LoadCalcString(IDS_MODE_UNKNOWN);
    return;
  }
  int32_t flags = 0;
  // An unreadable flag leaves warningFlags at -1, in which the bit for showing warnings is set.
  if (StoredInt(web->GetSubAttribute(L"wbcalflg"), flags)) warningFlags = flags;
  webName = web->GetSubAttribute(L"webname");
  lastDate = web->GetSubAttribute(L"wblstdate");
  lastTime = web->GetSubAttribute(L"wblsttime");
  modeText = LoadCalcString(CalcModeStringId(web->GetSubAttribute(L"wbcalsta")));
  routeNumbers = WebRouteNumbers(store, webId);
  tempCoverText = FormatW(L"%.15g", web->GetSubAttributeDouble(L"wbtempcv", 0.0));
  infiltrationEnabled = web->GetDisposalType() == 2;
  // A stored flag counts only where the box is enabled; otherwise the box opens unchecked and
  // Calculate writes "0".
  infiltration = infiltrationEnabled && web->GetSubAttributeInt(L"wbpeneflg", 0) != 0;
}

// Hands out a separate form with copies of the three values, so nothing changes here until
// TakeWarningSettings is called. The caller still has to call Open, which derives showWarnings
// from the flags.
CalcMessForm CalcScanForm::WarningSettings() const {
  CalcMessForm settings(m_store, m_webId, CalcMessForm::WarningSettings);
  settings.warningFlags = warningFlags;
  settings.logFlag = logFlag;
  settings.logFile = logFile;
  return settings;
}

void CalcScanForm::TakeWarningSettings(const CalcMessForm& settings) {
  // The check box itself is not read here; OnOK must have folded it into the flags before.
  warningFlags = settings.warningFlags;
  logFlag = settings.logFlag;
  logFile = settings.logFile;
}

bool CalcScanForm::Calculate() {
  CWeb* web = m_store.GetWebObjectOriginal(m_webId);
  if (web == nullptr) return false;
  // The cover field is read (whole, full-width digits taken) only while it is used, before
  // anything is written: a disabled field's text is not looked at.
  double cover = 0;
  // An unused cover stands in as 0.0, so it passes the check below whatever its field contains.
  const std::optional<double> typedCover = useTempCover ? TypedFieldReal(tempCoverText) : std::optional<double>(0.0);
  if (typedCover) cover = *typedCover;
  if (!typedCover) {
    ShowCalcMessage(FormatCalcString(IDS_NOT_A_NUMBER, LoadCalcString(IDS_TEMP_COVER)));
    if (m_focus) m_focus(kTempCoverEdit);
    return false;
  }
  // Written before the route check, so that it stays even when the dialog is then cancelled.
  web->WriteSubAttribute(L"wbcalflg", FormatW(L"%d", warningFlags));
  if (partial) {
    // The route is looked up before the partial flag is written, so a refused number leaves the
    // previous flag and start route in the record. A full run clears the flag alone and leaves the
    // stored start route id as it was.
    const int32_t routeId = m_store.GetRouteIdFromRouteNum(startRoute, m_webId);
    if (routeId == 0) {
      ShowCalcMessage(FormatCalcString(IDS_ROUTE_NOT_FOUND, startRoute));
      if (m_focus) m_focus(kRouteCombo);
      return false;
    }
    web->WriteSubAttribute(L"wbbubunflg", L"1");
    web->WriteSubAttribute(L"wbbubunstid", FormatW(L"%d", routeId));
  } else {
    web->WriteSubAttribute(L"wbbubunflg", L"0");
  }
  if (useTempCover) {
    web->WriteSubAttribute(L"wbtempcvflg", L"1");
    web->WriteSubAttribute(L"wbtempcv", FormatW(L"%.*f", 13, cover));
  } else {
    // Only the flag is written, so the last cover value stays in the record and is shown when the
    // dialog opens again.
    web->WriteSubAttribute(L"wbtempcvflg", L"0");
  }
  web->WriteSubAttribute(L"wbpeneflg", infiltration && infiltrationEnabled ? L"1" : L"0");
  return true;
}

}  // namespace dw::calcdlg
