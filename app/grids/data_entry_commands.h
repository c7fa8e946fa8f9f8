#pragma once
// The data-entry commands (32793 to 32803: each opens its data view once per web) and the
// enable states of the web-dependent commands, without the toolkit: the application's handlers
// answer through these rules, and open frames through IDataEntryFrames.
#include <cstdint>

#include "app/grids/hx_grid.h"

namespace dw {

inline constexpr int32_t kFirstDataEntryCommand = 32793, kLastDataEntryCommand = 32803;
inline constexpr int32_t kAreaHouseholdsCommand = 32803;

// What the update handlers look at.
struct DataEntryState {
  bool webSelected = false;    // a project is open and a web (not the project root) is selected
  bool webHasSpans = false;    // ... and the current web has at least one span
  bool fullMode = true;        // "Master Mode"
  bool webRecord = false;      // the current web has a stored record
  int32_t disposalType = 0;    // its disposal type (1 agricultural)
};

// The update handlers of the command map, by the group a command belongs to.
enum class CommandNeed { None, Web, WebWithSpans, FullModeWeb, FullModeWebWithSpans, AreaHouseholds };
CommandNeed NeedOfCommand(int32_t commandId);
bool IsCommandEnabled(CommandNeed need, const DataEntryState& state);
// Sets the command's enable state (and for Area/Households its text): what the application's
// five update handlers do. A command of no group is left alone; a data-entry command whose view
// is not registered is disabled.
void UpdateWebCommand(int32_t commandId, const DataEntryState& state, HxCmdState* cmd, bool viewRegistered = true);

// The frames of the data views.
class IDataEntryFrames {
 public:
  virtual ~IDataEntryFrames() = default;
  // Whether the command's view class is registered with the template (views not built yet are
  // not, and their commands stay disabled).
  virtual bool IsViewRegistered(int32_t commandId) const = 0;
  // A visible child frame that already shows the command's view on the current web; 0 none.
  virtual intptr_t FindChildFrameForCommand(int32_t commandId) = 0;
  virtual void ActivateFrame(intptr_t frame) = 0;
  // A new frame for the command's frame and view pair on the open document, initially updated
  // and visible; false when none results (no document, or the creation failed).
  virtual bool CreateFrame(int32_t commandId) = 0;
  // The framework's box for a failed document creation.
  virtual void ShowCreateFailed() = 0;
};

// The shared handler of 32793 to 32803: an open frame of the view is brought forward, else a
// new one is made.
void OnDataEntryCommand(int32_t commandId, IDataEntryFrames& frames);

}  // namespace dw
