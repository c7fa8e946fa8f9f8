// The ground-level bands: planned (type 10) and existing (type 11) ground at the manholes of each
// row and, on request, at ground-level change points and interval-text ends, optionally with the
// other ground on a second line under each value.
//
// Unlike the other level bands this one writes a row's texts first and draws its band and gap
// lines at the row's end from a cache of the positions where something stands, keyed by the
// paper x in tenths of a millimetre: a manhole and a change point at one place share one line,
// and a line where a text stands becomes two short ticks at the band's edges. A change point at
// a span's very end writes its level at the next manhole, on a line above that manhole's own.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/bands/belt_registry.h"
#include "drawing/bands/drawers/belt_run.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/record_classes.h"
#include "solver/span/span_cale.h"

namespace dw::drawing {
namespace {

class CGroundBeltRun : public CBeltRun {
 public:
  CGroundBeltRun(CProfileDrawPage& page, const CDrawbeltdat& band, int index, double offset, int type)
      : CBeltRun(page, band, index, offset, L"dfdhfig", L"dfdhmode"), m_existing(type == 11) {
    m_penTypes = {5, 6, 28, 14, 40};
    m_changeValues = true;
  }

 protected:
  bool Prepare() override {
    m_second = BandInt(L"dbdflg4") != 0;
    m_atMiddle = BandInt(L"dbdmmin") == 1;
    m_atSegments = BandInt(L"dbdkdin") == 1;
    m_points = BandInt(L"dbdgcin") != 0 || BandInt(L"dbdkdin") != 0;
    m_groups = Settings().KdGroupNumbers;
    m_revise2 = BandInt(L"dbdrevisionflg2") != 0;
    m_operation2 = BandInt(L"dbdoperation2");
    m_rounding2 = BandInt(L"dbdrounding2");
    m_revision2 = Band().GetSubAttributeDouble(L"dbdrevision2", 0);
    return std::isfinite(m_revision2) && !(m_revise2 && m_operation2 == 3 && std::fabs(m_revision2) < kBeltRunZero);
  }

  bool BeginRow(BeltRow& row) override {
    FlushLines();
    m_lastFirst.clear();
    m_carried.reset();
    m_base = row.base;
    return true;
  }

  bool DrawSpan(BeltRow& row, const BeltSpan& span) override {
    CProfileDrawPage& page = Page();
    int nodeType = 0;
    if (!UpperNodeType(span, nodeType)) return false;
    page.clear_glchangelist();
    if (m_points && !page.get_glchangelist(span.routeId, span.id)) return false;
    if (m_atSegments && !page.add_kukandata(span.id, m_groups)) return false;

    bool write = nodeType == 0 || m_atMiddle;
    if (!write && m_atSegments) {
      const int rule = page.chk_kukandata(span.previousId, span.id, m_groups);
      write = rule >= 1 && rule <= 3;
      if (write && rule != 3) m_carried.reset();
    }
    int bits = 1;
    bool written = false;
    if (write) {
      Texts own;
      if (!OwnTexts(row, span.record->GetSubAttributeDouble(m_existing ? L"oldgl" : L"newgl", 0),
                    span.record->GetSubAttributeDouble(m_existing ? L"newgl" : L"oldgl", 0), own))
        return false;
      if (m_carried) bits = 3;
      written = ManholeTexts(row, span.x, own, m_carried ? &*m_carried : nullptr);
      m_carried.reset();
    } else if (m_carried) {
      written = ManholeTexts(row, span.x, *m_carried, nullptr);
      m_carried.reset();
      bits = 3;
    }
    Cache(span.x, bits | (written ? 4 : 0));
    return !(page.is_glchpoint() || page.is_kukanpoint()) || ChangePoints(row, span);
  }

  bool EndRow(BeltRow& row, const BeltSpan& span) override {
    double first = 0, second = 0;
    if (!LowerGround(span, first, second)) return false;
    Texts own;
    if (!OwnTexts(row, first, second, own)) return false;
    const bool carried = m_carried.has_value();
    const bool written = ManholeTexts(row, span.endX, own, carried ? &*m_carried : nullptr);
    m_carried.reset();
    Cache(span.endX, (carried ? 7 : 5) | (written ? 4 : 0));
    FlushLines();
    return true;
  }

