/*
 * Keeps editable copies of drawing pens and presents them in three views: simple, standard and
 * detail. Items are identified by a pair of pen type and text resource id, and a pair has one item
 * that the views and parent-child links share, so an edit made through one view shows in the
 * others. Initialize builds the items, attaches a corrected copy of each usable pen and then
 * aligns parents with their first child. Setters on CDispPen find the item and push the value down
 * to its children. The caller's pens change only when SaveTo copies the results back.
 */
#include "entities/format/disp_pen.h"

#include <algorithm>
#include <string>

DW_IMPLEMENT_DYNAMIC(CDispPenItem, dw::CObject)
DW_IMPLEMENT_DYNAMIC(CDispPen, dw::CObject)

namespace {

// The 92 pen types in display order; a type's position becomes its pen's "order".
constexpr uint32_t kTypeOrder[] = {
    1,  2,  3,  4,  5,  6,  7,  71, 72, 8,  73, 74, 9,  75, 76, 37, 38, 77, 78, 10, 87, 88, 11,
    89, 90, 12, 91, 92, 44, 79, 80, 45, 81, 82, 46, 83, 84, 47, 48, 85, 86, 14, 15, 13, 49, 52,
    55, 58, 61, 64, 67, 16, 50, 53, 56, 59, 62, 65, 68, 17, 51, 54, 57, 60, 63, 66, 69, 70, 39,
    41, 40, 42, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 43, 35, 36,
};
static_assert(std::size(kTypeOrder) == 92);

using Row = CDispPen::stDISPPENITEM;

// Rows of type 0 stand for a group: they are told apart by their text resource id and have no pen
// of their own. Rows with a type have id 0 and show that pen directly.
constexpr Row kSimple[] = {
    {0, 2009}, {0, 2135}, {0, 2459}, {0, 2460}, {0, 2461}, {0, 2462}, {13, 0},   {70, 0},
    {0, 2463}, {0, 2464}, {0, 2465}, {0, 2466}, {0, 2467}, {0, 2468}, {0, 2469}, {24, 0},
    {0, 2470}, {0, 2471}, {0, 2472}, {34, 0},   {43, 0},   {35, 0},   {36, 0},
};
static_assert(std::size(kSimple) == 23);

// A parent row and the pen types below it. Children are always created with text resource id 0.
// The tables must not form a cycle, because the setters walk down the children recursively.
struct Children {
  Row parent;
  std::vector<uint32_t> types;
};

// The order of the types matters: the first child supplies the pen that a group row shows, or the
// values that a parent with its own pen takes over. Parents must occur in kSimple, since a parent
// that has no item is skipped. Types such as 24 and 70 have no children and need no entry.
const std::vector<Children>& SimpleChildren() {
  static const std::vector<Children> table = {
      {{0, 2009}, {1, 2}},
      {{0, 2135}, {3, 4}},
      {{0, 2459}, {5, 6}},
      {{0, 2460}, {7, 71, 72, 8, 73, 74, 9, 75, 76, 37, 38, 77, 78}},
      {{0, 2461}, {10, 87, 88, 11, 89, 90, 12, 91, 92}},
      {{0, 2462}, {44, 79, 80, 45, 81, 82, 46, 83, 84, 47, 48, 85, 86}},
      {{13, 0}, {49, 52, 55, 58, 61, 64, 67}},
      {{0, 2463}, {14, 15}},
      {{0, 2464}, {16, 50, 53, 56, 59, 62, 65, 68, 17, 51, 54, 57, 60, 63, 66, 69}},
      {{0, 2465}, {39, 41}},
      {{0, 2466}, {40, 42}},
      {{0, 2467}, {18, 19}},
      {{0, 2468}, {20, 21}},
      {{0, 2469}, {22, 23}},
      {{0, 2470}, {25, 26, 27, 28}},
      {{0, 2471}, {29, 30}},
      {{0, 2472}, {31, 32, 33}},
  };
  return table;
}

// Lists parent types such as 7 and leaves out the types below them, here 71 and 72, which
// StandardChildren attaches.
constexpr uint32_t kStandard[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  37, 38, 10, 11, 12, 44, 45, 46, 47, 48,
                                  49, 52, 55, 58, 61, 64, 67, 70, 14, 15, 16, 17, 39, 41, 40, 42, 18, 19, 20,
                                  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 43, 35, 36};
static_assert(std::size(kStandard) == 55);

// These parents have pens of their own, unlike the type 0 groups. Some of them are also children
// in the simple view, which gives two levels: group 2460 contains 7, and 7 contains 71 and 72.
const std::vector<Children>& StandardChildren() {
  static const std::vector<Children> table = {
      {{7, 0}, {71, 72}},   {{8, 0}, {73, 74}},   {{9, 0}, {75, 76}},   {{38, 0}, {77, 78}},
      {{10, 0}, {87, 88}},  {{11, 0}, {89, 90}},  {{12, 0}, {91, 92}},  {{44, 0}, {79, 80}},
      {{45, 0}, {81, 82}},  {{46, 0}, {83, 84}},  {{48, 0}, {85, 86}},
      {{16, 0}, {50, 53, 56, 59, 62, 65, 68}},    {{17, 0}, {51, 54, 57, 60, 63, 66, 69}},
  };
  return table;
}

// The reverse choice to kStandard: parent types such as 7, 13 and 16 are missing and their
// children stand in their place, so no row here has children.
constexpr uint32_t kDetail[] = {1,  2,  3,  4,  5,  6,  71, 72, 73, 74, 75, 76, 37, 77, 78, 87, 88, 89, 90, 91,
                                92, 79, 80, 81, 82, 83, 84, 47, 85, 86, 49, 52, 55, 58, 61, 64, 67, 70, 14, 15,
                                50, 53, 56, 59, 62, 65, 68, 51, 54, 57, 60, 63, 66, 69, 39, 41, 40, 42, 18, 19,
                                20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 43, 35, 36};
// GetCount repeats the sizes of the three view tables as literals, so a change to a table must be
// made there as well as in its assertion.
static_assert(std::size(kDetail) == 78);

std::vector<Row> PenRows(std::span<const uint32_t> types) {
  std::vector<Row> rows;
  for (uint32_t type : types) rows.push_back({type, 0});
  return rows;
}

// One integer attribute of the pen: how to read and write it, its range, and what an item
// without a pen and a pair without an item show.
struct IntField {
  const wchar_t* key;
  int32_t (CHxDrawpendat::*get)() const;
  int (CHxDrawpendat::*set)(int32_t);
  // The range is inclusive at both ends.
  int32_t lo, hi;  // the accepted range; lo > hi accepts anything
  int32_t itemDefault;
  int32_t treeDefault;
};

// The cast fixes the setter's signature, so that the right overload is chosen when the name has
// more than one.
#define DW_FIELD(Name, key, lo, hi, item, tree) \
  IntField{key, &CHxDrawpendat::Get##Name, static_cast<int (CHxDrawpendat::*)(int32_t)>(&CHxDrawpendat::Set##Name), lo, hi, item, tree}

const IntField kDpdpen = DW_FIELD(Dpdpen, L"dpdpen", 0, 9, 0, 0);
const IntField kDpltype = DW_FIELD(Dpltype, L"dpltype", 1, 5, 1, 1);
// Bounds of 1 and 0 switch the range check off. With no key, GetState cannot look this field up
// and reports agreement for it.
const IntField kDpltypescal = DW_FIELD(Dpltypescal, nullptr, 1, 0, 1, 1);
const IntField kDplcolor = DW_FIELD(Dplcolor, L"dplcolor", 1, 16, 1, 1);
const IntField kDplwidth = DW_FIELD(Dplwidth, L"dplwidth", 1, 9, 1, 1);
const IntField kDpltypedxf = DW_FIELD(Dpltypedxf, L"dpltypedxf", 1, 5, 1, 1);
const IntField kDplcolordxf = DW_FIELD(Dplcolordxf, L"dplcolordxf", 1, 256, 1, 1);
// The one field whose two defaults differ: an item without a pen shows 7, while a pair that has no
// item shows 1. Its upper bound is 255, so 256 is refused here though kDplcolordxf accepts it.
const IntField kDplcolorlayer = DW_FIELD(Dplcolorlayer, L"dplcolorlayer", 1, 255, 7, 1);
const IntField kDpltypesfc = DW_FIELD(Dpltypesfc, L"dpltypesfc", 1, 15, 1, 1);
const IntField kDplcolorsfc = DW_FIELD(Dplcolorsfc, L"dplcolorsfc", 1, 16, 1, 1);
const IntField kDplwidthsfc = DW_FIELD(Dplwidthsfc, L"dplwidthsfc", 1, 9, 1, 1);
const IntField kDpltypep21 = DW_FIELD(Dpltypep21, L"dpltypep21", 1, 15, 1, 1);
const IntField kDplcolorp21 = DW_FIELD(Dplcolorp21, L"dplcolorp21", 1, 16, 1, 1);
const IntField kDplwidthp21 = DW_FIELD(Dplwidthp21, L"dplwidthp21", 1, 9, 1, 1);
#undef DW_FIELD

// In the pen record's order; the layer names sit between them (see TextField).
const IntField* const kIntFields[] = {&kDpdpen,      &kDpltype,     &kDpltypescal,  &kDplcolor,   &kDplwidth,
                                      &kDpltypedxf,  &kDplcolordxf, &kDplcolorlayer, &kDpltypesfc, &kDplcolorsfc,
                                      &kDplwidthsfc, &kDpltypep21,  &kDplcolorp21,  &kDplwidthp21};

bool Accepts(const IntField& field, int32_t value) { return field.lo > field.hi || (value >= field.lo && value <= field.hi); }

struct TextField {
  const wchar_t* key;
  std::wstring (CHxDrawpendat::*get)() const;
  int (CHxDrawpendat::*set)(const std::wstring&);
};
const TextField kDplayerdxf{L"dplayerdxf", &CHxDrawpendat::GetDplayerdxf,
                            static_cast<int (CHxDrawpendat::*)(const std::wstring&)>(&CHxDrawpendat::SetDplayerdxf)};
const TextField kDplayersfc{L"dplayersfc", &CHxDrawpendat::GetDplayersfc,
                            static_cast<int (CHxDrawpendat::*)(const std::wstring&)>(&CHxDrawpendat::SetDplayersfc)};
const TextField kDplayerp21{L"dplayerp21", &CHxDrawpendat::GetDplayerp21,
                            static_cast<int (CHxDrawpendat::*)(const std::wstring&)>(&CHxDrawpendat::SetDplayerp21)};
const TextField* const kTextFields[] = {&kDplayerdxf, &kDplayersfc, &kDplayerp21};

// A null pen is normal for an item whose type had no usable pen in Initialize; the field's item
// default is shown then.
int32_t ItemGet(const CHxDrawpendat* pen, const IntField& field) { return pen ? (pen->*field.get)() : field.itemDefault; }

// Sets the field on the item's pen when accepted, and the mirrored field too; then the children
// with propagate (and, for a mirrored field, always mirrored).
void ItemSet(CDispPenItem& item, const IntField& field, int32_t value, const IntField* mirror, bool propagate,
             bool alwaysMirrorChildren) {
  // A missing pen or a refused value leaves this item alone but does not stop the walk below, so
  // children with pens are still reached. The mirrored field is written only together with an
  // accepted value.
  if (CHxDrawpendat* pen = item.GetHxDrawpendat(); pen && Accepts(field, value)) {
    (pen->*field.set)(value);
    if (mirror) (pen->*mirror->set)(value);
  }
  if (!propagate) return;
  const IntField* childMirror = alwaysMirrorChildren ? mirror : nullptr;
  // Recursion covers every level. Setting group 2460 reaches 71 twice, directly and through 7,
  // with the same value both times.
  for (CDispPenItem* child : item.GetChildItemArray())
    if (child) ItemSet(*child, field, value, childMirror, true, alwaysMirrorChildren);
}

// Works like ItemSet but without a range check, so an empty name is passed on to the pen too.
void ItemSetText(CDispPenItem& item, const TextField& field, const std::wstring& value, const TextField* mirror,
                 bool propagate) {
  if (CHxDrawpendat* pen = item.GetHxDrawpendat()) {
    (pen->*field.set)(value);
    if (mirror) (pen->*mirror->set)(value);
  }
  if (!propagate) return;
  for (CDispPenItem* child : item.GetChildItemArray())
    if (child) ItemSetText(*child, field, value, mirror, true);
}

// Fields are recognised by address, so the argument must be the named constant itself and not a
// copy. The sfc setters dereference the result without a test, which limits their macro to these
// three fields.
const IntField* MirrorOf(const IntField& field) {
  if (&field == &kDpltypesfc) return &kDpltypep21;
  if (&field == &kDplcolorsfc) return &kDplcolorp21;
  if (&field == &kDplwidthsfc) return &kDplwidthp21;
  return nullptr;
}

}  // namespace

// ---- CDispPenItem ----

CDispPenItem& CDispPenItem::Copy(const CDispPenItem& other) {
  // The pen pointer is shared, not cloned, so both items then edit the same pen. The children are
  // not copied, and this item keeps its own.
  m_type = other.m_type;
  m_textResId = other.m_textResId;
  m_pen = other.m_pen;
  return *this;
}

CDispPenItem* CDispPenItem::GetChildItem(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_children.size()) return nullptr;
  return m_children[static_cast<size_t>(index)];
}

