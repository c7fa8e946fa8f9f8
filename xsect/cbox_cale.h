#pragma once
// CCboxCale: the section calculator of the closed box culvert (a CSection header and a CCbox
// record). The box is three zones stacked from the invert: a bottom zone, a middle zone of
// straight walls and a top zone. Bottom and top zone are each, in this order of precedence,
// straight haunches, a shallow arch, round fillets or flat.
//
//   calcWaWp    A = (bottom zone below Y) + W (Y - g) in the middle zone;
//               in the top zone the full zone less its empty part above Y;
//               P adds the top width when the box runs full
//   calcWaToWh  walks the zones upward and solves inside the zone that holds A
//   GetNv       n = ((nb^1.5 W + ns^1.5 2H + nt^1.5 (P - 2H - W)) / P)^(2/3) once P reaches
//               the top, else ((nb^1.5 W + ns^1.5 (P - W)) / P)^(2/3)
//
// Symbols: W inner width, H inner height, Y depth, A area, P wetted perimeter; hb/ht haunch
// sizes, Rb/Rt arch radii with rises eb/et, rb/rt fillet radii; g and c the heights of the
// bottom and top zone.
#include "xsect/section_cale.h"

class CCbox;

class CCboxCale : public CSectionCale {
 public:
  CCboxCale(CSection* pSection, CCbox* pCbox);
  CCboxCale(const CCboxCale& other) = default;
  CCboxCale& operator=(const CCboxCale& other) = default;
  ~CCboxCale() override;

  double GetWidth() const;  // "cbwidth"
  void SetWidth(double value);
  double GetHeight() const;  // "cbheight"
  void SetHeight(double value);
  double GetBthickDat() const;  // "cbbthick"
  void SetBthickDat(double value);
  double GetTthickDat() const;  // "cbtthick"
  void SetTthickDat(double value);
  double GetBrad() const;  // "cbbrad": radius of an arched invert, 0 for none
  void SetBrad(double value);
  double GetTrad() const;  // "cbtrad": radius of an arched crown, 0 for none
  void SetTrad(double value);
  double GetBhunch() const;  // "cbbhunch": size of straight bottom haunches
  void SetBhunch(double value);
  double GetThunch() const;  // "cbthunch"
  void SetThunch(double value);
  double GetBhunchR() const;  // "cbbhunchr": radius of round bottom fillets
  void SetBhunchR(double value);
  double GetThunchR() const;  // "cbthunchr"
  void SetThunchR(double value);
  double GetBnv() const;  // "cbbnv": roughness of the bottom
  void SetBnv(double value);
  double GetSnv() const;  // "cbsnv": roughness of the sides
  void SetSnv(double value);
  double GetTnv() const;  // "cbtnv": roughness of the top
  void SetTnv(double value);

  // Rise of the arched invert and crown: R - sqrt(R^2 - (W/2)^2), 0 without an arch (and for
  // a radius too short to span the width).
  double getBottomRH() const;
  double getTopRH() const;

  double GetNv() const override;
  double getPipeExpDia() const override;  // diameter of the circle of the full area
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

  CCbox* shapeRecord;  // not owned
};
