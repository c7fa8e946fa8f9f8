// DrainWright started from its command line over a fresh user folder, in both languages: a
// project that does not exist is named in a message box (read through the box's Ctrl+C and
// answered by its button), the program stays up with its main window and ends on the desktop's
// end of session (SIGTERM) without leaving a process behind.
#include "test_support/journey.h"

namespace start_journey_test {

using namespace std::chrono_literals;
using dw::test::Journey;

TEST(StartJourney, AMissingProjectIsNamedInAMessageAndTheProgramStaysUp) {
  for (Journey::Language language : {Journey::Japanese, Journey::English}) {
    SCOPED_TRACE(language == Journey::Japanese ? "ja" : "en");
    const std::string missing = "/nonexistent/folder/missing_plan.hxx";
    Journey j("DrainWright", {missing}, language, language == Journey::Japanese ? "ja" : "en");
    // The box comes over the main window: the topmost window that is not the largest.
    dw::test::ShownWindow box = j.WaitFor(
        [&](const dw::test::ShownWindow& w) { return w.width < 900; }, 180s);
    ASSERT_TRUE(box) << "no message box; windows: " << j.WindowTitles() << "\n" << j.Stderr();
    j.Screenshot("message");
    const std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find("missing_plan.hxx"), std::string::npos) << text;
    j.Focus(box);
    j.Keys("Return");
    // Answered, the box is gone.
    j.Until([&] { return !j.Refresh(box); }, "", 10s);
    EXPECT_FALSE(j.Refresh(box)) << "the box stayed after Return";
    const dw::test::ShownWindow main = j.WaitForMainWindow(60s);
    ASSERT_TRUE(main) << j.WindowTitles();
    EXPECT_TRUE(j.Alive());
    j.Signal(SIGTERM);
    EXPECT_TRUE(j.WaitForExit(30s)) << "still running 30 s after SIGTERM; windows: " << j.WindowTitles();
  }
}

}  // namespace start_journey_test
