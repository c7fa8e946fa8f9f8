#pragma once
// The profile drawing page as the view model shows it, and its layout rows as the view orders
// them.
#include <vector>

#include "sectionview/profile_view_model.h"
#include "sectionview/profile_view_rules.h"

class CProfileDrawPage;

namespace dw::outputs {

class CDrawPageSource : public IProfileViewPage {
 public:
  explicit CDrawPageSource(CProfileDrawPage& page) : m_page(page) {}
  bool GetPaperSize(int32_t& width, int32_t& height) override;
  CRect GetDrawingExtent() override;
  void Draw(platform::device::CDC& dc, const CRect& clip, double zoom, bool smooth) override;
  // How many times the page was drawn (tests: a wheel draws, it never builds).
  int32_t GetDrawCount() const { return m_draws; }

 private:
  CProfileDrawPage& m_page;
  int32_t m_draws = 0;
};

// The page's layout rows (0 .. count - 1), sorted.
std::vector<ProfileLayoutKey> CollectLayouts(const CProfileDrawPage& page);

}  // namespace dw::outputs
