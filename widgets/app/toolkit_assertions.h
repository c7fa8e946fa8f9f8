#pragma once
// A check inside the toolkit that fails (an assertion of its own code) would open the toolkit's
// debugging window and wait for an answer. When it fails in the middle of the toolkit's own
// waits (a clipboard exchange holds every other event back until it ends), that window never
// gets a key or a click and the program stands still, its documents unsaved. The programs write
// the failed check to the standard error stream instead, and go on.

namespace dw {

// Installs that handler for the process; each program calls it first thing at start-up.
void LogToolkitAssertions();

}  // namespace dw