// A negative index searches the whole list; otherwise the child at exactly that position must
// match the pair. A match elsewhere in the list does not count, and the result is null.
CDispPenItem* CDispPenItem::FindChildItemArray(uint32_t type, uint32_t textResId, int index) const {
  if (index < 0) {
    for (CDispPenItem* child : m_children)
      if (child && child->Is(type, textResId)) return child;
    return nullptr;
  }
  CDispPenItem* child = GetChildItem(index);
  return child && child->Is(type, textResId) ? child : nullptr;
}

std::wstring CDispPenItem::GetDummyString() const { return m_textResId ? dw::EntityString(m_textResId) : std::wstring(); }

// Tells whether the direct children agree on one attribute; the item's own pen is not consulted.
// With fewer than two children nothing can differ, and an unknown key also gives true.
bool CDispPenItem::GetState(const std::wstring& key) const {
  if (m_children.size() < 2) return true;
  for (const IntField* field : kIntFields) {
    if (!field->key || key != field->key) continue;
    // The first child is the yardstick. A child without a pen, the first included, counts as
    // disagreement, so two children that both lack pens give false.
    const CHxDrawpendat* first = m_children[0] ? m_children[0]->m_pen : nullptr;
    for (size_t i = 1; i < m_children.size(); ++i) {
      const CHxDrawpendat* pen = m_children[i] ? m_children[i]->m_pen : nullptr;
      if (!first || !pen) return false;
      if ((pen->*field->get)() != (first->*field->get)()) return false;
    }
    return true;
  }
  for (const TextField* field : kTextFields) {
    if (key != field->key) continue;
    const CHxDrawpendat* first = m_children[0] ? m_children[0]->m_pen : nullptr;
    for (size_t i = 1; i < m_children.size(); ++i) {
      const CHxDrawpendat* pen = m_children[i] ? m_children[i]->m_pen : nullptr;
      if (!first || !pen) return false;
      if ((pen->*field->get)() != (first->*field->get)()) return false;
    }
    return true;
  }
  return true;
}

