#pragma once
// The list of recently opened files, newest first, kept in the registry as "File1", "File2"...
// under the section that the program names ("Recent File List"). The menu shows it; opening a
// file puts it on top. No toolkit here: CXRApp mirrors the list into its menu.
#include <cstdint>
#include <string>
#include <vector>

#include "base/registry/reg_types.h"

namespace dw {

class CRecentFileList {
 public:
  // size: the most entries kept (at least 1); entryFormat: the value names ("File%d", numbered
  // from 1); displayLength: the longest menu text.
  CRecentFileList(uint32_t firstCommandIndex, std::wstring section, std::wstring entryFormat, int32_t size,
                  int32_t displayLength = 30);

  int32_t GetSize() const { return static_cast<int32_t>(m_entries.size()); }
  int32_t GetMaxSize() const { return m_maxSize; }
  uint32_t GetFirstCommandIndex() const { return m_firstCommandIndex; }
  const std::wstring& GetSection() const { return m_section; }
  // The entry's path; empty past the end.
  std::wstring operator[](int32_t index) const;
  const std::vector<std::wstring>& Entries() const { return m_entries; }

  // Puts the path on top; an entry naming the same file moves there instead of repeating.
  // Empty paths are not added.
  void Add(const std::wstring& path);
  // Removes one entry; nothing past the end.
  void Remove(int32_t index);

  // The menu text of an entry: the file name alone when it fits, else the path shortened in
  // the middle with "..." to the display length.
  std::wstring GetDisplayName(int32_t index) const;

  // Reads the entries from appKey\section; missing values end the list. False without a key.
  bool ReadList(HKEY appKey);
  // Writes the entries to appKey\section and deletes the numbered values past them.
  bool WriteList(HKEY appKey) const;

 private:
  std::wstring EntryName(int32_t number) const;

  uint32_t m_firstCommandIndex;
  std::wstring m_section;
  std::wstring m_entryFormat;
  int32_t m_maxSize;
  int32_t m_displayLength;
  std::vector<std::wstring> m_entries;
};

// True when two stored paths name the same file: the same text, or both exist and are the
// same file on disk.
bool SameFilePath(const std::wstring& a, const std::wstring& b);

}  // namespace dw
