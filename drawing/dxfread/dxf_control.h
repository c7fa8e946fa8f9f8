#pragma once
// CDxfControl: reads the small DXF files that drawing formats and section records name (marks
// at ground-level change points and in band cells, section marks, whole figures inserted at a
// page position) and turns them into drawing entities placed at a point, scaled and turned.
//
// It reads the text styles of the TABLES section and the entities LINE, ARC, CIRCLE, SOLID,
// POLYLINE (with VERTEX and SEQEND) and TEXT of the ENTITIES section; every other entity is
// passed over. The "$ACADVER" of the header picks the encoding: code page 932 up to AC1020,
// UTF-8 from AC1021 on (code page 932 when there is none). Files are only read.
//
// Use: construct on the stack, LoadDxfFile, and only when that returns true ConvertToEntities;
// then destroy. A file that can't be opened, has no SECTION, ends inside the TABLES section or
// an entity, or has no "EOF" marker gives false and leaves no object to convert.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "drawing/entities/ent_base.h"
#include "drawing/entities/font_dat.h"
#include "drawing/entities/transform.h"

class CDxfControl;
class CProfileEntBase;

using DxfEntityArray = std::vector<std::unique_ptr<CProfileEntBase>>;

// The largest magnitude of a figure's coordinate, size or angle, in the file's units.
inline constexpr double kDxfFigureLimit = 1e9;

// One entity read from the file: layer, line type name, DXF colour number and line weight
// (hundredths of a millimetre), and the entity's own groups.
class CDxfObject : public dw::CObject {
  DW_DECLARE_DYNAMIC(CDxfObject)

 public:
  explicit CDxfObject(CDxfControl* reader) : m_reader(reader) {}
  ~CDxfObject() override = default;

  // The groups every kind shares: 6 line type, 8 layer, 62 colour, 370 line weight.
  virtual bool SetCommonAttribute(int code, const wchar_t* value);
  // Reads groups up to the next code-0 group (true) or the end of the file (false).
  virtual bool Read() = 0;
  virtual bool ConvertToEntity(DxfEntityArray& entities, const matrix& m, double scale, double angleDegrees) = 0;
  // Line type, colour, line weight and layer for the screen and every output format.
  virtual bool ApplyPenAttributes(CProfileEntBase* entity) const;
  // Whether every coordinate, size and angle read lies within kDxfFigureLimit: a figure beyond it
  // would overflow once placed and scaled on a drawing, and the file is refused.
  virtual bool InRange() const { return true; }

  const std::wstring& GetLayer() const { return m_layer; }
  const std::wstring& GetLineTypeName() const { return m_lineType; }
  int GetColour() const { return m_colour; }
  int GetLineWeight() const { return m_lineWeight; }

 protected:
  CDxfControl* m_reader;
  std::wstring m_layer = L"0";
  std::wstring m_lineType = L"Continuous";
  int m_colour = 7;
  int m_lineWeight = 0;
};

class CDxfLine : public CDxfObject {
 public:
  using CDxfObject::CDxfObject;
  bool Read() override;
  bool InRange() const override;
  bool ConvertToEntity(DxfEntityArray& entities, const matrix& m, double scale, double angleDegrees) override;

  position m_st, m_end;
};

// ARC and CIRCLE; angles in radians (a circle keeps 0 to 6.283185308).
class CDxfArc : public CDxfObject {
 public:
  using CDxfObject::CDxfObject;
  bool Read() override;
  bool InRange() const override;
  bool ConvertToEntity(DxfEntityArray& entities, const matrix& m, double scale, double angleDegrees) override;

  position m_centre;
  double m_radius = 0;
  double m_start = 0;
  double m_end = 6.283185308;
};

class CDxfVertex : public CDxfObject {
 public:
  using CDxfObject::CDxfObject;
  bool Read() override;
  bool ConvertToEntity(DxfEntityArray&, const matrix&, double, double) override { return true; }
  // The centre of the arc that this vertex's bulge draws to the next vertex.
  position GetBulgeCentre(const CDxfVertex& next) const;

