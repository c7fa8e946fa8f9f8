// The SXF writer: one CSxfWriter per call set, each holding at most one open file. Instances
// are numbered from 1 in the order written; reals are written in their shortest exact form
// with a decimal point, texts as ISO 10303-21 strings (code page 932 bytes turned into code
// points, anything outside printable ASCII as \X2\ or \X4\ hexadecimal runs).
#include "platform/sxf/sxf.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/codepage.h"

namespace dw::platform::sxf {
namespace {

// Codes the writer's calls return and hold for Pop; 0 means success, and kErrWrite is the only one
// that reports lost output. The others refuse a call before it writes anything, so the caller may
// go on with the same file. A file takes its calls in this order: Open, the tables, one sheet,
// features, Close.
enum : int {
  kErrNotOpen = -1,
  kErrAlreadyOpen = -2,
  kErrCreate = -3,
  kErrWrite = -4,
  kErrBadRecord = -10,
  kErrUnknownName = -11,
  kErrUnknownTable = -12,
  kErrSheet = -13,
};

// Text of a real that keeps a decimal point: 0.5 stays "0.5", 2.0 comes from to_chars as "2" and
// becomes "2.", and "1e+05" has the point put before its exponent. The shortest form of a double
// has at most 24 characters, so the buffer can't overflow.
std::string StepReal(double v) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  const std::string_view digits(buffer, static_cast<size_t>(r.ptr - buffer));
  if (digits.find('.') != std::string_view::npos) return std::string(digits);
  const size_t e = std::min(digits.find_first_of("eE"), digits.size());
  std::string text(digits.substr(0, e));
  text.push_back('.');
  text.append(digits.substr(e));
  return text;
}

std::string StepString(std::string_view cp932) {
  const std::wstring text = dw::platform::text::FromCp932(cp932);
  std::string out = "'";
  std::string run;  // hexadecimal digits of the pending \X2\ run
  auto flush = [&] {
    if (run.empty()) return;
    out.append("\\X2\\").append(run).append("\\X0\\");
    run.clear();
  };
  for (wchar_t c : text) {
    const auto u = static_cast<uint32_t>(c);
    if (u >= 0x20 && u < 0x7F) {
      // The pending run must go out before the plain character, or the two would change places.
      flush();
      // A quote would end the string and a backslash would start a directive, so both are doubled.
      if (c == L'\'') out += "''";
      else if (c == L'\\') out += "\\\\";
      else out += static_cast<char>(c);
    } else if (u > 0xFFFF) {
      flush();
      char hex[32];
      std::snprintf(hex, sizeof hex, "\\X4\\%08X\\X0\\", u);
      out += hex;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X", u);
      run += hex;
    }
  }
  flush();
  out += '\'';
  return out;
}

// Texts are joined by appending (long chains of operator+ make GCC 12 warn falsely at -O2).
template <class... Parts>
std::string Cat(const Parts&... parts) {
  std::string out;
  (out.append(std::string_view(parts)), ...);
  return out;
}

std::string Int(int v) { return std::to_string(v); }

// Must pass before a record's text reaches StepString, which reads on to the first NUL. The array
// has to be kTextBytes long.
bool Terminated(const char* text) { return std::memchr(text, 0, kTextBytes) != nullptr; }

// The state of one output file plus the last failure. There is no lock, so calls on one instance
// must not overlap. There is no destructor that closes either: without Close the file lacks its
// end section.
class CSxfWriter {
 public:
  // The form appears in FILE_DESCRIPTION and FILE_SCHEMA and nowhere else; everything after the
  // header is written alike for both forms.
  CSxfWriter(const char* form) : m_form(form) {}

