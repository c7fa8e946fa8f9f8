#pragma once
// CHxDrawFormdat: the typed wrapper of a drawing-format record (CDrawformdat): everything set
// once for a whole longitudinal-section drawing. Its 346 typed keys come from
// entities/tables/CHxDrawFormdat.tsv, the route-number keys of the route table and of the
// manhole leader held in two RoutenumFormatData; the lower leader block (CLdrLowerData, with
// its text and section parts) has tables of its own and is written after the format's keys,
// so GetSubAttrib gives "order", 346 pairs and 43 pairs of the block.
//
// What a reader must know:
//  - Initialize() leaves twelve members as they are ("lvlmkgap1draw", "lvlmkgap1rev",
//    "lvlmkgap2rev", "lvlmkgap3draw", "lvlmkgap3", "lvlmkgap3rev", "lvlmemoscale",
//    "lvlmemoleng2text", "lvlmemotext1", "lvlmemotext2", "tlulinedbl", "tlulinewspace"); a new
//    format holds their construction values, and reading a map that lacks one keeps it.
//  - The version (0 to 7) is not an attribute: Initialize() sets 7, Initialize with a map
//    derives it from the keys present, so a map this class wrote reads back as version 6.
//    Neither comparison looks at it.
//  - IsEqualAttribute compares doubles within 1e-5, except "lvlmkt2wid", "bdpdprwid",
//    "bdpdprhi", "bdrnmrwid" and "bdrnmrhi", which compare exactly, as does the lower leader
//    block.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "entities/format/routenum_format_data.h"
#include "records/kinds/record_classes.h"

