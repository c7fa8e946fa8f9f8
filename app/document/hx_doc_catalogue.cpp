// The manhole catalogue of the project as rows for the manhole database dialog: loaded as
// wrappers carrying private copies of the records, written back by the id each row carries
// (above 0 update, below 0 create, 0 delete). Every value goes back as text in one fixed form,
// so an unchanged row is still rewritten with reformatted numbers.
#include <memory>

#include "app/document/doc_catalogues.h"
#include "base/text/format.h"
#include "entities/base/hx_object.h"
#include "entities/network/hx_node.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

constexpr int32_t kDecimals = 13;

enum class Type { Text, Int, Real, Flag };

// The keys of a manhole record in the order they are read and written ("order" first).
struct ManholeKey {
  const wchar_t* key;
  Type type;
};
constexpr ManholeKey kManholeKeys[] = {
    {L"mhcode", Type::Text},        {L"mhname", Type::Text},       {L"mhheight", Type::Real},
    {L"mhwidth", Type::Real},       {L"mhinminus", Type::Real},    {L"mhoutminus", Type::Real},
    {L"mhmidfai", Type::Real},      {L"mhcrsfai", Type::Real},     {L"mhsandpit", Type::Real},
    {L"mhmidstep", Type::Real},     {L"mhcrsstep", Type::Real},    {L"mhsubsecflg", Type::Int},
    {L"mhcboxstep", Type::Real},    {L"mhoboxstep", Type::Real},   {L"mhuboxstep", Type::Real},
    {L"mhsubsecstep", Type::Real},  {L"mhstepround", Type::Real},  {L"mhstepfixflg", Type::Int},
    {L"mhpene", Type::Real},        {L"mhmaxdepth", Type::Real},   {L"mhmaker", Type::Text},
    {L"mhcomment", Type::Text},     {L"mhpipe2step", Type::Real},  {L"mhpipe3step", Type::Real},
    {L"mhcbox2step", Type::Real},   {L"mhcbox3step", Type::Real},  {L"mhobox2step", Type::Real},
    {L"mhobox3step", Type::Real},   {L"mhubox2step", Type::Real},  {L"mhubox3step", Type::Real},
    {L"mhfaiflg", Type::Flag},      {L"mhdepflg", Type::Flag},
};

// The row's values as the record's texts, "order" first, each in its written form.
KeyValueArray RowTexts(const CHxManhole& row) {
  const double reals[] = {row.GetMhheight(),    row.GetMhwidth(),     row.GetMhinminus(),   row.GetMhoutminus(),
                          row.GetMhmidfai(),    row.GetMhcrsfai(),    row.GetMhsandpit(),   row.GetMhmidstep(),
                          row.GetMhcrsstep(),   row.GetMhcboxstep(),  row.GetMhoboxstep(),  row.GetMhuboxstep(),
                          row.GetMhsubsecstep(), row.GetMhstepround(), row.get_pene(),       row.get_maxdepth(),
                          row.get_pipe2step(),  row.get_pipe3step(),  row.get_cbox2step(),  row.get_cbox3step(),
                          row.get_obox2step(),  row.get_obox3step(),  row.get_ubox2step(),  row.get_ubox3step()};
  const int32_t ints[] = {row.GetMhsubsecflg(), row.GetMhstepfixflg(), row.get_mhfaiflg() != 0 ? 1 : 0,
                          row.get_mhdepflg() != 0 ? 1 : 0};
  const std::wstring texts[] = {row.GetMhcode(), row.GetMhname(), row.get_maker(), row.get_comment()};
  KeyValueArray pairs;
  pairs.reserve(std::size(kManholeKeys) + 1);
  pairs.emplace_back(L"order", FormatW(L"%d", row.GetOrder()));
  std::size_t real = 0, integer = 0, text = 0;
  for (const ManholeKey& key : kManholeKeys) {
    switch (key.type) {
      case Type::Text: pairs.emplace_back(key.key, texts[text++]); break;
      case Type::Real: pairs.emplace_back(key.key, FormatW(L"%.*f", kDecimals, reals[real++])); break;
      case Type::Int:
      case Type::Flag: pairs.emplace_back(key.key, FormatW(L"%d", ints[integer++])); break;
    }
  }
  return pairs;
}

}  // namespace

