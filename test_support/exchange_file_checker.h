#pragma once
// The journeys' reader of the SXF exchange files (SFC and P21) a started program wrote:
// the ISO 10303-21 tokenizer and parser the writers are held against
// (drawing/tests/writers/check_writers.py) reads each file whole; its header names the form's
// schema and the file itself (not a temporary name it was written under), and its TEXT
// features carry the same texts, Japanese included, as the DXF export of the same page.
// Prints "read N texts" per file, or "FAIL: ..." with the reason.
#include <filesystem>
#include <fstream>

namespace dw::test {

// Run it as: python3 script <folder of check_writers.py> <form: SFC or AP202> <file> <page.dxf>.
inline std::filesystem::path WriteExchangeFileChecker(const std::filesystem::path& folder) {
  const std::filesystem::path script = folder / "check_exchange_file.py";
  std::ofstream(script) << R"py(import collections, os, sys, ezdxf
sys.path.insert(0, sys.argv[1])
import check_writers
form, path, dxf = sys.argv[2:5]
header, data = check_writers.read_exchange_file(path)
if header.get("FILE_SCHEMA") != [["SXF_" + form]]:
    check_writers.fail("%s: schema %r" % (path, header.get("FILE_SCHEMA")))
if header["FILE_NAME"][0] != os.path.basename(path):
    check_writers.fail("%s: FILE_NAME %r" % (path, header["FILE_NAME"][0]))
def strings(args):
    return [a for a in args if isinstance(a, str) and not a.startswith("#") and a not in ("$", "*")]
written = collections.Counter()
for name, args in data:
    if name == "TEXT":
        found = strings(args)
        if not found:
            check_writers.fail("%s: a TEXT feature without its text: %r" % (path, args))
        written[found[-1]] += 1
drawn = collections.Counter(t.dxf.text for t in ezdxf.readfile(dxf).modelspace().query("TEXT"))
if written != drawn:
    check_writers.fail("%s: texts not in the DXF %r, DXF texts not written %r"
                       % (path, list((written - drawn).items())[:8], list((drawn - written).items())[:8]))
print("read %d texts" % sum(written.values()))
)py";
  return script;
}

}  // namespace dw::test
