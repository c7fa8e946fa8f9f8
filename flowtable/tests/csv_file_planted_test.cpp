// The flow report's CSV against whatever someone else left at its name: a link to a file of
// theirs, a link that points nowhere, a named pipe, a folder.
#include <gtest/gtest.h>

#include <string>

#include "base/app/user_interface.h"
#include "flowtable/csvout/csv_file.h"
#include "test_support/planted_names.h"
#include "test_support/scratch_folder.h"

namespace csv_file_planted_test {

namespace fs = std::filesystem;

TEST(FlowReportCsvPlantedNames, TheCsvTakesItsNameOrTheMessageNamesIt) {
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  fs::path target;
  dw::test::ExpectEveryPlantedKindHandled(
      {{"the flow report's CSV", [&](const fs::path& folder) { return target = folder / "flow.csv"; },
        [&](std::wstring& message) {
          ui.shownMessages.clear();
          dw::flowtable::csv::CCsvFile file;
          bool done = file.OpenOrTell(dw::TextFromPath(target));
          if (done) {
            std::wstring line = L"1,本線,25.0";
            done = file.PutLine(line) == 1 && file.Finish(true, dw::TextFromPath(target)) != 0;
          }
          for (const auto& shown : ui.shownMessages) message += shown.text;
          return done;
        }}},
      dw::test::ScratchFolder(DW_TEST_OUT));
}

}  // namespace csv_file_planted_test
