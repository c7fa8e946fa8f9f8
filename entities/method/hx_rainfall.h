#pragma once
// The rainfall-flow methods and their rows.
//
//  - Rows stored as records of their own that name their method: CHxQrArea (their base: the
//    owner's name and an area), CHxQrAreasupve ("areasupve", an assumed velocity per
//    accumulated area), CHxQrrivertime ("qrrivertime", a concentration time per drainage area)
//    and CHxQrmultidat ("qrmultidat", the method a combined method applies up to an area).
//  - CHxQrmulti ("qrmulti"): the combined method, which holds its rows.
//  - CHxRyutatu: how a method finds its concentration time, held by every method of CHxQr.
//  - CHxQr and its kinds CHxQrrational, CHxQrexperiment, CHxQrline, CHxQrriver.
//
// Row lists are held by value and copied element by element; they are no attributes of the
// method's record: reading a record leaves them empty, writing never lists them. Doubles
// compare within 1e-10, except the rational formula's rainfall frequency p ("qrrfallp"),
// which compares exactly. Mode values outside their range (arrival time 0..4, assumed-velocity
// mode 0..1, route-velocity mode 0..2, time unit 0..1, rational variant 0..2) are refused by
// the setters, ignored when read from a record and not taken by a copy.
//
// "qrrivertime" and "qrmultidat" rows never read "order" from their record, so writing one
// back gives order 0 unless the caller sets it; re-reading such a row keeps its own time or
// applied method name where the record lacks the key.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/method/hx_calc.h"

class CHxQrArea : public CHxCalc {
  DW_DECLARE_DYNAMIC(CHxQrArea)

 public:
  CHxQrArea() = default;
  CHxQrArea(const CHxQrArea& other);
  explicit CHxQrArea(CPipeObject* record);
  ~CHxQrArea() override = default;

  // The method part cleared and the area 0.
  void Initialize() override;
  using CHxCalc::Initialize;
  void Copy(const CHxObject* other) override;
  using CHxCalc::Copy;
  int IsEqual(const CHxObject* other) const override;

#include "entities/generated/hx_qr_area_members.inc"
};

class CHxQrAreasupve : public CHxQrArea {
  DW_HX_KIND_DECLARATIONS(CHxQrAreasupve, CAreasupve, CHxQrArea)
#include "entities/generated/hx_qr_areasupve_members.inc"
};

class CHxQrrivertime : public CHxQrArea {
  DW_HX_KIND_DECLARATIONS(CHxQrrivertime, CQrrivertime, CHxQrArea)
#include "entities/generated/hx_qrrivertime_members.inc"
};

class CHxQrmultidat : public CHxQrArea {
  DW_HX_KIND_DECLARATIONS(CHxQrmultidat, CQrmultidat, CHxQrArea)
#include "entities/generated/hx_qrmultidat_members.inc"
};

class CHxQrmulti : public CHxCalc {
  DW_HX_KIND_DECLARATIONS(CHxQrmulti, CQrmulti, CHxCalc)

  // The caller's array becomes a copy of the rows, and the other way round.
  void GetQrmultidat(std::vector<CHxQrmultidat>& rows) const { rows = m_rows; }
  void SetQrmultidat(const std::vector<CHxQrmultidat>& rows) { m_rows = rows; }

#include "entities/generated/hx_qrmulti_members.inc"

 private:
  std::vector<CHxQrmultidat> m_rows;
};

class CHxRyutatu : public dw::CObject {
  DW_DECLARE_DYNAMIC(CHxRyutatu)

 public:
  CHxRyutatu() = default;
  CHxRyutatu(const CHxRyutatu& other) { Copy(other); }
  CHxRyutatu& operator=(const CHxRyutatu& other) {
    Copy(other);
    return *this;
  }
  ~CHxRyutatu() override = default;

