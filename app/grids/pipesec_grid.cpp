// One pipe-section size's automatic hydraulic values (area, wetted perimeter, gradients) and its
// dialog grid.
#include "app/grids/pipesec_grid.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "app/grids/data_grid_strings.h"
#include "base/text/format.h"
#include "records/base/attribute_map.h"

#include "entities/section/hx_pipe_parent.h"
#include "entities/section/hx_section.h"
#include "records/kinds/record_classes.h"
#include "xsect/cbox_cale.h"
#include "xsect/egg_cale.h"
#include "xsect/obox_cale.h"
#include "xsect/pipe_cale.h"
#include "xsect/ubox_cale.h"

namespace dw {

namespace {

constexpr int kDigits = 13;

// The dimensions each shape's calculator reads.
const std::vector<const wchar_t*>& ShapeKeys(int32_t shape) {
  // One list per shape number, in the same order as MakeCalculator, ShapePrefix and the column
  // table. A key is the shape's prefix plus a column suffix: "pe" and "dia" give "pedia". The
  // index is not checked here; CalcValues turns away numbers outside 0 to 4.
  static const std::vector<std::vector<const wchar_t*>> keys = {
      {L"pedia", L"pethick", L"penv"},
      {L"cbwidth", L"cbheight", L"cbbrad", L"cbtrad", L"cbthunch", L"cbbhunch", L"cbthunchr", L"cbbhunchr",
       L"cbbthick", L"cbtthick", L"cbbnv", L"cbsnv", L"cbtnv"},
      {L"obtwidth", L"obbwidth", L"obheight", L"obbrad", L"obbhunch", L"obbthick", L"obtthick", L"obbnv", L"obsnv",
       L"obbhunchr"},
      {L"ubtwidth", L"ubbwidth", L"ubheight", L"ubbhunchr", L"ubbthick", L"ubtthick", L"ubbnv", L"ubsnv"},
      {L"egdia", L"egthick", L"egnv"},
  };
  return keys[static_cast<std::size_t>(shape)];
}

// The temporary shape record and its calculator.
struct Calculator {
  // The calculator works on a plain pointer to the record. Members are destroyed in reverse order,
  // so record has to stay first to outlive the calculator.
  std::unique_ptr<CPipeObject> record;
  std::unique_ptr<CSectionCale> cale;
};

Calculator MakeCalculator(int32_t shape, CSection* section) {
  Calculator c;
  // The calculator takes the record's address first; moving the unique_ptr into c.record then
  // passes on ownership without changing that address. The section is not owned and has to outlive
  // the result. An unknown shape leaves both pointers null.
  switch (shape) {
    case 0: { auto r = std::make_unique<CPipe>(); c.cale = std::make_unique<CPipeCale>(section, r.get()); c.record = std::move(r); break; }
    case 1: { auto r = std::make_unique<CCbox>(); c.cale = std::make_unique<CCboxCale>(section, r.get()); c.record = std::move(r); break; }
    case 2: { auto r = std::make_unique<CObox>(); c.cale = std::make_unique<COboxCale>(section, r.get()); c.record = std::move(r); break; }
    case 3: { auto r = std::make_unique<CUbox>(); c.cale = std::make_unique<CUboxCale>(section, r.get()); c.record = std::move(r); break; }
    case 4: { auto r = std::make_unique<CEgg>(); c.cale = std::make_unique<CEggCale>(section, r.get()); c.record = std::move(r); break; }
    default: break;
  }
  return c;
}

}  // namespace

// A shape's table is order, code, its own dimensions, coefficient, infiltration and 14 hydraulic
// columns. Shape 0 has five dimensions, so 2 + 5 + 2 + 14 = 23 columns; shape 1 has 14 and so 32.
// The tables are built once, on the first call, and a shape number out of range is clamped: 7
// gives the table of shape 4.
const std::vector<CPipesecGrid2::Column>& CPipesecGrid2::ColumnTable(int32_t shape) {
  using C = Column;
  constexpr int M = IDS_DG_UNIT_M;
  static const std::vector<std::vector<C>> middles = {
      {{IDS_DG_PS_INNER_DIA, M, 4, kHxValueReal, L"dia", false}, {IDS_DG_PS_NOMINAL_DIA, M, 4, kHxValueReal, L"dia2", false},
       {IDS_DG_PS_THICKNESS, M, 4, kHxValueReal, L"thick", false}, {IDS_DG_PS_FOUNDATION, M, 4, kHxValueReal, L"base", false},
       {IDS_DG_PS_ROUGHNESS, 0, 4, kHxValueReal, L"nv", false}},
      {{IDS_DG_PS_WIDTH, M, 4, kHxValueReal, L"width", false}, {IDS_DG_PS_HEIGHT, M, 4, kHxValueReal, L"height", false},
       {IDS_DG_PS_BOTTOM_R, M, 4, kHxValueReal, L"brad", false}, {IDS_DG_PS_TOP_R, M, 4, kHxValueReal, L"trad", false},
       {IDS_DG_PS_TOP_HAUNCH, M, 4, kHxValueReal, L"thunch", false},
       {IDS_DG_PS_BOTTOM_HAUNCH, M, 4, kHxValueReal, L"bhunch", false},
       {IDS_DG_PS_TOP_HAUNCH_R, M, 4, kHxValueReal, L"thunchr", false},
       {IDS_DG_PS_BOTTOM_HAUNCH_R, M, 4, kHxValueReal, L"bhunchr", false},
       {IDS_DG_PS_DECK_SLAB, M, 4, kHxValueReal, L"bthick", false}, {IDS_DG_PS_TOP_SLAB, M, 4, kHxValueReal, L"tthick", false},
       {IDS_DG_PS_FOUNDATION, M, 4, kHxValueReal, L"base", false},
       {IDS_DG_PS_DECK_ROUGHNESS, 0, 4, kHxValueReal, L"bnv", false},
       {IDS_DG_PS_SIDEWALL_ROUGHNESS, 0, 4, kHxValueReal, L"snv", false},
       {IDS_DG_PS_TOP_ROUGHNESS, 0, 4, kHxValueReal, L"tnv", false}},
      {{IDS_DG_PS_TOP_WIDTH, M, 4, kHxValueReal, L"twidth", false}, {IDS_DG_PS_BOTTOM_WIDTH, M, 4, kHxValueReal, L"bwidth", false},
       {IDS_DG_PS_HEIGHT, M, 4, kHxValueReal, L"height", false}, {IDS_DG_PS_BOTTOM_R, M, 4, kHxValueReal, L"brad", false},
       {IDS_DG_PS_BOTTOM_HAUNCH, M, 4, kHxValueReal, L"bhunch", false},
       {IDS_DG_PS_BOTTOM_HAUNCH_R, M, 4, kHxValueReal, L"bhunchr", false},
       {IDS_DG_PS_DECK_SLAB, M, 4, kHxValueReal, L"bthick", false}, {IDS_DG_PS_TOP_SLAB, M, 4, kHxValueReal, L"tthick", false},
       {IDS_DG_PS_FOUNDATION, M, 4, kHxValueReal, L"base", false},
       {IDS_DG_PS_DECK_ROUGHNESS, 0, 4, kHxValueReal, L"bnv", false},
       {IDS_DG_PS_SIDEWALL_ROUGHNESS, 0, 4, kHxValueReal, L"snv", false}},
      {{IDS_DG_PS_TOP_WIDTH, M, 4, kHxValueReal, L"twidth", false}, {IDS_DG_PS_BOTTOM_WIDTH, M, 4, kHxValueReal, L"bwidth", false},
       {IDS_DG_PS_HEIGHT, M, 4, kHxValueReal, L"height", false},
       {IDS_DG_PS_BOTTOM_HAUNCH_R, M, 4, kHxValueReal, L"bhunchr", false},
       {IDS_DG_PS_DECK_SLAB, M, 4, kHxValueReal, L"bthick", false}, {IDS_DG_PS_TOP_SLAB, M, 4, kHxValueReal, L"tthick", false},
       {IDS_DG_PS_FOUNDATION, M, 4, kHxValueReal, L"base", false},
       {IDS_DG_PS_DECK_ROUGHNESS, 0, 4, kHxValueReal, L"bnv", false},
       {IDS_DG_PS_SIDEWALL_ROUGHNESS, 0, 4, kHxValueReal, L"snv", false}},
      {{IDS_DG_PS_INNER_DIA, M, 4, kHxValueReal, L"dia", false}, {IDS_DG_PS_NOMINAL_DIA, M, 4, kHxValueReal, L"dia2", false},
       {IDS_DG_PS_THICKNESS, M, 4, kHxValueReal, L"thick", false}, {IDS_DG_PS_FOUNDATION, M, 4, kHxValueReal, L"base", false},
       {IDS_DG_PS_ROUGHNESS, M, 4, kHxValueReal, L"nv", false}},
  };
  static const std::vector<std::vector<C>> tables = [] {
    const wchar_t* hydraulic[7] = {L"wa", L"wp", L"newmargin", L"oldmargin", L"stdslant", L"minslant", L"maxslant"};
    const int units[7] = {IDS_DG_PS_UNIT_M2, IDS_DG_UNIT_M, IDS_DG_PS_UNIT_PERCENT, IDS_DG_PS_UNIT_PERCENT,
                          IDS_DG_PS_UNIT_PERMILLE, IDS_DG_PS_UNIT_PERMILLE, IDS_DG_PS_UNIT_PERMILLE};
    static std::vector<std::wstring> keys;  // the hydraulic suffixes, kept alive for the table
    // The table keeps c_str() pointers into these strings. All of them are appended before the
    // first pointer is taken, and the list must not change afterwards or pointers could dangle.
    keys.reserve(14);
    for (const wchar_t* formula : {L"mng", L"ktr"})
      for (const wchar_t* h : hydraulic) keys.push_back(std::wstring(h) + formula);
    std::vector<std::vector<C>> all;
    for (const auto& middle : middles) {
      std::vector<C> table = {{IDS_DG_ORDER, 0, 0, kHxValueInt, L"order", true}, {IDS_DG_PS_CODE, 0, 0, kHxValueText, L"name", false}};
      table.insert(table.end(), middle.begin(), middle.end());
      table.push_back({IDS_DG_PS_COEFFICIENT, 0, 0, kHxValueInt, L"rate", false});
      table.push_back({IDS_DG_PS_INFILTRATION, IDS_DG_PS_UNIT_M2, 4, kHxValueReal, L"pene", false});
      // Seven mng columns come first, then seven ktr columns. For i = 9, i % 7 = 2 picks the
      // percent unit and keys[9] is "newmarginktr". The heading ids must be consecutive in this
      // same order.
      for (int i = 0; i < 14; ++i)
        table.push_back({static_cast<int>(IDS_DG_PS_AREA_MNG) + i, units[i % 7], 9, kHxValueReal, keys[static_cast<std::size_t>(i)].c_str(), false});
      all.push_back(std::move(table));
    }
    return all;
  }();
  return tables[static_cast<std::size_t>(std::clamp(shape, 0, 4))];
}

namespace {

const wchar_t* ShapePrefix(int32_t shape) {
  static const wchar_t* prefixes[5] = {L"pe", L"cb", L"ob", L"ub", L"eg"};
  return prefixes[std::clamp(shape, 0, 4)];
}

// The wrapper's attributes as text by key (as Flush would write them).
CAttributeMap PairsOf(const CHxPipeParent& size) {
  std::vector<CKeyValue> pairs;
  size.GetSubAttrib(pairs);
  CAttributeMap map;
  for (const CKeyValue& pair : pairs) map.SetAt(pair.GetKeyRef(), pair.GetValueRef());
  return map;
}

// The order key is shared by the shapes and has no prefix; "width" becomes "cbwidth" for shape 1.
std::wstring KeyOf(int32_t shape, const CPipesecGrid2::Column& column) {
  return column.suffix == std::wstring(L"order") ? L"order" : ShapePrefix(shape) + std::wstring(column.suffix);
}

}  // namespace

CPipesecGrid2::CPipesecGrid2() {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
}

// Stores the pointers without taking ownership, so both objects must live as long as the grid uses
// them. The rows on display do not change until OnSetup or LoadRows runs; after a change of shape,
// LoadRows has to rebuild the columns.
void CPipesecGrid2::SetSection(CHxSection* section, CHxPipeParentList* sizes, int32_t shape) {
  m_section = section;
  m_sizes = sizes;
  m_shape = std::clamp(shape, 0, 4);
}

void CPipesecGrid2::SetTemplate(int32_t shape, const CHxPipeParent& templ) {
  m_templates[std::clamp(shape, 0, 4)] = templ.Clone();
}

// The index of a heading depends on the shape: infiltration is column 8 for shape 0 and column 17
// for shape 1. A missing heading gives -1.
int CPipesecGrid2::FindColumn(int headingId) const {
  const auto& table = ColumnTable(m_shape);
  for (std::size_t c = 0; c < table.size(); ++c)
    if (table[c].heading == headingId) return static_cast<int>(c);
  return -1;
}

void CPipesecGrid2::BuildColumnAttributes() {
  FreeColumnAttributes();
  std::vector<_COLATTRIBUTE> columns;
  for (const Column& c : ColumnTable(m_shape)) {
    _COLATTRIBUTE a;
    a.heading = c.heading;
    a.unit = c.unit;
    a.decimals = c.decimals;
    a.dataType = c.kind == kHxValueText ? UGCELLDATA_STRING : UGCELLDATA_NUMBER;
    a.readOnly = c.readOnly ? 1 : 0;
    columns.push_back(a);
  }
  SetColumns(std::move(columns), 2);
  m_orderCol = 0;
  m_rowNumberColumn = 0;
  m_paneCol = FindColumn(IDS_DG_PS_INFILTRATION);
}

// Logically deleted sizes stay in the list without a row, so a grid row is no index into m_sizes.
// m_current is dropped first, as it may point into a list shown earlier, and ends on the first
// shown size, if there is one.
void CPipesecGrid2::FillRows() {
  m_current = nullptr;
  std::vector<CHxPipeParent*> shown;
  if (m_sizes != nullptr)
    for (const auto& size : *m_sizes)
      if (!size->IsLogicalDelete()) shown.push_back(size.get());
  SetNumberRows(static_cast<long>(shown.size()));
  for (long r = 0; r < static_cast<long>(shown.size()); ++r) {
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(shown[static_cast<std::size_t>(r)]));
    ApplyColDefaultsToRow(r);
    RefreshRow(r);
  }
  if (!shown.empty()) m_current = shown.front();
}

