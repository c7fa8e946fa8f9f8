#pragma once
// CDispPen: the pens of a drawing format shown as a tree in three views of different depth
// (simple 23 rows, standard 55, detail 78), and CDispPenItem, one row of it. In the shallow
// views one row stands for several pen types, and a value written to such a row reaches every
// pen below it.
//
// The tree works on copies: Initialize copies every pen of the format's array, corrects values
// outside their ranges in the copies (marking a corrected copy edited), and all edits go to the
// copies until SaveTo writes them back. Items are shared between views: an item is one object
// per (type, text id) pair, with the same children in every view. The tree owns its items and
// copies; an item owns neither its pen nor its children.
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"
#include "entities/format/hx_drawpendat.h"

// The integer pen attributes the tree edits, in the pen record's order; the layer names are
// handled by name.
#define DW_DISPPEN_INT_FIELDS(X) \
  X(Dpdpen)                      \
  X(Dpltype)                     \
  X(Dpltypescal)                 \
  X(Dplcolor)                    \
  X(Dplwidth)                    \
  X(Dpltypedxf)                  \
  X(Dplcolordxf)                 \
  X(Dplcolorlayer)               \
  X(Dpltypep21)                  \
  X(Dplcolorp21)                 \
  X(Dplwidthp21)

class CDispPenItem : public dw::CObject {
  DW_DECLARE_DYNAMIC(CDispPenItem)

 public:
  CDispPenItem() = default;
  CDispPenItem(uint32_t type, uint32_t textResId, CHxDrawpendat* pen)
      : m_type(type), m_textResId(textResId), m_pen(pen) {}
  // Type, text id and pen; the copy has no children.
  CDispPenItem(const CDispPenItem& other) : dw::CObject() { Copy(other); }
  CDispPenItem& operator=(const CDispPenItem& other) { return Copy(other); }
  CDispPenItem& Copy(const CDispPenItem& other);
  ~CDispPenItem() override = default;

  uint32_t GetType() const { return m_type; }
  void SetType(uint32_t type) { m_type = type; }
  int32_t GetDpdtype() const { return static_cast<int32_t>(m_type); }
  void SetTextResId(uint32_t id) { m_textResId = id; }
  CHxDrawpendat* GetHxDrawpendat() const { return m_pen; }
  void SetHxDrawpendat(CHxDrawpendat* pen) { m_pen = pen; }
  bool Is(uint32_t type, uint32_t textResId) const { return m_type == type && m_textResId == textResId; }

  std::vector<CDispPenItem*>& GetChildItemArray() { return m_children; }
  const std::vector<CDispPenItem*>& GetChildItemArray() const { return m_children; }
  // Null outside the children.
  CDispPenItem* GetChildItem(int index) const;
  // A negative index: the first child of the pair; otherwise the child at the index when its
  // pair matches. Null when none.
  CDispPenItem* FindChildItemArray(uint32_t type, uint32_t textResId, int index) const;

  // The group's label; empty for a pen item.
  std::wstring GetDummyString() const;
  // Whether all children's pens agree on the attribute of the key (a "dpl..." or "dpdpen" key);
  // true with fewer than two children and for any other key. A child without a pen counts as
  // disagreeing.
  bool GetState(const std::wstring& key) const;

  // Getters: the pen's value, or the value an item without a pen shows. Setters: the pen takes
  // an accepted value (a refused one changes nothing), then with propagate every child in
  // turn. They never touch the pens' state flags.
#define DW_DISPPEN_ITEM_INT(Name)  \
  int32_t Get##Name() const;       \
  bool Set##Name(int32_t value, bool propagate);
  DW_DISPPEN_INT_FIELDS(DW_DISPPEN_ITEM_INT)
#undef DW_DISPPEN_ITEM_INT
  std::wstring GetDplayerdxf() const;
  bool SetDplayerdxf(const std::wstring& name, bool propagate);
  std::wstring GetDplayerp21() const;
  bool SetDplayerp21(const std::wstring& name, bool propagate);
  // The SFC setters also set the P21 value with mirror; children always get it mirrored.
  int32_t GetDpltypesfc() const;
  bool SetDpltypesfc(int32_t value, bool mirror, bool propagate);
  int32_t GetDplcolorsfc() const;
  bool SetDplcolorsfc(int32_t value, bool mirror, bool propagate);
  int32_t GetDplwidthsfc() const;
  bool SetDplwidthsfc(int32_t value, bool mirror, bool propagate);
  std::wstring GetDplayersfc() const;
  bool SetDplayersfc(const std::wstring& name, bool mirror, bool propagate);

 private:
  uint32_t m_type = 0;
  uint32_t m_textResId = 0;
  CHxDrawpendat* m_pen = nullptr;
  std::vector<CDispPenItem*> m_children;
};

class CDispPen : public dw::CObject {
  DW_DECLARE_DYNAMIC(CDispPen)

 public:
  enum VIEWMODE : int32_t { VIEWMODE_SIMPLE = 0, VIEWMODE_STANDARD = 1, VIEWMODE_DETAIL = 2 };

  // A static row of a view: the item's pair.
  struct stDISPPENITEM {
    uint32_t type;
    uint32_t textResId;
  };

  CDispPen() = default;
  CDispPen(const CDispPen&) = delete;
  CDispPen& operator=(const CDispPen&) = delete;
  ~CDispPen() override { ClearNewObject(); }

  VIEWMODE GetViewMode() const { return m_viewMode; }
  void SetViewMode(VIEWMODE mode) { m_viewMode = mode; }

