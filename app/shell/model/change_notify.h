#pragma once
// NotifyObjectChange: the one call through which every data view reports that a network
// object was added, changed, renamed, deleted or selected. It turns a flag word into one
// message to the main frame (shell_message.h), or none.
//
// Flag word: object-kind bits 0-15 (the first in kChangeKinds order decides), operation bits
// 16-23 (the first in operation order decides: changed, added, deleted, removed by id, route
// reconnected, route refreshed, selected), change code in bits 24-31 (changed only; code 5
// means the display text changed).
#include <cstdint>
#include <optional>
#include <string>

#include "app/shell/model/shell_message.h"

class CPipeObject;

namespace dw::shell {

class IFrameDocument;

enum : uint32_t {
  NOTIFY_PROJECT = 0x4000,
  NOTIFY_WEB = 0x0001,
  NOTIFY_ROUTE = 0x0002,
  NOTIFY_SPAN = 0x0004,
  NOTIFY_NODE = 0x0008,
  NOTIFY_INTERS = 0x0100,
  NOTIFY_INTPOS = 0x2000,
  NOTIFY_LATERAL = 0x0400,
  NOTIFY_GLCHANGE = 0x0200,

  NOTIFY_CHANGED = 0x010000,
  NOTIFY_ADDED = 0x020000,
  NOTIFY_DELETED = 0x040000,
  NOTIFY_REMOVED_ID = 0x080000,
  NOTIFY_SELECTED = 0x100000,
  NOTIFY_RECONNECTED = 0x200000,
  NOTIFY_REFRESH = 0x400000,

  NOTIFY_CODE_MASK = 0xFF000000,
  NOTIFY_CODE_TEXT = 0x05000000,
};

// One object kind of the flag word. A message number of 0 means the kind has none.
struct ChangeKind {
  uint32_t bit;
  int32_t kindNumber;            // objectdata::OBJECTTYPE
  const wchar_t* textAttribute;  // the display text's attribute
  uint32_t fallbackTextId;       // frame string shown when the text is empty or a macro
  uint32_t added, changed, textChanged, deleted;
  bool addedCarriesExtra;        // added: wParam the caller's extra value, not the record
};

// The nine kinds in the order their bits are tested.
extern const ChangeKind kChangeKinds[9];

// The kind that decides a flag word, or null when it has no kind bit.
const ChangeKind* FindChangeKind(uint32_t flags);

// The display text of a record for the kind: a crossing whose text is empty or a macro takes
// its facility's type name through the document (when it can resolve crossings); an empty or
// macro text gives the kind's fallback text.
std::wstring ChangeDisplayText(const ChangeKind& kind, const CPipeObject* object, IFrameDocument* document);

// The message a call would send, or none.
std::optional<CShellMessage> ResolveObjectChange(const void* sender, uint32_t flags, const CPipeObject* object,
                                                 int32_t extra, IFrameDocument* document);

// Sends that message to the registered main frame (shell_message.h); silent when there is no
// main frame or no message. The current document resolves crossings.
void NotifyObjectChange(const void* sender, uint32_t flags, const CPipeObject* object, int32_t extra);

}  // namespace dw::shell