  bool Finish() override {
    FlushLines();
    if (m_atSegments) Page().free_glchangeplus();
    return true;
  }

 private:
  // A position's first-line text and its second line (empty when none).
  struct Texts {
    std::wstring first, second;
  };

  std::optional<std::wstring> SecondText(const BeltRow& row, double value) const {
    if (!std::isfinite(value)) return std::nullopt;
    return Page().FormatDrawValue(value, row.digits, row.mode, m_revise2, m_revision2, m_operation2, m_rounding2,
                                  Settings().dbdftext2, Settings().dbdatext2);
  }

  bool OwnTexts(const BeltRow& row, double first, double second, Texts& out) const {
    const std::optional<std::wstring> a = ValueText(row, first);
    if (!a) return false;
    out.first = *a;
    out.second.clear();
    if (m_second) {
      const std::optional<std::wstring> b = SecondText(row, second);
      if (!b) return false;
      out.second = *b;
    }
    return true;
  }

  // The ground after the row's last span: the next span's upper end, else the lower node's.
  bool LowerGround(const BeltSpan& span, double& first, double& second) const {
    const CObjectManager& store = *Store();
    int32_t next = 0;
    if (Store()->GetLowerSpan(span.id, next) && next != 0) {
      const CSpan* after = store.GetSpanObjectOriginal(next);
      if (after == nullptr) return false;
      first = after->GetSubAttributeDouble(m_existing ? L"oldgl" : L"newgl", 0);
      second = after->GetSubAttributeDouble(m_existing ? L"newgl" : L"oldgl", 0);
      return true;
    }
    const CNode* node = store.GetNodeObjectOriginal(span.lowerNode);
    if (node == nullptr) return false;
    first = node->GetSubAttributeDouble(m_existing ? L"ndoldgl" : L"ndnewgl", 0);
    second = node->GetSubAttributeDouble(m_existing ? L"ndnewgl" : L"ndoldgl", 0);
    return true;
  }

  // The texts at a manhole as one block, a carried row above them; true when written. The block
  // keeps clear of the text before it (its edge may touch it: no tolerance here).
  bool ManholeTexts(BeltRow& row, double x, const Texts& own, const Texts* carried) {
    std::vector<std::wstring> texts, seconds;
    if (carried != nullptr) texts.push_back(carried->first), seconds.push_back(carried->second);
    texts.push_back(own.first), seconds.push_back(own.second);
    const double width = Page().GetTextDrawWid(&Settings(), texts, seconds);
    double centre = x;
    if (row.previousWidth >= 0 && (centre - row.previousCentre) * row.dir <= (row.previousWidth + width) / 2)
      centre = row.previousCentre + (row.previousWidth + width) / 2 * row.dir;
    row.previousCentre = centre;
    CProfileDrawPage::EntArray made;
    const bool written = CProfileDrawPage::DrawMholeText(&Settings(), {x, row.base}, {centre, row.base}, texts, seconds,
                                                         Pen(28) != 0, 28, false, 14, made);
    Page().AppendDrawEnt(made);
    if (written) row.previousWidth = width, m_lastFirst = own.first;
    return written;
  }

