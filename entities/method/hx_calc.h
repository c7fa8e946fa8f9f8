#pragma once
// The base of the flow-calculation method wrappers, CHxCalc, the combined method CHxCombi
// ("combi"), and the small value classes of the calculation and digit-setting dialogs:
// CHxCmnFig (one digit item), CHxCalcFig (the calculation digits), CHxDrawfig (the profile
// digits), CHxAidData (one row of auxiliary values) and CHxChikamai (an underground facility
// with its intersection point).
//
// CHxCalc itself writes only "order": the method kinds store the name under keys of their own,
// and the data record, type and define are the caller's (set after reading, never stored). The
// data record takes part in copies and comparisons as a pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "entities/network/hx_points.h"
#include "records/kinds/record_classes.h"

class CHxCalc : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxCalc)

 public:
  CHxCalc() = default;
  CHxCalc(const CHxCalc& other);
  // Binds and reads "order"; data, type and define stay 0 for the caller to set.
  explicit CHxCalc(CPipeObject* record);
  ~CHxCalc() override = default;
  DW_HX_OPERATORS(CHxCalc, CPipeObject)

  // Base part cleared, data null, name empty, type and define 0.
  void Initialize() override;
  using CHxObject::Initialize;
  // The base part, then name, type, define and data; a wrapper of another family gives only
  // its base part.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  // Base part, name (case-sensitive), type, define and the data pointer; 0 for a wrapper that
  // is no method.
  int IsEqual(const CHxObject* other) const override;

  CPipeObject* GetData() const { return m_data; }
  void SetData(CPipeObject* data) { m_data = data; }

#include "entities/generated/hx_calc_members.inc"

 protected:
  // The CHxCalc part of the other (which must be a method wrapper) and its base part.
  void CopyCalc(const CHxCalc& other);
  bool EqualCalc(const CHxCalc& other) const;

 private:
  CPipeObject* m_data = nullptr;  // not owned
};

class CHxCombi : public CHxCalc {
  DW_DECLARE_DYNAMIC(CHxCombi)

 public:
  CHxCombi() = default;
  CHxCombi(const CHxCombi& other);
  explicit CHxCombi(CCombi* record);
  ~CHxCombi() override = default;
  DW_HX_OPERATORS(CHxCombi, CCombi)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The method part from any method; both names only from a combined method.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;

#include "entities/generated/hx_combi_members.inc"
};

// One digit-setting item: the label's string id and text, the number of digits and the
// rounding mode.
class CHxCmnFig {
 public:
  CHxCmnFig() = default;
  CHxCmnFig(const CHxCmnFig& other) = default;
  CHxCmnFig& operator=(const CHxCmnFig& other) = default;
  virtual ~CHxCmnFig() = default;

  int32_t GetResourceID() const { return m_resourceId; }
  void SetResourceID(int32_t id) { m_resourceId = id; }
  std::wstring GetContents() const { return m_contents; }
  void SetContents(std::wstring contents) { m_contents = std::move(contents); }
  int32_t GetFig() const { return m_fig; }
  void SetFig(int32_t fig) { m_fig = fig; }
  int32_t GetStoe() const { return m_stoe; }
  void SetStoe(int32_t stoe) { m_stoe = stoe; }

  bool operator==(const CHxCmnFig& other) const = default;

 private:
  int32_t m_resourceId = 0;
  std::wstring m_contents;
  int32_t m_fig = 0;
  int32_t m_stoe = 0;
};

// The calculation digits of a network ("calcfig"), filled by the caller item by item.
class CHxCalcFig : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxCalcFig)

 public:
  CHxCalcFig() = default;
  // The base part, the record, every item and both numbers.
  CHxCalcFig(const CHxCalcFig& other) = default;
  // The virtual base copy, then the record, the items and both numbers.
  CHxCalcFig& operator=(const CHxCalcFig& other);
  ~CHxCalcFig() override = default;

  CCalcfig* GetObjectW() const { return m_record; }
  void SetObject(CCalcfig* record) { m_record = record; }
  std::vector<CHxCmnFig>& GetvecFig() { return m_items; }
  const std::vector<CHxCmnFig>& GetvecFig() const { return m_items; }
  int32_t GetCfslfig() const { return m_cfslfig; }
  void SetCfslfig(int32_t value) { m_cfslfig = value; }
  int32_t GetCfslmode() const { return m_cfslmode; }
  void SetCfslmode(int32_t value) { m_cfslmode = value; }

 private:
  CCalcfig* m_record = nullptr;  // not owned
  std::vector<CHxCmnFig> m_items;
  int32_t m_cfslfig = 0;
  int32_t m_cfslmode = 0;
};

// The digit settings of a network's longitudinal section ("drawfig").
class CHxDrawfig : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxDrawfig)

 public:
  CHxDrawfig() = default;
  // The base part is not copied: the copy is a fresh wrapper over the same record and items.
  CHxDrawfig(const CHxDrawfig& other);
  // The virtual base copy, then the record and the items.
  CHxDrawfig& operator=(const CHxDrawfig& other);
  ~CHxDrawfig() override = default;

  CDrawfig* GetObjectW() const { return m_record; }
  void SetObject(CDrawfig* record) { m_record = record; }
  std::vector<CHxCmnFig>& GetvecFig() { return m_items; }
  const std::vector<CHxCmnFig>& GetvecFig() const { return m_items; }

 private:
  CDrawfig* m_record = nullptr;  // not owned
  std::vector<CHxCmnFig> m_items;
};