  int Open(const char* path, int mode, double tol1, double tol2, double divisor, int level, int form,
           const char* author, const char* organization, const char* translator, const char* version) {
    if (m_file != nullptr) return Fail(kErrAlreadyOpen, "a file is open already");
    // A recorded name serves this open only, whether it succeeds or not.
    const std::string recorded = std::exchange(m_recordedName, std::string());
    // The leading slash also guarantees that strrchr finds one when the file's own name is taken
    // below.
    if (path == nullptr || path[0] != '/') return Fail(kErrCreate, "the path is not absolute");
    if (mode != 1) return Fail(kErrCreate, "only mode 1 (writing) is offered");
    // An existing file at the path is emptied here, so a later failure can't bring its old
    // contents back.
    m_file = std::fopen(path, "wb");
    if (m_file == nullptr) return Fail(kErrCreate, Cat("cannot create ", path, ": ", std::strerror(errno)));
    m_path = path;
    // Instance numbers and the layer and font counts belong to one file. Counts left from the last
    // file would let a feature name a layer this one doesn't have.
    m_next = 1;
    m_layers = m_fonts = 0;
    m_sheet = m_failed = false;
    m_error = 0;
    // FILE_NAME records the name the file is to have, which the caller may write under another.
    const std::string name = recorded.empty() ? std::string(std::strrchr(path, '/') + 1) : recorded;
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    // A null text from the caller is written as the empty string ''.
    auto text = [](const char* s) { return StepString(s ? std::string_view(s) : std::string_view()); };
    Put(Cat("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('SXF ", m_form, "','MODE=", Int(mode), "','LEVEL=", Int(level),
            "','FORM=", Int(form), "','TOLERANCE1=", StepReal(tol1), "','TOLERANCE2=", StepReal(tol2),
            "','DIVISOR=", StepReal(divisor), "'),'2;1');\n"));
    Put(Cat("FILE_NAME(", StepString(name), ",'", stamp, "',(", text(author), "),(", text(organization), "),",
            text(version), ",", text(translator), ",'');\n"));
    Put(Cat("FILE_SCHEMA(('SXF_", m_form, "'));\nENDSEC;\nDATA;\n"));
    // After a failed header write the file is still open, unlike after kErrCreate: Close is still
    // due, and it removes the file.
    return m_failed ? WriteFailed() : 0;
  }

  // The name the next Open records in FILE_NAME (code page 932, without a folder); empty: the
  // opened file's own name.
  int RecordName(const char* name) {
    if (m_file != nullptr) return Fail(kErrAlreadyOpen, "a file is open already");
    const std::string text = name != nullptr ? name : "";
    // A byte search is enough, because the second byte of a code page 932 character is never 0x2F.
    if (text.find('/') != std::string::npos) return Fail(kErrCreate, "the recorded name holds a folder");
    m_recordedName = text;
    return 0;
  }

  // The code alone decides which structure the record is read as, so the caller must pass the
  // matching one. Tables are accepted at any time while the file is open, but a layer or font must
  // be written before the first feature that names it.
  int Table(int code, const void* record) {
    if (m_file == nullptr) return Fail(kErrNotOpen, "no file is open");
    if (record == nullptr) return Fail(kErrBadRecord, "no record");
    switch (code) {
      case kTableLayer: {
        const auto* r = static_cast<const Layer_Struct*>(record);
        if (!Terminated(r->name)) return Fail(kErrBadRecord, "a layer name is not terminated");
        // Counted only once the name is accepted, so a refused layer uses up no number. The record
        // carries no number itself: the first layer written is 1, the second 2, and features refer
        // to them so.
        ++m_layers;
        return Instance(Cat("LAYER(", StepString(r->name), ",", Int(r->lflag), ")"));
      }
      case kTableColour: {
        const auto* r = static_cast<const Predefined_Colour_Struct*>(record);
        if (!Terminated(r->name)) return Fail(kErrBadRecord, "a colour name is not terminated");
        return Instance(Cat("PRE_DEFINED_COLOUR(", StepString(r->name), ")"));
      }
      case kTableLineType: {
        const auto* r = static_cast<const Predefined_Linetype_Struct*>(record);
        if (!Terminated(r->name)) return Fail(kErrBadRecord, "a line type name is not terminated");
        return Instance(Cat("PRE_DEFINED_LINETYPE(", StepString(r->name), ")"));
      }
      case kTableLineWidth: {
        const auto* r = static_cast<const Line_Width_Struct*>(record);
        // The isfinite test is needed for NaN, which compares false with 0 and would pass the
        // second test.
        if (!std::isfinite(r->width) || r->width <= 0) return Fail(kErrBadRecord, "a line width is not positive");
        return Instance(Cat("LINE_WIDTH(", StepReal(r->width), ")"));
      }
      case kTableFont: {
        const auto* r = static_cast<const Text_Font_Struct*>(record);
        if (!Terminated(r->name)) return Fail(kErrBadRecord, "a font name is not terminated");
        ++m_fonts;
        return Instance(Cat("TEXT_FONT(", StepString(r->name), ")"));
      }
      default:
        return Fail(kErrUnknownTable, Cat("unknown table code ", Int(code)));
    }
  }

