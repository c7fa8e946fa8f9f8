#pragma once
// The drawing-format files of the four disposal types as the longitudinal layout dialog and its
// settings dialog (933) carry them between the project record and the person: sanitary
// ("drawforms"), agricultural ("drawformv"), storm ("drawformr") and combined ("drawformc"), in
// that order. Two texts name the same file when both are empty or both reach one file
// (std::filesystem::equivalent, so a second name through a hard or symbolic link is the same
// file and a name differing only in case is not); a set text against an empty one differs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"

class CObjectManager;

namespace dw::shell {

enum : uint32_t {
  IDS_FORMAT_FILE_FILTER = 2823,  // "Longitudinal Format Files (*.hxdx *.hxd)|..."
};

// Resizable, file and path must exist, the current folder unchanged, no read-only check box.
inline constexpr uint32_t kFormatOpenFlags = 0x80180C;

class CProfileLayoutOptionData : public dw::CObject {
 public:
  enum Type : std::size_t { kSanitary = 0, kAgricultural = 1, kStorm = 2, kCombined = 3, kTypes = 4 };
  static constexpr std::array<const wchar_t*, kTypes> kAttributes{L"drawforms", L"drawformv", L"drawformr",
                                                                  L"drawformc"};

  CProfileLayoutOptionData() = default;
  // The four files of the store's project record (all empty without one).
  explicit CProfileLayoutOptionData(CObjectManager& store);

  const std::wstring& File(std::size_t type) const { return m_files[type]; }
  void SetFile(std::size_t type, std::wstring file) { m_files[type] = std::move(file); }
  // A name without a folder is read from this folder (the "Longitudinal format Folder").
  void SetFormatFolder(std::wstring folder) { m_formatFolder = std::move(folder); }
  const std::wstring& FormatFolder() const { return m_formatFolder; }

  void CopyFrom(const CProfileLayoutOptionData& other);
  bool IsSameFiles(const CProfileLayoutOptionData& other) const;
  // Sets the four attributes of the project record and stores it; false without a project.
  bool WriteToProject(CObjectManager& store) const;

 private:
  std::array<std::wstring, kTypes> m_files;
  std::wstring m_formatFolder;
};

// True when both texts are empty, or both name one existing file; two names of files that do
// not exist are the same only when their absolute forms are equal.
bool IsSameFormatFile(const std::wstring& a, const std::wstring& b, const std::wstring& folder);

// "Edit..." is offered for an existing regular file the person may write (a read-only file, a
// folder or a missing file cannot be edited).
bool CanEditFormatFile(const std::wstring& file, const std::wstring& folder);

// The format editor beside the program with the file: [<program folder>/dwlayouter, file].
std::vector<std::wstring> FormatEditorCommand(const std::wstring& programFolder, const std::wstring& file,
                                              const std::wstring& folder);

std::wstring LoadLayoutSettingsString(uint32_t id);

}  // namespace dw::shell
