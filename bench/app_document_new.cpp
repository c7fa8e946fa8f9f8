// New project and post-open completion at scale. Reports only; both should grow linearly.
//
// InitAfterOpen on a release-15 project of 50 webs x N routes x 10 spans whose spans lack the
// covers below both grounds (every span is completed, every route connected); and a new project
// assembled from a pipe-section catalogue of N sections (four pipes each) read twice, so that
// every section of the second file is a duplicate, and a manhole catalogue of N/4 types.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/doc_settings.h"
#include "app/document/hx_doc.h"
#include "app/document/doc_files.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "entities/network/hx_project.h"
#include "entities/network/hx_web.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"

namespace {

namespace fs = std::filesystem;
using namespace dw::doc;

using dw::bench::CQuietSettings;

class CFiles : public INewDocumentPort {
 public:
  std::vector<std::wstring> sections, manholes;
  std::wstring defaults;
  std::vector<std::wstring> GetKandanmenArray() const override { return sections; }
  std::vector<std::wstring> GetManholeArray() const override { return manholes; }
  void TakeProject(CHxProject& project) override { project.SetPrjname(L"計画"); }
  std::wstring GetProjectDefaultFile() const override { return defaults; }
  bool EditNewWeb(CHxWeb&) override { return false; }
  std::wstring AskSavePath(const std::wstring&) override { return {}; }
};

template <class T, class... Args>
T* Add(CObjectManager& store, int32_t id, Args... references) {
  auto record = std::make_unique<T>(static_cast<uint32_t>(id), references...);
  T* raw = record.get();
  store.GetContainer(T::kObjectType)->AddRecord(id, record.release());
  return raw;
}

// Every kind with empty defaults, so that the store's creations succeed.
void InstallDefaults() {
  auto* defaults = new CObDefManager;
  for (int32_t kind = 0; kind < objectdata::kRecordTypeCount; ++kind)
    defaults->GetDefList().push_back(std::make_unique<CObDefault>(static_cast<objectdata::OBJECTTYPE>(kind)));
  CObjectManager().ReSetDefManager(defaults);
}

// Webs x routes x 10 spans of a release-15 file: each route flows into the one before it, no
// span has its derived covers.
void BuildOldProject(CObjectManager& store, int32_t routes, int32_t webs = 50) {
  CFileProfile profile;
  profile.SetVersion(L"15.0.0");
  store.SetProfileObject(profile);
  Add<CProject>(store, 1);
  int32_t id = 2;
  for (int32_t w = 0; w < webs; ++w) {
    const int32_t web = id++;
    Add<CWeb>(store, web, 1u);
    int32_t previous = 0;
    for (int32_t r = 0; r < routes; ++r) {
      const int32_t route = id++;
      Add<CRoute>(store, route, static_cast<uint32_t>(web), static_cast<uint32_t>(previous))
          ->WriteSubAttribute(L"routenum", std::to_wstring(r + 1));
      previous = route;
      int32_t upper = id++;
      Add<CNode>(store, upper);
      for (int32_t s = 0; s < 10; ++s) {
        const int32_t lower = id++;
        Add<CNode>(store, lower)->WriteSubAttribute(L"ndnewgl", L"10.5");
        CSpan* span = Add<CSpan>(store, id++, static_cast<uint32_t>(upper), static_cast<uint32_t>(lower),
                                 static_cast<uint32_t>(route));
        span->WriteSubAttribute(L"uppercentcover", L"1.2");
        span->WriteSubAttribute(L"lowercentcover", L"1.4");
        span->WriteSubAttribute(L"newgl", L"10.0");
        span->WriteSubAttribute(L"oldgl", L"9.8");
        upper = lower;
      }
    }
  }
  store.SetCurrentObjectId(id - 1);
}

void BM_InitAfterOpen(benchmark::State& state) {
  InstallDefaults();
  CQuietSettings settings;
  CHxDoc doc(settings, nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<CObjectManager>();
    BuildOldProject(*store, static_cast<int32_t>(state.range(0)));
    doc.SetObjectManager(std::move(store));
    state.ResumeTiming();
    doc.Files().InitAfterOpen();
  }
  state.counters["spans"] = 500.0 * static_cast<double>(state.range(0));
}

// A city's shape: many small webs (two routes of 10 spans each), 640 and 6,400 webs for some
// 12,800 and 128,000 spans. Each web's settings and routes are found once per web: the time a
// span should stay flat from the one size to the other.
void BM_InitAfterOpenOfManyWebs(benchmark::State& state) {
  InstallDefaults();
  CQuietSettings settings;
  CHxDoc doc(settings, nullptr);
  const auto webs = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<CObjectManager>();
    BuildOldProject(*store, 2, webs);
    doc.SetObjectManager(std::move(store));
    state.ResumeTiming();
    doc.Files().InitAfterOpen();
  }
  state.counters["webs"] = static_cast<double>(webs);
  state.counters["spans"] = 20.0 * static_cast<double>(webs);
}

struct Scratch {
  fs::path folder = fs::temp_directory_path() / ("dw_bench_new_project_" + std::to_string(::getpid()));
  // The unnamed auto-save files of the new projects go below it too.
  Scratch() {
    fs::create_directories(folder / "cache");
    ::setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

// The catalogue files of a scale, written once per process.
CFiles& Catalogues(int32_t sections) {
  static Scratch scratch;
  static std::map<int32_t, CFiles> files;
  CFiles& set = files[sections];
  if (!set.sections.empty()) return set;
  std::wstring error;
  const auto write = [&](const char* name, auto fill) {
    CObjectManager store;
    fill(store);
    const std::wstring path = dw::TextFromPath(scratch.folder / (std::to_string(sections) + name));
    dw::SavePipeDataFile(store, path, 16, error);
    return path;
  };
  const std::wstring hxs = write("s.hxs", [&](CObjectManager& store) {
    int32_t id = 1;
    for (int32_t s = 0; s < sections; ++s) {
      const std::wstring key = L"K" + std::to_wstring(s);
      CSection* section = Add<CSection>(store, id++, 0);
      section->WriteSubAttribute(L"sekeyword", key);
      section->WriteSubAttributeInt(L"order", sections - s);
      for (int32_t p = 0; p < 4; ++p) {
        CPipe* pipe = Add<CPipe>(store, id++);
        pipe->WriteSubAttribute(L"pesectionkey", key);
        pipe->WriteSubAttribute(L"pename", key + L"-" + std::to_wstring(p));
        pipe->WriteSubAttributeInt(L"order", 4 - p);
      }
    }
  });
  set.sections = {hxs, hxs};
  set.manholes = {write("m.hxm", [&](CObjectManager& store) {
    for (int32_t m = 0; m < sections / 4; ++m)
      Add<CManHole>(store, m + 1)->WriteSubAttribute(L"mhcode", L"M" + std::to_wstring(m));
  })};
  set.defaults = write("def.txt", [](CObjectManager& store) {
    Add<CRaitoSet>(store, 1)->WriteSubAttribute(L"rtnumber", L"1");
  });
  return set;
}

void BM_NewProject(benchmark::State& state) {
  InstallDefaults();
  CFiles& files = Catalogues(static_cast<int32_t>(state.range(0)));
  CQuietSettings settings;
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  for (auto _ : state) {
    CHxDoc doc(settings, nullptr);
    doc.Files().SetNewDocumentPort(&files);
    if (!doc.Files().OnNewDocument(kProjectFrameFull)) state.SkipWithError("the new project failed");
  }
  state.counters["sections"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_InitAfterOpen)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitAfterOpenOfManyWebs)->Arg(640)->Arg(6400)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NewProject)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
