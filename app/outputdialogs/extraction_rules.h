#pragma once
// The check-box rules of the extraction condition dialogs, without their windows.
//
//  - A pair (Main line / Branch line, No Subsidy / Subsidy): exactly one stays checked; checking
//    one unchecks the other, unchecking one checks the other.
//  - The trio Newly / Existing / Planned: at least one and at most two stay checked. Checking the
//    third unchecks "Existing" when "Newly" was clicked, else "Newly"; unchecking the last one
//    checks "Existing" when "Newly" was clicked, else "Newly".
#include <array>

#include "app/document/sheet_ports.h"

namespace dw::outdlg {

// The pair after box `clicked` (0 or 1) took the value it now has.
void ApplyPairRule(std::array<bool, 2>& pair, int clicked);
// The trio (0 Newly, 1 Existing, 2 Planned) after box `clicked` took the value it now has.
void ApplyTrioRule(std::array<bool, 3>& trio, int clicked);

// The flow-report filter as the sheet dialog opens it: no line set gives "Main line", no
// attribute set gives "Newly".
doc::CDataSheetFilter OpenedSheetFilter(const doc::CDataSheetFilter& filter);

}  // namespace dw::outdlg