void CPipesecGrid2::OnSetup() {
  m_firstEditCol = 1;
  m_insertAtCursorAllowed = true;
  m_addRowAllowed = m_addRowOnEnter = true;
  BuildColumnAttributes();
  CZunDlgGrid::OnSetup();
  FillRows();
  EnablePopupMenu(false);
}

void CPipesecGrid2::LoadRows(bool rebuildColumns) {
  // Painting is off while columns and rows do not match. The last line switches it on again, so a
  // return added in between would leave it off.
  SetPaintMode(false);
  // An active sort column is reset before the rows go; sorting by order is set further down, once
  // the new rows are filled in.
  if (GetSortColumn() >= 0) SetSortColumn(GetSortColumn(), 0, false);
  if (rebuildColumns) {
    SetNumberCols(0);
    BuildColumnAttributes();
  }
  SetNumberRows(0);
  SetNumberCols(static_cast<int>(ColumnTable(m_shape).size()));
  SetupColumnHeadings();
  FillRows();
  SetColWidth(m_orderCol, 60);
  SetSortColumn(m_orderCol, 1, true);
  LockColumns(2);
  SetPaintMode(true);
}

// CreateRowObject takes the order of an inserted row from m_current, so it has to follow the
// cursor.
void CPipesecGrid2::OnRowChange(long, long newrow) { m_current = RowSize(newrow); }

