// The manhole edits' dialogs through the document's port: the pipe-length reduction dialog's
// OK writes the typed outflow reduction and the inflow reduction typed in its grid, Cancel
// writes nothing, a reduction that is no number is told and writes nothing; the end-point manhole dialog refuses an empty or taken end-point name, and
// its OK renames the end point and writes the node; pictures in both languages without a cut
// label.
#include "app/dialogs/wx/node_edit_dialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "app/document/doc_network.h"
#include "widgets/tests/clipped_controls.h"
#include "app/dialogs/wx/tests/dialog_test_env.h"
#include "app/document/tests/network_fixture.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/node_end_grid.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "platform/text/codepage.h"
#include "widgets/dialogs/dialog_data.h"
#include "widgets/tests/scripted_save_confirm.h"

namespace node_edit_dialogs_test {

using dw::test::Pump;

// Route 1 of two spans, route 2 of one span flowing into route 1's top manhole.
class ReductionWindow : public DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    doc.SetObjectManager(std::make_unique<CObjectManager>());
    dw::doc::test::CNetworkBuilder net(*doc.GetObjectManager());
    net.Project();
    const int32_t web = net.Web(L"W");
    doc.SetCurWebId(web);
    main = net.Route(web, L"1", {10, 20});
    const int32_t side = net.Route(web, L"2", {5}, main, L"1");
    outflow = net.Spans(main)[0];
    lastSpan = net.Spans(main).back();
    inflow = net.Spans(side)[0];
    node = static_cast<int32_t>(doc.GetObjectManager()->GetSpanObjectOriginal(outflow)->GetUpperNodeId());
    doc.Network().SetNodeEditDialogs(&dialogs);
  }
  // Runs the document's command; the dialog, once it stands, is handed to `act`.
  template <class Dialog>
  void Run(const std::function<void(Dialog&)>& act) {
    wxTheApp->CallAfter([act] {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal()) act(*dialog);
    });
    if constexpr (std::is_same_v<Dialog, CDlgNodeEnd>) {
      doc.Network().EditEndPointManholes();
    } else {
      doc.Network().EditPipeLengthReduction(node);
    }
    Pump();
  }
  CSpan* Span(int32_t id) { return doc.GetObjectManager()->GetSpanObjectOriginal(id); }

  dw::doc::test::CRecordingSettings docSettings;
  dw::doc::CHxDoc doc{docSettings, nullptr};
  dw::shell::CHxSettings settings;
  CNodeEditDialogs dialogs{nullptr, &settings};
  int32_t main = 0, outflow = 0, inflow = 0, node = 0, lastSpan = 0;
};

TEST_F(ReductionWindow, OkWritesTheTypedReductionsAndCancelNothing) {
  Run<CDlgTraverseMinus>([](CDlgTraverseMinus& dialog) {
    EXPECT_EQ(dialog.ReductionText()->GetValue(), L"0.0000");
    dialog.ReductionText()->SetValue(L"0.35");
    dialog.FixCheck()->SetValue(true);
    dw::CNodeEndGrid* grid = dialog.SpansGrid();
    ASSERT_EQ(grid->GetNumberRows(), 1);
    EXPECT_TRUE(grid->SetCellDouble(grid->FindColumn(dw::IDS_DG_DECREASING_LENGTH), 0, 0.2, true));
    dialog.OnOK();
  });
  EXPECT_EQ(Span(outflow)->GetSubAttribute(L"spoutminus").substr(0, 4), L"0.35");
  EXPECT_EQ(Span(outflow)->GetSubAttributeInt(L"spoutminusfix", 0), 1);
  EXPECT_EQ(Span(inflow)->GetSubAttribute(L"spinminus").substr(0, 3), L"0.2");
  EXPECT_TRUE(doc.IsModified());

  // Cancel leaves the store as it was, whatever was typed.
  doc.SetModifiedFlag(false);
  Run<CDlgTraverseMinus>([](CDlgTraverseMinus& dialog) {
    EXPECT_EQ(dialog.ReductionText()->GetValue(), L"0.3500");
    dialog.ReductionText()->SetValue(L"abc");
    dialog.OnCancel();
  });
  EXPECT_EQ(Span(outflow)->GetSubAttribute(L"spoutminus").substr(0, 4), L"0.35");
  EXPECT_FALSE(doc.IsModified());
  // A text that is no number ("0,5" would once have been taken as 0) is told with the field's
  // name and the text, and the dialog stays with nothing written; the number it plainly is (an
  // input method's full-width digits) is taken.
  dw::SetUiLanguage(dw::Language::English);
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  Run<CDlgTraverseMinus>([](CDlgTraverseMinus& dialog) {
    for (const wchar_t* refused : {L"abc", L"0,5", L"1e3"}) {
      dialog.ReductionText()->SetValue(refused);
      dialog.FixCheck()->SetValue(false);
      dialog.OnOK();
      EXPECT_TRUE(dialog.IsModal()) << refused;
    }
    dialog.ReductionText()->SetValue(L"\uFF10\uFF0E\uFF15");
    dialog.OnOK();
  });
  ASSERT_EQ(ui.shownMessages.size(), 3u);
  EXPECT_EQ(ui.shownMessages[1].text, L"Outflow pipe reduction [m]: '0,5' is not a number; the value is left as it was.");
  EXPECT_DOUBLE_EQ(CHxSpan(Span(outflow)).GetSpoutminus(), 0.5);
}

