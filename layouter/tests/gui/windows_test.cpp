// The format editor's windows: a format opened into its preview (with screenshots in Japanese
// and, through the test's language seam, English), the output pane's events, the pane toggle,
// the preview's DXF output held against ezdxf, and saved formats held against xmllint.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <wx/aui/auibook.h>

#include "keeper/files/atomic_file.h"
#include "layouter/model/layouter_strings.h"
#include "layouter/model/preview_controller.h"
#include "layouter/model/setup_commands.h"
#include "widgets/app/toolkit_command_ids.h"
#include "layouter/windows/output_pane.h"
#include "layouter_windows_fixture.h"
#include "test_support/language_scope.h"
#include "platform/text/codepage.h"
#include "widgets/app/wx_text.h"

DW_GUI_TEST_ENVIRONMENT(wxApp);

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;
using dw::test::Pump;

// Gives the exit code of a shell command and its output with stderr mixed in, or -1 when the pipe
// fails to open or the shell is ended by a signal. For a pipeline the code is that of the last
// command, here xmllint.
int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Names the suite only; the frame, the document manager, the scratch folder and the helpers that
// open a format and find its view come from the base.
class LayouterFrame : public ly::test::LayouterWindows {};

TEST_F(LayouterFrame, AFormatOpensIntoItsPreviewInBothLanguages) {
  for (dw::Language lang : {dw::Language::Japanese, dw::Language::English}) {
    dw::SetUiLanguage(lang);
    const bool english = lang == dw::Language::English;
    // The frame already built has its texts in the first language, so it is made again after the
    // language is switched.
    if (english) RecreateFrame();
    ly::CDwlayouterDoc* doc = OpenFixture(english ? "en.hxd" : "ja.hxd");
    ASSERT_NE(doc, nullptr);
    ly::CDwlayouterView* view = ViewOf(doc);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Controller(), nullptr);
    const ly::COutputLines& shown = frame->GetOutputPane()->GetList()->Lines();
    // On failure the last line of the output pane is added to the message, as that is where the
    // build reports; the count is checked first because the pane may be empty.
    EXPECT_TRUE(view->Controller()->LastBuildSucceeded())
        << (shown.Count() ? dw::platform::text::ToUtf8(shown.Line(shown.Count() - 1)) : std::string());
    EXPECT_GT(view->Controller()->Page().GetEntSize(), 0);
    EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 1u);
    // The open's status line: the load and its success joined on one line.
    const ly::COutputLines& lines = frame->GetOutputPane()->GetList()->Lines();
    ASSERT_GE(lines.Count(), 1u);
    EXPECT_EQ(lines.Line(0), ly::FormatLayouterString(ly::IDS_LOADING, doc->Path()) +
                                 ly::LoadLayouterString(ly::IDS_LOAD_OK));
    // The fit is checked only after the event loop has run for a while, since it depends on events
    // that are still waiting when the open returns.
    Pump(300);
    EXPECT_TRUE(view->Controller()->Model().IsFitted());
    // The fixture predates the newest fonts and pens: converted on open, hence modified.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), wxString(english ? "en.hxd*" : "ja.hxd*"));
    EXPECT_FALSE(dw::test::SaveScreenshot(frame, english ? "dwlayouter_preview_en" : "dwlayouter_preview_ja").empty());
    // Closing a modified wxDocument asks whether to save, even when the close is forced, and a
    // question would halt the test. Clearing the flag first avoids it.
    doc->Modify(false);
    manager->CloseDocument(doc, true);
    Pump();
    EXPECT_EQ(frame->GetDocumentTabs()->GetPageCount(), 0u);
  }
  // The language is a setting of the whole process, so it is put back for the tests that follow.
  dw::SetUiLanguage(dw::Language::Japanese);
}