void* CPipesecGrid2::CreateRowObject(int, long row, bool inserting) {
  if (m_sizes == nullptr) return nullptr;
  std::unique_ptr<CHxPipeParent> size =
      m_templates[m_shape] ? m_templates[m_shape]->Clone() : nullptr;
  if (!size) return nullptr;
  // The clone must not pass for the template's own record: id and state are reset first, and the
  // new flag is set after ClearState so that it lasts.
  size->set_id(0);
  size->ClearState();
  size->SetOrder(inserting && m_current != nullptr ? m_current->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  if (m_section != nullptr) size->SetSectionkey(m_section->GetSekeyword());
  size->SetNewFlg(true);
  m_sizes->push_back(std::move(size));
  // The list owns the object through a unique_ptr, so the address stored in the row survives later
  // growth of the list.
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_sizes->back().get()));
  return m_sizes->back().get();
}

int CPipesecGrid2::DeleteRowObject(long row) {
  CHxPipeParent* size = RowSize(row);
  if (size == nullptr || m_sizes == nullptr) return -1;
  const int order = size->GetOrder();
  // The row and m_current let go of the object first, since the erase below destroys it.
  SetCellParam(-1, row, 0);
  if (m_current == size) m_current = nullptr;
  // A new size simply disappears from the list. Any other stays in it with the deleted flag, so
  // the owner of the list can still see the deletion.
  if (size->IsNew()) {
    std::erase_if(*m_sizes, [size](const std::unique_ptr<CHxPipeParent>& s) { return s.get() == size; });
  } else {
    size->SetLogicalDeleteFlg(true);
  }
  return order;
}

