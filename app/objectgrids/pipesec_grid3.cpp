// The pipe-section database view's grid: the whole catalogue, one class shown at a time, duplicate
// codes.
#include "app/objectgrids/pipesec_grid3.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_catalogues.h"
#include "app/grids/data_grid_strings.h"
#include "app/grids/pipesec_grid.h"
#include "app/grids/first_code_table.h"
#include "app/objectgrids/pipesec_strings.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "entities/section/hx_egg.h"
#include "keeper/store/object_manager.h"

namespace dw::objectgrids {

namespace {

// Shows the sections of one class as rows and keeps rows, wrappers and stored records in step. The
// private catalogue copy m_data owns the class wrappers, m_current points at the class shown, and
// each object row carries a raw pointer to its wrapper as the parameter of column -1. OnSetup
// reads the catalogue and builds the first view; LoadRows must follow when another class is to be
// shown. A cell edit is written to the stored record, which the wrapper then reads again. Class
// operations change the store and m_data together, except those that only take over a change.
constexpr int kCalcDigits = 13;
// These are heading keys, not column positions. The hydraulic keys are tested as one closed
// interval, 2241 to 2254, so the coefficient's 2255 lies just outside it.
constexpr int32_t kKeyOrder = 2070, kKeyCode = 2219, kKeyNominal = 2221, kKeyCoefficient = 2255,
                  kKeyFoundation = 2239, kKeyPene = 2652, kKeyFirstHydraulic = 2241, kKeyLastHydraulic = 2254;
// The five shapes have consecutive column sets, from 3316 for shape 0 to 3320 for shape 4.
constexpr int32_t kFirstColumnSet = 3316;

// The order is that of the shape numbers, as in NewOfShape. An out-of-range shape is clamped to
// the nearest one, so the index stays inside the array.
const wchar_t* ShapePrefix(int32_t shape) {
  static const wchar_t* prefixes[5] = {L"pe", L"cb", L"ob", L"ub", L"eg"};
  return prefixes[std::clamp(shape, 0, 4)];
}

const CPipesecGrid2::Column* ColumnOf(int32_t shape, int32_t key) {
  for (const CPipesecGrid2::Column& column : CPipesecGrid2::ColumnTable(shape))
    if (column.heading == key) return &column;
  return nullptr;
}

// The attribute of a column key in a shape: "order", or the shape's prefix and the suffix.
std::wstring AttributeOf(int32_t shape, int32_t key) {
  const CPipesecGrid2::Column* column = ColumnOf(shape, key);
  // A shape without this column gives an empty name, which WriteValue refuses.
  if (column == nullptr) return {};
  const std::wstring suffix = column->suffix;
  return suffix == L"order" ? suffix : ShapePrefix(shape) + suffix;
}

// The columns every shape has and whose edit never asks for a recalculation.
bool IsCommonNumberKey(int32_t key) {
  return key == kKeyFoundation || key == kKeyPene || (key >= kKeyFirstHydraulic && key <= kKeyLastHydraulic);
}

std::wstring ClassText(const CHxSection& section) {
  return FormatPipesec(IDS_PS_CLASS_TEXT, {section.GetSekeyword(), section.GetSename()});
}

MsgResult Show(const std::wstring& text, MsgButtons buttons, MsgIcon icon) {
  return GetUserInterface().MessageBox(text, LoadPipesecString(IDS_PS_TITLE), buttons, icon, MsgResult::Ok);
}

// Counts neither null entries nor logically deleted classes. The result serves as the order of a
// new class and guards the last class against deletion.
int32_t LiveClassCount(const CHxPipeData& data) {
  return static_cast<int32_t>(std::count_if(data.GetSectionList().begin(), data.GetSectionList().end(),
                                            [](const CHxSection* s) { return s != nullptr && !s->IsLogicalDelete(); }));
}

}  // namespace

// Reports each repeat as a pair: the class that had the code first, then the class that repeats
// it. A code used three times therefore gives two pairs, four entries. The entries point at
// classes owned by the data passed in, so they are valid only while those classes exist.
CodeCheckResult FindDuplicateCodes(const CHxPipeData& data, const CHxSection* current) {
  CodeCheckResult result;
  std::vector<const CHxSection*> classes;
  std::size_t codes = 0;
  for (const CHxSection* section : data.GetSectionList()) {
    if (section == nullptr || section->IsLogicalDelete()) continue;
    classes.push_back(section);
    // Logically deleted sections are counted too, so this is an upper bound for the number of
    // codes, used for sizing only.
    codes += section->GetKandanmenList().size();
  }
  // The class texts once per class; each code remembers which class had it first.
  std::vector<std::wstring> texts;
  texts.reserve(classes.size());
  for (const CHxSection* section : classes) texts.push_back(ClassText(*section));
  CFirstCodeTable table(codes);
  std::vector<std::size_t> classOf;
  classOf.reserve(codes);
  for (std::size_t c = 0; c < classes.size(); ++c) {
    for (const auto& object : classes[c]->GetKandanmenList()) {
      if (object->IsLogicalDelete()) continue;
      // A negative result means the code was new and has been added. The class index is pushed
      // only then, so that position n in classOf belongs to code n of the table.
      const std::ptrdiff_t first = table.FirstOrAdd(object->GetName());
      if (first < 0) {
        classOf.push_back(c);
        continue;
      }
      const std::size_t firstClass = classOf[static_cast<std::size_t>(first)];
      const std::wstring& code = table.CodeAt(static_cast<std::size_t>(first));
      result.duplicates.push_back(DANMENCODE{classes[firstClass], texts[firstClass], code});
      result.duplicates.push_back(DANMENCODE{classes[c], texts[c], code});
    }
  }
  // With no duplicates this is true as well, so a caller has to test for an empty list first.
  result.allInCurrent = std::all_of(result.duplicates.begin(), result.duplicates.end(),
                                    [current](const DANMENCODE& e) { return e.section == current; });
  return result;
}

// Only widens columns, never narrows them. A heading may have several lines, so the widest line
// counts: if it measures 50, a column of 57 becomes 58 and one of 60 stays.
void FitColumnsToHeadings(CHxGrid& grid) {
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    const std::wstring heading = grid.QuickGetText(col, -1);
    int widest = 0;
    for (std::size_t start = 0;;) {
      // On the last line end is npos; the count is then larger than what is left, and substr takes
      // the rest of the heading.
      const std::size_t end = heading.find(L'\n', start);
      widest = std::max(widest, grid.MeasureCellText(heading.substr(start, end - start), 0).first);
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
    if (grid.GetColWidth(col) < widest + 8) grid.SetColWidth(col, widest + 8);
  }
}

// Keeps a reference to the document, which must outlive the grid.
CPipesecGrid3::CPipesecGrid3(doc::CHxDoc& doc) : m_doc(doc) {
  SetTextLookup([](int id) { return LoadDataGridString(static_cast<uint32_t>(id)); });
  SetPrivateClipboardFormat("section");
  m_insertRowAllowed = true;
}

CPipesecGrid3::~CPipesecGrid3() { m_data.Clear(false); }

// Without a class the set of shape 0 is named, the same choice that BuildColumns makes.
int32_t CPipesecGrid3::GetColumnSetId() const {
  return kFirstColumnSet + (m_current != nullptr ? std::clamp(m_current->GetSetype(), 0, 4) : 0);
}

// Gives 0 for a position outside the shown columns, -1 included, so callers can pass a column
// unchecked and test the key.
int32_t CPipesecGrid3::KeyOf(int col) const {
  return col >= 0 && col < static_cast<int>(m_keys.size()) ? m_keys[static_cast<std::size_t>(col)] : 0;
}

// Gives -1 when the column is not in the set or the filter has hidden it.
int CPipesecGrid3::FindColumn(int32_t key) const {
  const auto found = std::find(m_keys.begin(), m_keys.end(), key);
  return found == m_keys.end() ? -1 : static_cast<int>(found - m_keys.begin());
}

void CPipesecGrid3::Message(const std::wstring& text, bool beep) {
  m_lastMessage = text;
  ShowPaneMessage(text, beep);
}

// Fills the attributes and m_keys in the same pass, because a column's position is its index in
// m_keys. A column added to one but not the other would shift the key of every column after it.
void CPipesecGrid3::BuildColumns() {
  const int32_t shape = m_current != nullptr ? std::clamp(m_current->GetSetype(), 0, 4) : 0;
  const int32_t setId = kFirstColumnSet + shape;
  std::vector<_COLATTRIBUTE> columns;
  m_keys.clear();
  for (const CPipesecGrid2::Column& c : CPipesecGrid2::ColumnTable(shape)) {
    // The order column bypasses the filter, since the rows are sorted and numbered by it.
    if (m_filter && c.heading != kKeyOrder && !m_filter(setId, c.heading)) continue;
    _COLATTRIBUTE a;
    a.heading = c.heading;
    a.unit = c.unit;
    a.decimals = c.decimals;
    a.cellTypeEx = 4;
    a.dataType = c.kind == kHxValueText ? UGCELLDATA_STRING : UGCELLDATA_NUMBER;
    a.readOnly = c.heading == kKeyOrder ? 1 : 0;
    columns.push_back(a);
    m_keys.push_back(c.heading);
  }
  SetSheetColumns(0, std::move(columns));
  // Positions depend on the shape and the filter, so they are looked up again after each build.
  m_orderCol = FindColumn(kKeyOrder);
  m_rowNumberColumn = m_orderCol;
  m_paneCol = FindColumn(kKeyPene);
  m_shownShape = shape;
  if (m_setListener) m_setListener(setId);
}

// The sequence matters: the class is chosen first because its shape decides the columns, and the
// columns are built before the base setup runs and the rows are filled.
void CPipesecGrid3::OnSetup() {
  m_data.Clear(false);
  m_doc.Catalogues().GetPipeData(&m_data);
  doc::CDocCatalogues::InitPipeTemplates(m_templates);
  m_current = nullptr;
  // An id of 0 means that no class is remembered. If the remembered one is not found either, the
  // first class in the list is taken.
  const int32_t wanted = m_doc.Catalogues().GetCurrentSectionId();
  for (CHxSection* section : m_data.GetSectionList())
    if (section != nullptr && wanted != 0 && section->id() == wanted) m_current = section;
  if (m_current == nullptr && !m_data.GetSectionList().empty()) m_current = m_data.GetSectionList().front();
  // Written back so that the catalogues know the class really shown, also when the first one had
  // to stand in.
  if (m_current != nullptr) m_doc.Catalogues().SetCurrentSectionId(m_current->id());
  BuildColumns();
  CZunGridX::OnSetup();
  m_firstEditCol = 1;
  ShowRows();
  AddPopupMenuItems(30);
}

// An empty class still gets one row, with the parameter 0. That placeholder has no object behind
// it, and the methods that take a row recognise it by a null RowObject.
void CPipesecGrid3::ShowRows() {
  std::vector<CHxPipeParent*> shown;
  if (m_current != nullptr)
    for (const auto& object : m_current->GetKandanmenList())
      if (!object->IsLogicalDelete()) shown.push_back(object.get());
  if (shown.empty()) {
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
    return;
  }
  CZunGridX::CanCreateRow(0, 0, false);  // the column defaults of object rows
  SetNumberRows(static_cast<long>(shown.size()));
  for (long row = 0; row < static_cast<long>(shown.size()); ++row) {
    ApplyColDefaultsToRow(row);
    // The row holds a plain pointer; the class's list owns the object. Whoever removes the object
    // must clear or rebuild the row.
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(shown[static_cast<std::size_t>(row)]));
    RefreshRow(row);
  }
}