#define DW_DISPPEN_ITEM_INT(Name)                                                                           \
  int32_t CDispPenItem::Get##Name() const { return ItemGet(m_pen, k##Name); }                              \
  bool CDispPenItem::Set##Name(int32_t value, bool propagate) {                                            \
    ItemSet(*this, k##Name, value, nullptr, propagate, false);                                             \
    return true;                                                                                           \
  }                                                                                                        \
  int32_t CDispPen::Get##Name(uint32_t type, uint32_t textResId) const {                                   \
    const CDispPenItem* item = FindDispPenItem(type, textResId);                                           \
    return item ? item->Get##Name() : k##Name.treeDefault;                                                 \
  }                                                                                                        \
  void CDispPen::Set##Name(int32_t value, uint32_t type, uint32_t textResId) {                             \
    if (CDispPenItem* item = FindDispPenItem(type, textResId)) item->Set##Name(value, true);               \
  }
// Generates the plain integer accessors of both classes. The tree's setter always propagates,
// while the item's lets the caller choose; neither reports a refused value.
DW_DISPPEN_INT_FIELDS(DW_DISPPEN_ITEM_INT)
#undef DW_DISPPEN_ITEM_INT

#define DW_DISPPEN_SFC(Name)                                                                                \
  int32_t CDispPenItem::Get##Name() const { return ItemGet(m_pen, k##Name); }                              \
  bool CDispPenItem::Set##Name(int32_t value, bool mirror, bool propagate) {                               \
    if (m_pen && Accepts(k##Name, value)) {                                                                \
      (m_pen->*k##Name.set)(value);                                                                        \
      if (mirror) (m_pen->*MirrorOf(k##Name)->set)(value);                                                 \
    }                                                                                                      \
    if (propagate)                                                                                         \
      for (CDispPenItem* child : m_children)                                                               \
        if (child) child->Set##Name(value, true, true);                                                    \
    return true;                                                                                           \
  }                                                                                                        \
  int32_t CDispPen::Get##Name(uint32_t type, uint32_t textResId) const {                                   \
    const CDispPenItem* item = FindDispPenItem(type, textResId);                                           \
    return item ? item->Get##Name() : k##Name.treeDefault;                                                 \
  }                                                                                                        \
  void CDispPen::Set##Name(int32_t value, bool mirror, uint32_t type, uint32_t textResId) {                \
    if (CDispPenItem* item = FindDispPenItem(type, textResId)) item->Set##Name(value, mirror, true);       \
  }
DW_DISPPEN_SFC(Dpltypesfc)
DW_DISPPEN_SFC(Dplcolorsfc)
DW_DISPPEN_SFC(Dplwidthsfc)
#undef DW_DISPPEN_SFC

#define DW_DISPPEN_LAYER(Name)                                                                              \
  std::wstring CDispPenItem::Get##Name() const { return m_pen ? (m_pen->*k##Name.get)() : std::wstring(); } \
  bool CDispPenItem::Set##Name(const std::wstring& name, bool propagate) {                                 \
    ItemSetText(*this, k##Name, name, nullptr, propagate);                                                 \
    return true;                                                                                           \
  }                                                                                                        \
  std::wstring CDispPen::Get##Name(uint32_t type, uint32_t textResId) const {                              \
    const CDispPenItem* item = FindDispPenItem(type, textResId);                                           \
    return item ? item->Get##Name() : std::wstring();                                                      \
  }                                                                                                        \
  void CDispPen::Set##Name(const std::wstring& name, uint32_t type, uint32_t textResId) {                  \
    if (CDispPenItem* item = FindDispPenItem(type, textResId)) item->Set##Name(name, true);                \
  }