TEST_F(ReductionWindow, EndPointNamesAreCheckedAndOkRenamesTheEndPoint) {
  dw::SetUiLanguage(dw::Language::English);
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  Run<CDlgNodeEnd>([](CDlgNodeEnd& dialog) {
    EXPECT_EQ(dialog.Text(10006)->GetValue(), L"END");
    ASSERT_EQ(dialog.SpansGrid()->GetNumberRows(), 1);  // route 1's last span reaches the end point
    // Empty, and the number of a route of the web: refused, and the dialog stays.
    for (const wchar_t* refused : {L"", L"2"}) {
      dialog.Text(10006)->SetValue(refused);
      dialog.OnOK();
      EXPECT_TRUE(dialog.IsModal()) << refused;
    }
    dialog.Text(10006)->SetValue(L"OUT");
    dialog.Text(10000)->SetValue(L"MH-9");
    dialog.CodeFix()->SetValue(true);
    dialog.Text(10002)->SetValue(L"2.5");
    dialog.OnOK();
  });
  ASSERT_EQ(ui.shownMessages.size(), 2u);
  EXPECT_EQ(ui.shownMessages[0].text, L"Failed to set the flow end name.");
  CObjectManager& store = *doc.GetObjectManager();
  EXPECT_EQ(store.GetWebObjectOriginal(doc.GetCurWebId())->GetSubAttribute(L"wbendrname"), L"OUT");
  EXPECT_EQ(store.GetRouteObjectOriginal(main)->GetSubAttribute(L"connectnum"), L"OUT");
  CHxNode written(store.GetNodeObjectOriginal(static_cast<int32_t>(Span(lastSpan)->GetLowerNodeId())));
  EXPECT_EQ(written.GetManholecode(), L"MH-9");
  EXPECT_EQ(written.GetMholefixflg(), 1);
  EXPECT_DOUBLE_EQ(written.GetMholedepth(), 2.5);
}

