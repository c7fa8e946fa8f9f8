#pragma once
// COboxCale: the section calculator of the open channel, rectangular or trapezoidal (a
// CSection header and a CObox record). A bottom zone (straight haunches, a shallow arch,
// round fillets or flat) under straight walls that lean from the bottom width to the top
// width. The channel has no top: its perimeter never includes a top width.
//
//   calcWaWp    A = (bottom zone) + wg y + k y,  P = (bottom zone) + 2 sqrt(k^2 + y^2),
//               y = Y - g, k = (Bt - wg) / 2 * y / (H - g)
//   calcWaToWh  inside the bottom zone by its own solve, above it from the trapezoid
//               y^2 - f o y + f A' = 0 (TableHeight)
//   GetNv       n = ((nb^1.5 Bb + ns^1.5 (P - Bb)) / P)^(2/3)
//
// Symbols: Bb bottom width, Bt top width, H height, Y depth, A area, P wetted perimeter,
// g height of the bottom zone and wg the channel width at its top; hb haunch size, Rb arch
// radius, rb fillet radius.
#include "xsect/section_cale.h"

class CObox;

class COboxCale : public CSectionCale {
 public:
  COboxCale(CSection* pSection, CObox* pObox);
  COboxCale(const COboxCale& other) = default;
  COboxCale& operator=(const COboxCale& other) = default;
  ~COboxCale() override;

  double GetTwidth() const;  // "obtwidth"
  void SetTwidth(double value);
  double GetBwidth() const;  // "obbwidth"
  void SetBwidth(double value);
  double GetHeight() const;  // "obheight"
  void SetHeight(double value);
  double GetBthickDat() const;  // "obbthick"
  void SetBthickDat(double value);
  double GetTthickDat() const;  // "obtthick"
  void SetTthickDat(double value);
  double GetBrad() const;  // "obbrad": radius of an arched invert, 0 for none
  void SetBrad(double value);
  double GetBhunch() const;  // "obbhunch": size of straight bottom haunches
  void SetBhunch(double value);
  double GetBhunchR() const;  // "obbhunchr": radius of round bottom fillets
  void SetBhunchR(double value);
  double GetBnv() const;  // "obbnv"
  void SetBnv(double value);
  double GetSnv() const;  // "obsnv"
  void SetSnv(double value);

  // Rise of the arched invert over the bottom width; 0 without an arch.
  double getBottomRH() const;

  double GetNv() const override;
  double getPipeExpDia() const override;
  double getInnerHeight() const override;
  double getInnerTopWidth() const override;
  double getBThick() const override;
  double getTThick() const override;

  using CSectionCale::IsLegalInputData;
  bool IsLegalInputData(std::wstring& text) const override;
  int32_t calcWaWp(double* area, double* perimeter, double depth) const override;
  int32_t calcWaToWh(double* depth, double area) const override;

 protected:
  CPipeObject* GetShapeObject() const override;
  const tagSHAPEKEYS& GetShapeKeys() const override;

  CObox* shapeRecord;  // not owned
};
