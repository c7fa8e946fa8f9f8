// The page's questions about pipe sections and nodes: a section record's dimensions, its
// section and whether that is a pressure section, whether a manhole lies inside one route, the
// texts of a section record, the size template of a catalogue record, where a drop-band text
// goes, and the figure records of a span's web.
#include <iterator>

#include "drawing/entities/text_measure.h"
#include "drawing/page/draw_page.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"

// Looks the section up by name in the given store. An output pointer may be null when the caller
// does not want that value, and on false none of the outputs has been written.
bool CProfileDrawPage::GetPipeInfo(const CObjectManager* store, const std::wstring& name, double* height,
                                   double* width, double* topThick, double* bottomThick, double* base,
                                   std::wstring* shape) {
  if (store == nullptr) return false;
  // The store's lookup clears what it is given; the caller's values stay when nothing is found.
  double h = 0, w = 0, t = 0, b = 0, s = 0;
  std::wstring kind;
  if (!store->GetPipeInfo(name, &h, &w, &t, &b, &s, kind)) return false;
  if (height) *height = h;
  if (width) *width = w;
  if (topThick) *topThick = t;
  if (bottomThick) *bottomThick = b;
  if (base) *base = s;
  if (shape) *shape = kind;
  return true;
}

bool CProfileDrawPage::GetPipeInfo(const std::wstring& name, double* height, double* width, double* topThick,
                                   double* bottomThick, double* base, std::wstring* shape) const {
  return GetPipeInfo(m_store, name, height, width, topThick, bottomThick, base, shape);
}

// Works in two steps: the name gives the section record and its shape, and the shape decides which
// key attribute of that record leads to the section's id. Returns 0 without a store or a record,
// so callers must take 0 as "no section".
int32_t CProfileDrawPage::get_sectionId(const std::wstring& name) const {
  if (m_store == nullptr) return 0;
  std::wstring shape;
  CPipeSection* record = nullptr;
  if (m_store->GetSectRecId(name, shape, &record) == 0 || record == nullptr) return 0;
  // Every shape that is none of the four is read as an egg.
  const wchar_t* key = shape == L"pipe"   ? L"pesectionkey"
                       : shape == L"cbox" ? L"cbsectionkey"
                       : shape == L"obox" ? L"obsectionkey"
                       : shape == L"ubox" ? L"ubsectionkey"
                                          : L"egsectionkey";
  return m_store->GetSectionId(record->GetSubAttribute(key));
}

// Answers 1 when the section's "seattib" is 1. An unknown name and a section that is gone give 0,
// the same answer as a section that is not a pressure one.
int CProfileDrawPage::IsPresspipe(const std::wstring& name) const {
  const int32_t id = get_sectionId(name);
  if (id == 0) return 0;
  const CSection* section = static_cast<const CObjectManager*>(m_store)->GetSectionObjectOriginal(id);
  return section != nullptr && section->GetSubAttributeInt(L"seattib", 0) == 1 ? 1 : 0;
}

// The first two spans in the store's list decide: *type is 1 when both belong to the same route,
// so spans of routes 5, 5, 7 give 1 and 5, 7, 5 give 0. With fewer than two spans it stays 0. On
// false *type is not written, so the caller must test the result first.
bool CProfileDrawPage::GetMholeType(const CObjectManager* store, int32_t nodeId, int* type) {
  dw::IdList spans;
  if (store == nullptr || !store->GetConnectALlSpanToNode(nodeId, spans)) return false;
  *type = 0;
  if (spans.size() >= 2) {
    const CSpan* first = store->GetSpanObjectOriginal(spans.front());
    const CSpan* second = store->GetSpanObjectOriginal(*std::next(spans.begin()));
    if (first && second && first->GetRouteId() == second->GetRouteId()) *type = 1;
  }
  return true;
}

bool CProfileDrawPage::GetMholeType(int32_t nodeId, int* type) const { return GetMholeType(m_store, nodeId, type); }

// The name, the page's store, support text and m_bVPipeOut choose the texts, as in the overload
// below; this one also takes a font and hands back the height and both widths.
bool CProfileDrawPage::GetSecRecText(const std::wstring& name, const CProfileFontDat& font, std::wstring& markFile,
                                     std::wstring& planeText, std::wstring& markText, double* height,
                                     double* planeWidth, double* markWidth) const {
  return get_sectrec_text_size(m_store, m_strSupport, name, font, markFile, planeText, markText, height, planeWidth,
                               markWidth, m_bVPipeOut);
}

bool CProfileDrawPage::GetSecRecText(const std::wstring& name, std::wstring& markFile, std::wstring& planeText,
                                     std::wstring& markText) const {
  return get_sectrec_draw_info(m_store, m_strSupport, name, markFile, planeText, markText, m_bVPipeOut);
}

bool CProfileDrawPage::ch_pipemacro(const std::wstring& text, int32_t recordId, const std::wstring& shape,
                                    std::wstring& out) const {
  return XRCMacroManager::ch_pipemacro(m_store, text, static_cast<uint32_t>(recordId), shape, out);
}

// Keeps the proposed place while the distance between the two text centres is at least half of
// both widths together; otherwise the text moves to exactly that distance from the previous one.
// Downstream with previous 10, proposed 12, both widths 3 and sign 1, the room is 2 and the need
// 3, so the result is 13; proposed 14 would stay. The sign must match the row's direction:
// upstream the room is counted backwards, so it takes -1 to move away from the previous text.
double CProfileDrawPage::calc_drop_text_pos(const CProfileLayoutDat& row, double proposed, double previous,
                                            double width, double previousWidth, double sign) {
  const double room = row.GetDir() == CProfileLayoutDat::LAYOUTDIR_DOWNSTREAM ? proposed - previous : previous - proposed;
  const double need = width * 0.5 + previousWidth * 0.5;
  return need > room ? previous + need * sign : proposed;
}

// One call hands over both m_pDrawfig and m_pCalcfig to be filled for the span, so the two belong
// together.
bool CProfileDrawPage::SetDrawFig(int32_t spanId) { return GetDrawFig(m_store, spanId, &m_pDrawfig, &m_pCalcfig); }
