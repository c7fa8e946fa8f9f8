#pragma once
// The wait of a save on a folder that does not answer (a network share whose server has stopped):
// CWxUserInterface::WaitOnFolder runs the save's file-system calls on a thread of their own and
// keeps the program's windows answering until they end. Other parts of the program that would
// touch the document from a timer ask IsWaitingOnFolder first and come back later.
#include <chrono>

#include "base/app/user_interface.h"

namespace dw {

// How long a call may take before the window says it waits for the folder.
inline constexpr std::chrono::milliseconds kFolderWaitShown{1000};

}  // namespace dw
