// The explorer's tree window beside the toolkit's generic tree on this desktop, the same items in
// both and the same keys and pointer given to each: after every step the choice, the open
// branches, the view's place, the tips asked and set, the horizontal range and the pixels of the
// expanders and connecting lines must be the toolkit tree's. The toolkit's tree is the answer
// here, not a table of what the window should do.
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/treectrl.h>  // the generic tree on this desktop
#include <wx/imaglist.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "app/workbench/panes/wx/explorer_pane.h"
#include "widgets/tests/gui_harness.h"  // with the window system's own calls
#include "widgets/tests/shown_tip.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

const wxSize kTreeSize(260, 300);

class TreeBesideToolkit : public ::testing::Test {
 protected:
  TreeBesideToolkit() {
    m_frame = new wxFrame(nullptr, wxID_ANY, L"trees", wxDefaultPosition, wxSize(600, 380));
    m_ours = new CExplorerTreeWindow(m_frame, wxID_ANY, wxBORDER_SUNKEN);
    m_theirs = new wxGenericTreeCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN);
    // Something else holds the keyboard, so that neither tree draws its choice focused.
    m_elsewhere = new wxButton(m_frame, wxID_ANY, L"elsewhere", wxPoint(10, kTreeSize.y + 10));
    // The explorer's tree keeps its scroll bars beside its rows (GTK's overlay bars repainted the
    // rows as they faded): the toolkit's tree here too, so that the two show as much.
    if (GtkWidget* scrolled = m_theirs->GetHandle(); scrolled != nullptr && GTK_IS_SCROLLED_WINDOW(scrolled))
      gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
    m_ours->SetSize(wxRect(wxPoint(0, 0), kTreeSize));
    m_theirs->SetSize(wxRect(wxPoint(kTreeSize.x + 20, 0), kTreeSize));
    m_images = CreateExplorerImageList();
    m_ours->SetImageList(m_images.get());
    m_theirs->SetImageList(m_images.get());
    m_frame->Show();
    m_elsewhere->SetFocus();
    dw::test::Pump();
  }
  ~TreeBesideToolkit() override {
    m_frame->Destroy();
    dw::test::Pump();
  }

  struct Both {
    ExplorerTreeItem ours = 0;
    wxTreeItemId theirs;
  };
  // An item put in both trees, last under the parent (an index of m_items; none: the root).
  size_t Add(int parent, const wxString& text) {
    Both item;
    if (parent < 0) {
      item.ours = m_ours->AddRoot(text, 0, {});
      item.theirs = m_theirs->AddRoot(text, 0);
    } else {
      item.ours = m_ours->InsertItem(m_items[static_cast<size_t>(parent)].ours, 0, true, text, 5, {});
      item.theirs = m_theirs->AppendItem(m_items[static_cast<size_t>(parent)].theirs, text, 5);
    }
    m_items.push_back(item);
    return m_items.size() - 1;
  }
  void Expand(size_t at) {
    m_ours->Expand(m_items[at].ours);
    m_theirs->Expand(m_items[at].theirs);
  }
  void Collapse(size_t at) {
    m_ours->Collapse(m_items[at].ours);
    m_theirs->Collapse(m_items[at].theirs);
  }
  void Select(size_t at) {
    m_ours->SelectItem(m_items[at].ours);
    m_theirs->SelectItem(m_items[at].theirs);
  }
  // project > Alpha (a1, a2), Apex (p1 > p1a, p1b; p2), Beta (b1), Bravo (r1, r2), B2 (item
  // 14), all open but Bravo.
  static constexpr int kB2 = 14;
  void BuildWebs() {
    const size_t root = Add(-1, L"project");
    const size_t alpha = Add(static_cast<int>(root), L"Alpha");
    Add(static_cast<int>(alpha), L"a1");
    Add(static_cast<int>(alpha), L"a2");
    const size_t apex = Add(static_cast<int>(root), L"Apex");
    const size_t p1 = Add(static_cast<int>(apex), L"p1");
    Add(static_cast<int>(p1), L"p1a");
    Add(static_cast<int>(p1), L"p1b");
    Add(static_cast<int>(apex), L"p2");
    const size_t beta = Add(static_cast<int>(root), L"Beta");
    Add(static_cast<int>(beta), L"b1");
    const size_t bravo = Add(static_cast<int>(root), L"Bravo");
    Add(static_cast<int>(bravo), L"r1");
    Add(static_cast<int>(bravo), L"r2");
    Add(static_cast<int>(root), L"B2");
    for (const size_t open : {root, alpha, apex, p1, beta}) Expand(open);
    dw::test::Pump();
  }

  // The index of each tree's choice (-1 none).
  int ChosenOurs() const {
    for (size_t at = 0; at < m_items.size(); ++at)
      if (m_items[at].ours == m_ours->GetSelection()) return static_cast<int>(at);
    return -1;
  }
  int ChosenTheirs() const {
    for (size_t at = 0; at < m_items.size(); ++at)
      if (m_items[at].theirs == m_theirs->GetSelection()) return static_cast<int>(at);
    return -1;
  }
  std::string OpenOurs() const {
    std::string open;
    for (const Both& item : m_items) open += m_ours->IsExpanded(item.ours) ? '1' : '0';
    return open;
  }
  std::string OpenTheirs() const {
    std::string open;
    for (const Both& item : m_items) open += m_theirs->IsExpanded(item.theirs) ? '1' : '0';
    return open;
  }
  // The two trees after a step: the same choice, the same branches open, the view at the same place.
  void ExpectTheSame(const std::string& step) {
    EXPECT_EQ(ChosenOurs(), ChosenTheirs()) << step << ": the choice";
    EXPECT_EQ(OpenOurs(), OpenTheirs()) << step << ": the open branches";
    EXPECT_EQ(m_ours->GetViewStart(), m_theirs->GetViewStart()) << step << ": the view";
  }

  static void Char(wxWindow* window, int key) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = key;
    event.m_uniChar = key < 0x80 ? static_cast<wxChar>(key) : WXK_NONE;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }
  static void Mouse(wxWindow* window, wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    if (type == wxEVT_MOUSEWHEEL) {
      event.m_wheelRotation = -120;
      event.m_wheelDelta = 120;
      event.m_linesPerAction = 3;
    }
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }
  // The middle of the item's label in each tree, which must be the same point.
  wxPoint Label(size_t at) const {
    wxRect ours, theirs;
    EXPECT_TRUE(m_ours->GetBoundingRect(m_items[at].ours, ours, true));
    EXPECT_TRUE(m_theirs->GetBoundingRect(m_items[at].theirs, theirs, true));
    EXPECT_EQ(ours, theirs) << "the label's box of item " << at;
    return {theirs.x + theirs.width / 2, theirs.y + theirs.height / 2};
  }

  wxFrame* m_frame = nullptr;
  CExplorerTreeWindow* m_ours = nullptr;
  wxGenericTreeCtrl* m_theirs = nullptr;
  wxButton* m_elsewhere = nullptr;
  std::unique_ptr<wxImageList> m_images;
  std::vector<Both> m_items;
};

