#pragma once
// The private messages through which the windows of the main program report changes to the
// main frame, as plain values: each message carries what its receiver needs (ids, texts,
// numbers), never a pointer that must outlive the send. The main frame turns them into typed
// toolkit events; this header keeps the numbers and the way to reach the frame.
//
// Senders reach the main frame through the registered sink. Without one (no main frame, a
// headless test, a tool program) every send is silent and gives 0.
#include <cstdint>
#include <memory>
#include <string>

#include "base/app/module.h"

class CPipeObject;

namespace dw::shell {

// Message numbers, as every sender and receiver of the program knows them.
enum : uint32_t {
  WM_PROJECT_ADDED = 0x500,
  WM_WEB_ADDED = 0x501,
  WM_ROUTE_ADDED = 0x502,
  WM_PROJECT_TEXT = 0x503,
  WM_WEB_TEXT = 0x504,
  WM_ROUTE_TEXT = 0x505,
  WM_WEB_DELETED = 0x506,
  WM_ROUTE_DELETED = 0x507,
  WM_PROJECT_CLOSED = 0x508,
  WM_OUTPUT_TEXT = 0x509,
  WM_OUTPUT_RESOURCE = 0x50A,
  WM_SELECT_TREE_ITEM = 0x50D,
  WM_ROUTE_REFRESH = 0x50F,
  WM_ROUTE_RECONNECTED = 0x510,
  WM_OUTPUT_CLEAR = 0x511,
  WM_ROUTE_CHANGED = 0x512,
  WM_AUTOSAVE_DONE = 0x513,
  WM_OBJECT_SELECTED = 0x515,
  WM_SPAN_ADDED = 0x516,
  WM_SPAN_TEXT = 0x517,
  WM_SPAN_CHANGED = 0x518,
  WM_SPAN_DELETED = 0x519,
  WM_NODE_ADDED = 0x51A,
  WM_NODE_TEXT = 0x51B,
  WM_NODE_CHANGED = 0x51C,
  WM_NODE_DELETED = 0x51D,
  WM_INTERS_ADDED = 0x51E,
  WM_INTERS_TEXT = 0x51F,
  WM_INTERS_CHANGED = 0x520,
  WM_INTERS_DELETED = 0x521,
  WM_LATERAL_ADDED = 0x522,
  WM_LATERAL_TEXT = 0x523,
  WM_LATERAL_CHANGED = 0x524,
  WM_LATERAL_DELETED = 0x525,
  WM_GLCHANGE_ADDED = 0x526,
  WM_GLCHANGE_TEXT = 0x527,
  WM_GLCHANGE_CHANGED = 0x528,
  WM_GLCHANGE_DELETED = 0x529,
  WM_INTPOS_ADDED = 0x52D,
  WM_INTPOS_TEXT = 0x52E,
  WM_INTPOS_CHANGED = 0x52F,
  WM_INTPOS_DELETED = 0x530,
  WM_SECTION_CATALOGUE_CHANGED = 0x531,
  WM_OBJECT_REMOVED = 0x532,
  WM_CALCULATION_DONE = 0x534,
  WM_EXPLORER_SELECTION = 0x59B,
  WM_PROPERTY_REQUEST = 0x59D,
  WM_GOTO_OBJECT_ROW = 0x59E,
};

// One message. Which fields count depends on the number:
//  added          record (valid during the send only), objectId; extra for node, facility, crossing
//  changed        changeCode (flags AND 0xFF000000, not shifted), objectId
//  display text   text, objectId
//  deleted        extra (the caller's value, unchanged), objectId
//  removed by id  kind, extra (the removed object's id)
//  selected       sender (compared only, never dereferenced), objectId
//  reconnected    connectId, objectId; refreshed: objectId
//  0x509          text; 0x50A stringId
//  0x59B          kind, objectId (the explorer item's param), itemHasHandleAndParam
//  0x59D          kind (-1 unknown), objectId, parentId
//  0x59E          objectId: a grid view goes to the object's row (result 1 when it has one)
struct CShellMessage {
  CShellMessage() = default;
  explicit CShellMessage(uint32_t messageId) : id(messageId) {}

  uint32_t id = 0;
  int32_t kind = -1;
  uint32_t objectId = 0;
  uint32_t parentId = 0;
  int32_t extra = 0;
  uint32_t changeCode = 0;
  uint32_t connectId = 0;
  uint32_t stringId = 0;
  // The library whose table holds stringId; null for the program's own texts. Ids repeat from
  // one library to another, so a sender other than the program names its library.
  dw::ModuleHandle stringModule = nullptr;
  std::wstring text;
  const CPipeObject* record = nullptr;
  const void* sender = nullptr;
  bool itemHasHandleAndParam = false;
};

// The main frame as senders see it.
class IShellMessageSink {
 public:
  virtual ~IShellMessageSink() = default;
  // Handles the message at once on the calling (interface) thread; the handler's result.
  virtual intptr_t SendShellMessage(const CShellMessage& message) = 0;
  // Queues the message for the interface thread; safe from any thread.
  virtual void PostShellMessage(const CShellMessage& message) = 0;
};

// The registered main frame, or null.
IShellMessageSink* FindMainFrameSink();
void SetMainFrameSink(IShellMessageSink* sink);

// Registers a sink for its lifetime and puts the previous one back.
class CMainFrameSinkScope {
 public:
  explicit CMainFrameSinkScope(IShellMessageSink* sink);
  ~CMainFrameSinkScope();
  CMainFrameSinkScope(const CMainFrameSinkScope&) = delete;
  CMainFrameSinkScope& operator=(const CMainFrameSinkScope&) = delete;

 private:
  IShellMessageSink* m_previous;
};

// Sends to the registered main frame; 0 without one.
intptr_t SendToMainFrame(const CShellMessage& message);
// Posts to the registered main frame; nothing without one.
void PostToMainFrame(const CShellMessage& message);

}  // namespace dw::shell
