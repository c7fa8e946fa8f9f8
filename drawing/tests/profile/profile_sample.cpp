// Builds page 1 of a layout group ("OUTPROFILE" unless --group names another) of a project file and writes it as page1.pdf,
// page1.png and page1.dxf into a folder: the profile sample of `make profile-sample` and the
// program the end-to-end checks run. With --drawing-mode=N every band of the loaded format is
// drawn in drawing mode N (0 or 1: by the procedural drawers), set in the store only, never in
// the file. With --band-key=T:K=V (repeatable) every band of type T gets the value V under the
// key K, likewise in the store only. With --page=N page N is built and its files are named
// pageN.*. Exit status 0 when every file was written; otherwise the reason on standard error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/page/page_render.h"
#include "drawing/tests/profile/outprofile_group.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"
#include "records/kinds/draw_format.h"
#include "records/kinds/record_classes.h"

// Text rendering loads fonts through fontconfig, whose process-wide caches stay allocated at
// exit; those are the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

int main(int argc, char** argv) {
  // Options after the three paths: --drawing-mode=0|1, --group=<layout group> and
  // --band-key=<band type>:<key>=<value>.
  std::string drawingMode, groupName = "OUTPROFILE";
  int pageNumber = 1;
  struct BandKey {
    int type;
    std::string key, value;
  };
  std::vector<BandKey> bandKeys;
  bool usage = argc < 4;
  for (int i = 4; i < argc && !usage; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--drawing-mode=", 0) == 0) drawingMode = option.substr(15);
    else if (option.rfind("--group=", 0) == 0) groupName = option.substr(8);
    else if (option.rfind("--page=", 0) == 0) {
      const std::string number = option.substr(7);
      usage = number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos ||
              (pageNumber = std::stoi(number)) < 1;
    } else if (option.rfind("--band-key=", 0) == 0) {
      const std::string setting = option.substr(11);
      const std::size_t colon = setting.find(':'), equals = setting.find('=');
      usage = colon == std::string::npos || equals == std::string::npos || equals < colon + 2 ||
              setting.find_first_not_of("0123456789") != colon || colon == 0;
      if (!usage)
        bandKeys.push_back({std::stoi(setting.substr(0, colon)), setting.substr(colon + 1, equals - colon - 1),
                            setting.substr(equals + 1)});
    } else {
      usage = true;
    }
  }
  if (usage || (!drawingMode.empty() && drawingMode != "0" && drawingMode != "1") || groupName.empty()) {
    std::fprintf(stderr,
                 "usage: profile_sample <project.hxx> <support folder> <output folder> [--drawing-mode=0|1] "
                 "[--group=<layout group>] [--band-key=<band type>:<key>=<value>]... [--page=<number>]\n");
    return 2;
  }
  auto wide = [](const char* s) { return dw::platform::text::FromUtf8(s); };
  const std::filesystem::path output = argv[3];
  std::filesystem::create_directories(output);
  CObjectManager store;
  const int32_t groupId = LoadOutprofileGroup(store, argv[1], wide(groupName.c_str()));
  if (groupId == 0) return 1;
  if (!drawingMode.empty()) {
    dw::IdList bandIds;
    store.GetDrawbeltdatIdList(bandIds, true);
    for (int32_t id : bandIds)
      store.GetDrawbeltdatObjectOriginal(id)->WriteSubAttribute(L"dbddrawmode", wide(drawingMode.c_str()));
  }
  if (!bandKeys.empty()) {
    dw::IdList bandIds;
    store.GetDrawbeltdatIdList(bandIds, true);
    for (int32_t id : bandIds) {
      CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(id);
      // The type the band had: a key may change it.
      const int type = band->GetSubAttributeInt(L"dbdtype", -1);
      for (const BandKey& set : bandKeys)
        if (type == set.type)
          band->WriteSubAttribute(wide(set.key.c_str()), wide(set.value.c_str()));
    }
  }
  // The project names its inserted figures relative to its own folder (a project moved with its
  // figures): the sample hands the page their full paths, as the programs do with what they open.
  dw::IdList figures;
  if (store.GetDrawindxfdatIdList(figures))
    for (int32_t id : figures) {
      CDrawindxfdat* figure = store.GetDrawindxfdatObjectOriginal(id);
      const std::filesystem::path name(figure->GetSubAttribute(L"diddfname"));
      if (!name.empty() && name.is_relative())
        figure->WriteSubAttribute(L"diddfname", (std::filesystem::path(argv[1]).parent_path() / name).wstring());
    }
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  const std::wstring support = wide(argv[2]);
  if (!page.CreatePageProfile(&store, groupId, pageNumber, L"", L"", support + L"/settings.ini",
                              nullptr, false)) {
    std::fprintf(stderr, "page %d could not be built\n", pageNumber);
    return 1;
  }
  const std::string name = "page" + std::to_string(pageNumber);
  int width = 0, height = 0;
  page.GetPaperSize(&width, &height);
  const double w = width / 10.0, h = height / 10.0;
  if (!dw::drawing::RenderPageToFile(page, w, h, output / (name + ".pdf"), dw::drawing::PageFileKind::Pdf) ||
      !dw::drawing::RenderPageToFile(page, w, h, output / (name + ".png"), dw::drawing::PageFileKind::Png)) {
    std::fprintf(stderr, "the page could not be rendered\n");
    return 1;
  }
  if (page.DxfOutProfile13((output / (name + ".dxf")).wstring(), support + L"/header.dxf", support + L"/table.dxf",
                           support + L"/blocks.dxf") != 1) {
    std::fprintf(stderr, "the DXF file could not be written\n");
    return 1;
  }
  // The entity positions the checker holds the files against: one line per text and line.
  std::FILE* list = std::fopen((output / (name + ".entities.txt")).c_str(), "w");
  if (list == nullptr) return 1;
  for (int i = 0; i < page.GetEntSize(); ++i) {
    const CProfileEntBase* entity = page.GetEntDat(i);
    if (const auto* text = dynamic_cast<const CProfileEntText*>(entity)) {
      std::fprintf(list, "text\t%d\t%.4f\t%.4f\t%s\n", entity->GetDpdtype(), text->GetInsPosX(), text->GetInsPosY(),
                   dw::platform::text::ToUtf8(text->GetText()).c_str());
    } else if (const auto* line = dynamic_cast<const CProfileEntLine*>(entity)) {
      std::fprintf(list, "line\t%d\t%.4f\t%.4f\t%.4f\t%.4f\n", entity->GetDpdtype(), line->GetStPosX(),
                   line->GetStPos().GetY(), line->GetEndPosX(), line->GetEndPos().GetY());
    }
  }
  std::fclose(list);
  // The band block as the format states it, for the checker to sum on its own: the format's
  // geometry, then each band record in the page's order (top first).
  std::FILE* bands = std::fopen((output / (name + ".bands.txt")).c_str(), "w");
  if (bands == nullptr) return 1;
  const CDrawformdat* format = store.GetDrawformdatObjectOriginal();
  std::fprintf(bands, "format\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\n", format->GetSubAttributeDouble(L"beltbgap", 0),
               format->GetSubAttributeDouble(L"dlvgap", 0), format->GetSubAttributeDouble(L"beltlgap", 0),
               format->GetSubAttributeDouble(L"belttlwid", 0), format->GetSubAttributeDouble(L"beltmrgwid", 0),
               format->GetSubAttributeInt(L"profiledouble", 0) != 0 ? format->GetSubAttributeDouble(L"beltbgap2", 0)
                                                                     : -1.0);
  dw::IdList bandIds;
  store.GetDrawbeltdatIdList(bandIds, true);
  for (int32_t id : bandIds) {
    const CDrawbeltdat* band = store.GetDrawbeltdatObjectOriginal(id);
    std::fprintf(bands, "band\t%.4f\t%.4f\t%s\n", band->GetSubAttributeDouble(L"dbdgaphi", 0),
                 band->GetSubAttributeDouble(L"dbddathi", 0),
                 dw::platform::text::ToUtf8(band->GetSubAttribute(L"dbdtltext")).c_str());
  }
  std::fclose(bands);
  return 0;
}