// The keys on open and closed branches, at the ends, a page at a time, opening and closing, and
// type-ahead with a letter typed again, a letter that finds nothing, and the pause that starts a
// new search: each key to both trees, the two compared after it.
TEST_F(TreeBesideToolkit, TheKeysAnswerAsTheToolkitsTree) {
  BuildWebs();
  // A long run of spans under B2, so that a page is less than the tree.
  for (int span = 0; span < 40; ++span) Add(kB2, wxString::Format(L"span %d", span));
  Expand(kB2);
  dw::test::Pump();
  struct Step {
    int key;
    const char* what;
  };
  const Step steps[] = {
      {WXK_DOWN, "down onto an open web"},       {WXK_LEFT, "left on an open web"},
      {WXK_LEFT, "left on a closed web"},        {WXK_LEFT, "left on the root (open)"},
      {WXK_RIGHT, "right on the closed root"},   {WXK_RIGHT, "right on the open root"},
      {WXK_RIGHT, "right on a closed web"},      {WXK_RIGHT, "right on the web just opened"},
      {WXK_RIGHT, "right on a leaf"},            {WXK_LEFT, "left on a leaf"},
      {WXK_DOWN, "down"},                        {WXK_DOWN, "down out of a branch"},
      {WXK_UP, "up into an open branch"},        {WXK_END, "end"},
      {WXK_PAGEUP, "page up"},                   {WXK_PAGEUP, "page up again"},
      {WXK_HOME, "home"},                        {WXK_PAGEDOWN, "page down"},
      {WXK_PAGEDOWN, "page down again"},         {WXK_DOWN, "down after the pages"},
      {'-', "minus on a leaf"},                  {WXK_HOME, "home again"},
      {WXK_DOWN, "down to Alpha"},               {'-', "minus"},
      {'-', "minus on a closed item"},           {'+', "plus"},
      {'+', "plus on an open item"},             {WXK_DOWN, "down"},
      {WXK_DOWN, "down"},                        {WXK_DOWN, "down to Apex"},
      {'-', "minus on Apex"},                    {'*', "star opens the whole branch"},
      {'*', "star again closes it"},             {WXK_SUBTRACT, "the keypad's minus"},
      {WXK_ADD, "the keypad's plus"},            {WXK_RETURN, "return"},
      {WXK_HOME, "home before the letters"},     {'a', "a finds the first label with a"},
      {'a', "a again steps to the next"},        {'a', "a a third time"},
      {'p', "ap"},                               {'z', "apz finds nothing"},
      {'e', "ape after the miss"},               {'b', "apeb finds nothing"},
  };
  for (const Step& step : steps) {
    Char(m_ours, step.key);
    Char(m_theirs, step.key);
    dw::test::Pump(5);
    ExpectTheSame(step.what);
  }
  // Half a second without a letter: the next starts a new search.
  dw::test::Pump(700);
  const Step after[] = {{'b', "b after the pause"}, {'r', "br"}, {'x', "brx finds nothing"},
                        {'b', "b again, not brb"},  {'B', "a capital"}, {'2', "b2"},
                        {'_', "an underline"},      {'S', "s"},         {'s', "s again"}};
  for (const Step& step : after) {
    Char(m_ours, step.key);
    Char(m_theirs, step.key);
    dw::test::Pump(5);
    ExpectTheSame(step.what);
  }
  EXPECT_NE(ChosenOurs(), 0) << "the letters chose nothing";
}