DW_DISPPEN_LAYER(Dplayerdxf)
DW_DISPPEN_LAYER(Dplayerp21)
#undef DW_DISPPEN_LAYER

std::wstring CDispPenItem::GetDplayersfc() const { return m_pen ? m_pen->GetDplayersfc() : std::wstring(); }

// The mirror flag decides only for this item; the children always receive both names. With mirror
// false on type 38, its p21 name stays as it is, but 77 and 78 get the name in both fields.
bool CDispPenItem::SetDplayersfc(const std::wstring& name, bool mirror, bool propagate) {
  if (m_pen) {
    m_pen->SetDplayersfc(name);
    if (mirror) m_pen->SetDplayerp21(name);
  }
  if (propagate)
    for (CDispPenItem* child : m_children)
      if (child) child->SetDplayersfc(name, true, true);
  return true;
}

std::wstring CDispPen::GetDplayersfc(uint32_t type, uint32_t textResId) const {
  const CDispPenItem* item = FindDispPenItem(type, textResId);
  return item ? item->GetDplayersfc() : std::wstring();
}

void CDispPen::SetDplayersfc(const std::wstring& name, bool mirror, uint32_t type, uint32_t textResId) {
  if (CDispPenItem* item = FindDispPenItem(type, textResId)) item->SetDplayersfc(name, mirror, true);
}

