#pragma once
// The abstract drawable of the double-precision family: a bounding box and a colour, and the
// operations every entity (line, four-cornered polygon, text) provides. The intersection tests
// of the family report an eIntersectStatus and append crossing points to a list.
#include <memory>
#include <vector>

#include "base/app/runtime_class.h"
#include "base/geometry/zud_extents.h"
#include "platform/device/gdi_types.h"

class ZUDEntity : public dw::CObject {
 public:
  enum eIntersectStatus {
    eNoIntersect = 0,  // nothing crosses and the tested object is not inside
    eInside = 1,       // the tested object lies wholly inside; no points are returned
    eCrossing = 2,     // one or more crossing points were appended
  };

  // Extents (0, 0)-(0, 0), colour 0.
  virtual void Initialize();
  virtual void Move(double dx, double dy) = 0;
  // Turns the entity by `angle` radians counter-clockwise about `centre`.
  virtual void Rotate(double angle, const ZUDPoint& centre) = 0;
  // A new default object of the same class, owned by the caller (not a copy).
  virtual std::unique_ptr<ZUDEntity> CreateZUDEntity() const = 0;
  // Copies extents and colour; the classes below copy their own fields when `src` is of their
  // class. Returns this.
  virtual ZUDEntity* Copy(const ZUDEntity* src);
  // Extents within 1e-5 and identical colours; the classes below add their own fields and
  // are unequal to an object of another class.
  virtual bool IsEqual(const ZUDEntity* other) const;
  virtual bool IsInside(const ZUDExtents& box) const = 0;
  virtual void UpdateExtents() = 0;
  virtual void Draw(dw::CDC* dc, double scale) const = 0;

  const ZUDExtents& GetExtents() const { return m_extents; }
  void SetExtents(const ZUDExtents& extents) { m_extents = extents; }
  dw::COLORREF GetColor() const { return m_colour; }
  void SetColor(dw::COLORREF colour) { m_colour = colour; }

 protected:
  ZUDEntity() = default;
  explicit ZUDEntity(const ZUDEntity* src);
  ZUDEntity(const ZUDEntity& other) = default;
  ZUDEntity& operator=(const ZUDEntity& other) = default;

 public:
  // Public, so that the owners of the lists of sides (unique pointers) can delete them.
  ~ZUDEntity() override = default;

 private:
  ZUDExtents m_extents;
  dw::COLORREF m_colour = 0;
};