int CPipesecGrid2::GetRowOrder(long row) {
  const CHxPipeParent* size = RowSize(row);
  return size != nullptr ? size->GetOrder() : -1;
}

bool CPipesecGrid2::SetRowOrder(long row, int order) {
  CHxPipeParent* size = RowSize(row);
  // A new row already carries its own flag; other rows are marked as edited, and only when the
  // order really changes.
  if (size != nullptr && size->GetOrder() != order) {
    size->SetOrder(order);
    if (!size->IsNew()) size->SetEditFlg(true);
  }
  return true;
}

// Writes one attribute of the row through the wrapper's own reading of a key/value map, so that
// every column of every shape goes through the shape's fields.
bool CPipesecGrid2::SetValueText(long row, int col, const std::wstring& text) {
  CHxPipeParent* size = RowSize(row);
  const auto& table = ColumnTable(m_shape);
  if (size == nullptr || col < 0 || col >= static_cast<int>(table.size()) || table[col].readOnly) return false;
  // The map holds all current attributes with one replaced, as the object is read from it as a
  // whole. For shape 0, the text 0.3 in column 2 replaces "pedia" and the others go back as they
  // were written out.
  CAttributeMap map = PairsOf(*size);
  map.SetAt(KeyOf(m_shape, table[col]), text);
  // The user data and the new and deleted flags are saved here and put back after Initialize, so
  // the row keeps them whatever Initialize does to the object's state.
  const uintptr_t xdata = size->GetXData();
  const bool isNew = size->IsNew(), deleted = size->IsLogicalDelete();
  size->Initialize(map);
  size->SetXData(xdata);
  size->SetNewFlg(isNew);
  size->SetLogicalDeleteFlg(deleted);
  if (!isNew) size->SetEditFlg(true);
  MarkModified();
  return true;
}

