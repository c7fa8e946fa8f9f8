#pragma once
// The images of the project tree, by index in the program's shared image list: the project,
// a web of unknown treatment type, a web of each treatment type 0 to 5, then the four overlay
// marks (overlay 1 to 4).
#include <cstdint>

namespace dw::shell {

inline constexpr int32_t kTreeImageProject = 0;
inline constexpr int32_t kTreeImageWebUnknown = 1;
inline constexpr int32_t kTreeImageWebTypeFirst = 2;
inline constexpr int32_t kTreeWebTypeCount = 6;
inline constexpr int32_t kTreeOverlayCount = 4;
inline constexpr int32_t kTreeImageOverlayFirst = kTreeImageWebTypeFirst + kTreeWebTypeCount;
inline constexpr int32_t kTreeImageCount = kTreeImageOverlayFirst + kTreeOverlayCount;

// A web's image: its treatment type + 2; 1 for a type that is unset (negative) or unknown.
constexpr int32_t TreeImageOfWeb(int32_t disposalType) {
  return disposalType >= 0 && disposalType < kTreeWebTypeCount ? kTreeImageWebTypeFirst + disposalType
                                                               : kTreeImageWebUnknown;
}
// The image of overlay 1 to 4; -1 for any other number.
constexpr int32_t TreeOverlayImage(int32_t overlay) {
  return overlay >= 1 && overlay <= kTreeOverlayCount ? kTreeImageOverlayFirst + overlay - 1 : -1;
}

}  // namespace dw::shell
