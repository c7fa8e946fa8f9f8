// The project tree's shared image list, made from the program's own images.
#include "app/program/tree_image_list.h"

#include <wx/bitmap.h>
#include <wx/imaglist.h>

#include "app/shell/model/tree_images.h"

namespace {

#include "app/program/res/tree_overlay1.xpm"
#include "app/program/res/tree_overlay2.xpm"
#include "app/program/res/tree_overlay3.xpm"
#include "app/program/res/tree_overlay4.xpm"
#include "app/program/res/tree_project.xpm"
#include "app/program/res/tree_web_type0.xpm"
#include "app/program/res/tree_web_type1.xpm"
#include "app/program/res/tree_web_type2.xpm"
#include "app/program/res/tree_web_type3.xpm"
#include "app/program/res/tree_web_type4.xpm"
#include "app/program/res/tree_web_type5.xpm"
#include "app/program/res/tree_web_unknown.xpm"

// An image's position in this table becomes its index in the list: project 0, unknown web 1, web
// types 0 to 5 at 2 to 7, overlays at 8 to 11. A new image must go in at the same position here
// and in the model's index order.
const char* const* const kImages[] = {
    tree_project,   tree_web_unknown, tree_web_type0, tree_web_type1, tree_web_type2, tree_web_type3,
    tree_web_type4, tree_web_type5,   tree_overlay1,  tree_overlay2,  tree_overlay3,  tree_overlay4,
};
// This compares counts only, so two images in swapped places still build.
static_assert(sizeof(kImages) / sizeof(kImages[0]) == dw::shell::kTreeImageCount);

}  // namespace

namespace dw::shell {

std::unique_ptr<wxImageList> CreateTreeImageList() {
  // The last argument is the initial image count; 0 makes the first Add return index 0.
  auto list = std::make_unique<wxImageList>(16, 16, true, 0);
  for (const char* const* xpm : kImages) list->Add(wxBitmap(xpm));
  return list;
}

}  // namespace dw::shell
