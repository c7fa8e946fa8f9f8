#pragma once
// The wrappers of the objects at a point of a route or span (tables in entities/tables/):
// ground-level change points (CHxGlChange, "glchange"), underground facilities crossing the
// pipes (CHxInters, "inters"), their intersection points with a span (CHxIntPos, "intpos"),
// house connections (CHxLateral, "lateral") and house-connection units (CHxLaunit, "launit").
//
// The route id of a ground-level change point and of a house connection, and the two object ids
// of an intersection, are the record's start-tag references: a map reads them like attributes,
// binding to a record takes the record's fields, Flush writes the fields and never lists them.
// Codes outside their range are refused by the setters (0 to N compares unsigned, so negative
// codes fail too; span numbers must not be negative), kept at the default when read and at the
// target's value when copied. Doubles compare exactly. A stored code outside its value list
// makes the display raise dw::CInvalidArgException; the pane catches it.
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

#define DW_HX_POINT_DECLARATIONS(Cls, Record)                                                  \
  DW_DECLARE_DYNAMIC(Cls)                                                                      \
                                                                                               \
 public:                                                                                       \
  Cls() = default;                                                                             \
  Cls(const Cls& other);                                                                       \
  explicit Cls(Record* record);                                                                \
  ~Cls() override = default;                                                                   \
  DW_HX_OPERATORS(Cls, Record)                                                                 \
                                                                                               \
  void Initialize() override;                                                                  \
  void Initialize(const dw::CAttributeMap& map) override;                                      \
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;                              \
  /* The base part from any wrapper; the members only from one of this class. */               \
  void Copy(const CHxObject* other) override;                                                  \
  using CHxObject::Copy;                                                                       \
  int IsEqual(const CHxObject* other) const override;

// Flush and the binding Copy of a class with start-tag references; a record of another class
// is read without them and never written.
#define DW_HX_POINT_REFERENCES                                                                 \
  void Flush(CPipeObject* record) const override;                                              \
  void Copy(CPipeObject* record) override;

#define DW_HX_POINT_DISPLAY \
  stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) override;

class CHxGlChange : public CHxObject {
  DW_HX_POINT_DECLARATIONS(CHxGlChange, CGlChange)
  DW_HX_POINT_REFERENCES
  DW_HX_POINT_DISPLAY
  // Lists 2013 (planned, existing, both) and 2014 (covering, elevation).
  static std::wstring GetGltypeString(int32_t index);
  static std::wstring GetGlhilevelString(int32_t index);
#include "entities/generated/hx_gl_change_members.inc"
};

class CHxInters : public CHxObject {
  DW_HX_POINT_DECLARATIONS(CHxInters, CInters)
  DW_HX_POINT_DISPLAY
  // Lists 2007 (facility types), 2008 (shapes) and 2010 (height references).
  static std::wstring GetIttypeString(int32_t index);
  static std::wstring GetShapeString(int32_t index);
  static std::wstring GetIthilevelString(int32_t index);
#include "entities/generated/hx_inters_members.inc"
};

class CHxIntPos : public CHxObject {
  DW_HX_POINT_DECLARATIONS(CHxIntPos, CIntPos)
  DW_HX_POINT_REFERENCES
  DW_HX_POINT_DISPLAY
  // Lists 2010 (height references) and 2011 (reference standards).
  static std::wstring GetIphilevelString(int32_t index);
  static std::wstring GetDefbaseString(int32_t index);
#include "entities/generated/hx_int_pos_members.inc"
};

class CHxLateral : public CHxObject {
  DW_HX_POINT_DECLARATIONS(CHxLateral, CLateral)
  DW_HX_POINT_REFERENCES
  DW_HX_POINT_DISPLAY
  // List 2012 (height references of a house connection).
  static std::wstring GetLahilevelString(int32_t index);
#include "entities/generated/hx_lateral_members.inc"
};

class CHxLaunit : public CHxObject {
  DW_HX_POINT_DECLARATIONS(CHxLaunit, CLaunit)
  // X, Y and Z into coord[0..2].
  void GetCoord(double coord[3]) const {
    coord[0] = m_cx;
    coord[1] = m_cy;
    coord[2] = m_cz;
  }
  int SetCoord(const double coord[3]) {
    m_cx = coord[0];
    m_cy = coord[1];
    m_cz = coord[2];
    return 1;
  }
#include "entities/generated/hx_launit_members.inc"
};
