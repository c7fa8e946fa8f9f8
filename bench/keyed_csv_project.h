#pragma once
// The project of the keyed-CSV benchmarks and its export: 100 routes of 100 spans (10,000
// spans), 20 area sets per span, 10,000 fixed inflows. Unlike the export benchmark's routes,
// which all start at one manhole number and flow nowhere, these form a tree (route r flows into
// route r / 2 at its top manhole), so that an import matches lines by span number and its
// connection checks at the end of the file join real routes. Header-only so that each
// benchmark stays one program.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "emit/csv_export.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::bench::keyed_csv {

constexpr int32_t kRoutes = 100;
constexpr int32_t kSpansPerRoute = 100;
constexpr int32_t kAreaSets = 20;

inline void InstallDefaults() {
  static const bool installed = [] {
    auto* defaults = new CObDefManager;
    for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
      defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
    CObjectManager owner;
    owner.ReSetDefManager(defaults);
    return true;
  }();
  (void)installed;
}

// The project record and the catalogue a line's values are checked against.
inline void Catalogue(CObjectManager& store) {
  store.CreateProject({CKeyValue(L"defcombi", L"合流標準")});
  store.CreateCombi({CKeyValue(L"csname", L"合流標準")});
  for (int32_t a = 0; a < kAreaSets; ++a) store.CreateRaitoSet({CKeyValue(L"rtnumber", std::to_wstring(a + 1))});
}

inline void BuildProject(CObjectManager& s, int32_t routeCount) {
  Catalogue(s);
  const int32_t web = ObjectIdOf(*s.CreateWeb(3, {CKeyValue(L"webname", L"本線"), CKeyValue(L"wbendrname", L"0"),
                                                 CKeyValue(L"wbareasetflg", L"1")}));
  std::vector<int32_t> routes(routeCount + 1, 0);
  std::vector<int32_t> tops(routeCount + 1, 0);
  for (int32_t r = 1; r <= routeCount; ++r) {
    const int32_t target = r / 2;
    routes[r] = ObjectIdOf(*s.CreateRoute(
        web, routes[target],
        {CKeyValue(L"routenum", std::to_wstring(r)), CKeyValue(L"order", std::to_wstring(r)),
         CKeyValue(L"connectnum", target == 0 ? L"0" : std::to_wstring(target)), CKeyValue(L"rtstate", L"1")}));
    int32_t upper = ObjectIdOf(*s.CreateNode({CKeyValue(L"mholeno", dw::FormatW(L"M%d-0", r))}));
    tops[r] = upper;
    for (int32_t i = 0; i < kSpansPerRoute; ++i) {
      const bool last = i + 1 == kSpansPerRoute;
      const int32_t lower =
          last && target != 0 ? tops[target]
                              : ObjectIdOf(*s.CreateNode({CKeyValue(L"mholeno", dw::FormatW(L"M%d-%d", r, i + 1)),
                                                          CKeyValue(L"mholedepth", L"1.5000000000000")}));
      const int32_t span = ObjectIdOf(*s.CreateSpanNoarea(
          upper, lower, routes[r],
          {CKeyValue(L"spno", std::to_wstring(i + 1)), CKeyValue(L"splength", L"25.0000000000000"),
           CKeyValue(L"spslant", L"3.2000000000000"), CKeyValue(L"newgl", L"12.3450000000000"),
           CKeyValue(L"spsecrecname", L"φ250"), CKeyValue(L"sptimet", L"600.0000000000000"),
           CKeyValue(L"spcommentf", L"試験 \"区間\"")}));
      for (int32_t a = 0; a < kAreaSets; ++a)
        s.CreateAreaSet(span, {CKeyValue(L"asratiosetnum", std::to_wstring(a + 1)),
                               CKeyValue(L"asarea", L"0.1250000000000"), CKeyValue(L"ashouser", L"2.0")});
      upper = lower;
    }
    for (int32_t i = 0; i < kSpansPerRoute; ++i)
      s.CreateFixInq(routes[r], {CKeyValue(L"order", std::to_wstring(r * kSpansPerRoute + kSpansPerRoute - i)),
                                 CKeyValue(L"fxspannum", std::to_wstring(i + 1)), CKeyValue(L"fxinq", L"0.0150000000000"),
                                 CKeyValue(L"fxouttext", L"流入")});
  }
}

// The folder of the export, removed when the program ends; one per process, so that two runs at
// once do not remove each other's files.
struct ScratchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dw_bench_intake_" + std::to_string(::getpid()));
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// The export of the project of that many routes in the layout, written once.
inline const std::filesystem::path& ExportFile(bool legacy, int32_t routeCount) {
  static ScratchFolder scratch;
  static std::map<std::pair<bool, int32_t>, std::filesystem::path> files;
  auto found = files.find({legacy, routeCount});
  if (found != files.end()) return found->second;
  InstallDefaults();
  CObjectManager source;
  BuildProject(source, routeCount);
  const std::filesystem::path& folder = scratch.path;
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / dw::FormatA("batch_%d_%d.csv", legacy ? 1 : 0, routeCount);
  CCsvExport exporter;
  dw::IdList webs;
  source.GetWebIdList(webs);
  exporter.SetExportWebID(webs);
  exporter.SetWriteMode(1);
  exporter.SetAreaNum(kAreaSets);
  exporter.SetWebCsv(dw::TextFromPath(file));
  exporter.ExportWeb();
  exporter.ExportFixinq();
  exporter.ExportOrder(source, legacy);
  return files.emplace(std::make_pair(legacy, routeCount), file).first->second;
}

}  // namespace dw::bench::keyed_csv
