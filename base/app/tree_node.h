#pragma once
// Two small classes for callers that keep trees of numbered objects: a tree node holding one
// 32-bit value and its children, and a parent-and-child link between two numbered objects.
#include <cstdint>
#include <list>

#include "base/app/runtime_class.h"
#include "base/app/value_holder.h"

// A node of a tree. The children are not owned: whoever made them destroys them.
class CTreeData : public dw::CObject {
  DW_DECLARE_DYNCREATE(CTreeData)

 public:
  static constexpr uint32_t kSchema = 1;

  CTreeData() = default;
  CTreeData(const CTreeData&) = delete;
  CTreeData& operator=(const CTreeData&) = delete;
  // Empties the child list; the children live on.
  ~CTreeData() override;

  // Archives nothing of its own.
  void Serialize(dw::CArchive&) {}

  uint32_t m_data = 0;
  std::list<CTreeData*> m_children;
};

// A parent (with a second number) and a child (with a second number).
class CParentage : public dw::CObject {
 public:
  CParentage() = default;
  CParentage(const CParentage& other) : dw::CObject() { Copy(&other); }
  CParentage& operator=(const CParentage& other) {
    Copy(&other);
    return *this;
  }
  ~CParentage() override = default;

  uint32_t GetParent() const { return m_parent; }
  void GetParentEx(uint32_t& parent, uint32_t& second) const {
    parent = m_parent;
    second = m_parentSecond;
  }
  // Sets the parent and keeps its second number.
  void SetParent(uint32_t parent) { m_parent = parent; }
  void SetParentEx(uint32_t parent, uint32_t second) {
    m_parent = parent;
    m_parentSecond = second;
  }
  uint32_t GetChild() const { return m_child; }
  void GetChildEx(uint32_t& child, uint32_t& second) const {
    child = m_child;
    second = m_childSecond;
  }
  void SetChild(uint32_t child) { m_child = child; }
  void SetChildEx(uint32_t child, uint32_t second) {
    m_child = child;
    m_childSecond = second;
  }
  // Copies the four numbers; nothing when source is this link (or null).
  void Copy(const CParentage* source);

 private:
  uint32_t m_parent = 0;
  uint32_t m_parentSecond = 0;
  uint32_t m_child = 0;
  uint32_t m_childSecond = 0;
};
