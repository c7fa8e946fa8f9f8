#pragma once
// How a resizable dialog moves and stretches its controls, and how far the person may resize
// it. No toolkit here: the dialogs feed these functions with rectangles and apply the results.
//
// A rule names a control, what to do with it (move and/or stretch on either axis) and which
// share of the dialog's growth it takes. Every rule starts from the control's current
// rectangle, so a control may be listed twice, for instance {move x, 10} then {stretch x, 90}:
// it moves by a tenth of the growth and its right edge follows the dialog's right edge.
#include <cstdint>
#include <span>

#include "base/app/value_holder.h"

// Rule bits of tagDLGCTLINFO::flags.
enum : uint32_t {
  DLGCTL_MOVE_X = 0x01,
  DLGCTL_MOVE_Y = 0x02,
  DLGCTL_STRETCH_X = 0x10,
  DLGCTL_STRETCH_Y = 0x20,
};

// Size-flag bits of a resizable dialog.
enum : uint32_t {
  DLGSIZE_WIDTH = 0x10,   // the width may change
  DLGSIZE_HEIGHT = 0x20,  // the height may change
};

// One control's resize rule. rect is filled in when the rule is registered: the control's
// rectangle in dialog client coordinates at that moment, all zero when the control is missing.
struct tagDLGCTLINFO {
  int32_t id = 0;
  uint32_t flags = 0;
  uint32_t percent = 0;  // share of the growth for both axes of this rule
  dw::RectL rect;
};

// The rule's value form with separate move and size shares; kept for the programs' tables.
struct tagDLGCTRLSIZEPARAM {
  int32_t id = 0;
  uint32_t flags = 0;
  uint32_t movePercent = 0;
  uint32_t sizePercent = 0;
};

class XRCDlgCtrlSizeParam {
 public:
  XRCDlgCtrlSizeParam() = default;
  explicit XRCDlgCtrlSizeParam(const tagDLGCTRLSIZEPARAM& param) { Copy(param); }
  XRCDlgCtrlSizeParam(const XRCDlgCtrlSizeParam&) = default;
  XRCDlgCtrlSizeParam& operator=(const XRCDlgCtrlSizeParam&) = default;
  XRCDlgCtrlSizeParam& operator=(const tagDLGCTRLSIZEPARAM& param) {
    Copy(param);
    return *this;
  }

  int32_t GetDlgCtrlID() const { return m_param.id; }
  void SetDlgCtrlID(int32_t id) { m_param.id = id; }
  uint32_t GetFlags() const { return m_param.flags; }
  void SetFlags(uint32_t flags) { m_param.flags = flags; }
  uint32_t GetMovePct() const { return m_param.movePercent; }
  void SetMovePct(uint32_t pct) { m_param.movePercent = pct; }
  uint32_t GetSizePct() const { return m_param.sizePercent; }
  void SetSizePct(uint32_t pct) { m_param.sizePercent = pct; }
  uint32_t GetExData() const { return m_exData; }
  void SetExData(uint32_t exData) { m_exData = exData; }

  void Initialize() { *this = XRCDlgCtrlSizeParam(); }
  void Copy(const XRCDlgCtrlSizeParam& other) { *this = other; }
  // The four values of the plain form; the extra value becomes 0.
  void Copy(const tagDLGCTRLSIZEPARAM& param) {
    m_param = param;
    m_exData = 0;
  }

 private:
  tagDLGCTRLSIZEPARAM m_param;
  uint32_t m_exData = 0;
};

namespace dw {

// Where one rule puts a control. current: its rectangle now; dx, dy: the dialog's client
// growth since initialisation. Moves keep the current size; a stretch sets the far edge to the
// rule's initial extent plus the current near edge plus the share of the growth. Results are
// truncated toward zero.
RectL ApplyControlRule(const tagDLGCTLINFO& rule, const RectL& current, int32_t dx, int32_t dy);

// Size flags of a dialog created with or without a sizing border.
inline uint32_t SizeFlagsForFrame(bool resizeBorder) { return resizeBorder ? DLGSIZE_WIDTH | DLGSIZE_HEIGHT : 0; }

// How far the person may resize a window: a limit of -1 means none.
struct TrackLimits {
  int32_t minWidth = -1;
  int32_t minHeight = -1;
  int32_t maxWidth = -1;
  int32_t maxHeight = -1;
};

// Never below the initial window size; a locked axis stays at its initial extent. No limits
// when the initial size is empty or the dialog is not resizable at all.
TrackLimits ComputeTrackLimits(int32_t initialWidth, int32_t initialHeight, uint32_t sizeFlags);

// Whether a size change should reposition controls: only after the first showing, not while
// minimized, and only for resizable dialogs.
inline bool ShouldFollowSize(bool initFinished, bool minimized, uint32_t sizeFlags) {
  return initFinished && !minimized && sizeFlags != 0;
}

}  // namespace dw
