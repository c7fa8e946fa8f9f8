// The project defaults and the web drop-pipe defaults the main program keeps, copied and compared.
#include "app/shell/model/ob_default_project.h"

namespace dw::shell {

// Holds the project defaults as a CObDefault part plus five file and folder members. Copy and
// IsEqual let the base do its part first and then treat these five, so a new member has to be
// added to both.
CObDefaultProject::CObDefaultProject() : CObDefault(objectdata::PROJECT) {}

CObDefaultProject::CObDefaultProject(const CObDefaultProject& other) : CObDefault() { Copy(other); }

void CObDefaultProject::Copy(const CObDefault& other) {
  if (&other == this) return;
  CObDefault::Copy(other);
  // From a default of another class only the base part is taken; these five members keep their
  // values.
  if (const auto* p = dynamic_cast<const CObDefaultProject*>(&other)) {
    m_pipeSectionFiles = p->m_pipeSectionFiles;
    m_manholeFiles = p->m_manholeFiles;
    m_longitudinalFormatFolder = p->m_longitudinalFormatFolder;
    m_flowReportFormatFolder = p->m_flowReportFormatFolder;
    m_supportFolder = p->m_supportFolder;
  }
}

bool CObDefaultProject::IsEqual(const CObDefault& other) const {
  if (!CObDefault::IsEqual(other)) return false;
  const auto* p = dynamic_cast<const CObDefaultProject*>(&other);
  // Equal base parts aren't enough: an object of another class is unequal.
  if (!p) return false;
  return m_pipeSectionFiles == p->m_pipeSectionFiles && m_manholeFiles == p->m_manholeFiles &&
         m_longitudinalFormatFolder == p->m_longitudinalFormatFolder &&
         m_flowReportFormatFolder == p->m_flowReportFormatFolder && m_supportFolder == p->m_supportFolder;
}

CObDefaultSubsec::CObDefaultSubsec() : CObDefault(objectdata::WEB) {}

}  // namespace dw::shell
