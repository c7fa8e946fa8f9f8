#pragma once
// What the page tests start from: a store with defaults for every kind, English texts and a
// scripted message pane, in that order of construction.
#include <gtest/gtest.h>

#include "base/app/user_interface.h"
#include "drawing_fixture.h"
#include "keeper/store/object_manager.h"
#include "test_support/language_scope.h"

namespace dw::drawing::test {

class DrawingStoreTest : public ::testing::Test {
 protected:
  CObjectManager store;
  DefaultsScope defaults{store};
  dw::test::CEnglishScope english;
  dw::CScriptedMessageOutput pane;
  dw::CMessageOutputScope paneScope{pane};
};

}  // namespace dw::drawing::test