void CPipesecGrid3::LoadRows(bool rebuildColumns) {
  SetPaintMode(false);
  // The sort is dropped before the columns and rows are rebuilt and set again at the end, once the
  // rows have their values.
  if (GetSortColumn() >= 0) SetSortColumn(GetSortColumn(), 0, false);
  // Columns are rebuilt only when asked for, when no class is shown, or when the shape differs
  // from the one last built. Two classes of one shape share them.
  if (rebuildColumns || m_current == nullptr || m_current->GetSetype() != m_shownShape) {
    SetNumberCols(0);
    BuildColumns();
    // BuildColumns has to run first, as it fills m_keys, from which the count is taken.
    SetNumberCols(static_cast<int>(m_keys.size()));
  }
  // Going to 0 rows first drops the old rows together with their object pointers.
  SetNumberRows(0);
  SetupColumnHeadings(0);
  ShowRows();
  if (m_orderCol >= 0) {
    SetColWidth(m_orderCol, 60);
    SetSortColumn(m_orderCol, 1, true);
  }
  LockColumns(2);
  SetPaintMode(true);
}

long CPipesecGrid3::GetRowObjectId(long row) {
  const CHxPipeParent* object = RowObject(row);
  return object != nullptr ? object->id() : 0;
}

long CPipesecGrid3::GetObjectIdOfParam(CUGCell::Param param) {
  const auto* object = reinterpret_cast<const CHxPipeParent*>(param);
  return object != nullptr ? object->id() : 0;
}

