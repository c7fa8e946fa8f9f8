// dwshaft started on a copy of the shipped manhole catalogue: it opens without a question, a
// negative vertical size and the text "abc" typed into it are refused with a message
// naming the cell, an edit is saved with Save As over an existing file (the question answered
// Yes, no second extension) and the saved file opens again with the edit.
#include "test_support/catalogue_journey.h"

namespace shaft_journey_test {

TEST(ShaftJourney, ShippedCatalogueEditedSavedOverAnExistingFileAndReopened) {
  dw::test::RunCatalogueJourney({"dwshaft", "hxm", "Right Right Right", "Vertical size", "縦寸法", "abc", "1.25", "13",
                                 "<mhheight contents = \"1.2500000000000\"/>", "1号マンホール", 407});
}

}  // namespace shaft_journey_test
