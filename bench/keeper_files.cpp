// Writing and reading generated projects of 10,000 and 100,000 spans in both data versions, each
// beside its yardstick measured in the same run:
//  - the read against a bare Xerces SAX2 parse of the same file with an empty handler (the
//    parser's own share) and against `xmllint --stream --noout` (when it is installed);
//  - the memory of a read (peak resident size of a process that only loads the file, and the
//    heap the allocator holds afterwards) per stored attribute and per byte of the file, and
//    the heap the store's indexes keep once built, against that peak;
//  - the version-13 write against the version-16 write of the same store;
//  - the resident size after a read of the 10,000-span project in a process that first tried,
//    again and again, a crafted file of 2,000,000 distinct attribute names, against a fresh
//    process's (what failed reads leave in the process-wide name table).
// The summary after the run prints each ratio; nothing is asserted.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/heap_figures.h"
#include "bench/keeper_project.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/renumber.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/files/project_writer.h"
#include "keeper/files/xml/local_input_source.h"
#include "keeper/files/xml/xerces_platform.h"
#include "keeper/store/object_manager.h"
#include "records/base/attribute_name.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::Figures;
using dw::bench::Key;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU milliseconds of this process, and of its ended children: on a machine shared with other
// work the wall-clock ratio of two programs moves with the load, their CPU ratio much less.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// This process's user and system CPU milliseconds.
void SelfCpuMs(double& user, double& system) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& v) { return static_cast<double>(v.tv_sec) * 1e3 + static_cast<double>(v.tv_usec) / 1e3; };
  user = ms(usage.ru_utime);
  system = ms(usage.ru_stime);
}

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& v) { return static_cast<double>(v.tv_sec) * 1e3 + static_cast<double>(v.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

fs::path BenchFolder() {
  const fs::path dir = fs::temp_directory_path() / "dw_bench_keeper_files";
  fs::create_directories(dir);
  return dir;
}

fs::path ProjectFile(int64_t spans, int64_t version) {
  return BenchFolder() / ("project." + std::to_string(spans) + ".v" + std::to_string(version) + ".xml");
}

// The files written in this run (an older file of an earlier build is never trusted).
std::set<fs::path>& Written() {
  static std::set<fs::path> written;
  return written;
}

bool WriteProject(CObjectManager& store, int64_t spans, int64_t version) {
  std::wstring error;
  const bool ok = dw::SavePipeDataFile(store, dw::TextFromPath(ProjectFile(spans, version)),
                                       static_cast<int32_t>(version), error);
  if (ok) Written().insert(ProjectFile(spans, version));
  return ok;
}

// The project file of the size and version, written now unless this run has written it.
fs::path EnsureProjectFile(int64_t spans, int64_t version) {
  const fs::path file = ProjectFile(spans, version);
  if (Written().count(file) == 0) {
    CObjectManager store;
    dw::bench::BuildProject(store, static_cast<int32_t>(spans));
    WriteProject(store, spans, version);
  }
  return file;
}

void BM_WriteProject(benchmark::State& state) {
  const int64_t spans = state.range(0);
  const int64_t version = state.range(1);
  CObjectManager store;
  dw::bench::BuildProject(store, static_cast<int32_t>(spans));
  Clock::duration total{};
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!WriteProject(store, spans, version)) state.SkipWithError("the save failed");
    total += Clock::now() - start;
  }
  const auto bytes = static_cast<int64_t>(fs::file_size(ProjectFile(spans, version)));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
  Figures()[Key("write_ms", spans, version)] = Milliseconds(total) / static_cast<double>(state.iterations());
  Figures()[Key("file_bytes", spans, version)] = static_cast<double>(bytes);
}

