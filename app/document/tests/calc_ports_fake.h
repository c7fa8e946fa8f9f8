#pragma once
// The calculation and renumbering dialogs as scripts, for the document's tests and the
// program's windowed ones: each answers OK or Cancel as told, hands back what the test put in
// and records what it was opened with.
#include <filesystem>
#include <string>
#include <vector>

#include "app/document/hx_doc_calc_ports.h"
#include "app/document/hx_doc_renumber.h"
#include "keeper/store/object_manager.h"

namespace dw::doc::test {

class CScriptedCalcDialogs : public ICalcDialogs {
 public:
  bool ok = true;
  // Written into the web as the dialog would on OK.
  std::wstring partial;       // "wbbubunflg"
  int32_t reverseFlags = 0;   // the box as the person leaves it
  int32_t startRouteId = 0;
  std::wstring logFile;
  int32_t glTarget = 0;       // -1: Cancel
  // What the dialogs were opened with.
  std::vector<int32_t> shownReverseFlags;
  std::vector<CCalcScanOptions> shownScans;
  int32_t opened = 0;

  bool CalcScan(CObjectManager& store, int32_t webId, CCalcScanOptions& options) override {
    ++opened;
    shownScans.push_back(options);
    if (!ok) return false;
    if (!partial.empty()) store.GetWebObjectOriginal(webId)->WriteSubAttribute(L"wbbubunflg", partial);
    options.logFile = logFile;
    return true;
  }
  bool CalcReverse(CObjectManager&, int32_t, CCalcReverseOptions& options) override {
    ++opened;
    shownReverseFlags.push_back(options.messageFlags);
    if (!ok) return false;
    options.messageFlags = reverseFlags;
    options.startRouteId = startRouteId;
    options.logFile = logFile;
    return true;
  }
  bool StairsSet(CObjectManager&, int32_t) override {
    ++opened;
    return ok;
  }
  int32_t SupplementGl() override {
    ++opened;
    return glTarget;
  }
};

class CScriptedRenumberPorts : public IRenumberPorts {
 public:
  bool ok = true;
  CRenumberChoice choice;
  CGlRenumberChoice glChoice;
  CGlAutoChoice glAuto;
  std::filesystem::path folder;
  std::vector<std::wstring> opened;
  std::vector<std::wstring> shown;
  std::vector<int32_t> modes;
  CGlRenumberChoice glShown;

  bool RenumberRoutenum(CObjectManager&, int32_t, int32_t mode, CRenumberChoice& out) override {
    modes.push_back(mode);
    if (ok) out = choice;
    return ok;
  }
  bool RenumberMholeno(CObjectManager&, int32_t, CRenumberChoice& out) override {
    if (ok) out = choice;
    return ok;
  }
  bool GlchangeAuto(CObjectManager&, int32_t, CGlAutoChoice& out) override {
    if (ok) out = glAuto;
    return ok;
  }
  bool GlchangeRenumber(CObjectManager&, int32_t, CGlRenumberChoice& out) override {
    glShown = out;
    if (ok) out = glChoice;
    return ok;
  }
  std::wstring SupportFolder() const override { return folder.wstring(); }
  void OpenLog(const std::wstring& path) override { opened.push_back(path); }
  void ShowMessage(const std::wstring& text) override { shown.push_back(text); }
};

}  // namespace dw::doc::test
