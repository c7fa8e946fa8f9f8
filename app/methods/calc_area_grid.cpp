// The area rows of a flow-calculation method in a dialog grid, in its three forms.
#include "app/methods/calc_area_grid.h"

#include <algorithm>

#include "app/methods/method_strings.h"
#include "keeper/files/ob_def_manager.h"

namespace dw::methods {

namespace {

// Numbers get four decimals and text gets none. A cell type other than UGCT_NORMAL is marked
// read-only, so a drop list column takes no typed text and its value arrives through
// SetCellListIndex.
_COLATTRIBUTE AreaColumn(int heading, int unit, int cellType, int dataType) {
  _COLATTRIBUTE c;
  c.heading = heading;
  c.unit = unit;
  c.cellType = cellType;
  c.dataType = dataType;
  c.decimals = dataType == UGCELLDATA_NUMBER ? 4 : 0;
  c.readOnly = cellType != UGCT_NORMAL ? 1 : 0;
  return c;
}

struct FormKind {
  const wchar_t* element;
  int methodId;
};
// Indexed by the form number, so the order must follow CCalcAreaGrid::Form. The element is the key
// under which the constructor looks up the defaults.
constexpr FormKind kForms[3] = {{L"areasupve", IDS_ADDITIONAL_AREA_METHOD},
                                {L"qrrivertime", IDS_RIVER_AREA_METHOD},
                                {L"qrmultidat", IDS_COMBINED_FLOW_AREA_METHOD}};

// A form number that is neither river nor combined-flow gives an additional-area row.
std::unique_ptr<CHxQrArea> NewRowOfForm(int form) {
  if (form == CCalcAreaGrid::kRiverAreas) return std::make_unique<CHxQrrivertime>();
  if (form == CCalcAreaGrid::kCombinedFlowAreas) return std::make_unique<CHxQrmultidat>();
  return std::make_unique<CHxQrAreasupve>();
}

// The copy keeps the row's dynamic type. Copying through the base class alone would slice off the
// velocity, time or method name, and the dynamic casts in this grid would then fail on the new
// row. The last return serves a row that is a plain CHxQrArea.
std::unique_ptr<CHxQrArea> CopyRow(const CHxQrArea& row) {
  if (auto* r = dynamic_cast<const CHxQrrivertime*>(&row)) return std::make_unique<CHxQrrivertime>(*r);
  if (auto* r = dynamic_cast<const CHxQrmultidat*>(&row)) return std::make_unique<CHxQrmultidat>(*r);
  if (auto* r = dynamic_cast<const CHxQrAreasupve*>(&row)) return std::make_unique<CHxQrAreasupve>(*r);
  return std::make_unique<CHxQrArea>(row);
}

}  // namespace

std::wstring MethodGridText(int id) {
  std::wstring text = LoadMethodString(static_cast<uint32_t>(id));
  return text.empty() ? CZunGrid::LayerText(id) : text;
}

// Clamping keeps m_form a valid index into kForms: 7 becomes 2 and -1 becomes 0. The template row
// is built once here, and CreateRowObject copies it for each added row.
CCalcAreaGrid::CCalcAreaGrid(int form, const std::wstring& ownerName) : m_form(std::clamp(form, 0, 2)) {
  SetTextLookup(MethodGridText);
  m_template = NewRowOfForm(m_form);
  CAttributeMap defaults;
  if (gpObDefManager != nullptr && gpObDefManager->GetDefValue(kForms[m_form].element, defaults))
    m_template->Initialize(defaults);
  else
    m_template->Initialize();
  // Set after Initialize, so that these three values replace whatever the defaults supplied.
  m_template->SetType(IDS_STORM);
  m_template->SetDefine(kForms[m_form].methodId);
  m_template->SetName(ownerName);
}

CCalcAreaGrid::~CCalcAreaGrid() = default;

// Each name is followed by a line break, so the names A and B give "A\nB\n". The entries stand in
// the order of m_stormMethods, which lets a list index serve directly as an index into that
// vector.
void CCalcAreaGrid::SetStormMethods(std::vector<std::wstring> names) {
  m_stormMethods = std::move(names);
  m_dropListText.clear();
  for (const std::wstring& name : m_stormMethods) m_dropListText += name + L"\n";
}

// Cells are told apart by heading id, not by column number, because column 1 holds a velocity, a
// time or a method name depending on the form. An unknown column gives 0, which the switches below
// send to their default case.
int CCalcAreaGrid::HeadingOf(int col) const {
  const _COLATTRIBUTE* column = GetColumn(col);
  return column ? column->heading : 0;
}

void CCalcAreaGrid::GetDropListEntries(int, std::wstring* entries) { *entries = m_dropListText; }

void CCalcAreaGrid::OnSetup() {
  switch (m_form) {
    case kAdditionalAreas:
      SetColumns({AreaColumn(IDS_ADDITIONAL_AREA, IDS_UNIT_HA, UGCT_NORMAL, UGCELLDATA_NUMBER),
                  AreaColumn(IDS_ASSUMED_VELOCITY, IDS_UNIT_MPS, UGCT_NORMAL, UGCELLDATA_NUMBER)});
      break;
    case kRiverAreas:
      SetColumns({AreaColumn(IDS_DRAINAGE_AREA, IDS_UNIT_HA, UGCT_NORMAL, UGCELLDATA_NUMBER),
                  AreaColumn(IDS_CONCENTRATION_TIME, IDS_UNIT_MIN, UGCT_NORMAL, UGCELLDATA_NUMBER)});
      break;
    default: {
      // Without a storm method to offer, the column shows the stored names as plain text.
      const int type = m_stormMethods.empty() ? UGCT_NORMAL : UGCT_DROPLIST;
      _COLATTRIBUTE method = AreaColumn(IDS_PROCESSING_FORMULA, 0, type, UGCELLDATA_STRING);
      // AreaColumn leaves a normal cell editable, so the plain-text variant has to be locked
      // separately.
      if (m_stormMethods.empty()) method.readOnly = 1;
      SetColumns({AreaColumn(IDS_DRAINAGE_AREA, IDS_UNIT_HA, UGCT_NORMAL, UGCELLDATA_NUMBER), method});
      break;
    }
  }
  m_firstEditCol = 1;
  m_addRowAllowed = true;
  m_insertRowAllowed = false;
  m_insertAtCursorAllowed = false;
  m_rowMovesAllowed = false;
  m_rowDeleteAllowed = true;
  CZunDlgGrid::OnSetup();
  // Outside master mode both permissions are set again after the base setup, so whatever that call
  // did to them does not count.
  if (!Settings().m_bMasterMode) m_addRowAllowed = m_rowDeleteAllowed = true;

  // Deleted rows stay in the owner's list but get no grid row, so grid rows and list positions can
  // differ. With three rows and the second deleted, grid rows 0 and 1 show list entries 0 and 2.
  // This is why each grid row carries a pointer to its object instead of relying on its position.
  std::vector<CHxQrArea*> shown;
  if (m_rows)
    for (const auto& row : *m_rows)
      if (!row->IsLogicalDelete()) shown.push_back(row.get());
  SetNumberRows(static_cast<long>(shown.size()));
  for (long r = 0; r < static_cast<long>(shown.size()); ++r) {
    ApplyColDefaultsToRow(r);
    // The object must be attached before the cells are filled, because UpdateCellValue finds it
    // through RowAt. It is stored as a CHxQrArea pointer, the type RowAt casts back to.
    SetCellParam(-1, r, reinterpret_cast<CUGCell::Param>(shown[r]));
    for (int c = 0; c < GetNumberCols(); ++c) UpdateCellValue(c, r, false);
  }
  SetSortColumn(0, 1, true);
}

// Fills one cell from the row's object. A row without an object, or a heading not handled here, is
// left as it is and still reported as done.
bool CCalcAreaGrid::UpdateCellValue(int col, long row, bool) {
  CHxQrArea* area = RowAt(row);
  if (!area) return true;
  switch (HeadingOf(col)) {
    case IDS_ADDITIONAL_AREA:
    case IDS_DRAINAGE_AREA:
      QuickSetNumber(col, row, area->GetArea());
      break;
    case IDS_ASSUMED_VELOCITY:
      if (auto* r = dynamic_cast<CHxQrAreasupve*>(area)) QuickSetNumber(col, row, r->GetAvsupve());
      break;
    case IDS_CONCENTRATION_TIME:
      if (auto* r = dynamic_cast<CHxQrrivertime*>(area)) QuickSetNumber(col, row, r->GetQttime());
      break;
    case IDS_PROCESSING_FORMULA:
      if (auto* r = dynamic_cast<CHxQrmultidat*>(area)) {
        if (m_stormMethods.empty()) {
          QuickSetText(col, row, r->GetQmdqrname());  // nothing to choose from: the row keeps its name
          break;
        }
        auto it = std::find(m_stormMethods.begin(), m_stormMethods.end(), r->GetQmdqrname());
        // A stored name that is no longer offered is replaced in the row itself by the first
        // method, so that the list entry shown and the stored name agree.
        if (it == m_stormMethods.end()) {
          r->SetQmdqrname(m_stormMethods.front());
          it = m_stormMethods.begin();
        }
        SetDropListByIndex(col, row, static_cast<int>(it - m_stormMethods.begin()));
      }
      break;
    default:
      break;
  }
  return true;
}

// Writes a typed number into the row's object and marks it edited. The formula column is not
// numeric and leaves through the default case before the edit flag is touched.
bool CCalcAreaGrid::SetCellDouble(int col, long row, double value, bool) {
  CHxQrArea* area = RowAt(row);
  if (!area) return false;
  switch (HeadingOf(col)) {
    case IDS_ADDITIONAL_AREA:
    case IDS_DRAINAGE_AREA:
      area->SetArea(value);
      break;
    case IDS_ASSUMED_VELOCITY:
      if (auto* r = dynamic_cast<CHxQrAreasupve*>(area)) r->SetAvsupve(value);
      break;
    case IDS_CONCENTRATION_TIME:
      if (auto* r = dynamic_cast<CHxQrrivertime*>(area)) r->SetQttime(value);
      break;
    default:
      return false;
  }
  area->SetEditFlg(true);
  return true;
}

// Refuses rows of the other two forms, other columns and any index outside the offered methods.
// With an empty method list no index passes, so the stored name survives.
bool CCalcAreaGrid::SetCellListIndex(int col, long row, int index, bool) {
  auto* r = dynamic_cast<CHxQrmultidat*>(RowAt(row));
  if (!r || HeadingOf(col) != IDS_PROCESSING_FORMULA || index < 0 || index >= static_cast<int>(m_stormMethods.size()))
    return false;
  r->SetQmdqrname(m_stormMethods[index]);
  r->SetEditFlg(true);
  return true;
}

// An unchanged order is not written, so renumbering marks only rows that really moved. A new row
// takes its order without the edit flag, as it is already marked new.
bool CCalcAreaGrid::SetRowOrder(long row, int order) {
  CHxQrArea* area = RowAt(row);
  if (area && area->GetOrder() != order) {
    area->SetOrder(order);
    if (!area->IsNew()) area->SetEditFlg(true);
  }
  return true;
}

void* CCalcAreaGrid::CreateRowObject(int, long row, bool) {
  if (!m_rows) return nullptr;
  std::unique_ptr<CHxQrArea> fresh = CopyRow(*m_template);
  fresh->SetNewFlg(true);
  // Taken before the move. The object stays at its heap address when the vector grows, so the
  // pointer kept in the grid row remains valid as long as the list owns the object.
  CHxQrArea* raw = fresh.get();
  m_rows->push_back(std::move(fresh));
  SetCellParam(-1, row, reinterpret_cast<CUGCell::Param>(raw));
  return raw;
}

int CCalcAreaGrid::DeleteRowObject(long row) {
  CHxQrArea* area = RowAt(row);
  if (!area || !m_rows) return -1;
  // Read first, because erasing a new row below frees the object.
  const int order = area->GetOrder();
  // The grid row lets go of its pointer before the object can be freed.
  SetCellParam(-1, row, 0);
  if (area->IsNew()) {
    m_rows->erase(std::remove_if(m_rows->begin(), m_rows->end(), [&](const auto& p) { return p.get() == area; }),
                  m_rows->end());
  } else {
    area->SetLogicalDeleteFlg(true);
    ClearClipboardIfHolds(area->id());
  }
  return order;
}

long CCalcAreaGrid::GetRowObjectId(long row) {
  const CHxQrArea* area = RowAt(row);
  return area ? area->id() : 0;
}

// The range test comes first, so RowAt is not asked about a current row outside the grid.
bool CCalcAreaGrid::CurrentRowHasObject() {
  const long row = GetCurrentRow();
  return row >= 0 && row < GetNumberRows() && RowAt(row) != nullptr;
}

}  // namespace dw::methods
