#pragma once
// The plotter makers and their models as the system setting file ("hxsys.ini") lists them, and
// the active plotter, read headless so that the main program's and the viewer's plot settings
// dialogs share one reading. Each caller says the file errors in its own words: the reading
// only tells which one it met.
//
//   [Control]  RegistMakers=<makers>   ActivePlotter=<maker>,<model>   (1-based)
//   [PM<i>]    Name=<maker's name>     Num=<models>   PL<j>=<model's name>,<the writer's fields>
//
// Every value is taken with at most 63 characters.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::plot {

inline constexpr std::size_t kPlotterValueChars = 63;

enum class PlotterListStatus {
  Ok,
  FileMissing,   // the file does not exist
  FileReadOnly,  // no one may write it: the choice could not be stored (a sound list is still read)
  NotShown,      // no makers, no "maker,model" active plotter, or a model without a comma
};

struct CPlotterMaker {
  std::wstring name;
  std::vector<std::wstring> models;
};

struct CPlotterList {
  std::vector<CPlotterMaker> makers;
  int32_t activeMaker = 1;  // 1-based
  int32_t activeModel = 1;  // 1-based
};

// Reads the makers, their models and the active plotter of the file.
PlotterListStatus ReadPlotterMakers(const std::wstring& path, CPlotterList& list);

// The model names to show for a maker (1-based): the first maker's when the index names none.
const std::vector<std::wstring>& PlotterModelsOf(const CPlotterList& list, int32_t maker);

}  // namespace dw::plot
