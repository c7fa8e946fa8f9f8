/*
 * Turns a message id or a prepared text into one line for a pane and a log file, and marks spans
 * whose warnings ask for it. The MakeMessage calls first ask IsDropped, then go to Put, which
 * words the prefix and label, compares the result with the last text and hands a new one to Emit.
 * Emit keeps the record of the last text on which the repeat checks rest. The destructor still
 * sends messages, so an output given to ErrOutInit must live at least as long as the sink.
 */
#include "solver/span/err_out.h"

#include <charconv>
#include <string>

#include "base/app/user_interface.h"
#include "platform/files/whole_file.h"
#include "platform/text/codepage.h"
#include "solver/solver_module.h"
#include "solver/span/span_cale.h"

using namespace dw::solver;

namespace {

bool InRange(uint32_t id, uint32_t first, uint32_t last) { return id >= first && id <= last; }

// Progress texts of the engine (start and end of the runs) go out bare.
bool IsProgressMessage(uint32_t id) { return InRange(id, 2508, 2513); }

// The decimal digits of a number, std::to_wstring's text (two of them in every message of a
// span), without going through swprintf.
struct Decimal {
  // The longest int32_t, "-2147483648", takes 11 of the 16 places. The view points into this
  // object, so a temporary Decimal serves only within the expression that makes it.
  explicit Decimal(int32_t value) noexcept {
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* d = digits; d != end; ++d) text[length++] = static_cast<wchar_t>(*d);
  }
  std::wstring_view view() const noexcept { return {text, length}; }
  wchar_t text[16] = {};
  size_t length = 0;
};

}  // namespace

CErrOut::CErrOut() = default;

CErrOut::~CErrOut() {
  // Sent as errors without a span, these lines pass every filter but display mode 2. They must go
  // out before the log is closed, or the file would lack them.
  for (const std::wstring& line : m_refused.MessageLines()) MakeMessage(line, 0, nullptr, 0);
  if (m_pLogFile != nullptr) std::fclose(m_pLogFile);
}

int32_t CErrOut::ErrOutInit(const std::wstring& logPath, int32_t flags, int32_t outputMode,
                            dw::IMessageOutput* output) {
  if (flags >= 0) {
    // Flags are OR-ed in, so a further call can switch a group on but not off. For example, 0x202
    // shows the level warnings and lets them mark their span.
    m_bShowGeneral |= (flags & 0x1) != 0;
    m_bShowLevel |= (flags & 0x2) != 0;
    m_bShowSection |= (flags & 0x4) != 0;
    m_bShowVelocity |= (flags & 0x8) != 0;
    m_bShowObstacle |= (flags & 0x10) != 0;
    m_bBreakGeneral |= (flags & 0x100) != 0;
    m_bBreakLevel |= (flags & 0x200) != 0;
    m_bBreakSection |= (flags & 0x400) != 0;
    m_bBreakVelocity |= (flags & 0x800) != 0;
    m_bBreakObstacle |= (flags & 0x1000) != 0;
  } else {
    m_bShowGeneral = m_bShowLevel = m_bShowSection = m_bShowVelocity = m_bShowObstacle = true;
    m_bBreakGeneral = m_bBreakLevel = m_bBreakSection = m_bBreakVelocity = m_bBreakObstacle = false;
  }
  // The output is stored before the log is opened: a run whose log cannot be created still
  // shows its messages where the caller asked.
  m_nOutputMode = outputMode;
  m_pOutput = output;
  m_strLogPath = logPath;
  if (logPath.empty()) return 1;
  if (m_pLogFile != nullptr) {
    std::fclose(m_pLogFile);
    m_pLogFile = nullptr;
    // Cleared with the pointer, so a failed reopening below leaves the sink in the state of having
    // no log.
    m_bLogToFile = false;
  }
  // A new file at the log's name, never written through a link standing there.
  m_pLogFile = dw::platform::files::OpenNewFileAt(dw::platform::text::ToUtf8(logPath));
  if (m_pLogFile == nullptr) {
    const std::wstring text = FormatPositional(LoadSolverString(IDS_SV_CANNOT_OPEN), {logPath});
    dw::GetUserInterface().MessageBox(text, L"", dw::MsgButtons::Ok, dw::MsgIcon::Error, dw::MsgResult::Ok);
    return 0;
  }
  m_bLogToFile = true;
  return 1;
}

