#pragma once
// CBeltDep: the base of the depth-curve path (drawing mode 1) of the cover, excavation-depth and
// manhole-depth bands. The pass creates one through the depth-class registry, draws it once and
// deletes it; its entities reach the page only when Draw succeeds.
#include <memory>
#include <vector>

#include "drawing/entities/ent_base.h"

class CObjectManager;
class CProfileDrawPage;
class CProfilelayout;

class CBeltDep {
 public:
  using EntArray = std::vector<std::unique_ptr<CProfileEntBase>>;
  CBeltDep() = default;
  virtual ~CBeltDep() = default;
  CBeltDep(const CBeltDep&) = delete;
  CBeltDep& operator=(const CBeltDep&) = delete;

  // Draws the band over every layout row of the page into out; false when the band failed,
  // having released everything it made.
  virtual bool Draw(CObjectManager* store, CProfileDrawPage* page, const std::vector<const CProfilelayout*>& rows,
                    int index, double height, EntArray& out) = 0;
};