// One row of auxiliary values of the calculation dialogs.
class CHxAidData : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxAidData)

 public:
  CHxAidData() = default;
  CHxAidData(const CHxAidData& other) = default;
  // Only the five values: the target keeps its record, id, order, xdata and state.
  void operator=(const CHxAidData& other);
  ~CHxAidData() override = default;

  bool GetAidFlag() const { return m_aidFlag; }
  void SetAidFlag(bool value) { m_aidFlag = value; }
  bool GetAidInAreaFlag() const { return m_aidInAreaFlag; }
  void SetAidInAreaFlag(bool value) { m_aidInAreaFlag = value; }
  double GetAidFai() const { return m_aidFai; }
  void SetAidFai(double value) { m_aidFai = value; }
  double GetAidQr() const { return m_aidQr; }
  void SetAidQr(double value) { m_aidQr = value; }
  double GetAidArea() const { return m_aidArea; }
  void SetAidArea(double value) { m_aidArea = value; }

 private:
  bool m_aidFlag = false;
  bool m_aidInAreaFlag = false;
  double m_aidFai = 0.0;
  double m_aidQr = 0.0;
  double m_aidArea = 0.0;
};

// An underground facility together with the point where it crosses a span.
class CHxChikamai : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxChikamai)

 public:
  CHxChikamai() = default;
  // The base part and both held wrappers.
  CHxChikamai(const CHxChikamai& other);
  // Both held wrappers; the base part stays.
  const CHxChikamai& operator=(const CHxChikamai& other);
  void Copy(const CHxChikamai& other);
  using CHxObject::Copy;
  ~CHxChikamai() override = default;

  // The point from the first map, the facility from the second.
  void Initialize(const dw::CAttributeMap& intPos, const dw::CAttributeMap& inters);
  using CHxObject::Initialize;

  CHxIntPos GetIntPos() const { return m_intPos; }
  CHxInters GetInters() const { return m_inters; }
  // The intersection point's first object id ("obj1id").
  int32_t GetRouteid() const { return m_intPos.GetObj1id(); }
  int SetRouteid(int32_t id);

 private:
  CHxIntPos m_intPos;
  CHxInters m_inters;
};

// ---- the method kinds ----------------------------------------------------------------------

// The declarations of a method kind over Base: the kind's own members are copied and compared
// only between wrappers of that very kind (a copy from another method takes the part they
// share), so a wrapper of a sibling kind is never read past its end.
#define DW_HX_KIND_DECLARATIONS(Cls, Record, Base)                \
  DW_DECLARE_DYNAMIC(Cls)                                         \
                                                                  \
 public:                                                          \
  Cls() = default;                                                \
  Cls(const Cls& other);                                          \
  explicit Cls(Record* record);                                   \
  ~Cls() override = default;                                      \
  DW_HX_OPERATORS(Cls, Record)                                    \
                                                                  \
  void Initialize() override;                                     \
  void Initialize(const dw::CAttributeMap& map) override;         \
  void GetSubAttrib(std::vector<CKeyValue>& list) const override; \
  void Copy(const CHxObject* other) override;                     \
  using CHxObject::Copy;                                          \
  int IsEqual(const CHxObject* other) const override;

// Their definitions, in the kinds' source files.
#define DW_HX_KIND_DEFINITIONS(Cls, Record, Base)                                                   \
  Cls::Cls(const Cls& other) : Base() { Cls::Copy(static_cast<const CHxObject*>(&other)); }       \
  Cls::Cls(Record* record) : Base() { CHxObject::Copy(static_cast<CPipeObject*>(record)); }      \
  void Cls::Initialize() {                                                                        \
    Base::Initialize();                                                                           \
    InitFields();                                                                                 \
  }                                                                                               \
  void Cls::Initialize(const dw::CAttributeMap& map) {                                            \
    Initialize();                                                                                 \
    ReadOrder(map);                                                                               \
    ReadFields(map);                                                                              \
  }                                                                                               \
  void Cls::GetSubAttrib(std::vector<CKeyValue>& list) const {                                    \
    CHxObject::GetSubAttrib(list);                                                                \
    WriteFields(list);                                                                            \
  }                                                                                               \
  void Cls::Copy(const CHxObject* other) {                                                        \
    Base::Copy(other);                                                                            \
    const Cls* same = dynamic_cast<const Cls*>(other);                                            \
    if (same && same != this) CopyFields(*same);                                                  \
  }                                                                                               \
  int Cls::IsEqual(const CHxObject* other) const {                                                \
    const Cls* same = dynamic_cast<const Cls*>(other);                                            \
    return same && Base::IsEqual(other) && EqualFields(*same) ? 1 : 0;                            \
  }

