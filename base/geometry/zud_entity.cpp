/*
 * Handles the extents and colour that the drawables share; an override such as ZUDLine::Copy calls
 * the version here and then deals with its own fields.
 */
#include "base/geometry/zud_entity.h"

ZUDEntity::ZUDEntity(const ZUDEntity* src) {
  if (src) {
    m_extents = src->m_extents;
    m_colour = src->m_colour;
  }
}

void ZUDEntity::Initialize() {
  m_extents.Initialize();
  m_colour = 0;
}

ZUDEntity* ZUDEntity::Copy(const ZUDEntity* src) {
  if (src && src != this) {
    m_extents = src->m_extents;
    m_colour = src->m_colour;
  }
  return this;
}

bool ZUDEntity::IsEqual(const ZUDEntity* other) const {
  return other && m_extents.IsEqual(other->m_extents) && m_colour == other->m_colour;
}