void BM_ReadProject(benchmark::State& state) {
  const int64_t spans = state.range(0);
  const int64_t version = state.range(1);
  const fs::path file = EnsureProjectFile(spans, version);
  std::wstring message;
  Clock::duration total{};
  double cpu = 0.0, user = 0.0, system = 0.0;
  for (auto _ : state) {
    CObjectManager store;
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuMs();
    double userStart = 0.0, systemStart = 0.0;
    SelfCpuMs(userStart, systemStart);
    if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), message, false)) {
      state.SkipWithError("the read failed");
    }
    cpu += ProcessCpuMs() - cpuStart;
    double userEnd = 0.0, systemEnd = 0.0;
    SelfCpuMs(userEnd, systemEnd);
    user += userEnd - userStart;
    system += systemEnd - systemStart;
    total += Clock::now() - start;
    benchmark::DoNotOptimize(store.GetSpanDb().GetCount());
    state.PauseTiming();  // freeing the store is not part of the read
    store.Initialize();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
  Figures()[Key("file_bytes", spans, version)] = static_cast<double>(fs::file_size(file));  // the summary lists this size
  Figures()[Key("read_ms", spans, version)] = Milliseconds(total) / static_cast<double>(state.iterations());
  Figures()[Key("read_cpu_ms", spans, version)] = cpu / static_cast<double>(state.iterations());
  // The system share is mostly the page faults of the store's new memory, which a loaded
  // machine makes dearer; xmllint's streaming parse keeps no such store.
  state.counters["user_ms"] = user / static_cast<double>(state.iterations());
  state.counters["system_ms"] = system / static_cast<double>(state.iterations());
}

// The parser alone: Xerces' SAX2 reader with a handler that does nothing, on the same input
// source the reader uses (which hands a version-13 file over as code page 932 decoded).
void BM_BareXercesParse(benchmark::State& state) {
  const int64_t spans = state.range(0);
  const int64_t version = state.range(1);
  const fs::path file = EnsureProjectFile(spans, version);
  dw::xml::EnsureXercesPlatform();
  std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, false);
  reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
  xercesc::DefaultHandler handler;
  reader->setContentHandler(&handler);
  reader->setErrorHandler(&handler);
  Clock::duration total{};
  for (auto _ : state) {
    const dw::xml::CLocalFileInputSource source(file);
    const auto start = Clock::now();
    try {
      reader->parse(source);
    } catch (...) {
      state.SkipWithError("the parse failed");
    }
    total += Clock::now() - start;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
  Figures()[Key("xerces_ms", spans, version)] = Milliseconds(total) / static_cast<double>(state.iterations());
}

// xmllint's streaming parser on the same file (version 13 after conversion to UTF-8, as xmllint's
// own Shift-JIS table differs from code page 932).
void BM_XmllintStream(benchmark::State& state) {
  const int64_t spans = state.range(0);
  const int64_t version = state.range(1);
  if (std::system("command -v xmllint > /dev/null 2>&1") != 0) {
    state.SkipWithError("xmllint is not installed");
    for (auto _ : state) {
    }
    return;
  }
  fs::path file = EnsureProjectFile(spans, version);
  if (version < 14) {
    const fs::path utf8 = BenchFolder() / ("project." + std::to_string(spans) + ".v13.utf8.xml");
    const std::string convert = "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/' > '" +
                                utf8.string() + "'";
    if (std::system(convert.c_str()) != 0) state.SkipWithError("iconv failed");
    file = utf8;
  }
  const std::string command = "xmllint --stream --noout '" + file.string() + "'";
  Clock::duration total{};
  const double childrenBefore = ChildrenCpuMs();
  for (auto _ : state) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("xmllint failed");
    total += Clock::now() - start;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
  Figures()[Key("xmllint_ms", spans, version)] = Milliseconds(total) / static_cast<double>(state.iterations());
  // The shell that std::system starts is counted too; it costs a millisecond or two.
  Figures()[Key("xmllint_cpu_ms", spans, version)] =
      (ChildrenCpuMs() - childrenBefore) / static_cast<double>(state.iterations());
}

