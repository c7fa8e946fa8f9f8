/*
 * Supplies the shared start-up code with what is particular to this editor: two fixed names, a
 * count for recent files and a filled CatalogueStartupTexts.
 */
#pragma once
// The pipe-section editor's names and texts for the start-up it shares with the manhole editor
// (widgets/app/catalogue_startup.h).
#include "conduit/model/conduit_strings.h"
#include "widgets/app/catalogue_startup.h"

namespace dw::conduit {

inline constexpr wchar_t kConduitCompany[] = L"KELDMARROW";
inline constexpr wchar_t kConduitProduct[] = L"dwconduit";
inline constexpr int32_t kConduitRecentFiles = 4;

// The texts go out as the table holds them, with %1 and %2 still in place, so whoever shows one
// has to fill it in first. fileNotFound takes one name for both of its %1, while fileFilter needs
// a description for %1 and an extension for %2.
inline CatalogueStartupTexts ConduitStartupTexts() {
  CatalogueStartupTexts t;
  t.mainProgramMissing = LoadConduitString(IDS_MAIN_PROGRAM_MISSING);
  t.registryKeyMissing = LoadConduitString(IDS_REGISTRY_KEY_MISSING);
  t.configurationCaption = LoadConduitString(IDS_CONFIGURATION_CAPTION);
  t.installFolderMissing = LoadConduitString(IDS_INSTALL_FOLDER_MISSING);
  t.userFolderMissing = LoadConduitString(IDS_USER_FOLDER_MISSING);
  t.supportFolderMissing = LoadConduitString(IDS_SUPPORT_FOLDER_MISSING);
  t.defaultFileName = LoadConduitString(IDS_DEFAULT_FILE_NAME);
  t.defaultFileExtension = LoadConduitString(IDS_DEFAULT_FILE_EXT);
  t.fileNotFound = LoadConduitString(IDS_FILE_NOT_FOUND);
  t.selectFile = LoadConduitString(IDS_SELECT_DEFAULT_FILE);
  t.fileFilter = LoadConduitString(IDS_DEFAULT_FILE_FILTER);
  t.fileRequired = LoadConduitString(IDS_FILE_REQUIRED);
  return t;
}

}  // namespace dw::conduit
