#pragma once
// CPipeCale: the section calculator of the circular pipe (a CSection header and a CPipe
// record). One circular segment gives A and P; the depth of an area is a Newton solve on the
// central angle.
//
//   calcWaWp    A = r^2 (theta - sin theta) / 2, P = r theta, theta = 2 acos((r - Y) / r);
//               full: A = pi r^2, P = 2 pi r (pi to nine decimals)
//   calcWaToWh  theta - sin theta = 2 A / r^2, Y = r - r cos(theta / 2)
//
// Symbols: D inner diameter ("pedia"), r = D / 2, Y depth, A area, P wetted perimeter,
// n roughness ("penv").
#include "xsect/section_cale.h"

class CPipe;

class CPipeCale : public CSectionCale {
 public:
  CPipeCale(CSection* pSection, CPipe* pPipe);
  CPipeCale(const CPipeCale& other) = default;
  CPipeCale& operator=(const CPipeCale& other) = default;
  ~CPipeCale() override;

  double GetDia() const;  // "pedia"
  void SetDia(double value);
  double GetThickDat() const;  // "pethick"
  void SetThickDat(double value);
  double GetEnv() const;  // "penv"
  void SetEnv(double value);

  double GetNv() const override;
  double getPipeExpDia() const override;  // stored "pedia2"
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

  CPipe* shapeRecord;  // not owned
};
