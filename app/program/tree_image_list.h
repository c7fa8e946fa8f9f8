#pragma once
// The project tree's shared image list (16 x 16, with mask), made from the program's own
// images in app/program/res/ in the order of app/shell/model/tree_images.h.
#include <memory>

class wxImageList;

namespace dw::shell {

std::unique_ptr<wxImageList> CreateTreeImageList();

}  // namespace dw::shell
