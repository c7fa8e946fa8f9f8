#pragma once
// CReusedPairs: the pairs of a new record written over those of the record made before it. A
// name that stands at the same place keeps its text and its handle in the name table, and its
// value its room, so that lines of one file (which give the same names line after line) make
// their records without an allocation or a name lookup per pair.
#include <cstddef>
#include <string>

#include "keeper/store/store_types.h"
#include "records/base/key_value.h"

namespace dw::intake {

class CReusedPairs {
 public:
  // The pairs from position `from` on are this record's; those before it stay as they are.
  explicit CReusedPairs(dw::KeyValueArray& pairs, std::size_t from = 0) : m_pairs(pairs), m_count(from) {}
  // The value of the next pair, named key, to be written in place.
  std::wstring& Next(const wchar_t* key) {
    if (m_count >= m_pairs.size() || m_pairs[m_count].GetKeyRef() != key) {
      m_pairs.resize(m_count);
      m_pairs.emplace_back(key, std::wstring());
    }
    return m_pairs[m_count++].ValueText();
  }
  // The pairs of this record, none of the last one's left over.
  const dw::KeyValueArray& Done() {
    m_pairs.resize(m_count);
    return m_pairs;
  }

 private:
  dw::KeyValueArray& m_pairs;
  std::size_t m_count;
};

}  // namespace dw::intake
