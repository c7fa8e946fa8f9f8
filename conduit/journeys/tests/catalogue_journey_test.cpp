// dwconduit started on a copy of the shipped pipe-section catalogue: it opens without a
// question, a negative inner diameter and a letter typed into it are refused with a message
// naming the cell, an edit is saved with Save As over an existing file (the question answered
// Yes, no second extension) and the saved file opens again with the edit.
#include "test_support/catalogue_journey.h"

namespace conduit_journey_test {

TEST(ConduitJourney, ShippedCatalogueEditedSavedOverAnExistingFileAndReopened) {
  dw::test::RunCatalogueJourney({"dwconduit", "hxs", "Right Right", "Inner diameter", "内径", "a", "0.21", "12",
                                 "<pedia contents = \"0.2100000000000\"/>", "ヒューム管", 330});
}

}  // namespace conduit_journey_test
