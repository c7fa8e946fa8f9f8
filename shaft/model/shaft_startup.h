/*
 * Supplies the shared start-up code with this program's registry-style names, its recent-file
 * count and a set of message texts, which one function loads from the string table by id.
 */
#pragma once
// The manhole editor's names and texts for the start-up it shares with the pipe-section editor
// (widgets/app/catalogue_startup.h).
#include "shaft/model/shaft_strings.h"
#include "widgets/app/catalogue_startup.h"

namespace dw::shaft {

inline constexpr wchar_t kShaftCompany[] = L"KELDMARROW";
inline constexpr wchar_t kShaftProduct[] = L"dwshaft";
inline constexpr int32_t kShaftRecentFiles = 4;

// The texts come back as the table holds them: mainProgramMissing, fileNotFound, selectFile,
// fileFilter and fileRequired still carry "%1" (the filter "%2" as well), so the markers must be
// filled before a text is shown.
inline CatalogueStartupTexts ShaftStartupTexts() {
  CatalogueStartupTexts t;
  t.mainProgramMissing = LoadShaftString(IDS_MAIN_PROGRAM_MISSING);
  t.registryKeyMissing = LoadShaftString(IDS_REGISTRY_KEY_MISSING);
  t.configurationCaption = LoadShaftString(IDS_CONFIGURATION_CAPTION);
  t.installFolderMissing = LoadShaftString(IDS_INSTALL_FOLDER_MISSING);
  t.userFolderMissing = LoadShaftString(IDS_USER_FOLDER_MISSING);
  t.supportFolderMissing = LoadShaftString(IDS_SUPPORT_FOLDER_MISSING);
  t.defaultFileName = LoadShaftString(IDS_DEFAULT_FILE_NAME);
  t.defaultFileExtension = LoadShaftString(IDS_DEFAULT_FILE_EXT);
  t.fileNotFound = LoadShaftString(IDS_FILE_NOT_FOUND);
  t.selectFile = LoadShaftString(IDS_SELECT_DEFAULT_FILE);
  t.fileFilter = LoadShaftString(IDS_DEFAULT_FILE_FILTER);
  t.fileRequired = LoadShaftString(IDS_FILE_REQUIRED);
  return t;
}

}  // namespace dw::shaft