// The tips the two trees ask for and set at each event of the pointer: moves within an item,
// one jump to another item, a click, a wheel step, the pointer going; answered by a handler, and
// unanswered (the toolkit's own tip: the whole label of an item the window cuts).
TEST_F(TreeBesideToolkit, TheTipsAreAskedAndSetAsTheToolkitsTree) {
  const size_t root = Add(-1, L"project");
  const size_t w1 = Add(static_cast<int>(root), L"W1");
  const size_t w2 = Add(static_cast<int>(root), L"W2");
  const size_t w3 = Add(static_cast<int>(root), L"W3, a web whose name is longer than the window is wide, by far");
  const size_t w4 = Add(static_cast<int>(root), L"W4");
  Add(static_cast<int>(w4), L"span");
  Expand(root);
  dw::test::Pump();
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered ? "a handler answers" : "no handler");
    std::vector<wxString> askedOurs, askedTheirs;
    const auto handler = [answered](std::vector<wxString>& asked, std::function<wxString(const wxTreeItemId&)> text) {
      return [answered, &asked, text](wxTreeEvent& event) {
        asked.push_back(text(event.GetItem()));
        if (!answered) {
          event.Skip();
          return;
        }
        if (asked.back() == L"W2") {
          event.Veto();  // no tip for this one
        } else {
          event.SetToolTip(L"the tip of " + asked.back());
        }
      };
    };
    const auto oursHandler = handler(askedOurs, [this](const wxTreeItemId& id) { return m_ours->GetItemText(CExplorerTreeCtrl::ToItem(id)); });
    const auto theirsHandler = handler(askedTheirs, [this](const wxTreeItemId& id) { return m_theirs->GetItemText(id); });
    m_ours->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, oursHandler);
    m_theirs->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, theirsHandler);
    struct Step {
      wxEventType type;
      size_t item;
      wxPoint offset;
      const char* what;
    };
    const Step steps[] = {
        {wxEVT_ENTER_WINDOW, w1, {0, 0}, "the pointer comes onto W1"},
        {wxEVT_MOTION, w1, {0, 0}, "a move onto W1"},
        {wxEVT_MOTION, w1, {3, 1}, "a move within W1"},
        {wxEVT_MOTION, w4, {0, 0}, "one jump to W4"},
        {wxEVT_MOTION, w2, {0, 0}, "onto W2, which has no tip"},
        {wxEVT_MOTION, w3, {-20, 0}, "onto the long W3"},
        {wxEVT_LEFT_DOWN, w3, {-20, 0}, "a click on W3"},
        {wxEVT_LEFT_UP, w3, {-20, 0}, "the click ends"},
        {wxEVT_MOTION, w3, {-18, 0}, "a move after the click"},
        {wxEVT_MOUSEWHEEL, w1, {0, 0}, "a wheel step over W1"},
        {wxEVT_RIGHT_DOWN, w4, {0, 0}, "a right click on W4"},
        {wxEVT_MOTION, w4, {-1000, 0}, "onto W4's line left of the expander"},
        {wxEVT_LEAVE_WINDOW, w4, {0, 1000}, "the pointer goes"},
    };
    for (const Step& step : steps) {
      const wxPoint at = Label(step.item) + step.offset;
      Mouse(m_ours, step.type, at);
      Mouse(m_theirs, step.type, at);
      EXPECT_EQ(askedOurs, askedTheirs) << step.what << ": the tips asked";
      EXPECT_EQ(m_ours->GetToolTip() != nullptr, m_theirs->GetToolTip() != nullptr) << step.what << ": a tip set";
      EXPECT_EQ(m_ours->GetToolTipText(), m_theirs->GetToolTipText()) << step.what << ": the tip";
    }
    EXPECT_FALSE(askedTheirs.empty());
    m_ours->Unbind(wxEVT_TREE_ITEM_GETTOOLTIP, oursHandler);
    m_theirs->Unbind(wxEVT_TREE_ITEM_GETTOOLTIP, theirsHandler);
    m_ours->UnsetToolTip();
    m_theirs->UnsetToolTip();
    Select(root);
  }
}

