#pragma once
// The flow-report layouts and their parts:
//
//  - CHxSheetArang: the wrapper of one layout record ("sheetarang"): name, cover sheet, report
//    options and extraction filter, a copy of the project wrapper, and the list of its sheet
//    areas. Initialize() resets the table's members but keeps the base part (order, xdata,
//    state), so reading a record without "order" keeps the order the layout had. The project
//    and the area list are neither written nor compared. The area list borrows its areas:
//    copies share them, and only ClearSheetAreaList frees them, so exactly one of the layouts
//    that list them may clear it.
//  - CHxSheetArea: one range of routes of a web in a layout, filled by the caller.
//  - CHxSheetfig: the output digit settings of the report: the record and its digit items.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "entities/method/hx_calc.h"
#include "entities/network/hx_project.h"
#include "records/kinds/record_classes.h"

class CHxSheetArea : public dw::CObject {
  DW_DECLARE_DYNAMIC(CHxSheetArea)

 public:
  CHxSheetArea() = default;
  CHxSheetArea(const CHxSheetArea& other) = default;
  CHxSheetArea& operator=(const CHxSheetArea& other) = default;
  ~CHxSheetArea() override = default;

  void Initialize() { *this = CHxSheetArea(); }
  CHxSheetArea& Copy(const CHxSheetArea& other) { return *this = other; }

  int32_t GetID() const { return m_areaId; }
  void SetID(int32_t id) { m_areaId = id; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  int32_t GetSareawebid() const { return m_sareawebid; }
  void SetSareawebid(int32_t id) { m_sareawebid = id; }
  int32_t GetSareastrouteid() const { return m_sareastrouteid; }
  void SetSareastrouteid(int32_t id) { m_sareastrouteid = id; }
  int32_t GetSareaendrouteid() const { return m_sareaendrouteid; }
  void SetSareaendrouteid(int32_t id) { m_sareaendrouteid = id; }
  std::wstring GetSareastroute() const { return m_sareastroute; }
  void SetSareastroute(std::wstring text) { m_sareastroute = std::move(text); }
  std::wstring GetSareaendroute() const { return m_sareaendroute; }
  void SetSareaendroute(std::wstring text) { m_sareaendroute = std::move(text); }
  int32_t GetExData() const { return m_exData; }
  void SetExData(int32_t value) { m_exData = value; }

 private:
  int32_t m_areaId = 0;
  int32_t m_order = 0;
  int32_t m_sareawebid = 0;
  int32_t m_sareastrouteid = 0;
  int32_t m_sareaendrouteid = 0;
  std::wstring m_sareastroute;
  std::wstring m_sareaendroute;
  int32_t m_exData = 0;
};

using CHxSheetAreaList = std::list<CHxSheetArea*>;

class CHxSheetArang : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxSheetArang)

 public:
  CHxSheetArang() { Initialize(); }
  CHxSheetArang(const CHxSheetArang& other);
  explicit CHxSheetArang(CSheetarang* record);
  // Frees the list's links, not the areas.
  ~CHxSheetArang() override = default;
  DW_HX_OPERATORS(CHxSheetArang, CSheetarang)

  // The table's members to their defaults; order, xdata, state, project and areas stay.
  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // The base part from any wrapper; the members, the project and the area list only from a
  // layout.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;

  const CHxProject& GetProject() const { return m_project; }
  CHxProject& GetProject() { return m_project; }
  void SetProject(const CHxProject& project) { m_project.Copy(static_cast<const CHxObject*>(&project)); }
  const CHxSheetAreaList& GetSheetAreaList() const { return m_areas; }
  CHxSheetAreaList& GetSheetAreaList() { return m_areas; }
  // The list holds the given areas, shared with the given list.
  void SetSheetAreaList(const CHxSheetAreaList& areas) { m_areas = areas; }
  // Frees every area of the list and empties it.
  void ClearSheetAreaList();

#include "entities/generated/hx_sheet_arang_members.inc"

 private:
  CHxProject m_project;
  CHxSheetAreaList m_areas;  // borrowed until ClearSheetAreaList
};

class CHxSheetfig : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxSheetfig)

 public:
  CHxSheetfig() = default;
  // The base part is not copied; the record and the items are.
  CHxSheetfig(const CHxSheetfig& other) : CHxObject(), m_record(other.m_record), m_items(other.m_items) {}
  CHxSheetfig& operator=(const CHxSheetfig& other);
  ~CHxSheetfig() override = default;

  CSheetfig* GetObjectW() const { return m_record; }
  void SetObject(CSheetfig* record) { m_record = record; }
  std::vector<CHxCmnFig>& GetvecFig() { return m_items; }
  const std::vector<CHxCmnFig>& GetvecFig() const { return m_items; }

 private:
  CSheetfig* m_record = nullptr;  // not owned
  std::vector<CHxCmnFig> m_items;
};
