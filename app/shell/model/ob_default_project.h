#pragma once
// The two default sets the main program keeps: the project defaults (the attributes of a new
// project, the catalogue files offered to it and three folders) and the web drop-pipe
// defaults. The property pane's pages edit copies and compare them with the program's own.
#include <string>
#include <vector>

#include "records/base/ob_default.h"

namespace dw::shell {

class CObDefaultProject : public CObDefault {
 public:
  CObDefaultProject();
  CObDefaultProject(const CObDefaultProject& other);
  CObDefaultProject& operator=(const CObDefaultProject& other) {
    Copy(other);
    return *this;
  }

  // The base part, and the lists and folders when the source is a project-defaults record.
  void Copy(const CObDefault& other) override;
  // The base comparison, both lists equal entry by entry in order (case-sensitive), and the
  // three folders equal.
  bool IsEqual(const CObDefault& other) const override;

  std::vector<std::wstring> m_pipeSectionFiles;  // "hxs<n>" under Settings\projectDAT
  std::vector<std::wstring> m_manholeFiles;      // "hxm<n>"
  std::wstring m_longitudinalFormatFolder;       // support entry 3
  std::wstring m_flowReportFormatFolder;         // support entry 2
  std::wstring m_supportFolder;                  // support entry 1
};

// The web's drop-pipe defaults ("wbsubsecflg", "wbsubsecmax").
class CObDefaultSubsec : public CObDefault {
 public:
  CObDefaultSubsec();
};

}  // namespace dw::shell
