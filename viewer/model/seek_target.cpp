// The automatic range placement's target conditions as the target dialog edits them.
#include "viewer/model/seek_target.h"

namespace dw::viewer {

// Maps dialog control ids to int32_t flags inside one _DRAWLAYOUTOPTION and keeps linked flags
// consistent when one changes. Flag is the lookup behind every access by id, so a check box
// without a case there reads as unchecked and cannot be set. SetCheck stores the changed box first
// and then adjusts its partners in the same struct, so callers need to reread the partners
// afterwards.
_DRAWLAYOUTOPTION RvInitialTargets() {
  _DRAWLAYOUTOPTION t;
  t.bMainLine = 1;
  t.bNewly = 1;
  t.bNoSubsidy = 1;
  return t;
}

int32_t* CSeekTergetModel::Flag(int id) {
  switch (id) {
    case IDC_TARGET_REFINE_TYPE: return &m_t.bRouteClass;
    case IDC_TARGET_MAIN: return &m_t.bMainLine;
    case IDC_TARGET_BRANCH: return &m_t.bBranchLine;
    case IDC_TARGET_REFINE_ATTRIB: return &m_t.bRouteAttrib;
    case IDC_TARGET_NEW: return &m_t.bNewly;
    case IDC_TARGET_EXISTING: return &m_t.bExisting;
    case IDC_TARGET_PLANNING: return &m_t.bPlanned;
    case IDC_TARGET_REFINE_SPAN: return &m_t.bSpanAttrib;
    case IDC_TARGET_NO_SUBSIDY: return &m_t.bNoSubsidy;
    case IDC_TARGET_SUBSIDY: return &m_t.bSubsidy;
    case IDC_TARGET_REFINE_PIPE: return &m_t.bPipeDia;
    case IDC_TARGET_REFINE_COVER: return &m_t.bCovering;
    case IDC_TARGET_REFINE_DEPTH: return &m_t.bDiggingDepth;
    default: return nullptr;
  }
}

bool CSeekTergetModel::IsChecked(int id) const {
  // The cast lets this const method share Flag's lookup; the flag is only read here.
  int32_t* flag = const_cast<CSeekTergetModel*>(this)->Flag(id);
  return flag && *flag != 0;
}

bool CSeekTergetModel::IsGroupEnabled(int refineId) const { return IsChecked(refineId); }

bool CSeekTergetModel::SetCheck(int id, bool checked) {
  int32_t* flag = Flag(id);
  if (!flag) return false;
  *flag = checked ? 1 : 0;
  // Pairs: exactly one of the two.
  auto pair = [&](int a, int b) {
    // Writes the partner's flag directly, since going through SetCheck would bounce between the
    // two boxes without end.
    if (id == a) *Flag(b) = checked ? 0 : 1;
    if (id == b) *Flag(a) = checked ? 0 : 1;
  };
  pair(IDC_TARGET_MAIN, IDC_TARGET_BRANCH);
  pair(IDC_TARGET_NO_SUBSIDY, IDC_TARGET_SUBSIDY);
  // The triple: at least one and at most two; the partner gives way or steps in.
  if (id == IDC_TARGET_NEW || id == IDC_TARGET_EXISTING || id == IDC_TARGET_PLANNING) {
    const int partner = id == IDC_TARGET_NEW ? IDC_TARGET_EXISTING : IDC_TARGET_NEW;
    const int others[3][2] = {{IDC_TARGET_EXISTING, IDC_TARGET_PLANNING},
                              {IDC_TARGET_NEW, IDC_TARGET_PLANNING},
                              {IDC_TARGET_NEW, IDC_TARGET_EXISTING}};
    // Relies on the three ids being consecutive: IDC_TARGET_PLANNING gives 10071 - 10069 = 2, the
    // row holding new and existing.
    const int* o = others[id - IDC_TARGET_NEW];
    const bool both = IsChecked(o[0]) && IsChecked(o[1]);
    const bool neither = !IsChecked(o[0]) && !IsChecked(o[1]);
    // With new and existing set, checking planning clears new, leaving existing and planning.
    if (checked && both) *Flag(partner) = 0;
    if (!checked && neither) *Flag(partner) = 1;
  }
  return true;
}

}  // namespace dw::viewer
