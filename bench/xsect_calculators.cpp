// Section calculators: depth from area and gradient for a velocity, per shape. The depth
// solves run Newton iterations and the Kutter gradient a secant search, each reading its
// dimensions from the record on every call; these are the calls the section grids and the
// span design make per section and per span.
#include <benchmark/benchmark.h>

#include <memory>

#include "xsect/tests/xsect_test_support.h"

namespace {

using xsect_test::Attributes;

// Stored design values, as the section grids fill them: area and perimeter at 80 %.
void FillDesignValues(CSectionCale& cale) {
  double area = 0.0, perimeter = 0.0;
  cale.calcWaWp(&area, &perimeter, 0.8 * cale.getInnerHeight());
  cale.SetWaMng(area);
  cale.SetWpMng(perimeter);
  cale.SetWaKtr(area);
  cale.SetWpKtr(perimeter);
}

// The five shapes, each with curved parts where it can have them (the solves run there).
enum Shape { kPipe, kCbox, kObox, kUbox, kEgg };

struct AnySection {
  std::shared_ptr<void> owner;
  CSectionCale* cale = nullptr;
};

template <class S>
AnySection Make(Attributes attributes) {
  auto s = std::make_shared<S>(attributes);
  FillDesignValues(s->cale);
  return {s, &s->cale};
}

AnySection MakeShape(int shape) {
  switch (shape) {
    case kPipe:
      return Make<xsect_test::PipeSection>({{L"pedia", 0.8}, {L"penv", 0.013}, {L"perate", 1}});
    case kCbox:
      return Make<xsect_test::CboxSection>({{L"cbwidth", 2.0}, {L"cbheight", 1.5}, {L"cbbhunchr", 0.2},
                                            {L"cbtrad", 1.5}, {L"cbbnv", 0.013}, {L"cbsnv", 0.013},
                                            {L"cbtnv", 0.013}, {L"cbrate", 1}});
    case kObox:
      return Make<xsect_test::OboxSection>({{L"obbwidth", 1.0}, {L"obtwidth", 1.6}, {L"obheight", 1.0},
                                            {L"obbhunchr", 0.15}, {L"obbnv", 0.013}, {L"obsnv", 0.015},
                                            {L"obrate", 1}});
    case kUbox:
      return Make<xsect_test::UboxSection>({{L"ubbwidth", 0.3}, {L"ubtwidth", 0.4}, {L"ubheight", 0.3},
                                            {L"ubbhunchr", 0.05}, {L"ubbnv", 0.013}, {L"ubsnv", 0.015},
                                            {L"ubrate", 1}});
    default:
      return Make<xsect_test::EggSection>({{L"egdia", 0.9}, {L"egnv", 0.013}, {L"egrate", 1}});
  }
}

const char* const kShapeNames[] = {"pipe", "cbox", "obox", "ubox", "egg"};

// Depth from area over a spread of fillings, 1 % to 99 % of the section's area.
void BM_DepthFromArea(benchmark::State& state) {
  AnySection s = MakeShape(static_cast<int>(state.range(0)));
  state.SetLabel(kShapeNames[state.range(0)]);
  double full = 0.0, perimeter = 0.0;
  s.cale->calcWaWp(&full, &perimeter, s.cale->getInnerHeight());
  double areas[16];
  for (int i = 0; i < 16; ++i) areas[i] = full * (0.01 + 0.98 * i / 15.0);
  int i = 0;
  for (auto _ : state) {
    double depth = 0.0;
    benchmark::DoNotOptimize(s.cale->calcWaToWh(&depth, areas[i++ & 15]));
    benchmark::DoNotOptimize(depth);
  }
}
BENCHMARK(BM_DepthFromArea)->DenseRange(kPipe, kEgg);

// Gradient for a velocity by Manning (closed form) and by Kutter (secant search).
void BM_GradientForVelocityManning(benchmark::State& state) {
  AnySection s = MakeShape(static_cast<int>(state.range(0)));
  state.SetLabel(kShapeNames[state.range(0)]);
  int i = 0;
  for (auto _ : state) {
    double gradient = 0.0;
    benchmark::DoNotOptimize(s.cale->calcRevVelocityM(&gradient, 0.6 + 0.1 * (i++ & 15)));
    benchmark::DoNotOptimize(gradient);
  }
}
BENCHMARK(BM_GradientForVelocityManning)->DenseRange(kPipe, kEgg);

void BM_GradientForVelocityKutter(benchmark::State& state) {
  AnySection s = MakeShape(static_cast<int>(state.range(0)));
  state.SetLabel(kShapeNames[state.range(0)]);
  int i = 0;
  for (auto _ : state) {
    double gradient = 0.0;
    benchmark::DoNotOptimize(s.cale->calcRevVelocityK(&gradient, 0.6 + 0.1 * (i++ & 15)));
    benchmark::DoNotOptimize(gradient);
  }
}
BENCHMARK(BM_GradientForVelocityKutter)->DenseRange(kPipe, kEgg);

}  // namespace