// Prefers the stored record; a wrapper without one is searched through its own pairs. An unknown
// key gives an empty text there.
std::wstring CPipesecGrid3::ValueOf(const CHxPipeParent& object, const std::wstring& key) const {
  if (const CPipeObject* record = object.object()) return record->GetSubAttribute(key);
  std::vector<CKeyValue> pairs;
  object.GetSubAttrib(pairs);
  for (const CKeyValue& pair : pairs)
    if (pair.GetKey() == key) return pair.GetValue();
  return {};
}

// The value goes into the stored record and the wrapper reads the record again.
bool CPipesecGrid3::WriteValue(CHxPipeParent& object, const std::wstring& key, const std::wstring& text) {
  CPipeObject* record = object.object();
  // Nothing is written when the wrapper has no record or the shape has no such column.
  if (record == nullptr || key.empty()) return false;
  record->WriteSubAttribute(key, text);
  // Without this the wrapper would go on giving the old name or order, which the grid reads from
  // it and not from the record.
  object.Copy(record);
  return true;
}

// The order and the code come from the wrapper, the coefficient is read as an integer, and the
// other columns as reals. A placeholder row or an unknown column counts as handled and its cell is
// left alone. The shape is that of the object, as it decides the attribute prefix.
bool CPipesecGrid3::UpdateCellValue(int col, long row, bool) {
  const CHxPipeParent* object = RowObject(row);
  const int32_t key = KeyOf(col);
  if (object == nullptr || key == 0) return true;
  const int32_t shape = object->GetType();
  switch (key) {
    case kKeyOrder: QuickSetNumber(col, row, object->GetOrder()); return true;
    case kKeyCode: QuickSetText(col, row, object->GetName()); return true;
    case kKeyCoefficient:
      QuickSetNumber(col, row, static_cast<double>(HxReadInt(ValueOf(*object, AttributeOf(shape, key)))));
      return true;
    default: break;
  }
  const std::wstring attribute = AttributeOf(shape, key);
  if (!attribute.empty()) QuickSetNumber(col, row, HxReadDouble(ValueOf(*object, attribute)));
  return true;
}

