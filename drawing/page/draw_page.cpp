/*
 * Holds the entities of a drawing page, looks up the format, pens and fonts it is drawn with, and
 * reports what is missing. Entities arrive through AddEnt or AppendDrawEnt, and FinishEntities
 * then gives each its pen and rectangle. ReadFormat fills the record lists from the store, which
 * the pen and font lookups search. The ErrOut functions show a message and keep the first one in
 * m_buildFailure, from which DescribeBuildFailure words the reason for a failed build. The support
 * path is one value for the whole process, guarded by a mutex.
 */
#include "drawing/page/draw_page.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <mutex>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/ent_text.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/support_dir.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"

namespace {

std::mutex g_supportMutex;
// Created on first use, so it does not depend on the order in which static objects are set up.
// Callers must hold g_supportMutex while they use the reference.
std::wstring& SupportPath() {
  static std::wstring path;
  return path;
}

}  // namespace

CProfileDrawPage::CProfileDrawPage(CObjectManager* store) : m_store(store) { ReadFormat(); }

CProSimEx& CProfileDrawPage::SetupEngine() {
  // Created on the first request; later calls return the same engine for as long as the page holds
  // it.
  if (!m_pProSimEx) m_pProSimEx = std::make_unique<CProSimEx>();
  return *m_pProSimEx;
}

CProfileDrawPage::~CProfileDrawPage() = default;

CProfileEntBase* CProfileDrawPage::GetEntDat(int index) const {
  return index >= 0 && index < GetEntSize() ? m_entities[static_cast<size_t>(index)].get() : nullptr;
}

// The page takes ownership and the result is the entity's index. The entity must not be null,
// since FinishEntities uses the entries without a test.
int CProfileDrawPage::AddEnt(std::unique_ptr<CProfileEntBase> entity) {
  m_entities.push_back(std::move(entity));
  return GetEntSize() - 1;
}

int CProfileDrawPage::AppendDrawEnt(std::vector<std::unique_ptr<CProfileEntBase>>& entities) {
  const int first = GetEntSize();
  for (auto& entity : entities) m_entities.push_back(std::move(entity));
  entities.clear();
  // The index of the first entity added. For an empty list it equals the page's size and names no
  // entity.
  return first;
}

std::vector<std::unique_ptr<CProfileEntBase>> CProfileDrawPage::RemoveDrawEnt(int index, int count) {
  std::vector<std::unique_ptr<CProfileEntBase>> removed;
  if (index < 0 || count <= 0 || index >= GetEntSize()) return removed;
  const auto first = m_entities.begin() + index;
  // The count is cut to what is there: with 10 entities, index 7 and count 5 remove three.
  // Ownership passes to the caller, and the entities behind the gap move down to lower indexes.
  const auto last = first + std::min(count, GetEntSize() - index);
  for (auto it = first; it != last; ++it) removed.push_back(std::move(*it));
  m_entities.erase(first, last);
  return removed;
}

std::vector<std::unique_ptr<CProfileEntBase>> CProfileDrawPage::TakeAllEnt() {
  std::vector<std::unique_ptr<CProfileEntBase>> taken(std::make_move_iterator(m_entities.begin()),
                                                      std::make_move_iterator(m_entities.end()));
  // The moves leave null pointers behind, so the list has to be emptied.
  m_entities.clear();
  return taken;
}

int CProfileDrawPage::GetDrawEntType(int index) const {
  const CProfileEntBase* entity = GetEntDat(index);
  return entity ? entity->GetType() : 0;
}

// Call this once the entities are in place; the pen table is built once per call and serves all of
// them. Texts get an extra step between pen and rectangle.
void CProfileDrawPage::FinishEntities() {
  const CProfilePenTable pens(m_store);
  for (auto& entity : m_entities) {
    entity->ApplyPen(pens);
    if (auto* text = dynamic_cast<CProfileEntText*>(entity.get())) text->SetRectPos();
    entity->UpdateRect();
  }
}

