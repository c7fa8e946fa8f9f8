// The page writers (DXF in both releases, HPGL) against whatever someone else left at a page's
// name: a link to a file of theirs, a link that points nowhere, a named pipe, a folder.
#include <gtest/gtest.h>

#include <string>

#include "base/app/user_interface.h"
#include "dxf_sample.h"
#include "test_support/language_scope.h"
#include "test_support/planted_names.h"
#include "writers_fixture.h"

using namespace dw::drawing::test;

namespace planted_pages_test {

namespace fs = std::filesystem;

const fs::path kSupportSet = fs::path(DW_TEST_DATA).parent_path().parent_path().parent_path() / "support";

TEST(DrawingPlantedNames, EveryPageWriterTakesItsNameOrNamesWhatStandsThere) {
  dw::test::CEnglishScope english;
  CObjectManager store;
  FillSamplePens(store);
  CProfileDrawPage page(&store);
  FillSamplePage(page);
  // A plot of texts needs a device for their outlines: the plot's page is one of lines.
  CObjectManager plotStore;
  dw::drawing::test::AddA1Format(plotStore);
  CProfileDrawPage bare(&plotStore);
  bare.AddEnt(dw::drawing::test::PenLine(0, 0, 10, 0, 1, 2));
  fs::path target;
  fs::path ini;
  auto at = [&](const char* name) {
    return [&, name](const fs::path& folder) {
      ini = dw::drawing::test::WritePlotterIni(folder.parent_path(), "UNIT=40\r\nOffset=0,0\r\nPt=\r\nENTRY=IN;\r\nTERM=PU;SP0;\r\n");
      return target = folder / name;
    };
  };
  // A DXF writer of the page, the pane's lines its message.
  using DxfWriter = int (CProfileDrawPage::*)(const std::wstring&, const std::wstring&, const std::wstring&,
                                               const std::wstring&);
  // Each release with its own templates.
  auto dxf = [&](DxfWriter writer) {
    return [&, writer](std::wstring& message) {
      dw::CScriptedMessageOutput pane;
      dw::CMessageOutputScope scope(pane);
      const std::string release = writer == &CProfileDrawPage::DxfOutProfile ? "12" : "";
      const int done = (page.*writer)(target.wstring(), (kSupportSet / ("header" + release + ".dxf")).wstring(),
                                      (kSupportSet / ("table" + release + ".dxf")).wstring(),
                                      (kSupportSet / ("blocks" + release + ".dxf")).wstring());
      for (const std::wstring& line : pane.shownTexts) message += line;
      return done == 1;
    };
  };
  dw::test::ExpectEveryPlantedKindHandled(
      {{"a DXF page, release 14", at("page1.dxf"), dxf(&CProfileDrawPage::DxfOutProfile13)},
       {"a DXF page, release 12", at("page2.dxf"), dxf(&CProfileDrawPage::DxfOutProfile)},
       // The plot writer tells nothing itself: its caller does, by the page's name.
       {"an HPGL page", at("page3.plt"),
        [&](std::wstring&) { return bare.HpglOutProfile(target.wstring(), ini.wstring(), nullptr) == 1; }, false}},
      dw::test::ScratchFolder(DW_TEST_OUT));
}

}  // namespace planted_pages_test
