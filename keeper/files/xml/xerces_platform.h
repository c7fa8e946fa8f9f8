#pragma once
// Xerces keeps process-wide state (transcoders, message loader, memory manager) that must be
// set up before the first parser exists and torn down after the last one. The readers call
// EnsureXercesPlatform() before they build a parser: the first call initialises the platform,
// which stays up until the process ends.

#include <string>

namespace dw::xml {

// Initialises the platform once per process; true when it is usable. On failure the text of the
// parser's exception is put into message (when given) and the readers refuse to parse.
bool EnsureXercesPlatform(std::wstring* message = nullptr);

}  // namespace dw::xml
