#pragma once
// What the range-data commands take from the program around the document: the band-text group
// dialog, the list and run dialogs of the automatic settings, and the engine that derives a
// band-text group from the rules of one setting.
#include <cstdint>
#include <string>
#include <vector>

#include "entities/holder/hx_auto_setting.h"
#include "entities/holder/hx_band_text.h"

class CObjectManager;

namespace dw::doc {

class CHxDoc;

// The end of the automatic-setting list dialog by its "Run" button.
inline constexpr int32_t kAutoSettingRun = 10526;
// What the engine answers: done, failed (message 2703), anything else ends the command quietly.
inline constexpr int32_t kAutoScanDone = 0, kAutoScanFailed = 1;

class IRangeDataPorts {
 public:
  virtual ~IRangeDataPorts() = default;
  // Band-text groups of the web: edits the groups in place (states, texts, new groups from the
  // document's CreateDrawbelttxContainer added to the list, new groups deleted again removed);
  // kDialogOk or kDialogCancel.
  virtual int32_t EditBandTextGroups(CHxDoc& doc, CObjectManager& store, int32_t webId,
                                     CDrawbelttxGroupList& groups) = 0;
  // The settings of the web: edits the rules in place (new rules id 0, adopted by the data;
  // stored rules deleted by a negated id). kDialogOk, kDialogCancel or kAutoSettingRun with the
  // chosen setting; `edited` tells whether the rules were changed.
  virtual int32_t ListAutoSettings(CHxRetainAutoData& data, std::wstring& setting, bool& edited) = 0;
  // The run of one setting into a band-text group of the web: the existing group names in,
  // the mode (0 overwrite, 1 append) and the target group out; kDialogOk or kDialogCancel.
  virtual int32_t RunAutoSetting(CHxDoc& doc, int32_t webId, const std::vector<std::wstring>& groups, int32_t& mode,
                                 std::wstring& group) = 0;
  // Derives the target group from the setting's rules; kAutoScanDone, kAutoScanFailed or
  // another engine result. By default the network editing engine, inside a store transaction
  // that is undone unless the run is done.
  virtual int32_t ScanAutoSetting(CObjectManager& store, int32_t webId, const std::wstring& setting, int32_t mode,
                                  const std::wstring& group);
};

}  // namespace dw::doc