// ---- CDispPen ----

std::vector<CDispPenItem*>& CDispPen::GetArray(VIEWMODE mode) {
  return mode == VIEWMODE_SIMPLE ? m_simple : mode == VIEWMODE_STANDARD ? m_standard : m_detail;
}

const std::vector<CDispPenItem*>& CDispPen::GetArray(VIEWMODE mode) const {
  return mode == VIEWMODE_SIMPLE ? m_simple : mode == VIEWMODE_STANDARD ? m_standard : m_detail;
}

int CDispPen::GetCount(VIEWMODE mode) {
  return mode == VIEWMODE_SIMPLE ? 23 : mode == VIEWMODE_STANDARD ? 55 : 78;
}

// Gives the row of a pair in a view, or -1 when the view lacks it. A view shorter than its fixed
// count has not been set up yet and raises an exception instead.
int CDispPen::GetIndex(VIEWMODE mode, uint32_t type, uint32_t textResId) const {
  const std::vector<CDispPenItem*>& view = GetArray(mode);
  const int count = GetCount(mode);
  if (view.size() < static_cast<size_t>(count))
    throw dw::CInvalidArgException("the pen view is not built");
  for (int row = 0; row < count; ++row)
    if (view[static_cast<size_t>(row)]->Is(type, textResId)) return row;
  return -1;
}