  bool ChangePoints(BeltRow& row, const BeltSpan& span) {
    CSpanCale cale;
    if (!SetUpSpan(cale, span.id)) return false;
    CProfileDrawPage& page = Page();
    const int other = m_existing ? 0 : 1;
    const int filter = m_existing ? 2 : 1;
    const int planned = Pen(5), existing = Pen(6), own = m_existing ? existing : planned;
    double x = span.x, previous = 0, distance = 0, level = 0;
    int32_t id = 0;
    int kind = 0;
    for (;;) {
      const bool more = m_atSegments ? page.get_nextglchangeplus(filter, 1, false, &distance, &level, &id, &kind)
                                     : page.get_nextglchange(filter, false, &distance, &level, &id, &kind);
      if (!more) break;
      std::optional<double> second;
      if (m_second && (kind == other || kind == 2)) second = level;
      const double step = (distance - previous) * 1000 / Scale() * row.dir;
      if (kind == other) {
        x += step, previous = distance;
        continue;
      }
      if (kind == 3) {
        double a = 0, b = 0;
        const bool found = m_existing ? (cale.getSpanOldGlPt(distance, 0, &a, 0, kBeltRunZero) != 0 &&
                                         cale.getSpanNewGlPt(distance, 0, &b, 0, kBeltRunZero) != 0)
                                      : (cale.getSpanNewGlPt(distance, 0, &a, 0, kBeltRunZero) != 0 &&
                                         cale.getSpanOldGlPt(distance, 0, &b, 0, kBeltRunZero) != 0);
        if (!found) return false;
        level = a;
        if (m_second) second = b;
      }
      x += step, previous = distance;
      const bool passes = kind == 0 ? planned != 0 : kind == 1 ? existing != 0 : kind == 2 ? own != 0 : true;
      if (!passes) continue;
      bool written = false;
      if (m_points) {
        if (distance == span.length) {
          Texts carried;
          if (!PointTexts(row, level, second, carried)) return false;
          m_carried = carried;
          break;
        }
        Texts texts;
        if (!PointTexts(row, level, second, texts)) return false;
        if (x == row.previousCentre && texts.first == m_lastFirst) continue;
        const double width = Page().GetTextDrawWid(&Settings(), std::vector<std::wstring>{texts.first},
                                                   std::vector<std::wstring>{texts.second});
        const double centre = Place(row, x, width);
        CProfileDrawPage::EntArray made;
        written = CProfileDrawPage::DrawMholeText(&Settings(), {x, row.base}, {centre, row.base}, {texts.first},
                                                  {texts.second}, Pen(28) != 0, 28, false, 40, made);
        Page().AppendDrawEnt(made);
        m_lastFirst = texts.first;
        Placed(row, centre, width);
      }
      Cache(x, 2 | (written ? 4 : 0));
    }
    return true;
  }

  bool PointTexts(const BeltRow& row, double level, const std::optional<double>& second, Texts& out) const {
    const std::optional<std::wstring> a = ValueText(row, level);
    if (!a) return false;
    out.first = *a;
    out.second.clear();
    if (m_second && second) {
      const std::optional<std::wstring> b = SecondText(row, *second);
      if (!b) return false;
      out.second = *b;
    }
    return true;
  }

  void Cache(double x, int bits) {
    const auto key = static_cast<long long>(std::trunc(x * 10));
    m_bits[key] |= bits;
    m_positions[key] = x;
  }

  // The lines of the positions cached for the row, one set per key at the position stored last.
  void FlushLines() {
    const CBeltDat& s = Settings();
    for (const auto& [key, bits] : m_bits) {
      const auto stored = m_positions.find(key);
      const double x = stored != m_positions.end() ? stored->second : static_cast<double>(key) / 10;
      const DrawPenType type = (bits & 2) != 0 ? 40 : 14;
      CProfileDrawPage::EntArray made;
      if (((bits & 1) != 0 && M()) || ((bits & 2) != 0 && G()))
        CProfileDrawPage::DrawBeltVLine({x, m_base}, s.dbddathi, type, (bits & 4) != 0, made);
      if (((bits & 1) != 0 && IM()) || ((bits & 2) != 0 && IG()))
        CProfileDrawPage::DrawBeltInteritemVLine({x, m_base}, s.dbdgaphi, type, made);
      Page().AppendDrawEnt(made);
    }
    m_bits.clear();
    m_positions.clear();
  }

  const bool m_existing;
  bool m_second = false, m_atMiddle = false, m_atSegments = false, m_points = false;
  std::vector<std::wstring> m_groups;
  bool m_revise2 = false;
  int m_operation2 = 0, m_rounding2 = 0;
  double m_revision2 = 0;
  std::wstring m_lastFirst;
  std::optional<Texts> m_carried;
  double m_base = 0;
  std::map<long long, int> m_bits;
  std::map<long long, double> m_positions;
};

// Types 10 and 11 only: any other type fails at once, before anything is drawn.
int DrawBeltGl(CProfileDrawPage& page, int type, const CDrawbeltdat& band, int index, double offset) {
  if (type != 10 && type != 11) return 0;
  CGroundBeltRun run(page, band, index, offset, type);
  return run.Run() ? 1 : 0;
}

const CBeltRegistration kGroundRegistrations[] = {
    {BeltTable::First, 10, &DrawBeltGl},
    {BeltTable::First, 11, &DrawBeltGl},
};

}  // namespace
}  // namespace dw::drawing
