#pragma once
// Macro arguments: which object a resolver works on, and what it needs besides the store (the
// drawing and calculation settings, the ini path of the point notes). The span, node, section
// and page-layout forms add the facts the record alone does not give: how a span is drawn and
// its neighbours, whether a node is the flow end, the cross-section of a span, the layouts.
//
// The store, the settings and the layouts belong to the caller and must outlive the argument;
// only the cross-section record of a section argument is the argument's own.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "base/app/value_holder.h"
#include "records/base/object_types.h"
#include "records/kinds/record_classes.h"

class CObjectManager;

class XRCMacroArgPipeObject : public XRCArgHeader {
  DW_DECLARE_DYNAMIC(XRCMacroArgPipeObject)

 public:
  XRCMacroArgPipeObject() = default;
  XRCMacroArgPipeObject(const XRCMacroArgPipeObject& other);
  XRCMacroArgPipeObject& operator=(const XRCMacroArgPipeObject& other);
  ~XRCMacroArgPipeObject() override;

  // Header fields always; the common fields when the source is a pipe-object argument. A null
  // source changes nothing.
  void Copy(const XRCArgHeader* source) override;
  XRCArgHeader* Clone() const override;
  // The stored record the argument names, by its kind (0 project: the first project whatever
  // the id; 1 node ... 52 drawing format); null for id 0, another kind or a missing record.
  virtual const CPipeObject* GetPipeObject(const CObjectManager* manager) const;

  const CObjectManager* GetObjMan() const { return m_objMan; }
  void SetObjMan(const CObjectManager* manager) { m_objMan = manager; }
  const CDrawfig* GetDrawfig() const { return m_drawfig; }
  void SetDrawfig(const CDrawfig* drawfig) { m_drawfig = drawfig; }
  const CCalcfig* GetCalcfig() const { return m_calcfig; }
  void SetCalcfig(const CCalcfig* calcfig) { m_calcfig = calcfig; }
  objectdata::OBJECTTYPE GetPipeObjectType() const { return m_objectType; }
  void SetPipeObjectType(objectdata::OBJECTTYPE type) { m_objectType = type; }
  uint32_t GetPipeObjectId() const { return m_objectId; }
  void SetPipeObjectId(uint32_t id) { m_objectId = id; }
  std::wstring GetInifilePath() const { return m_iniPath; }
  void SetInifilePath(const std::wstring& path) { m_iniPath = path; }

 protected:
  // The subclasses' start: the common fields of any argument; a source of another kind gives
  // the subclass's kind and id 0.
  XRCMacroArgPipeObject(const XRCMacroArgPipeObject* source, objectdata::OBJECTTYPE ownType);
  explicit XRCMacroArgPipeObject(objectdata::OBJECTTYPE ownType) : m_objectType(ownType) {}

 private:
  const CObjectManager* m_objMan = nullptr;
  const CDrawfig* m_drawfig = nullptr;
  const CCalcfig* m_calcfig = nullptr;
  objectdata::OBJECTTYPE m_objectType = objectdata::NOTYPE;
  uint32_t m_objectId = 0;
  std::wstring m_iniPath;
};

class XRCMacroArgSpan : public XRCMacroArgPipeObject {
  DW_DECLARE_DYNAMIC(XRCMacroArgSpan)

 public:
  XRCMacroArgSpan();
  explicit XRCMacroArgSpan(const XRCMacroArgPipeObject* source);
  XRCMacroArgSpan(const XRCMacroArgSpan& other);
  XRCMacroArgSpan& operator=(const XRCMacroArgSpan& other);
  ~XRCMacroArgSpan() override;

  void Copy(const XRCArgHeader* source) override;
  XRCArgHeader* Clone() const override;
  // The stored span with the object id, whatever the kind says.
  const CPipeObject* GetPipeObject(const CObjectManager* manager) const override;

  // Fills the inflowing spans with the lowest and highest lower invert (earlier span on
  // equal values), the drawn one (the lowest, unless the caller set one) and the span below,
  // from the store. Leaves the fields as they are when the span or its web can't be found;
  // with nothing flowing in, only the span below is filled.
  void SetUpperAndLowerSpanId();

  int32_t GetDir() const { return m_dir; }
  void SetDir(int32_t dir) { m_dir = dir; }
  uint32_t GetSubSpanId() const { return m_subSpanId; }
  void SetSubSpanId(uint32_t id) { m_subSpanId = id; }
  uint32_t GetUpperMinSpanId() const { return m_upperMinSpanId; }
  void SetUpperMinSpanId(uint32_t id) { m_upperMinSpanId = id; }
  uint32_t GetUpperMaxSpanId() const { return m_upperMaxSpanId; }
  void SetUpperMaxSpanId(uint32_t id) { m_upperMaxSpanId = id; }
  uint32_t GetUpperDrwSpanId() const { return m_upperDrwSpanId; }
  void SetUpperDrwSpanId(uint32_t id) { m_upperDrwSpanId = id; }
  uint32_t GetLowerSpanId() const { return m_lowerSpanId; }
  void SetLowerSpanId(uint32_t id) { m_lowerSpanId = id; }

