// The blank band (type 0): no values, only the vertical lines at its positions.
#include "drawing/bands/belt_registry.h"
#include "drawing/bands/objects/belt_blank.h"

bool CBeltBlank::Load(const std::vector<const CProfilelayout*>& rows) {
  if (!CBelt::Load(rows)) return false;
  m_drawMask = kAllKinds;
  m_centreTexts = true;
  m_dimensionWithoutTexts = true;
  m_dimension = true;
  m_dimensionPlacement = 0;
  return true;
}

namespace {

std::unique_ptr<CBelt> MakeBeltBlank(int, CObjectManager* store, CProfileDrawPage* page, const CDrawformdat* format,
                                     const CDrawbeltdat* band) {
  return std::make_unique<CBeltBlank>(store, page, format, band);
}

const dw::drawing::CBeltRegistration kBeltBlankRegistration(0, &MakeBeltBlank);

}  // namespace
