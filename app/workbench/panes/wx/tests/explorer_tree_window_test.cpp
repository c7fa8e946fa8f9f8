// The explorer's tree window against a plain count of its lines: after any run of insertions,
// deletions, openings and closings each open item stands on its line (its box, the hit test of
// its middle, the scroll range all agree with the count), a paint draws the lines in view only,
// whatever the tree's size, the horizontal range follows the widest open label, and the clicks and
// the choice's moves when its item goes or closes are the toolkit tree's.
#include <map>
#include <random>
#include <vector>

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>

#include "app/workbench/panes/wx/explorer_pane.h"
#include "widgets/tests/gui_harness.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

using Item = ExplorerTreeItem;

class ExplorerTreeWindow : public ::testing::Test {
 protected:
  ExplorerTreeWindow() {
    m_frame = new wxFrame(nullptr, wxID_ANY, L"tree", wxDefaultPosition, wxSize(320, 400));
    m_tree = new CExplorerTreeWindow(m_frame, wxID_ANY, wxBORDER_SUNKEN);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tree, 1, wxEXPAND);
    m_frame->SetSizer(sizer);
    m_images = CreateExplorerImageList();
    m_tree->SetImageList(m_images.get());
    m_tree->Bind(wxEVT_TREE_DELETE_ITEM, [this](wxTreeEvent& event) { m_deleted.push_back(Of(event.GetItem())); });
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
      m_chosen.push_back(Of(event.GetItem()));
      event.Skip();
    });
    m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& event) { m_activated.push_back(Of(event.GetItem())); });
    m_frame->Show();
    dw::test::Pump();
  }
  ~ExplorerTreeWindow() override {
    m_frame->Destroy();
    dw::test::Pump();
  }
  static Item Of(const wxTreeItemId& id) { return CExplorerTreeCtrl::ToItem(id); }

  Item Add(Item parent, const wxString& text, bool last = true, Item after = 0) {
    if (parent == 0) return m_tree->AddRoot(text, 0, {});
    return m_tree->InsertItem(parent, after, last, text, 5, {});
  }
  // The open items in order, by the tree's own links.
  std::vector<Item> OpenItems() const {
    std::vector<Item> open;
    std::vector<Item> stack;
    if (m_tree->GetRootItem() != 0) stack.push_back(m_tree->GetRootItem());
    while (!stack.empty()) {
      const Item item = stack.back();
      stack.pop_back();
      open.push_back(item);
      if (!m_tree->IsExpanded(item)) continue;
      std::vector<Item> children;
      for (Item child = m_tree->GetFirstChild(item); child != 0; child = m_tree->GetNextSibling(child)) children.push_back(child);
      stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return open;
  }
  // Each open item on its own line in order: its box, the hit test in its middle, the line count
  // and the vertical scroll range.
  void ExpectLinesAsCounted(const std::string& after) {
    const std::vector<Item> open = OpenItems();
    ASSERT_EQ(m_tree->OpenLineCount(), open.size()) << after;
    m_tree->OnInternalIdle();  // the scroll range fitted to the lines
    m_tree->Scroll(0, 0);
    wxRect first;
    ASSERT_TRUE(open.empty() || m_tree->GetBoundingRect(open.front(), first, false)) << after;
    // A sample of the lines, the first and the last among them, and every line of a small tree.
    const size_t stride = std::max<size_t>(1, open.size() / 97);
    for (size_t at = 0; at < open.size(); at = at + stride < open.size() || at == open.size() - 1 ? at + stride : open.size() - 1) {
      wxRect box;
      ASSERT_TRUE(m_tree->GetBoundingRect(open[at], box, false)) << after << ", line " << at;
      EXPECT_EQ(box.y, first.y + static_cast<int>(at) * first.height) << after << ", line " << at;
      m_tree->Scroll(0, std::max(0, (box.y - first.y) / 10 - 5));
      ASSERT_TRUE(m_tree->GetBoundingRect(open[at], box, true)) << after;
      int flags = 0;
      EXPECT_EQ(m_tree->HitTest(wxPoint(box.x + 2, box.y + box.height / 2), flags), open[at]) << after << ", line " << at;
      EXPECT_NE(flags & wxTREE_HITTEST_ONITEMLABEL, 0) << after;
      m_tree->Scroll(0, 0);
      if (at == open.size() - 1) break;
    }
    int unitX = 0, unitY = 0;
    m_tree->GetScrollPixelsPerUnit(&unitX, &unitY);
    // The horizontal range: the widest open label, a scroll unit and two pixels beyond, in whole units.
    int widest = 0;
    for (const Item item : open) {
      wxRect label;
      if (m_tree->GetBoundingRect(item, label, true)) widest = std::max(widest, label.GetRight() + 1);
    }
    if (!open.empty() && unitX > 0) {
      EXPECT_EQ(m_tree->GetVirtualSize().x, std::max(m_tree->GetClientSize().x, (widest + unitX + 2) / unitX * unitX))
          << after << ": the horizontal range";
    }
    if (!open.empty()) {
      m_tree->OnInternalIdle();
      EXPECT_GE(m_tree->GetVirtualSize().y, first.y + static_cast<int>(open.size()) * first.height) << after;
      EXPECT_LE(m_tree->GetVirtualSize().y, first.y + static_cast<int>(open.size()) * first.height + 2 * unitY + 2) << after;
    }
  }
  void Char(int key) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = key;
    event.SetEventObject(m_tree);
    m_tree->GetEventHandler()->ProcessEvent(event);
  }
  void Mouse(wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.m_x = at.x;
    event.m_y = at.y;
    event.SetEventObject(m_tree);
    m_tree->GetEventHandler()->ProcessEvent(event);
  }
  wxPoint LabelMiddle(Item item) const {
    wxRect box;
    EXPECT_TRUE(m_tree->GetBoundingRect(item, box, true));
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  wxPoint Expander(Item item) const {
    wxRect box;
    EXPECT_TRUE(m_tree->GetBoundingRect(item, box, true));
    for (int x = 0; x < box.x; ++x) {
      int flags = 0;
      if (m_tree->HitTest(wxPoint(x, box.y + box.height / 2), flags) == item && (flags & wxTREE_HITTEST_ONITEMBUTTON) != 0)
        return {x + 2, box.y + box.height / 2};
    }
    ADD_FAILURE() << "no expander";
    return {};
  }

  // project > W1 > 1 > span 1, span 2 and project > W2 > A, W2 closed.
  struct Small {
    Item root, w1, r1, s1, s2, w2, r2;
  };
  Small SmallTree() {
    Small t{};
    t.root = Add(0, L"project");
    t.w1 = Add(t.root, L"W1");
    t.r1 = Add(t.w1, L"1");
    t.s1 = Add(t.r1, L"span 1");
    t.s2 = Add(t.r1, L"span 2");
    t.w2 = Add(t.root, L"W2");
    t.r2 = Add(t.w2, L"A");
    for (const Item open : {t.root, t.w1, t.r1}) m_tree->Expand(open);
    return t;
  }

  wxFrame* m_frame = nullptr;
  CExplorerTreeWindow* m_tree = nullptr;
  std::unique_ptr<wxImageList> m_images;
  std::vector<Item> m_deleted, m_chosen, m_activated;
};