// Tab goes down the end point manhole dialog's rows as they stand, each fixed flag after its
// field, and only then into the inflow grid; Esc in a grid cell ends that edit only; Esc with
// a typed value asks, and "Back to the dialog" keeps the value; "close" then ends the dialog.
TEST_F(ReductionWindow, TabFollowsTheRowsAndEscInACellEndsOnlyTheEdit) {
  dw::SetUiLanguage(dw::Language::English);
  dw::test::ScriptedSaveConfirm question({{IDC_SAVECONFIRM_BACK, false}, {IDC_SAVECONFIRM_CLOSE, false}});
  const int& asked = question.asked;
  bool closed = false;
  Run<CDlgNodeEnd>([&](CDlgNodeEnd& dialog) {
    Pump(100);
    const auto inGrid = [&](wxWindow* w) {
      for (; w != nullptr; w = w->GetParent())
        if (w == dialog.GetGridWindow()) return true;
      return false;
    };
    const std::vector<wxWindow*> rows = {dialog.Text(10000),    dialog.CodeFix(),   dialog.Text(10001),
                                         dialog.Text(10002),    dialog.DepthFix(),  dialog.Text(10008),
                                         dialog.ClassChoice(), dialog.Text(10003), dialog.Text(10004),
                                         dialog.Text(10005),    dialog.Text(10007)};
    dialog.Text(10006)->SetFocus();
    Pump(50);
    wxUIActionSimulator keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      keys.Char(WXK_TAB);
      Pump(50);
      // The class list keeps the keyboard in a part of its own that the toolkit names no window
      // of ours; the Tab after it reaching the station number shows it had it.
      if (rows[i] != dialog.ClassChoice()) EXPECT_EQ(wxWindow::FindFocus(), rows[i]) << "Tab number " << i + 1;
    }
    keys.Char(WXK_TAB);
    Pump(50);
    EXPECT_TRUE(inGrid(wxWindow::FindFocus())) << "after the comment, the inflow grid";
    // A cell edit begun by typing, and Esc.
    dw::CNodeEndGrid* grid = dialog.SpansGrid();
    grid->GotoCell(grid->FindColumn(dw::IDS_DG_DECREASING_LENGTH), 0);
    Pump(50);
    keys.Text("7");
    Pump(100);
    EXPECT_TRUE(grid->IsEditing()) << "typing in the cell began no edit";
    keys.Char(WXK_ESCAPE);
    Pump(100);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_TRUE(dialog.IsModal()) << "Esc in the cell closed the dialog";
    EXPECT_EQ(asked, 0);
    // A typed ground level, and Esc: the question; Back keeps the dialog and the value.
    dialog.Text(10004)->SetFocus();
    dialog.Text(10004)->SelectAll();
    Pump(50);
    keys.Text("12.5");
    Pump(100);
    keys.Char(WXK_ESCAPE);
    Pump(100);
    EXPECT_EQ(asked, 1) << "Esc dropped the typed value without a question";
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(dialog.Text(10004)->GetValue(), L"12.5");
    keys.Char(WXK_ESCAPE);
    Pump(100);
    EXPECT_EQ(asked, 2);
    closed = !dialog.IsModal();
  });
  EXPECT_TRUE(closed) << "the question's close did not close the dialog";
  EXPECT_DOUBLE_EQ(CHxNode(doc.GetObjectManager()->GetNodeObjectOriginal(
                               static_cast<int32_t>(Span(lastSpan)->GetLowerNodeId())))
                       .GetNdnewgl(),
                   0.0)
      << "a cancelled dialog wrote its value";
}

// Return typed in the end point manhole dialog's inflow-length cell ends the cell's edit with its
// text taken, and the dialog stays (it once closed as OK and dropped the text); OK then writes it.
TEST_F(ReductionWindow, ReturnInTheInflowLengthCellEndsTheEditAndKeepsTheDialog) {
  dw::SetUiLanguage(dw::Language::English);
  bool stayed = false, kept = false;
  Run<CDlgNodeEnd>([&](CDlgNodeEnd& dialog) {
    Pump(100);
    dw::CNodeEndGrid* grid = dialog.SpansGrid();
    const int column = grid->FindColumn(dw::IDS_DG_DECREASING_LENGTH);
    grid->GotoCell(column, 0);
    dialog.GetGridWindow()->GetGrid()->SetFocus();
    Pump(50);
    wxUIActionSimulator keys;
    keys.Text("0.35");
    Pump(100);
    EXPECT_TRUE(grid->IsEditing()) << "typing in the cell began no edit";
    keys.Char(WXK_RETURN);
    Pump(150);
    EXPECT_FALSE(grid->IsEditing());
    stayed = dialog.IsModal();
    kept = grid->QuickGetText(column, 0).rfind(L"0.35", 0) == 0;
    EXPECT_TRUE(kept) << dw::platform::text::ToUtf8(grid->QuickGetText(column, 0));
    if (dialog.IsModal()) dialog.OnOK();
  });
  EXPECT_TRUE(stayed) << "Return in the cell closed the dialog";
  EXPECT_TRUE(kept);
  EXPECT_EQ(Span(lastSpan)->GetSubAttribute(L"spinminus").substr(0, 4), L"0.35");
}

TEST_F(ReductionWindow, ScreenshotsInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const std::string suffix = lang == dw::Language::Japanese ? "_ja" : "_en";
    Run<CDlgTraverseMinus>([&](CDlgTraverseMinus& dialog) {
      Pump(100);
      EXPECT_EQ(std::vector<std::wstring>(), ClippedControls(&dialog)) << suffix;
      EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "pipe_length_reduction" + suffix).empty());
      dialog.OnCancel();
    });
    Run<CDlgNodeEnd>([&](CDlgNodeEnd& dialog) {
      Pump(100);
      EXPECT_EQ(std::vector<std::wstring>(), ClippedControls(&dialog)) << suffix;
      EXPECT_FALSE(dw::test::SaveScreenshot(&dialog, "end_point_manhole" + suffix).empty());
      dialog.OnCancel();
    });
  }
}

}  // namespace node_edit_dialogs_test
