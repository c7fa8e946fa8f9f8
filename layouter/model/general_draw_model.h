#pragma once
// The entire-drawing dialog without the toolkit (CDlgGeneralDraw, template 904): the sheet's
// frames, title, scale bar, datum offset and section gap as an option-form table over the
// format copy, the current paper shown as texts, the margin limits of the paper (half its width
// or height less 1 mm), and the four further dialogs' results with their changed flags.
//
// What a reader must know:
//  - The further dialogs replace the working copy (route table, other representations) or the
//    dialog's lists (inserted figures, texts); their flags only grow during one run, so a
//    confirmed change counts even when the person later restores the values.
//  - OK writes the table's keys that differ in the fixed order of Write and reports a change
//    when anything was written or any flag is set; Cancel compares the same way without writing.
//  - Margins are checked against their limits whether or not their frame is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawindxfdat.h"
#include "entities/format/hx_drawintextdat.h"
#include "layouter/model/option_form.h"
#include "records/base/attribute_map.h"

namespace dw::layouter {

// The table of the dialog for the two margin limits (mm).
COptionForm GeneralDrawForm(double horizontalLimit, double verticalLimit);

class CGeneralDrawModel {
 public:
  // Working data the caller fills before Open and reads after OK.
  CHxDrawFormdat format;
  std::vector<CHxDrawindxfdat> insertedDxf;
  CAttributeMap insertedDxfDefaults;
  std::vector<CHxDrawintextdat> insertedTexts;
  CAttributeMap insertedTextDefaults;

  bool routeTableChanged = false;
  bool insertedDxfChanged = false;
  bool insertedTextsChanged = false;
  bool otherChanged = false;

  // Computes the paper texts and the margin limits and loads the table from the format.
  void Open();
  COptionForm& Form() { return m_form; }
  const COptionForm& Form() const { return m_form; }
  double HorizontalLimit() const { return m_horizontalLimit; }
  double VerticalLimit() const { return m_verticalLimit; }

  // The focus of the first range check that fails (its message shown), 0 when all pass.
  uint32_t Validate() const { return m_form.Validate(); }
  // OK after a passed validation: writes what differs; true when the dialog changed anything.
  bool Save();
  // Cancel: the same answer without writing.
  bool Compare() const;
  bool AnyFlag() const { return routeTableChanged || insertedDxfChanged || insertedTextsChanged || otherChanged; }

  // The route table dialog ended with OK and this copy: taken when it differs.
  void TakeRouteTable(const CHxDrawFormdat& result);
  // An insert dialog ended with OK and its edit flag: its list replaces the dialog's.
  void TakeInsertedDxf(std::vector<CHxDrawindxfdat> list);
  void TakeInsertedTexts(std::vector<CHxDrawintextdat> list);
  // The drawing setup sheet ended with OK and collected its pages into this copy.
  void TakeOtherRepresentations(const CHxDrawFormdat& result);

 private:
  COptionForm m_form;
  double m_horizontalLimit = 0.0;
  double m_verticalLimit = 0.0;
};

}  // namespace dw::layouter