bool CPipesecGrid2::SetCellInt(int col, long row, long value, bool) {
  if (col != FindColumn(IDS_DG_PS_COEFFICIENT)) return false;
  return SetValueText(row, col, FormatW(L"%ld", value));
}

bool CPipesecGrid2::SetCellDouble(int col, long row, double value, bool) {
  const auto& table = ColumnTable(m_shape);
  if (col < 0 || col >= static_cast<int>(table.size()) || table[col].kind != kHxValueReal) return false;
  // Thirteen decimals are more than the columns show, which keeps the loss on the way through text
  // small: 0.25 becomes 0.2500000000000.
  return SetValueText(row, col, FormatW(L"%.*f", 13, value));
}

bool CPipesecGrid2::SetCellText(int col, long row, const std::wstring& text, bool) {
  if (col != FindColumn(IDS_DG_PS_CODE)) return false;
  return SetValueText(row, col, text);
}

bool CPipesecGrid2::UpdateCellValue(int col, long row, bool) {
  const CHxPipeParent* size = RowSize(row);
  const auto& table = ColumnTable(m_shape);
  if (size == nullptr || col < 0 || col >= static_cast<int>(table.size())) return true;
  // Read-only as the column table says: a typed dimension must stay editable.
  QuickSetReadOnly(col, row, table[col].readOnly);
  // The attributes are written out anew for each cell, so it shows what the object holds now. The
  // order is the exception and comes straight from the object.
  const CAttributeMap map = PairsOf(*size);
  const std::wstring key = KeyOf(m_shape, table[col]);
  const std::wstring text = key == L"order" ? std::to_wstring(size->GetOrder()) : map.Lookup(key).value_or(CAttributeValue()).str();
  if (table[col].kind == kHxValueText) QuickSetText(col, row, text);
  else QuickSetNumber(col, row, WcstodC(text.c_str(), nullptr));
  return true;
}

