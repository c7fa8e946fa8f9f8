// The plotter list of the system setting file over any bytes, as the plot settings dialogs read
// it: whatever it says, the reading ends, every value it kept holds at most 63 characters, and
// a list read as sound names an active plotter its dialogs can show.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "plotlib/plotter_list.h"
#include "tools/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const dw::fuzz::CPlacedInput placedInput("hxsys.ini", data, size, placed);
  const auto file = placedInput.Path();
  dw::platform::ini::ClearProfileCache();
  dw::plot::CPlotterList list;
  if (dw::plot::ReadPlotterMakers(dw::TextFromPath(file), list) != dw::plot::PlotterListStatus::Ok) return 0;
  if (list.makers.empty()) {
    std::fprintf(stderr, "a list read as sound holds no maker\n");
    std::abort();
  }
  for (const dw::plot::CPlotterMaker& maker : list.makers) {
    bool longer = maker.name.size() > dw::plot::kPlotterValueChars;
    for (const std::wstring& model : maker.models) longer = longer || model.size() > dw::plot::kPlotterValueChars;
    if (longer) {
      std::fprintf(stderr, "maker %ls keeps a value of more than %zu characters\n", maker.name.c_str(),
                   dw::plot::kPlotterValueChars);
      std::abort();
    }
  }
  (void)dw::plot::PlotterModelsOf(list, list.activeMaker);
  return 0;
}