// Random runs of the four changes on a tree of webs, routes and spans, each checked against the
// count of the tree's own links, with branches closed and opened beneath closed parents too.
TEST_F(ExplorerTreeWindow, EveryOpenItemStandsOnItsLineAfterAnyChanges) {
  std::mt19937 random(20270102);
  const Item root = Add(0, L"project");
  std::vector<Item> items{root};
  for (int web = 0; web < 12; ++web) {
    // Labels of many widths, some wider than the window: the range follows the widest open one.
    const Item w = Add(root, wxString::Format(L"W%d %s", web, wxString(L'w', static_cast<size_t>(web * 9))));
    items.push_back(w);
    for (int route = 0; route < 3; ++route) {
      const Item r = Add(w, wxString::Format(L"%d", route + 1));
      items.push_back(r);
      for (int span = 0; span < 6; ++span)
        items.push_back(Add(r, wxString::Format(L"span %d %s", span, wxString(L's', static_cast<size_t>((web * 7 + span * 13) % 70)))));
      m_tree->Expand(r);
    }
    if (web % 3 != 0) m_tree->Expand(w);
  }
  m_tree->Expand(root);
  ExpectLinesAsCounted("the first build");
  const auto alive = [&](Item item) { return std::find(m_deleted.begin(), m_deleted.end(), item) == m_deleted.end(); };
  for (int step = 0; step < 120; ++step) {
    std::vector<Item> left;
    for (const Item item : items)
      if (alive(item)) left.push_back(item);
    const Item at = left[random() % left.size()];
    std::string what;
    switch (random() % 5) {
      case 0: what = "expanded"; m_tree->Expand(at); break;
      case 1: what = "collapsed"; m_tree->Collapse(at); break;
      case 2: {
        what = "inserted under";
        const Item child = m_tree->GetFirstChild(at);
        items.push_back(random() % 2 == 0 || child == 0 ? Add(at, L"new one") : Add(at, L"after the first", false, child));
        break;
      }
      case 3: what = "inserted first under"; items.push_back(Add(at, L"first", false, 0)); break;
      default:
        if (at == root) continue;
        what = "deleted";
        m_tree->Delete(at);
        break;
    }
    ExpectLinesAsCounted("step " + std::to_string(step) + ": " + what);
    if (HasFatalFailure()) return;
  }
}

