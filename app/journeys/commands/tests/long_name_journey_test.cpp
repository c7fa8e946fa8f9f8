// A project whose name is longer than anything the window system takes in one request (100
// million characters, 200 MB of the UTF-16 file): DrainWright opens it and goes on, showing the
// name shortened in its title and its trees; the project keeps the whole name.
#include <chrono>

#include "base/files/path_text.h"
#include "keeper/files/project_reader.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
// The driver after the store's headers (it takes X's names away).
#include "test_support/journey.h"
#include "test_support/own_windows.h"

namespace long_name_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

constexpr std::size_t kNameLength = 100'000'000;

TEST(LongNameJourney, ANameBeyondTheWindowSystemsRequestSizeOpensShownShortened) {
  const fs::path work = dw::test::FreshFolder(fs::path(DW_TEST_OUT) / "long_name_files");
  const fs::path project = work / "long.hxx";
  const auto started = std::chrono::steady_clock::now();
  {
    CObjectManager store;
    std::wstring error;
    const fs::path fixture = fs::path(DW_SOURCE_DIR) / "drawing/tests/data/profile/profile3.hxx";
    ASSERT_TRUE(dw::CreatePipeObjectFromFile(store, dw::TextFromPath(fixture), error, false));
    std::wstring name = L"Eastside trunk ";
    name.resize(kNameLength, L'A');
    store.GetProjectObjectOriginal()->WriteSubAttribute(L"prjname", name);
    ASSERT_TRUE(dw::SavePipeDataFile(store, dw::TextFromPath(project), 16, error));
  }
  std::printf("the %zu-character name written in %lld ms (%ju bytes)\n", kNameLength,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - started).count()),
              static_cast<uintmax_t>(fs::file_size(project)));

  Journey j("DrainWright", {project.string()}, Journey::English, "long");
  const ShownWindow main = dw::test::WaitForOwnMainWindow(j, 300s);
  ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();
  // The title names the project by its first characters.
  const ShownWindow titled = j.WaitForWindow("Eastside trunk AAAA", 300s);
  ASSERT_TRUE(titled) << "alive: " << j.Alive() << "; " << j.WindowTitles().substr(0, 300) << j.Stderr();
  std::printf("opened and titled %lld s after the start\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(
                                         std::chrono::steady_clock::now() - started).count()));
  EXPECT_LT(titled.title.size(), 4000u);
  EXPECT_NE(titled.title.find("A\u2026"), std::string::npos) << titled.title.substr(0, 200);
  EXPECT_EQ(std::string::npos, j.Stderr().find("BadLength")) << j.Stderr();
  // The program answers: ended by the desktop it asks about the changed project (its open
  // converted older data) by the name, shortened in the box as well.
  j.Signal(SIGTERM);
  const ShownWindow box = dw::test::WaitForOwnBox(j, "DrainWright", 180s);
  ASSERT_TRUE(box) << "alive: " << j.Alive() << "; " << j.WindowTitles().substr(0, 300);
  j.Screenshot("question");
  // Its text through its Ctrl+C, asked again while nothing came (a box just mapped may not take
  // the keys yet).
  std::string text;
  for (int attempt = 0; attempt < 40 && text.empty() && j.Refresh(box); ++attempt) {
    text = j.MessageBoxText(box);
    if (text.empty()) j.WaitForQuiet();  // a loaded machine: the box answers once it has drawn
  }
  EXPECT_NE(text.find("Save changes to Eastside trunk AAAA"), std::string::npos) << text.substr(0, 300);
  EXPECT_NE(text.find("A\u2026"), std::string::npos) << text.substr(0, 300);
  EXPECT_LT(text.size(), 4000u);
  j.Focus(box);
  j.Keys("n");
  EXPECT_TRUE(j.WaitForExit(60s));
  EXPECT_TRUE(j.ExitedNormally());
  // No window was left undrawn: a label of the whole name makes the toolkit's drawing fail.
  EXPECT_EQ(std::string::npos, j.Stderr().find("drawing failure")) << j.Stderr().substr(0, 600);
}

}  // namespace long_name_journey_test