bool CDocCatalogues::GetManholeData(std::vector<CHxManhole*>& list) {
  if (m_pObjectManager == nullptr) return false;
  IdList ids;
  if (!m_pObjectManager->GetManHoleIdList(ids) || ids.empty()) return false;
  m_pObjectManager->SortManholeIDList(ids);
  for (int32_t id : ids) {
    std::unique_ptr<CManHole> copy = m_pObjectManager->GetManHoleObject(id);
    if (copy == nullptr) continue;
    // The row reads the values from a map in their converted form: absent numbers are 0, the
    // pipe-diameter selection is on unless it is stored as 0.
    CAttributeMap values;
    for (const ManholeKey& key : kManholeKeys) {
      const std::wstring stored = copy->GetSubAttribute(key.key);
      switch (key.type) {
        case Type::Text: values.SetAt(key.key, stored); break;
        case Type::Int: values.SetAt(key.key, std::to_wstring(HxReadInt(stored))); break;
        case Type::Real: values.SetAt(key.key, FormatW(L"%.17g", HxReadDouble(stored))); break;
        case Type::Flag: {
          const bool on = std::wstring(key.key) == L"mhfaiflg" ? (stored.empty() || HxReadInt(stored) != 0)
                                                                : HxReadInt(stored) != 0;
          values.SetAt(key.key, on ? L"1" : L"0");
          break;
        }
      }
    }
    auto row = std::make_unique<CHxManhole>();
    row->SetManHoleObjectID(id);
    row->SetOrder(HxReadInt(copy->GetSubAttribute(L"order")));
    row->Initialize(values);
    row->SetManHoleObject(copy.release());
    list.push_back(row.release());
  }
  return true;
}

bool CDocCatalogues::SetManholeData(std::vector<CHxManhole*> list) {
  for (CHxManhole* raw : list) {
    std::unique_ptr<CHxManhole> row(raw);
    std::unique_ptr<CManHole> copy(row->GetManHoleObject());
    row->SetManHoleObject(nullptr);
    if (m_pObjectManager == nullptr) continue;
    const KeyValueArray pairs = RowTexts(*row);
    if (row->GetManHoleObjectID() > 0) {
      if (copy == nullptr) continue;
      copy->AddSubAttribute(pairs);
      m_pObjectManager->SetManHoleObjectData(copy);
    } else if (row->GetManHoleObjectID() < 0) {
      m_pObjectManager->CreateManHole(pairs);
    } else if (copy != nullptr) {
      // A row marked for deletion names its record through the copy; a new row the dialog
      // dropped carries none and leaves nothing behind.
      m_pObjectManager->DeleteManHoleObject(static_cast<int32_t>(copy->GetObjectId()));
    }
  }
  return true;
}

int32_t CDocCatalogues::EditManholeDb(std::wstring& code) {
  code.clear();
  std::vector<CHxManhole*> rows;
  GetManholeData(rows);
  CHxManhole templ;
  CAttributeMap defaults;
  if (gpObDefManager != nullptr) gpObDefManager->GetDefValue(L"manhole", defaults);
  templ.Initialize(defaults);
  std::wstring chosen;
  int32_t chosenId = 0;
  const int32_t result =
      GetCatalogueDialogs() != nullptr ? GetCatalogueDialogs()->EditManholes(rows, templ, chosen, chosenId) : kDialogCancel;
  if (result == kDialogOk) {
    SetManholeData(rows);
    SetModifiedFlag();  // also when nothing changed: every record was rewritten
    if (chosenId != 0) code = chosen;
  } else {
    for (CHxManhole* row : rows) {
      delete row->GetManHoleObject();
      row->SetManHoleObject(nullptr);
      delete row;
    }
  }
  return result;
}

}  // namespace dw::doc
