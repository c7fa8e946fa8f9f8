#pragma once
// The fixture of the dialog windows' tests: each test stores its dialogs' data under its own
// registry root (emptied at its start), positions are not remembered, and the language goes back to Japanese.
#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/wx/hx_resize_dialog.h"
#include "base/app/module.h"
#include "platform/registry/registry.h"
#include "widgets/tests/gui_harness.h"

class DialogWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = dw::test::TestRegistryRoot();
    // What an earlier run of the test stored is not offered again.
    dw::platform::registry::DeleteTree(dw::platform::registry::CurrentUser(), L"Software\\" + m_root);
    SetHxDialogEnvironment({[this] { return m_root; }, [] { return false; }});
  }
  void TearDown() override {
    SetHxDialogEnvironment({});
    dw::SetUiLanguage(dw::Language::Japanese);
  }
  std::wstring m_root;
};
