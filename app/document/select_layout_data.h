#pragma once
// CSelectLayoutData: one layout group as the document hands it to the Select Layout dialog and
// takes it back. The document makes one entry per stored group; the dialog renames, marks for
// deletion, adds or copies entries; the document then applies them to the store. The entry is
// a plain value: copies share nothing, the description lines included.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::doc {

class CSelectLayoutData {
 public:
  int32_t m_id = 0;                     // the stored group; 0 for a group the person added
  std::wstring m_name;                  // "parangname"
  std::vector<std::wstring> m_members;  // one description line per row of the group
  bool m_deleted = false;               // with an id: the group goes with its rows and areas
  bool m_renamed = false;               // with an id: the stored name becomes m_name (wins over m_deleted)
  int32_t m_sourceId = 0;               // an added group: the group whose rows it receives (0: empty)
};

}  // namespace dw::doc
