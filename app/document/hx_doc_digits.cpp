// Output-digit settings: each web has a drawing ("drawfig"), a flow-report ("sheetfig") and a
// calculation ("calcfig") record whose key pairs (digits, rounding mode) the digit dialogs edit
// as rows. A row is named by its string id, never by its text (two rows share an English name).
// The writers refuse a holder that no reader filled: with no record there is nothing to write.
#include <cwchar>
#include <memory>

#include "app/document/doc_strings.h"
#include "app/document/doc_sheets.h"
#include "base/text/format.h"
#include "entities/holder/hx_sheet.h"
#include "entities/method/hx_calc.h"
#include "keeper/store/object_manager.h"

namespace dw::doc {

namespace {

// Readers take the first record listed for a web, turn its key pairs into rows and leave the
// record in the holder; writers take it out again, put the rows back under the same keys and hand
// it to the store. Both directions walk the same static tables, so a row is written where it was
// read. A holder therefore has to pass through its reader before its writer.
struct DigitRow {
  uint32_t text;
  const wchar_t* key;  // the key's stem: prefix + stem + "fig" / "mode"
};

// Rows reach the dialog in this order. The sheet uses the same table without its last row, "gap",
// so a row added anywhere before that one changes which rows the sheet gets.
constexpr DigitRow kDrawRows[] = {
    {2306, L"routelen"}, {2307, L"spanlen"}, {2308, L"addlen"},  {2309, L"dh"},     {2310, L"ph"},
    {2311, L"bh"},       {2312, L"pdepth"},  {2313, L"mdepth"},  {2314, L"cover"},  {2315, L"subh"},
    {2316, L"sl"},       {2317, L"area"},    {2318, L"arear"},   {2319, L"va"},     {2320, L"v"},
    {2321, L"time"},     {2322, L"qr"},      {2323, L"qu"},      {2324, L"wdepth"}, {2325, L"sratio"},
    {2326, L"pratio"},   {2327, L"mratio"},  {2328, L"rratio"},  {2329, L"iratio"}, {2330, L"gratio"},
    {2331, L"cratio"},   {2332, L"man"},     {2966, L"gap"}};
// The sheet's rows are the drawing's first 27.
constexpr std::size_t kSheetRowCount = 27;
// Many ids and stems are shared with the drawing table, in another order; the prefix keeps their
// keys apart.
constexpr DigitRow kCalcRows[] = {
    {2318, L"arear"},  {2319, L"va"},     {2320, L"v"},      {2321, L"time"},   {2967, L"timecalc"},
    {2322, L"qr"},     {2325, L"sratio"}, {2326, L"pratio"}, {2327, L"mratio"}, {2328, L"rratio"},
    {2329, L"iratio"}, {2330, L"gratio"}, {2331, L"cratio"}, {2332, L"man"},    {2333, L"multisq"},
    {2309, L"dh"},     {2312, L"pdepth"}, {2314, L"cover"}};

// Prefix "df", stem "dh" and suffix "fig" give "dfdhfig"; the calculation's mode for the same stem
// is "cfdhmode".
std::wstring Key(const wchar_t* prefix, const DigitRow& row, const wchar_t* suffix) {
  return std::wstring(prefix) + row.key + suffix;
}

// The leading decimal number of a text; 0 for none.
int32_t LeadingInt(const CPipeObject& record, const std::wstring& key) {
  // Reading stops at the first character that is no digit: "12abc" gives 12, and an empty text
  // gives 0.
  return static_cast<int32_t>(std::wcstol(record.GetSubAttribute(key).c_str(), nullptr, 10));
}

void ReadRows(const CPipeObject& record, const DigitRow* rows, std::size_t count, const wchar_t* prefix,
              std::vector<CHxCmnFig>& out) {
  // Rows are appended and the list is not cleared, so a holder that already has rows would end up
  // with both sets.
  for (std::size_t i = 0; i < count; ++i) {
    CHxCmnFig fig;
    fig.SetResourceID(static_cast<int32_t>(rows[i].text));
    fig.SetContents(LoadDocString(rows[i].text));
    fig.SetFig(LeadingInt(record, Key(prefix, rows[i], L"fig")));
    fig.SetStoe(LeadingInt(record, Key(prefix, rows[i], L"mode")));
    out.push_back(fig);
  }
}

// Rows whose id the kind's list lacks are skipped.
void WriteRows(CPipeObject& record, const std::vector<CHxCmnFig>& figs, const DigitRow* rows, std::size_t count,
               const wchar_t* prefix) {
  // Only rows present in the holder are written; the keys of a row missing there keep their stored
  // values.
  for (const CHxCmnFig& fig : figs)
    for (std::size_t i = 0; i < count; ++i)
      if (static_cast<int32_t>(rows[i].text) == fig.GetResourceID()) {
        record.WriteSubAttribute(Key(prefix, rows[i], L"fig"), FormatW(L"%d", fig.GetFig()));
        record.WriteSubAttribute(Key(prefix, rows[i], L"mode"), FormatW(L"%d", fig.GetStoe()));
        // An id occurs once in each table, so the search can end at the first match.
        break;
      }
}

}  // namespace

bool CDocSheets::GetDrawFigList(int32_t webId, CHxDrawfig* holder) {
  IdList ids;
  // The tests run left to right: the list is asked for only with a store and a holder, and front()
  // below needs a list that is not empty.
  if (m_pObjectManager == nullptr || holder == nullptr || !m_pObjectManager->GetDrawfigIdList(webId, ids) || ids.empty())
    return false;
  std::unique_ptr<CDrawfig> record = m_pObjectManager->GetDrawfigObject(ids.front());
  if (record == nullptr) return false;
  ReadRows(*record, kDrawRows, std::size(kDrawRows), L"df", holder->GetvecFig());
  // Comes after the rows are read, because release() empties the pointer; from here the holder
  // carries the record until the writer takes it.
  holder->SetObject(record.release());
  return true;
}

bool CDocSheets::GetSheetFigList(int32_t webId, CHxSheetfig* holder) {
  IdList ids;
  if (m_pObjectManager == nullptr || holder == nullptr || !m_pObjectManager->GetSheetfigIdList(webId, ids) ||
      ids.empty())
    return false;
  std::unique_ptr<CSheetfig> record = m_pObjectManager->GetSheetfigObject(ids.front());
  if (record == nullptr) return false;
  ReadRows(*record, kDrawRows, kSheetRowCount, L"sf", holder->GetvecFig());
  holder->SetObject(record.release());
  return true;
}

bool CDocSheets::GetCalcFigList(int32_t webId, CHxCalcFig* holder) {
  IdList ids;
  if (m_pObjectManager == nullptr || holder == nullptr || !m_pObjectManager->GetCalcfigIdList(webId, ids) || ids.empty())
    return false;
  std::unique_ptr<CCalcfig> record = m_pObjectManager->GetCalcfigObject(ids.front());
  if (record == nullptr) return false;
  // This pair has no row in the table, so it is read here by its full keys and written the same
  // way in SetCalcFigList.
  holder->SetCfslfig(LeadingInt(*record, L"cfslfig"));
  holder->SetCfslmode(LeadingInt(*record, L"cfslmode"));
  ReadRows(*record, kCalcRows, std::size(kCalcRows), L"cf", holder->GetvecFig());
  holder->SetObject(record.release());
  return true;
}

bool CDocSheets::SetDrawFigList(CHxDrawfig holder) {
  // Takes the record over before the checks, so it is also freed when there is no store.
  std::unique_ptr<CDrawfig> record(holder.GetObjectW());
  if (record == nullptr || m_pObjectManager == nullptr) return false;
  WriteRows(*record, holder.GetvecFig(), kDrawRows, std::size(kDrawRows), L"df");
  m_pObjectManager->SetDrawfigObjectData(record);
  return true;
}

bool CDocSheets::SetSheetFigList(CHxSheetfig holder) {
  std::unique_ptr<CSheetfig> record(holder.GetObjectW());
  if (record == nullptr || m_pObjectManager == nullptr) return false;
  WriteRows(*record, holder.GetvecFig(), kDrawRows, kSheetRowCount, L"sf");
  m_pObjectManager->SetSheetfigObjectData(record);
  return true;
}

bool CDocSheets::SetCalcFigList(CHxCalcFig holder) {
  std::unique_ptr<CCalcfig> record(holder.GetObjectW());
  if (record == nullptr || m_pObjectManager == nullptr) return false;
  record->WriteSubAttribute(L"cfslfig", FormatW(L"%d", holder.GetCfslfig()));
  record->WriteSubAttribute(L"cfslmode", FormatW(L"%d", holder.GetCfslmode()));
  WriteRows(*record, holder.GetvecFig(), kCalcRows, std::size(kCalcRows), L"cf");
  m_pObjectManager->SetCalcfigObjectData(record);
  return true;
}

}  // namespace dw::doc
