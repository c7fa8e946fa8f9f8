#pragma once
// Switches the program's language to English for the life of a scope and puts the previous one
// back, so tests can compare the English texts whatever ran before them.
#include "base/app/module.h"

namespace dw::test {

class CEnglishScope {
 public:
  CEnglishScope() : m_previous(GetUiLanguage()) { SetUiLanguage(Language::English); }
  ~CEnglishScope() { SetUiLanguage(m_previous); }
  CEnglishScope(const CEnglishScope&) = delete;
  CEnglishScope& operator=(const CEnglishScope&) = delete;

 private:
  Language m_previous;
};

}  // namespace dw::test
