#pragma once
// What the application hands a longitudinal-section view it opens: the printing method chosen in
// print setup, and the page, kind and method the view is set up with before its first update.
#include <cstdint>

class CProfileDrawPage;

// The printing method of print setup: the section and web views take it when it is chosen and
// the section views when they are opened.
struct PrintMethodChoice {
  bool byScaling = true;
  int32_t scale = 100;  // percent, 1 to 100
};

// What a longitudinal-section view is given when its frame has been made, before its first
// update: the page it draws (the confirmation or the output page of the document), whether it
// is the confirmation view, and the printing method. The view picks its background from its
// own drawing settings by the confirmation flag.
class ISectionViewSetup {
 public:
  virtual ~ISectionViewSetup() = default;
  virtual void SetupSectionView(CProfileDrawPage& page, bool confirmation, const PrintMethodChoice& print) = 0;
};