// The memory of a read, measured in a process of its own (this program started again with
// --dw-measure-load) so that nothing of the benchmarks before it is counted or reused.
void BM_LoadMemory(benchmark::State& state) {
  const int64_t spans = state.range(0);
  const int64_t version = state.range(1);
  const fs::path file = EnsureProjectFile(spans, version);
  double attributes = 0, peakBytes = 0, heapBytes = 0, indexBytes = 0;
  for (auto _ : state) {
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --dw-measure-load='" + file.string() + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child || std::fscanf(child, "%lf %lf %lf %lf", &attributes, &peakBytes, &heapBytes, &indexBytes) != 4) {
      state.SkipWithError("the measuring process failed");
    }
    if (child) pclose(child);
  }
  const auto fileBytes = static_cast<double>(fs::file_size(file));
  if (attributes > 0) {
    state.counters["attributes"] = attributes;
    state.counters["peak_rss_B_per_attr"] = peakBytes / attributes;
    state.counters["heap_B_per_attr"] = heapBytes / attributes;
    state.counters["peak_rss_per_file_B"] = peakBytes / fileBytes;
    Figures()[Key("peak_rss_bytes", spans, version)] = peakBytes;
    Figures()[Key("heap_bytes", spans, version)] = heapBytes;
    Figures()[Key("index_bytes", spans, version)] = indexBytes;
    Figures()[Key("attributes", spans, version)] = attributes;
    Figures()[Key("file_bytes", spans, version)] = fileBytes;
  }
}

// The child's side of BM_LoadMemory: prints the attributes stored, the growth of the peak
// resident size over the read, and the heap in use after it.
int MeasureLoad(const char* path) {
  const int64_t rssBefore = dw::bench::StatusKilobytes("VmRSS:");
  const double heapBefore = dw::bench::HeapInUseBytes();
  CObjectManager store;
  std::wstring message;
  if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(fs::path(path)), message, false)) return 1;
  const int64_t peak = dw::bench::StatusKilobytes("VmHWM:");
  const double heapAfter = dw::bench::HeapInUseBytes();
  const double heap = heapAfter - heapBefore;
  // Every index of the store brought up to date (the check builds what no question has built
  // yet, and frees its own walk): the heap it keeps is what the indexes add to the read.
  if (!store.CheckIndexes().empty()) return 1;
  const double indexes = dw::bench::HeapInUseBytes() - heapAfter;
  std::printf("%lld %lld %.0f %.0f\n", static_cast<long long>(dw::bench::CountAttributes(store)),
              static_cast<long long>((peak - rssBefore) * 1024), heap, indexes);
  std::fflush(stdout);
  std::_Exit(0);  // the measurement is taken; freeing the store would only cost time
}

// A file of one record with 2,000,000 distinct attribute names (about 90 MB).
fs::path CraftedNamesFile() {
  const fs::path file = BenchFolder() / "names.2000000.xml";
  if (Written().count(file) != 0) return file;
  std::FILE* out = std::fopen(file.string().c_str(), "w");
  if (out == nullptr) return file;
  std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pipedata>\n<node id=\"1\">\n", out);
  for (int i = 0; i < 2000000; ++i) std::fprintf(out, "<craftedattributename%d contents=\"1\"/>\n", i);
  std::fputs("</node>\n</pipedata>\n", out);
  std::fclose(out);
  Written().insert(file);
  return file;
}

// The child's side of BM_ReadAfterCraftedFiles: reads the crafted file `tries` times (each read
// fails), then the project, and prints the resident size after it, the names in the table, the
// tries that were refused and whether the project was read (once failed reads have spent their
// allowance, a project that brings a name the process has not met yet is refused).
int MeasureAfterCrafted(int tries, const char* crafted, const char* project) {
  // As the program, which reads its defaults file (the keys of every kind) when it starts.
  dw::bench::InstallProjectDefaults();
  int refused = 0;
  for (int i = 0; i < tries; ++i) {
    CObjectManager store;
    std::wstring message;
    if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(fs::path(crafted)), message, false)) ++refused;
  }
  CObjectManager store;
  std::wstring message;
  const bool read = dw::CreatePipeObjectFromFile(store, dw::TextFromPath(fs::path(project)), message, false);
  std::printf("%lld %zu %d %d\n", static_cast<long long>(dw::bench::StatusKilobytes("VmRSS:")),
              dw::AttributeNameCount(), refused, read ? 1 : 0);
  std::fflush(stdout);
  std::_Exit(0);
}

