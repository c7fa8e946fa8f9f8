#pragma once
// The frame and view pairs of the program's one document template, by the command that opens
// each: the data-entry windows, the design and section views and the catalogue editors. A
// pair is registered only when both classes exist in the program (looked up by name), so a
// window that is not built yet has no pair and its command stays disabled.
#include <cstdint>
#include <functional>
#include <vector>

namespace dw::shell {

struct TemplatePair {
  int32_t commandId;
  const char* frameClass;
  const char* viewClass;
};

// The document class and the default pair, registered under the template resource (101 or
// 113) itself.
inline constexpr const char* kDocumentClass = "CHxDocument";
inline constexpr const char* kDefaultFrameClass = "CChildFrame";
inline constexpr const char* kDefaultViewClass = "CHxView";

// Every pair in registration order.
const std::vector<TemplatePair>& TemplatePairs();

// The pairs whose frame and view classes both exist, in registration order.
using ClassExists = std::function<bool(const char* className)>;
std::vector<TemplatePair> AvailableTemplatePairs(const ClassExists& exists);

// Whether the command opens one of the table's windows.
bool IsTemplateCommand(int32_t commandId);
// Whether its pair was registered; a command of the table without one stays disabled.
bool IsTemplateCommandAvailable(int32_t commandId, const std::vector<TemplatePair>& registered);

}  // namespace dw::shell
