#pragma once
// The decisions of the document windows (child frames) of the main frame, without the
// toolkit: keeping the document's current web and route in step with the window the person
// activates, the window's title, and whether it closes when a web is deleted.
#include <cstdint>
#include <string>

namespace dw::shell {

class IFrameDocument;

// The active data view of a child frame as the rules see it.
class IChildFrameView {
 public:
  virtual ~IChildFrameView() = default;
  // The web the view shows; 0 for none.
  virtual int32_t GetWebId() const = 0;
  // The current route of the view's grid; 0 without a grid or rows.
  virtual int32_t GetCurrentRouteId() = 0;
  // Moves the grid to the route's row; false when the grid has no such row.
  virtual bool GotoRouteRow(int32_t routeId) = 0;
  // Whether the view's frame is the one the command opens, where one view class serves two
  // commands (the longitudinal-section views: 32845 the confirmation page, 32826 the normal one).
  virtual bool IsFrameOfCommand(int32_t /*command*/) const { return true; }
};

// The frame of the view was activated: its web becomes the document's current web (telling
// the frames), then the document's current route follows the frame's (0 when the frame has
// none), unless the web was already current and the grid can move to the document's route.
void OnChildFrameActivated(IFrameDocument* document, IChildFrameView* view, const void* sender);

// The title of a frame for the text its view gives: string 107 "%2 of Web(%1)" with the web's
// name for a view of a web; the text as it is for a frame of views without a web; otherwise
// the title stays (current).
std::wstring ChildFrameTitle(bool webFrame, int32_t viewWebId, const std::wstring& webName, const std::wstring& text,
                             const std::wstring& current);

// 0x506 for the web: the frame closes when its view shows that web, or when it has no data
// view and the id is 0.
bool ChildFrameClosesForDeletedWeb(bool hasDataView, int32_t viewWebId, uint32_t deletedWebId);

}  // namespace dw::shell
