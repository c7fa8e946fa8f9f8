#pragma once
// CReusedPairs: the pairs of a new record written over those of the record made before it. A
// name that stands at the same place keeps its text and its handle in the name table, and its
// value its room, so that lines of one file (which give the same names line after line) make
// their records without an allocation or a name lookup per pair.
//
// With an address list (kept by the caller beside the pairs), a name is first compared by the
// address of its text: the names a record is made from are then texts of static storage
// (literals and constant tables), which never change, so the same address is the same name and
// only a new address costs a comparison of the texts.
#include <cstddef>
#include <string>
#include <vector>

#include "keeper/store/store_types.h"
#include "records/base/key_value.h"

namespace dw::intake {

class CReusedPairs {
 public:
  // The pairs from position `from` on are this record's; those before it stay as they are.
  explicit CReusedPairs(dw::KeyValueArray& pairs, std::size_t from = 0) : m_pairs(pairs), m_count(from) {}
  // Every key handed to Next must then be a text of static storage; `addresses` holds the
  // addresses of the last record's keys (it is made to match the pairs when it does not).
  CReusedPairs(dw::KeyValueArray& pairs, std::vector<const wchar_t*>& addresses) : m_pairs(pairs), m_addresses(&addresses) {
    if (addresses.size() != pairs.size()) addresses.assign(pairs.size(), nullptr);
  }
  // The value of the next pair, named key, to be written in place.
  std::wstring& Next(const wchar_t* key) {
    if (m_addresses != nullptr && m_count < m_pairs.size() && (*m_addresses)[m_count] == key)
      return m_pairs[m_count++].ValueText();
    if (m_count >= m_pairs.size() || m_pairs[m_count].GetKeyRef() != key) {
      m_pairs.resize(m_count);
      m_pairs.emplace_back(key, std::wstring());
      if (m_addresses != nullptr) m_addresses->resize(m_count + 1);
    }
    if (m_addresses != nullptr) (*m_addresses)[m_count] = key;
    return m_pairs[m_count++].ValueText();
  }
  // The pairs of this record, none of the last one's left over.
  const dw::KeyValueArray& Done() {
    m_pairs.resize(m_count);
    if (m_addresses != nullptr) m_addresses->resize(m_count);
    return m_pairs;
  }

 private:
  dw::KeyValueArray& m_pairs;
  std::vector<const wchar_t*>* m_addresses = nullptr;
  std::size_t m_count = 0;
};

}  // namespace dw::intake