// The resident size after a normal read, in a fresh process (tries 0) and in one that first
// read the crafted file `tries` times.
void BM_ReadAfterCraftedFiles(benchmark::State& state) {
  const int64_t tries = state.range(0);
  const fs::path project = EnsureProjectFile(10000, 16);
  const fs::path crafted = CraftedNamesFile();
  double rssKb = 0, names = 0, refused = 0, read = 0;
  for (auto _ : state) {
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --dw-after-crafted=" +
                                std::to_string(tries) + " '" + crafted.string() + "' '" + project.string() + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child || std::fscanf(child, "%lf %lf %lf %lf", &rssKb, &names, &refused, &read) != 4) {
      state.SkipWithError("the measuring process failed");
    }
    if (child) pclose(child);
  }
  state.counters["rss_MB"] = rssKb / 1024;
  state.counters["names"] = names;
  state.counters["refused"] = refused;
  state.counters["project_read"] = read;
  if (read > 0) Figures()[Key("rss_after_crafted_kb", tries, 16)] = rssKb;
}
BENCHMARK(BM_ReadAfterCraftedFiles)->Arg(0)->Arg(1)->Arg(3)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

void Sizes(benchmark::internal::Benchmark* b, int64_t spans) {
  b->Args({spans, 16})->Args({spans, 13})->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The smaller project runs a few times; the large one once (a read of it takes seconds).
#define DW_BENCH_SIZES(fn)                                                                       \
  BENCHMARK(fn)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, 10000); })->Iterations(3); \
  BENCHMARK(fn)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, 100000); })->Iterations(1);

DW_BENCH_SIZES(BM_WriteProject)
DW_BENCH_SIZES(BM_ReadProject)
DW_BENCH_SIZES(BM_BareXercesParse)
DW_BENCH_SIZES(BM_XmllintStream)
BENCHMARK(BM_LoadMemory)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, 10000); })->Iterations(1);
BENCHMARK(BM_LoadMemory)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, 100000); })->Iterations(1);

// Renumbering, the auto-save output (both encodings) and the merge by name, at 100k records
// and 50k catalogue rows.
int64_t RecordCount(const CObjectManager& store) {
  int64_t count = 0;
  for (int32_t kind = 0; kind < 93; ++kind) count += static_cast<int64_t>(store.GetContainer(kind)->GetCount());
  return count;
}

