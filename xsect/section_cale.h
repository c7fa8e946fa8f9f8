#pragma once
// CSectionCale: the calculator of one catalogue cross-section, a section header (CSection) and
// one shape record. The five shape classes (pipe_cale.h, cbox_cale.h, obox_cale.h, ubox_cale.h,
// egg_cale.h) implement the geometry; this base holds what every shape shares.
//
// Primary functions
//   calcWaWp      A and P of one barrel at depth Y
//   calcWaToWh    Y at which the barrels carry A
//   calcWaToWp    P of one barrel at the depth that carries A
//   getFullWh     design full-flow depth (gap and water-depth ratio cap it)
//   VelocityM     Manning:  V = R^(2/3) * sqrt(I) / n
//   VelocityK     Kutter:   V = sqrt(R*I) * (1/n + c) / (1 + n*c/sqrt(R)),  c = 23 + 0.00155/I
//   calcRevVelocityM / calcRevVelocityK   gradient I that gives a velocity V
//
// Symbols
//   Y depth, A water area, P wetted perimeter, R hydraulic radius A/P, I gradient (a ratio),
//   n roughness coefficient, V mean velocity; lengths in metres, areas in square metres.
//
// Result codes (int32_t, named below): calcWaWp, calcWaToWh and calcWaToWp give kCaleDone (0),
// kCaleOutOfSection (-1) for a depth outside the section, kCaleNotFormed (1) for geometry that
// cannot be formed and kCaleNotConverged (3) when the Newton solver did not converge. The
// gradient operations and the building blocks give kSolveDone (1) or kSolveFailed (0).
//
// A calculator caches nothing: every getter reads the record when it is called and every
// setter writes the record at once (doubles with 13 decimals). The records are not owned and
// must outlive the calculator; copies share them.
#include <cstdint>
#include <string>

#include "records/base/attribute_name.h"

class CPipeObject;
class CSection;

class CSectionCale {
 public:
  // f(v) and df(v) of the Newton solver; v[0] is the value sought, v[1] and v[2] parameters.
  typedef double (*NEWTONFUNC)(const double* v);

  // Results of calcWaWp, calcWaToWh and calcWaToWp.
  static constexpr int32_t kCaleDone = 0;
  static constexpr int32_t kCaleOutOfSection = -1;  // the depth lies outside the section
  static constexpr int32_t kCaleNotFormed = 1;      // the dimensions form no section
  static constexpr int32_t kCaleNotConverged = 3;   // the Newton solver did not converge
  // Results of calcRevVelocityM/K, calcCirclePart, calcHunchPart and calcNewton.
  static constexpr int32_t kSolveFailed = 0;
  static constexpr int32_t kSolveDone = 1;

  explicit CSectionCale(CSection* pSection);
  CSectionCale(const CSectionCale& other) = default;
  CSectionCale& operator=(const CSectionCale& other) = default;
  virtual ~CSectionCale();

  // Header attributes: design water-depth ratio in percent ("sewdepth"), gap between design
  // water level and crown ("segap"), standard, minimum and maximum velocity.
  double GetWdepth() const;
  void SetWdepth(double value);
  double GetGap() const;
  void SetGap(double value);
  double GetStdV() const;
  void SetStdV(double value);
  double GetMinV() const;
  void SetMinV(double value);
  double GetMaxV() const;
  void SetMaxV(double value);

  // Roughness coefficient n of the section (composite for boxes and gutters).
  virtual double GetNv() const = 0;

  // Stored values of the shape record (keys: the shape's prefix and the suffix in brackets).
  virtual int32_t GetRate() const;           // [rate] number of barrels side by side
  virtual double GetWaMng() const;           // [wamng] area at the design depth, Manning
  virtual double GetWpMng() const;           // [wpmng] wetted perimeter there, Manning
  virtual double GetNewMarginMng() const;    // [newmarginmng]
  virtual double GetOldMarginMng() const;    // [oldmarginmng]
  virtual double GetStdSlantMng() const;     // [stdslantmng] gradient for the standard velocity
  virtual double GetMinSlantMng() const;     // [minslantmng]
  virtual double GetMaxSlantMng() const;     // [maxslantmng]
  virtual double GetWaKtr() const;           // [waktr] the same for the Kutter formula
  virtual double GetWpKtr() const;           // [wpktr]
  virtual double GetNewMarginKtr() const;    // [newmarginktr]
  virtual double GetOldMarginKtr() const;    // [oldmarginktr]
  virtual double GetStdSlantKtr() const;     // [stdslantktr]
  virtual double GetMinSlantKtr() const;     // [minslantktr]
  virtual double GetMaxSlantKtr() const;     // [maxslantktr]

  virtual double getPipeExpDia() const = 0;  // equivalent diameter
  virtual double getInnerHeight() const = 0;
  virtual double getInnerTopWidth() const = 0;
  virtual double getBThick() const = 0;
  virtual double getTThick() const = 0;
  virtual double getBase() const;            // [base] stored base dimension

  // Flow area of all barrels: GetRate() x the stored area.
  virtual double getWaForQuMng() const;
  virtual double getWaForQuKtr() const;

  // Checks the dimensions; on failure the text receives the worded reason.
  virtual bool IsLegalInputData() const;
  virtual bool IsLegalInputData(std::wstring& text) const = 0;