  const std::vector<CDispPenItem*>& GetSimpleArray() const { return m_simple; }
  const std::vector<CDispPenItem*>& GetStandardArray() const { return m_standard; }
  const std::vector<CDispPenItem*>& GetDetailArray() const { return m_detail; }
  // 0 simple, 1 standard, any other value detail.
  std::vector<CDispPenItem*>& GetArray(VIEWMODE mode);
  const std::vector<CDispPenItem*>& GetArray(VIEWMODE mode) const;
  std::vector<CDispPenItem*>& GetArray() { return GetArray(m_viewMode); }
  const std::vector<CDispPenItem*>& GetArray() const { return GetArray(m_viewMode); }
  // 23, 55 or 78, built or not.
  static int GetCount(VIEWMODE mode);
  int GetCount() const { return GetCount(m_viewMode); }

  // The row of the pair in the view; -1 when no row holds it. CInvalidArgException when the
  // view is not built.
  int GetIndex(VIEWMODE mode, uint32_t type, uint32_t textResId) const;
  int GetIndex(uint32_t type, uint32_t textResId) const { return GetIndex(m_viewMode, type, textResId); }
  // The row plus 1; 0 when no row holds the pair.
  int GetOrder(VIEWMODE mode, uint32_t type, uint32_t textResId) const { return GetIndex(mode, type, textResId) + 1; }
  int GetOrder(uint32_t type, uint32_t textResId) const { return GetOrder(m_viewMode, type, textResId); }
  // CInvalidArgException for a row outside the view or a pair the view doesn't hold.
  CDispPenItem* GetDispPenItemByIndex(VIEWMODE mode, int row) const;
  CDispPenItem* GetDispPenItemByIndex(int row) const { return GetDispPenItemByIndex(m_viewMode, row); }
  CDispPenItem* GetDispPenItemByType(VIEWMODE mode, uint32_t type, uint32_t textResId) const;
  CDispPenItem* GetDispPenItemByType(uint32_t type, uint32_t textResId) const {
    return GetDispPenItemByType(m_viewMode, type, textResId);
  }
  // From the item list, whatever the view; null when none.
  CDispPenItem* FindDispPenItem(uint32_t type, uint32_t textResId) const;
  CDispPenItem* FindChildDispPenItem(uint32_t type, uint32_t textResId, uint32_t childType, uint32_t childTextResId,
                                     int index) const;
  CHxDrawpendat* FindHxDrawpendat(uint32_t type, uint32_t textResId) const;
  // The item of the pair, made (no pen, no children) when the list has none.
  CDispPenItem* CreateDispPenItem(uint32_t type, uint32_t textResId);

  // Building steps, in the order Initialize runs them.
  void SetupDispPenArray(std::span<const stDISPPENITEM> table, std::vector<CDispPenItem*>& view);
  // Nothing when the parent already has children or doesn't exist.
  void SetupChildItemArray(std::span<const uint32_t> types, uint32_t parentType, uint32_t parentTextResId);
  void SetupDummyChildItemArray(const std::vector<CDispPenItem*>& view);
  void SetupDispPenSimple();
  void SetupDispPenStandard();
  void SetupDispPenDetail();
  // Each field of the pen outside its range takes the default pen's value when that is in range;
  // either way the pen is marked edited.
  static void SetCorrectSubAttrib(CHxDrawpendat& pen, const CHxDrawpendat& defaults);
  void SetSubAttribFromFirstChild();

  // Builds the tree from copies of the array's pens (logically deleted pens and types of 93 and
  // above aside). The copies keep the pens' raw values, so that a value out of range (a colour
  // of 0) is corrected from the defaults and the copy marked edited.
  void Initialize(std::span<CHxDrawpendat* const> pens, const dw::CAttributeMap& defaults);
  // Every pen of the array (not logically deleted) whose type has a copy takes the copy.
  void SaveTo(std::span<CHxDrawpendat* const> pens) const;
  // Frees every item and copy; the views must not be read until the next Initialize.
  void ClearNewObject();

  // By pair: the item's value (for a pair without an item: 0 for the pen number, empty names,
  // 1 otherwise), and setters that propagate to the item's children.
#define DW_DISPPEN_TREE_INT(Name)                          \
  int32_t Get##Name(uint32_t type, uint32_t textResId) const; \
  void Set##Name(int32_t value, uint32_t type, uint32_t textResId);
  DW_DISPPEN_INT_FIELDS(DW_DISPPEN_TREE_INT)
#undef DW_DISPPEN_TREE_INT
  int32_t GetDpltypesfc(uint32_t type, uint32_t textResId) const;
  void SetDpltypesfc(int32_t value, bool mirror, uint32_t type, uint32_t textResId);
  int32_t GetDplcolorsfc(uint32_t type, uint32_t textResId) const;
  void SetDplcolorsfc(int32_t value, bool mirror, uint32_t type, uint32_t textResId);
  int32_t GetDplwidthsfc(uint32_t type, uint32_t textResId) const;
  void SetDplwidthsfc(int32_t value, bool mirror, uint32_t type, uint32_t textResId);
  std::wstring GetDplayerdxf(uint32_t type, uint32_t textResId) const;
  void SetDplayerdxf(const std::wstring& name, uint32_t type, uint32_t textResId);
  std::wstring GetDplayersfc(uint32_t type, uint32_t textResId) const;
  void SetDplayersfc(const std::wstring& name, bool mirror, uint32_t type, uint32_t textResId);
  std::wstring GetDplayerp21(uint32_t type, uint32_t textResId) const;
  void SetDplayerp21(const std::wstring& name, uint32_t type, uint32_t textResId);

 private:
  std::vector<CDispPenItem*> m_simple;
  std::vector<CDispPenItem*> m_standard;
  std::vector<CDispPenItem*> m_detail;
  VIEWMODE m_viewMode = VIEWMODE_DETAIL;
  std::list<std::unique_ptr<CHxDrawpendat>> m_pens;
  std::list<std::unique_ptr<CDispPenItem>> m_items;
};
