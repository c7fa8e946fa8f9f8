#include "keeper/store/keeper_module.h"

namespace dw {
namespace {

const StringResource kKeeperStrings[] = {
    {kIdsFatalError, L"致命的なエラーが発生しました。\nシステムを強制終了します。",
     L"Fatal error occurred.\nTerminate the system."},
    {kIdsSaveCanceled, L"ファイルへの保存がキャンセルされました。", L"Saved to file has been canceled."},
};

// Attaches the module when the library is loaded, as the library entry did on Windows.
const bool kAttachedAtLoad = (GetKeeperModule(), true);

}  // namespace

CModule& GetKeeperModule() {
  static CModule module("dwkeeper", kKeeperStrings);
  return module;
}

void RegisterKeeperStrings() { GetKeeperModule(); }

}  // namespace dw
