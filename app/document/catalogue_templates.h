#pragma once
// The template wrappers that a new entry of the pipe-section catalogue starts from, one per
// kind, each filled from the defaults of its element name ("section", "pipe", "cbox", "obox",
// "ubox", "egg", "secgroup", "secgrouprec").
#include "entities/section/hx_egg.h"
#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"

namespace dw::doc {

struct CPipeTemplates {
  CHxSection section;
  CHxPipe pipe;
  CHxCBox cbox;
  CHxOBox obox;
  CHxUBox ubox;
  CHxEgg egg;
  CHxSectGroup group;
  CHxSectGroupRec range;
};

}  // namespace dw::doc