  int Sheet(int code, const void* record) {
    if (m_file == nullptr) return Fail(kErrNotOpen, "no file is open");
    if (code != kAssemblySheet || record == nullptr) return Fail(kErrSheet, "only a sheet is offered");
    if (m_sheet) return Fail(kErrSheet, "the file has a sheet already");
    const auto* r = static_cast<const Sheet_Struct*>(record);
    if (!Terminated(r->name)) return Fail(kErrBadRecord, "the sheet name is not terminated");
    // Set after the checks, so a sheet refused for its name can be sent again.
    m_sheet = true;
    return Instance(Cat("SHEET(", StepString(r->name), ",", Int(r->type), ",", Int(r->orient), ",", Int(r->x), ",",
                        Int(r->y), ")"));
  }

  // The name is compared exactly, in capitals, and selects the structure the record is read as; as
  // with the tables, a mismatch can't be noticed here.
  int Feature(const char* name, const void* record) {
    if (m_file == nullptr) return Fail(kErrNotOpen, "no file is open");
    if (name == nullptr || record == nullptr) return Fail(kErrBadRecord, "no feature");
    if (!m_sheet) return Fail(kErrSheet, "a feature before the sheet");
    const std::string_view kind(name);
    if (kind == "LINE") {
      const auto* r = static_cast<const Line_Struct*>(record);
      return Drawn(kind, r->layer, r->color, r->type, r->line_width, {r->start_x, r->start_y, r->end_x, r->end_y});
    }
    if (kind == "CIRCLE") {
      const auto* r = static_cast<const Circle_Struct*>(record);
      return Drawn(kind, r->layer, r->color, r->type, r->line_width, {r->center_x, r->center_y, r->radius});
    }
    if (kind == "ARC") {
      // The direction stands between the radius and the angles, which is why Drawn takes two
      // lists: centre 10,20, radius 5, direction 0 and angles 0 to 90 end the record with
      // 10.,20.,5.,0,0.,90.
      const auto* r = static_cast<const Arc_Struct*>(record);
      return Drawn(kind, r->layer, r->color, r->type, r->line_width, {r->center_x, r->center_y, r->radius},
                   r->direction, {r->start_angle, r->end_angle});
    }
    if (kind == "ELLIPSE") {
      const auto* r = static_cast<const Ellipse_Struct*>(record);
      return Drawn(kind, r->layer, r->color, r->type, r->line_width,
                   {r->center_x, r->center_y, r->radius_x, r->radius_y, r->rotation_angle});
    }
    if (kind == "ELLIPSE_ARC") {
      // The rotation follows the direction here, while a full ellipse has it directly after the
      // radii.
      const auto* r = static_cast<const Ellipse_Arc_Struct*>(record);
      return Drawn(kind, r->layer, r->color, r->type, r->line_width, {r->center_x, r->center_y, r->radius_x, r->radius_y},
                   r->direction, {r->rotation_angle, r->start_angle, r->end_angle});
    }
    if (kind == "TEXT") {
      const auto* r = static_cast<const Text_Struct*>(record);
      if (!Terminated(r->str) || r->str[0] == 0) return Fail(kErrBadRecord, "a TEXT without a terminated text");
      if (r->font < 1 || r->font > m_fonts) return Fail(kErrBadRecord, Cat("a TEXT names font ", Int(r->font)));
      // A text has no line type or width; the two 1s merely satisfy those range checks.
      if (!Common(kind, r->layer, r->color, 1, 1)) return m_lastCode;
      // The line is built in full before Instance writes it, so a number refused halfway leaves no
      // trace in the file and takes no instance number.
      std::string line = Cat("TEXT(", Int(r->layer), ",", Int(r->color), ",", Int(r->font), ",", StepString(r->str));
      for (double v : {r->text_x, r->text_y, r->height, r->width, r->spc, r->angle, r->slant}) {
        if (!std::isfinite(v)) return Fail(kErrBadRecord, "a TEXT with a number that is not finite");
        line += Cat(",", StepReal(v));
      }
      return Instance(Cat(line, ",", Int(r->b_pnt), ",", Int(r->direct), ")"));
    }
    return Fail(kErrUnknownName, Cat("unknown feature ", kind));
  }

