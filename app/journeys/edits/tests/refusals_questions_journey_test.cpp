// Refused values, questions before deletions and Divide Route in the started DrainWright
// (classic look, fresh user folder), on the shipped sample (Japanese) and on a network the test
// writes (English): a negative span length typed into the span grid is refused with a message
// and the span keeps its length; lowering a route's number of spans and Delete Route ask first,
// No keeps everything and Yes does it; Divide Route in the span grid divides a route at a
// manhole inside it, says so in the message pane, and a branch whose destination is then typed
// as the new route ends at that manhole; a column of two ground levels pasted after the cursor
// was moved by the arrow keys from the clicked cell lands in the cursor's column; Delete Span
// asks naming the span, Return (its default, No) keeps it and Yes deletes it; in the inflow
// grid, Return on the empty row makes no inflow and a route number the web lacks is refused with
// its message in the pane. Each step is read back from the file Ctrl+S writes, with xmllint.
#include "app/journeys/edits/tests/edit_steps.h"
#include "app/journeys/tests/section_view_steps.h"

namespace edit_journey_test {

namespace {

// What a run edits, by route numbers of its web.
struct Network {
  const char* label;
  Journey::Language language;
  Point webLine;
  const char* web;
  const char* lengthRoute;  // its span 2 gets -10
  const char* length;       // that span's length as the grid shows it
  const char* storedLength; // and as the file holds it
  const char* fewerRoute;   // three spans, lowered to 1 (No), then to 2 (Yes)
  const char* deletedRoute; // no route flows into it
  const char* dividedRoute; // divided at span 2 (a manhole inside it)
  const char* newRoute;     // the route the division makes
  const char* joiningRoute; // two spans; its destination becomes the new route
};
constexpr Network kNetworks[] = {
    {"sample_ja", Journey::Japanese, kFirstWeb, "汚水", "1", "45.0000", "45.0000000000000", "2", "3", "1", "1-1", "2"},
    {"generated_en", Journey::English, kSecondWeb, "G", "T1", "22.0000", "22.000", "T1", "B2", "T2", "T2-1", "B3"},
};

}  // namespace

TEST(EditJourney, NegativeLengthsAreRefusedDeletionsAskFirstAndDivideRouteMakesAJunction) {
  for (const Network& n : kNetworks) {
    SCOPED_TRACE(n.label);
    const fs::path dir = dw::test::ScratchFolder(std::string(DW_TEST_OUT) + "/" + n.label + "_files");
    const fs::path project = n.language == Journey::Japanese ? ShippedSample(dir) : GeneratedNetwork(dir);
    EditRun r(project, n.language, n.label, {}, Journey::AccessibilityBus);
    Journey& j = r.J();
    ASSERT_TRUE(r.Main()) << j.WindowTitles() << j.Stderr();
    r.Press(n.webLine);

    // Span grid: -10 into span 2's length is refused with a message; Escape shows the length.
    r.Press(kSpanButton);
    ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, n.lengthRoute)) << "no span row of route " << n.lengthRoute;
    j.Keys("Down");
    r.Column(kSpanLengthColumn);
    ASSERT_EQ(r.CellSettled(n.length), n.length);
    const std::vector<int> before = MessageLines(j.Screenshot(), r.Main());
    j.Type("-10");
    j.Keys("Return");
    j.Until([&] { return MessageLines(j.Screenshot(), r.Main()) != before; }, "", 20s);
    EXPECT_NE(MessageLines(j.Screenshot("negative_refused"), r.Main()), before) << "-10 was refused without a word";
    j.Keys("Escape");
    r.Column(kSpanLengthColumn);
    EXPECT_EQ(r.CellSettled(n.length), n.length);
    // A column of two existing ground levels pasted where the arrow keys took the cursor (the
    // first row's input order was clicked): spans 1 and 2 of the route divided later take them.
    ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, n.dividedRoute));
    r.Column(kSpanExistingGlColumn);
    j.Paste("12.5\n13.25\n");
    j.Screenshot("pasted");

    // Route grid: one span instead of three asks; No keeps the three.
    r.Press(kRouteButton);
    ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, n.fewerRoute));
    r.Column(kRouteSpansColumn);
    ASSERT_EQ(r.CellSettled("3"), "3");
    j.Type("1");
    j.Keys("Return");
    ShownWindow box = r.Box();
    ASSERT_TRUE(box) << "fewer spans were not asked for; windows: " << j.WindowTitles();
    std::string text = j.MessageBoxText(box);
    EXPECT_NE(text.find(j.Say("の下流側のスパン 2 個", "Delete 2 span(s) at the downstream end")), std::string::npos) << text;
    EXPECT_NE(text.find(n.fewerRoute), std::string::npos) << text;
    j.Screenshot("fewer_spans_asked");
    ASSERT_TRUE(r.Answer(box, "n"));
    r.Column(kRouteSpansColumn);
    EXPECT_EQ(r.CellSettled("3"), "3");
    // Delete Route on a route nothing flows into asks; No keeps it.
    ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, n.deletedRoute));
    j.Keys("ctrl+Delete");
    box = r.Box();
    ASSERT_TRUE(box) << "Delete Route was not asked for; windows: " << j.WindowTitles();
    text = j.MessageBoxText(box);
    EXPECT_NE(text.find(std::string(j.Say("路線 ", "Delete route ")) + n.deletedRoute), std::string::npos) << text;
    j.Screenshot("delete_route_asked");
    ASSERT_TRUE(r.Answer(box, "n"));

    // Inflow grid, on the sheet it opens with (out-of-area inflows; the web has none): Return on
    // its empty row makes no inflow, and a route number the web lacks is refused with a message.
    r.Press(kInflowButton);
    j.Click(r.Main(), kFirstRowOrder.x, kFirstRowOrder.y);
    j.WaitForQuiet();
    j.Keys("Return");
    j.WaitForQuiet();
    r.Column(1);
    j.Type("99");
    j.Keys("Return");
    const std::string unknown = j.Say("指定された路線番号（ 99 ）は存在しません。", "The specified route number ( 99 ) does not exist.");
    EXPECT_EQ(dw::test::PaneLineHolding(j, unknown, 20s), unknown);
    j.Screenshot("unknown_route_refused");
    j.Keys("Escape");
    j.WaitForQuiet();

    // Saved: the length, the three spans and the route as they were; the pasted levels; no
    // inflow.
    ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
    EXPECT_EQ(Count(project, "//areainq | //fixinq | //mountinq"), "0");
    EXPECT_EQ(Saved(project, "string(" + SpanOf(n.web, n.lengthRoute, "2") + "/splength/@contents)"), n.storedLength);
    EXPECT_EQ(Saved(project, "number(" + SpanOf(n.web, n.dividedRoute, "1") + "/oldgl/@contents)"), "12.5");
    EXPECT_EQ(Saved(project, "number(" + SpanOf(n.web, n.dividedRoute, "2") + "/oldgl/@contents)"), "13.25");
    EXPECT_EQ(Count(project, "//span[@routeid=" + RouteOf(n.web, n.fewerRoute) + "/@id]"), "3");
    EXPECT_EQ(Count(project, RouteOf(n.web, n.deletedRoute)), "1");
    const std::string deletedSpans = Count(project, "//span[@routeid=" + RouteOf(n.web, n.deletedRoute) + "/@id]");
    EXPECT_NE(deletedSpans, "0");

    // Yes: two spans; the route goes.
    r.Press(kRouteButton);
    ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, n.fewerRoute));
    r.Column(kRouteSpansColumn);
    j.Type("2");
    j.Keys("Return");
    box = r.Box();
    ASSERT_TRUE(box) << j.WindowTitles();
    ASSERT_TRUE(r.Answer(box, "y"));
    r.Column(kRouteSpansColumn);
    EXPECT_EQ(r.CellSettled("2"), "2");
    ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, n.deletedRoute));
    j.Keys("ctrl+Delete");
    box = r.Box();
    ASSERT_TRUE(box) << j.WindowTitles();
    ASSERT_TRUE(r.Answer(box, "y"));
    j.WaitForQuiet();

    // Span grid: Divide Route at span 2 of the divided route, from the toolbar; the message pane
    // says what it did.
    r.Press(kSpanButton);
    ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, n.dividedRoute));
    j.Keys("Down");
    r.Column(kSpanNumberColumn);
    ASSERT_EQ(r.CellSettled("2"), "2");
    const std::vector<int> beforeDivide = MessageLines(j.Screenshot(), r.Main());
    r.Press(kDivideRouteButton);
    j.Until([&] { return MessageLines(j.Screenshot(), r.Main()) != beforeDivide; }, "", 20s);
    EXPECT_NE(MessageLines(j.Screenshot("divided"), r.Main()), beforeDivide) << "Divide Route said nothing";
    r.Column(kSpanRouteColumn);
    EXPECT_EQ(r.CellSettled(n.newRoute), n.newRoute);
    // Route grid: the joining route's destination typed as the new route.
    r.Press(kRouteButton);
    ASSERT_TRUE(r.RowWhere(kRouteNumberColumn, n.joiningRoute));
    r.Column(kRouteConnectColumn);
    j.Type(n.newRoute);
    j.Keys("Return");
    r.Column(kRouteConnectColumn);
    EXPECT_EQ(r.CellSettled(n.newRoute), n.newRoute);
    j.Screenshot("joined");

    ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
    EXPECT_EQ(Count(project, "//span[@routeid=" + RouteOf(n.web, n.fewerRoute) + "/@id]"), "2");
    EXPECT_EQ(Count(project, RouteOf(n.web, n.deletedRoute)), "0");
    EXPECT_EQ(Count(project, "//span[@routeid=" + RouteOf(n.web, n.deletedRoute) + "/@id]"), "0");
    // The divided route flows into the new one, which starts at the manhole where span 2 began;
    // the joining route ends at that manhole.
    const std::string newId = Saved(project, "string(" + RouteOf(n.web, n.newRoute) + "/@id)");
    ASSERT_FALSE(newId.empty()) << "no route " << n.newRoute << " in the file";
    EXPECT_EQ(Saved(project, "string(" + RouteOf(n.web, n.dividedRoute) + "/@connectid)"), newId);
    EXPECT_EQ(Saved(project, "string(" + RouteOf(n.web, n.dividedRoute) + "/connectnum/@contents)"), n.newRoute);
    EXPECT_EQ(Saved(project, "string(" + RouteOf(n.web, n.joiningRoute) + "/@connectid)"), newId);
    const std::string manhole = Saved(project, "string(" + SpanOf(n.web, n.newRoute, "1") + "/@uppernode)");
    EXPECT_EQ(Saved(project, "string(" + SpanOf(n.web, n.dividedRoute, "1") + "/@lowernode)"), manhole);
    EXPECT_EQ(Saved(project, "string(" + SpanOf(n.web, n.joiningRoute, "2") + "/@lowernode)"), manhole);

    // Delete Span on the first span of the route now of two spans asks, naming the span; Return
    // answers No and keeps it, Yes deletes it.
    const std::string spanNamed = j.Say((std::string("路線 ") + n.fewerRoute + " のスパン 1").c_str(),
                                        (std::string("span 1 of route ") + n.fewerRoute).c_str());
    r.Press(kSpanButton);
    ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, n.fewerRoute));
    j.Keys("ctrl+Delete");
    box = r.Box();
    ASSERT_TRUE(box) << "Delete Span was not asked for; windows: " << j.WindowTitles();
    text = j.MessageBoxText(box);
    EXPECT_NE(text.find(spanNamed), std::string::npos) << text;
    j.Screenshot("delete_span_asked");
    ASSERT_TRUE(r.Answer(box, "Return"));
    ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
    EXPECT_EQ(Count(project, "//span[@routeid=" + RouteOf(n.web, n.fewerRoute) + "/@id]"), "2");
    ASSERT_TRUE(r.RowWhere(kSpanRouteColumn, n.fewerRoute));
    j.Keys("ctrl+Delete");
    box = r.Box();
    ASSERT_TRUE(box) << j.WindowTitles();
    ASSERT_TRUE(r.Answer(box, "y"));
    ASSERT_TRUE(r.Save()) << "Ctrl+S wrote nothing";
    EXPECT_EQ(Count(project, "//span[@routeid=" + RouteOf(n.web, n.fewerRoute) + "/@id]"), "1");
    EXPECT_TRUE(j.Alive()) << j.Stderr();
  }
}

}  // namespace edit_journey_test
