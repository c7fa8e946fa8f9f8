#pragma once
// The target conditions of the automatic range placement as the target dialog edits them: the
// refine check boxes enable their groups; the pairs keep exactly one of two checked and the
// route-attribute triple at least one and at most two.
#include <cstdint>

#include "drawing/page/draw_page.h"

namespace dw::viewer {

// The controls of the target dialog whose rules are more than an exchange.
enum : int {
  IDC_TARGET_REFINE_TYPE = 10064,
  IDC_TARGET_MAIN = 10065,
  IDC_TARGET_BRANCH = 10066,
  IDC_TARGET_REFINE_ATTRIB = 10068,
  IDC_TARGET_NEW = 10069,
  IDC_TARGET_EXISTING = 10070,
  IDC_TARGET_PLANNING = 10071,
  IDC_TARGET_REFINE_SPAN = 10073,
  IDC_TARGET_NO_SUBSIDY = 10074,
  IDC_TARGET_SUBSIDY = 10075,
  IDC_TARGET_REFINE_PIPE = 10077,
  IDC_TARGET_REFINE_COVER = 10084,
  IDC_TARGET_REFINE_DEPTH = 10095,
};

// The settings every range dialog starts with: main line, new construction and non-subsidized.
_DRAWLAYOUTOPTION RvInitialTargets();

class CSeekTergetModel {
 public:
  explicit CSeekTergetModel(const _DRAWLAYOUTOPTION& targets) : m_t(targets) {}
  const _DRAWLAYOUTOPTION& Targets() const { return m_t; }
  _DRAWLAYOUTOPTION& Targets() { return m_t; }

  // A check box changed to the state given; the partners follow. False for an id that is no
  // check box of the dialog.
  bool SetCheck(int controlId, bool checked);
  bool IsChecked(int controlId) const;
  // Whether the controls of a refine box's group are enabled (the box's own id).
  bool IsGroupEnabled(int refineId) const;

 private:
  int32_t* Flag(int controlId);
  _DRAWLAYOUTOPTION m_t;
};

}  // namespace dw::viewer
