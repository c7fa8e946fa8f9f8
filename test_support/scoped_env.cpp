/*
 * Saves the variable's state before changing it, so nested scopes on one name unwind correctly.
 */
#include "test_support/scoped_env.h"

#include <cstdlib>

namespace dw::test {

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name) {
  const char* old = std::getenv(name);
  // A variable set to empty text counts as present.
  m_had = old != nullptr;
  if (m_had) m_old = old;
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (m_had) {
    setenv(m_name.c_str(), m_old.c_str(), 1);
  } else {
    unsetenv(m_name.c_str());
  }
}

}  // namespace dw::test