int32_t CErrOut::ErrOutInit(int32_t outputMode, dw::IMessageOutput* output) {
  m_nOutputMode = outputMode;
  m_pOutput = output;
  return 1;
}

CErrOut::MessageSource CErrOut::SourceOf(uint32_t messageId, int32_t kind, const CSpanCale* span) {
  MessageSource source;
  source.messageId = messageId;
  source.kind = kind;
  // A span with id 0 counts as no span: the fields keep their defaults, just as Put words no
  // prefix for it.
  if (span != nullptr && span->GetCalcSpanID() != 0) {
    source.spanId = span->GetCalcSpanID();
    source.spanOrder = span->GetCalcSpanOerder();
    source.routeNum = span->GetRouteNum();
  }
  source.language = dw::GetUiLanguage();
  return source;
}

int32_t CErrOut::MakeMessage(uint32_t messageId, int32_t kind, CSpanCale* span) {
  bool breakHere = false;
  if (IsDropped(kind, span, messageId, breakHere)) return 1;
  MessageSource source = SourceOf(messageId, kind, span);
  if (m_lastSource && *m_lastSource == source) return 1;
  // Stored after Put because Emit clears m_lastSource for every text it puts out; set earlier, it
  // would be lost.
  if (Put(SolverText(messageId), kind, span, messageId, breakHere)) m_lastSource = std::move(source);
  return 1;
}

// An id in two groups passes when either is on: 2354 is shown with the level flag or the general
// flag alone. Ids outside the groups are shown and mark nothing.
bool CErrOut::IsShown(uint32_t id, bool& breakHere) const {
  breakHere = false;
  if (InRange(id, 2306, 2308)) {
    breakHere = m_bBreakObstacle;
    return m_bShowObstacle;
  }
  if (InRange(id, 2320, 2324) || id == 2343) {
    breakHere = m_bBreakLevel;
    return m_bShowLevel;
  }
  if (id == 2325 || id == 2341) {
    breakHere = m_bBreakVelocity;
    return m_bShowVelocity;
  }
  if (id == 2326 || id == 2342) {
    breakHere = m_bBreakSection;
    return m_bShowSection;
  }
  if (id == 2327 || id == 2354) {
    breakHere = m_bBreakLevel || m_bBreakGeneral;
    return m_bShowLevel || m_bShowGeneral;
  }
  if (id == 2328 || id == 2329) {
    breakHere = m_bBreakSection || m_bBreakGeneral;
    return m_bShowSection || m_bShowGeneral;
  }
  if (InRange(id, 2392, 2394)) {
    breakHere = m_bBreakObstacle || m_bBreakGeneral;
    return m_bShowObstacle || m_bShowGeneral;
  }
  return true;
}

// Errors never meet the show flags, and a negative kind passes to be put out without a label.
// breakHere can be true although the message is dropped, so callers must test the result first.
bool CErrOut::IsDropped(int32_t kind, const CSpanCale* span, uint32_t messageId, bool& breakHere) const {
  breakHere = false;
  if (m_nDispout == 2) return true;
  if (kind == 1) {
    if (!IsShown(messageId, breakHere)) return true;
  } else if (kind >= 4) {
    return true;
  }
  // Mode 1 keeps only the errors among the messages that name a span (those with a prefix).
  return m_nDispout == 1 && kind != 0 && span != nullptr && span->GetCalcSpanID() != 0;
}

int32_t CErrOut::MakeMessage(const std::wstring& text, int32_t kind, CSpanCale* span, uint32_t messageId) {
  bool breakHere = false;
  if (!IsDropped(kind, span, messageId, breakHere)) Put(text, kind, span, messageId, breakHere);
  return 1;
}