bool CPipesecGrid2::SetPaneRatioOfSelection(double value) {
  if (m_paneCol < 0) return false;
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) return false;
  // Selected rows without a size are skipped. The row numbers are a copy, so the first is still
  // known after the selection is cleared.
  for (const unsigned r : rows) {
    const long row = static_cast<long>(r);
    if (RowSize(row) == nullptr) continue;
    SetValueText(row, m_paneCol, FormatW(L"%.*f", 13, value));
    UpdateCellValue(m_paneCol, row, false);
    RedrawRow(row);
  }
  SetModified(true);
  ClearRowHighlight();
  ClearSelections();
  GotoCell(m_paneCol, static_cast<long>(rows.front()));
  return true;
}

bool CPipesecGrid2::CalcValues(int32_t shape, const CHxSection& sectionWrapper, const CHxPipeParent& row,
                               CWaWpSlant* out, std::wstring* message) {
  if (shape < 0 || shape > 4) return false;
  // The calculators work on records, not wrappers, so the section's values go into a temporary
  // one. It is declared before the calculator that points to it and is therefore destroyed after
  // it.
  CSection section;
  section.WriteSubAttributeDouble(L"sewdepth", sectionWrapper.GetSewdepth(), kDigits);
  section.WriteSubAttributeDouble(L"segap", sectionWrapper.GetSegap(), kDigits);
  section.WriteSubAttributeDouble(L"sestdv", sectionWrapper.GetSestdv(), kDigits);
  section.WriteSubAttributeDouble(L"seminv", sectionWrapper.GetSeminv(), kDigits);
  section.WriteSubAttributeDouble(L"semaxv", sectionWrapper.GetSemaxv(), kDigits);
  section.WriteSubAttributeInt(L"semate", sectionWrapper.GetSemate());

  Calculator calc = MakeCalculator(shape, &section);
  // The row's dimensions as its wrapper writes them.
  std::vector<CKeyValue> pairs;
  // Only the dimensions this shape's calculator reads are copied; the code, the coefficient and
  // earlier hydraulic results stay out.
  row.GetSubAttrib(pairs);
  for (const wchar_t* key : ShapeKeys(shape))
    for (const CKeyValue& pair : pairs)
      if (pair.GetKey() == key) calc.record->WriteSubAttribute(key, pair.GetValue());
  CSectionCale& cale = *calc.cale;
  std::wstring reason;
  // This is the one failure that gives a reason; the others return false and leave message
  // untouched.
  if (!cale.IsLegalInputData(reason)) {
    if (message != nullptr) *message = reason;
    return false;
  }

  // Results are collected in a local value and copied to the caller at the very end, so a failure
  // on the way leaves *out unchanged.
  CWaWpSlant r;
  const double depth = cale.getFullWh();
  if (cale.calcWaWp(&r.wa, &r.wp, depth) != CSectionCale::kCaleDone) return false;
  cale.SetWaMng(r.wa);
  cale.SetWpMng(r.wp);
  cale.SetWaKtr(r.wa);
  cale.SetWpKtr(r.wp);
  // The three arrays share the order standard, minimum, maximum, so index i pairs a velocity with
  // its gradient.
  const double velocities[3] = {cale.GetStdV(), cale.GetMinV(), cale.GetMaxV()};
  double* manning[3] = {&r.stdSlantMng, &r.minSlantMng, &r.maxSlantMng};
  double* kutter[3] = {&r.stdSlantKtr, &r.minSlantKtr, &r.maxSlantKtr};
  // Solves for the gradient that belongs to each velocity. The factor 1000 turns it into per
  // mille, the unit of the gradient columns, so 0.003 becomes 3. One velocity without a solution
  // fails the whole calculation.
  for (int i = 0; i < 3; ++i) {
    if (cale.calcRevVelocityM(manning[i], velocities[i]) != CSectionCale::kSolveDone) return false;
    *manning[i] *= 1000.0;
  }
  for (int i = 0; i < 3; ++i) {
    if (cale.calcRevVelocityK(kutter[i], velocities[i]) != CSectionCale::kSolveDone) return false;
    *kutter[i] *= 1000.0;
  }
  *out = r;
  return true;
}

