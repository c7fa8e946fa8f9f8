#pragma once
// CHxDrawintextdat: the typed wrapper of an inserted-text record (CDrawintextdat): a free text
// that a drawing format places at a fixed point of every longitudinal-section sheet. The format
// editor's text grid holds one per record; the drawing itself reads the records by key. The
// attributes come from entities/tables/CHxDrawintextdat.tsv.
//
// Every default is 0, false or empty and no setter checks a range (the grid checks its cells).
// Comparison takes the base's order, extra word and state flags, then every field exactly:
// doubles without tolerance, texts case-sensitively. It has no version.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_base.h"
#include "records/kinds/record_classes.h"

class CHxDrawintextdat : public CHxDrawBase {
  DW_DECLARE_DYNAMIC(CHxDrawintextdat)

 public:
  CHxDrawintextdat() { Initialize(); }
  CHxDrawintextdat(const CHxDrawintextdat& other);
  explicit CHxDrawintextdat(CDrawintextdat* record);
  ~CHxDrawintextdat() override = default;
  DW_HX_OPERATORS(CHxDrawintextdat, CDrawintextdat)

  // Base words and flags cleared, every field 0, false or empty.
  void Initialize() override;
  // Initialize(), then "order" and the keys the map holds; absent keys keep their default.
  void Initialize(const dw::CAttributeMap& map) override;
  // "order" and the 27 keys of the table, in table order.
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base from any wrapper; the fields only from another inserted text.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // Base words, then every field; 0 for a wrapper that is not an inserted text.
  int IsEqual(const CHxObject* other) const override;

#include "entities/generated/hx_drawintextdat_members.inc"
};
