/*
 * Builds key text by plain joining; parts go in exactly as given, neither checked nor case-folded.
 */
#include "platform/registry/product_key.h"

std::wstring zun_product_key_path(std::wstring_view software, std::wstring_view maker, std::wstring_view product,
                                  std::wstring_view version) {
  std::wstring path;
  // The 3 is for the backslashes between four parts, so the appends never reallocate.
  path.reserve(software.size() + maker.size() + product.size() + version.size() + 3);
  path.append(software).append(L"\\").append(maker).append(L"\\").append(product).append(L"\\").append(version);
  return path;
}

// 7 gives "7.0.0".
std::wstring zun_product_key_version(int32_t major) { return std::to_wstring(major) + L".0.0"; }