int32_t CErrOut::MakeMessageOnce(const std::wstring& text, int32_t kind, CSpanCale* span, uint32_t messageId) {
  bool breakHere = false;
  // The set holds the bare text without its prefix, so the same text about another span is held
  // back too. A filtered text is not entered and can still appear later.
  if (IsDropped(kind, span, messageId, breakHere) || m_toldOnce.count(text) != 0) return 1;
  if (Put(text, kind, span, messageId, breakHere)) m_toldOnce.insert(text);
  return 1;
}

// The reference survives the loading of other ids, since unordered_map does not move its elements,
// but not a change of language. Put needs this: its text may be an entry here while it fetches the
// pattern and label.
const std::wstring& CErrOut::SolverText(uint32_t id) {
  const dw::Language language = dw::GetUiLanguage();
  if (language != m_textsLanguage) {
    m_texts.clear();
    m_textsLanguage = language;
  }
  auto found = m_texts.find(id);
  if (found == m_texts.end()) found = m_texts.emplace(id, LoadSolverString(id)).first;
  return found->second;
}

bool CErrOut::Put(const std::wstring& text, int32_t kind, CSpanCale* span, uint32_t messageId, bool breakHere) {
  std::wstring& fullText = m_fullText;
  if (IsProgressMessage(messageId)) {
    fullText = text;
  } else {
    fullText.clear();
    if (span != nullptr && span->GetCalcSpanID() != 0) {
      const int32_t spanId = span->GetCalcSpanID();
      const int32_t order = span->GetCalcSpanOerder();
      const dw::Language language = dw::GetUiLanguage();
      // Anything new that the prefix is made to depend on must be compared here as well, or a
      // stale prefix is reused.
      if (!m_hasPrefix || spanId != m_prefixSpanId || order != m_prefixOrder || language != m_prefixLanguage ||
          !span->RouteNumIs(m_prefixRoute)) {
        // The route number is a record text: it only fills a position of the pattern.
        const std::wstring& pattern = SolverText(IDS_SV_ROUTE_PREFIX);
        m_prefixRoute = span->GetRouteNum();
        m_prefix.clear();
        m_prefix += L'[';
        m_prefix += Decimal(spanId).view();
        m_prefix += L']';
        // Id 12 with order 3 gives "[12]" and then the pattern, with the route number for %1 and 3
        // for %2.
        AppendPositional(m_prefix, pattern, {m_prefixRoute, Decimal(order).view()});
        m_prefixSpanId = spanId;
        m_prefixOrder = order;
        m_prefixLanguage = language;
        m_hasPrefix = true;
      }
      fullText += m_prefix;
    }
    // The label ids are consecutive, so kind 1 gives 2443 + 1 = 2444, the warning label.
    if (kind >= 0 && kind <= 3) fullText += SolverText(IDS_SV_LABEL_ERROR + static_cast<uint32_t>(kind));
    fullText += text;
  }

  // Not dropped, so shown unless it repeats the text just put out.
  if (fullText == m_strLastMessage) return false;

  Emit(fullText);
  // A repeat has already returned above and does not mark the span again.
  if (breakHere && span != nullptr && span->IsLoaded()) span->SetBreakFlg(2);
  return true;
}

void CErrOut::Emit(const std::wstring& fullText) {
  if (m_nOutputMode == 0) {
    dw::GetMessageOutput().ShowMessage(fullText);
  } else if (m_nOutputMode == 1 && m_pOutput != nullptr) {
    m_pOutput->ShowMessage(fullText);
  }
  m_strLastMessage = fullText;
  // Without this, table message A, prepared text B and A again would lose the second A, as
  // MakeMessage would still find A's source.
  m_lastSource.reset();
  if (m_bLogToFile && m_pLogFile != nullptr) {
    const std::string bytes = dw::platform::text::ToCp932(fullText) + "\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), m_pLogFile);
    // Flushing each line keeps the log complete up to the last message if the process ends
    // abruptly.
    std::fflush(m_pLogFile);
  }
}
