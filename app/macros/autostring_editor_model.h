#pragma once
// The rules of the per-kind editors (841-847), without a window: the working definition, its
// snapshot for "Restore initial values" (edit mode) or the kind's default section for "Restore
// default values" (new mode), the OK check, and the table of boxes that show the definition.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/macros/autostring.h"

namespace dw::macros {

// One box of an editor: a text box (text) or a digit box (digits), by control id.
struct AutostringField {
  int32_t id = 0;
  std::function<std::wstring&(CAutostring&)> text;  // empty for a digit box
  std::function<int32_t&(CAutostring&)> digits;     // empty for a text box
};

// What tells the editors apart.
struct AutostringEditorKind {
  uint32_t templateId;
  const wchar_t* dialogName;
  const wchar_t* defaultSection;
  const wchar_t* captionJa;
  const wchar_t* captionEn;
};
// The editor of a kind code: 847 serves 2104 and 3236 under two dialog-data names.
const AutostringEditorKind& EditorKindOf(uint32_t kindCode);

// The boxes of the kind's editor, name box first.
std::vector<AutostringField> AutostringFields(uint32_t kindCode);

class CAutostringEditModel {
 public:
  // The three definitions with their class's defaults; std::invalid_argument for an unknown kind.
  CAutostringEditModel(uint32_t kindCode, bool isNew);

  uint32_t KindCode() const { return m_nKindCode; }
  bool IsNew() const { return m_bNew; }
  // The working definition becomes a copy of the one given.
  void SetAutostring(const CAutostring& definition);
  // As the dialog opens: new mode reads the kind's default section of the file (a missing one
  // reads as empty texts and zero digits); edit mode takes the snapshot.
  void Open(const std::wstring& settingFile);
  // Back to the snapshot (edit) or the default section (new), name included.
  void Restore();
  // 0 when OK may close, else the message's string id (2638 for an empty name).
  uint32_t CheckForOk() const;

  CAutostring& Working() { return *m_autostring; }
  const CAutostring& Working() const { return *m_autostring; }
  const CAutostring& Initial() const { return *m_autostringInit; }
  const CAutostring& Default() const { return *m_autostringDefault; }

 private:
  uint32_t m_nKindCode;
  bool m_bNew;
  std::unique_ptr<CAutostring> m_autostring;
  std::unique_ptr<CAutostring> m_autostringInit;
  std::unique_ptr<CAutostring> m_autostringDefault;
};

}  // namespace dw::macros
