#pragma once
// Small holders of span and route data that their users fill and write back themselves:
//
//  - CHxSpdxfin: one figure inserted along a span ("spdxfin"); a new one has scale 1 and span
//    number 1.
//  - CHxSubnum: a route record with its number and sub-number texts.
//  - CSpanDivData (automatic span division), CSubSectData (drop pipes) and CStairsData (stair
//    drops) with the rows CSpanDivDataRec and CSubSectDataRec. A container's list borrows its
//    rows: copies share them, and destroying a container leaves them alive.
//
// Copy-constructing CSpanDivData or CSubSectData starts a fresh base part; assigning one takes
// the source's. CStairsData does the opposite.
#include <cstdint>
#include <list>
#include <string>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxSpdxfin : public CHxObject {
 public:
  CHxSpdxfin() = default;
  CHxSpdxfin(const CHxSpdxfin& other) = default;
  CHxSpdxfin& operator=(const CHxSpdxfin& other);
  ~CHxSpdxfin() override = default;

#include "entities/generated/hx_spdxfin_members.inc"
};

class CHxSubnum : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxSubnum)

 public:
  CHxSubnum() = default;
  CHxSubnum(const CHxSubnum& other) = default;
  CHxSubnum& operator=(const CHxSubnum& other);
  ~CHxSubnum() override = default;

  CRoute* GetObjectW() const { return m_route; }
  void SetObject(CRoute* route) { m_route = route; }
  // Its own order, apart from the base's.
  int32_t GetOrder() const { return m_subOrder; }
  void SetOrder(int32_t order) { m_subOrder = order; }
  std::wstring GetRoutenum() const { return m_routenum; }
  void SetRoutenum(std::wstring text) { m_routenum = std::move(text); }
  std::wstring GetSubnum() const { return m_subnum; }
  void SetSubnum(std::wstring text) { m_subnum = std::move(text); }

 private:
  CRoute* m_route = nullptr;  // not owned
  int32_t m_subOrder = 0;
  std::wstring m_routenum;
  std::wstring m_subnum;
};

class CSpanDivDataRec {
 public:
  CSpanDivDataRec() = default;
  CSpanDivDataRec(const CSpanDivDataRec& other) = default;
  CSpanDivDataRec& operator=(const CSpanDivDataRec& other) = default;
  virtual ~CSpanDivDataRec() = default;

  int32_t GetID() { return m_rowId; }
  void SetID(int32_t id) { m_rowId = id; }
  CDivideSpanRec* GetDivideSpanRecObject() { return m_record; }
  void SetDivideSpanRecObject(CDivideSpanRec* record) { m_record = record; }
  double GetPipeDiameter() { return m_pipeDiameter; }
  void SetPipeDiameter(double value) { m_pipeDiameter = value; }
  double GetMaxInterval() { return m_maxInterval; }
  void SetMaxInterval(double value) { m_maxInterval = value; }

 private:
  int32_t m_rowId = 0;
  CDivideSpanRec* m_record = nullptr;  // not owned
  double m_pipeDiameter = 0.0;
  double m_maxInterval = 0.0;
};

class CSubSectDataRec {
 public:
  CSubSectDataRec() = default;
  CSubSectDataRec(const CSubSectDataRec& other) = default;
  CSubSectDataRec& operator=(const CSubSectDataRec& other) = default;
  virtual ~CSubSectDataRec() = default;

  int32_t GetID() { return m_rowId; }
  void SetID(int32_t id) { m_rowId = id; }
  CSubSecRec* GetSubSecRecObject() { return m_record; }
  void SetSubSecRecObject(CSubSecRec* record) { m_record = record; }
  double GetPipeDiameter() { return m_pipeDiameter; }
  void SetPipeDiameter(double value) { m_pipeDiameter = value; }
  double GetSubPipeDiameter() { return m_subPipeDiameter; }
  void SetSubPipeDiameter(double value) { m_subPipeDiameter = value; }

 private:
  int32_t m_rowId = 0;
  CSubSecRec* m_record = nullptr;  // not owned
  double m_pipeDiameter = 0.0;
  double m_subPipeDiameter = 0.0;
};

// A flag, a value and (for the first two) the borrowed rows.
template <class Row>
class CHxRowContainer : public CHxObject {
 public:
  CHxRowContainer() = default;
  CHxRowContainer(const CHxRowContainer& other) : CHxObject(), m_flag(other.m_flag), m_value(other.m_value), m_rows(other.m_rows) {}
  CHxRowContainer& operator=(const CHxRowContainer& other) {
    if (this == &other) return *this;
    Copy(static_cast<const CHxObject*>(&other));
    m_flag = other.m_flag;
    m_value = other.m_value;
    m_rows = other.m_rows;
    return *this;
  }
  ~CHxRowContainer() override = default;

  std::list<Row*>& GetData() { return m_rows; }

 protected:
  bool m_flag = false;
  double m_value = 0.0;
  std::list<Row*> m_rows;  // borrowed
};

class CSpanDivData : public CHxRowContainer<CSpanDivDataRec> {
  DW_DECLARE_DYNAMIC(CSpanDivData)

 public:
  bool GetSpanDivFlag() { return m_flag; }
  void SetSpanDivFlag(bool flag) { m_flag = flag; }
  double GetMaxInterval() { return m_value; }
  void SetMaxInterval(double value) { m_value = value; }
};

class CSubSectData : public CHxRowContainer<CSubSectDataRec> {
  DW_DECLARE_DYNAMIC(CSubSectData)

 public:
  bool GetSubSectFlag() { return m_flag; }
  void SetSubSectFlag(bool flag) { m_flag = flag; }
  double GetSubSectDiameter() { return m_value; }
  void SetSubSectDiameter(double value) { m_value = value; }
};

class CStairsData : public CHxObject {
  DW_DECLARE_DYNAMIC(CStairsData)

 public:
  CStairsData() = default;
  CStairsData(const CStairsData& other) = default;
  // The flag and the step only; the target keeps its base part.
  void operator=(const CStairsData& other) {
    m_flag = other.m_flag;
    m_maxStep = other.m_maxStep;
  }
  ~CStairsData() override = default;

  bool GetStairsFlag() { return m_flag; }
  void SetStairsFlag(bool flag) { m_flag = flag; }
  double GetMaxStep() { return m_maxStep; }
  void SetMaxStep(double value) { m_maxStep = value; }

 private:
  bool m_flag = false;
  double m_maxStep = 0.0;
};
