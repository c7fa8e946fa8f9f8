#pragma once
// A project of n spans built the way the programs build one: through the store's create calls,
// on top of a defaults set for every kind they create. The defaults are our own invention, sized
// like a computed project (a few dozen values per span and node, numbers in the "%.13f" form the
// record classes write), so that a 10,000-span project is a file of tens of megabytes.
//
// Shared by the keeper benchmarks; header-only so that each benchmark stays one program.
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::bench {

// Attribute names like the record classes use: a kind prefix and a word, all distinct.
inline std::wstring AttributeName(const wchar_t* prefix, int i) {
  static const wchar_t* const kWords[] = {L"length", L"slope",  L"depth",  L"width",  L"gl",     L"cover",
                                          L"flow",   L"speed",  L"area",   L"coef",   L"rough",  L"drop",
                                          L"invert", L"crown",  L"height", L"angle",  L"offset", L"level"};
  constexpr int kWordCount = static_cast<int>(sizeof kWords / sizeof kWords[0]);
  std::wstring name = prefix;
  name += kWords[i % kWordCount];
  if (i >= kWordCount) name += std::to_wstring(i / kWordCount);
  return name;
}

// Installs defaults for the kinds a project of spans is made of, the companions of a web
// included (the store's creates fail for a kind without defaults). The manager is the process's; the caller keeps it installed.
inline void InstallProjectDefaults() {
  auto* defaults = new CObDefManager;
  auto add = [&](const wchar_t* element, const wchar_t* prefix, int numbers, int flags, int texts) {
    auto set = std::make_unique<CObDefault>(objectdata::Name2Type(element), element);
    dw::CAttributeMap& map = set->GetSubattribute();
    for (int i = 0; i < numbers; ++i) map.SetAt(AttributeName(prefix, i), FormatW(L"%.13f", 0.25 * i));
    for (int i = 0; i < flags; ++i) map.SetAt(std::wstring(prefix) + L"flag" + std::to_wstring(i), L"0");
    for (int i = 0; i < texts; ++i) map.SetAt(std::wstring(prefix) + L"text" + std::to_wstring(i), L"未設定");
    defaults->GetDefList().push_back(std::move(set));
  };
  add(L"web", L"web", 10, 4, 2);
  add(L"route", L"rt", 20, 6, 2);
  add(L"node", L"nd", 24, 6, 2);
  add(L"span", L"sp", 40, 12, 4);
  add(L"areaset", L"as", 8, 4, 0);
  for (const wchar_t* companion : {L"calcfig", L"drawfig", L"sheetfig"}) add(companion, L"fg", 4, 2, 0);
  CObjectManager owner;
  owner.ReSetDefManager(defaults);
}

// One web, one route, spans + 1 nodes in a chain and the spans between them (each with its area
// set). Every node and span gets a few values of its own, as a person's input would give.
// Stops the program when a create fails: every figure after it would be meaningless.
template <class T>
T* Made(T* record) {
  if (record == nullptr) {
    std::fprintf(stderr, "a create of the benchmark project failed\n");
    std::exit(1);
  }
  return record;
}

inline void BuildProject(CObjectManager& store, int32_t spans) {
  CWeb* web = Made(store.CreateWeb(1, {CKeyValue(L"webname", L"本線")}));
  CRoute* route = Made(store.CreateRoute(ObjectIdOf(*web), 0, {CKeyValue(L"rtname", L"幹線 1")}));
  const int32_t routeId = ObjectIdOf(*route);
  int32_t upper = 0;
  for (int32_t i = 0; i <= spans; ++i) {
    CNode* node = Made(store.CreateNode({CKeyValue(L"nodename", L"人孔" + std::to_wstring(i + 1)),
                                    CKeyValue(L"cx", FormatW(L"%.13f", 1000.0 + i * 25.0)),
                                    CKeyValue(L"cy", FormatW(L"%.13f", 2000.0 + i * 3.5)),
                                    CKeyValue(L"ndnewgl", FormatW(L"%.13f", 12.345 - i * 0.001))}));
    const int32_t lower = ObjectIdOf(*node);
    if (i > 0) {
      Made(store.CreateSpan(upper, lower, routeId,
                       {CKeyValue(L"splength", L"25.0000000000000"),
                        CKeyValue(L"spslope", FormatW(L"%.13f", 0.002 + (i % 7) * 0.0005)),
                        CKeyValue(L"spsecrecname", L"D300"),
                        CKeyValue(L"spmemo", L"区間 <" + std::to_wstring(i) + L"> & 備考")}));
    }
    upper = lower;
  }
}

// Attributes held by every stored record of the store.
inline int64_t CountAttributes(const CObjectManager& store) {
  int64_t n = 0;
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind) {
    for (const auto& record : store.GetContainer(kind)->GetObjectList())
      n += static_cast<int64_t>(record->GetSubAttribute().size());
  }
  return n;
}

// A kilobyte figure of /proc/self/status ("VmRSS:", "VmHWM:"); 0 when it can't be read.
inline int64_t StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = field;
  while (std::getline(status, line)) {
    if (line.compare(0, key.size(), key) == 0) return std::stoll(line.substr(key.size()));
  }
  return 0;
}

// The figures a benchmark leaves for the summary printed after the run, by name.
inline std::map<std::string, double>& Figures() {
  static std::map<std::string, double> figures;
  return figures;
}

inline std::string Key(const char* what, int64_t spans, int64_t version = 0) {
  char key[96];
  std::snprintf(key, sizeof key, version != 0 ? "%s/%lld/v%lld" : "%s/%lld", what, static_cast<long long>(spans),
                static_cast<long long>(version));
  return key;
}

inline bool HasFigure(const std::string& key) { return Figures().count(key) != 0; }
inline double Figure(const std::string& key) { return HasFigure(key) ? Figures()[key] : 0.0; }

// One line of the summary: the figure, what it is measured against, and the ratio (a factor,
// or with unit "B" bytes per item).
inline void PrintRatio(const char* what, const std::string& measured, const std::string& reference,
                       const char* target, const char* unit = "x") {
  if (!HasFigure(measured) || !HasFigure(reference) || Figure(reference) <= 0.0) return;
  std::printf("  %-50s %14.1f / %12.1f = %7.2f%s  (target %s)\n", what, Figure(measured), Figure(reference),
              Figure(measured) / Figure(reference), unit, target);
}

}  // namespace dw::bench