 private:
  int32_t m_dir = 0;
  uint32_t m_subSpanId = 0;
  uint32_t m_upperMinSpanId = 0;
  uint32_t m_upperMaxSpanId = 0;
  uint32_t m_upperDrwSpanId = 0;
  uint32_t m_lowerSpanId = 0;
};

class XRCMacroArgNode : public XRCMacroArgPipeObject {
  DW_DECLARE_DYNAMIC(XRCMacroArgNode)

 public:
  XRCMacroArgNode();
  explicit XRCMacroArgNode(const XRCMacroArgPipeObject* source);
  XRCMacroArgNode(const XRCMacroArgNode& other);
  XRCMacroArgNode& operator=(const XRCMacroArgNode& other);
  ~XRCMacroArgNode() override;

  void Copy(const XRCArgHeader* source) override;
  XRCArgHeader* Clone() const override;
  // The stored node with the object id.
  const CPipeObject* GetPipeObject(const CObjectManager* manager) const override;

  // The span the node is shown with: the one leaving it downstream.
  uint32_t GetLowerSpanId() const { return m_lowerSpanId; }
  void SetLowerSpanId(uint32_t id) { m_lowerSpanId = id; }
  // True when the node is its web's flow end.
  bool IsFlowend() const { return m_flowEnd; }
  void SetFlowendFlag(bool flowEnd) { m_flowEnd = flowEnd; }

 private:
  uint32_t m_lowerSpanId = 0;
  bool m_flowEnd = false;
};

class XRCMacroArgSection : public XRCMacroArgPipeObject {
  DW_DECLARE_DYNAMIC(XRCMacroArgSection)

 public:
  XRCMacroArgSection();
  explicit XRCMacroArgSection(const XRCMacroArgPipeObject* source);
  XRCMacroArgSection(const XRCMacroArgSection& other);
  XRCMacroArgSection& operator=(const XRCMacroArgSection& other);
  ~XRCMacroArgSection() override;

  // A section source's cross-section record is duplicated: each argument owns its own.
  void Copy(const XRCArgHeader* source) override;
  XRCArgHeader* Clone() const override;
  // The stored section record (kind 6) with the object id.
  const CPipeObject* GetPipeObject(const CObjectManager* manager) const override;

  uint32_t GetSpanId() const { return m_spanId; }
  void SetSpanId(uint32_t id) { m_spanId = id; }
  const std::wstring& GetSecname() const { return m_secName; }
  void SetSecname(const std::wstring& name) { m_secName = name; }
  const CPipeSection* GetPipeSection() const { return m_section.get(); }
  // Takes the record over (the argument frees it); the record held before is freed.
  void SetPipeSection(const CPipeSection* section);
  objectdata::OBJECTTYPE GetPipeSectionType() const { return m_sectionType; }
  void SetPipeSectionType(objectdata::OBJECTTYPE type) { m_sectionType = type; }
  // The id of the cross-section record held, 0 when none.
  uint32_t GetKandanmenId() const;
  // Its dimensions; only while a record is held (check GetKandanmenId or GetPipeSection).
  const CPipeSection::tagSPEC& GetSpec() const;

 private:
  uint32_t m_spanId = 0;
  std::wstring m_secName;
  std::unique_ptr<CPipeSection> m_section;
  objectdata::OBJECTTYPE m_sectionType = objectdata::NOTYPE;
};

class XRCMacroArgProfilelayout : public XRCMacroArgPipeObject {
  DW_DECLARE_DYNAMIC(XRCMacroArgProfilelayout)

 public:
  using LayoutList = std::list<CProfilelayout*>;

  XRCMacroArgProfilelayout();
  explicit XRCMacroArgProfilelayout(const XRCMacroArgPipeObject* source);
  XRCMacroArgProfilelayout(const XRCMacroArgProfilelayout& other);
  XRCMacroArgProfilelayout& operator=(const XRCMacroArgProfilelayout& other);
  ~XRCMacroArgProfilelayout() override;

  // The layout pointers are copied, not the layouts.
  void Copy(const XRCArgHeader* source) override;
  XRCArgHeader* Clone() const override;
  // The stored page-layout record with the object id.
  const CPipeObject* GetPipeObject(const CObjectManager* manager) const override;

  const LayoutList& GetDrawlayoutList() const { return m_layouts; }
  // Empties the list, then takes every non-null pointer of the given one in order.
  void SetDrawlayoutList(const LayoutList& layouts);

 private:
  LayoutList m_layouts;
};