CDispPenItem* CDispPen::GetDispPenItemByIndex(VIEWMODE mode, int row) const {
  const std::vector<CDispPenItem*>& view = GetArray(mode);
  if (row < 0 || static_cast<size_t>(row) >= view.size())
    throw dw::CInvalidArgException("pen row " + std::to_string(row) + " outside the view");
  return view[static_cast<size_t>(row)];
}

CDispPenItem* CDispPen::GetDispPenItemByType(VIEWMODE mode, uint32_t type, uint32_t textResId) const {
  // A pair missing from the view becomes row -1, which GetDispPenItemByIndex rejects. The method
  // therefore throws where FindDispPenItem would return null.
  return GetDispPenItemByIndex(mode, GetIndex(mode, type, textResId));
}

// Searches the items of all views, so it also finds types that a given view does not show as a
// row.
CDispPenItem* CDispPen::FindDispPenItem(uint32_t type, uint32_t textResId) const {
  for (const auto& item : m_items)
    if (item->Is(type, textResId)) return item.get();
  return nullptr;
}

CDispPenItem* CDispPen::FindChildDispPenItem(uint32_t type, uint32_t textResId, uint32_t childType,
                                             uint32_t childTextResId, int index) const {
  const CDispPenItem* item = FindDispPenItem(type, textResId);
  return item ? item->FindChildItemArray(childType, childTextResId, index) : nullptr;
}

CHxDrawpendat* CDispPen::FindHxDrawpendat(uint32_t type, uint32_t textResId) const {
  const CDispPenItem* item = FindDispPenItem(type, textResId);
  // Null has two meanings here: no item for the pair, or an item without a pen.
  return item ? item->GetHxDrawpendat() : nullptr;
}

// Returning an existing item is what makes the views share items: type 13 from the simple view and
// type 1 from the standard view each exist once. A new item starts without a pen.
CDispPenItem* CDispPen::CreateDispPenItem(uint32_t type, uint32_t textResId) {
  if (CDispPenItem* item = FindDispPenItem(type, textResId)) return item;
  m_items.push_back(std::make_unique<CDispPenItem>(type, textResId, nullptr));
  return m_items.back().get();
}

