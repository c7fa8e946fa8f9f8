// The pipe-section editor's view commands at size: importing a catalogue of 63 classes and
// 5,000-20,000 sizes with 63 groups of 100 ranges into a new catalogue (whose own class and
// group make 64 of each), the section-code duplicate check over those rows, and a group edit
// that renames every group and so rewrites every range. Each grows linearly with the rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/conduit_view.h"
#include "conduit/model/my_cug.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "grid/model/ug_ctrl.h"

namespace {

namespace cd = dw::conduit;
namespace fs = std::filesystem;

// CommandBenchSource writes a catalogue file of the wanted size, and CommandBenchCatalogue joins a
// document, a grid and a view into which the benchmarks import it. BM_ImportCatalogue times that
// import into a catalogue made afresh each round, while the other two import once and repeat their
// command on the result. Each benchmark first installs CommandBenchQuiet for its whole scope, so
// that messages raised by a command are answered without a user.
constexpr int kCommandClasses = 63;
constexpr int kCommandGroups = 63;
constexpr int kCommandRanges = 100;

// Stands in for the grid's window: it reports a fixed size and ignores the drawing and editor
// calls, so no painting enters the timings.
class CommandBenchView : public dw::IUGView {
 public:
  int VisibleRows() const override { return 30; }
  int CellAreaWidth() const override { return 1000; }
  void Refresh() override {}
  void RefreshCells(int, long, int, long) override {}
  void ShowEditor(int, long, const std::wstring&) override {}
  void HideEditor() override {}
  void ScrollToRow(long) override {}
  void TabsChanged() override {}
};

// Every message answered with its default, unshown.
class CommandBenchQuiet : public dw::CHeadlessUserInterface {
 public:
  dw::MsgResult MessageBox(const std::wstring&, const std::wstring&, dw::MsgButtons, dw::MsgIcon,
                           dw::MsgResult defaultResult) override {
    return defaultResult;
  }
};

const CObDefManager* CommandBenchDefaults() {
  // The file is read once per process, on the first call. A failed read is remembered too, and
  // every later call then gives null.
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(std::wstring(L"" DW_SUPPORT_DIR) + L"/zudata_default.txt", message);
  }();
  return read ? gpObDefManager : nullptr;
}

std::unique_ptr<cd::CDwconduitDoc> CommandBenchDoc() {
  auto doc = std::make_unique<cd::CDwconduitDoc>(
      cd::CatalogueAppInfo{L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12}, CommandBenchDefaults());
  doc->OnNewDocument();
  return doc;
}

// The file to import: the rows spread over the classes, every code its own.
std::wstring CommandBenchSource(int rows) {
  const fs::path dir = fs::temp_directory_path() / "dw_bench_conduit_commands";
  fs::create_directories(dir);
  const fs::path file = dir / ("source" + std::to_string(rows) + ".hxs");
  // A file left by an earlier run is used again, chosen by its row count alone. After a change to
  // the constants or to the records made below, the old files must be deleted for the change to
  // take effect.
  if (fs::exists(file)) return dw::TextFromPath(file);
  cd::CDwconduitDoc doc(cd::CatalogueAppInfo{L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12},
                        CommandBenchDefaults());
  // The store is set up by hand instead of through OnNewDocument, which would bring a class and a
  // group of its own besides the 63 of each made here.
  doc.CreateStore();
  doc.ResetProfile();
  int made = 0;
  for (int c = 0; c < kCommandClasses; ++c) {
    CQcSection section = doc.GetDefaultSection();
    const std::wstring keyword = L"C" + std::to_wstring(c);
    section.SetSekeyword(keyword);
    doc.CreateSectionRecord(c + 1, section, true);
    // The remainder goes to the first classes, one row each, so the shares add up to exactly
    // `rows`: 5,000 rows give 23 classes of 80 and 40 classes of 79.
    const int share = rows / kCommandClasses + (c < rows % kCommandClasses ? 1 : 0);
    for (int i = 1; i <= share; ++i) {
      CQcPipe row;
      doc.LoadPipeDefaults(row);
      row.SetSectionkey(keyword);
      // `made` runs on across the classes while i restarts at 1 in each, which is what keeps a
      // code from turning up in two classes.
      row.SetName(L"P" + std::to_wstring(++made));
      doc.CreatePipeRecord(i, row);
    }
  }
  for (int g = 0; g < kCommandGroups; ++g) {
    CQcSectGroup group;
    group.SetOrder(g + 1);
    group.SetSgname(L"G" + std::to_wstring(g));
    doc.CreateGroupRecord(group);
    for (int r = 1; r <= kCommandRanges; ++r) {
      CQcSectGroupRec range;
      range.SetOrder(r);
      range.SetSrsecgroupname(group.GetSgname());
      // The remainder keeps the key within C0 to C62, the classes made above: range 62 names C62,
      // range 63 names C0, and range 100 names C37.
      range.SetSrsectionkey(L"C" + std::to_wstring(r % kCommandClasses));
      doc.CreateRangeRecord(range);
    }
  }
  std::wstring message;
  doc.SaveCatalogue(dw::TextFromPath(file), message);
  return dw::TextFromPath(file);
}

