#pragma once
// The arithmetic of a resizable fixed-layout dialog: controls registered in groups with flags
// (0x01 move right, 0x02 move down, 0x10 grow in width, 0x20 grow in height) share the extra
// space of the dialog's client area; each group divides it by its divisors. Every layout is
// worked out from the rectangles captured at the first showing, so shrinking back restores them
// exactly. No toolkit header: the dialog base moves the controls it is told to.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dw {

struct ResizeRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ResizeRect&) const = default;
};

enum : uint32_t { kResizeMoveX = 0x01, kResizeMoveY = 0x02, kResizeGrowX = 0x10, kResizeGrowY = 0x20 };

// One registered control.
struct CResizeControlInfo {
  uint32_t flags = 0;
  int controlId = 0;
  ResizeRect initial;
};

// One group of controls sharing the extra space; holes in the array are null.
struct CResizeInfo {
  std::vector<std::unique_ptr<CResizeControlInfo>> controls;
  int divisorX = 1;
  int divisorY = 1;
};

class XRCResizer {
 public:
  // Registers a control at (group, index); an entry already there is replaced and the group's
  // divisors go back to 1. Flags 0 register nothing.
  void AddControl(int group, int index, int controlId, uint32_t flags);
  // Sets a group's divisors (from 1 up); false for a group that does not exist.
  bool SetDivisors(int group, int divisorX, int divisorY);
  // The first showing: the client size and every registered control's rectangle, as the
  // dialog reports it (false: the control is missing and keeps an empty rectangle).
  void Capture(int clientWidth, int clientHeight, const std::function<bool(int id, ResizeRect*)>& rectOf);
  bool IsCaptured() const { return m_baseWidth != 0 && m_baseHeight != 0; }
  // Lays the controls out for the client size; nothing before the first showing or while the
  // dialog is minimised.
  void Resize(int clientWidth, int clientHeight, bool minimised,
              const std::function<void(int id, const ResizeRect&)>& move) const;
  void Reset() { m_baseWidth = m_baseHeight = 0; }

 private:
  std::vector<std::unique_ptr<CResizeInfo>> m_groups;
  int m_baseWidth = 0;
  int m_baseHeight = 0;
};

// The size the user may give the dialog: never below the size of the first showing; with lock
// flag 1 the width and with lock flag 2 the height stay at it. An empty minimum allows any size.
enum : uint32_t { kResizeLockWidth = 1, kResizeLockHeight = 2 };
void ClampDialogSize(int minWidth, int minHeight, uint32_t lockFlags, int* width, int* height);

}  // namespace dw
