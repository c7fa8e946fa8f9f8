#pragma once
// The file every writer of the library takes when its caller gives no file name.
#include <string>

namespace dw::flowtable {

// A new empty file "tblXXXXXX" in the temporary folder, readable by its owner only (mkstemp
// creates it with mode 0600, so the name cannot be taken by another process between the choice
// and the write); empty when it cannot be made.
std::wstring MakeTemporaryTableFile();

}  // namespace dw::flowtable
