// The format-file pane's listing of a format folder (the list its tree is filled from: every
// entry's extension and read-only state) over folders of 500 and 5,000 format files, among as
// many other files, and the properties pane's content for one format file of 1 MB and of 5 MB
// (the whole file is read for its format record). Both should grow linearly.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "base/files/path_text.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/model/file_properties.h"
#include "layouter/model/format_folder.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

fs::path FolderBenchScratch(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("dw_bench_format_folder_" + std::to_string(::getpid())) / name;
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

void RemoveFolderBenchScratch() {
  std::error_code ec;
  fs::remove_all(fs::temp_directory_path() / ("dw_bench_format_folder_" + std::to_string(::getpid())), ec);
}

void BM_FillFileList(benchmark::State& state) {
  const int formats = static_cast<int>(state.range(0));
  const fs::path folder = FolderBenchScratch("list_" + std::to_string(formats));
  for (int i = 0; i < formats; ++i) {
    // Half of each kind, and as many files that are passed over.
    std::ofstream(folder / ("format_" + std::to_string(i) + (i % 2 ? ".hxdx" : ".hxd"))) << "x";
    std::ofstream(folder / ("other_" + std::to_string(i) + (i % 2 ? ".HXD" : ".txt"))) << "x";
  }
  const std::wstring text = dw::TextFromPath(folder);
  ly::CFormatFileList list;
  for (auto _ : state) {
    list.Fill(text);
    benchmark::DoNotOptimize(list.Items().data());
  }
  if (list.PathCount() != static_cast<size_t>(formats)) state.SkipWithError("the folder did not list every format");
  state.SetComplexityN(formats);
  state.SetItemsProcessed(state.iterations() * formats);
  RemoveFolderBenchScratch();
}
BENCHMARK(BM_FillFileList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The fixture format grown to about `bytes` by inserted texts (records the properties never show).
fs::path GrownFormat(const fs::path& folder, size_t bytes) {
  std::ifstream in(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd", std::ios::binary);
  std::string format((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string close = "</pipedata>";
  const size_t end = format.rfind(close);
  if (end == std::string::npos) return {};
  std::string texts;
  int id = 1000;
  while (format.size() + texts.size() < bytes) {
    texts += "\t<drawintextdat id = \"" + std::to_string(id++) + "\">\n";
    texts += "\t\t<ditdtext contents = \"inserted text of the benchmark\"/>\n";
    texts += "\t\t<ditdposx contents = \"100\"/>\n\t\t<ditdposy contents = \"50\"/>\n";
    texts += "\t\t<ditdsize contents = \"3.5\"/>\n\t\t<ditdname contents = \"IPAGothic\"/>\n";
    texts += "\t</drawintextdat>\n";
  }
  format.insert(end, texts);
  const std::string maxId = "<maxobjectid contents = \"109\"/>";
  if (const size_t at = format.find(maxId); at != std::string::npos)
    format.replace(at, maxId.size(), "<maxobjectid contents = \"" + std::to_string(id) + "\"/>");
  const fs::path file = folder / "grown.hxd";
  std::ofstream(file, std::ios::binary) << format;
  return file;
}

void BM_FileProperties(benchmark::State& state) {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message);
  }();
  (void)read;
  const size_t bytes = static_cast<size_t>(state.range(0)) * 1024 * 1024;
  const fs::path folder = FolderBenchScratch("properties_" + std::to_string(state.range(0)));
  const fs::path file = GrownFormat(folder, bytes);
  if (file.empty()) {
    state.SkipWithError("the fixture format can't be grown");
    return;
  }
  const std::wstring path = dw::TextFromPath(file);
  const std::wstring formats = dw::TextFromPath(folder);
  std::wstring name;
  for (auto _ : state) {
    const std::vector<ly::PropertyNode> shown = ly::BuildFileProperties(path, formats);
    name = shown.size() == 2 && !shown[1].children.empty() ? shown[1].children[0].value : std::wstring();
    benchmark::DoNotOptimize(shown.data());
  }
  // The fixture's name: the grown file was read, not shown with a fresh format's values.
  if (name != L"A3 profile") state.SkipWithError("the grown format was not read");
  state.SetComplexityN(static_cast<int64_t>(fs::file_size(file)));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(file)));
  RemoveFolderBenchScratch();
}
BENCHMARK(BM_FileProperties)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