  int Close() {
    if (m_file == nullptr) return Fail(kErrNotOpen, "no file is open");
    Put("ENDSEC;\nEND-ISO-10303-21;\n");
    // Output is buffered, so a full disk may show only now, although every earlier call returned
    // 0.
    const bool flushed = std::fflush(m_file) == 0 && std::ferror(m_file) == 0;
    if (!flushed && m_error == 0) m_error = errno;
    const bool closed = std::fclose(m_file) == 0;
    if (!closed && m_error == 0) m_error = errno;
    // fclose gives up the stream even when it fails, so the pointer is dropped on both outcomes
    // and the next Open can proceed.
    m_file = nullptr;
    // An incomplete file is not left behind. Refused records don't count as failure: they are
    // simply absent from the file.
    if (m_failed || !flushed || !closed) {
      std::remove(m_path.c_str());
      return WriteFailed();
    }
    return 0;
  }

  // Hands over the last failure and clears it, even when both pointers are null; 0 means none was
  // waiting. The message buffer needs 512 bytes: up to 511 of text, cut off there, and the NUL.
  int Pop(int* code, char* message) {
    const int last = m_lastCode;
    if (code) *code = last;
    if (message) {
      const size_t n = std::min<size_t>(m_message.size(), 511);
      std::memcpy(message, m_message.data(), n);
      message[n] = 0;
    }
    m_lastCode = 0;
    m_message.clear();
    return last;
  }

 private:
  // A write that failed, with the system's reason when it gave one.
  int WriteFailed() {
    return Fail(kErrWrite, m_error != 0 ? Cat("cannot write ", m_path, ": ", std::strerror(m_error))
                                        : Cat("cannot write ", m_path));
  }
  // Returns the code so that a caller can record and return in one statement. A later failure
  // replaces an earlier one, and a successful call clears nothing: only Pop does.
  int Fail(int code, const std::string& message) {
    m_lastCode = code;
    m_message = message;
    return code;
  }
  void Put(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size()) {
      // Only the first failure's errno is kept, since later ones may merely follow from it.
      // m_failed stays set until the next Open, so every later record reports kErrWrite too.
      if (!m_failed) m_error = errno;
      m_failed = true;
    }
  }
  int Instance(const std::string& body) {
    Put(Cat("#", Int(m_next++), "=", body, ";\n"));
    return m_failed ? WriteFailed() : 0;
  }
  // Checks the references shared by all features and records the failure itself; callers then
  // return m_lastCode. The layer limit grows with the file: after two layers 1 and 2 pass and 3 is
  // refused. The other limits are fixed and don't depend on the tables written.
  bool Common(std::string_view kind, int layer, int colour, int type, int width) {
    auto refuse = [&](const char* what, int value) {
      Fail(kErrBadRecord, Cat("a ", kind, " names ", what, " ", Int(value)));
      return false;
    };
    if (layer < 1 || layer > m_layers) return refuse("layer", layer);
    if (colour < 1 || colour > 16) return refuse("colour", colour);
    if (type < 1 || type > 15) return refuse("line type", type);
    if (width < 1 || width > 9) return refuse("line width", width);
    return true;
  }
  // Writes the common references, the head numbers, the direction and the tail numbers, in that
  // order. The default direction of -1 means the feature has none, and the field is left out.
  int Drawn(std::string_view kind, int layer, int colour, int type, int width, std::initializer_list<double> head,
            int direction = -1, std::initializer_list<double> tail = {}) {
    if (!Common(kind, layer, colour, type, width)) return m_lastCode;
    std::string line = Cat(kind, "(", Int(layer), ",", Int(colour), ",", Int(type), ",", Int(width));
    for (double v : head) {
      if (!std::isfinite(v)) return Fail(kErrBadRecord, Cat("a ", kind, " with a number that is not finite"));
      line += Cat(",", StepReal(v));
    }
    if (direction >= 0) line += Cat(",", Int(direction));
    for (double v : tail) {
      if (!std::isfinite(v)) return Fail(kErrBadRecord, Cat("a ", kind, " with a number that is not finite"));
      line += Cat(",", StepReal(v));
    }
    return Instance(Cat(line, ")"));
  }

