#pragma once
// Pages and settings of the writer tests (HPGL, SXF, BFO): a store holding an A1 format and the
// sample pens, entities with their pen attributes set by hand, and a plotter settings file.
#include <filesystem>
#include <memory>
#include <string>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing_fixture.h"
#include "platform/ini/profile.h"
#include "test_support/scratch_folder.h"

namespace dw::drawing::test {

inline void AddA1Format(CObjectManager& store) {
  AddFormat(store, {{L"dformname", L"A1 profile"}, {L"dfdpaperwidth", L"841"}, {L"dfdpaperhight", L"594"}});
}

inline std::unique_ptr<CProfileEntLine> PenLine(double x1, double y1, double x2, double y2, int pen, int lineType = 1) {
  auto line = std::make_unique<CProfileEntLine>(CProfileEntPos(x1, y1), CProfileEntPos(x2, y2), DrawPenType(0), 0u);
  line->SetDpdpen(pen);
  line->SetDpltypeView(lineType);
  return line;
}

// A settings file with one plotter: maker 1, model 1, section "P".
inline std::filesystem::path WritePlotterIni(const std::filesystem::path& folder, const std::string& plotter) {
  const std::filesystem::path ini = folder / "hxsys.ini";
  dw::test::WriteWholeFile(ini, "[Control]\r\nActivePlotter=1,1\r\n[PM1]\r\nPL1=Model,P\r\n[P]\r\n" + plotter);
  dw::platform::ini::ClearProfileCache();
  return ini;
}

}  // namespace dw::drawing::test