  // Every number 0 and no area rows.
  void Initialize();
  // Each mode only when it lies in its range, the other numbers and the rows as they are.
  void Copy(const CHxRyutatu& other);
  int IsEqual(const CHxRyutatu& other) const;
  int operator==(const CHxRyutatu& other) const { return IsEqual(other); }
  int operator!=(const CHxRyutatu& other) const { return IsEqual(other) ? 0 : 1; }

  void GetAreasupve(std::vector<CHxQrAreasupve>& rows) const { rows = m_areasupve; }
  void SetAreasupve(const std::vector<CHxQrAreasupve>& rows) { m_areasupve = rows; }

#include "entities/generated/hx_ryutatu_members.inc"

 private:
  std::vector<CHxQrAreasupve> m_areasupve;
};

class CHxQr : public CHxCalc {
  DW_DECLARE_DYNAMIC(CHxQr)

 public:
  ~CHxQr() override = default;

  // The method part, the number and the arrival data cleared.
  void Initialize() override;
  using CHxCalc::Initialize;
  // The method part from any method; the number and the arrival data only from a rainfall one.
  void Copy(const CHxObject* other) override;
  using CHxCalc::Copy;
  int IsEqual(const CHxObject* other) const override;

  int32_t GetArrtime() const { return m_ryutatu.GetArrtime(); }
  int SetArrtime(int32_t value) { return m_ryutatu.SetArrtime(value); }
  double GetTimein() const { return m_ryutatu.GetTimein(); }
  int SetTimein(double value) { return m_ryutatu.SetTimein(value); }
  int32_t GetSupvemode() const { return m_ryutatu.GetSupvemode(); }
  int SetSupvemode(int32_t value) { return m_ryutatu.SetSupvemode(value); }
  double GetSupvemain() const { return m_ryutatu.GetSupvemain(); }
  int SetSupvemain(double value) { return m_ryutatu.SetSupvemain(value); }
  double GetSupvesub() const { return m_ryutatu.GetSupvesub(); }
  int SetSupvesub(double value) { return m_ryutatu.SetSupvesub(value); }
  int32_t GetRouteVemode() const { return m_ryutatu.GetRouteVemode(); }
  int SetRouteVemode(int32_t value) { return m_ryutatu.SetRouteVemode(value); }
  CHxRyutatu GetRyutatu() const { return m_ryutatu; }
  int SetRyutatu(const CHxRyutatu& ryutatu) {
    m_ryutatu.Copy(ryutatu);
    return 1;
  }
  void GetAreasupve(std::vector<CHxQrAreasupve>& rows) const { m_ryutatu.GetAreasupve(rows); }
  void SetAreasupve(const std::vector<CHxQrAreasupve>& rows) { m_ryutatu.SetAreasupve(rows); }

#include "entities/generated/hx_qr_members.inc"

 protected:
  CHxQr() = default;
  CHxQr(const CHxQr& other);
  // Binds and reads only "order".
  explicit CHxQr(CPipeObject* record);

 private:
  CHxRyutatu m_ryutatu;
};

class CHxQrrational : public CHxQr {
  DW_HX_KIND_DECLARATIONS(CHxQrrational, CQrrational, CHxQr)
#include "entities/generated/hx_qrrational_members.inc"
};

class CHxQrexperiment : public CHxQr {
  DW_HX_KIND_DECLARATIONS(CHxQrexperiment, CQrexperiment, CHxQr)
#include "entities/generated/hx_qrexperiment_members.inc"
};

class CHxQrline : public CHxQr {
  DW_HX_KIND_DECLARATIONS(CHxQrline, CQrline, CHxQr)
#include "entities/generated/hx_qrline_members.inc"
};

class CHxQrriver : public CHxQr {
  DW_HX_KIND_DECLARATIONS(CHxQrriver, CQrriver, CHxQr)

  void GetQrrivertime(std::vector<CHxQrrivertime>& rows) const { rows = m_rivertime; }
  void SetQrrivertime(const std::vector<CHxQrrivertime>& rows) { m_rivertime = rows; }

#include "entities/generated/hx_qrriver_members.inc"

 private:
  std::vector<CHxQrrivertime> m_rivertime;
};
