#pragma once
// The range-data windows as the document's commands take them: the range-value editor (856
// with 857) for Range Data, and the list and run dialogs of the automatic settings (858, 861)
// for Auto-setting Range Data. Each window opens over the program's top window.
#include "app/document/range_data_ports.h"

class CRangeDataWindows : public dw::doc::IRangeDataPorts {
 public:
  int32_t EditBandTextGroups(dw::doc::CHxDoc& doc, CObjectManager& store, int32_t webId,
                             CDrawbelttxGroupList& groups) override;
  int32_t ListAutoSettings(CHxRetainAutoData& data, std::wstring& setting, bool& edited) override;
  int32_t RunAutoSetting(dw::doc::CHxDoc& doc, int32_t webId, const std::vector<std::wstring>& groups, int32_t& mode,
                         std::wstring& group) override;
};
