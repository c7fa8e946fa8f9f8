#pragma once
// CHxNode: the typed wrapper of a node record (CNode), a manhole point of the network with its
// manhole type, number, depths, ground levels, coordinates and water diversion
// (entities/tables/CHxNode.tsv). "ndtype" takes 0 (new) and 1 (existing), "divno" 0 to 2
// (normal, priority flow, other); doubles compare within 1e-5.
//
// CHxManhole: one row of the manhole catalogue (CManHole) for the manhole dialogs and grids
// (entities/tables/CHxManhole.tsv). It reads the catalogue record's attributes but is not
// written back through the wrapper mechanism: its GetSubAttrib and Flush are the base's
// ("order" only).
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxNode : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxNode)

 public:
  CHxNode() = default;
  CHxNode(const CHxNode& other);
  explicit CHxNode(CNode* record);
  ~CHxNode() override = default;
  DW_HX_OPERATORS(CHxNode, CNode)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;
  stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) override;

  // The node-type text (list 2006: new, existing), loaded on the first call in the language of
  // that call; dw::CInvalidArgException outside the list.
  static std::wstring GetNdtypeString(int32_t index);

#include "entities/generated/hx_node_members.inc"
};

class CHxManhole : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxManhole)

 public:
  CHxManhole() = default;
  // The base part starts empty; every own member is copied, the record pointer included.
  CHxManhole(const CHxManhole& other);
  ~CHxManhole() override = default;
  // Copies every own member except the record pointer, which the target keeps (the program sets
  // it for a row that is to become a new catalogue row); the base part is not touched.
  void operator=(const CHxManhole& other);

  // Stores the "mh" keys the map holds; the others keep their values (nothing is reset first,
  // "order" is not read). "mhfaiflg" and "mhdepflg" are 1 for any value other than 0.
  void Initialize(const dw::CAttributeMap& map) override;
  using CHxObject::Initialize;

  int32_t GetManHoleObjectID() const { return m_manholeObjectId; }
  void SetManHoleObjectID(int32_t id) { m_manholeObjectId = id; }
  CManHole* GetManHoleObject() const { return m_manholeObject; }
  void SetManHoleObject(CManHole* record) { m_manholeObject = record; }
  // The row's input order, apart from the base's.
  int32_t GetOrder() const { return m_rowOrder; }
  void SetOrder(int32_t order) { m_rowOrder = order; }

#include "entities/generated/hx_manhole_members.inc"

 private:
  // Every own member but the record pointer.
  void CopyRow(const CHxManhole& other);

  int32_t m_manholeObjectId = 0;
  CManHole* m_manholeObject = nullptr;  // not owned
  int32_t m_rowOrder = 0;
};
