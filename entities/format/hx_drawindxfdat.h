#pragma once
// CHxDrawindxfdat: the typed wrapper of an inserted-figure record (CDrawindxfdat): a DXF file
// that a drawing format inserts once at a reference point, at every underground facility or at
// every lateral. The format editor's figure grid holds one per record; the drawing itself reads
// the records by key. The attributes come from entities/tables/CHxDrawindxfdat.tsv.
//
// Every default is 0 or empty and no setter checks a range; the insertion mode is stored as the
// number it was given, so a mode outside the list is written back unchanged. Comparison takes
// the base's order, extra word and state flags, then every field exactly. It has no version.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_base.h"
#include "records/kinds/record_classes.h"

class CHxDrawindxfdat : public CHxDrawBase {
  DW_DECLARE_DYNAMIC(CHxDrawindxfdat)

 public:
  // Where the figure goes; the reference point is used only by AtPoint.
  enum INSERT_MODE : int32_t { AtPoint = 0, AtFacilities = 1, AtLaterals = 2 };

  CHxDrawindxfdat() { Initialize(); }
  CHxDrawindxfdat(const CHxDrawindxfdat& other);
  explicit CHxDrawindxfdat(CDrawindxfdat* record);
  ~CHxDrawindxfdat() override = default;
  DW_HX_OPERATORS(CHxDrawindxfdat, CDrawindxfdat)

  // Base words and flags cleared, every field 0 or empty (mode AtPoint).
  void Initialize() override;
  // Initialize(), then "order" and the keys the map holds; absent keys keep their default.
  void Initialize(const dw::CAttributeMap& map) override;
  // "order" and the 6 keys of the table, in table order.
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base from any wrapper; the fields only from another inserted figure.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // Base words, then every field; 0 for a wrapper that is not an inserted figure.
  int IsEqual(const CHxObject* other) const override;

  INSERT_MODE GetDiddinsmode() const { return static_cast<INSERT_MODE>(GetDiddinsmodeNumber()); }
  int SetDiddinsmode(INSERT_MODE mode) { return SetDiddinsmodeNumber(mode); }

#include "entities/generated/hx_drawindxfdat_members.inc"
};
