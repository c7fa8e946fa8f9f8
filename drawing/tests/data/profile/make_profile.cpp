// Writes the profile fixture (drawing/tests/profile_fixture.h) as the project file beside
// this program: run it after changing the fixture and commit the file it writes.
//   drawing_make_profile drawing/tests/data/profile/profile.hxx
#include <cstdio>

#include "drawing/tests/profile_fixture.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawing_make_profile <profile.hxx>\n");
    return 2;
  }
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults(store);
  dw::drawing::test::BuildProfileWeb(store);
  std::wstring error;
  if (!dw::SavePipeDataFile(store, dw::platform::text::FromUtf8(argv[1]), 13, error)) {
    std::fprintf(stderr, "%s\n", dw::platform::text::ToUtf8(error).c_str());
    return 1;
  }
  return 0;
}
