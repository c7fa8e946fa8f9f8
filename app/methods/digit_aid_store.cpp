// The web's digit record and subsidy criteria as the longitudinal parameters' buttons read and
// write them.
#include "app/methods/digit_aid_store.h"

#include "app/methods/calc_area_grid.h"
#include "app/methods/method_strings.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"

namespace dw::methods {

namespace {

// The setting rows in the dialog's order: the item's text and its two attributes.
struct FigItem {
  // The id also becomes the resource id of the CHxCmnFig, the key by which WriteCalcFig finds the
  // attributes again.
  uint32_t text;
  const wchar_t* digits;
  const wchar_t* mode;
};
// Reading and writing both run over this table, so a row added here is loaded, given an item and
// written back with no other change in this file. Its order is the order of the holder's items.
constexpr FigItem kFigItems[] = {
    {2318, L"cfarearfig", L"cfarearmode"},       {2319, L"cfvafig", L"cfvamode"},
    {2320, L"cfvfig", L"cfvmode"},               {2321, L"cftimefig", L"cftimemode"},
    {2967, L"cftimecalcfig", L"cftimecalcmode"}, {2322, L"cfqrfig", L"cfqrmode"},
    {2325, L"cfsratiofig", L"cfsratiomode"},     {2326, L"cfpratiofig", L"cfpratiomode"},
    {2327, L"cfmratiofig", L"cfmratiomode"},     {2328, L"cfrratiofig", L"cfrratiomode"},
    {2329, L"cfiratiofig", L"cfiratiomode"},     {2330, L"cfgratiofig", L"cfgratiomode"},
    {2331, L"cfcratiofig", L"cfcratiomode"},     {2332, L"cfmanfig", L"cfmanmode"},
    {2333, L"cfmultisqfig", L"cfmultisqmode"},   {2309, L"cfdhfig", L"cfdhmode"},
    {2312, L"cfpdepthfig", L"cfpdepthmode"},     {2314, L"cfcoverfig", L"cfcovermode"}};

}  // namespace

bool ReadCalcFig(CObjectManager& store, int32_t webId, CHxCalcFig& holder) {
  IdList ids;
  if (!store.GetCalcfigIdList(webId, ids) || ids.empty()) return false;
  CCalcfig* record = store.GetCalcfigObjectOriginal(ids.front());
  if (record == nullptr) return false;
  // WriteCalcFig takes its target from the holder and gets no store or web id, so this link must
  // be set for the values to find their way back.
  holder.SetObject(record);
  holder.SetCfslfig(record->GetSubAttributeInt(L"cfslfig", 0));
  holder.SetCfslmode(record->GetSubAttributeInt(L"cfslmode", 0));
  // Without clearing, a second read into the same holder would append another 18 items.
  holder.GetvecFig().clear();
  for (const FigItem& item : kFigItems) {
    CHxCmnFig fig;
    fig.SetResourceID(static_cast<int32_t>(item.text));
    fig.SetContents(MethodGridText(static_cast<int>(item.text)));
    fig.SetFig(record->GetSubAttributeInt(item.digits, 0));
    fig.SetStoe(record->GetSubAttributeInt(item.mode, 0));
    holder.GetvecFig().push_back(fig);
  }
  return true;
}

bool WriteCalcFig(const CHxCalcFig& holder) {
  CCalcfig* record = holder.GetObjectW();
  if (record == nullptr) return false;
  KeyValueArray values{CKeyValue(L"cfslfig", FormatW(L"%d", holder.GetCfslfig())),
                       CKeyValue(L"cfslmode", FormatW(L"%d", holder.GetCfslmode()))};
  // Items are matched by id and not by position, so the grid may reorder or drop them. An item
  // with an unknown id adds nothing, and the attributes of a dropped item are left out of the
  // update.
  for (const CHxCmnFig& fig : holder.GetvecFig())
    for (const FigItem& item : kFigItems)
      if (fig.GetResourceID() == static_cast<int32_t>(item.text)) {
        values.emplace_back(item.digits, FormatW(L"%d", fig.GetFig()));
        values.emplace_back(item.mode, FormatW(L"%d", fig.GetStoe()));
      }
  record->AddSubAttribute(values);
  return true;
}

bool WriteAidData(CObjectManager& store, int32_t webId, const CHxAidData& data) {
  CWeb* web = store.GetWebObjectOriginal(webId);
  if (web == nullptr) return false;
  // Both flags and the three thresholds go in with one call. A threshold of 0.5 becomes
  // "0.5000000000000"; anything finer than the thirteenth decimal is rounded away.
  web->AddSubAttribute({CKeyValue(L"aidflg", data.GetAidFlag() ? L"1" : L"0"),
                        CKeyValue(L"aidinareaflg", data.GetAidInAreaFlag() ? L"1" : L"0"),
                        CKeyValue(L"aidfai", FormatW(L"%.13f", data.GetAidFai())),
                        CKeyValue(L"aidqr", FormatW(L"%.13f", data.GetAidQr())),
                        CKeyValue(L"aidarea", FormatW(L"%.13f", data.GetAidArea()))});
  return true;
}

}  // namespace dw::methods