class CHxDrawFormdat : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxDrawFormdat)

 public:
  enum OBJECT_VERSION : int32_t {
    VERSION_0 = 0,
    VERSION_1,
    VERSION_2,
    VERSION_3,
    VERSION_4,
    VERSION_5,
    VERSION_6,
    VERSION_7,
    VERSION_CURRENT = VERSION_7
  };

  // The lower (downward) leader's settings, kept in the format record beside its own keys.
  class CLdrLowerData {
   public:
    // Its texts: route number with its route-number format, section, slope and invert texts,
    // and the order of the text lines. A gap mode outside 0 to 1 is stored as 0; a text-order
    // entry outside 1 to 3 is not taken, whether set, read or copied.
    class CLdrTextData {
     public:
      CLdrTextData() = default;
      CLdrTextData(const CLdrTextData& other) { Copy(other); }
      virtual ~CLdrTextData() = default;
      CLdrTextData& operator=(const CLdrTextData& other) { return Copy(other); }

      void Initialize() { InitFields(); }
      void Initialize(const dw::CAttributeMap& map);
      // 31 pairs.
      void GetSubAttrib(std::vector<CKeyValue>& list) const { WriteFields(list); }
      CLdrTextData& Copy(const CLdrTextData& other);
      // From a drawing format: its lower leader's texts, by the rules of the copy above. Any
      // other object resets the texts to their defaults.
      void Copy(const CHxObject* object);
      bool IsEqual(const CLdrTextData& other) const { return EqualFields(other); }
      bool operator==(const CLdrTextData& other) const { return IsEqual(other); }
      bool operator!=(const CLdrTextData& other) const { return !IsEqual(other); }

      const RoutenumFormatData& GetLLeadRoutenumFormatData() const { return m_format; }
      RoutenumFormatData& GetLLeadRoutenumFormatData() { return m_format; }
      void SetLLeadRoutenumFormatData(const RoutenumFormatData& format) { m_format.Copy(format); }
      // Entry 0 to 2 of the text order; entry 0 for any other index.
      int32_t GetLleadtxtorder(int index) const;
      // Changes nothing unless the index is 0 to 2 and the value 1 to 3.
      void SetLleadtxtorder(int index, int32_t value);

#include "entities/generated/hx_ldr_text_members.inc"

     private:
      RoutenumFormatData m_format;
    };

    // The widths of the three parts of the section text.
    class CLdrSectionData {
     public:
      CLdrSectionData() = default;
      CLdrSectionData(const CLdrSectionData& other) { Copy(other); }
      virtual ~CLdrSectionData() = default;
      CLdrSectionData& operator=(const CLdrSectionData& other) { return Copy(other); }

      void Initialize() { InitFields(); }
      void Initialize(const dw::CAttributeMap& map);
      // 3 pairs.
      void GetSubAttrib(std::vector<CKeyValue>& list) const { WriteFields(list); }
      CLdrSectionData& Copy(const CLdrSectionData& other);
      // From a drawing format: its lower leader's section widths. Any other object resets
      // them to 3, 2, 0.
      void Copy(const CHxObject* object);
      bool IsEqual(const CLdrSectionData& other) const { return EqualFields(other); }
      bool operator==(const CLdrSectionData& other) const { return IsEqual(other); }
      bool operator!=(const CLdrSectionData& other) const { return !IsEqual(other); }

#include "entities/generated/hx_ldr_section_members.inc"
    };

    CLdrLowerData() = default;
    CLdrLowerData(const CLdrLowerData& other) { Copy(other); }
    virtual ~CLdrLowerData() = default;
    CLdrLowerData& operator=(const CLdrLowerData& other) { return Copy(other); }

    void Initialize();
    // Defaults, the block's own keys, then the text and section parts from the same map.
    void Initialize(const dw::CAttributeMap& map);
    // The nine own keys, the 31 of the texts and the 3 of the section widths: 43 pairs.
    void GetSubAttrib(std::vector<CKeyValue>& list) const;
    CLdrLowerData& Copy(const CLdrLowerData& other);
    // From a drawing format: its whole lower leader block. Any other object (a band, a row, a
    // null pointer) resets the block to its defaults, so the editor never shows a stale block.
    void Copy(const CHxObject* object);
    // Every field exactly, then the texts, then the section widths.
    bool IsEqual(const CLdrLowerData& other) const;
    bool operator==(const CLdrLowerData& other) const { return IsEqual(other); }
    bool operator!=(const CLdrLowerData& other) const { return !IsEqual(other); }

    const CLdrTextData& GetLdrTextData() const { return m_text; }
    CLdrTextData& GetLdrTextData() { return m_text; }
    void SetLdrTextData(const CLdrTextData& text) { m_text.Copy(text); }
    const CLdrSectionData& GetLdrSectionData() const { return m_section; }
    CLdrSectionData& GetLdrSectionData() { return m_section; }
    void SetLdrSectionData(const CLdrSectionData& section) { m_section.Copy(section); }

#include "entities/generated/hx_ldr_lower_members.inc"

   private:
    CLdrTextData m_text;
    CLdrSectionData m_section;
  };

  CHxDrawFormdat() { Initialize(); }
  CHxDrawFormdat(const CHxDrawFormdat& other);
  // Binds the record (not null) and reads it.
  explicit CHxDrawFormdat(CDrawformdat* record);
  ~CHxDrawFormdat() override = default;
  DW_HX_OPERATORS(CHxDrawFormdat, CDrawformdat)

  // Defaults (the twelve kept members aside), both route-number formats and the lower leader
  // block at theirs, version 7.
  void Initialize() override;
  // Initialize(), the keys the map holds, the version derived from them, the lower leader block.
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // Everything of another format, its version included; any other wrapper resets this one to
  // the defaults of Initialize().
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // Order, extra word and state, then IsEqualAttribute; 0 for a wrapper that is not a format.
  int IsEqual(const CHxObject* other) const override;
  // The attributes only: neither id, record, order, extra word, state nor version.
  bool IsEqualAttribute(const CHxDrawFormdat& other) const;

  OBJECT_VERSION GetVersion() const { return m_version; }

  // Fills the format from the first "drawformdat" element of a format file and brings an older
  // format's values to their present meaning. On failure (unreadable file, no format element)
  // the object is left exactly as it was and the reader's reason is in errorText, so that a
  // caller never shows stale values as if they had been loaded. Id and bound record stay.
  bool Load(const std::wstring& path, std::wstring& errorText);
  bool Load(const std::wstring& path);
  // The up-conversion of an older format; each returns whether a value changed. The target
  // version of the first two is not looked at: they always convert to the current version.
  // With the bound record's attributes (false without a bound format record).
  bool UpConversion(OBJECT_VERSION version, bool flush);
  // With the attributes the format was read from: the generations whose marker keys the map
  // lacks; false, and no flush, when it holds them all. With flush, a change is written back
  // into the bound record.
  bool UpConversion(OBJECT_VERSION version, const dw::CAttributeMap& map, bool flush);
  // Runs the steps up to the target whose flags are set. The version itself is not raised.
  bool UpConversion(OBJECT_VERSION version, const stCONVERTINFO& info);

  const RoutenumFormatData& GetRTableRoutenumFormatData() const { return m_rtableFormat; }
  void SetRTableRoutenumFormatData(const RoutenumFormatData& format) { m_rtableFormat.Copy(format); }
  const RoutenumFormatData& GetMLeadRoutenumFormatData() const { return m_mleadFormat; }
  void SetMLeadRoutenumFormatData(const RoutenumFormatData& format) { m_mleadFormat.Copy(format); }
  const CLdrLowerData& GetLdrLowerData() const { return m_ldrLower; }
  CLdrLowerData& GetLdrLowerData() { return m_ldrLower; }
  void SetLdrLowerData(const CLdrLowerData& block) { m_ldrLower.Copy(block); }

#include "entities/generated/hx_draw_formdat_members.inc"

 private:
  // The version that the keys present in a map give.
  static OBJECT_VERSION DeriveVersion(const dw::CAttributeMap& map);

  RoutenumFormatData m_rtableFormat;
  RoutenumFormatData m_mleadFormat;
  CLdrLowerData m_ldrLower;
  OBJECT_VERSION m_version = VERSION_CURRENT;
};
