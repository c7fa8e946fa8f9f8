// dwlayouter started on a copy of the shipped sample format speaks the language of the desktop
// (English under an English one, Japanese under a Japanese one) and of its own "Language"
// setting (Japanese under an English desktop); the bands dialog's OK with only its bottom
// margin changed (10.00 to 12.5) leaves the preview drawing every band value it drew before (a
// margin that is no number is refused first, in a box whose OK reads "OK" in both languages):
// the preview's page written as DXF through Output DXF before the dialog and after its OK holds
// the same texts, as ezdxf reads them; saved through the close question, the file holds the
// new margin and the bands as shipped.
//
// The ribbon and the bands dialog's margin box are driven by clicks at the places they stand on
// the screen (the program lays them out the same on every start at 1280x1024; the English
// ribbon's labels are wider, so its buttons stand elsewhere); the dialog's OK is found by its
// label on the accessibility bus.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support/journey.h"

namespace layouter_language_band_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;
using dw::test::ShownWindow;
namespace fs = std::filesystem;

struct RibbonPlaces {
  int longitudinalTab[2];
  int homeTab[2];
  int outputDxf[2];
  int band[2];
  int exit[2];
  int bottomMargin[2];  // the bands dialog's field
};
constexpr RibbonPlaces kJapaneseRibbon = {{131, 12}, {76, 12}, {471, 70}, {944, 73}, {1076, 73}, {334, 164}};
constexpr RibbonPlaces kEnglishRibbon = {{131, 12}, {76, 12}, {412, 70}, {951, 70}, {840, 73}, {387, 163}};

// The texts of a DXF page as ezdxf reads them, one a line, sorted.
std::string PageTexts(const fs::path& page) {
  return Journey::Run("/usr/bin/python3 -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1], encoding='cp932'); "
                      "print('\\n'.join(sorted(e.dxf.text for e in d.modelspace().query('TEXT'))))\" '" +
                      page.string() + "' 2>&1");
}

// The preview's page through Output DXF and its save dialog (titled in the program's language).
bool WritePreview(Journey& j, const ShownWindow& main, const RibbonPlaces& ribbon, bool japanese, const fs::path& page) {
  j.Focus(main);
  j.Click(main, ribbon.longitudinalTab[0], ribbon.longitudinalTab[1]);
  j.Click(main, ribbon.outputDxf[0], ribbon.outputDxf[1]);
  const ShownWindow dialog = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
  if (!dialog) return false;
  EXPECT_EQ(dialog.title, japanese ? "DXFファイルの保存" : "Save DXF File");
  // The save dialog's name entry has the keyboard, the proposed name selected: the whole path
  // typed over it.
  j.WaitForQuiet();
  j.Focus(dialog);
  j.Keys("ctrl+a");
  j.Type(page.string());
  j.Keys("Return");
  if (!j.WaitUntilGone(dialog.title, 20s)) return false;
  return j.WaitForFileWritten(page, fs::file_time_type::min(), 30s);
}

struct LanguageRun {
  const char* label;
  Journey::Language desktop;
  bool japaneseSetting;  // the program's own "Language" setting says Japanese
};

