#pragma once
// What the plot spooling library needs from the windows: the wait cursor shown while a plot
// file is sent, and the configuration dialog of a serial port. The programs install the
// toolkit's implementations; without them the cursor does nothing and the dialog is cancelled.
#include <cstdint>
#include <string>

#include "platform/spool/spool.h"

namespace dw {

class IPlotHooks {
 public:
  virtual ~IPlotHooks() = default;
  virtual void BeginWaitCursor() {}
  virtual void EndWaitCursor() {}
  // Shows the settings of the port (device: its device file) for the person to change; true
  // with the chosen settings when confirmed. Unless overridden every dialog is cancelled.
  virtual bool ConfigureSerialPort(uint32_t port, const std::wstring& device, void* parentWindow,
                                   platform::spool::SerialSettings& settings) {
    (void)port;
    (void)device;
    (void)parentWindow;
    (void)settings;
    return false;
  }
};

// The hooks in force for the process; never null (the inert ones by default).
IPlotHooks& GetPlotHooks();
// Installs hooks (not owned); null puts the inert ones back.
void SetPlotHooks(IPlotHooks* hooks);

// Shows the wait cursor for the lifetime of a scope, on every exit path.
class CPlotWaitCursor {
 public:
  CPlotWaitCursor() { GetPlotHooks().BeginWaitCursor(); }
  ~CPlotWaitCursor() { GetPlotHooks().EndWaitCursor(); }
  CPlotWaitCursor(const CPlotWaitCursor&) = delete;
  CPlotWaitCursor& operator=(const CPlotWaitCursor&) = delete;
};

}  // namespace dw
