#pragma once
// The format file dialog's work: the six drawing-format paths of a project, one per kind of
// network, picked with the file chooser (a cancelled choice leaves the path) and written back to
// the project on OK.
#include <array>
#include <cstdint>
#include <string>

class CObjectManager;

namespace dw::viewer {

inline constexpr int kFormatKinds = 6;

class CDrawFormModel {
 public:
  // The project attribute of each kind, in the dialog's order.
  static const std::array<const wchar_t*, kFormatKinds>& Attributes();

  std::array<std::wstring, kFormatKinds> paths;

  // From the project record; false (1101 told by the caller) without a project.
  bool Load(const CObjectManager& store);
  // The file chooser for one kind; the chosen path replaces the kind's at once.
  bool Browse(int kind);
  // OK: the paths as they stand into the project.
  bool Save(CObjectManager& store) const;
};

}  // namespace dw::viewer
