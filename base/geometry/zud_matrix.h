#pragma once
// A 3 x 3 affine matrix in the row-vector convention: a point (x, y) is transformed as the row
// [x y 1] times the matrix, so row 2 holds the translation and column 2 the projective part.
#include "base/app/runtime_class.h"

class ZUDMatrix : public dw::CObject {
  DW_DECLARE_DYNCREATE(ZUDMatrix)

 public:
  static const int ROWNUM = 3;
  static const int COLNUM = 3;

  ZUDMatrix() { Initialize(); }
  ZUDMatrix(const ZUDMatrix& other) = default;
  ~ZUDMatrix() override = default;

  // Row and column 0 to 2; other indexes are a caller error and are not checked.
  double GetElement(int row, int col) const { return m_[row][col]; }
  void SetElement(int row, int col, double value) { m_[row][col] = value; }

  // The identity.
  void Initialize();
  const ZUDMatrix& Copy(const ZUDMatrix& other);
  ZUDMatrix& operator=(const ZUDMatrix& other) = default;

  // All nine elements within 1e-5.
  bool IsEqual(const ZUDMatrix& other) const;
  bool operator==(const ZUDMatrix& other) const { return IsEqual(other); }
  bool operator!=(const ZUDMatrix& other) const { return !IsEqual(other); }

  // These write only the elements they name and keep every other: build a pure translation,
  // scale or rotation on a fresh matrix and combine them with operator*.
  void SetMoveMatrix(double dx, double dy);       // (2,0), (2,1)
  void SetScaleMatrix(double sx, double sy);      // (0,0), (1,1)
  void SetScaleMatrix(double s) { SetScaleMatrix(s, s); }
  void SetRotateMatrix(double angle);             // the upper-left 2 x 2, counter-clockwise

  // Inverts the affine part in place; a matrix whose determinant is within 1e-5 of zero is
  // left as it is. Column 2 is not touched.
  void SetInverse();

  // this x m.
  ZUDMatrix operator*(const ZUDMatrix& m) const;

 private:
  double m_[ROWNUM][COLNUM];
};
