#pragma once
// CQrexperiment ("qrexperiment"): the runoff kind by experimental formula. Besides the multi
// area of its base it keeps a second multi area of its own, whose accessors hide the base's.
// That second value stays with the record it was set on: neither Copy nor the copy constructor
// take it over.
#include <cstdint>

#include "records/kinds/record_kind.h"

class CQrexperiment : public CQrMultiArea {
  DW_RECORD_KIND_MEMBERS(CQrexperiment, QREXPERIMENT)

 public:
  explicit CQrexperiment(uint32_t id = 0) noexcept : CQrMultiArea(id) {}
  CQrexperiment(const CQrexperiment& other) noexcept : CQrMultiArea(other) {}

  double GetMultiArea() const noexcept { return m_dOwnMultiArea; }
  void SetMultiArea(double area) noexcept { m_dOwnMultiArea = area; }

 private:
  double m_dOwnMultiArea = 0.0;
};
