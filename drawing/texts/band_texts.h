#pragma once
// Helpers the band texts share.
#include <string>
#include <vector>

namespace dw::drawing {

// The list of a band cell: each run of equal neighbouring texts once, followed by the companion
// at the run's first index when that is not empty.
std::vector<std::wstring> MergeTextRuns(const std::vector<std::wstring>& texts,
                                        const std::vector<std::wstring>& companions);

}  // namespace dw::drawing
