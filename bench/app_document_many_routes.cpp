// A web of many short routes written as a project, for the measures of the started program
// (tools/idle-cpu.sh): every command-state update of the main program asks about the current
// web's routes, so a web of many routes is where listing them would show. Each route has
// `spans` spans (10 by default) and flows into the first; every span has an area set, a fixed
// inflow and a ground change point, with the branched design web's catalogue
// (solver/tests/branched_storm_web.h).
//
//   dw_bench_app_document_many_routes --write=<file.hxx> [--routes=10000] [--spans=10]
//   dw_bench_app_document_many_routes --answers=<times> [--routes=10000] [--spans=10]
//   dw_bench_app_document_many_routes --save=<file.hxx> --out=<file.hxx>
//
// --answers times the command states' questions about the web (see Answers); --save reads a
// project and times its write as the save makes it, without a window (see SaveTime).
// Reports only.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/document/web_summary.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "solver/tests/branched_storm_web.h"

namespace {

namespace br = dw::branched;

// The web of `routes` routes of `spans` spans in the store; returns the web's id.
int32_t Build(CObjectManager& store, int32_t routes, int32_t spans) {
  br::InstallDefaults();
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"timestepcalc", L"5")});
  const int32_t web = br::IdOf(store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  br::Catalogue(store, web);
  int32_t trunk = 0;
  std::vector<int32_t> trunkNodes;
  for (int32_t r = 1; r <= routes; ++r) {
    const int32_t route = br::IdOf(
        store.CreateRoute(web, trunk, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r))}));
    // The trunk from its outlet up; every other route joins it at one of its upper nodes.
    int32_t lower = r == 1 ? br::IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"10.0")}))
                           : trunkNodes[1 + static_cast<std::size_t>(r) % (trunkNodes.size() - 1)];
    if (r == 1) trunkNodes.push_back(lower);
    for (int32_t k = spans; k >= 1; --k) {
      const std::wstring level = dw::FormatW(L"%.13f", 10.0 + 0.1 * (spans - k + 1));
      const int32_t upper = br::IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", level)}));
      const std::wstring number = std::to_wstring(k);
      const int32_t span = br::IdOf(store.CreateSpanNoarea(
          upper, lower, route,
          dw::KeyValueArray{CKeyValue(L"spno", number), CKeyValue(L"splength", L"25.0000000000000"),
                            CKeyValue(L"spslant", L"3.0000000000000"), CKeyValue(L"spsecrecname", L"D600"),
                            CKeyValue(L"calcstylename", L"QR1"), CKeyValue(L"newgl", level)}));
      br::Made(store.CreateAreaSet(span, dw::KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.01")}));
      br::Made(store.CreateFixInq(route, dw::KeyValueArray{CKeyValue(L"fxspannum", number), CKeyValue(L"fxinq", L"0.0001")}));
      br::Made(store.CreateGlChange(route, dw::KeyValueArray{CKeyValue(L"glspannum", number),
                                                            CKeyValue(L"glindist", L"12.5000000000000"),
                                                            CKeyValue(L"gldistdir", L"0"), CKeyValue(L"gltype", L"0")}));
      lower = upper;
      if (r == 1) trunkNodes.push_back(upper);
    }
    if (r == 1) trunk = route;
  }
  return web;
}

int Write(const std::string& file, int32_t routes, int32_t spans) {
  CObjectManager store;
  Build(store, routes, spans);
  std::wstring error;
  if (!dw::SavePipeDataFile(store, std::wstring(file.begin(), file.end()), 16, error)) {
    std::fprintf(stderr, "the project was not written: %s\n", dw::platform::text::ToUtf8(error).c_str());
    return 1;
  }
  std::printf("%d routes of %d spans written to %s\n", routes, spans, file.c_str());
  return 0;
}

double Seconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The command states' two questions about the current web (has it a span, how many routes),
// asked `times` times over a web that does not change: as every update asked them before they
// were kept (the route list, then the spans of each route up to the first with one), and
// through the kept summary. Prints the CPU time of one pair of answers each way.
int Answers(int32_t routes, int32_t spans, int32_t times) {
  CObjectManager store;
  const int32_t web = Build(store, routes, spans);
  int64_t listed = 0;
  double start = Seconds();
  for (int32_t i = 0; i < times; ++i) {
    dw::IdList ids;
    store.GetRouteIdList(web, ids);
    for (const int32_t route : ids) {
      dw::IdList spanIds;
      if (store.GetSpanIdList(route, spanIds) && !spanIds.empty()) break;
    }
    dw::IdList again;
    store.GetRouteIdList(web, again);
    listed += static_cast<int64_t>(again.size());
  }
  const double listing = (Seconds() - start) / times;
  dw::doc::CWebSummaryCache cache;
  int64_t kept = 0;
  start = Seconds();
  for (int32_t i = 0; i < times; ++i) {
    kept += cache.Of(store, web).hasSpans ? 1 : 0;
    kept += cache.Of(store, web).routeCount;
  }
  const double summary = (Seconds() - start) / times;
  std::printf("%d routes of %d spans, %d answers: listing %.3f us, kept summary %.4f us (%lld / %lld routes counted, %llu computed)\n",
              routes, spans, times, 1e6 * listing, 1e6 * summary, static_cast<long long>(listed),
              static_cast<long long>(kept - times), static_cast<unsigned long long>(cache.Computations()));
  return 0;
}

double WallSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// A project read, then written as the save writes it (through a temporary file, synced and
// renamed), with no window: the save's time without its progress window, beside the started
// program's (tools/save-time.sh).
int SaveTime(const std::string& in, const std::string& out) {
  CObjectManager store;
  std::wstring message;
  CSaxParser reader(&store);
  if (!reader.ReadPipeDataFile(std::wstring(in.begin(), in.end()), false, message)) {
    std::fprintf(stderr, "the project was not read: %s\n", dw::platform::text::ToUtf8(message).c_str());
    return 1;
  }
  const double cpu = Seconds();
  const double wall = WallSeconds();
  if (!dw::SavePipeDataFile(store, std::wstring(out.begin(), out.end()), 16, message)) {
    std::fprintf(stderr, "the project was not written: %s\n", dw::platform::text::ToUtf8(message).c_str());
    return 1;
  }
  std::printf("written without a window in %.2f s (%.2f s CPU)\n", WallSeconds() - wall, Seconds() - cpu);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string write, save, out;
  int32_t routes = 10000, spans = 10, answers = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--write=", 0) == 0) write = option.substr(8);
    else if (option.rfind("--routes=", 0) == 0) routes = std::atoi(option.c_str() + 9);
    else if (option.rfind("--spans=", 0) == 0) spans = std::atoi(option.c_str() + 8);
    else if (option.rfind("--save=", 0) == 0) save = option.substr(7);
    else if (option.rfind("--out=", 0) == 0) out = option.substr(6);
    else if (option.rfind("--answers=", 0) == 0) answers = std::atoi(option.c_str() + 10);
    else write.clear(), i = argc;
  }
  if (!save.empty() && !out.empty()) return SaveTime(save, out);
  if (write.empty() == (answers < 1) || routes < 1 || spans < 1) {
    std::fprintf(stderr, "usage: %s --write=<file.hxx> | --answers=<times> [--routes=10000] [--spans=10] | --save=<file.hxx> --out=<file.hxx>\n", argv[0]);
    return 2;
  }
  return write.empty() ? Answers(routes, spans, answers) : Write(write, routes, spans);
}