void CProfileDrawPage::ReadFormat() {
  // Everything is dropped before the store is tested, so a second call replaces the lists and a
  // page without a store ends with none. The lists hold plain pointers to the store's records,
  // which must outlive their use here.
  m_format = nullptr;
  m_pens.clear();
  m_fonts.clear();
  if (m_store == nullptr) return;
  m_format = m_store->GetDrawformdatObjectOriginal();
  dw::IdList ids;
  if (m_store->GetDrawpendatIdList(ids))
    for (int32_t id : ids)
      if (const CDrawpendat* pen = m_store->GetDrawpendatObjectOriginal(id)) m_pens.push_back(pen);
  // The id list is used again; without clearing it, pen ids could be looked up as fonts.
  ids.clear();
  if (m_store->GetDrawfontdatIdList(ids))
    for (int32_t id : ids)
      if (const CDrawfontdat* font = m_store->GetDrawfontdatObjectOriginal(id)) m_fonts.push_back(font);
}

const CDrawpendat* CProfileDrawPage::FindPen(DrawPenType type) const {
  // The first record of the type wins, and a record without the attribute counts as type 0.
  for (const CDrawpendat* pen : GetPenList())
    if (pen->GetSubAttributeInt(L"dpdtype", 0) == type) return pen;
  return nullptr;
}

int CProfileDrawPage::GetDrawFont(DrawFontType type, CProfileFontDat& font) const {
  // When the page has a format of its own, only its own font list counts: a type missing there
  // gives 0 without a look at the store's fonts.
  if (m_pDrawformdat != nullptr) {
    for (const auto& record : m_listDrawfont) {
      if (record->GetSubAttributeInt(L"dfttype", 0) != type) continue;
      font.SetDrawFontDat(m_pDrawformdat, record.get());
      return 1;
    }
    return 0;
  }
  for (const CDrawfontdat* record : m_fonts) {
    if (record->GetSubAttributeInt(L"dfttype", 0) != type) continue;
    font.SetDrawFontDat(m_format, record);
    return 1;
  }
  return 0;
}

int CProfileDrawPage::RequireDrawFont(DrawFontType type, CProfileFontDat& font) const {
  if (GetDrawFont(type, font) != 0) return 1;
  // Each missing type is told once per page, and not at all in check mode; the result is 0 either
  // way.
  if (!m_checkMode && std::find(m_missingFontsTold.begin(), m_missingFontsTold.end(), type) == m_missingFontsTold.end()) {
    m_missingFontsTold.push_back(type);
    const std::wstring text = dw::drawing::ReplaceArgument(
        dw::drawing::LoadDrawingString(dw::drawing::IDS_FONT_NOT_DEFINED), std::to_wstring(type));
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(dw::FormatW(L"ERR(%d):%ls", static_cast<int>(dw::drawing::IDS_FONT_NOT_DEFINED), text.c_str()));
  }
  return 0;
}

bool CProfileDrawPage::GetDrawPen(const std::vector<const CDrawpendat*>& pens, DrawPenType type, int* penNo,
                                  DrawPenType* penType) {
  // The outputs are preset, so a caller that ignores a false result still has pen 1. A record that
  // is found but has no pen attribute gives 0 instead.
  if (penNo) *penNo = 1;
  if (penType) *penType = type;
  for (const CDrawpendat* pen : pens) {
    if (pen->GetSubAttributeInt(L"dpdtype", 0) != type) continue;
    if (penNo) *penNo = pen->GetSubAttributeInt(L"dpdpen", 0);
    return true;
  }
  return false;
}

bool CProfileDrawPage::GetDrawPen(DrawPenType type, int* penNo, DrawPenType* penType) const {
  return GetDrawPen(GetPenList(), type, penNo, penType);
}

// A missing pen is reported, yet drawing can go on with pen 1.
int CProfileDrawPage::PenNumber(DrawPenType type) const {
  int pen = 1;
  if (!GetDrawPen(type, &pen, nullptr)) ErrOutPen(type);
  return pen;
}