// The tip on the screen, the pointer moved by the window system: after one jump to another item
// the tip shown is that item's, and after a click and after a wheel step the tip comes back
// with the next move, in both trees alike.
TEST_F(TreeBesideToolkit, TheShownTipFollowsTheItemUnderThePointer) {
  const size_t root = Add(-1, L"project");
  std::vector<size_t> webs;
  for (int web = 1; web <= 6; ++web) webs.push_back(Add(static_cast<int>(root), wxString::Format(L"W%d", web)));
  Expand(root);
  dw::test::Pump();
  const auto tipOf = [](const wxString& label) { return "the tip of " + label.ToStdString(); };
  m_ours->Bind(wxEVT_TREE_ITEM_GETTOOLTIP, [&](wxTreeEvent& event) {
    event.SetToolTip(tipOf(m_ours->GetItemText(CExplorerTreeCtrl::ToItem(event.GetItem()))));
  });
  m_theirs->Bind(wxEVT_TREE_ITEM_GETTOOLTIP,
                 [&](wxTreeEvent& event) { event.SetToolTip(tipOf(m_theirs->GetItemText(event.GetItem()))); });
  wxUIActionSimulator pointer;
  // Waits for GTK's tip window to show the text (or for 2 s); answers what it shows.
  const auto waitFor = [](const std::string& text) {
    for (int round = 0; round < 100 && dw::test::ShownTipText() != text; ++round) dw::test::Pump(20);
    return dw::test::ShownTipText();
  };
  for (wxWindow* tree : {static_cast<wxWindow*>(m_ours), static_cast<wxWindow*>(m_theirs)}) {
    SCOPED_TRACE(tree == m_ours ? "the explorer's tree" : "the toolkit's tree");
    const auto screen = [&](size_t item) { return tree->ClientToScreen(Label(item)); };
    pointer.MouseMove(screen(webs[0]));
    dw::test::Pump(50);
    pointer.MouseMove(screen(webs[0]) + wxPoint(2, 0));
    EXPECT_EQ(waitFor(tipOf(L"W1")), tipOf(L"W1")) << "resting on W1";
    pointer.MouseMove(screen(webs[4]));  // one jump, three items down
    EXPECT_EQ(waitFor(tipOf(L"W5")), tipOf(L"W5")) << "one jump to W5";
    pointer.MouseClick();
    dw::test::Pump(100);
    pointer.MouseMove(screen(webs[4]) + wxPoint(3, 0));
    EXPECT_EQ(waitFor(tipOf(L"W5")), tipOf(L"W5")) << "after a click";
    pointer.MouseMove(screen(webs[1]));
    EXPECT_EQ(waitFor(tipOf(L"W2")), tipOf(L"W2")) << "one jump back up to W2";
    // Off the tree, then in one jump from outside onto W4.
    const wxPoint outside = tree->ClientToScreen(wxPoint(kTreeSize.x + 5, kTreeSize.y + 40));
    pointer.MouseMove(outside);
    for (int round = 0; round < 50 && !dw::test::ShownTipText().empty(); ++round) dw::test::Pump(20);
    pointer.MouseMove(screen(webs[3]));
    EXPECT_EQ(waitFor(tipOf(L"W4")), tipOf(L"W4")) << "one jump from outside onto W4";
    pointer.MouseMove(outside);
    for (int round = 0; round < 50 && !dw::test::ShownTipText().empty(); ++round) dw::test::Pump(20);
  }
}

