#pragma once
// CEggCale: the section calculator of the egg-shaped section (a CSection header and a CEgg
// record). The standard egg of height H = 3a and width 2a: an invert circle of radius a/2
// (depth 0 to a/5), two side arcs of radius 3a (a/5 to 2a) and a crown semicircle of radius
// a (2a to 3a). Area and perimeter of each zone are closed forms (CSectionCale::EggA1..EggP3,
// egg_cale.cpp); the depth of an area is a Newton solve in the zone that holds it.
//
// Symbols: H inner height ("egdia"), a = H / 3, Y depth, A area, P wetted perimeter,
// n roughness ("egnv").
#include "xsect/section_cale.h"

class CEgg;

class CEggCale : public CSectionCale {
 public:
  CEggCale(CSection* pSection, CEgg* pEgg);
  CEggCale(const CEggCale& other) = default;
  CEggCale& operator=(const CEggCale& other) = default;
  ~CEggCale() override;

  double GetDia() const;  // "egdia": the inner height
  void SetDia(double value);
  double GetThickDat() const;  // "egthick"
  void SetThickDat(double value);
  double GetEnv() const;  // "egnv"
  void SetEnv(double value);

  double GetNv() const override;
  double getPipeExpDia() const override;  // stored "egdia2"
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

  CEgg* shapeRecord;  // not owned
};