// Mode 0 rounds to the nearest unit, 1 down, 2 up; another mode returns the value as it is. With
// two digits, 2.345 becomes 2.35 in mode 0, 2.346 becomes 2.34 in mode 1 and 2.341 becomes 2.35 in
// mode 2. The extra 0.0001 absorbs binary error, so a value stored just below 2.35 is not cut to
// 2.34. Digits of 0 or less round to whole numbers, and floor takes negative values towards minus
// infinity.
double CProfileDrawPage::FRoundCol(double value, int digits, int mode) {
  static const double kOffset[3] = {0.5001, 0.0001, 0.9999};
  if (mode < 0 || mode > 2) return value;
  const double unit = digits > 0 ? std::pow(10.0, -digits) : 1.0;
  return std::floor((value + unit * kOffset[mode]) / unit) * unit;
}

double CProfileDrawPage::CalcRevision(double value, double revision, int operation, int digits, int mode) const {
  double result = value;
  switch (operation) {
    case 0: result = value + revision; break;
    case 1: result = value - revision; break;
    case 2: result = value * revision; break;
    case 3:
      if (revision == 0.0) {
        // A division by 0 would print "inf" or "nan": the value is drawn uncorrected.
        if (!m_revisionZeroReported) {
          m_revisionZeroReported = true;
          ErrOut(dw::drawing::IDS_PAGE_REVISION_ZERO);
        }
      } else {
        result = value / revision;
      }
      break;
    default: break;
  }
  // Rounding applies to uncorrected values and unknown operations too. 12.5 times 1.1 is 13.75,
  // which with one digit and mode 1 gives 13.7.
  return FRoundCol(result, digits, mode);
}

std::wstring CProfileDrawPage::DescribeBuildFailure() const {
  // A part of the page that names no span (the body's laterals, say) may still have been stopped
  // by a span whose calculation cannot be set up: the page's rows are asked.
  if (!m_buildFailure.message.empty()) NoteUnpreparedSpan();
  const CSpan* span = m_store && m_buildFailure.span != 0 ? m_store->GetSpanObjectOriginal(m_buildFailure.span) : nullptr;
  // Without a span to name, the stored message is the whole answer, which may be empty.
  if (span == nullptr) return m_buildFailure.message;
  const CRoute* route = m_store->GetRouteObjectOriginal(static_cast<int32_t>(span->GetRouteId()));
  const std::wstring method = span->GetSubAttribute(L"calcstylename");
  // The reason depends on the span's method name: empty means none was chosen, otherwise the name
  // is put into the text.
  const std::wstring why =
      method.empty() ? dw::drawing::LoadDrawingString(dw::drawing::IDS_BUILD_SPAN_NO_METHOD)
                     : dw::drawing::ReplaceArgument(dw::drawing::LoadDrawingString(dw::drawing::IDS_BUILD_SPAN_NOT_SET_UP), method);
  return dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(dw::drawing::IDS_BUILD_FAILED_SPAN),
                                       {route ? route->GetSubAttribute(L"routenum") : std::wstring(),
                                        span->GetSubAttribute(L"spno"), m_buildFailure.message + L" " + why});
}

void CProfileDrawPage::ErrOut(uint32_t id) const { ErrOut(id, dw::drawing::LoadDrawingString(id)); }

void CProfileDrawPage::ErrOut(uint32_t id, const std::wstring& text) const {
  const std::wstring message = dw::FormatW(L"ERR(%d):%ls", static_cast<int>(id), text.c_str());
  // The first message is kept, as later ones may only follow from it; each is still shown.
  if (m_buildFailure.message.empty()) m_buildFailure.message = text;
  if (m_application == CALLAPP_MAIN || m_application == CALLAPP_LAYOUTER) {
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(message);
  } else {
    dw::GetUserInterface().MessageBox(message, L"", dw::MsgButtons::Ok, dw::MsgIcon::Information,
                                      dw::MsgResult::Ok);
  }
}

