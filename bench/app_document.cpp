// The project document on generated projects of 50 webs x 200 routes x 10 spans, and 4x the
// routes: open (read and renumber), save in both encodings, a whole auto-save run, and the
// user-interface thread's share of a run (the snapshot copy) on its own. Reports only.
//
// Against their baselines: the open of 10,000 spans in the document with the program's
// progress window (with a display; run under xvfb-run) beside the plain read of the same file;
// a first save and a save over an existing file (with its ".bak"), in both encodings, at
// 100,000 spans.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "app/document/auto_save.h"
#include "app/document/hx_doc.h"
#include "app/document/doc_files.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/light_readers.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/renumber.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "widgets/app/wx_user_interface.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

namespace {

namespace fs = std::filesystem;

}  // namespace

// Read by jemalloc when it starts: freed pages stay with the process, so that a read or an open
// does not pay for the heap the one before it gave back.
extern "C" const char* malloc_conf;
const char* malloc_conf = "dirty_decay_ms:-1,muzzy_decay_ms:-1";

namespace {

using namespace dw::doc;

class CBenchSettings : public IDocSettings {
 public:
  bool IsSlaveMode() const override { return false; }
  bool IsAutoSave() const override { return false; }
  bool IsDisplayAutoSaveMsg() const override { return false; }
  bool IsCreateBackup() const override { return true; }
  std::wstring GetCurrentProject() const override { return m_current; }
  void SetCurrentProject(const std::wstring& path) override { m_current = path; }
  std::wstring GetAutoSaveFileName() const override { return m_autoSave; }
  void SetAutoSaveFileName(const std::wstring& path) override { m_autoSave = path; }

 private:
  std::wstring m_current;
  std::wstring m_autoSave;
};

class CBenchWindow : public IDocWindow {
 public:
  void AppendMessageLine(const std::wstring&, bool) override {}
  void ClearMessagePane() override {}
  void PostAutoSaveOver(const CAutoSaveResult& result) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_result = result;
      m_posted = true;
    }
    m_changed.notify_all();
  }
  CAutoSaveResult Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_posted; });
    m_posted = false;
    return m_result;
  }
  void StartAutoSaveTimer() override {}
  void StopAutoSaveTimer() override {}
  void RebuildProjectTree() override {}
  void ResetFrameTitle() override {}

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_posted = false;
  CAutoSaveResult m_result;
};

template <class T, class... Args>
T* Add(CObjectManager& store, int32_t id, Args... references) {
  auto record = std::make_unique<T>(static_cast<uint32_t>(id), references...);
  T* raw = record.get();
  store.GetContainer(T::kObjectType)->AddRecord(id, raw);
  record.release();
  return raw;
}

// webs x routes x spans, each span with a few values of its own.
void BuildProject(CObjectManager& store, int32_t webs, int32_t routes, int32_t spans) {
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetIntention(11);
  profile.SetDataver(16);
  store.SetProfileObject(profile);
  Add<CProject>(store, 1)->WriteSubAttribute(L"prjname", L"下水道 計画");
  int32_t id = 2;
  for (int32_t w = 0; w < webs; ++w) {
    const int32_t web = id++;
    Add<CWeb>(store, web, 1u)->WriteSubAttribute(L"webname", L"処理区" + std::to_wstring(w + 1));
    for (int32_t r = 0; r < routes; ++r) {
      const int32_t route = id++;
      Add<CRoute>(store, route, static_cast<uint32_t>(web), 0u)->WriteSubAttribute(L"routenum", std::to_wstring(r + 1));
      int32_t upper = id++;
      Add<CNode>(store, upper)->WriteSubAttribute(L"nodename", L"人孔" + std::to_wstring(upper));
      for (int32_t s = 0; s < spans; ++s) {
        const int32_t lower = id++;
        CNode* node = Add<CNode>(store, lower);
        node->WriteSubAttribute(L"nodename", L"人孔" + std::to_wstring(lower));
        node->WriteSubAttribute(L"cx", dw::FormatW(L"%.13f", 1000.0 + s * 25.0));
        node->WriteSubAttribute(L"cy", dw::FormatW(L"%.13f", 2000.0 + r * 3.5));
        CSpan* span = Add<CSpan>(store, id++, static_cast<uint32_t>(upper), static_cast<uint32_t>(lower),
                                 static_cast<uint32_t>(route));
        span->WriteSubAttribute(L"splength", L"25.0000000000000");
        span->WriteSubAttribute(L"spslope", dw::FormatW(L"%.13f", 0.002 + (s % 7) * 0.0005));
        span->WriteSubAttribute(L"spmemo", L"区間 & 備考");
        upper = lower;
      }
    }
  }
  store.SetCurrentObjectId(id - 1);
}