// Only the coefficient column is stored as an integer; for other columns the call succeeds without
// writing.
bool CPipesecGrid3::SetCellInt(int col, long row, long value, bool) {
  CHxPipeParent* object = RowObject(row);
  if (object == nullptr) return false;
  if (KeyOf(col) != kKeyCoefficient) return true;
  WriteValue(*object, AttributeOf(object->GetType(), kKeyCoefficient), FormatW(L"%ld", value));
  return true;
}

bool CPipesecGrid3::SetCellText(int col, long row, const std::wstring& text, bool) {
  CHxPipeParent* object = RowObject(row);
  if (object == nullptr) return false;
  // An unchanged code returns before the write, so it causes no change notice either.
  if (KeyOf(col) != kKeyCode || object->GetName() == text) return true;
  WriteValue(*object, AttributeOf(object->GetType(), kKeyCode), text);
  m_doc.Catalogues().NotifyPipeSectionDbChanged();
  return true;
}

// Writes the value first and recalculates afterwards, so that the calculation works from the
// wrapper as just refreshed. If the calculation fails, the typed value stays and a pane message
// names the row, counted from 1.
bool CPipesecGrid3::SetCellDouble(int col, long row, double value, bool) {
  CHxPipeParent* object = RowObject(row);
  const int32_t key = KeyOf(col);
  if (object == nullptr || m_current == nullptr) return false;
  const int32_t shape = object->GetType();
  const CPipesecGrid2::Column* column = ColumnOf(shape, key);
  if (column == nullptr || column->kind != kHxValueReal) return false;
  // The foundation, pene, hydraulic and nominal columns do not start a calculation. A hydraulic
  // value typed by hand is thus not overwritten by its own edit.
  const bool recalculate = !IsCommonNumberKey(key) && key != kKeyNominal;
  // Thirteen decimals are written whatever the column displays, so 1.5 is stored as
  // "1.5000000000000".
  if (!WriteValue(*object, AttributeOf(shape, key), FormatW(L"%.*f", kCalcDigits, value))) return false;
  if (!recalculate || !m_doc.Catalogues().IsPipesecAutoCalc()) return true;
  std::wstring reason;
  if (AutoCalcSectionValues(shape, *m_current, *object, reason)) {
    // The results sit only in the wrapper so far, while the cells are filled from the record, so
    // the flush has to come before the refresh.
    object->flush();
    RefreshRow(row);
  } else {
    Message(FormatPipesec(IDS_PS_CALC_FAILED, {std::to_wstring(row + 1)}) + reason, true);
  }
  return true;
}

int CPipesecGrid3::GetRowOrder(long row) {
  const CHxPipeParent* object = RowObject(row);
  return object != nullptr ? object->GetOrder() : -1;
}

bool CPipesecGrid3::SetRowOrder(long row, int order) {
  if (CHxPipeParent* object = RowObject(row)) WriteValue(*object, L"order", std::to_wstring(order));
  return true;
}

// At least one row must remain: of three rows, one or two may be processed but not all three. A
// selection that includes a row without an object is refused as a whole.
bool CPipesecGrid3::CanProcessRows(const std::vector<long>& rows) {
  return GetNumberRows() >= 2 && static_cast<long>(rows.size()) < GetNumberRows() &&
         std::all_of(rows.begin(), rows.end(), [this](long r) { return RowObject(r) != nullptr; });
}

bool CPipesecGrid3::IsRowProcessable(long row) { return CanProcessRows({row}); }

// Hands the caller a fresh clone of the shape's template. Unlike the column lookup it does not
// clamp: an unknown shape gives null.
std::unique_ptr<CHxPipeParent> CPipesecGrid3::NewOfShape(int32_t shape) const {
  switch (shape) {
    case 0: return m_templates.pipe.Clone();
    case 1: return m_templates.cbox.Clone();
    case 2: return m_templates.obox.Clone();
    case 3: return m_templates.ubox.Clone();
    case 4: return m_templates.egg.Clone();
    default: return nullptr;
  }
}