// A new catalogue in a headless grid with the file imported.
struct CommandBenchCatalogue {
  // The order of these members matters: the grid and the view are initialised from doc.get(), so
  // the document must come before them, and it also outlives them.
  std::unique_ptr<cd::CDwconduitDoc> doc = CommandBenchDoc();
  CommandBenchView window;
  cd::CMyCug grid{doc.get()};
  cd::CDwconduitView view{doc.get()};
  CommandBenchCatalogue() {
    grid.AttachView(&window);
    view.SetGrid(&grid);
  }
};

void BM_ImportCatalogue(benchmark::State& state) {
  CommandBenchQuiet quiet;
  dw::CUserInterfaceScope scope(quiet);
  // The source is written, or found, before the loop, so that its cost stays out of the import's
  // time.
  const std::wstring file = CommandBenchSource(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto catalogue = std::make_unique<CommandBenchCatalogue>();
    state.ResumeTiming();
    if (!catalogue->view.ImportFile(file)) state.SkipWithError("the import failed");
    state.PauseTiming();
    // Dropped while the clock is stopped. Left to the end of the loop body, the teardown of the
    // whole catalogue would count as import time.
    catalogue.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportCatalogue)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DuplicateCheck(benchmark::State& state) {
  CommandBenchQuiet quiet;
  dw::CUserInterfaceScope scope(quiet);
  CommandBenchCatalogue catalogue;
  catalogue.view.ImportFile(CommandBenchSource(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(catalogue.view.OnDuplicateCheck());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DuplicateCheck)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// Every group renamed: each range of the 63 × 100 gets the new name, and every record is
// written back.
void BM_GroupEdit(benchmark::State& state) {
  CommandBenchQuiet quiet;
  dw::CUserInterfaceScope scope(quiet);
  CommandBenchCatalogue catalogue;
  // One size is enough here, because the number of groups and ranges in the source does not depend
  // on its rows.
  catalogue.view.ImportFile(CommandBenchSource(5000));
  int round = 0;
  // Takes the place of the group dialog. The counter makes the name differ in every round, and
  // since each round adds to the name it finds, G0 becomes G0_1 and then G0_1_2.
  catalogue.view.SetGroupDialog([&round](cd::CQcGroupList& list, int) {
    ++round;
    for (auto& group : list.Groups()) {
      const std::wstring name = group->GetSgname() + L"_" + std::to_wstring(round);
      group->SetSgname(name);
      // Ranges belong to their group by its name, so they have to be renamed together with it.
      for (CQcSectGroupRec* range : group->Ranges()) range->SetSrsecgroupname(name);
    }
    return true;
  });
  for (auto _ : state)
    if (!catalogue.view.OnEditGroups()) state.SkipWithError("the group edit failed");
  state.SetItemsProcessed(state.iterations() * (kCommandGroups + 1) * kCommandRanges);
}
BENCHMARK(BM_GroupEdit)->Unit(benchmark::kMillisecond);

}  // namespace
