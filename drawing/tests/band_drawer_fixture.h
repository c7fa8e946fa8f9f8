#pragma once
// The fixture of the procedural band drawers: the profile web with one layout row of the trunk,
// the web's figure records, fixed text metrics, and bands drawn by the first table (draw mode 0)
// so that no band object stands in for a drawer. One band alone has index 0 and stands on the
// row base "beltbgap" (10 mm); it is 10 mm high.
#include <algorithm>
#include <string>
#include <vector>

#include "band_test_support.h"
#include "drawing/bands/belt_registry.h"

namespace dw::drawing::test {

class DrawerFixtureTest : public BandFixtureTest {
 protected:
  int bandOrder = 0;

  void SetUp() override {
    BandFixtureTest::SetUp();
    RemoveBelts(store);
    // The web's first figure records are the ones the page reads.
    dw::IdList ids;
    if (!store.GetDrawfigIdList(w.web, ids) || ids.empty()) store.CreateDrawfig(w.web, {});
    ids.clear();
    store.GetDrawfigIdList(w.web, ids);
    WriteAll(store.GetDrawfigObjectOriginal(ids.front()),
             {{L"dfphfig", L"3"}, {L"dfphmode", L"0"}, {L"dfbhfig", L"3"}, {L"dfbhmode", L"0"},
              {L"dfpdepthfig", L"2"}, {L"dfpdepthmode", L"0"}, {L"dfvfig", L"2"}, {L"dfvmode", L"0"},
              {L"dfwdepthfig", L"1"}, {L"dfwdepthmode", L"0"}});
    ids.clear();
    if (!store.GetCalcfigIdList(w.web, ids) || ids.empty()) store.CreateCalcfig(w.web, {});
    ids.clear();
    store.GetCalcfigIdList(w.web, ids);
    WriteAll(store.GetCalcfigObjectOriginal(ids.front()), {{L"cfpdepthfig", L"3"}, {L"cfpdepthmode", L"0"}});
    // A calculation style on every span, so that a span calculation can be set up.
    store.CreateRaitoSet({CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtsewageratio", L"0.5")});
    store.CreateSvperarea({CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")});
    // The drawers' cases give sections, manhole codes and numbers themselves: the page
    // fixture's (which the profile body draws) are taken away.
    for (const auto* spans : {&w.trunkSpans, &w.branch1Spans, &w.branch2Spans})
      for (int32_t id : *spans) {
        CSpan* span = store.GetSpanObjectOriginal(id);
        span->WriteSubAttribute(L"calcstylename", L"SV1");
        for (const wchar_t* key : {L"spsecrecname", L"spsecrecnamesub", L"upperinvsub", L"lowerinvsub"})
          span->WriteSubAttribute(key, L"");
      }
    ClearManholeCodes(store, w.web);
    ids.clear();
    store.GetNodeIdList(w.web, ids);
    for (int32_t id : ids) store.GetNodeObjectOriginal(id)->WriteSubAttribute(L"mholeno", L"");
    Row(w.trunkSpans[0], w.trunkSpans[2]);
  }

  // The page's only layout row from `first` to `last`, at `start` to `end` on the paper. Drawn
  // against the flow (dir "1") the walk starts at `last` at `end`.
  void Row(int32_t first, int32_t last, const wchar_t* dir = L"0", double start = 40, double end = 220) {
    dw::IdList ids;
    store.GetProfilelayoutIdList(w.group, ids);
    for (int32_t id : ids) store.DeleteProfilelayoutObject(id);
    store.CreateProfilelayout(w.group, {CKeyValue(L"order", L"1"), CKeyValue(L"ploutpage", L"1"),
                                        CKeyValue(L"ploutstspid", std::to_wstring(first)),
                                        CKeyValue(L"ploutendspid", std::to_wstring(last)), CKeyValue(L"ploutdir", dir),
                                        CKeyValue(L"ploutsteps", L"0"), CKeyValue(L"ploutstpos", Num(start)),
                                        CKeyValue(L"ploutdrawleng", Num(end - start)),
                                        CKeyValue(L"ploutendpos", Num(end)), CKeyValue(L"ploutdlhi", L"10")});
  }

  // A band drawn in mode 0, 10 mm high with a 2 mm gap, its data font 2.5 on a 3.5 pitch (a text
  // of n characters is 2n + 1 wide), then the given keys.
  CDrawbeltdat* Band(int type, Attributes keys = {}) {
    CDrawbeltdat* band = AddBelt(store, {{L"order", std::to_wstring(++bandOrder).c_str()},
                                         {L"dbdtype", std::to_wstring(type).c_str()}, {L"dbddrawmode", L"0"},
                                         {L"dbddathi", L"10"}, {L"dbdgaphi", L"2"}, {L"dbddtname", L"IPAGothic"},
                                         {L"dbdbdtsize", L"2.5"}, {L"dbddtlgap", L"3.5"}});
    WriteAll(band, keys);
    return band;
  }

  CSpan* Span(size_t i) { return store.GetSpanObjectOriginal(w.trunkSpans[i]); }
  // Node i of the trunk's first row (3: the third span's lower node).
  CNode* Node(size_t i) {
    const CSpan* span = Span(i < 3 ? i : 2);
    return store.GetNodeObjectOriginal(static_cast<int32_t>(i < 3 ? span->GetUpperNodeId() : span->GetLowerNodeId()));
  }
  void SpanKey(size_t i, const wchar_t* key, const std::wstring& value) { Span(i)->WriteSubAttribute(key, value); }

  CDrawpendat* PenOf(DrawPenType type) {
    dw::IdList ids;
    store.GetDrawpendatIdList(ids);
    for (int32_t id : ids)
      if (CDrawpendat* pen = store.GetDrawpendatObjectOriginal(id); pen && pen->GetSubAttributeInt(L"dpdtype", 0) == type)
        return pen;
    return nullptr;
  }

  bool Draw(BandPage& page, bool check = false) {
    page.SetTextMeasure(&FixedBandMetric);
    page.SetProgressDlgDisp(false);
    return page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, check);
  }

  // The pen's texts and lines within the band block: the profile body above it (manholes,
  // leaders) draws with the same pens.
  static std::vector<const CProfileEntText*> BandTextsOfPen(const CProfileDrawPage& page, DrawPenType pen) {
    std::vector<const CProfileEntText*> inBand;
    for (const CProfileEntText* text : TextsOfPen(page, pen))
      if (text->GetInsPos().GetY() <= page.GetBeltFrameTop() + 1e-6) inBand.push_back(text);
    return inBand;
  }
  static std::vector<const CProfileEntLine*> BandLinesOfPen(const CProfileDrawPage& page, DrawPenType pen) {
    std::vector<const CProfileEntLine*> inBand;
    for (const CProfileEntLine* line : LinesOfPen(page, pen))
      if (std::max(line->GetStPos().GetY(), line->GetEndPos().GetY()) <= page.GetBeltFrameTop() + 1e-6)
        inBand.push_back(line);
    return inBand;
  }
  static std::vector<std::wstring> Texts(const CProfileDrawPage& page) {
    std::vector<std::wstring> texts;
    for (const CProfileEntText* text : BandTextsOfPen(page, 28)) texts.push_back(text->GetText());
    return texts;
  }
  static std::vector<double> TextXs(const CProfileDrawPage& page) {
    std::vector<double> xs;
    for (const CProfileEntText* text : BandTextsOfPen(page, 28)) xs.push_back(text->GetInsPosX());
    return xs;
  }
  // The x of the lines of the pen that run through the band (from y) or the gap below it (to y).
  static std::vector<double> LineXs(const CProfileDrawPage& page, DrawPenType pen, bool gap, double base = 10) {
    std::vector<double> xs;
    for (const CProfileEntLine* line : BandLinesOfPen(page, pen)) {
      const double y1 = line->GetStPos().GetY(), y2 = line->GetEndPos().GetY();
      const bool below = std::min(y1, y2) < base - 1e-9;
      if (below == gap) xs.push_back(line->GetStPos().GetX());
    }
    return xs;
  }
  // Each x once, in order (a line at a node with a text is two 1 mm ticks).
  static std::vector<double> Distinct(std::vector<double> xs) {
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
  }
  size_t Messages(const std::wstring& part) const {
    size_t n = 0;
    for (const std::wstring& text : pane.shownTexts) n += text.find(part) != std::wstring::npos ? 1 : 0;
    return n;
  }
};

}  // namespace dw::drawing::test
