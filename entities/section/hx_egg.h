#pragma once
// The egg-shaped cross-section of the pipe-section catalogue ("egg"): the shared members of
// CHxPipeParent under the "eg" keys and four dimensions of its own, which compare within 1e-5.
// Like every shape it copies from and compares with eggs only, and always has type EGG.
#include "entities/section/hx_pipe_parent.h"

class CHxEgg : public CHxPipeParent {
  DW_HX_SHAPE_DECLARATIONS(CHxEgg, CEgg)
#include "entities/generated/hx_egg_members.inc"
};
