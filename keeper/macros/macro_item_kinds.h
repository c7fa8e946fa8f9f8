#pragma once
// Short names of a macro item's kinds and data types, for the resolvers' tables of items.
#include "keeper/macros/macro_item.h"

namespace dw::macro_item_kinds {

inline constexpr auto kMacro = XRCMacroItem::MACROTYPE_MACRO;
inline constexpr auto kAttrib = XRCMacroItem::MACROTYPE_ATTRIB;
inline constexpr auto kInt = XRCMacroItem::DATATYPE_INT;
inline constexpr auto kDouble = XRCMacroItem::DATATYPE_DOUBLE;
inline constexpr auto kText = XRCMacroItem::DATATYPE_CHAR;

}  // namespace dw::macro_item_kinds