TEST_F(LayouterFrame, TheOutputEventsAddJoinClearAndSelect) {
  ly::COutputList* list = frame->GetOutputPane()->GetList();
  for (int i = 0; i < 1200; ++i) ly::SendOutputText(L"line " + std::to_wstring(i));
  EXPECT_EQ(list->GetCount(), 1001u);
  EXPECT_EQ(list->GetString(0), wxT("line 199"));
  EXPECT_EQ(list->GetSelection(), 1000);
  // A posted line comes after the current command; with the new-line flag off it joins the last.
  ly::PostOutputMessage(L" joined", false, false);
  // Still unchanged here: a posted line waits in the event queue until Pump, while SendOutputText
  // has its effect before it returns.
  EXPECT_EQ(list->GetString(1000), wxT("line 1199"));
  Pump();
  // The list was over its limit, so its oldest line went too.
  EXPECT_EQ(list->GetCount(), 1000u);
  EXPECT_EQ(list->GetString(999), wxT("line 1199 joined"));
  EXPECT_EQ(list->GetString(0), wxT("line 200"));
  // 0x509 with an empty text adds nothing and clears the selection.
  EXPECT_EQ(ly::SendOutputText(L""), 1);
  EXPECT_EQ(list->GetCount(), 1000u);
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  // With both flags on, the old thousand lines are cleared before the text is added, which leaves
  // it alone at index 0.
  ly::PostOutputMessage(L"fresh", true, true);
  Pump();
  ASSERT_EQ(list->GetCount(), 1u);
  EXPECT_EQ(list->GetString(0), wxT("fresh"));
  EXPECT_EQ(ly::SendOutputStringId(ly::IDS_RANGEDATA_FAILED), 1);
  EXPECT_EQ(list->GetString(1), dw::ToWx(ly::LoadLayouterString(ly::IDS_RANGEDATA_FAILED)));
  // Sent straight to the frame, so the answer can be read as soon as ProcessWindowEvent returns.
  // The scroll extent has to fall back to 0 with the lines, or the empty list would keep its old
  // width.
  ly::COutputEvent clear(ly::OutputMessage::Clear);
  frame->ProcessWindowEvent(clear);
  EXPECT_EQ(clear.Answer(), 1);
  EXPECT_EQ(list->GetCount(), 0u);
  EXPECT_EQ(list->Lines().Extent(), 0);
}

TEST_F(LayouterFrame, TheOutputPaneToggleHidesAndShowsIt) {
  EXPECT_TRUE(frame->IsPaneShown(ly::ID_VIEW_OUTPUTPANE));
  // The result says that the id belongs to a pane, not whether the pane is now visible: hiding and
  // showing both give true, and the id of an ordinary command at the end gives false.
  EXPECT_TRUE(frame->TogglePane(ly::ID_VIEW_OUTPUTPANE));
  EXPECT_FALSE(frame->IsPaneShown(ly::ID_VIEW_OUTPUTPANE));
  EXPECT_TRUE(frame->TogglePane(ly::ID_VIEW_OUTPUTPANE));
  EXPECT_TRUE(frame->IsPaneShown(ly::ID_VIEW_OUTPUTPANE));
  // The panes of the format folder toggle the same way.
  for (int32_t pane : {ly::ID_VIEW_FILEPANE, ly::ID_VIEW_PROPERTIESPANE}) {
    EXPECT_TRUE(frame->IsPaneShown(pane)) << pane;
    EXPECT_TRUE(frame->TogglePane(pane));
    EXPECT_FALSE(frame->IsPaneShown(pane)) << pane;
    EXPECT_TRUE(frame->TogglePane(pane));
    EXPECT_TRUE(frame->IsPaneShown(pane)) << pane;
  }
  EXPECT_FALSE(frame->TogglePane(ly::ID_OPTION_GENERAL));
}

