#pragma once
// The names of a dialog grid's webs by their ids: the webs come as a list (key: the id as text,
// value: the name), and a row asks for its web's name each time it is shown, so a list of a
// city's thousands of webs is looked up through an index, not walked row by row. When an id is
// listed twice the later name is the one shown, as a walk of the whole list found it.
#include <cstddef>
#include <string>
#include <unordered_map>

#include "keeper/store/store_types.h"
#include "records/base/key_value.h"

namespace dw {

class CWebNameIndex {
 public:
  void Index(const KeyValueArray& webs) {
    m_names.clear();
    m_names.reserve(webs.size());
    for (const CKeyValue& web : webs) m_names[web.GetKeyRef()] = &web.GetValueRef();
  }
  // The name of the web with that id; empty when the list has none.
  const std::wstring& NameOf(const std::wstring& key) const {
    static const std::wstring none;
    const auto it = m_names.find(key);
    return it != m_names.end() ? *it->second : none;
  }

 private:
  std::unordered_map<std::wstring, const std::wstring*> m_names;
};

}  // namespace dw
