#pragma once
// The file every writer of the library takes when its caller gives no file name.
#include <string>

namespace dw::flowtable {

// A new empty file "tblXXXXXX" in a folder of the user's own below the temporary folder
// (PrivateUserFolder("tables"): mode 0700, refused when it is a link or another's), so that no
// one else can put a link or another file at its name before the writer opens it again by name;
// empty when it cannot be made.
std::wstring MakeTemporaryTableFile();

}  // namespace dw::flowtable