void BM_Renumber(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CObjectManager store;
    dw::bench::BuildProject(store, static_cast<int32_t>(state.range(0)));
    state.counters["records"] = static_cast<double>(RecordCount(store));
    state.ResumeTiming();
    std::wstring message;
    CRenumber renumber(&store);
    if (!renumber.Run(message)) state.SkipWithError("the renumbering failed");
  }
}
BENCHMARK(BM_Renumber)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BackupFileOut(benchmark::State& state) {
  const auto version = static_cast<int32_t>(state.range(1));
  CObjectManager store;
  dw::bench::BuildProject(store, static_cast<int32_t>(state.range(0)));
  state.counters["records"] = static_cast<double>(RecordCount(store));
  std::atomic<int32_t> run{1};
  for (auto _ : state) {
    store.Backup();
    dw::CMemoryByteOutput out;
    dw::CEncodedWriter file(out, version);
    if (!store.BackupFileOut(file, &run, version)) state.SkipWithError("the output was incomplete");
    state.counters["file_MB"] = static_cast<double>(out.Bytes().size()) / 1e6;
  }
}
BENCHMARK(BM_BackupFileOut)->Args({25000, 16})->Args({25000, 13})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MergeByName(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    CObjectManager store;
    const auto rows = static_cast<int32_t>(state.range(0));
    for (int32_t i = 1; i <= rows; ++i) {
      auto* pipe = new CPipe(static_cast<uint32_t>(i));
      pipe->WriteSubAttribute(L"pename", L"P" + std::to_wstring(i % (rows / 2)));  // every name twice
      store.GetPipeDb().AddObject(i, pipe);
    }
    state.ResumeTiming();
    if (!store.MergePipData()) state.SkipWithError("the merge failed");
  }
}
BENCHMARK(BM_MergeByName)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A project of 1,000 webs of one name: the read asks once about every web after the first
// (answered by a scripted person), in time that grows about linearly with the webs.
void BM_ReadSameNamedWebs(benchmark::State& state) {
  const auto webs = static_cast<int32_t>(state.range(0));
  const fs::path file = BenchFolder() / ("same_named_webs." + std::to_string(webs) + ".xml");
  {
    CObjectManager store;
    for (int32_t i = 1; i <= webs; ++i) {
      auto* web = new CWeb(static_cast<uint32_t>(i));
      web->WriteSubAttribute(L"webname", L"W");
      store.GetWebDb().AddObject(i, web);
    }
    std::wstring error;
    if (!dw::SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) state.SkipWithError("the write failed");
  }
  for (auto _ : state) {
    dw::CScriptedUserInterface ui;
    ui.taskAnswers.assign(static_cast<size_t>(webs), 1);
    dw::CUserInterfaceScope scope(ui);
    CObjectManager store;
    std::wstring message;
    if (!dw::CreatePipeObjectFromFile(store, dw::TextFromPath(file), message, false)) state.SkipWithError("the read failed");
    benchmark::DoNotOptimize(ui.shownTasks.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadSameNamedWebs)->Arg(250)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintSummary() {
  using dw::bench::Figure;
  using dw::bench::HasFigure;
  using dw::bench::PrintRatio;
  std::printf("\nFigures of this run (measured / reference = ratio):\n");
  for (int64_t spans : {10000, 100000}) {
    for (int64_t version : {16, 13}) {
      if (!HasFigure(Key("file_bytes", spans, version))) continue;  // filtered out of this run
      std::printf(" %lld spans, data version %lld (file %.1f MB)\n", static_cast<long long>(spans),
                  static_cast<long long>(version), Figure(Key("file_bytes", spans, version)) / 1e6);
      PrintRatio("read ms / xmllint --stream ms", Key("read_ms", spans, version), Key("xmllint_ms", spans, version),
                 version == 13 ? "<= 2x" : "<= 2.5x");
      PrintRatio("read CPU ms / xmllint --stream CPU ms", Key("read_cpu_ms", spans, version),
                 Key("xmllint_cpu_ms", spans, version), version == 13 ? "<= 2x" : "<= 2.5x");
      PrintRatio("read ms / bare Xerces SAX2 ms", Key("read_ms", spans, version), Key("xerces_ms", spans, version),
                 "<= 2x");
      PrintRatio("peak RSS of a load / attributes (B per attribute)", Key("peak_rss_bytes", spans, version),
                 Key("attributes", spans, version), "<= 80 B", " B");
      PrintRatio("heap after a load / attributes (B per attribute)", Key("heap_bytes", spans, version),
                 Key("attributes", spans, version), "-", " B");
      PrintRatio("heap of the store's indexes / peak RSS of a load", Key("index_bytes", spans, version),
                 Key("peak_rss_bytes", spans, version), "<= 0.15x");
      PrintRatio("peak RSS of a load / file bytes", Key("peak_rss_bytes", spans, version),
                 Key("file_bytes", spans, version), "<= 1.2x");
    }
    PrintRatio("version-13 write ms / version-16 write ms", Key("write_ms", spans, 13), Key("write_ms", spans, 16),
               "<= 1.2x");
  }
  for (int64_t tries : {1, 3}) {
    if (!HasFigure(Key("rss_after_crafted_kb", tries, 16))) continue;
    std::printf(" resident size after reading the 10,000-span project, %lld failed reads of 2,000,000 names first\n",
                static_cast<long long>(tries));
    PrintRatio("RSS / a fresh process's RSS", Key("rss_after_crafted_kb", tries, 16), Key("rss_after_crafted_kb", 0, 16),
               "<= 1.1x");
  }
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kMeasure = "--dw-measure-load=";
  constexpr const char* kAfterCrafted = "--dw-after-crafted=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kMeasure, std::strlen(kMeasure)) == 0) return MeasureLoad(argv[i] + std::strlen(kMeasure));
    if (std::strncmp(argv[i], kAfterCrafted, std::strlen(kAfterCrafted)) == 0 && i + 2 < argc) {
      return MeasureAfterCrafted(std::atoi(argv[i] + std::strlen(kAfterCrafted)), argv[i + 1], argv[i + 2]);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  dw::bench::InstallProjectDefaults();
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