TEST(LayouterLanguageBandJourney, TheLanguageOfTheDesktopOrSettingAndTheBandsOkKeepsEveryValue) {
  for (const LanguageRun& run : {LanguageRun{"en", Journey::English, false}, LanguageRun{"ja", Journey::Japanese, false},
                                 LanguageRun{"ja_setting", Journey::English, true}}) {
    SCOPED_TRACE(run.label);
    const bool japanese = run.desktop == Journey::Japanese || run.japaneseSetting;
    const RibbonPlaces& ribbon = japanese ? kJapaneseRibbon : kEnglishRibbon;
    const fs::path work = fs::path(DW_TEST_OUT) / (std::string("bands_") + run.label);
    fs::remove_all(work);
    fs::create_directories(work / "settings" / "user");
    const fs::path format = work / "sample.hxd";
    fs::copy_file(fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd", format);
    std::map<std::string, std::string> environment;
    if (run.japaneseSetting) {
      dw::test::WriteWholeFile(work / "settings" / "user" / "registry.txt",
                               "; DrainWright settings store, format 2\n\n"
                               "[Software\\KELDMARROW\\Dwlayouter\\" DW_VERSION_TEXT "\\Settings]\n"
                               "\"Language\"=dword:00000011\n\n"
                               "; end of the settings store\n");
      environment["DW_CONFIG_HOME"] = (work / "settings").string();
    }
    Journey j("dwlayouter", {format.string()}, run.desktop, run.label, environment, Journey::AccessibilityBus);
    const ShownWindow main = j.WaitForMainWindow(120s);
    ASSERT_TRUE(main) << j.WindowTitles() << j.Stderr();

    ASSERT_TRUE(WritePreview(j, main, ribbon, japanese, work / "before.dxf")) << j.WindowTitles();
    j.Screenshot("before");

    // The bands dialog, in the program's language: only the bottom margin changed, then OK.
    j.Focus(main);
    j.Click(main, ribbon.longitudinalTab[0], ribbon.longitudinalTab[1]);
    j.Click(main, ribbon.band[0], ribbon.band[1]);
    const ShownWindow bands = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
    ASSERT_TRUE(bands) << j.WindowTitles();
    EXPECT_EQ(bands.title, japanese ? "帯設定" : "Bands settings");
    j.Focus(bands);
    j.Click(main, ribbon.bottomMargin[0], ribbon.bottomMargin[1]);
    {
      // A margin that is no number is refused in a box of the program's own, whose OK carries
      // no access key in either language ("OK", never the toolkit's "OK(O)"); Return ends it.
      SCOPED_TRACE("the refusal's OK");
      j.Keys("ctrl+a");
      j.Type("x");
      ASSERT_TRUE(j.ClickControl("push button", "OK", bands.title, 30s));
      const ShownWindow refusal =
          j.WaitFor([&](const ShownWindow& w) { return w.id != main.id && w.id != bands.id; }, 20s);
      ASSERT_TRUE(refusal) << "\"x\" was refused without a word: " << j.WindowTitles();
      j.WaitForQuiet();
      // The box's buttons: those that stand inside it.
      const ShownWindow box = j.Refresh(refusal);
      std::vector<std::string> buttons;
      for (const dw::test::ShownControl& c : j.Controls())
        if (c.role == "push button" && c.x >= box.x && c.y >= box.y && c.x + c.width <= box.x + box.width &&
            c.y + c.height <= box.y + box.height)
          buttons.push_back(c.name);
      EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
      j.Screenshot("bands_refused");
      j.Focus(refusal);
      j.Keys("Return");
      ASSERT_TRUE(j.WaitUntilClosed(refusal)) << j.WindowTitles();
      j.WaitForQuiet();
      ASSERT_TRUE(j.Refresh(bands)) << "the refusal closed the bands dialog";
      j.Focus(bands);
      j.Click(main, ribbon.bottomMargin[0], ribbon.bottomMargin[1]);
    }
    j.Keys("ctrl+a");
    j.Type("12.5");
    j.Screenshot("bands_typed");
    ASSERT_TRUE(j.ClickControl("push button", "OK", bands.title, 30s));
    ASSERT_TRUE(j.WaitUntilGone(bands.title, 20s)) << j.WindowTitles();

    const fs::path after = work / "after.dxf";
    ASSERT_TRUE(WritePreview(j, main, ribbon, japanese, after)) << j.WindowTitles();
    j.Screenshot("after");
    const std::string textsBefore = PageTexts(work / "before.dxf");
    ASSERT_GT(std::count(textsBefore.begin(), textsBefore.end(), '\n'), 100) << textsBefore;
    EXPECT_EQ(PageTexts(after), textsBefore);

    // Home > Exit: the save question, answered Yes.
    j.Focus(main);
    j.Click(main, ribbon.homeTab[0], ribbon.homeTab[1]);
    j.Click(main, ribbon.exit[0], ribbon.exit[1]);
    const ShownWindow question = j.WaitFor([&](const ShownWindow& w) { return w.id != main.id; }, 20s);
    ASSERT_TRUE(question) << j.WindowTitles();
    const std::string text = j.MessageBoxText(question);
    EXPECT_NE(text.find(japanese ? "sample.hxd への変更を保存しますか" : "sample.hxd"), std::string::npos) << text;
    j.Focus(question);
    j.Keys("y");
    EXPECT_TRUE(j.WaitForExit(60s)) << j.WindowTitles();

    // The file: the new margin, and the bands as shipped (no value the dialog did not touch).
    const std::string saved = Journey::Run("iconv -f CP932 -t UTF-8 '" + format.string() + "'");
    EXPECT_NE(saved.find("<beltbgap contents = \"12.5"), std::string::npos);
    const std::string shipped =
        Journey::Run("iconv -f CP932 -t UTF-8 '" + (fs::path(DW_SOURCE_DIR) / "support/form/sample.hxd").string() + "'");
    const auto bandsOf = [](const std::string& xml) {
      const size_t from = xml.find("<drawbeltdat");
      const size_t to = xml.rfind("</drawbeltdat>");
      return from == std::string::npos || to == std::string::npos ? std::string() : xml.substr(from, to - from);
    };
    EXPECT_FALSE(bandsOf(shipped).empty());
    EXPECT_EQ(bandsOf(saved), bandsOf(shipped));
  }
}

}  // namespace layouter_language_band_journey_test