// The store comes first and the list last. A failure on the way returns null with the class's list
// and the row unchanged, and the wrapper is freed by its unique_ptr. The pointer returned on
// success belongs to the class.
void* CPipesecGrid3::CreateRowObject(int, long row, bool inserting) {
  if (m_current == nullptr) return nullptr;
  const auto* anchor = static_cast<const CHxPipeParent*>(GetRememberedRowObject());
  if (inserting && anchor == nullptr) return nullptr;
  const int32_t shape = m_current->GetSetype();
  std::unique_ptr<CHxPipeParent> object = NewOfShape(shape);
  if (!object) return nullptr;
  object->ClearState();
  // An inserted row takes the order of the remembered row; an appended one takes the row count.
  object->SetOrder(inserting ? anchor->GetOrder() : static_cast<int32_t>(GetNumberRows()));
  object->SetSectionkey(m_current->GetSekeyword());
  // The starting code is the class's keyword with "000", so keyword "AB" gives "AB000". A second
  // new row gets the same code until it is edited.
  object->SetName(m_current->GetSekeyword() + L"000");
  int32_t id = 0;
  if (!m_doc.Catalogues().CreatePipeParent(*object, id)) return nullptr;
  CPipeSection* record = m_doc.Catalogues().GetSectionKindObject(id, shape);
  if (record == nullptr) return nullptr;
  // Ties the wrapper to the record just created; WriteValue needs that link for later edits.
  object->Copy(record);
  m_current->GetKandanmenList().push_back(std::move(object));
  // After the move the local pointer is empty, so the address is taken from the list.
  CHxPipeParent* made = m_current->GetKandanmenList().back().get();
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(made));
  return made;
}

// Returns the order the row had, or -1 when nothing was deleted. Order and id are read at the
// start because the object is freed before the end.
int CPipesecGrid3::DeleteRowObject(long row) {
  CHxPipeParent* object = RowObject(row);
  if (object == nullptr || m_current == nullptr) return -1;
  const int order = object->GetOrder();
  const int32_t id = object->id();
  if (!m_doc.Catalogues().DeleteSectionKindObject(object->GetType(), id)) return -1;
  // The row lets go of its pointer before the object is destroyed by the erase below.
  SetCellParam(-1, row, 0);
  std::erase_if(m_current->GetKandanmenList(),
                [object](const std::unique_ptr<CHxPipeParent>& o) { return o.get() == object; });
  // The clipboard holds ids, not copies, so one that names the deleted section would lead a later
  // paste nowhere.
  ClearClipboardIfHolds(id);
  return order;
}

void CPipesecGrid3::AddFirstRow() {
  // Skipped when the grid already shows just the placeholder; otherwise the rows are reset to it
  // first.
  if (GetNumberRows() != 1 || RowObject(0) != nullptr) {
    SetNumberRows(1);
    SetCellParam(-1, 0, 0);
    SetupEmptyRow();
  }
  GotoCell(m_firstEditCol, 0);
  OnInsertRow(false);
}

void CPipesecGrid3::OnUpdateEditCut(HxCmdState* state) {
  if (m_current == nullptr || m_current->GetKandanmenList().empty() || IsHighlightRow()) state->Enable(false);
  else CZunGridX::OnUpdateEditCut(state);
}

std::vector<int32_t> CPipesecGrid3::ClipboardObjectIds() {
  const std::vector<int32_t> words = GetClipboardIds();
  if (words.size() < 2) return {};
  // The first word is the count and the ids follow. The count is held to what is really there: {3,
  // 11, 12} gives 11 and 12, and a negative count gives nothing.
  const size_t count = std::min(static_cast<size_t>(std::max(0, words[0])), words.size() - 1);
  return std::vector<int32_t>(words.begin() + 1, words.begin() + 1 + static_cast<std::ptrdiff_t>(count));
}

bool CPipesecGrid3::CanPasteObjects(const std::vector<long>&) { return Settings().m_bMasterMode; }

// Without a highlighted row the base class handles the paste. With one, the copied sections are
// appended to the class shown, each as a new record, and only in master mode.
void CPipesecGrid3::OnEditPaste() {
  if (!IsHighlightRow()) {
    CZunGridX::OnEditPaste();
    return;
  }
  if (!Settings().m_bMasterMode || m_current == nullptr) return;
  const int32_t shape = m_current->GetSetype();
  SetPaintMode(false);
  for (const int32_t id : ClipboardObjectIds()) {
    CPipeSection* source = m_doc.Catalogues().GetSectionKindObject(id, shape);
    // The id is looked up among records of the current shape; one not found there is skipped and
    // the others go on.
    if (source == nullptr) continue;
    std::unique_ptr<CHxPipeParent> copy = NewOfShape(shape);
    copy->Copy(source);
    copy->ClearState();
    // Tested anew for each id: in an empty class the first copy takes over the placeholder as row
    // 0 with order 1, and the second gets row 1 with order 2.
    const bool placeholder = GetNumberRows() == 1 && RowObject(0) == nullptr;
    const long row = placeholder ? 0 : GetNumberRows();
    copy->SetOrder(static_cast<int32_t>(row + 1));
    // The source may belong to another class, so the copy is given the keyword of this one. Its
    // code is not changed here and can repeat one already in use.
    copy->SetSectionkey(m_current->GetSekeyword());
    int32_t newId = 0;
    if (!m_doc.Catalogues().CreatePipeParent(*copy, newId)) continue;
    CPipeSection* record = m_doc.Catalogues().GetSectionKindObject(newId, shape);
    if (record == nullptr) continue;
    copy->Copy(record);
    m_current->GetKandanmenList().push_back(std::move(copy));
    // The row is added only after the record exists, so a failed id leaves no blank row.
    if (!placeholder) SetNumberRows(row + 1);
    CZunGridX::CanCreateRow(0, 0, false);
    ApplyColDefaultsToRow(row);
    SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(m_current->GetKandanmenList().back().get()));
    RefreshRow(row);
  }
  SetPaintMode(true);
  ClearSelections();
  MarkModified();
}