// A paint draws the lines in view, the same number in a tree of 60 lines and of 60,000, at the
// top and scrolled to the end (whose last line is the tree's last item).
TEST_F(ExplorerTreeWindow, APaintDrawsTheLinesInViewWhateverTheTreesSize) {
  std::map<size_t, std::vector<size_t>> painted;
  for (const size_t spans : {60u, 60000u}) {
    m_tree->DeleteAllItems();
    const Item root = Add(0, L"project");
    Item last = 0;
    for (size_t web = 0; web < spans / 60; ++web) {
      const Item w = Add(root, wxString::Format(L"W%zu", web));
      for (int span = 0; span < 59; ++span) last = Add(w, wxString::Format(L"span %d", span));
      m_tree->Expand(w);
    }
    m_tree->Expand(root);
    ASSERT_EQ(m_tree->OpenLineCount(), 1 + spans);
    std::vector<size_t>& lines = painted[spans];
    m_tree->m_onLinesPainted = [&](size_t count) { lines.push_back(count); };
    m_tree->Refresh();
    m_tree->Update();
    dw::test::Pump();
    m_tree->EnsureVisible(last);
    m_tree->Refresh();
    m_tree->Update();
    dw::test::Pump();
    m_tree->m_onLinesPainted = nullptr;
    wxRect box;
    ASSERT_TRUE(m_tree->GetBoundingRect(last, box, false));
    EXPECT_TRUE(m_tree->GetClientRect().Contains(box)) << spans << " lines: the last item is not in view";
    ASSERT_FALSE(lines.empty());
    const size_t inView = static_cast<size_t>(m_tree->GetClientSize().y / box.height) + 2;
    for (const size_t count : lines) EXPECT_LE(count, inView) << spans << " lines";
  }
  EXPECT_EQ(painted[60u].back(), painted[60000u].back());
}

// The horizontal range covers the widest label shown; it stays while another as wide is left and
// narrows when the last of them goes or is renamed shorter; a label under a closed branch counts
// once its branch opens, measured as it shows.
TEST_F(ExplorerTreeWindow, TheHorizontalRangeFollowsTheWidestLabelLeft) {
  const Item root = Add(0, L"project");
  // Wider than the window, so that the range is the labels' and not the window's.
  const wxString wide(L"a rather long label of a web, longer than the window is wide");
  const Item a = Add(root, wide);
  const Item b = Add(root, wide);
  const Item c = Add(root, L"short");
  m_tree->Expand(root);
  const auto width = [&] {
    m_tree->OnInternalIdle();
    return m_tree->GetVirtualSize().x;
  };
  const int widest = width();
  wxRect box;
  ASSERT_TRUE(m_tree->GetBoundingRect(a, box, true));
  ASSERT_GT(box.GetRight(), m_tree->GetClientSize().x);
  EXPECT_GE(widest, box.GetRight());
  m_tree->Delete(a);
  EXPECT_EQ(width(), widest) << "one as wide is left";
  m_tree->SetItemText(b, L"shorter");
  const int narrow = width();
  EXPECT_LT(narrow, widest);
  ASSERT_TRUE(m_tree->GetBoundingRect(b, box, true));
  EXPECT_GE(narrow, box.GetRight());
  m_tree->SetItemText(c, wide + L" and longer than any other in the tree");
  const int longer = width();
  EXPECT_GT(longer, widest);
  const Item hidden = Add(b, wide + L" and longer still, under a closed web, but shown at last");
  EXPECT_EQ(width(), longer) << "a label not shown yet";
  m_tree->Expand(b);
  ASSERT_TRUE(m_tree->GetBoundingRect(hidden, box, true));
  EXPECT_GT(box.width, m_tree->GetTextExtent(wide).x);
  EXPECT_GE(width(), box.GetRight());
  EXPECT_GT(width(), longer);
}

