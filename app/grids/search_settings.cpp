// The grids' shared search settings, the replace dialog's history rule and the port that opens that
// dialog.
#include "app/grids/search_settings.h"

#include <algorithm>

namespace dw {

HxSearchSettings& HxProcessSearchSettings() {
  static HxSearchSettings settings;
  return settings;
}

void HxAddToHistory(std::vector<std::wstring>* history, const std::wstring& text) {
  if (text.empty()) return;
  history->erase(std::remove(history->begin(), history->end(), text), history->end());
  history->insert(history->begin(), text);
  if (history->size() > kHxSearchHistorySize) history->resize(kHxSearchHistorySize);
}

namespace {
HxReplaceDialogFactory& FactorySlot() {
  static HxReplaceDialogFactory factory;
  return factory;
}
}  // namespace

void HxSetReplaceDialogFactory(HxReplaceDialogFactory factory) { FactorySlot() = std::move(factory); }
const HxReplaceDialogFactory& HxGetReplaceDialogFactory() { return FactorySlot(); }

}  // namespace dw