// Sets results only on the wrapper; the caller must flush them. With both switches off it succeeds
// without calculating, and when the calculation fails no setter is reached.
bool CPipesecGrid3::AutoCalcSectionValues(int32_t shape, const CHxSection& section, CHxPipeParent& object,
                                          std::wstring& message) {
  const bool water = section.GetSewatercaleFlg();
  const bool slant = section.GetSeslantcaleFlg();
  if (!water && !slant) return true;
  CPipesecGrid2::CWaWpSlant r;
  if (!CPipesecGrid2::CalcValues(shape, section, object, &r, &message)) return false;
  const int32_t formula = section.GetSecvtype();
  // The formula number is read as two bits: 3 fills the Kutter and the Manning fields, and 0 fills
  // neither.
  const bool manning = (formula & 2) != 0, kutter = (formula & 1) != 0;
  if (water && manning) {
    object.SetWamng(r.wa);
    object.SetWpmng(r.wp);
  }
  if (water && kutter) {
    object.SetWaktr(r.wa);
    object.SetWpktr(r.wp);
  }
  if (slant && manning) {
    object.SetStdslantmng(r.stdSlantMng);
    object.SetMinslantmng(r.minSlantMng);
    object.SetMaxslantmng(r.maxSlantMng);
  }
  if (slant && kutter) {
    object.SetStdslantktr(r.stdSlantKtr);
    object.SetMinslantktr(r.minSlantKtr);
    object.SetMaxslantktr(r.maxSlantKtr);
  }
  return true;
}

// Stops at the first section that fails and names its place among the live ones, counted from 1.
// Sections before it keep their new values. Without a section it reports success.
bool CPipesecGrid3::CalcAllRows(CHxSection* section, std::wstring& message) {
  bool ok = true;
  message = LoadPipesecString(IDS_PS_CALC_DONE);
  if (section != nullptr) {
    const bool shown = section == m_current;
    long row = 0;
    for (const auto& object : section->GetKandanmenList()) {
      if (object->IsLogicalDelete()) continue;
      std::wstring reason;
      if (!AutoCalcSectionValues(section->GetSetype(), *section, *object, reason)) {
        message = FormatPipesec(IDS_PS_CALC_FAILED, {std::to_wstring(row + 1)}) + reason;
        ok = false;
        break;
      }
      object->flush();
      // Grid rows are refreshed only for the class on display; another class is calculated in its
      // wrappers and records alone.
      if (shown && row < GetNumberRows()) {
        RefreshRow(row);
        RedrawRow(row);
      }
      ++row;
    }
  }
  MarkModified();
  return ok;
}

// The new class is wrapped afresh from its stored record, so the wrapper the dialog filled is only
// a carrier. It becomes the current class, but the rows are not loaded here.
CHxSection* CPipesecGrid3::AddSection() {
  if (m_dialogs == nullptr) return nullptr;
  CHxSection fresh(m_templates.section);
  fresh.ClearKandanmenList();
  if (m_dialogs->EditClass(fresh, m_data.GetSectionList(), true) != 1) return nullptr;
  // Taken before the class joins the list: with three live classes the new one gets order 3.
  fresh.SetOrder(LiveClassCount(m_data));
  int32_t id = 0;
  if (!m_doc.Catalogues().CreateSection(fresh, id) || m_doc.GetObjectManager() == nullptr) return nullptr;
  CSection* record = m_doc.GetObjectManager()->GetSectionObjectOriginal(id);
  if (record == nullptr) return nullptr;
  auto* section = new CHxSection(record);
  m_data.GetSectionList().push_back(section);
  m_current = section;
  return section;
}