  std::string m_form;
  std::FILE* m_file = nullptr;
  // Kept after Open for the error messages and for removing a failed file in Close.
  std::string m_path;
  std::string m_recordedName;
  int m_next = 1;
  int m_layers = 0, m_fonts = 0;
  bool m_sheet = false, m_failed = false;
  int m_error = 0;  // errno of the first write that failed
  int m_lastCode = 0;
  std::string m_message;
};

// Built on first use and shared by all callers in the process. It is separate from Ap202's writer,
// so one file of each form can be open at once.
CSxfWriter& Sfc() {
  static CSxfWriter w("SFC");
  return w;
}
CSxfWriter& Ap202() {
  static CSxfWriter w("AP202");
  return w;
}

}  // namespace

// The calls without the AP202 suffix all act on the SFC writer. The families can't be mixed: a
// file opened here is not open for the AP202 calls.
int SXFopen_part21(const char* path, int mode, double tol1, double tol2, double divisor, int level, int form,
                   const char* author, const char* organization, const char* translator, const char* version) {
  return Sfc().Open(path, mode, tol1, tol2, divisor, level, form, author, organization, translator, version);
}
int SXFname_part21(const char* name) { return Sfc().RecordName(name); }
int SXFwrite_table(int code, const void* record) { return Sfc().Table(code, record); }
int SXFwrite_assembly_name(int code, const void* record) { return Sfc().Sheet(code, record); }
int SXFwrite_next_feature(const char* name, const void* record) { return Sfc().Feature(name, record); }
int SXFclose_part21() { return Sfc().Close(); }
int SXFPopMsg(int* code, char* message) { return Sfc().Pop(code, message); }

int SXFopen_AP202(const char* path, int mode, double tol1, double tol2, double divisor, int level, int form,
                  const char* author, const char* organization, const char* translator, const char* version) {
  return Ap202().Open(path, mode, tol1, tol2, divisor, level, form, author, organization, translator, version);
}
int SXFname_AP202(const char* name) { return Ap202().RecordName(name); }
int SXFwrite_table_AP202(int code, const void* record) { return Ap202().Table(code, record); }
int SXFwrite_assembly_name_AP202(int code, const void* record) { return Ap202().Sheet(code, record); }
int SXFwrite_next_feature_AP202(const char* name, const void* record) { return Ap202().Feature(name, record); }
int SXFclose_AP202() { return Ap202().Close(); }
// Reports failures of the AP202 calls only; those of the SFC calls wait in SXFPopMsg.
int SXFPopMsg_AP202(int* code, char* message) { return Ap202().Pop(code, message); }

}  // namespace dw::platform::sxf
