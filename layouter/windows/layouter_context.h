#pragma once
// What every window of the format editor asks of its application: the settings in use, the
// profile name of its registry key and the support paths. The application sets it at start-up;
// tests set their own.
#include <string>

#include "base/support/support_file_path.h"
#include "layouter/model/layouter_settings.h"

namespace dw::layouter {

struct LayouterContext {
  LayouterSettings settings;
  std::wstring profile = L"19.0.0";
  CSupportFilePath supportPaths;
  // The installation's support paths, before the person's choices: what the options sheet's
  // "Use initial value" restores.
  CSupportFilePath defaultPaths;
  std::wstring programFolder;
};

LayouterContext& GetLayouterContext();
// "KELDMARROW\Dwlayouter\<profile>".
std::wstring LayouterAppRootKey();

}  // namespace dw::layouter
