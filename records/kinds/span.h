#pragma once
// CSpan ("span"): a pipe between two nodes on a route, with the writers that keep its cover
// attributes consistent.
//
// The cover of a pipe is the soil between the ground and the pipe top. A span records it at
// its upper and lower ends against the planned ground ("upcovernew", "lowcovernew") and the
// existing ground ("upcoverold", "lowcoverold"), plus the working cover of each end
// ("uppercentcover", "lowercentcover") that the calculation sets against whichever ground the
// route is designed on. The ground mode (the route's "rtglmode") is 0 for the planned ground
// and 1 for the existing ground. Each cover can be fixed by the user ("...fixflg").
#include <cstdint>

#include "records/kinds/record_kind.h"

class CNode;

class CSpan : public CPipeObject {
  DW_RECORD_KIND_MEMBERS(CSpan, SPAN)

 public:
  explicit CSpan(uint32_t id = 0, uint32_t upperNodeId = 0, uint32_t lowerNodeId = 0, uint32_t routeId = 0) noexcept
      : CPipeObject(id), m_dwUpperNodeId(upperNodeId), m_dwLowerNodeId(lowerNodeId), m_dwRouteId(routeId) {}
  CSpan(const CSpan& other) = default;

  uint32_t GetUpperNodeId() const noexcept { return m_dwUpperNodeId; }
  void SetUpperNodeId(uint32_t id) noexcept { dw::SetReference(this, m_dwUpperNodeId, id); }
  uint32_t GetLowerNodeId() const noexcept { return m_dwLowerNodeId; }
  void SetLowerNodeId(uint32_t id) noexcept { dw::SetReference(this, m_dwLowerNodeId, id); }
  uint32_t GetRouteId() const noexcept { return m_dwRouteId; }
  void SetRouteId(uint32_t id) noexcept { dw::SetReference(this, m_dwRouteId, id); }

  // Also takes the three ids when the source is a span.
  void Copy(const CPipeObject* source) override;

  // Sets the working cover of the upper end and derives both ground covers from it and the
  // span's "newgl" - "oldgl"; a ground cover that the user fixed is left alone (the one of the
  // design ground is always written).
  void WriteUPPERCENTCOVER(double cover, int32_t mode);
  // The same at the lower end; the ground difference there is the next span's, or the lower
  // node's ("ndnewgl" - "ndoldgl"), or 0. Either may be null.
  void WriteLOWERCENTCOVER(double cover, int32_t mode, const CSpan* lowerSpan, const CNode* lowerNode);

  // Fixes the working cover of an end and the matching ground cover (mode 0: planned ground).
  void WriteUPPERCOVERFIXFLG(int32_t fix, int32_t mode);
  void WriteLOWERCOVERFIXFLG(int32_t fix, int32_t mode);
  // Planned-ground cover; in mode 0 it is also the working cover.
  void WriteUPCOVERNEW(double cover, int32_t mode);
  void WriteLOWCOVERNEW(double cover, int32_t mode);
  void WriteUPCOVERNEWFIXFLG(int32_t fix, int32_t mode);
  void WriteLOWCOVERNEWFIXFLG(int32_t fix, int32_t mode);
  // Existing-ground cover; in mode 1 it is also the working cover.
  void WriteUPCOVEROLD(double cover, int32_t mode);
  void WriteLOWCOVEROLD(double cover, int32_t mode);
  void WriteUPCOVEROLDFIXFLG(int32_t fix, int32_t mode);
  void WriteLOWCOVEROLDFIXFLG(int32_t fix, int32_t mode);

  // Compares the cover with "spmincover" (0 when absent), tolerance 1e-5: below the minimum
  // sets the bit in the status word and gives false; otherwise clears it and gives true.
  // The main program uses bit 8 / 16 for the planned-ground cover at the upper / lower end and
  // 128 / 256 for the existing-ground cover.
  bool CheckCover(double cover, int32_t bit);

 protected:
  std::wstring GetMainAttributeString() const override;

 private:
  uint32_t m_dwUpperNodeId;
  uint32_t m_dwLowerNodeId;
  uint32_t m_dwRouteId;
};