// The view holds plain pointers; m_items owns the items. Rows keep the table's order, which
// GetIndex relies on for row numbers.
void CDispPen::SetupDispPenArray(std::span<const stDISPPENITEM> table, std::vector<CDispPenItem*>& view) {
  view.clear();
  for (const stDISPPENITEM& row : table) view.push_back(CreateDispPenItem(row.type, row.textResId));
}

void CDispPen::SetupChildItemArray(std::span<const uint32_t> types, uint32_t parentType, uint32_t parentTextResId) {
  CDispPenItem* parent = FindDispPenItem(parentType, parentTextResId);
  // A parent that already has children is left alone, so running a setup again does not add them
  // twice.
  if (!parent || !parent->GetChildItemArray().empty()) return;
  // Creating the children may grow the item list; the parent's address stays (a list).
  for (uint32_t type : types) parent->GetChildItemArray().push_back(CreateDispPenItem(type, 0));
}

// Group rows borrow their first child's pen pointer, so the pen must be attached before this runs.
// If the first child has no pen, neither has the group, and its getters show the defaults.
void CDispPen::SetupDummyChildItemArray(const std::vector<CDispPenItem*>& view) {
  for (CDispPenItem* item : view)
    if (item->GetType() == 0 && !item->GetChildItemArray().empty() && item->GetChildItem(0))
      item->SetHxDrawpendat(item->GetChildItem(0)->GetHxDrawpendat());
}

void CDispPen::SetupDispPenSimple() {
  // The rows come first because SetupChildItemArray looks its parents up and skips those not yet
  // created.
  SetupDispPenArray(kSimple, m_simple);
  for (const Children& entry : SimpleChildren()) SetupChildItemArray(entry.types, entry.parent.type, entry.parent.textResId);
}

void CDispPen::SetupDispPenStandard() {
  // The temporary vector lives until the call returns, which is enough because the table is read
  // only during the call.
  SetupDispPenArray(PenRows(kStandard), m_standard);
  for (const Children& entry : StandardChildren())
    SetupChildItemArray(entry.types, entry.parent.type, entry.parent.textResId);
}

void CDispPen::SetupDispPenDetail() { SetupDispPenArray(PenRows(kDetail), m_detail); }

// Replaces integers out of range and empty layer names with the values of the default pen, and
// sets the edit flag when it finds one.
void CDispPen::SetCorrectSubAttrib(CHxDrawpendat& pen, const CHxDrawpendat& defaults) {
  const auto correctInt = [&](const IntField& field) {
    const int32_t value = (pen.*field.get)();
    // The line-type scale has no range; only its 0 is corrected.
    const bool wrong = field.lo > field.hi ? value == 0 : !Accepts(field, value);
    if (!wrong) return;
    const int32_t fallback = (defaults.*field.get)();
    // The default is checked as well: a dplcolor of 0 becomes 3 if the default is 3, but stays if
    // the default is 17, outside 1 to 16. The scale's default is taken without a check.
    if (field.lo > field.hi || Accepts(field, fallback)) (pen.*field.set)(fallback);
    pen.SetEditFlg(true);
  };
  const auto correctText = [&](const TextField& field) {
    if (!(pen.*field.get)().empty()) return;
    (pen.*field.set)((defaults.*field.get)());
    pen.SetEditFlg(true);
  };
  correctInt(kDpdpen);
  correctInt(kDpltype);
  correctInt(kDpltypescal);
  correctInt(kDplcolor);
  correctInt(kDplwidth);
  correctInt(kDpltypedxf);
  correctInt(kDplcolordxf);
  correctText(kDplayerdxf);
  correctInt(kDplcolorlayer);
  correctInt(kDpltypesfc);
  correctInt(kDplcolorsfc);
  correctInt(kDplwidthsfc);
  correctText(kDplayersfc);
  correctInt(kDpltypep21);
  correctInt(kDplcolorp21);
  correctInt(kDplwidthp21);
  correctText(kDplayerp21);
}

