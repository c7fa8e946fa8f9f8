#pragma once
// What the main frame does with each private message (shell_message.h), without the toolkit:
// it updates what it owns (the project tree, the message pane, the title, the property pane,
// the auto-save timer) and relays the rest to the project pane and the project explorer.
// Panes that don't exist yet are null: relays to them go nowhere.
#include <cstdint>
#include <functional>
#include <string>

#include "app/shell/model/shell_message.h"

namespace dw::shell {

class CAutoSaveTimer;
class CProjectTreeController;
class CProjectTreeModel;
class IMessageLineList;
class IFrameDocument;

// A pane that takes relayed messages: the project pane or the project explorer.
class IRelayPane {
 public:
  virtual ~IRelayPane() = default;
  virtual intptr_t OnShellMessage(const CShellMessage& message) = 0;
  // The pane's identity, compared with a selection message's sender.
  virtual const void* Handle() const = 0;
};

// The property pane.
class IPropertyPaneTarget {
 public:
  virtual ~IPropertyPaneTarget() = default;
  virtual void SetSelection(int32_t kind, uint32_t objectId, uint32_t parentId) = 0;
  virtual bool HasGridWindow() const = 0;
  virtual void RefreshProperties() = 0;
  virtual void ShowPane(bool show, bool delay, bool activate) = 0;
};

// The message pane as a whole: its list (null when the pane has no window) and emptying it.
class IMessagePaneTarget {
 public:
  virtual ~IMessagePaneTarget() = default;
  virtual IMessageLineList* List() = 0;
  virtual void Clear() = 0;
};

// Whether a message of this number goes to the explorer alone (the object kinds' messages
// below the route, 0x531, 0x532, 0x534).
bool IsExplorerOnlyMessage(uint32_t id);

// Relays by the rules of the frame: 0x502, 0x505, 0x507, 0x512 to the project pane, then the
// explorer (result 1); 0x515 to each pane that did not send it (result 1); the explorer-only
// set to the explorer (its result, 0 without it). Any other number: nothing, 0.
intptr_t RelayToPanes(const CShellMessage& message, IRelayPane* projectPane, IRelayPane* explorer);

struct FrameMessageParts {
  CProjectTreeModel* tree = nullptr;
  CProjectTreeController* treeController = nullptr;
  IMessagePaneTarget* messagePane = nullptr;
  IRelayPane* projectPane = nullptr;
  IRelayPane* explorer = nullptr;
  IPropertyPaneTarget* propertyPane = nullptr;
  CAutoSaveTimer* autoSave = nullptr;
  const void* frame = nullptr;                   // the frame as a sender
  std::function<void(const std::wstring&)> setTitle;  // the frame's title
  std::function<void(uint32_t)> webRenamed;           // the document windows of the web, renamed
};

// Handles one message at the frame; the message's result.
intptr_t HandleFrameMessage(const CShellMessage& message, FrameMessageParts& parts, IFrameDocument* document);

}  // namespace dw::shell
