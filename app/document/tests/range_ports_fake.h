#pragma once
// The range-data windows as scripts, for the document's tests and the program's windowed ones:
// each call runs the test's function on what the window was given.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/document/range_data_ports.h"

namespace dw::doc::test {

class CScriptedRangePorts : public IRangeDataPorts {
 public:
  std::function<int32_t(CDrawbelttxGroupList&)> groupsDialog;
  std::function<int32_t(CHxRetainAutoData&, std::wstring&, bool&)> listDialog;
  std::function<int32_t(const std::vector<std::wstring>&, int32_t&, std::wstring&)> runDialog;
  std::function<int32_t(const std::wstring&, int32_t, const std::wstring&)> scan;
  int listCalls = 0;

  int32_t EditBandTextGroups(CHxDoc&, CObjectManager&, int32_t, CDrawbelttxGroupList& groups) override {
    return groupsDialog(groups);
  }
  int32_t ListAutoSettings(CHxRetainAutoData& data, std::wstring& setting, bool& edited) override {
    ++listCalls;
    return listDialog(data, setting, edited);
  }
  int32_t RunAutoSetting(CHxDoc&, int32_t, const std::vector<std::wstring>& groups, int32_t& mode,
                         std::wstring& group) override {
    return runDialog(groups, mode, group);
  }
  int32_t ScanAutoSetting(CObjectManager& store, int32_t webId, const std::wstring& setting, int32_t mode,
                          const std::wstring& group) override {
    return scan ? scan(setting, mode, group) : IRangeDataPorts::ScanAutoSetting(store, webId, setting, mode, group);
  }

  // A list dialog that adds a rule with the text to the setting and ends by running the setting.
  static std::function<int32_t(CHxRetainAutoData&, std::wstring&, bool&)> AddRuleAndRun(std::wstring setting,
                                                                                       std::wstring text) {
    return [setting, text](CHxRetainAutoData& data, std::wstring& chosen, bool& edited) {
      auto rule = std::make_unique<CHxRetainAutoRec>();
      rule->set_Grname(setting);
      rule->set_Text(text);
      data.AdoptRetainAutoRec(std::move(rule));
      chosen = setting;
      edited = true;
      return kAutoSettingRun;
    };
  }
};

}  // namespace dw::doc::test
