#pragma once
// Small rules of the main frame, without the toolkit: the message pane's line limit, the
// "[id]" jump of a message line, the ribbon category memory, the window's first placement,
// the category to activate at start and to store at close, and the installed spreadsheet's
// version text of the support e-mail.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/app/value_holder.h"

namespace dw::shell {

// The message pane's list as the rule sees it.
class IMessageLineList {
 public:
  virtual ~IMessageLineList() = default;
  virtual int32_t GetCount() const = 0;
  virtual void DeleteFirst() = 0;
  virtual void Append(const std::wstring& text) = 0;
  // Several lines at once, leaving the list as a DeleteFirst or an Append for each would; a
  // list that can take them in one step does.
  virtual void DeleteFirstLines(int32_t count) {
    for (int32_t i = 0; i < count; ++i) DeleteFirst();
  }
  virtual void AppendLines(const std::vector<std::wstring>& texts, size_t from) {
    for (size_t i = from; i < texts.size(); ++i) Append(texts[i]);
  }
  // Scrolls to the last line and selects it.
  virtual void SelectLast() = 0;
  virtual void ClearSelection() = 0;
};

// Lines a list holds before it drops its first line for a new one: it never holds more than
// one more than this.
inline constexpr int32_t kMessagePaneLineLimit = 1000;

// Appends a non-empty text (dropping the first line when the list already holds more than
// 1000) and selects it; an empty text only clears the selection. No list: nothing.
void AddMessagePaneLine(IMessageLineList* list, const std::wstring& text);
// The texts in their order, leaving the list (its lines and its selection) as one
// AddMessagePaneLine each would, with the lines that would be dropped never put in.
void AddMessagePaneLines(IMessageLineList* list, const std::vector<std::wstring>& texts);

// The span id of a message line that starts with "[" and has a "]" after it, read as an
// integer; none for any other line, and none for 0 or text that is not a number.
std::optional<int32_t> ParseJumpSpanId(const std::wstring& line);

class IFrameDocument;

// The jump from a message line: for a line "[id] ..." whose span and route exist, the route's
// web becomes the document's current web and the route its current route (both telling the
// frames, the message pane as sender). The span id to show, or none when the line names no
// stored span (nothing changes then).
std::optional<int32_t> JumpToMessageSpan(IFrameDocument* document, const std::wstring& line, const void* sender);

// Where a file item's dialog starts: an empty value starts in the item's initial folder (when
// it has one); a value starts from that file.
struct FileDialogStart {
  std::wstring folder;
  std::wstring file;
};
FileDialogStart FileDialogStartOf(const std::wstring& value, const std::wstring& initialFolder);

// The ribbon's category memory: the active index and the last one that is not a context
// category.
class CRibbonCategoryMemory {
 public:
  // A category change: the previous index becomes the last normal one when it was not a
  // context category.
  void OnCategoryChanged(int32_t newIndex, bool previousWasContext);
  int32_t Active() const { return m_active; }
  int32_t LastNormal() const { return m_lastNormal; }

 private:
  int32_t m_active = -1;
  int32_t m_lastNormal = -1;
};

// The index of the category to activate at start: the first whose name matches exactly when
// "Activate Last Tab" is on and the name is not empty; none otherwise (the first stays).
std::optional<size_t> CategoryToActivate(bool activateLastTab, const std::wstring& lastTabName,
                                         const std::vector<std::wstring>& categoryNames);

// The name stored as "Last Tab Name" at close: the active category's, or the last normal
// category's while a context category is active.
std::wstring CategoryNameToStore(const std::vector<std::wstring>& names, const std::vector<bool>& isContext,
                                 int32_t active, int32_t lastNormal);

// The frame's first placement: "Window Rect", moved and if need be shrunk to lie within the
// screen's work area (the default rectangle is a whole 1024 x 768 screen, offset by 50), or 0,0
// with the maximized screen size when the rectangle is empty; maximized when "Window Maximize"
// is 3.
struct FramePlacement {
  RectL rect;
  bool maximized = false;
};
FramePlacement InitialFramePlacement(const RectL& windowRect, int32_t windowMaximize, int32_t maximizedWidth,
                                     int32_t maximizedHeight);

// The version text of the installed spreadsheet from the "CurVer" value of
// "Excel.Application" (none when the key or value is missing): the number after the last "."
// (at most 7 characters) mapped to "Version 2016" and the like; other numbers as they are;
// "Version unknown" without a value or a ".".
std::wstring ExcelVersionTextOfCurVer(const std::optional<std::wstring>& curVer);
// The same read from the classes root of the registry.
std::wstring GetExcelVersionText();

}  // namespace dw::shell
