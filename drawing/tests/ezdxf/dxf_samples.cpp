// Writes the sample page of the DXF tests to the path given, for the outside reader's check
// (check_dxf.py): release 14, or release 12 with a third argument "12". Exit status 0 when the
// writer succeeded.
#include <cstdio>
#include <string>

#include "drawing/tests/dxf_sample.h"

int main(int argc, char** argv) {
  const bool release12 = argc == 4 && std::string(argv[3]) == "12";
  if (argc != 3 && !release12) {
    std::fprintf(stderr, "usage: dxf_samples <support folder> <output.dxf> [12]\n");
    return 2;
  }
  const std::string support = argv[1];
  CObjectManager store;
  dw::drawing::test::FillSamplePens(store);
  CProfileDrawPage page(&store);
  dw::drawing::test::FillSamplePage(page);
  auto wide = [](const std::string& s) { return std::wstring(s.begin(), s.end()); };
  if (release12)
    return page.DxfOutProfile(wide(argv[2]), wide(support + "/header12.dxf"), wide(support + "/table12.dxf"),
                              wide(support + "/blocks12.dxf")) == 1
               ? 0
               : 1;
  return page.DxfOutProfile13(wide(argv[2]), wide(support + "/header.dxf"), wide(support + "/table.dxf"),
                              wide(support + "/blocks.dxf")) == 1
             ? 0
             : 1;
}
