// The design-parameter dialog's buttons: each reads the web's rows, opens its sub-dialog and writes
// the rows back on OK.
#include "app/calcdialogs/design_param_buttons.h"

#include <list>

#include "app/calcdialogs/calc_strings.h"
#include "app/document/doc_calc.h"
#include "base/text/format.h"
#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_route_calc_data.h"
#include "entities/holder/hx_span_lists.h"
#include "entities/method/hx_calc.h"
#include "keeper/store/object_manager.h"

namespace {

// The rows a parameter read hands out, with the record copies they hold, until the document
// takes them (it frees and empties the list) or the dialog is cancelled.
template <class Row, class Record, Record* (Row::*Copy)()>
struct OwnedRows {
  // Refers to the list inside the caller's data object, so that object has to be declared first
  // and destroyed last.
  std::list<Row*>& rows;
  ~OwnedRows() {
    for (Row* row : rows) {
      // The record copy can be reached only through its row, so it is deleted before the row is.
      delete (row->*Copy)();
      delete row;
    }
    // The list outlives this guard; emptying it leaves no dangling pointers behind for its owner.
    // After the document has taken the rows the list is empty and the loop does nothing.
    rows.clear();
  }
};

// Fixed notation with 13 decimals, so 1.5 is stored as "1.5000000000000".
std::wstring Decimals13(double value) { return dw::FormatW(L"%.*f", 13, value); }
const wchar_t* Flag(bool on) { return on ? L"1" : L"0"; }

}  // namespace

// Shared by "Route unit" and "Batch", which differ only in the sub-dialog that gets the rows.
// False covers no current web, no calculation style, a failed read and Cancel alike; in each of
// these cases the document is left unmarked.
bool CDesignParamButtons::RouteRows(bool batch) {
  const int32_t webId = m_doc.GetCurWebId();
  if (webId == 0) return false;
  std::wstring names;
  m_doc.Calc().GetCalcStyleNameList(webId, names);
  if (names.empty()) {
    dw::calcdlg::ShowCalcMessage(dw::calcdlg::LoadCalcString(dw::calcdlg::IDS_NO_CALC_STYLE),
                                 dw::MsgIcon::Information);
    return false;
  }
  // The rows borrow the span copies; both lists are freed here whatever the answer.
  std::vector<std::unique_ptr<CHxRouteCalcData>> rows;
  std::vector<std::unique_ptr<CSpan>> spans;
  if (!m_doc.Calc().GetRouteCalcDataList(webId, rows, spans)) return false;
  // Both dialogs edit the row objects in place, so returning here discards the edits together with
  // the local lists.
  if (!(batch ? m_dialogs.WebCalc(names, rows) : m_dialogs.RouteCalc(names, rows))) return false;
  m_doc.Calc().SetRouteCalcDataList(rows);
  m_doc.SetModifiedFlag();
  return true;
}

bool CDesignParamButtons::RouteUnit() { return RouteRows(false); }
bool CDesignParamButtons::Batch() { return RouteRows(true); }

bool CDesignParamButtons::MinCovering() {
  const int32_t webId = m_doc.GetCurWebId();
  if (webId == 0) return false;
  std::vector<std::unique_ptr<CHxMinCoverData>> rows;
  if (!m_doc.Calc().GetMinCoverDataList(webId, rows)) return false;
  if (!m_dialogs.MinCover(rows)) return false;
  // The rows hold the stored spans themselves.
  for (const auto& row : rows) {
    // A row without a span has nowhere to store its cover and is passed over; the remaining rows
    // are still written.
    CSpan* span = row->GetSpanObject();
    if (span == nullptr) continue;
    span->WriteSubAttribute(L"spmincover", Decimals13(row->GetMinCover()));
    span->WriteSubAttribute(L"spcoverflg", dw::FormatW(L"%d", row->GetSpcoverflg()));
  }
  m_doc.SetModifiedFlag();
  return true;
}