// Gives a parent with its own pen the attributes of its first child, so that the parent row shows
// what lies below it: 7 takes the values of 71.
void CDispPen::SetSubAttribFromFirstChild() {
  for (const auto& item : m_items) {
    CHxDrawpendat* pen = item->GetHxDrawpendat();
    const CDispPenItem* child = item->GetChildItem(0);
    if (!pen || !child || child == item.get()) continue;
    const CHxDrawpendat* source = child->GetHxDrawpendat();
    // A group row shares its first child's pen, so there is nothing to copy. A child without a pen
    // leaves the parent's values as they were.
    if (!source || source == pen) continue;
    // The pen's setters take only values in range.
    for (const IntField* field : kIntFields) (pen->*field->set)((source->*field->get)());
    for (const TextField* field : kTextFields) (pen->*field->set)((source->*field->get)());
  }
}

// The order of steps matters: items must exist before pens can be attached, and pens must be
// attached and corrected before groups borrow them and parents copy from their first child.
void CDispPen::Initialize(std::span<CHxDrawpendat* const> pens, const dw::CAttributeMap& defaults) {
  ClearNewObject();
  SetupDispPenSimple();
  SetupDispPenStandard();
  SetupDispPenDetail();
  CHxDrawpendat defaultPen;
  defaultPen.Initialize(defaults);
  for (CHxDrawpendat* pen : pens) {
    if (!pen || pen->IsLogicalDelete()) continue;
    const int32_t type = pen->GetDpdtype();
    // Type 0 passes this test but finds no item below, because type 0 rows all have a text
    // resource id other than 0.
    if (type < 0 || type >= 93) continue;
    CDispPenItem* item = FindDispPenItem(static_cast<uint32_t>(type), 0);
    if (!item) continue;
    const auto* at = std::find(std::begin(kTypeOrder), std::end(kTypeOrder), static_cast<uint32_t>(type));
    // The position counts from 0: type 71 is the eighth entry and gets order 7.
    const int32_t position = at == std::end(kTypeOrder) ? 0 : static_cast<int32_t>(at - std::begin(kTypeOrder));
    // Default construction and Copy keep the pen's raw values: the copy constructor would start
    // from the construction values and hide a 0 colour from the correction below.
    auto copy = std::make_unique<CHxDrawpendat>();
    copy->Copy(pen);
    if (position > 0) copy->SetOrder(position);
    // The flag is cleared before the correction, so that a correction can set it again. In the
    // other order the mark of a corrected pen would be lost.
    copy->SetEditFlg(false);
    // The item keeps a plain pointer while m_pens takes ownership below. Moving the unique_ptr
    // does not move the pen, so the pointer stays valid until ClearNewObject.
    item->SetHxDrawpendat(copy.get());
    SetCorrectSubAttrib(*copy, defaultPen);
    m_pens.push_back(std::move(copy));
  }
  // Runs after the loop because it passes on pointers to the attached pens.
  SetupDummyChildItemArray(m_simple);
  SetupDummyChildItemArray(m_standard);
  SetupDummyChildItemArray(m_detail);
  // Comes last so that parents receive values that have already been corrected.
  SetSubAttribFromFirstChild();
}

// Writes the edited copies back into the caller's pens, matched by type. Deleted pens, negative
// types and types without a copy are left unchanged.
void CDispPen::SaveTo(std::span<CHxDrawpendat* const> pens) const {
  for (CHxDrawpendat* pen : pens) {
    if (!pen || pen->IsLogicalDelete()) continue;
    const int32_t type = pen->GetDpdtype();
    if (type < 0) continue;
    // With a text resource id of 0 a group row is never matched; its edits arrive through the pens
    // of its children.
    const CHxDrawpendat* copy = FindHxDrawpendat(static_cast<uint32_t>(type), 0);
    if (copy && copy != pen) pen->Copy(copy);
  }
}

// Destroys the items and the pen copies, so pointers obtained from the Find methods end here. The
// views still hold the old addresses until the setup methods refill them, which Initialize does
// next.
void CDispPen::ClearNewObject() {
  m_items.clear();
  m_pens.clear();
}
