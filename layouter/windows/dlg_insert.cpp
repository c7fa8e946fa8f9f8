// The inserted-figure and inserted-text dialogs of the entire-drawing dialog.
#include "layouter/windows/dlg_insert.h"

#include <memory>

#include "layouter/model/layouter_strings.h"
#include "layouter/windows/dlg_belt_option_form.h"

namespace dw::layouter {

namespace {

constexpr uint32_t kInsertGraphicCaption = 2191;
constexpr uint32_t kInsertTextCaption = 2230;

template <class Record>
std::vector<Record> NotDeleted(const std::vector<Record>& records) {
  std::vector<Record> shown;
  for (const Record& record : records)
    if (!record.IsLogicalDelete()) shown.push_back(record);
  return shown;
}

}  // namespace

template <class Grid, class Record>
TDlgInsert<Grid, Record>::TDlgInsert(std::vector<Record>& records, const CAttributeMap& defaults, uint32_t captionId,
                                     const wchar_t* name, wxWindow* parent)
    : CDlgTbGridAddInsDel(906, parent), m_records(records), m_name(name) {
  SetTitle(wxString(LoadLayouterString(captionId)));
  auto grid = std::make_unique<Grid>(NotDeleted(records), defaults);
  m_grid = grid.get();
  AttachGrid(std::move(grid));
  SetSize(FromDIP(wxSize(1100, 440)));
}

template <class Grid, class Record>
bool TDlgInsert<Grid, Record>::OnInitDialog() {
  SetDialogName(m_name);
  const bool result = CDlgTbGridAddInsDel::OnInitDialog();
  m_edited = false;
  return result;
}

template <class Grid, class Record>
void TDlgInsert<Grid, Record>::OnOK() {
  m_bCancel = false;
  if (m_grid->IsListModified()) {
    m_records = MergeInsertList(m_records, m_grid->GetModel().Records());
    m_edited = true;
  }
  SaveGridLayout();
  EndWith(wxID_OK);
}

template <class Grid, class Record>
void TDlgInsert<Grid, Record>::OnCancel() {
  m_bCancel = true;
  m_edited = m_grid->IsListModified();
  SaveGridLayout();
  CloseByCancel(*this, m_edited);
}

template class TDlgInsert<CGridInDxf, CHxDrawindxfdat>;
template class TDlgInsert<CGridInText, CHxDrawintextdat>;

std::unique_ptr<CDlgInDxf> CreateInDxfDialog(std::vector<CHxDrawindxfdat>& records, const CAttributeMap& defaults,
                                             wxWindow* parent) {
  return std::make_unique<CDlgInDxf>(records, defaults, kInsertGraphicCaption, L"CDlgInDxf", parent);
}

std::unique_ptr<CDlgInText> CreateInTextDialog(std::vector<CHxDrawintextdat>& records, const CAttributeMap& defaults,
                                               wxWindow* parent) {
  return std::make_unique<CDlgInText>(records, defaults, kInsertTextCaption, L"CDlgInText", parent);
}

}  // namespace dw::layouter
