#pragma once
// The main window with the program's document template over it, as the windowed tests of the
// program's document open them: a fresh output folder and cache per test, English, a scripted
// user interface and a configuration home of their own. The document manager is the test's
// (one that answers the file prompts, say); closing it closes the document and its windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/workbench/frame/main_frame.h"
#include "app/program/hx_document.h"
#include "app/shell/model/frame_document.h"
#include "app/shell/model/hx_settings.h"
#include "base/app/user_interface.h"
#include "test_support/config_home.h"
#include "test_support/language_scope.h"
#include "test_support/scoped_env.h"
#include "test_support/scratch_folder.h"
#include "widgets/app/sdmv_template.h"
#include "widgets/tests/gui_harness.h"

template <class Manager>
class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = dw::test::FreshFolder(dw::test::OutDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name());
    m_cache = std::make_unique<dw::test::ScopedEnv>("XDG_CACHE_HOME", (m_folder / "cache").string());
    m_settings.m_rcWindow = {0, 0, 1200, 820};
    m_settings.m_nUiMode = m_look;
    SetDocumentProgram(m_settings, L"19.0.0");
    m_frame = CreateDrainWrightMainFrame(m_settings);
    ASSERT_NE(m_frame, nullptr);
    m_frame->Show();
    m_manager = new Manager;
    m_template = new CSDMVTemplate(m_manager, 101, wxCLASSINFO(CHxDocument), nullptr, nullptr,
                                   L"\nDrainWright\nDrainWright\nDRAIN WRIGHT File (*.hxf)\n.hxf\nDrainWright.Project\n");
  }
  void TearDown() override {
    delete m_manager;  // closes the document and its windows, and frees the template
    dw::shell::SetCurrentFrameDocument(nullptr);
    if (m_frame) m_frame->Destroy();
    dw::test::Pump(50);
  }

  int32_t m_look = 1;  // the look the window opens in: 1 classic, 0 the ribbon
  dw::test::ScopedConfigHome m_home;
  dw::test::CEnglishScope m_english;
  dw::CScriptedUserInterface m_ui;
  dw::CUserInterfaceScope m_uiScope{m_ui};
  std::unique_ptr<dw::test::ScopedEnv> m_cache;
  std::filesystem::path m_folder;
  dw::shell::CHxSettings m_settings;
  CMainFrame* m_frame = nullptr;
  Manager* m_manager = nullptr;
  CSDMVTemplate* m_template = nullptr;
};
