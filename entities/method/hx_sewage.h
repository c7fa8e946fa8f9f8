#pragma once
// The sanitary flow methods: the base CHxSv with its three kinds CHxSvperarea ("svperarea"),
// CHxSvperpopula ("svperpopula") and CHxSvyokohama ("svyokohama"); the rural community method
// CHxRural ("rural"); and the coefficient set CHxRatioset ("ratioset") they refer to by number.
//
// Copying and comparing check the other wrapper's class: a copy from another kind takes only
// the method part it shares, and wrappers of two kinds are never equal. The per-person flows
// compare within 1e-10; the coefficient set's factors exactly.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/method/hx_calc.h"

class CHxSv : public CHxCalc {
  DW_DECLARE_DYNAMIC(CHxSv)

 public:
  ~CHxSv() override = default;

  // The method part cleared and the coefficient-set number 0.
  void Initialize() override;
  using CHxCalc::Initialize;
  // The method part from any method; the number only from a sanitary method.
  void Copy(const CHxObject* other) override;
  using CHxCalc::Copy;
  int IsEqual(const CHxObject* other) const override;

#include "entities/generated/hx_sv_members.inc"

 protected:
  CHxSv() = default;
  CHxSv(const CHxSv& other);
  // Binds and reads only "order".
  explicit CHxSv(CPipeObject* record);
};

class CHxSvperarea : public CHxSv {
  DW_HX_KIND_DECLARATIONS(CHxSvperarea, CSvperarea, CHxSv)
#include "entities/generated/hx_svperarea_members.inc"
};

class CHxSvperpopula : public CHxSv {
  DW_HX_KIND_DECLARATIONS(CHxSvperpopula, CSvperpopula, CHxSv)
#include "entities/generated/hx_svperpopula_members.inc"
};

class CHxSvyokohama : public CHxSv {
  DW_HX_KIND_DECLARATIONS(CHxSvyokohama, CSvyokohama, CHxSv)
#include "entities/generated/hx_svyokohama_members.inc"
};

class CHxRural : public CHxCalc {
  DW_HX_KIND_DECLARATIONS(CHxRural, CRural, CHxCalc)
#include "entities/generated/hx_rural_members.inc"
};

class CHxRatioset : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxRatioset)

 public:
  CHxRatioset() = default;
  CHxRatioset(const CHxRatioset& other);
  explicit CHxRatioset(CRaitoSet* record);
  ~CHxRatioset() override = default;
  DW_HX_OPERATORS(CHxRatioset, CRaitoSet)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base part from any wrapper; the members only from a coefficient set.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;

#include "entities/generated/hx_ratioset_members.inc"
};
