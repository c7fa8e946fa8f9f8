#pragma once
// CHxDrawpendat: the typed wrapper of a pen record (CDrawpendat): the pen number and, per output
// (screen, DXF, SFC and P21), line type, colour, width and layer. The attributes come from
// entities/tables/CHxDrawpendat.tsv.
//
// Values outside a field's range are refused by its setter, skipped by reading (the default
// stays) and by Copy (the target keeps its value). After Initialize() the line types, colours
// and widths are 0, outside their ranges: a pen its record doesn't set shows them as 0, which
// the pen tree corrects. A pen built by the copy constructor starts from the construction
// values (1, layer colour 7, layer names "0") before copying, so the source's out-of-range 0s
// come out as 1 there; whoever must see the raw values default-constructs and copies.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/format/hx_draw_base.h"
#include "records/kinds/record_classes.h"

class CHxDrawpendat : public CHxDrawBase {
  DW_DECLARE_DYNAMIC(CHxDrawpendat)

 public:
  enum OBJECT_VERSION : int32_t { VERSION_0 = 0, VERSION_1, VERSION_2, VERSION_CURRENT = VERSION_2 };

  CHxDrawpendat() { Initialize(); }
  CHxDrawpendat(const CHxDrawpendat& other);
  explicit CHxDrawpendat(CDrawpendat* record);
  ~CHxDrawpendat() override = default;
  DW_HX_OPERATORS(CHxDrawpendat, CDrawpendat)

  // Type, pen number, line types, colours and widths 0, layer colour 7, empty layer names.
  void Initialize() override;
  // Initialize(), then the keys the map holds within their ranges; without "dplcolorlayer" the
  // layer colour follows a DXF colour of 1 to 255.
  void Initialize(const dw::CAttributeMap& map) override;
  // "order" and the 18 keys of the table.
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base from any wrapper; the pen's values, within their ranges, from another pen only.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // 0 for a wrapper that is not a pen.
  int IsEqual(const CHxObject* other) const override;

  OBJECT_VERSION GetVersion() const { return m_version; }

  // The SFC settings, and with alsoP21 the P21 setting of the same kind, when the value is in
  // range; a refused value changes neither.
  int SetDpltypesfc(int32_t value, bool alsoP21);
  int SetDplcolorsfc(int32_t value, bool alsoP21);
  int SetDplwidthsfc(int32_t value, bool alsoP21);
  int SetDplayersfc(const wchar_t* name, bool alsoP21);

  // The display name of a pen type: true for type 0 (no name) and for a type with a name.
  static bool GetDpdtypeString(int32_t type, std::wstring& text);
  bool GetDpdtypeString(std::wstring& text) const { return GetDpdtypeString(m_dpdtype, text); }

  // Colour and width of a pen of an older format from its pen number (1 to 8) through the
  // colour and width indices of those eight pens; pen number 0 gives colour and width 1.
  // Nothing below target 1 and for other pen numbers (false).
  bool UpConversion(OBJECT_VERSION target, const int (&colors)[8], const int (&widths)[8]);

#include "entities/generated/hx_drawpendat_members.inc"

 private:
  OBJECT_VERSION m_version = VERSION_CURRENT;
};