// Branches with labels wider than the window opened, the view scrolled to their right end, then
// closed: the range shrinks to the lines left and the view comes back left with them, the root
// in view, as in the toolkit's tree; opened again, the range is the wide one again.
TEST_F(TreeBesideToolkit, TheHorizontalRangeShrinksWhenWideBranchesClose) {
  const size_t root = Add(-1, L"project");
  const size_t w1 = Add(static_cast<int>(root), L"W1");
  Add(static_cast<int>(w1), L"a span of W1 whose label is far wider than the window that shows it");
  const size_t w2 = Add(static_cast<int>(root), L"W2");
  const size_t r2 = Add(static_cast<int>(w2), L"1");
  Add(static_cast<int>(r2), L"a span of W2 whose label is wider still than the one of W1, and more");
  Add(static_cast<int>(root), L"W3");
  for (const size_t open : {root, w1, w2, r2}) Expand(open);
  dw::test::Pump(100);
  const auto compare = [&](const char* what) {
    dw::test::Pump(60);
    EXPECT_EQ(m_ours->GetVirtualSize().x, m_theirs->GetVirtualSize().x) << what << ": the range";
    EXPECT_EQ(m_ours->GetViewStart(), m_theirs->GetViewStart()) << what << ": the view";
  };
  compare("all open");
  const int wide = m_theirs->GetVirtualSize().x;
  ASSERT_GT(wide, kTreeSize.x * 2) << "the labels are not wider than the window";
  m_ours->Scroll(1000, 0);
  m_theirs->Scroll(1000, 0);
  compare("scrolled to the right end");
  ASSERT_GT(m_theirs->GetViewStart().x, 0);
  Collapse(r2);
  compare("the widest branch closed");
  Collapse(w1);
  compare("both wide branches closed");
  wxRect rootLabel;
  ASSERT_TRUE(m_ours->GetBoundingRect(m_items[root].ours, rootLabel, true));
  EXPECT_TRUE(m_ours->GetClientRect().Intersects(rootLabel)) << "the root out of sight";
  EXPECT_LT(m_ours->GetVirtualSize().x, wide);
  Expand(w1);
  compare("one opened again");
  Expand(r2);
  compare("both opened again");
  EXPECT_EQ(m_ours->GetVirtualSize().x, wide);
}