  // Design full-flow depth: min(H - gap, H * ratio / 100), never below 0.
  virtual double getFullWh() const;

  virtual int32_t calcWaWp(double* area, double* perimeter, double depth) const = 0;

  // Mean velocities from the stored areas and perimeters. A stored area, perimeter or n below
  // 1e-10, or a gradient that is not positive, gives 0 (there is no flow to speak of).
  virtual double VelocityK(double gradient) const;
  virtual double VelocityM(double gradient) const;

  virtual int32_t calcRevVelocityK(double* gradient, double velocity) const;
  virtual int32_t calcRevVelocityM(double* gradient, double velocity) const;

  virtual int32_t calcWaToWh(double* depth, double area) const = 0;
  virtual int32_t calcWaToWp(double* perimeter, double area) const;

  // Writers of the stored values (same keys as the getters).
  void SetRate(int32_t value);
  void SetWaMng(double value);
  void SetWpMng(double value);
  void SetStdSlantMng(double value);
  void SetMinSlantMng(double value);
  void SetMaxSlantMng(double value);
  void SetWaKtr(double value);
  void SetWpKtr(double value);
  void SetStdSlantKtr(double value);
  void SetMinSlantKtr(double value);
  void SetMaxSlantKtr(double value);

  // Building blocks shared by the shapes (section_geometry.cpp).
  // Circular segment of `radius` filled to `depth`: area and arc; 1 on success, 0 (both 0)
  // for a radius of 1e-10 or less or a depth of 2r + 1e-10 or more.
  static int32_t calcCirclePart(double* area, double* arc, double radius, double depth);
  // Width at height y of a wall running from `bottom` at 0 to `top` at `height`.
  static double TableDivideLen(double bottom, double top, double height, double y);
  // Corner zone of straight haunches of size `haunch` filled to `depth`; 1 on success.
  static int32_t calcHunchPart(double* area, double* perimeter, double bottom, double top, double height,
                               double haunch, double depth);
  // Height over a base line of width `width` that holds `area` in a trapezoid of `factor`.
  static double TableHeight(double area, double width, double factor);
  // Newton solve of f(x) = *target for x[0]; 1 on success with the solution in x[0].
  static int32_t calcNewton(NEWTONFUNC f, NEWTONFUNC df, double* x, const double* target, const double* tolerance,
                            int32_t maxIterations);
  static double CircleAS(const double* v);
  static double CircleASD(const double* v);
  static double UBottomS(const double* v);
  static double UBottomSD(const double* v);
  // Egg zones, v = [h, a] with a a third of the egg's height (egg_cale.cpp).
  static double EggA1(const double* v);
  static double EggA1D(const double* v);
  static double EggA2(const double* v);
  static double EggA2D(const double* v);
  static double EggA3(const double* v);
  static double EggA3D(const double* v);
  static double EggP1(const double* v);
  static double EggP2(const double* v);
  static double EggP3(const double* v);

  // Attribute names of a shape's stored values (its two-letter prefix and the suffix), as
  // handles: the geometry reads them hundreds of times a span.
  struct tagSHAPEKEYS {
    dw::CAttributeName rate;
    dw::CAttributeName wamng;
    dw::CAttributeName wpmng;
    dw::CAttributeName newmarginmng;
    dw::CAttributeName oldmarginmng;
    dw::CAttributeName stdslantmng;
    dw::CAttributeName minslantmng;
    dw::CAttributeName maxslantmng;
    dw::CAttributeName waktr;
    dw::CAttributeName wpktr;
    dw::CAttributeName newmarginktr;
    dw::CAttributeName oldmarginktr;
    dw::CAttributeName stdslantktr;
    dw::CAttributeName minslantktr;
    dw::CAttributeName maxslantktr;
    dw::CAttributeName base;
  };

  // Round fillets at the foot of two straight walls leaning from `bottom` width at the invert
  // to `top` width at `height`: the wall angle, the height of the fillet zone and the flat
  // between the fillets.
  struct tagWALLFILLET {
    double alpha;
    double zoneHeight;
    double flat;
  };
  static tagWALLFILLET WallFillet(double bottom, double top, double height, double radius);

 protected:
  virtual CPipeObject* GetShapeObject() const = 0;
  virtual const tagSHAPEKEYS& GetShapeKeys() const = 0;

  // Reads a double of the shape record (0 when missing) and writes one with 13 decimals.
  double ReadShape(dw::CAttributeName key) const;
  void WriteShape(dw::CAttributeName key, double value);

  // Fills the text with template `templateId` naming item `itemId`; returns false.
  static bool SetIllegal(std::wstring& text, uint32_t itemId, uint32_t templateId);

  // Depth at which a circle of `radius` holds `area` (Newton on the central angle, start pi);
  // false when the solver fails.
  static bool SolveCircleDepth(double* depth, double area, double radius);
  // Depth at which a bottom of two round fillets of `radius` and a flat of width `flat` holds
  // `area` (Newton with UBottomS, start radius / 2); false when the solver fails.
  static bool SolveFilletDepth(double* depth, double area, double radius, double flat);

  // Composite roughness ((sum of n_i^1.5 * P_i) / P)^(2/3); 0 when the weighted sum is not
  // positive.
  static double CompositeNv(double weightedSum, double perimeter);

  CSection* section;  // not owned
};