// The settings are edited in a local CHxAidData, and the web record is written only after OK.
bool CDesignParamButtons::Subsidy() {
  const int32_t webId = m_doc.GetCurWebId();
  CObjectManager* store = m_doc.GetObjectManager();
  if (webId == 0 || store == nullptr) return false;
  CHxAidData data;
  if (!m_doc.Calc().GetAidData(webId, data)) return false;
  if (!m_dialogs.Aid(data)) return false;
  // Looked up after the dialog has closed, so no record pointer is held while it is open. A web
  // that can no longer be found ends the command with nothing written.
  CWeb* web = store->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  web->WriteSubAttribute(L"aidflg", Flag(data.GetAidFlag()));
  web->WriteSubAttribute(L"aidinareaflg", Flag(data.GetAidInAreaFlag()));
  web->WriteSubAttribute(L"aidfai", Decimals13(data.GetAidFai()));
  web->WriteSubAttribute(L"aidqr", Decimals13(data.GetAidQr()));
  web->WriteSubAttribute(L"aidarea", Decimals13(data.GetAidArea()));
  m_doc.SetModifiedFlag();
  return true;
}

namespace {

// The split-span and drop-pipe buttons: rows of records under a flag and a value of the web.
template <class Data, class Row, class Record>
struct RowButton {
  // Member pointers for the steps in which the two buttons differ; RunRowButton calls them in the
  // order get, dialog, flag and value, set.
  bool (dw::doc::CDocCalc::*get)(int32_t, Data&) const;
  bool (IDesignParamDialogs::*dialog)(Data&);
  bool (Data::*flag)();
  double (Data::*value)();
  // Attribute names on the web record: the flag is stored as "1" or "0", the value with 13
  // decimals.
  const wchar_t* flagKey;
  const wchar_t* valueKey;
  bool (dw::doc::CDocCalc::*set)(int32_t, std::list<Row*>&);
};

// Copy names the row method that returns the record copy to free. It does not appear in the
// parameters and cannot be deduced, so callers spell out the template arguments.
template <class Data, class Row, class Record, Record* (Row::*Copy)()>
bool RunRowButton(dw::doc::CHxDoc& doc, IDesignParamDialogs& dialogs, const RowButton<Data, Row, Record>& button) {
  const int32_t webId = doc.GetCurWebId();
  CObjectManager* store = doc.GetObjectManager();
  if (webId == 0 || store == nullptr) return false;
  Data data;
  // Declared after data and therefore destroyed before it, while the list still exists. Set up
  // before the read, it also frees rows left by a read that fails halfway, by Cancel or by a
  // missing web.
  OwnedRows<Row, Record, Copy> owned{data.GetData()};
  if (!(doc.Calc().*button.get)(webId, data)) return false;
  if (!(dialogs.*button.dialog)(data)) return false;
  CWeb* web = store->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  // The web's own flag and value are written first, then the rows are handed over, and the
  // modified mark comes last.
  web->WriteSubAttribute(button.flagKey, Flag((data.*button.flag)()));
  web->WriteSubAttribute(button.valueKey, Decimals13((data.*button.value)()));
  (doc.Calc().*button.set)(webId, data.GetData());
  doc.SetModifiedFlag();
  return true;
}

}  // namespace

bool CDesignParamButtons::SplitSpan() {
  // The table holds only constants and member pointers, so one static copy serves every call.
  static const RowButton<CSpanDivData, CSpanDivDataRec, CDivideSpanRec> button{
      &dw::doc::CDocCalc::GetSpanDivData, &IDesignParamDialogs::SpanDiv,    &CSpanDivData::GetSpanDivFlag,
      &CSpanDivData::GetMaxInterval,     L"divspanflg",                   L"divspanmaxleng",
      &dw::doc::CDocCalc::SetSpanDivData};
  return RunRowButton<CSpanDivData, CSpanDivDataRec, CDivideSpanRec, &CSpanDivDataRec::GetDivideSpanRecObject>(
      m_doc, m_dialogs, button);
}

bool CDesignParamButtons::DropPipe() {
  static const RowButton<CSubSectData, CSubSectDataRec, CSubSecRec> button{
      &dw::doc::CDocCalc::GetSubSectData, &IDesignParamDialogs::SubSect, &CSubSectData::GetSubSectFlag,
      &CSubSectData::GetSubSectDiameter, L"wbsubsecflg",                L"wbsubsecmax",
      &dw::doc::CDocCalc::SetSubSectData};
  return RunRowButton<CSubSectData, CSubSectDataRec, CSubSecRec, &CSubSectDataRec::GetSubSecRecObject>(
      m_doc, m_dialogs, button);
}
