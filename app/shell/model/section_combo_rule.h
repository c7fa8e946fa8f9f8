#pragma once
// The search of the pipe-class combo box of the pipe-section view's toolbar
// (CSectionToolBarComboBoxButton): typing selects the next matching item after the current
// one. As the list box search it stands for, it compares without letter case and wraps
// around to the start of the list.
#include <cstdint>
#include <string>
#include <vector>

namespace dw::shell {

// The index to select for the typed text: the first item after `current` (-1: from the top)
// equal to the text, else the first after it that starts with the text; -1 when none or when
// the text is empty.
int32_t FindSectionComboItem(const std::vector<std::wstring>& items, int32_t current, const std::wstring& text);

}  // namespace dw::shell
