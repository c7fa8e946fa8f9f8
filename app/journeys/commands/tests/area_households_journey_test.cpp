// The Area/Households command of the started DrainWright (ribbon look, English) is worded after
// the current web: the same project opened with its webs agricultural and with them sewage shows
// the Data page's Entry panel with different button texts ("number of households data" against
// "Area data"), where one fixed text would draw both the same. The screenshots of the two panels
// are kept beside the runs.
#include "test_support/journey.h"

#include <filesystem>

#include "app/document/tests/doc_test_support.h"
#include "base/files/path_text.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"
#include "test_support/scratch_folder.h"

namespace area_households_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;
using dw::doc::test::Add;

// A project of two webs of one span each, of the disposal type given (1 agricultural, 0 sewage).
fs::path WriteProject(const fs::path& folder, int disposalType) {
  CObjectManager store;
  CFileProfile profile;
  profile.SetAppName(L"DrainWright");
  profile.SetVersion(L"19.0.0");
  profile.SetIntention(11);
  profile.SetDataver(16);
  store.SetProfileObject(profile);
  Add<CProject>(store, 101)->WriteSubAttribute(L"prjname", L"P");
  int32_t id = 102;
  for (const wchar_t* name : {L"W1", L"W2"}) {
    const int32_t web = id++;
    // The disposal type is the web's start-tag value.
    Add<CWeb>(store, web, static_cast<uint32_t>(disposalType))->WriteSubAttribute(L"webname", name);
    const int32_t route = id++;
    Add<CRoute>(store, route, static_cast<uint32_t>(web), 0u)->WriteSubAttribute(L"routenum", L"R-1");
    const int32_t a = id++;
    const int32_t b = id++;
    Add<CNode>(store, a)->WriteSubAttribute(L"nodename", L"M1");
    Add<CNode>(store, b)->WriteSubAttribute(L"nodename", L"M2");
    Add<CSpan>(store, id++, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(route))
        ->WriteSubAttribute(L"splength", L"12.500");
  }
  store.SetCurrentObjectId(id - 1);
  const fs::path file = folder / ("type" + std::to_string(disposalType) + ".hxx");
  std::wstring error;
  EXPECT_TRUE(SavePipeDataFile(store, dw::TextFromPath(file), 16, error)) << dw::platform::text::ToUtf8(error);
  return file;
}

// Inside the main window (as it opens on the test's screen): the ribbon's Data tab, and the band
// of the Data page's Entry panel that holds the Area/Households button and the buttons after it.
constexpr int kDataTabX = 274, kDataTabY = 41;
constexpr int kBandX = 640, kBandY = 80, kBandWidth = 380, kBandHeight = 60;

// The Entry panel's band as the started program shows it for a project of the disposal type.
wxImage EntryBand(int disposalType) {
  const fs::path folder = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/households_files_" + std::to_string(disposalType));
  const fs::path project = WriteProject(folder, disposalType);
  Journey j("DrainWright", {project.string()}, Journey::English, "households_" + std::to_string(disposalType));
  const ShownWindow main = j.WaitForMainWindow();
  EXPECT_TRUE(main) << j.WindowTitles() << "\n" << j.Stderr();
  if (!main) return {};
  j.WaitForQuiet();
  j.Focus(main);
  j.Click(main, kDataTabX, kDataTabY);
  j.WaitForQuiet();
  j.Focus(main);  // the pointer leaves the tab: nothing is drawn hovered
  j.WaitForQuiet();
  const wxImage shot = j.Screenshot("data_page");
  j.Signal(SIGTERM);
  EXPECT_TRUE(j.WaitForExit(30s));
  const wxRect band(main.x + kBandX, main.y + kBandY, kBandWidth, kBandHeight);
  if (!wxRect(0, 0, shot.GetWidth(), shot.GetHeight()).Contains(band)) return {};
  const wxImage part = shot.GetSubImage(band);
  part.SaveFile(wxString((folder / "entry_band.png").string()), wxBITMAP_TYPE_PNG);
  return part;
}

TEST(AreaHouseholdsJourney, TheDataPagesButtonIsWordedForTheCurrentWebsDisposalType) {
  const wxImage households = EntryBand(1);
  const wxImage area = EntryBand(0);
  ASSERT_TRUE(households.IsOk() && area.IsOk());
  // The band is the same but for the one button's text.
  size_t differing = 0;
  for (int y = 0; y < kBandHeight; ++y)
    for (int x = 0; x < kBandWidth; ++x)
      differing += households.GetRed(x, y) != area.GetRed(x, y) || households.GetGreen(x, y) != area.GetGreen(x, y) ||
                   households.GetBlue(x, y) != area.GetBlue(x, y);
  EXPECT_GT(differing, 50u) << "the Entry panel reads the same for an agricultural and a sewage web";
}

}  // namespace area_households_journey_test
