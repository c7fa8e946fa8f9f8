#pragma once
// CHxProject: the typed wrapper of the project record (CProject), the settings that hold for
// the whole project: names, active web, automatic-input switches, format file names per
// disposal kind, default calculation methods and section groups, rounding switches and the
// options of the flow-calculation sheet (entities/tables/CHxProject.tsv).
//
// "prjname" is never empty: an empty name is refused by the setter, skipped when read and not
// copied. "veropara" defaults to 5.0. The sheet options accept their ranges only ("sheetstepfig"
// and "sheetgapfig" 0 and 1, though their list 2139 has three items).
//
// CHxProfileArea: one profile area of a layout group (record kind "profilearea"), a row of
// the program's grids and output dialogs. It reads the three ids but writes only the base's
// "order".
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxProject : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxProject)

 public:
  CHxProject() = default;
  CHxProject(const CHxProject& other);
  explicit CHxProject(CProject* record);
  ~CHxProject() override = default;
  DW_HX_OPERATORS(CHxProject, CProject)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;
  // Labels and value lists of the project record, including the attributes that only the
  // record keeps.
  stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) override;

#include "entities/generated/hx_project_members.inc"
};

class CHxProfileArea : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxProfileArea)

 public:
  CHxProfileArea() = default;
  // Copies the seven own members only: the copy has no record, id 0, state 0 and order 0.
  CHxProfileArea(const CHxProfileArea& other);
  // The base part (record, id, order, xdata, state) and the seven own members.
  CHxProfileArea& operator=(const CHxProfileArea& other);
  ~CHxProfileArea() override = default;

  // The seven own members; nothing of the base.
  CHxProfileArea& Copy(const CHxProfileArea& other);
  using CHxObject::Copy;

  // Reads "pareawebid", "pareastrouteid" and "pareaendrouteid" and empties both route names;
  // touches nothing else (not the base part, not "order", not its own id and order).
  void Initialize(const dw::CAttributeMap& map) override;
  using CHxObject::Initialize;

  int32_t GetID() const { return m_areaId; }
  void SetID(int32_t id) { m_areaId = id; }
  // The area's own order, apart from the base's.
  int32_t GetOrder() const { return m_areaOrder; }
  void SetOrder(int32_t order) { m_areaOrder = order; }
  int32_t GetPareawebid() const { return m_pareawebid; }
  void SetPareawebid(int32_t id) { m_pareawebid = id; }
  int32_t GetPareastrouteid() const { return m_pareastrouteid; }
  void SetPareastrouteid(int32_t id) { m_pareastrouteid = id; }
  int32_t GetPareaendrouteid() const { return m_pareaendrouteid; }
  void SetPareaendrouteid(int32_t id) { m_pareaendrouteid = id; }
  std::wstring GetPareastroute() const { return m_pareastroute; }
  void SetPareastroute(const std::wstring& name) { m_pareastroute = name; }
  std::wstring GetPareaendroute() const { return m_pareaendroute; }
  void SetPareaendroute(const std::wstring& name) { m_pareaendroute = name; }

 private:
  int32_t m_areaId = 0;
  int32_t m_areaOrder = 0;
  int32_t m_pareawebid = 0;
  int32_t m_pareastrouteid = 0;
  int32_t m_pareaendrouteid = 0;
  std::wstring m_pareastroute;
  std::wstring m_pareaendroute;
};
