#pragma once
// The bands dialog and the band option dialogs without a window: the twelve band-geometry
// values of the format and their ranges, the compare-then-write of the option dialogs (numbers
// equal within 1e-5), the common placement options with their list of segment-data item numbers,
// the blank band's option, and the row the bands dialog reopens on.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_formdat.h"
#include "entities/format/hx_drawbeltdat.h"
#include "layouter/model/belt_grid_model.h"
#include "layouter/model/setup_commands.h"

namespace dw::layouter {

// Two numbers of a dialog count as the same value when they differ by at most this (mm).
constexpr double kBeltValueTolerance = 1e-5;
bool BeltNumbersDiffer(double a, double b);

// The editable band-geometry values of the format record, as the bands dialog shows them.
struct BeltFormFields {
  double bottomMargin = 0.0;        // "beltbgap"
  double leftMargin = 0.0;          // "beltlgap"
  bool twoRows = false;             // "profiledouble"
  double rowMargin = 0.0;           // "beltbgap2"
  double titleWidth = 0.0;          // "belttlwid"
  double blankWidth = 0.0;          // "beltmrgwid"
  double dataLeftGap = 0.0;         // "beltdatlgap"
  bool linkedToSection = false;     // "beltlengauto"
  double rightBlankWidth = 0.0;     // "beltdatrgap"
  double rightMargin = 0.0;         // "beltrgap"
  double arrowLength = 0.0;         // "beltarwleng"
  double arrowWidth = 0.0;          // "beltarwwid"

  void Read(const CHxDrawFormdat& format);
  // Compares with the format; unless checkOnly, writes the values that differ. True when one
  // differs.
  bool Write(CHxDrawFormdat& format, bool checkOnly) const;
  // The first ranged value outside 0..1000 (its control id), 0 when all are inside. The arrow
  // takes any number.
  uint32_t FirstOutOfRange() const;
};

// The row the bands dialog makes current when it opens again: the one current when it last
// closed, by OK or Cancel, for the life of the process.
int32_t& BeltDialogLastRow();

// The result of adding a typed segment-data item number.
enum class BeltItemAdd { Added, AlreadyListed, Refused };

// The common placement options of the value bands, and the blank band's intermediate manholes.
class CBeltOptionCommon0Values {
 public:
  virtual ~CBeltOptionCommon0Values() = default;
  bool changePoint = false;                 // "dbdgcin"
  bool segmentData = false;                 // "dbdkdin"
  std::vector<std::wstring> itemNumbers;    // "dbdkdgrnum", kept in text order as the list sorts

  virtual void ReadBelt(const CHxDrawbeltdat& band);
  // Keys in the order "dbdgcin", "dbdkdin", "dbdkdgrnum" (the list joined with ";"). With
  // checkOnly true at the first difference, otherwise after writing every difference.
  virtual bool WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const;

  // Adds the typed text unless its leading number is below 1 (message 2338) or it is listed.
  BeltItemAdd AddItem(const std::wstring& typed);
  // Removes the entry and answers the entry then selected (-1 for an empty list).
  int32_t DeleteItem(int32_t index);
  // The list joined as "dbdkdgrnum" stores it.
  std::wstring JoinedItems() const;
};

class CBeltOptionBlankValues : public CBeltOptionCommon0Values {
 public:
  bool intermediateManholes = false;        // "dbdmmin"
  void ReadBelt(const CHxDrawbeltdat& band) override;
  bool WriteBelt(CHxDrawbeltdat& band, bool checkOnly) const override;
};

// One run of the bands dialog over the copies of its setup command: the grid of the bands that
// are not deleted (the template of new rows from the band defaults), the format's values, and
// what OK and Cancel hand back.
class CBeltsDialogSession {
 public:
  void Begin(const SetupCopies& copies);
  CBeltGridModel& Grid() { return m_grid; }
  BeltFormFields& Fields() { return m_fields; }
  // The row that is current; Begin makes the row of the last closing current again.
  int32_t currentRow = 0;
  // OK: keeps the current row, hands back the grid's band list when the grid was modified and
  // writes the values that differ into the format copy. The result is the edit flag. A ranged
  // value outside 0..1000 keeps the dialog open: false with its control id in refusedControl.
  bool Ok(SetupCopies& copies, uint32_t* refusedControl = nullptr);
  // Cancel: keeps the current row and answers whether something would be lost; nothing written.
  bool Cancel(const SetupCopies& copies);
  // "Edit..." and "Data View Style..." of the current row.
  bool CanEditSimple() const { return m_grid.RowCount() > 0; }
  bool CanEditDisplayFormat() const { return m_grid.CanEditDisplayFormat(currentRow); }

 private:
  CBeltGridModel m_grid;
  BeltFormFields m_fields;
};

}  // namespace dw::layouter
