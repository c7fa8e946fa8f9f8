// The band pass of a page: the band records from the last to the first (the last record is the
// lowest band and has index 0), each drawn on one of three paths chosen by its drawing mode, the
// running height advanced by gaps and heights, and a chance to cancel after every band.
//
// A band object that fails reports the message of its band type, as a failing procedural
// drawer does: a page that stops without a word leaves the person guessing which band broke.
#include "drawing/bands/belt_pass_cache.h"
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt.h"
#include "drawing/bands/objects/belt_dep.h"
#include "drawing/drawing_module.h"
#include "drawing/entities/layout_dat.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/span_walk.h"
#include "keeper/store/object_manager.h"
#include "records/kinds/draw_format.h"
#include "solver/span/span_cale.h"

namespace {

using dw::drawing::BeltTable;

int BeltOutcome(BeltTable table, CProfileDrawPage& page, int type, const CDrawbeltdat& band, int index,
                double height) {
  const dw::drawing::BeltTypeRow* row = dw::drawing::FindBeltTypeRow(type);
  if (row == nullptr || (!row->drawn && type != 49)) return -1;
  if (type == 49) return 0;
  const dw::drawing::BeltDrawer drawer = dw::drawing::FindBeltDrawer(table, type);
  // A type whose drawer has not been built yet draws nothing.
  if (drawer == nullptr) return 0;
  if (drawer(page, type, band, index, height) != 0) return 0;
  return row->message != 0 ? static_cast<int>(row->message) : -1;
}

// The message of a band type whose object failed (0 none).
unsigned BeltObjectFailureMessage(int type) {
  const dw::drawing::BeltTypeRow* row = dw::drawing::FindBeltTypeRow(type);
  return row != nullptr ? row->message : 0u;
}

}  // namespace

std::unique_ptr<CBelt> CProfileDrawPage::CreateBeltObject(int type, const CDrawformdat* format,
                                                          const CDrawbeltdat* band) {
  const dw::drawing::BeltObjectFactory factory = dw::drawing::FindBeltClass(type);
  return factory != nullptr ? factory(type, m_store, this, format, band) : nullptr;
}

std::unique_ptr<CBeltDep> CProfileDrawPage::CreateBeltDepObject(int type, const CDrawformdat* format,
                                                                const CDrawbeltdat* band) const {
  const dw::drawing::BeltDepFactory factory = dw::drawing::FindBeltDepClass(type);
  return factory != nullptr ? factory(type, format, band) : nullptr;
}

int CProfileDrawPage::DrawBeltV15(int type, const CDrawbeltdat& band, int index, double height) {
  return BeltOutcome(BeltTable::First, *this, type, band, index, height);
}

int CProfileDrawPage::DrawBeltV16(int type, const CDrawbeltdat& band, int index, double height) {
  return BeltOutcome(BeltTable::Second, *this, type, band, index, height);
}

bool CProfileDrawPage::DrawBeltV17(CBelt* belt, int index, double height) {
  if (belt == nullptr) return false;
  EntArray made;
  const bool drawn = belt->Draw(m_listLayout, index, height, made);
  if (drawn) AppendDrawEnt(made);
  return drawn;
}

bool CProfileDrawPage::DrawBeltDep(CBeltDep* belt, int index, double height) {
  if (belt == nullptr) return false;
  EntArray made;
  const bool drawn = belt->Draw(m_store, this, m_listLayout, index, height, made);
  if (drawn) AppendDrawEnt(made);
  return drawn;
}

void CProfileDrawPage::NoteUnpreparedSpan() const {
  // Most bands read a span's calculation; when one cannot be set up, that span is what stopped
  // the band, whichever band it was.
  if (m_buildFailure.span != 0 || m_store == nullptr) return;
  for (const CProfilelayout* record : m_listLayout) {
    CProfileLayoutDat row;
    if (record == nullptr || !row.SetLayout(m_store, record, false)) continue;
    CProfileEntPos point;
    int32_t first = 0, last = 0;
    double dir = 1;
    GetPoint_Base(row, 0, 0, 0, point, first, last, dir);
    dw::drawing::WalkSpansDown(*m_store, first, last, [&](const CSpan& span) {
      CSpanCale cale;
      const auto id = static_cast<int32_t>(span.GetObjectId());
      if (cale.SpanCaleInit(m_store, nullptr, id, false, false) != 0) return true;
      NoteFailedSpan(id);
      return false;
    });
    if (m_buildFailure.span != 0) return;
  }
}

bool CProfileDrawPage::DrawBelt() {
  if (m_pDrawformdat == nullptr) return false;
  // The store does not change while the bands are drawn: its answers are shared by the bands
  // (and by the range-value rows and, in a page run, the later pages).
  m_beltPassCache = PassCache();
  struct CacheScope {
    std::shared_ptr<CBeltPassCache>& cache;
    ~CacheScope() { cache.reset(); }
  } cacheScope{m_beltPassCache};
  int index = 0;
  double height = 0.0;
  for (auto it = m_listDrawbelt.rbegin(); it != m_listDrawbelt.rend(); ++it) {
    const CDrawbeltdat& band = **it;
    if (index != 0) height += band.GetSubAttributeDouble(L"dbdgaphi", 0);
    const int type = band.GetSubAttributeInt(L"dbdtype", 0);
    const int mode = band.GetSubAttributeInt(L"dbddrawmode", 2);
    int outcome = 0;
    if (mode == 0) {
      outcome = DrawBeltV15(type, band, index, height);
    } else if (mode == 1) {
      if (std::unique_ptr<CBeltDep> dep = CreateBeltDepObject(type, m_pDrawformdat, &band)) {
        if (!DrawBeltDep(dep.get(), index, height)) outcome = -1;
      } else {
        outcome = DrawBeltV16(type, band, index, height);
      }
    } else {
      if (std::unique_ptr<CBelt> object = CreateBeltObject(type, m_pDrawformdat, &band)) {
        if (!DrawBeltV17(object.get(), index, height)) {
          const unsigned message = BeltObjectFailureMessage(type);
          outcome = message != 0 ? static_cast<int>(message) : -1;
        }
      } else {
        outcome = DrawBeltV16(type, band, index, height);
      }
    }
    if (outcome != 0) NoteUnpreparedSpan();
    // A band that stops the page without a message of its own is named: its order and title as
    // the format editor lists them, and its type when no kind of band has it.
    if (outcome < 0 && m_buildFailure.message.empty()) {
      // The title's line breaks (stored as "\n") read as spaces.
      std::wstring title = band.GetSubAttribute(L"dbdtltext");
      for (std::size_t at; (at = title.find(L"\\n")) != std::wstring::npos;) title.replace(at, 2, L" ");
      for (wchar_t& c : title)
        if (c == L'\n' || c == L'\r') c = L' ';
      const std::wstring order = band.GetSubAttribute(L"order");
      m_buildFailure.message =
          dw::drawing::FindBeltTypeRow(type) == nullptr
              ? dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(dw::drawing::IDS_BUILD_BAND_NO_KIND),
                                              {order, title, std::to_wstring(type)})
              : dw::drawing::ReplaceArguments(dw::drawing::LoadDrawingString(dw::drawing::IDS_BUILD_BAND_NOT_DRAWN),
                                              {order, title});
    }
    if (outcome > 0) {
      ErrOut(static_cast<uint32_t>(outcome));
      return false;
    }
    if (outcome < 0) return false;
    if (StepProgre() == 0) return false;
    height += band.GetSubAttributeDouble(L"dbddathi", 0);
    ++index;
  }
  return true;
}
