#pragma once
// The drawing page's string table (ids 101 to 220 and 241 to 265), added to dwdrawing's module.
#include <span>

#include "base/app/module.h"

namespace dw::drawing {

std::span<const dw::StringResource> PageStrings();

}  // namespace dw::drawing
