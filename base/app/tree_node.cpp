/*
 * Makes CTreeData creatable by its class name and holds the copy that CParentage's constructor and
 * assignment share.
 */
#include "base/app/tree_node.h"

DW_IMPLEMENT_DYNCREATE(CTreeData, dw::CObject)

CTreeData::~CTreeData() { m_children.clear(); }

void CParentage::Copy(const CParentage* source) {
  if (!source || source == this) return;
  m_parent = source->m_parent;
  m_parentSecond = source->m_parentSecond;
  m_child = source->m_child;
  m_childSecond = source->m_childSecond;
}