// The dialog works on a copy, so a cancel leaves the class untouched. The result says whether the
// keyword or name changed, the two parts of the class text, and not whether anything was stored.
bool CPipesecGrid3::EditSection(CHxSection* section) {
  if (m_dialogs == nullptr || section == nullptr) return false;
  CHxSection edited(*section);
  edited.ClearKandanmenList();
  const int32_t answer = m_dialogs->EditClass(edited, m_data.GetSectionList(), false);
  if (answer != 1 && answer != kClassDialogCalculate) return false;
  const std::wstring oldKeyword = section->GetSekeyword(), oldName = section->GetSename();
  // The dialog's values into the wrapper; its codes stay its own.
  CHxPipeParentList members = std::move(section->GetKandanmenList());
  section->Copy(static_cast<const CHxObject*>(&edited));
  section->GetKandanmenList() = std::move(members);
  section->flush();
  m_doc.SetModifiedFlag();
  const std::wstring keyword = section->GetSekeyword();
  if (keyword != oldKeyword) {
    // Each section carries its class's keyword as a key, so a new keyword has to reach them all.
    for (const auto& object : section->GetKandanmenList()) {
      object->SetSectionkey(keyword);
      object->flush();
    }
    // The ranges that name the class by its keyword follow it, or every web choosing from them
    // would lose the class.
    for (CHxSectGroup* group : m_data.GetSecgroupList())
      for (CHxSectGroupRec* range : group->GetSectGroupRec())
        if (range->GetSrsectionkey() == oldKeyword) {
          range->SetSrsectionkey(keyword);
          // Only a range that is already stored, with a positive id and a record, is written out;
          // others change in memory alone.
          if (range->GetID() > 0 && range->GetSectGroupRecObject() != nullptr) range->updateobject();
        }
  }
  // Done last, so that the calculation uses the settings just taken over.
  if (answer == kClassDialogCalculate) {
    std::wstring message;
    const bool ok = CalcAllRows(section, message);
    Show(message, MsgButtons::Ok, ok ? MsgIcon::Information : MsgIcon::Warning);
  }
  return keyword != oldKeyword || section->GetSename() != oldName;
}

// Removes the wrapper from memory only. A class that is not in the list is left alone and not
// freed. If it was the one shown, no class is current afterwards, and LoadRows would show the
// placeholder.
void CPipesecGrid3::ForgetSection(CHxSection* section) {
  auto& list = m_data.GetSectionList();
  const auto found = std::find(list.begin(), list.end(), section);
  if (found == list.end()) return;
  list.erase(found);
  if (m_current == section) m_current = nullptr;
  delete section;
}

CHxSection* CPipesecGrid3::FindSection(int32_t id) const {
  for (CHxSection* section : m_data.GetSectionList())
    if (section != nullptr && section->id() == id) return section;
  return nullptr;
}

// Adopting the same id twice gives the wrapper already held. Otherwise a copy is taken, so the
// caller keeps its own object.
CHxSection* CPipesecGrid3::AdoptSection(const CHxSection& created) {
  if (CHxSection* known = FindSection(created.id())) return known;
  auto* section = new CHxSection(created);
  m_data.GetSectionList().push_back(section);
  return section;
}

// Follows the same steps as EditSection but flushes nothing and sets no modified flag: only this
// grid's wrappers, their section keys and the ranges change.
void CPipesecGrid3::TakeEditedSection(CHxSection& mine, const CHxSection& edited) {
  const std::wstring oldKeyword = mine.GetSekeyword();
  CHxPipeParentList members = std::move(mine.GetKandanmenList());
  mine.Copy(static_cast<const CHxObject*>(&edited));
  mine.GetKandanmenList() = std::move(members);
  const std::wstring keyword = mine.GetSekeyword();
  if (keyword == oldKeyword) return;
  for (const auto& object : mine.GetKandanmenList()) object->SetSectionkey(keyword);
  for (CHxSectGroup* group : m_data.GetSecgroupList())
    for (CHxSectGroupRec* range : group->GetSectGroupRec())
      if (range->GetSrsectionkey() == oldKeyword) range->SetSrsectionkey(keyword);
}

// Closes the gap in the orders in memory, without flushing: with orders 0, 1, 2 and the middle one
// gone, 2 becomes 1. The class itself is then freed, so the pointer passed in must not be used
// again.
void CPipesecGrid3::ForgetDeletedSection(CHxSection* mine) {
  if (mine == nullptr) return;
  const int32_t order = mine->GetOrder();
  for (CHxSection* other : m_data.GetSectionList())
    if (other != nullptr && other != mine && other->GetOrder() > order) other->SetOrder(other->GetOrder() - 1);
  // Its codes' records went with it: the wrappers go without a word to the store.
  mine->GetKandanmenList().clear();
  ForgetSection(mine);
}

// Refuses the last live class and asks before deleting any other. The sections go first, then the
// later classes move up and are flushed, then the class record goes. The wrapper is freed last, as
// its id and order are needed until then.
bool CPipesecGrid3::DeleteSection(CHxSection* section) {
  if (section == nullptr) return false;
  if (LiveClassCount(m_data) <= 1) {
    Show(LoadPipesecString(IDS_PS_LAST_CLASS), MsgButtons::Ok, MsgIcon::Warning);
    return false;
  }
  if (Show(FormatPipesec(IDS_PS_DELETE_CLASS, {ClassText(*section)}), MsgButtons::OkCancel, MsgIcon::Question) !=
      MsgResult::Ok)
    return false;
  for (const auto& object : section->GetKandanmenList()) m_doc.Catalogues().DeleteSectionKindObject(object->GetType(), object->id());
  section->GetKandanmenList().clear();
  const int32_t order = section->GetOrder();
  for (CHxSection* other : m_data.GetSectionList()) {
    if (other == section || other == nullptr || other->GetOrder() <= order) continue;
    other->SetOrder(other->GetOrder() - 1);
    other->flush();
  }
  if (CObjectManager* store = m_doc.GetObjectManager()) store->DeleteSectionObject(section->id());
  m_doc.SetModifiedFlag();
  ForgetSection(section);
  return true;
}

