/*
 * Gives CHxDrawBase its run-time class, with CHxObject as its base.
 */
#include "entities/format/hx_draw_base.h"

DW_IMPLEMENT_DYNAMIC(CHxDrawBase, CHxObject)
