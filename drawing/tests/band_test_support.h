#pragma once
// Shared pieces of the band tests: a page that builds the profile fixture with its protected
// members within reach, fixed text metrics, entities by pen, and the fixture with its scripted
// outputs.
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "drawing/entities/ent_line.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "profile_fixture.h"
#include "test_support/language_scope.h"
#include "drawing_store_test.h"

namespace dw::drawing::test {

class BandPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::m_entities;
  using CProfileDrawPage::m_listDrawbelt;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::SetDrawForm;
  void SetGroup(int32_t group) { m_lProfilearangId = group; }
};

// Every character 2 wide, whatever the font: widths the tests can count.
inline double FixedBandMetric(const CProfileFontDat&, const std::wstring& text) {
  return 2.0 * static_cast<double>(text.size());
}

inline std::vector<const CProfileEntLine*> LinesOfPen(const CProfileDrawPage& page, DrawPenType pen) {
  std::vector<const CProfileEntLine*> lines;
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* line = dynamic_cast<const CProfileEntLine*>(page.GetEntDat(i)); line && line->GetDpdtype() == pen)
      lines.push_back(line);
  return lines;
}

inline std::vector<const CProfileEntText*> TextsOfPen(const CProfileDrawPage& page, DrawPenType pen) {
  std::vector<const CProfileEntText*> texts;
  for (int i = 0; i < page.GetEntSize(); ++i)
    if (auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i)); text && text->GetDpdtype() == pen)
      texts.push_back(text);
  return texts;
}

// The fixture with the scripted outputs of a test.
class BandFixtureTest : public DrawingStoreTest {
 protected:
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope{ui};
  ProfileWeb w;

  void SetUp() override { w = BuildProfileWeb(store); }
  CDrawformdat* Format() { return const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal()); }
  bool Build(CProfileDrawPage& page, bool progress = false) {
    page.SetProgressDlgDisp(progress);
    return page.CreatePageProfile(&store, w.group, 1, L"", L"", L"", nullptr, false);
  }
};

}  // namespace dw::drawing::test
