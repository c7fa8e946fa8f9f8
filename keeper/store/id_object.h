#pragma once
// CIDObject pairs an object id with a sort position; the network operations and the catalogue
// editors sort id lists with it. Only the position takes part in the ordering.
#include <cstdint>

class CIDObject {
 public:
  CIDObject() = default;
  CIDObject(const CIDObject& other) = default;
  CIDObject& operator=(const CIDObject& other) = default;
  virtual ~CIDObject() = default;

  int32_t GetID() const noexcept { return m_nID; }
  void SetID(int32_t id) noexcept { m_nID = id; }
  int32_t GetOrder() const noexcept { return m_nOrder; }
  void SetOrder(int32_t order) noexcept { m_nOrder = order; }

 private:
  int32_t m_nID = 0;
  int32_t m_nOrder = 0;
};

// True when a's position is smaller than b's; the ids are not compared.
inline bool operator<(const CIDObject& a, const CIDObject& b) noexcept { return a.GetOrder() < b.GetOrder(); }