  position m_point;
  double m_bulge = 0;
  int m_flags = 0;
};

class CDxfPolyLine : public CDxfObject {
 public:
  using CDxfObject::CDxfObject;
  // 370 and 40 (the default start width, in tenths) only raise the line weight.
  bool SetCommonAttribute(int code, const wchar_t* value) override;
  bool Read() override;
  bool InRange() const override;
  bool ConvertToEntity(DxfEntityArray& entities, const matrix& m, double scale, double angleDegrees) override;

  int m_flags = 0;
  std::vector<std::unique_ptr<CDxfVertex>> m_vertices;
};

class CDxfText : public CDxfObject {
 public:
  using CDxfObject::CDxfObject;
  bool Read() override;
  bool InRange() const override;
  bool ConvertToEntity(DxfEntityArray&, const matrix&, double, double) override { return false; }
  bool ConvertToEntity(DxfEntityArray& entities, CProfileFontDat font, const matrix& m, double scale,
                       double angleDegrees) const;

  position m_point;
  std::wstring m_text;
  double m_height = 0;
  double m_rotation = 0;  // degrees
  double m_widthFactor = 1.0;
  std::wstring m_style;
  bool m_trueType = false;
};

// A filled four-cornered area, drawn as its outline.
class CDxfSolid : public CDxfObject {
 public:
  using CDxfObject::CDxfObject;
  bool Read() override;
  bool InRange() const override;
  bool ConvertToEntity(DxfEntityArray& entities, const matrix& m, double, double) override;

  position m_corners[4];
};

class CDxfControl {
 public:
  CDxfControl() = default;
  CDxfControl(const CDxfControl&) = delete;
  CDxfControl& operator=(const CDxfControl&) = delete;
  virtual ~CDxfControl() = default;

  bool LoadDxfFile(const wchar_t* path);
  // Appends the entities of every object read, scaled, turned counter-clockwise by the angle
  // (degrees) and moved to (x, y); texts take a copy of the font. Returns true.
  bool ConvertToEntities(DxfEntityArray& entities, const CProfileFontDat& font, double x, double y, double scale,
                         double angleDegrees) const;

  int GetVersion() const { return m_version; }
  int GetObjectCount() const { return static_cast<int>(m_objects.size()); }
  const CDxfObject* GetObject(int index) const { return m_objects.at(static_cast<size_t>(index)).get(); }

  // ---- reading, for the objects
  // One line of at most 511 characters without its line break (a longer line continues as
  // the next); false with an empty text at the end of the file.
  bool ReadLine(std::wstring& line);
  // A pushed-back pair, or the next two lines.
  bool ReadPair(std::wstring& code, std::wstring& value);
  // ReadPair with the code as a number (its leading integer, 0 when none); a code-0 pair is
  // pushed back so that the caller sees it next.
  bool ReadGroup(int& code, std::wstring& value);
  // Reads pairs up to one whose code and value equal these (blanks before the code and after
  // the value ignored, any case).
  bool FindPair(const wchar_t* code, const wchar_t* value);
  void PushBack(const std::wstring& code, const std::wstring& value);

  // The leading number of a group value, 0 when there is none (or it is not finite).
  static double ToDouble(const std::wstring& value);
  static int ToInt(const std::wstring& value);

 private:
  bool Open(const std::wstring& path, bool utf8);
  void Close();
  bool ReadTables();
  bool ReadSections(const std::wstring& path);
  bool ReadEntities();

  std::wstring m_text;  // the open file's decoded content
  size_t m_cursor = 0;
  bool m_open = false;
  std::vector<std::unique_ptr<CDxfObject>> m_objects;
  std::vector<std::wstring> m_trueTypeStyles;
  bool m_pushed = false;
  std::wstring m_pushedCode, m_pushedValue;
  int m_version = 0;
};
