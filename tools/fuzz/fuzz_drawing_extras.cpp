// The extra drawing data of a project (the CSV file its "drawexp" names: extra lines under the
// pipes, extra values in the node band), over any bytes, as a page reads it before it builds its
// rows: whatever it says, the reading ends, and every line and value it kept is drawn from
// finite numbers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/files/path_text.h"
#include "drawing/page/draw_page.h"
#include "keeper/store/object_manager.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

void CheckFinite(double value, const char* what) {
  if (std::isfinite(value)) return;
  std::fprintf(stderr, "the extra drawing data kept %s as %f\n", what, value);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const dw::fuzz::CPlacedInput placedInput("extra.csv", data, size, placed);
  const std::wstring file = dw::TextFromPath(placedInput.Path());
  CObjectManager store;
  auto project = std::make_unique<CProject>(1u);
  if (!store.GetContainer(CProject::kObjectType)->AddRecord(1, project.get())) std::abort();
  project.release()->WriteSubAttribute(L"drawexp", file);
  CProfileDrawPage page(&store);
  page.get_exdrawdata();
  for (const tagEXDRAWLINEDAT& line : page.GetExDrawLines()) {
    CheckFinite(line.field6, "a line's sixth field");
    CheckFinite(line.field8, "a line's eighth field");
    CheckFinite(line.startLevel, "a line's start level");
    CheckFinite(line.endLevel, "a line's end level");
  }
  for (const tagEXDRAWOBIDAT& value : page.GetExDrawObis()) {
    CheckFinite(value.value0, "a node band value");
    CheckFinite(value.value1, "a node band value");
  }
  return 0;
}
