#pragma once
// Shared set-up of the macro tests: a small network in the store, drawing settings with chosen
// rounding pairs, and a run of each check under the C locale and under one that writes a
// decimal comma (the texts must not change).
#include <clocale>
#include <functional>

#include "base/tests/locale_helper.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/tests/network_fixture.h"
#include "test_support/language_scope.h"

namespace dw::test {

class MacroTest : public NetworkTest {
 protected:
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    NetworkTest::TearDown();
  }

  // Runs the checks in the C locale, then in a decimal-comma one.
  static void InBothLocales(const std::function<void()>& checks) {
    std::setlocale(LC_ALL, "C");
    {
      SCOPED_TRACE("C locale");
      checks();
    }
    ASSERT_TRUE(UseDecimalCommaLocale()) << "no decimal-comma locale could be made";
    {
      SCOPED_TRACE("decimal-comma locale");
      checks();
    }
    std::setlocale(LC_ALL, "C");
  }

  CEnglishScope english;
  XRCMacroManager manager;
  CDrawfig drawfig;
  CCalcfig calcfig;
};

}  // namespace dw::test
