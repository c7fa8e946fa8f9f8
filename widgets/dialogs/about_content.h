#pragma once
// What the about box shows, decided without a window: the product line, copyright and company
// from the program's version block, the user line, and the list of version and system facts
// followed by the caller's extra lines.
#include <cstdint>
#include <string>
#include <vector>

class CVersionInfo;
class CSystemInfo;

namespace dw {

// The texts of the version block the about box uses; empty when the block lacks them.
struct AboutVersionTexts {
  std::wstring companyName;
  std::wstring legalCopyright;
  std::wstring productName;
  std::wstring fileDescription;
  std::wstring internalName;
  std::wstring fileVersion;
  std::wstring privateBuild;
  std::wstring comments;
  uint32_t majorVersion = 0;
};

// The facts of the machine the about box lists.
struct AboutSystemFacts {
  std::wstring userName;
  std::wstring computerName;
  std::wstring systemVersion;  // without the edition
  std::wstring processor;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  std::wstring physicalMemory;
  std::wstring pageMemory;
  std::wstring memoryLoad;
};

struct AboutContent {
  std::wstring productLine;  // "ProductName Ver.N", or the bare name for major version 0
  std::wstring copyright;
  std::wstring company;
  std::wstring caption;                 // the caption template with every "X" replaced
  std::vector<std::wstring> userLines;  // "user on computer", or nothing without a user
  std::vector<std::wstring> infoLines;  // list 2005
};

AboutContent BuildAboutContent(const AboutVersionTexts& version, const AboutSystemFacts& system,
                               bool displayPrivateBuild, const std::vector<std::wstring>& additional,
                               const std::wstring& captionTemplate);

AboutVersionTexts ReadAboutVersion(const CVersionInfo& info);
AboutSystemFacts ReadAboutSystem(CSystemInfo& info);

}  // namespace dw
