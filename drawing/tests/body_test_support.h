#pragma once
// The page fixture bound as a build binds it, for the tests of the profile body (manholes,
// leaders, ground lines, placeholders).
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "profile_fixture.h"
#include "test_support/language_scope.h"

namespace dw::drawing::test {

class BodyPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::m_listLayout;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::set_vpipeout;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
};

class BodyPageTest : public ::testing::Test {
 protected:
  CObjectManager store;
  DefaultsScope defaults{store};
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope{pane};
  ProfileWeb w = BuildProfileWeb(store);
  BodyPage page{&store};

  void SetFormat(const wchar_t* key, const wchar_t* value) {
    const_cast<CDrawformdat*>(store.GetDrawformdatObjectOriginal())->WriteSubAttribute(key, value);
  }
  void SetPen(int type, const wchar_t* number) {
    dw::IdList ids;
    store.GetDrawpendatIdList(ids);
    for (int32_t id : ids)
      if (store.GetDrawpendatObjectOriginal(id)->GetSubAttributeInt(L"dpdtype", 0) == type)
        store.GetDrawpendatObjectOriginal(id)->WriteSubAttribute(L"dpdpen", number);
  }
  // Page 1 of the group bound as a build binds it, without entities or leaders, the band block
  // of the lower tier ending at 48 (so the datum line stands at 108).
  void Bind(int32_t group) {
    page.ReleaseBuildState();
    page.RemoveAllEnt();
    while (page.GetMholeLeaderSize() > 0) page.RemoveProfileMholeLeader(page.GetMholeLeader(0));
    ASSERT_EQ(1, page.SetDrawPageLayout(group, 1));
    ASSERT_EQ(1, page.SetDrawForm());
    page.SetBeltFrameTops(48, 0);
  }
};

}  // namespace dw::drawing::test
