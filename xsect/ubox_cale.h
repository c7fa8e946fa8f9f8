#pragma once
// CUboxCale: the section calculator of the U-shaped gutter (a CSection header and a CUbox
// record): a trapezoid, wider at the top, whose two bottom corners may be rounded by fillets
// of one radius. An open shape: its perimeter never includes a top width.
//
//   calcWaWp    sharp corners: A = (b(Y) + Bb) Y / 2, P = 2 sqrt(((b(Y) - Bb)/2)^2 + Y^2) + Bb;
//               fillets: A = a(r, m) + w m (m = min(Y, e)) plus the trapezoid above e
//   calcWaToWh  the fillet solve (UBottomS) inside the fillet zone, the trapezoid root above it
//   GetNv       n = ((nb^1.5 Bb + ns^1.5 (P - Bb)) / P)^(2/3)
//
// Symbols: Bb bottom width, Bt top width, H height, Y depth, A area, P wetted perimeter;
// r fillet radius, alpha the wall angle, e the fillet zone height, w the flat between the
// fillets, b(y) the width at height y.
#include "xsect/section_cale.h"

class CUbox;

class CUboxCale : public CSectionCale {
 public:
  CUboxCale(CSection* pSection, CUbox* pUbox);
  CUboxCale(const CUboxCale& other) = default;
  CUboxCale& operator=(const CUboxCale& other) = default;
  ~CUboxCale() override;

  double GetTwidth() const;  // "ubtwidth"
  void SetTwidth(double value);
  double GetBwidth() const;  // "ubbwidth"
  void SetBwidth(double value);
  double GetHeight() const;  // "ubheight"
  void SetHeight(double value);
  double GetBthickDat() const;  // "ubbthick"
  void SetBthickDat(double value);
  double GetTthickDat() const;  // "ubtthick"
  void SetTthickDat(double value);
  double GetBhunchR() const;  // "ubbhunchr": radius of the round bottom fillets, 0 for sharp
  void SetBhunchR(double value);
  double GetBnv() const;  // "ubbnv"
  void SetBnv(double value);
  double GetSnv() const;  // "ubsnv"
  void SetSnv(double value);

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

  CUbox* shapeRecord;  // not owned
};