// The scratch folder of the run, removed at exit; the auto-save files go below it too.
struct Scratch {
  fs::path folder = fs::temp_directory_path() / ("dw_bench_document_" + std::to_string(::getpid()));
  Scratch() {
    fs::create_directories(folder / "cache");
    ::setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

// The project file of a scale (routes per web), written once per process.
fs::path ProjectFile(int32_t routes) {
  static Scratch scratch;
  const fs::path& folder = scratch.folder;
  const fs::path file = folder / ("project_" + std::to_string(routes) + ".hxx");
  if (!fs::exists(file)) {
    CObjectManager store;
    BuildProject(store, 50, routes, 10);
    std::wstring error;
    dw::SavePipeDataFile(store, dw::TextFromPath(file), 16, error);
    // One untimed read: the first read of a process pays for faulting in its heap, which would
    // land on whichever benchmark happens to run first.
    CObjectManager warm;
    dw::CreatePipeObjectFromFile(warm, dw::TextFromPath(file), error, false);
  }
  return file;
}

struct Session {
  CBenchSettings settings;
  CBenchWindow window;
  std::unique_ptr<CHxDoc> doc;
  explicit Session(const fs::path& file) {
    doc = std::make_unique<CHxDoc>(settings, &window);
    doc->Files().OnOpenDocument(dw::TextFromPath(file));
  }
};

void BM_Open(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    Session session(file);
    benchmark::DoNotOptimize(session.doc->GetProjectId());
    session.doc->Files().OnCloseDocument();
  }
  state.counters["spans"] = 50.0 * static_cast<double>(state.range(0)) * 10.0;
}

void BM_Save(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  Session session(file);
  const fs::path target = file.parent_path() / (state.range(1) == 16 ? "saved.hxx" : "saved.hxf");
  for (auto _ : state) session.doc->Files().SaveProjectFile(dw::TextFromPath(target), true);
  state.counters["bytes"] = static_cast<double>(fs::file_size(target));
  session.doc->Files().OnCloseDocument();
}

void BM_AutoSave(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  Session session(file);
  for (auto _ : state) {
    session.doc->Files().AutoSave(session.settings.GetAutoSaveFileName());
    session.doc->Files().OnAutoSaveOver(session.window.Wait());
  }
  session.doc->Files().OnCloseDocument();
}

// The part of a run the person waits for: the copy on the user-interface thread.
void BM_Snapshot(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  Session session(file);
  for (auto _ : state) benchmark::DoNotOptimize(TakeSnapshot(*session.doc->GetObjectManager()));
  session.doc->Files().OnCloseDocument();
}

// The toolkit, started once when a display is there; false without one.
bool StartToolkit() {
  static const bool started = [] {
    if (std::getenv("DISPLAY") == nullptr) return false;
    static int argc = 1;
    static char name[] = "dw_bench_app_document";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return false;
    // The program opens a project from its main window: one is shown first, so the toolkit's
    // start-up work for a first window (theme, fonts) is not counted as the open's.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "DrainWright", wxDefaultPosition, wxSize(800, 600));
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    for (int i = 0; i < 10; ++i) wxTheApp->Yield(true);
    return true;
  }();
  return started;
}

// The reader alone: the records into a store, no renumbering, no progress window.
void BM_PlainRead(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    CObjectManager store;
    std::wstring error;
    benchmark::DoNotOptimize(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), error, false));
  }
  state.counters["spans"] = 50.0 * static_cast<double>(state.range(0)) * 10.0;
}

// Two steps of the document's open on their own: the header check before the records are read,
// and the renumbering of the records read.
void BM_HeaderRead(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    CFileProfile header;
    std::wstring error;
    benchmark::DoNotOptimize(dw::ReadProfileHeader(dw::TextFromPath(file), header, error));
  }
}

void BM_RenumberAfterRead(benchmark::State& state) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<CObjectManager>();
    std::wstring error;
    dw::CreatePipeObjectFromFile(*store, dw::TextFromPath(file), error, false);
    state.ResumeTiming();
    CRenumber renumber(store.get());
    benchmark::DoNotOptimize(renumber.Run(error));
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.counters["spans"] = 50.0 * static_cast<double>(state.range(0)) * 10.0;
}

// The open the person waits for: the document's open with the program's progress window
// pumping the event loop as the reader goes.
void BM_OpenWithProgressWindow(benchmark::State& state) {
  if (!StartToolkit()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  dw::CWxUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  BM_Open(state);
}

// A save to a name where no file is (first) or over the file of an earlier save (over: the old
// file is kept as ".bak"); range(1) the data version. Each pass saves under a name of its own: a
// file the document saved and that then went away is one another program changed, which the
// save asks about before it writes.
void SaveOnce(benchmark::State& state, bool over) {
  const fs::path file = ProjectFile(static_cast<int32_t>(state.range(0)));
  Session session(file);
  const std::string extension = state.range(1) == 16 ? ".hxx" : ".hxf";
  fs::path target;
  int pass = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    if (!target.empty()) {
      fs::remove(target, ignored);
      fs::remove(fs::path(target).replace_extension(".bak"), ignored);
    }
    target = file.parent_path() / ("again" + std::to_string(++pass) + extension);
    if (over) session.doc->Files().SaveProjectFile(dw::TextFromPath(target), false);
    state.ResumeTiming();
    session.doc->Files().SaveProjectFile(dw::TextFromPath(target), true);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(target));
  session.doc->Files().OnCloseDocument();
}

void BM_SaveFirst(benchmark::State& state) { SaveOnce(state, false); }
void BM_SaveOver(benchmark::State& state) { SaveOnce(state, true); }

BENCHMARK(BM_PlainRead)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HeaderRead)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RenumberAfterRead)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenWithProgressWindow)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveFirst)->Args({200, 16})->Args({200, 13})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveOver)->Args({200, 16})->Args({200, 13})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Save)->Args({200, 16})->Args({200, 13})->Args({800, 16})->Args({800, 13})
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AutoSave)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Snapshot)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
