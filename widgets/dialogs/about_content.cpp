#include "widgets/dialogs/about_content.h"

#include "base/info/system_info.h"
#include "base/info/version_info.h"
#include "base/text/format.h"

namespace dw {

AboutContent BuildAboutContent(const AboutVersionTexts& v, const AboutSystemFacts& s, bool displayPrivateBuild,
                               const std::vector<std::wstring>& additional, const std::wstring& captionTemplate) {
  AboutContent c;
  c.company = v.companyName;
  c.copyright = v.legalCopyright;
  c.productLine = v.productName;
  if (v.majorVersion != 0) c.productLine += FormatW(L" Ver.%d", static_cast<int>(v.majorVersion));

  if (!s.userName.empty()) {
    c.userLines.push_back(s.computerName.empty() ? s.userName : s.userName + L" on " + s.computerName);
  }

  auto add = [&c](const std::wstring& line) {
    if (!line.empty()) c.infoLines.push_back(line);
  };
  add(v.fileDescription);
  if (!v.internalName.empty()) {
    std::wstring line = v.internalName;
    if (!v.fileVersion.empty()) line += L" Version " + v.fileVersion;
    if (displayPrivateBuild && !v.privateBuild.empty()) line += L"(" + v.privateBuild + L")";
    add(line);
    add(v.comments);
  }
  add(s.systemVersion);
  add(s.processor);
  c.infoLines.push_back(std::wstring());  // always, once: it separates the machine's facts
  if (s.screenWidth != 0 && s.screenHeight != 0) {
    add(FormatW(L"Resolution : %d X %d", s.screenWidth, s.screenHeight));
  }
  add(s.physicalMemory);
  add(s.pageMemory);
  add(s.memoryLoad);
  // Empty extra lines are left out so that the list keeps its single separating line.
  for (const std::wstring& line : additional) add(line);

  c.caption = captionTemplate;
  for (std::size_t at = c.caption.find(L'X'); at != std::wstring::npos; at = c.caption.find(L'X', at + c.productLine.size())) {
    c.caption.replace(at, 1, c.productLine);
  }
  return c;
}

AboutVersionTexts ReadAboutVersion(const CVersionInfo& info) {
  AboutVersionTexts v;
  v.companyName = info.GetVersionInfo(CVersionInfo::VI_COMPANYNAME);
  v.legalCopyright = info.GetVersionInfo(CVersionInfo::VI_LEGALCOPYRIGHT);
  v.productName = info.GetVersionInfo(CVersionInfo::VI_PRODUCTNAME);
  v.fileDescription = info.GetVersionInfo(CVersionInfo::VI_FILEDESCRIPTION);
  v.internalName = info.GetVersionInfo(CVersionInfo::VI_INTERNALNAME);
  v.fileVersion = info.GetVersionInfo(CVersionInfo::VI_FILEVERSION);
  v.privateBuild = info.GetVersionInfo(CVersionInfo::VI_PRIVATEBUILD);
  v.comments = info.GetVersionInfo(CVersionInfo::VI_COMMENTS);
  v.majorVersion = info.GetMajorVersion();
  return v;
}

AboutSystemFacts ReadAboutSystem(CSystemInfo& info) {
  AboutSystemFacts s;
  s.userName = info.UserName();
  s.computerName = info.ComputerName();
  info.WindowsVersion(s.systemVersion, false);
  info.CPUInfo(s.processor);
  const auto screen = info.Resolution();
  s.screenWidth = screen.cx;
  s.screenHeight = screen.cy;
  s.physicalMemory = info.PhysicalMemoryStatus();
  s.pageMemory = info.PageMemoryStatus();
  s.memoryLoad = info.MemoryLoad();
  return s;
}

}  // namespace dw