void CProfileDrawPage::ErrOut1(uint32_t id, const std::wstring& arg, bool withCode) const {
  const std::wstring pattern = dw::drawing::LoadDrawingString(id);
  std::wstring text;
  // Only "%1" is replaced; "%2" and the like stay as they stand.
  for (size_t i = 0; i < pattern.size(); ++i) {
    // The argument is appended without being scanned again, so a "%1" inside it stays as text.
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L'1') {
      text += arg;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  if (withCode) {
    ErrOut(id, text);
    return;
  }
  // Takes the same course as ErrOut, but shows the text without the "ERR(n):" prefix.
  if (m_buildFailure.message.empty()) m_buildFailure.message = text;
  if (m_application == CALLAPP_MAIN || m_application == CALLAPP_LAYOUTER) {
    dw::IMessageOutput& pane = dw::GetMessageOutput();
    pane.Beep();
    pane.ShowMessage(text);
  } else {
    dw::GetUserInterface().MessageBox(text, L"", dw::MsgButtons::Ok, dw::MsgIcon::Information, dw::MsgResult::Ok);
  }
}

// Unlike ErrOut, this leaves m_buildFailure alone: a missing pen does not count as the reason for
// a failed build.
void CProfileDrawPage::ErrOutPen(DrawPenType type) const {
  if (m_checkMode) return;
  ReportMissingPen(type);
}

void CProfileDrawPage::ReportMissingPen(DrawPenType type) {
  const std::wstring pattern = dw::drawing::LoadDrawingString(dw::drawing::IDS_PEN_NOT_DEFINED);
  const std::wstring text =
      dw::drawing::ReplaceArguments(pattern, {std::to_wstring(type), CDrawpendat::GetPentypeString(type)});
  // The pen report always goes to the message pane, whichever program drives the page.
  dw::IMessageOutput& pane = dw::GetMessageOutput();
  pane.Beep();
  pane.ShowMessage(dw::FormatW(L"ERR(%d):%ls", static_cast<int>(dw::drawing::IDS_PEN_NOT_DEFINED), text.c_str()));
}

void CProfileDrawPage::InitProgre() {
  if (!m_bProgressDlgDisp) return;
  m_pDlgProgress.reset();
  // The belt and section lists must be filled before this, as they set the range: 5 belts and 3
  // section entries give 27.
  m_nProgressMax = static_cast<int>(m_listDrawbelt.size() + m_listDrawsecinfo.size()) + 19;
  m_pDlgProgress = dw::GetUserInterface().CreateProgress(dw::drawing::LoadDrawingString(168));
  if (m_pDlgProgress) {
    m_pDlgProgress->SetRange(0, m_nProgressMax);
    m_pDlgProgress->SetText(dw::drawing::LoadDrawingString(168));
  }
  m_nProgressPos = 1;
}

int CProfileDrawPage::StepProgre() {
  // 1 means go on, so a page without a dialog never looks cancelled. 0 comes from the dialog
  // alone.
  if (!m_bProgressDlgDisp || !m_pDlgProgress) return 1;
  // The limit keeps the counter from overflowing; once it is reached the bar stands still.
  if (m_nProgressPos < INT_MAX) m_pDlgProgress->SetPos(m_nProgressPos++);
  m_pDlgProgress->PeekAndPump();
  return m_pDlgProgress->IsContinue() ? 1 : 0;
}

void CProfileDrawPage::set_support(const wchar_t* path) {
  std::lock_guard<std::mutex> lock(g_supportMutex);
  // A null path clears the stored one.
  SupportPath() = path ? path : L"";
}

std::wstring CProfileDrawPage::get_support() {
  std::lock_guard<std::mutex> lock(g_supportMutex);
  // The copy is made while the lock is held, so a later set_support does not change what the
  // caller got.
  return SupportPath();
}

std::wstring CProfileDrawPage::get_support_dir() { return dw::drawing::supportDir(get_support()); }
