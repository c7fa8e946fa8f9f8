#pragma once
// Pipe cross-sections of the section catalogue: circular pipe (CPipe, "pipe"), open box (CObox,
// "obox"), closed box (CCbox, "cbox"), U-shaped gutter (CUbox, "ubox") and egg shape (CEgg,
// "egg"). Their base CPipeSection turns each shape's own attributes into one uniform dimension
// record, tagSPEC, which the rest of the suite reads without caring about the shape.
//
// Attribute sources (a missing dimension reads as 0):
//   field             pipe           egg            cbox           obox           ubox
//   section key       pesectionkey   egsectionkey   cbsectionkey   obsectionkey   ubsectionkey
//   name              pename         egname         cbname         obname         ubname
//   second diameter   pedia2         egdia2         -              -              -
//   top width         pedia          egdia          cbwidth        obtwidth       ubtwidth
//   bottom width      pedia          egdia          cbwidth        obbwidth       ubbwidth
//   height            pedia          egdia          cbheight       obheight       ubheight
//   top thickness     pethick        egthick        cbtthick       obtthick       ubtthick
//   bottom thickness  pethick        egthick        cbbthick       obbthick       ubbthick
//   base thickness    pebase         egbase         cbbase         obbase         ubbase
// Derived: outer width = bottom width + 2 x top thickness; outer top height = height + top
// thickness; outer height = outer top height + bottom thickness.
#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>

#include "records/kinds/record_kind.h"

class CPipeSection : public CPipeObject {
 public:
  // The dimensions of a section in the catalogue's units, as stored. A dimension the shape
  // does not set keeps kNotSet (DBL_MIN, the smallest positive normal double).
  struct tagSPEC {
    static constexpr double kNotSet = DBL_MIN;

    std::wstring sectionKey;
    std::wstring name;
    uint32_t ownerId = 0;   // object id of the record that filled it; 0 when not filled
    std::wstring kindName;  // element name of the shape ("pipe", "obox", ...)
    double secondDiameter = kNotSet;
    double topWidth = kNotSet;
    double bottomWidth = kNotSet;
    double height = kNotSet;
    double outerWidth = kNotSet;      // derived
    double outerHeight = kNotSet;     // derived
    double outerTopHeight = kNotSet;  // derived: height + top thickness
    double topThickness = kNotSet;
    double bottomThickness = kNotSet;
    double baseThickness = kNotSet;
  };

  explicit CPipeSection(uint32_t id = 0) noexcept : CPipeObject(id) {}
  // Copies through Copy, the dimension record included when the source's is valid.
  CPipeSection(const CPipeSection& other);
  CPipeSection& operator=(const CPipeSection& other) {
    Copy(&other);
    return *this;
  }
  ~CPipeSection() override;

  // Makes the dimension record current: without reload a valid cached one is kept; otherwise it
  // is filled from the attributes and the outer sizes derived. False when the record has no
  // object id (the dimension record then stays, invalid).
  bool LoadSpec(bool reload);
  // A dimension record exists and was filled for this record's current id. A record without an
  // id never has a valid one: its failed load leaves owner id 0, which must not pass for a match.
  bool IsValidSpec() const noexcept {
    return m_pSpec && m_pSpec->ownerId != 0 && m_pSpec->ownerId == GetObjectId();
  }
  // The dimension record; meaningful only after a successful LoadSpec.
  const tagSPEC& GetSpec() const;
  void ClearSpec() noexcept { m_pSpec.reset(); }

  // Copies the record and then the dimension record: a copy of the source's when it is valid,
  // none otherwise.
  void Copy(const CPipeObject* source) override;

 protected:
  // Fills the dimension record from this shape's attributes; false when the record has no id.
  virtual bool LoadSpec(tagSPEC& spec) = 0;

  // The attribute names of one shape; null where the shape does not set the field.
  struct ShapeAttributes {
    const wchar_t* sectionKey;
    const wchar_t* name;
    const wchar_t* secondDiameter;
    const wchar_t* topWidth;
    const wchar_t* bottomWidth;
    const wchar_t* height;
    const wchar_t* topThickness;
    const wchar_t* bottomThickness;
    const wchar_t* baseThickness;
  };
  // The loader shared by the five shapes.
  bool LoadShape(const ShapeAttributes& names, tagSPEC& spec) const;

 private:
  std::unique_ptr<tagSPEC> m_pSpec;
};

// The five shapes. Each adds the uniform kind members and its loader.
#define DW_PIPE_SECTION_SHAPE(Cls, Kind)                            \
  class Cls : public CPipeSection {                                 \
    DW_RECORD_KIND_MEMBERS(Cls, Kind)                               \
                                                                    \
   public:                                                          \
    explicit Cls(uint32_t id = 0) noexcept : CPipeSection(id) {}    \
    Cls(const Cls& other) = default;                                \
    using CPipeSection::LoadSpec;                                   \
                                                                    \
   protected:                                                       \
    bool LoadSpec(tagSPEC& spec) override;                          \
  };

DW_PIPE_SECTION_SHAPE(CPipe, PIPE)
DW_PIPE_SECTION_SHAPE(CObox, OBOX)
DW_PIPE_SECTION_SHAPE(CCbox, CBOX)
DW_PIPE_SECTION_SHAPE(CUbox, UBOX)
DW_PIPE_SECTION_SHAPE(CEgg, EGG)

#undef DW_PIPE_SECTION_SHAPE
