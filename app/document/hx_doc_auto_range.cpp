// Automatic range data: per-web rules ("retainauto" records) grouped into named settings, each
// of which the network editing engine turns into a band-text group. The command is a loop of
// the list dialog (the rules are saved whenever it ends with OK or Run) and the run dialog; a
// run the engine reports as failed ends it, so does a save that fails.
#include <algorithm>
#include <memory>

#include "app/document/doc_strings.h"
#include "app/document/doc_layouts.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"

namespace dw::doc {

namespace {

// Brings a web's rules from the store into a holder, lets the dialogs change the holder and writes
// it back, then has the engine build the band texts. AutoSettingRangeData settles which web is
// meant, and AutoSetRangeData drives the rounds. The id of a rule carries the person's edit from
// the dialog to SaveRetainAutoData: positive rewrites, zero creates, negative deletes. The scan
// runs inside a store transaction, while the save has none and may stop halfway.
constexpr int32_t kRuleRealDigits = 13;

// The rule's own values, in the order a record of it is written.
void RuleValues(const CHxRetainAutoRec& rule, KeyValueArray& values) {
  const auto add_int = [&](const wchar_t* key, int32_t value) { values.emplace_back(key, FormatW(L"%d", value)); };
  const auto add_real = [&](const wchar_t* key, double value) {
    CKeyValue pair;
    pair.SetDbl(key, value, kRuleRealDigits);
    values.push_back(pair);
  };
  // Appends behind whatever the caller has already put in, so the radepth and ratxnum entries set
  // beforehand stay at the front.
  add_int(L"order", rule.GetOrder());
  values.emplace_back(L"ragrname", rule.get_Grname());
  add_int(L"ramode", rule.get_Mode());
  add_real(L"rastrange", rule.get_Strange());
  add_int(L"rastrangemode", rule.get_Strangemode());
  add_real(L"raendrange", rule.get_Endrange());
  add_int(L"raendrangemode", rule.get_Endrangemode());
  values.emplace_back(L"rabasetx", rule.get_Basetx());
  add_int(L"rabasenum", rule.get_Basenum());
  values.emplace_back(L"ratext", rule.get_Text());
}

}  // namespace

int32_t IRangeDataPorts::ScanAutoSetting(CObjectManager& store, int32_t webId, const std::wstring& setting,
                                         int32_t mode, const std::wstring& group) {
  // The engine leaves what it did before a failure: the transaction takes it back.
  store.BeginTransaction();
  CProSimEx engine;
  const int32_t result = engine.AutokukanScan(&store, webId, setting.c_str(), mode, group.c_str(),
                                              CProSimCommon::kToMessagePane, &GetMessageOutput());
  // Just this one result is kept; with any other code the store is rolled back.
  if (result == CProSimEx::kRangeDone)
    store.CommitTransaction();
  else
    store.AbortTransaction();
  // The number goes back untranslated and AutoSetRangeData compares it with kAutoScanFailed and
  // kAutoScanDone, so those constants must agree with the engine's codes.
  return result;
}

bool CDocLayouts::LoadRetainAutoData(int32_t webId, CHxRetainAutoData& data) {
  // Cleared ahead of the checks, so a load that fails has emptied it too.
  data.SetRetainItem(L"");
  if (m_pObjectManager == nullptr) return false;
  const std::unique_ptr<CWeb> web = m_pObjectManager->GetWebObject(webId);
  if (web == nullptr) return false;
  // The holder keeps no record: the save reads each record afresh.
  data.SetObject(nullptr);
  data.SetID(webId);
  data.SetWebName(web->GetSubAttribute(L"webname"));
  data.SetWbretainmode(0);
  IdList ids;
  m_pObjectManager->GetRetainautoIdList(webId, ids);
  // Rules are gathered here first and adopted after the last one has been read. One unreadable
  // record therefore leaves the holder with the web's values but without a partial list of rules.
  std::vector<std::unique_ptr<CHxRetainAutoRec>> rules;
  for (const int32_t id : ids) {
    const std::unique_ptr<CRetainauto> record = m_pObjectManager->GetRetainautoObject(id);
    if (record == nullptr) return false;
    auto rule = std::make_unique<CHxRetainAutoRec>();
    rule->SetID(id);
    // Depth and text number are not read from the record; the save writes both back as zero as
    // well.
    rule->SetRadepth(0);
    rule->SetRatxnum(0);
    rule->SetOrder(record->GetSubAttributeInt(L"order", 0));
    rule->set_Grname(record->GetSubAttribute(L"ragrname"));
    rule->set_Mode(record->GetSubAttributeInt(L"ramode", 0));
    rule->set_Strange(record->GetSubAttributeDouble(L"rastrange", 0));
    rule->set_Strangemode(record->GetSubAttributeInt(L"rastrangemode", 0));
    rule->set_Endrange(record->GetSubAttributeDouble(L"raendrange", 0));
    rule->set_Endrangemode(record->GetSubAttributeInt(L"raendrangemode", 0));
    rule->set_Basetx(record->GetSubAttribute(L"rabasetx"));
    rule->set_Basenum(record->GetSubAttributeInt(L"rabasenum", 0));
    rule->set_Text(record->GetSubAttribute(L"ratext"));
    rules.push_back(std::move(rule));
  }
  for (auto& rule : rules) data.AdoptRetainAutoRec(std::move(rule));
  return true;
}

// Stops at the first deletion or creation that fails, and what was written before it stays. A web
// that cannot be fetched skips the two web values without failing the save.
bool CDocLayouts::SaveRetainAutoData(const CHxRetainAutoData& data) {
  if (m_pObjectManager == nullptr) return false;
  const int32_t webId = data.GetID();
  if (std::unique_ptr<CWeb> web = m_pObjectManager->GetWebObject(webId)) {
    web->WriteSubAttribute(L"wbretainmode", L"0");
    web->WriteSubAttribute(L"wbretainmax", L"0");
    m_pObjectManager->SetWebObjectData(web);
  }
  CHxRetainAutoRecList rules;
  data.GetRetainautolist(rules);
  for (const CHxRetainAutoRec* rule : rules) {
    if (rule == nullptr) continue;
    if (rule->GetID() < 0) {
      // The sign is only the mark for deletion: a rule with id -12 removes record 12.
      if (!m_pObjectManager->DeleteRetainautoObject(-rule->GetID())) return false;
    } else if (rule->GetID() == 0) {
      KeyValueArray values(2);
      values[0].SetDbl(L"radepth", 0.0, kRuleRealDigits);
      values[1].SetInt(L"ratxnum", 0);
      RuleValues(*rule, values);
      if (m_pObjectManager->CreateRetainauto(webId, values) == nullptr) return false;
    } else if (std::unique_ptr<CRetainauto> record = m_pObjectManager->GetRetainautoObject(rule->GetID())) {
      KeyValueArray values{CKeyValue(L"radepth", L"0.0"), CKeyValue(L"ratxnum", L"0")};
      RuleValues(*rule, values);
      // The values go onto the record fetched here, and the next call hands it back to the store.
      // A rule whose record can no longer be fetched is passed over and the save goes on.
      record->AddSubAttribute(values);
      m_pObjectManager->SetRetainautoObjectData(record);
    }
  }
  return true;
}

void CDocLayouts::AutoSettingRangeData() {
  if (m_pObjectManager == nullptr) return;
  // Both conversions come before the check for a current web, and if either reports failure the
  // command ends without a message of its own.
  if (!ConvertRangeDataV6() || !ConvertAutoRangeDataV6()) return;
  if (m_curWebId == 0) {
    GetUserInterface().MessageBox(LoadDocString(IDS_WEB_NOT_ACQUIRED), m_settings.GetProductName(), MsgButtons::Ok,
                                  MsgIcon::Error, MsgResult::Ok);
    return;
  }
  AutoSetRangeData(m_curWebId);
}

void CDocLayouts::AutoSetRangeData(int32_t webId) {
  if (m_pObjectManager == nullptr || m_pRangeDataPorts == nullptr) return;
  // A failed save has written part of the rules: the document is changed, the command ends.
  const auto save = [&](const CHxRetainAutoData& data) {
    if (SaveRetainAutoData(data)) return true;
    SetModifiedFlag();
    Line(LoadDocString(IDS_AUTO_RANGE_NOT_SAVED), true);
    return false;
  };
  for (;;) {
    // A new holder each round matters after a save: rules created there had id 0, and reading them
    // again gives them their record ids. Saving the old holder a second time would create them
    // twice.
    CHxRetainAutoData data;
    LoadRetainAutoData(webId, data);
    std::wstring setting;
    bool edited = false;
    const int32_t result = m_pRangeDataPorts->ListAutoSettings(data, setting, edited);
    if (result == kDialogOk) {
      if (save(data)) SetModifiedFlag();
      return;
    }
    // Leaving the list in some other way than OK or Run drops the holder, and nothing is saved.
    if (result != kAutoSettingRun) return;
    if (!save(data)) return;
    if (edited) SetModifiedFlag();

    std::vector<std::wstring> groups;
    IdList ids;
    m_pObjectManager->GetDrawbelttxIdList(webId, ids);
    for (const int32_t id : ids) {
      const CDrawbelttx* text = m_pObjectManager->GetDrawbelttxObjectOriginal(id);
      if (text == nullptr) continue;
      const std::wstring name = text->GetSubAttribute(L"dbtgrname");
      // Keeps one entry per name in order of first appearance: texts named A, B, A offer the run
      // dialog A and B.
      if (std::find(groups.begin(), groups.end(), name) == groups.end()) groups.push_back(name);
    }
    int32_t mode = 0;
    std::wstring group;
    // Closing the run dialog without OK returns to the list; the rules were saved before it
    // opened, so they remain.
    if (m_pRangeDataPorts->RunAutoSetting(m_doc, webId, groups, mode, group) == kDialogOk) {
      const int32_t scan = m_pRangeDataPorts->ScanAutoSetting(*m_pObjectManager, webId, setting, mode, group);
      if (scan == kAutoScanFailed) {
        GetUserInterface().MessageBox(LoadDocString(IDS_AUTO_RANGE_FAILED), m_settings.GetProductName(),
                                      MsgButtons::Ok, MsgIcon::None, MsgResult::Ok);
        return;
      }
      // A result that is neither failed nor done ends the command without a message.
      if (scan != kAutoScanDone) return;
      // Spans that have no text of this group after the scan receive a default one here, and the
      // group's texts are numbered along the routes. The loop then shows the list again.
      PrepareDrawbelttxGroup(webId, group);
      SetModifiedFlag();
    }
  }
}

}  // namespace dw::doc
