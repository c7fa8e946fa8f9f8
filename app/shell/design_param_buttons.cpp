/*
 * Carries out the buttons of the design parameter dialog on the document's current web. Each
 * button reads values from the document, lets a dialog change them, and after OK writes them back
 * and sets the modified flag. A false return means the button stopped before writing back, be it
 * for a missing web, a failed read or a cancel. The buttons differ in who owns the rows: some hold
 * copies, some reach the stored spans, and some are handed over to the document.
 */
#include "app/shell/design_param_buttons.h"

#include <list>

#include "app/document/doc_strings.h"
#include "app/document/hx_doc.h"
#include "app/shell/model/shell_strings.h"
#include "base/app/user_interface.h"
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
  // A reference to a list owned elsewhere, so the guard must be declared after the object that
  // holds the list; it is then destroyed first and still finds the list alive.
  std::list<Row*>& rows;
  ~OwnedRows() {
    for (Row* row : rows) {
      // The record is reached through its row, so it has to be deleted before the row.
      delete (row->*Copy)();
      delete row;
    }
    rows.clear();
  }
};

// Fixed notation with 13 digits after the point: 0.5 is stored as "0.5000000000000".
std::wstring Decimals13(double value) { return dw::FormatW(L"%.*f", 13, value); }
const wchar_t* Flag(bool on) { return on ? L"1" : L"0"; }

}  // namespace

// The flag only chooses which dialog is shown; reading and writing back are the same for one route
// and for the batch. Without a calculation style there is nothing to choose from, so the user gets
// a message and no dialog.
bool CDesignParamButtons::RouteRows(bool batch) {
  const int32_t webId = m_doc.GetCurWebId();
  if (webId == 0) return false;
  std::wstring names;
  m_doc.GetCalcStyleNameList(webId, names);
  if (names.empty()) {
    dw::GetUserInterface().MessageBox(dw::doc::LoadDocString(dw::doc::IDS_NO_CALC_STYLE),
                                      dw::shell::LoadShellString(dw::shell::IDS_INFORMATION), dw::MsgButtons::Ok,
                                      dw::MsgIcon::Information, dw::MsgResult::Ok);
    return false;
  }
  // The rows borrow the span copies; both lists are freed here whatever the answer.
  std::vector<std::unique_ptr<CHxRouteCalcData>> rows;
  std::vector<std::unique_ptr<CSpan>> spans;
  if (!m_doc.GetRouteCalcDataList(webId, rows, spans)) return false;
  if (!(batch ? m_dialogs.WebCalc(names, rows) : m_dialogs.RouteCalc(names, rows))) return false;
  // The rows still point to the span copies here, so both vectors must live until this call is
  // done.
  m_doc.SetRouteCalcDataList(rows);
  m_doc.SetModifiedFlag();
  return true;
}

bool CDesignParamButtons::RouteUnit() { return RouteRows(false); }
bool CDesignParamButtons::Batch() { return RouteRows(true); }

bool CDesignParamButtons::MinCovering() {
  const int32_t webId = m_doc.GetCurWebId();
  if (webId == 0) return false;
  std::vector<std::unique_ptr<CHxMinCoverData>> rows;
  if (!m_doc.GetMinCoverDataList(webId, rows)) return false;
  if (!m_dialogs.MinCover(rows)) return false;
  // The rows hold the stored spans themselves.
  for (const auto& row : rows) {
    // These writes go straight into the stored spans, so no separate call hands the rows back. A
    // row without a span is passed over and the others are still written.
    CSpan* span = row->GetSpanObject();
    if (span == nullptr) continue;
    span->WriteSubAttribute(L"spmincover", Decimals13(row->GetMinCover()));
    span->WriteSubAttribute(L"spcoverflg", dw::FormatW(L"%d", row->GetSpcoverflg()));
  }
  m_doc.SetModifiedFlag();
  return true;
}

bool CDesignParamButtons::Subsidy() {
  const int32_t webId = m_doc.GetCurWebId();
  CObjectManager* store = m_doc.GetObjectManager();
  if (webId == 0 || store == nullptr) return false;
  CHxAidData data;
  if (!m_doc.GetAidData(webId, data)) return false;
  if (!m_dialogs.Aid(data)) return false;
  // The web is looked up only after the dialog has closed, so no pointer to it is held while the
  // user works. If it is no longer found, nothing is written.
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

bool CDesignParamButtons::SplitSpan() {
  const int32_t webId = m_doc.GetCurWebId();
  CObjectManager* store = m_doc.GetObjectManager();
  if (webId == 0 || store == nullptr) return false;
  CSpanDivData data;
  // The guard stands before the read, so rows from a read that fails halfway are freed as well.
  OwnedRows<CSpanDivDataRec, CDivideSpanRec, &CSpanDivDataRec::GetDivideSpanRecObject> owned{
      data.GetData()};
  if (!m_doc.GetSpanDivData(webId, data)) return false;
  if (!m_dialogs.SpanDiv(data)) return false;
  CWeb* web = store->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  web->WriteSubAttribute(L"divspanflg", Flag(data.GetSpanDivFlag()));
  web->WriteSubAttribute(L"divspanmaxleng", Decimals13(data.GetMaxInterval()));
  m_doc.SetSpanDivData(webId, data.GetData());
  m_doc.SetModifiedFlag();
  return true;
}

bool CDesignParamButtons::DropPipe() {
  const int32_t webId = m_doc.GetCurWebId();
  CObjectManager* store = m_doc.GetObjectManager();
  if (webId == 0 || store == nullptr) return false;
  CSubSectData data;
  // The same ownership as in SplitSpan: on a cancel or a missing web the guard frees the rows, and
  // after SetSubSectData it finds the list empty.
  OwnedRows<CSubSectDataRec, CSubSecRec, &CSubSectDataRec::GetSubSecRecObject> owned{data.GetData()};
  if (!m_doc.GetSubSectData(webId, data)) return false;
  if (!m_dialogs.SubSect(data)) return false;
  CWeb* web = store->GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  web->WriteSubAttribute(L"wbsubsecflg", Flag(data.GetSubSectFlag()));
  web->WriteSubAttribute(L"wbsubsecmax", Decimals13(data.GetSubSectDiameter()));
  m_doc.SetSubSectData(webId, data.GetData());
  m_doc.SetModifiedFlag();
  return true;
}
