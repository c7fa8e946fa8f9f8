/*
 * Switches the current resource module by plain save and restore, so overlapping guards must be
 * destroyed in reverse order for the first module to return.
 */
#include "base/app/resource_override.h"

ZUResourceOverride::ZUResourceOverride(dw::ModuleHandle module) : m_hSaved(dw::GetResourceHandle()) {
  dw::SetResourceHandle(module ? module : dw::GetInstanceHandle());
}

ZUResourceOverride::ZUResourceOverride(const ZUResourceOverride& other) : m_hSaved(other.m_hSaved) {}

ZUResourceOverride& ZUResourceOverride::operator=(const ZUResourceOverride& other) {
  m_hSaved = other.m_hSaved;
  return *this;
}

ZUResourceOverride::~ZUResourceOverride() { dw::SetResourceHandle(m_hSaved); }
