// Bands with one text at every manhole: the manhole number (type 32, prefix and suffix by new or
// existing manhole) and the manhole information (type 47, a template of node and catalogue
// values).
#include <cstdint>
#include <cwctype>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/band_drawers.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"

namespace dw::drawing {

// Returns 0 with an empty text when the store is null or does not hold the node, and 1 otherwise,
// even if the values it put in were blank. Each round copies the plain text up to a bracket and
// then replaces the bracketed name: with mholeno 12, "No.[M:MHOLENO] x" becomes "No.12 x".
int GetMholeInfoMacro(const CObjectManager* store, int32_t nodeId, const std::wstring& templ, std::wstring& text) {
  text.clear();
  const CNode* node = store != nullptr ? store->GetNodeObjectOriginal(nodeId) : nullptr;
  if (node == nullptr) return 0;
  const std::wstring code = node->GetSubAttribute(L"manholecode");
  // A code without a catalogue entry is no failure: the entry is tested for null where it is used,
  // and the name and maker then add nothing.
  const CManHole* entry = store->GetManHoleObjectOriginal(static_cast<int32_t>(store->GetManHoleId(code)));
  size_t pos = 0;
  for (;;) {
    const size_t open = templ.find(L'[', pos);
    if (open == std::wstring::npos) {
      text.append(templ, pos, std::wstring::npos);
      return 1;
    }
    text.append(templ, pos, open - pos);
    const size_t close = templ.find(L']', open);
    if (close == std::wstring::npos) {
      // An unclosed bracket: the rest is copied as it stands.
      text.append(templ, open, std::wstring::npos);
      return 1;
    }
    std::wstring token = templ.substr(open, close - open + 1);
    // The names below are compared in capitals, so "[m:mhcode]" in a template works like
    // "[M:MHCODE]".
    for (wchar_t& c : token) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    // Values are taken as stored, without trimming.
    if (token == L"[M:MHOLENO]") text += node->GetSubAttribute(L"mholeno");
    else if (token == L"[M:MHNAME]") text += entry != nullptr ? entry->GetSubAttribute(L"mhname") : std::wstring();
    else if (token == L"[M:MHCODE]") text += code;
    else if (token == L"[M:MHMAKER]") text += entry != nullptr ? entry->GetSubAttribute(L"mhmaker") : std::wstring();
    else if (token == L"[M:STATIONNO]") text += node->GetSubAttribute(L"ndstationno");
    else if (token == L"[M:NCOMMENT]") text += node->GetSubAttribute(L"ndcommentf");
    else text += token;
    // If the bracket closed the template, pos now equals its length; the next search finds nothing
    // and appends an empty tail, which is still a valid call.
    pos = close + 1;
  }
}

namespace {

// A node the walk meets but the store does not hold fails the band (its message is shown) rather
// than drawing from a record that is not there.
class CManholeBeltRun : public CBeltRun {
 public:
  CManholeBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, bool information)
      : CBeltRun(page, band, index, offset), m_information(information) {
    m_revised = false;
  }

 protected:
  bool Prepare() override {
    // Only the information band reads m_template. For the number band the same setting is the
    // prefix of new manholes, which MakeText takes straight from the settings.
    m_template = Settings().dbdftext1.empty() ? L"[M:MHCODE]" : Settings().dbdftext1;
    return true;
  }

  // Writes the upper node only and leaves the lower one to the next span or to EndRow, so a
  // manhole shared by two spans is not written twice. The text is made first, so a missing node
  // fails before any line of this span is drawn.
  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    std::wstring text;
    if (!MakeText(span.upperNode, text)) return false;
    if (!ChangePointsForLines(span)) return false;
    if (IM()) InterItemLine(row, span.x, 14);
    if (!NodeText(row, span.x, text, M(), 14, true)) return false;
    ChangePointLines(row, span);
    return true;
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    if (IM()) InterItemLine(row, span.endX, 14);
    std::wstring text;
    return MakeText(span.lowerNode, text) && NodeText(row, span.endX, text, M(), 14, true);
  }

 private:
  bool MakeText(int32_t nodeId, std::wstring& text) const {
    if (m_information) return GetMholeInfoMacro(Store(), nodeId, m_template, text) != 0;
    const CNode* node = std::as_const(*Store()).GetNodeObjectOriginal(nodeId);
    if (node == nullptr) return false;
    // 0 means new and is also the default passed to the read. A new manhole 5 with dbdftext1 "M"
    // and dbdatext1 "a" gives "M5a"; any other ndtype takes the second pair of texts.
    const bool isNew = node->GetSubAttributeInt(L"ndtype", 0) == 0;
    const CBeltDat& band = Settings();
    text = (isNew ? band.dbdftext1 : band.dbdftext2) + node->GetSubAttribute(L"mholeno") +
           (isNew ? band.dbdatext1 : band.dbdatext2);
    return true;
  }

  bool m_information;
  std::wstring m_template;
};

int DrawBeltMholeNo(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CManholeBeltRun drawer(page, band, index, offset, false);
  return drawer.Run() ? 1 : 0;
}

int DrawBeltMholeInfo(CProfileDrawPage& page, int, const CDrawbeltdat& band, int index, double offset) {
  CManholeBeltRun drawer(page, band, index, offset, true);
  return drawer.Run() ? 1 : 0;
}

const CBeltRegistration kManholeRegistrations[] = {
    {BeltTable::First, 32, &DrawBeltMholeNo},
    {BeltTable::First, 47, &DrawBeltMholeInfo},
};

}  // namespace
}  // namespace dw::drawing