bool CPipesecGrid2::AutoCalcSectionValues(int32_t shape, const CHxSection& section, CHxPipeParent& row) {
  const bool water = section.GetSewatercaleFlg();
  const bool slant = section.GetSeslantcaleFlg();
  if (!water && !slant) return true;
  const int32_t formula = section.GetSecvtype();
  // Formula 1 selects Kutter, 2 Manning and 3 both. With another number the calculation still
  // runs, but no field is written.
  const bool manning = formula == 2 || formula == 3;
  const bool kutter = formula == 1 || formula == 3;
  CWaWpSlant r;
  // A failed calculation returns before the first setter, so the row keeps all its old values.
  if (!CalcValues(shape, section, row, &r)) return false;
  if (water) {
    if (manning) {
      row.SetWamng(r.wa);
      row.SetWpmng(r.wp);
    }
    if (kutter) {
      row.SetWaktr(r.wa);
      row.SetWpktr(r.wp);
    }
  }
  // The two switches are independent, so gradients can be taken over without areas and perimeters.
  // The margin columns are not filled here.
  if (slant) {
    if (manning) {
      row.SetStdslantmng(r.stdSlantMng);
      row.SetMinslantmng(r.minSlantMng);
      row.SetMaxslantmng(r.maxSlantMng);
    }
    if (kutter) {
      row.SetStdslantktr(r.stdSlantKtr);
      row.SetMinslantktr(r.minSlantKtr);
      row.SetMaxslantktr(r.maxSlantKtr);
    }
  }
  return true;
}

}  // namespace dw