// The pixels of the two trees from the window system, left of each line's picture: the expanders
// and the dotted lines from each item to its children, the last child's line ending at its
// middle, the same in both; a branch closed and a line scrolled out of view the same again.
TEST_F(TreeBesideToolkit, TheConnectingLinesAreDrawnAsTheToolkitsTree) {
  BuildWebs();
  for (int span = 0; span < 14; ++span) Add(kB2, wxString::Format(L"span %d", span));
  Expand(kB2);
  Select(2);
  const auto grab = [](wxWindow* window) {
    window->Refresh();
    window->Update();
    dw::test::Pump(150);
    const wxRect r(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    wxImage image(r.width, r.height);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return image;
    if (XImage* shot = XGetImage(display, DefaultRootWindow(display), r.x, r.y, static_cast<unsigned>(r.width),
                                 static_cast<unsigned>(r.height), AllPlanes, ZPixmap)) {
      for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
          const unsigned long p = XGetPixel(shot, x, y);
          image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
      XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
  };
  const auto compare = [&](const std::string& what) {
    const wxImage ours = grab(m_ours);
    const wxImage theirs = grab(m_theirs);
    ASSERT_EQ(ours.GetSize(), theirs.GetSize()) << what;
    // Left of the deepest picture: the lines and expanders only.
    wxRect deepest;
    ASSERT_TRUE(m_theirs->GetBoundingRect(m_items[6].theirs, deepest, true));
    const int strip = deepest.x - 24;
    int differ = 0, lined = 0;
    const unsigned char* background = theirs.GetData();
    for (int y = 0; y < ours.GetHeight(); ++y)
      for (int x = 0; x < strip; ++x) {
        const bool same = ours.GetRed(x, y) == theirs.GetRed(x, y) && ours.GetGreen(x, y) == theirs.GetGreen(x, y) &&
                          ours.GetBlue(x, y) == theirs.GetBlue(x, y);
        if (!same) ++differ;
        if (theirs.GetRed(x, y) != background[0] || theirs.GetGreen(x, y) != background[1]) ++lined;
      }
    EXPECT_EQ(differ, 0) << what << ": pixels that differ left of the pictures";
    EXPECT_GT(lined, 100) << what << ": the toolkit's tree drew no lines";
    if (differ != 0) {
      ours.SaveFile(wxString((dw::test::OutDir() / ("lines-ours-" + what + ".png")).string()), wxBITMAP_TYPE_PNG);
      theirs.SaveFile(wxString((dw::test::OutDir() / ("lines-toolkit-" + what + ".png")).string()), wxBITMAP_TYPE_PNG);
    }
  };
  compare("open");
  Collapse(4);
  compare("a branch closed");
  m_ours->Scroll(0, 4);
  m_theirs->Scroll(0, 4);
  compare("scrolled");
}

}  // namespace
