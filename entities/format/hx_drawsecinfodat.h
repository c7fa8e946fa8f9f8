#pragma once
// CHxDrawsecinfodat: the typed wrapper of a section-information record (CDrawsecinfodat), one
// row of section items written above the datum line of a longitudinal section. The attributes
// come from entities/tables/CHxDrawsecinfodat.tsv.
//
// Versions: a row written before the extended settings existed has no "dsidgcin" and reads as
// version 0. Its extended settings ("dsidgcin" to "dsiddrawmode") are then neither read,
// written back, copied from it nor compared against it, so writing such a row back gives 20
// pairs and leaves whatever extended keys the record holds. Any other row reads as version 4.
// The row's versions are its own; they are unrelated to the band's or the format's.
//
// Comparison gates on the other row's version only, so it is not symmetric between a version-4
// and a version-0 row. Doubles compare exactly.
//
// A new row holds the values of the table's init= column until its first reset; Initialize()
// keeps "dsidrtwspace" (0.5) and "dsidrtwlineeda" (0), so they survive until a current row is
// read or copied or a setter sets them.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_base.h"
#include "records/kinds/record_classes.h"

class CHxDrawFormdat;

class CHxDrawsecinfodat : public CHxDrawBase {
  DW_DECLARE_DYNAMIC(CHxDrawsecinfodat)

 public:
  // 0: written before the extended settings; 1 to 3 name the steps that bring an older row up
  // to date; 4: current.
  enum OBJECT_VERSION : int32_t { VERSION_0 = 0, VERSION_1, VERSION_2, VERSION_3, VERSION_4, VERSION_CURRENT = VERSION_4 };

  CHxDrawsecinfodat() { Initialize(); }
  CHxDrawsecinfodat(const CHxDrawsecinfodat& other);
  explicit CHxDrawsecinfodat(CDrawsecinfodat* record);
  ~CHxDrawsecinfodat() override = default;
  DW_HX_OPERATORS(CHxDrawsecinfodat, CDrawsecinfodat)

  // Defaults and version 4.
  void Initialize() override;
  // Version 4 and the extended settings when the map holds "dsidgcin" (a missing "dsidrtfraex"
  // then takes "dsidrtfra"), else version 0 with the extended settings at their defaults.
  void Initialize(const dw::CAttributeMap& map) override;
  // 74 pairs at version 4, 20 at version 0.
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base from any wrapper; the row's own values from another row only.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // 0 for a wrapper that is not a row.
  int IsEqual(const CHxObject* other) const override;

  OBJECT_VERSION GetVersion() const { return m_version; }

  // Kinds whose rows offer the code-zero manhole settings: 1, 4, 6, 7 and 22.
  static bool IsNeedCodeZeroMhole(int32_t type);
  static bool IsNeedCodeZeroMholeSumMode(int32_t type);
  bool IsNeedCodeZeroMhole() const { return IsNeedCodeZeroMhole(m_dsidtype); }
  bool IsNeedCodeZeroMholeSumMode() const { return IsNeedCodeZeroMholeSumMode(m_dsidtype); }

  // Brings a row read from an older format to the present meaning of its attributes: with
  // convert, the settings older formats kept per item kind on the format itself; the four
  // retired kinds 28 to 31 become items of kind 35; for a format bound to a record of the older
  // layout (no "openpipetop"), the line pitch of the size plus 0.5. Each step runs only up to
  // the target. The row's version stays. True when a step ran.
  bool UpConversion(OBJECT_VERSION version, const CHxDrawFormdat& format, bool convert);

#include "entities/generated/hx_drawsecinfodat_members.inc"

 protected:
  // The conversion of the row's kind; kinds 0, 5, 27 and 33 onwards have none.
  bool UpConvertKind(OBJECT_VERSION version, const CHxDrawFormdat& format, bool convert);

 private:
  OBJECT_VERSION m_version = VERSION_CURRENT;
};