// The dialog edits a deep copy, so a cancel only has to free that copy. On acceptance the copy
// replaces the groups, is saved, and is then exchanged for what the store gives back.
void CPipesecGrid3::EditSectGroups() {
  if (m_dialogs == nullptr) return;
  CHxSectGroupList copy;
  for (const CHxSectGroup* group : m_data.GetSecgroupList()) {
    auto* made = new CHxSectGroup();
    made->SetID(group->GetID());
    made->SetOrder(group->GetOrder());
    made->SetSectGroupObject(group->GetSectGroupObject());
    made->SetSgname(group->GetSgname());
    for (const CHxSectGroupRec* range : group->GetSectGroupRec()) made->GetSectGroupRec().push_back(new CHxSectGroupRec(*range));
    copy.push_back(made);
  }
  // The lists hold plain pointers, so each range is deleted before its group, and the list is
  // emptied so that no freed pointer stays in it.
  const auto freeGroups = [](CHxSectGroupList& groups) {
    for (CHxSectGroup* group : groups) {
      for (CHxSectGroupRec* range : group->GetSectGroupRec()) delete range;
      group->GetSectGroupRec().clear();
      delete group;
    }
    groups.clear();
  };
  if (m_dialogs->EditGroups(copy, m_templates.group, m_templates.range) != 1) {
    freeGroups(copy);
    return;
  }
  freeGroups(m_data.GetSecgroupList());
  m_data.GetSecgroupList() = std::move(copy);
  if (m_doc.Catalogues().SetPipeData(&m_data)) m_doc.SetModifiedFlag();
  // The groups again as stored: made ones have their ids now, deleted ones are gone.
  CHxPipeData stored;
  m_doc.Catalogues().GetPipeData(&stored);
  // Only the groups change places. The class wrappers of m_data stay as they are, so m_current and
  // the row pointers remain valid; the old groups are freed through the temporary catalogue.
  std::swap(stored.GetSecgroupList(), m_data.GetSecgroupList());
  freeGroups(stored.GetSecgroupList());
  stored.Clear(false);
}

void CPipesecGrid3::CheckSecrecname() {
  const CodeCheckResult found = FindDuplicateCodes(m_data, m_current);
  // The empty case comes first because allInCurrent is also true when nothing was found.
  if (found.duplicates.empty()) {
    Show(LoadPipesecString(IDS_PS_CODE_CHECK_DONE), MsgButtons::Ok, MsgIcon::Information);
  } else if (found.allInCurrent) {
    // When all duplicates lie in the class shown, only the last one found is named; otherwise
    // every entry is listed with its class.
    Show(FormatPipesec(IDS_PS_CODE_DUPLICATED, {found.duplicates.back().code}), MsgButtons::Ok, MsgIcon::Warning);
  } else {
    std::wstring text = LoadPipesecString(IDS_PS_CODES_DUPLICATED);
    for (const DANMENCODE& entry : found.duplicates)
      text += L"\n" + FormatPipesec(IDS_PS_CODE_OF_CLASS, {entry.classText, entry.code});
    Show(text, MsgButtons::Ok, MsgIcon::Warning);
  }
}

// Sets one value in all selected rows and reports false when the column is hidden or nothing is
// selected. The value k is not checked here.
bool CPipesecGrid3::SetPaneRatioOfSelection(double k) {
  if (m_paneCol < 0) return false;
  std::vector<unsigned> cols, rows;
  GetSelectedColsAndRows(&cols, &rows);
  if (rows.empty()) return false;
  // Rows can be reported more than once. Sorting brings equal ones together, as unique needs, and
  // also makes front the topmost row, where the cursor ends up.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const unsigned r : rows) {
    const long row = static_cast<long>(r);
    CHxPipeParent* object = RowObject(row);
    if (object == nullptr) continue;
    WriteValue(*object, AttributeOf(object->GetType(), kKeyPene), FormatW(L"%.*f", kCalcDigits, k));
    // Reads the cell back from the record, so the grid shows what was really stored.
    UpdateCellValue(m_paneCol, row, false);
    RedrawRow(row);
  }
  MarkModified();
  ClearRowHighlight();
  ClearSelections();
  GotoCell(m_paneCol, static_cast<long>(rows.front()));
  return true;
}

}  // namespace dw::objectgrids