TEST_F(LayouterFrame, ThePreviewWritesDxfThatEzdxfAuditsAndAReadOnlyFolderFails) {
  // The messages below are compared with their English wording, so the language has to be set
  // before they are written.
  dw::test::CEnglishScope english;
  ly::CDwlayouterDoc* doc = OpenFixture();
  ly::CDwlayouterView* view = ViewOf(doc);
  ASSERT_NE(view, nullptr);
  const fs::path dxf = scratch / "preview.dxf";
  ASSERT_TRUE(view->WriteDxf(dw::TextFromPath(dxf)));
  // A reference to the pane's live lines: each later look at the last line sees what the most
  // recent WriteDxf added.
  const ly::COutputLines& lines = frame->GetOutputPane()->GetList()->Lines();
  EXPECT_EQ(lines.Line(lines.Count() - 1), L"'" + dw::TextFromPath(dxf) + L"' saved successfully.");
  std::string output;
  // An empty drawing would pass the audit, so the script also fails when the model space holds
  // nothing. It prints the error and entity counts, which appear in the test's message.
  const std::string script =
      "import sys, ezdxf\n"
      "doc = ezdxf.readfile(sys.argv[1])\n"
      "auditor = doc.audit()\n"
      "print(len(auditor.errors), len(list(doc.modelspace())))\n"
      "sys.exit(1 if auditor.has_errors or len(doc.modelspace()) == 0 else 0)\n";
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before Python reads it.
  std::ofstream(scratch / "audit.py") << script;
  EXPECT_EQ(RunCommand(std::string(DW_SYSTEM_PYTHON3) + " " + (scratch / "audit.py").string() + " " + dxf.string(), output),
            0)
      << output;
  // A folder the user may not write into.
  const fs::path locked = scratch / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path refused = locked / "preview.dxf";
  // Permission bits don't stop a superuser from writing, so the refusal is expected only where the
  // system confirms that the folder can't be written.
  if (::access(locked.c_str(), W_OK) != 0) {
    EXPECT_FALSE(view->WriteDxf(dw::TextFromPath(refused)));
    EXPECT_EQ(lines.Line(lines.Count() - 1), L"'" + dw::TextFromPath(refused) + L"' saving failed.");
  }
  // Write permission is given back so that the scratch folder can be cleared later.
  fs::permissions(locked, fs::perms::owner_all);
  // A folder that can't be written whoever runs the test: its "folder" is a file.
  dw::test::WriteWholeFile(scratch / "plain", "not a folder");
  const fs::path impossible = scratch / "plain" / "preview.dxf";
  EXPECT_FALSE(view->WriteDxf(dw::TextFromPath(impossible)));
  EXPECT_EQ(lines.Line(lines.Count() - 1), L"'" + dw::TextFromPath(impossible) + L"' saving failed.");
  doc->Modify(false);
}

TEST_F(LayouterFrame, SavedFormatsAreWellFormedXmlInBothEncodings) {
  ly::CDwlayouterDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  // The extension picks the encoding: .hxd is written in CP932 and has to be converted, with its
  // declaration changed to match, before xmllint reads it; .hxdx is handed over as it is.
  for (const char* name : {"saved.hxd", "saved.hxdx"}) {
    const fs::path file = scratch / name;
    ASSERT_TRUE(doc->OnSaveDocument(wxString(file.string())));
    std::string output;
    const std::string command = std::string(name).ends_with(".hxdx")
                                    ? "xmllint --noout '" + file.string() + "'"
                                    : "iconv -f CP932 -t UTF-8 '" + file.string() + "' | sed '1s/SHIFT-JIS/UTF-8/' | xmllint --noout -";
    EXPECT_EQ(RunCommand(command, output), 0) << name << ": " << output;
  }
  EXPECT_FALSE(doc->IsModified());
}

