#pragma once
// The display options of the "Display Conduits" band and range-value item as a form: whether
// and how the route number is drawn (its format as in route_number_form.h), the slope with its
// mode, per-span output and adjustment, the pipe size's three items, the route length with its
// adjustment, the order of pipe size, slope and route distance, and the direction.
//
// The order is stored as the position of each item ("flg2" pipe size, "flg3" slope, "flg4"
// route distance); the dialog shows the item at each position. A band whose stored positions
// collide moves the later item to the first free position and says so; an item lets the later
// one replace the earlier.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_drawbeltdat.h"
#include "entities/format/hx_drawsecinfodat.h"
#include "layouter/model/option_form.h"

namespace dw::layouter {

class CConduitFormValues {
 public:
  explicit CConduitFormValues(bool item);
  // The form's read step refers to this object.
  CConduitFormValues(const CConduitFormValues&) = delete;
  CConduitFormValues& operator=(const CConduitFormValues&) = delete;
  void ReadBelt(CHxDrawbeltdat& band);
  void ReadSecinfo(CHxDrawsecinfodat& item);
  bool WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const;
  bool WriteSecinfo(CHxDrawsecinfodat& item, bool checkOnly) const;
  // Takes the route-number format (and its drawing mode) back from a record the route-number
  // dialog returned.
  void ReadRouteNumber(CHxDrawbeltdat& band);
  void ReadRouteNumber(CHxDrawsecinfodat& item);

  COptionForm& Form() { return m_form; }
  const COptionForm& Form() const { return m_form; }
  bool IsItem() const { return m_item; }
  // The order warnings the last band read produced: (stored position, new position).
  const std::vector<std::pair<int32_t, int32_t>>& OrderMoves() const { return m_moves; }

 private:
  bool m_item;
  COptionForm m_form;
  std::vector<std::pair<int32_t, int32_t>> m_moves;
};

}  // namespace dw::layouter
