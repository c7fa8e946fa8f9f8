#pragma once
// Test support of the section calculators: a section header, a shape record and the
// calculator over them, built from attribute lists; and the checks every result must pass.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "records/kinds/record_classes.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

namespace xsect_test {

using Attributes = std::initializer_list<std::pair<const wchar_t*, double>>;

template <class Cale, class Record>
struct Section {
  CSection header;
  Record shape;
  Cale cale{&header, &shape};

  explicit Section(Attributes shapeAttributes, Attributes headerAttributes = {}) {
    for (const auto& [key, value] : shapeAttributes) shape.WriteSubAttributeDouble(key, value, 13);
    for (const auto& [key, value] : headerAttributes) header.WriteSubAttributeDouble(key, value, 13);
  }
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
};

using PipeSection = Section<CPipeCale, CPipe>;
using CboxSection = Section<CCboxCale, CCbox>;
using OboxSection = Section<COboxCale, CObox>;
using UboxSection = Section<CUboxCale, CUbox>;
using EggSection = Section<CEggCale, CEgg>;

// Area and perimeter of one barrel at a depth, with the result code.
struct WetResult {
  int32_t code;
  double area;
  double perimeter;
};

inline WetResult Wet(const CSectionCale& cale, double depth) {
  WetResult r{0, -1.0, -1.0};
  r.code = cale.calcWaWp(&r.area, &r.perimeter, depth);
  return r;
}

struct DepthResult {
  int32_t code;
  double depth;
};

inline DepthResult DepthOf(const CSectionCale& cale, double area) {
  DepthResult r{0, -1.0};
  r.code = cale.calcWaToWh(&r.depth, area);
  return r;
}

}  // namespace xsect_test