TEST_F(LayouterFrame, TheTitleShowsTheModifiedMarkOnceItHasAPath) {
  auto* fresh = dynamic_cast<ly::CDwlayouterDoc*>(manager->CreateDocument(wxString(), wxDOC_NEW));
  ASSERT_NE(fresh, nullptr);
  Pump();
  EXPECT_TRUE(fresh->IsModified());
  EXPECT_FALSE(fresh->GetTitle().EndsWith(wxT("*")));
  const fs::path file = scratch / "fresh.hxd";
  // Off and on again, so that the flag really changes and the title gets its chance to be updated;
  // without a path it still has no star.
  fresh->Modify(false);
  fresh->Modify(true);
  EXPECT_FALSE(fresh->GetTitle().EndsWith(wxT("*")));
  // Saved once (as Save As does: the save, then the new name), then changed again.
  ASSERT_TRUE(fresh->OnSaveDocument(wxString(file.string())));
  fresh->SetFilename(wxString(file.string()), true);
  fresh->SetTitle(wxT("fresh.hxd"));
  EXPECT_FALSE(fresh->IsModified());
  fresh->Modify(true);
  EXPECT_EQ(fresh->GetTitle(), wxT("fresh.hxd*"));
  fresh->Modify(false);
  EXPECT_EQ(fresh->GetTitle(), wxT("fresh.hxd"));
}

}  // namespace

namespace {

// Each answer is tried on its own read-only copy of the sample: Cancel opens nothing and sets the
// cancelled flag, OpenAsItIs opens and leaves the file protected, RemoveAttribute opens and makes
// it writable.
TEST_F(LayouterFrame, TheReadOnlyQuestionOpensRemovesTheAttributeOrCancels) {
  const struct {
    ly::ReadOnlyAnswer answer;
    bool opened, writableAfter, cancelled;
  } cases[] = {{ly::ReadOnlyAnswer::Cancel, false, false, true},
               {ly::ReadOnlyAnswer::OpenAsItIs, true, false, false},
               {ly::ReadOnlyAnswer::RemoveAttribute, true, true, false}};
  // A reference to the question shared by all documents. The test puts its own function there and
  // restores the previous one at the end, so later opens don't call into this test's locals.
  auto& question = ly::CDwlayouterDoc::ReadOnlyQuestion();
  const auto previous = question;
  int asked = 0;
  for (const auto& c : cases) {
    const fs::path file = scratch / ("ro" + std::to_string(static_cast<int>(c.answer)) + ".hxd");
    fs::copy_file(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd", file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // It refers to this pass's file and case, so it is set anew in each pass. The question is
    // given the file name without its folder.
    question = [&](const std::wstring& name) {
      ++asked;
      EXPECT_EQ(name, dw::TextFromPath(file.filename()));
      return c.answer;
    };
    // Cleared before the open, so that the value checked afterwards comes from this case and not
    // from the cancelled one before it.
    ly::GetLayouterContext().settings.openCancelled = false;
    const size_t lines = frame->GetOutputPane()->GetList()->Lines().Count();
    wxDocument* doc = manager->CreateDocument(wxString(file.string()), wxDOC_SILENT);
    Pump();
    EXPECT_EQ(doc != nullptr, c.opened);
    EXPECT_EQ(ly::GetLayouterContext().settings.openCancelled, c.cancelled);
    EXPECT_EQ(!dw::IsWriteProtected(file), c.writableAfter);
    // A declined open leaves no document and no output line.
    if (!c.opened) EXPECT_EQ(frame->GetOutputPane()->GetList()->Lines().Count(), lines);
    if (doc) {
      doc->Modify(false);
      manager->CloseDocument(doc, true);
      Pump();
    }
    fs::permissions(file, fs::perms::owner_all);
  }
  // Three opens, three questions: the question is put once for each file, also when the answer is
  // to cancel.
  EXPECT_EQ(asked, 3);
  question = previous;
}

}  // namespace

namespace {

TEST_F(LayouterFrame, CommandsWhoseWindowsAreNotBuiltAreDisabled) {
  Pump(100);
  // With a document open, the setup commands without a dialog are disabled.
  ly::CDwlayouterDoc* doc = OpenFixture();
  ASSERT_NE(doc, nullptr);
  Pump(100);
  for (int32_t command : ly::SetupCommands()) {
    wxUpdateUIEvent update(ToolkitCommandId(command));
    // The event is sent by hand instead of waiting for idle time. GetSetEnabled shows that a
    // handler really decided; the disabled state alone could be just the event's starting value.
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetSetEnabled()) << command;
    EXPECT_FALSE(update.GetEnabled()) << command;
  }
  doc->Modify(false);
}

}  // namespace
