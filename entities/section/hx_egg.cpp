/*
 * Expands the shared shape macro into the egg wrapper's methods, with kind EGG.
 */
#include "entities/section/hx_egg.h"

DW_IMPLEMENT_DYNAMIC(CHxEgg, CHxPipeParent)

#include "entities/generated/hx_egg_fields.inc"

DW_HX_SHAPE_DEFINITIONS(CHxEgg, CEgg, EGG)
