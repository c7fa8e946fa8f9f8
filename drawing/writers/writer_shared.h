#pragma once
// What the page writers share: the store's first drawing-format record, the output path made
// absolute, the 1-based position of a name in a name list by hash, and the system's reason added
// to a failure's message.
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "keeper/store/object_manager.h"
#include "platform/text/codepage.h"

namespace dw::drawing {

// The system's account of an errno value ("No space left on device").
inline std::wstring SystemReason(int error) { return error != 0 ? platform::text::FromUtf8(std::strerror(error)) : std::wstring(); }

// A failure's message with the reason after it, in parentheses; the message alone without one.
inline std::wstring WithReason(std::wstring message, const std::wstring& reason) {
  if (!reason.empty()) message += L" (" + reason + L")";
  return message;
}

inline const CDrawformdat* WriterFormat(const CObjectManager* store) {
  dw::IdList ids;
  if (store == nullptr || !store->GetDrawformdatIdList(ids) || ids.empty()) return nullptr;
  return store->GetDrawformdatObjectOriginal(ids.front());
}

// Positions (from 1) of the names of a list; a name listed twice keeps its first position.
class CNamePositions {
 public:
  explicit CNamePositions(const std::vector<std::wstring>& names) {
    for (size_t i = 0; i < names.size(); ++i) m_positions.emplace(names[i], static_cast<int>(i) + 1);
  }
  // The position of the name (an empty one standing for "0"), or `missing`.
  int Find(const std::wstring& name, int missing) const {
    const auto it = m_positions.find(name.empty() ? std::wstring(L"0") : name);
    return it == m_positions.end() ? missing : it->second;
  }

 private:
  std::unordered_map<std::wstring, int> m_positions;
};

// Appends the name to the list when it is not in it yet (the set mirrors the list).
inline void AppendDistinct(std::vector<std::wstring>& list, std::unordered_map<std::wstring, int>& seen,
                           const std::wstring& name) {
  if (seen.emplace(name, static_cast<int>(list.size()) + 1).second) list.push_back(name);
}

}  // namespace dw::drawing
