#include "plotlib/plotter_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "platform/ini/profile.h"

namespace dw::plot {

namespace {

std::wstring ReadPlotterValue(const std::wstring& section, const std::wstring& key, const std::wstring& fallback,
                              const std::wstring& path) {
  std::wstring value = platform::ini::GetPrivateProfileString(section, key, fallback, path);
  if (value.size() > kPlotterValueChars) value.resize(kPlotterValueChars);
  return value;
}

// "%ld,%ld": two decimal numbers, the comma right after the first.
bool ParseActivePlotter(const std::wstring& text, int32_t& maker, int32_t& model) {
  long first = 0, second = 0;
  if (std::swscanf(text.c_str(), L"%ld,%ld", &first, &second) != 2) return false;
  maker = static_cast<int32_t>(first);
  model = static_cast<int32_t>(second);
  return true;
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0;
}

const std::vector<std::wstring> kNoModels;

}  // namespace

PlotterListStatus ReadPlotterMakers(const std::wstring& path, CPlotterList& list) {
  std::error_code error;
  const std::filesystem::path file = PathFromText(path);
  if (path.empty() || !std::filesystem::is_regular_file(file, error)) return PlotterListStatus::FileMissing;
  // A file no one may write is still read (a caller may show it and refuse the store), but it
  // reports itself as read-only before any fault of its contents.
  const PlotterListStatus refused =
      IsReadOnlyFile(file.string()) ? PlotterListStatus::FileReadOnly : PlotterListStatus::NotShown;
  // The count comes from the file: no more makers are read than the file has sections, whatever
  // it says (a wrong digit would otherwise read the file two thousand million times).
  const long written = std::wcstol(ReadPlotterValue(L"Control", L"RegistMakers", L"0", path).c_str(), nullptr, 10);
  if (written <= 0) return refused;
  const auto count = static_cast<int32_t>(std::min<long>(
      written, static_cast<long>(std::min<std::size_t>(platform::ini::GetPrivateProfileSectionCount(path), INT32_MAX))));
  CPlotterList read;
  if (!ParseActivePlotter(ReadPlotterValue(L"Control", L"ActivePlotter", L"", path), read.activeMaker,
                          read.activeModel))
    return refused;
  for (int32_t i = 1; i <= count; ++i) {
    const std::wstring section = FormatW(L"PM%d", i);
    CPlotterMaker maker;
    maker.name = ReadPlotterValue(section, L"Name", L"", path);
    const long models = std::wcstol(ReadPlotterValue(section, L"Num", L"0", path).c_str(), nullptr, 10);
    for (long j = 1; j <= models; ++j) {
      const std::wstring value = ReadPlotterValue(section, FormatW(L"PL%ld", j), L"", path);
      const std::size_t comma = value.find(L',');
      if (comma == std::wstring::npos) return refused;
      maker.models.push_back(value.substr(0, comma));
    }
    read.makers.push_back(std::move(maker));
  }
  list = std::move(read);
  return refused == PlotterListStatus::FileReadOnly ? refused : PlotterListStatus::Ok;
}

const std::vector<std::wstring>& PlotterModelsOf(const CPlotterList& list, int32_t maker) {
  if (maker >= 1 && static_cast<std::size_t>(maker) <= list.makers.size())
    return list.makers[static_cast<std::size_t>(maker - 1)].models;
  return list.makers.empty() ? kNoModels : list.makers.front().models;
}

}  // namespace dw::plot
