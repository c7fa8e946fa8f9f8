// dwconduit itself, started and ended as the desktop does it: a copy of the program in a scratch
// installation (the main program's file beside it, the support set in ../share/drainwright)
// with scratch settings and no installer's key comes up with its window over a new catalogue,
// and on SIGTERM closes normally (exit code 0) with its settings written and nothing registered
// with the desktop. Without the main program beside it, it refuses to start and writes nothing.
// Its desktop entry passes the desktop's validator.
#include <gtest/gtest.h>

#include "test_support/catalogue_editor_run.h"

namespace {

const dw::test::CatalogueEditor kConduit{DW_DWCONDUIT, "dwconduit",
                                         L"software\\KELDMARROW\\dwconduit\\" L"" DW_VERSION_TEXT L"N",
                                         "New - dwconduit", DW_SUPPORT_SOURCE};

struct ConduitProgram : dw::test::CatalogueEditorProgramTest {};

TEST_F(ConduitProgram, StartsOverANewCatalogueAndQuitsOnTerminateWritingItsSettings) {
  ExpectStartsAndQuitsWritingItsSettings(kConduit);
}

TEST_F(ConduitProgram, WithoutTheMainProgramBesideItNothingStartsAndNothingIsWritten) {
  ExpectRefusesWithoutTheMainProgram(kConduit);
}

TEST(ConduitEntry, ItsDesktopEntryIsValid) { dw::test::ExpectValidDesktopEntry(DW_DESKTOP_ENTRY); }

}  // namespace
