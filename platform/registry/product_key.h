#pragma once
// The settings key of an installed product, <software>\<maker>\<product>\<version>. The install
// step writes it and every reader opens it, so all of them build the text here and none can
// drift from the others. Stateless, in the platform layer so that the install extension, which
// links nothing but the platform stand-ins, builds the same keys as the programs.
//
// `software` is the spelling of the root's software key that the caller keeps ("SOFTWARE" or
// "Software"): key names compare without regard to case, so both name the same key.
#include <cstdint>
#include <string>
#include <string_view>

std::wstring zun_product_key_path(std::wstring_view software, std::wstring_view maker, std::wstring_view product,
                                  std::wstring_view version);

// The version component of a product key for a major version: "<major>.0.0".
std::wstring zun_product_key_version(int32_t major);
