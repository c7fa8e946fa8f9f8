// File > Import Data over any source file, into a project: the first byte chooses the mode (the
// project's catalogues and methods, every web of the source, or a web's calculation parameters)
// and the destination (one input in four the shipped sample; the others a test project of
// catalogues and one empty web, which reads, saves and reads again in a third of the sample's
// time, so that the source's reading gets the most of the run), the rest is the source file.
// Whether the import completed or stopped: every number the project holds is finite, and the
// project, saved, reads back with as many records of each kind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/exchange/model/import_manipulate.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

// The person's answers: the chosen mode with the source file, every source web, the first
// source web's parameters onto the project's first web.
class CAnswers : public dw::exchange::IImportDialogs {
 public:
  CAnswers(int32_t mode, std::wstring path) : m_mode(mode), m_path(std::move(path)) {}
  int32_t RunImportDlg(std::wstring& path) override {
    path = m_path;
    return m_mode;
  }
  int32_t RunProjectDbDlg(dw::exchange::CProjectDbFlags&) override { return dw::exchange::kImportResultOk; }
  int32_t RunWebDlg(CObjectManager& source, dw::exchange::CImportWebChoice& choice) override {
    dw::IdList webs;
    source.GetWebIdList(webs);
    choice.webIds.assign(webs.begin(), webs.end());
    return dw::exchange::kImportResultOk;
  }
  int32_t RunRouteDlg(CObjectManager&, CObjectManager&, dw::exchange::CImportRouteChoice&) override {
    return dw::exchange::kImportResultCancel;
  }
  int32_t RunCalcParaDlg(CObjectManager& dest, CObjectManager& source, dw::exchange::CImportCalcChoice& choice) override {
    dw::IdList from, to;
    source.GetWebIdList(from);
    dest.GetWebIdList(to);
    if (from.empty() || to.empty()) return dw::exchange::kImportResultCancel;
    choice.sourceWebId = from.front();
    choice.destWebIds = {to.front()};
    return dw::exchange::kImportResultOk;
  }

 private:
  int32_t m_mode;
  std::wstring m_path;
};

std::size_t RecordsOf(const CObjectManager& store, int32_t kind) {
  const dw::CObjectContainer* container = store.GetContainer(kind);
  return container == nullptr ? 0 : container->GetObjectList().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  if (size == 0) return 0;
  dw::fuzz::InstallShippedDefaults();
  static dw::fuzz::CQuietOutput quiet;
  dw::SetMessageOutput(&quiet);
  dw::CScriptedUserInterface ui;  // every question answered with its default, nothing shown
  dw::CUserInterfaceScope scope(ui);
  static const int32_t kModes[] = {dw::exchange::kModeProjectDb, dw::exchange::kModeWeb, dw::exchange::kModeParameters};
  const int32_t mode = kModes[data[0] % 3];
  const bool intoTheSample = (data[0] / 3) % 4 == 0;
  const dw::fuzz::CPlacedInput placedInput("source.hxp", data + 1, size - 1, placed);
  const auto source = placedInput.Path();

  CObjectManager project;
  std::wstring message;
  const std::string destination = intoTheSample ? DW_FUZZ_SOURCE_DIR "/support/sample/sample.hxx"
                                                : DW_FUZZ_SOURCE_DIR "/app/journeys/outputs/tests/data/empty_web.hxx";
  if (!dw::CreatePipeObjectFromFile(project, std::wstring(destination.begin(), destination.end()), message, false)) {
    std::fprintf(stderr, "the destination project %s cannot be read: %ls\n", destination.c_str(), message.c_str());
    std::abort();
  }
  CAnswers answers(mode, dw::TextFromPath(source));
  dw::exchange::CImportWebManipulate import(&project, answers);
  import.Import();
  dw::fuzz::CheckStoredNumbers(project);

  const auto saved = dw::fuzz::ScratchFile("saved.hxp");
  if (!dw::SavePipeDataFile(project, dw::TextFromPath(saved), 13, message)) {
    std::fprintf(stderr, "the project after the import cannot be saved: %ls\n", message.c_str());
    std::abort();
  }
  CObjectManager again;
  if (!dw::CreatePipeObjectFromFile(again, dw::TextFromPath(saved), message, false)) {
    std::fprintf(stderr, "the project after the import does not read back: %ls\n", message.c_str());
    std::abort();
  }
  for (int32_t kind = 0; kind < dw::kStoredKindCount; ++kind)
    if (RecordsOf(project, kind) != RecordsOf(again, kind)) {
      std::fprintf(stderr, "kind %ls: %zu records saved, %zu read back\n", objectdata::Type2Name(kind).c_str(),
                   RecordsOf(project, kind), RecordsOf(again, kind));
      std::abort();
    }
  return 0;
}
