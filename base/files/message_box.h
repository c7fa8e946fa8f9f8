#pragma once
// The question and warning boxes of the programs, with texts from the string tables and
// arguments put in place of their %1 and %2 markers.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/app/user_interface.h"

// Style bits of a message box: buttons, icon, default button (as the Windows API numbers them).
constexpr uint32_t MB_OK = 0x0;
constexpr uint32_t MB_OKCANCEL = 0x1;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x2;
constexpr uint32_t MB_YESNOCANCEL = 0x3;
constexpr uint32_t MB_YESNO = 0x4;
constexpr uint32_t MB_RETRYCANCEL = 0x5;
constexpr uint32_t MB_ICONERROR = 0x10;
constexpr uint32_t MB_ICONQUESTION = 0x20;
constexpr uint32_t MB_ICONWARNING = 0x30;
constexpr uint32_t MB_ICONINFORMATION = 0x40;
constexpr uint32_t MB_DEFBUTTON1 = 0x000;
constexpr uint32_t MB_DEFBUTTON2 = 0x100;
constexpr uint32_t MB_DEFBUTTON3 = 0x200;

// Shows the string messageId with its caption captionId (both from the current string chain)
// and returns the chosen button (dw::MsgResult's number). With argument1, each %1 of the
// message becomes argument1, and with argument2 as well each %2 becomes argument2; the
// arguments are put in as they are, never read as formats. owner is not used here.
int32_t zun_confirm_dialog(uint32_t messageId, uint32_t captionId, const wchar_t* argument1,
                           const wchar_t* argument2, void* owner, uint32_t style);

namespace dw {

// Replaces the markers %1 and %2 of a pattern by the given arguments (a null argument leaves
// its marker as it is) in one pass: text of an argument is never searched for markers.
std::wstring InsertMessageArgs(std::wstring_view pattern, const wchar_t* argument1, const wchar_t* argument2);

// Shows a message box of the given Windows style through the user interface in force.
MsgResult ShowMessage(const std::wstring& text, const std::wstring& caption, uint32_t style);

}  // namespace dw
