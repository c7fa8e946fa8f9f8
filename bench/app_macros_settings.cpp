// The string-macro settings of the settings file with 40 and 10,000 definitions of the
// underground-facility kind: reading them, and the dialog's OK (the definitions taken as the
// lists show them, then every kind written back into the file). The file is written in one
// rewrite; a rewrite per key made 10,000 definitions hang. Reports only; it asserts nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/macros/autostring_settings.h"
#include "platform/ini/profile.h"

namespace {

constexpr uint32_t kInters = 2829;  // the underground facility kind

// A settings file whose facility kind holds the given number of definitions, each with a name and
// the built-in texts a definition writes, made by the settings themselves.
std::wstring SettingsFile(int32_t definitions) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("dw_bench_hxsys_" + std::to_string(definitions) + ".ini");
  std::filesystem::remove(file);
  dw::platform::ini::ClearProfileCache();
  dw::macros::CAutostringSettings settings;
  settings.ReadSettingFile(file.wstring());
  auto& kind = settings.Kind(kInters);
  for (int32_t n = 0; n < definitions; ++n) {
    kind.definitions.push_back(dw::macros::NewAutostring(kInters));
    kind.definitions.back()->m_strName = L"facility " + std::to_wstring(n + 1);
  }
  kind.active = 0;
  std::vector<std::wstring> failed;
  settings.WriteSettingFile(file.wstring(), failed);
  return file.wstring();
}

void BM_MacroSettingsRead(benchmark::State& state) {
  const std::wstring path = SettingsFile(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::platform::ini::ClearProfileCache();
    dw::macros::CAutostringSettings settings;
    settings.ReadSettingFile(path);
    benchmark::DoNotOptimize(settings.Kind(kInters).definitions.size());
  }
  state.counters["definitions"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_MacroSettingsOk(benchmark::State& state) {
  const std::wstring path = SettingsFile(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    dw::macros::CAutostringSettings settings;
    settings.ReadSettingFile(path);
    settings.FillLists();
    state.ResumeTiming();
    settings.Accept();
    std::vector<std::wstring> failed;
    if (!settings.WriteSettingFile(path, failed)) state.SkipWithError("the settings were not written");
  }
  state.counters["definitions"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_MacroSettingsRead)->Arg(40)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MacroSettingsOk)->Arg(40)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
