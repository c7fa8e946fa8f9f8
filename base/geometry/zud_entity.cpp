#include "base/geometry/zud_entity.h"

ZUDEntity::ZUDEntity(const ZUDEntity* src) {
  if (src) {
    extents_ = src->extents_;
    colour_ = src->colour_;
  }
}

void ZUDEntity::Initialize() {
  extents_.Initialize();
  colour_ = 0;
}

ZUDEntity* ZUDEntity::Copy(const ZUDEntity* src) {
  if (src && src != this) {
    extents_ = src->extents_;
    colour_ = src->colour_;
  }
  return this;
}

bool ZUDEntity::IsEqual(const ZUDEntity* other) const {
  return other && extents_.IsEqual(other->extents_) && colour_ == other->colour_;
}
