#pragma once
// Texts on their way to the window system (window titles, tree and list labels, tab texts,
// status fields, tooltips). A value of a project may be of any length; the window system takes a
// text only up to its request size and draws one slowly beyond a screen's width, and a text past
// the request size ends the program. Such a text is shown shortened: its first characters and an
// ellipsis, and the whole value stays where it is kept (the store, the editors).
#include <cstddef>
#include <string>
#include <string_view>

namespace dw {

// The most characters a shown text keeps: far past any screen's width.
inline constexpr std::size_t kShownTextLimit = 1000;

// The text itself when it is within the limit, else its first `limit - 1` characters and "…".
std::wstring ShownText(std::wstring_view text, std::size_t limit = kShownTextLimit);
// Each line of the text ('\n' apart) shortened so (a tooltip of several labelled values).
std::wstring ShownLines(std::wstring_view text, std::size_t limit = kShownTextLimit);

}  // namespace dw
