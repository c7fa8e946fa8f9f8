#pragma once
// The page fixture bound as a build binds it, for the tests of the profile body (manholes,
// leaders, ground lines, placeholders).
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "drawing/entities/mhole_leader.h"
#include "drawing/page/draw_page.h"
#include "profile_fixture.h"
#include "test_support/language_scope.h"
#include "drawing_store_test.h"

namespace dw::drawing::test {

// The fixture's band block is 38 mm high; its first tier stands "beltbgap" 10 above the paper's
// bottom, its second "beltbgap2" 150; each tier's datum line stands "dlvgap" 25 above its block.
constexpr double kBodyFirstTierTop = 10 + 38, kBodySecondTierTop = 150 + 38;
constexpr double kBodyFirstDatum = kBodyFirstTierTop + 25;    // 73: the trunk's row on page 1
constexpr double kBodySecondDatum = kBodySecondTierTop + 25;  // 213: route 1-1's row on page 1

class BodyPage : public CProfileDrawPage {
 public:
  using CProfileDrawPage::CProfileDrawPage;
  using CProfileDrawPage::m_listLayout;
  using CProfileDrawPage::ReleaseBuildState;
  using CProfileDrawPage::set_vpipeout;
  using CProfileDrawPage::SetDrawForm;
  using CProfileDrawPage::SetDrawPageLayout;
};

class BodyPageTest : public DrawingStoreTest {
 protected:
  ProfileWeb w = BuildProfileWeb(store);
  BodyPage page{&store};

  // The page's entities of the class T drawn with the pen type, in drawing order.
  template <class T>
  std::vector<const T*> Ents(DrawPenType type) const {
    std::vector<const T*> out;
    for (int i = 0; i < page.GetEntSize(); ++i)
      if (auto* e = dynamic_cast<const T*>(page.GetEntDat(i)); e && e->GetDpdtype() == type) out.push_back(e);
    return out;
  }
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
  // Page 1 of the group bound as a build binds it, without entities or leaders, the band blocks
  // of both tiers at their places (so the datum lines stand at 73 and 213).
  void Bind(int32_t group) {
    page.ReleaseBuildState();
    page.RemoveAllEnt();
    while (page.GetMholeLeaderSize() > 0) page.RemoveProfileMholeLeader(page.GetMholeLeader(0));
    ASSERT_EQ(1, page.SetDrawPageLayout(group, 1));
    ASSERT_EQ(1, page.SetDrawForm());
    page.SetBeltFrameTops(kBodyFirstTierTop, kBodySecondTierTop);
  }
};

}  // namespace dw::drawing::test
