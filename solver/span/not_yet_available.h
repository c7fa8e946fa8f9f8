#pragma once
// Thrown by a span operation that the design engine supplies and that is not built yet.
#include <stdexcept>
#include <string>

namespace dw::solver {

class CNotYetAvailable : public std::logic_error {
 public:
  explicit CNotYetAvailable(const std::string& operation)
      : std::logic_error(operation + " is supplied by the design engine, which is not built yet") {}
};

}  // namespace dw::solver