// Deleting the chosen item hands the choice to its next sibling (else its parent) once idle, with
// the selection event; closing a branch with the choice inside hands it to the closed item; a
// deletion tells of every item of the branch; no choice on purpose stays none.
TEST_F(ExplorerTreeWindow, TheChoiceMovesAsTheToolkitsTreeMovesIt) {
  const auto [root, w1, r1, s1, s2, w2, r2] = SmallTree();
  EXPECT_EQ(m_tree->GetSelection(), root) << "the root stands chosen from the start";
  m_tree->SelectItem(s1);
  EXPECT_EQ(m_chosen, std::vector<Item>{s1});
  m_tree->Delete(s1);
  EXPECT_EQ(m_deleted, std::vector<Item>{s1});
  EXPECT_EQ(m_tree->GetSelection(), Item{0});
  dw::test::Pump();
  EXPECT_EQ(m_tree->GetSelection(), s2) << "the next sibling";
  m_tree->Collapse(w1);
  dw::test::Pump();
  EXPECT_EQ(m_tree->GetSelection(), w1) << "the closed item";
  m_chosen.clear();
  m_deleted.clear();
  m_tree->Delete(w1);
  EXPECT_EQ(m_deleted, (std::vector<Item>{s2, r1, w1}));
  EXPECT_EQ(m_tree->GetSelection(), Item{0});
  dw::test::Pump();
  EXPECT_EQ(m_tree->GetSelection(), w2);
  m_tree->SelectItem(0);
  dw::test::Pump();
  EXPECT_EQ(m_tree->GetSelection(), Item{0}) << "none on purpose";
  EXPECT_EQ(m_chosen, std::vector<Item>{w2});
}

// Emptying the tree: each item's delete event as the toolkit's tree sends it, or none when the
// owner forgets every item at once; the tree is empty and takes new items either way, and a
// later delete sends its event again.
TEST_F(ExplorerTreeWindow, EmptyingSendsADeleteEventEachOrNone) {
  {
    const auto [root, w1, r1, s1, s2, w2, r2] = SmallTree();
    m_tree->DeleteAllItems();
    EXPECT_EQ(m_deleted, (std::vector<Item>{s1, s2, r1, w1, r2, w2, root}));
  }
  m_deleted.clear();
  {
    SmallTree();
    m_tree->DeleteAllItems(CExplorerTreeWindow::DeleteEvents::None);
    EXPECT_TRUE(m_deleted.empty());
    EXPECT_EQ(m_tree->GetRootItem(), Item{0});
    EXPECT_EQ(m_tree->OpenLineCount(), 0u);
  }
  const auto [root, w1, r1, s1, s2, w2, r2] = SmallTree();
  m_tree->Delete(s1);
  EXPECT_EQ(m_deleted, std::vector<Item>{s1});
}

// The star opens the chosen item's whole branch and nothing past it, and again closes the item
// alone; a click chooses, a click on the expander opens or closes without choosing, a double
// click activates. (The other keys, the tips and the range are held against the toolkit's own
// tree in tree_beside_toolkit_test.cpp.)
TEST_F(ExplorerTreeWindow, TheStarKeyAndTheClicks) {
  const auto [root, w1, r1, s1, s2, w2, r2] = SmallTree();
  m_tree->SelectItem(w2);
  Char(WXK_RETURN);
  EXPECT_EQ(m_activated, std::vector<Item>{w2});
  for (const Item item : {r1, w1}) m_tree->Collapse(item);
  m_tree->SelectItem(w1);
  Char('*');
  EXPECT_TRUE(m_tree->IsExpanded(w1) && m_tree->IsExpanded(r1)) << "star";
  EXPECT_FALSE(m_tree->IsExpanded(w2)) << "star: the next web is not in the branch";
  EXPECT_EQ(m_tree->OpenLineCount(), 6u) << "star";
  Char('*');
  EXPECT_FALSE(m_tree->IsExpanded(w1)) << "star again";
  EXPECT_TRUE(m_tree->IsExpanded(r1)) << "star again closes the item only";
  for (const Item item : {w1, w2}) m_tree->Expand(item);

  dw::test::Pump();
  Mouse(wxEVT_LEFT_DOWN, LabelMiddle(s1));
  EXPECT_EQ(m_tree->GetSelection(), s1);
  Mouse(wxEVT_LEFT_DOWN, Expander(w1));
  EXPECT_FALSE(m_tree->IsExpanded(w1));
  dw::test::Pump();
  EXPECT_EQ(m_tree->GetSelection(), w1) << "the choice inside went to the closed item";
  Mouse(wxEVT_LEFT_DOWN, Expander(w1));
  EXPECT_TRUE(m_tree->IsExpanded(w1));
  EXPECT_EQ(m_tree->GetSelection(), w1) << "the expander chooses nothing";
  Mouse(wxEVT_LEFT_DCLICK, LabelMiddle(r2));
  EXPECT_EQ(m_tree->GetSelection(), r2);
  EXPECT_EQ(m_activated, (std::vector<Item>{w2, r2}));
}

}  // namespace

