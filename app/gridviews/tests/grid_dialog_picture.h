#pragma once
// The picture tests' way of showing a grid: in a plain dialog of the given size, measured in
// the window's font; the check runs on the shown grid, no heading may be cut, and the picture
// is saved under the name.
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

#include "app/gridviews/tests/heading_fit.h"
#include "grid/ug_window.h"
#include "widgets/tests/gui_harness.h"

inline void ShowGridInPlainDialog(dw::CHxGrid& grid, const std::string& name, wxSize size,
                                  const std::function<void()>& check) {
  auto* dialog = new wxDialog(nullptr, wxID_ANY, wxString::FromUTF8(name), wxDefaultPosition, size);
  grid.SetTextMeasure([dialog, &grid](const std::wstring& text) {
    return dw::UGMeasureText(*dialog, grid.GetFont(grid.GetNormalFont()), text);
  });
  auto* window = new dw::CUGWindow(dialog, wxID_ANY, grid);
  window->SetMessageSink([](const std::wstring&) {});
  dialog->Show();
  dw::test::Pump(100);
  check();
  EXPECT_EQ(std::vector<std::wstring>(), CutHeadings(grid)) << name;
  dialog->Raise();
  EXPECT_FALSE(dw::test::SaveScreenshot(dialog, name, false).empty()) << name;
  delete dialog;
}
