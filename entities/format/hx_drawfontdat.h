#pragma once
// CHxDrawfontdat: the typed wrapper of a font record (CDrawfontdat): how one kind of drawing
// text (elevations, title, route-table texts, leader texts...) is written. The attributes come
// from entities/tables/CHxDrawfontdat.tsv.
//
// Versions: a font record without a line pitch ("dftlgap") comes from the older layout and reads
// as version 0; UpConversion then derives the pitch from the size. Any other font is version 2.
// The version is neither written nor compared.
//
// Initialize() keeps the face name. Comparison takes the base's order, extra word and state
// flags, so a font marked edited differs from an unmarked one with the same values. Doubles
// compare exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_base.h"
#include "records/kinds/record_classes.h"

class CHxDrawFormdat;

class CHxDrawfontdat : public CHxDrawBase {
  DW_DECLARE_DYNAMIC(CHxDrawfontdat)

 public:
  enum OBJECT_VERSION : int32_t { VERSION_0 = 0, VERSION_1, VERSION_2, VERSION_CURRENT = VERSION_2 };

  CHxDrawfontdat() { Initialize(); }
  CHxDrawfontdat(const CHxDrawfontdat& other);
  explicit CHxDrawfontdat(CDrawfontdat* record);
  ~CHxDrawfontdat() override = default;
  DW_HX_OPERATORS(CHxDrawfontdat, CDrawfontdat)

  // Base words, kind, flags, sizes and alignments to 0 and version 2; the face name stays.
  void Initialize() override;
  // Initialize(), the keys the map holds, version 2 with "dftlgap" and 0 without.
  void Initialize(const dw::CAttributeMap& map) override;
  // "order" and the 12 keys of the table.
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // Everything of another font, its version included; any other wrapper changes nothing.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // Base words and every field; the version aside. 0 for a wrapper that is not a font.
  int IsEqual(const CHxObject* other) const override;

  OBJECT_VERSION GetVersion() const { return m_version; }
  int SetDftname(const wchar_t* name) { return SetDftname(std::wstring(name ? name : L"")); }

  // The display name of a font kind (1 to 14); empty for any other kind.
  static std::wstring GetDfttypeString(int32_t type);
  std::wstring GetDfttypeString() const { return GetDfttypeString(m_dfttype); }

  // A font of a format of the older layout (its bound CDrawformdat record lacks
  // "openpipetop") gets the line pitch of its size plus 0.5. Nothing below target 1, with a
  // current format, or when the format is not bound to a format record (false).
  bool UpConversion(OBJECT_VERSION version, const CHxDrawFormdat& format);

#include "entities/generated/hx_drawfontdat_members.inc"

 private:
  OBJECT_VERSION m_version = VERSION_CURRENT;
};
