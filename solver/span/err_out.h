#pragma once
// CErrOut: the message sink of one calculation run. Every part of the calculation reports
// through it by message id or with a prepared text, optionally naming the span concerned. The
// sink prefixes the span's route and number, labels the kind (0 error, 1 warning, 2 notice,
// 3 confirmation), filters warnings by the web's show flags, drops an exact repeat of the text
// just put out, shows the text in the message pane (dw::IMessageOutput), appends it to the run's
// log file in code page 932 with CR LF, and marks a span for review ("breakflg" 2) when the
// warning's break flag is on.
//
// Flags word (the web's "wbcalflg"; negative: show everything, break nowhere):
//   0x1 general, 0x2 levels, 0x4 sections, 0x8 velocity, 0x10 obstacles: show those warnings
//   0x100, 0x200, 0x400, 0x800, 0x1000: the same groups stop the run at the span.
//
// While the sink lives it collects the values the number writers refused (not finite, written as
// 0; records/base/refused_numbers.h) and reports each refused attribute once, as an error, when
// it ends.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/app/module.h"
#include "records/base/refused_numbers.h"

namespace dw {
class IMessageOutput;
}
class CSpanCale;

class CErrOut {
 public:
  CErrOut();
  virtual ~CErrOut();
  CErrOut(const CErrOut&) = delete;
  CErrOut& operator=(const CErrOut&) = delete;

  // Accumulates the flags, stores the output mode (0 the process's message pane, 1 `output`,
  // other values no pane) and the sink, then creates or truncates the log at the path (empty:
  // no log). 1, or 0 when the log cannot be created: that is shown in a message box and the run
  // goes on without a log.
  int32_t ErrOutInit(const std::wstring& logPath, int32_t flags, int32_t outputMode, dw::IMessageOutput* output);
  // Sets only the output mode and sink; 1.
  int32_t ErrOutInit(int32_t outputMode, dw::IMessageOutput* output);
  // 0 all messages, 1 only errors among those naming a span, 2 nothing at all.
  void set_dispout(int32_t mode) { m_nDispout = mode; }

  // Loads the id's text from dwsolver's table and puts it out; always 1. The text is worded
  // only when it is put out: not for a message that is dropped, nor for a repeat of the table
  // message just put out about the same span (the same text again, dropped as every repeat is).
  int32_t MakeMessage(uint32_t messageId, int32_t kind, CSpanCale* span);
  // Puts out a prepared text; the id selects the warning group. Always 1.
  int32_t MakeMessage(const std::wstring& text, int32_t kind, CSpanCale* span, uint32_t messageId);
  // The same, once a run: a text this sink has put out before is not put out again (the
  // explanation of a catalogue that many spans run into). Always 1.
  int32_t MakeMessageOnce(const std::wstring& text, int32_t kind, CSpanCale* span, uint32_t messageId);

  bool IsLogToFile() const noexcept { return m_bLogToFile; }
  int32_t GetOutputMode() const noexcept { return m_nOutputMode; }
  const std::wstring& GetLastMessage() const noexcept { return m_strLastMessage; }

 private:
  // Whether a warning of the id passes the show flags, and whether it marks the span.
  bool IsShown(uint32_t messageId, bool& breakHere) const;
  // Whether a message of this kind and id about the span is dropped whatever its text says: a
  // warning group that is not shown, a kind that is never shown, or a display mode that leaves
  // it out. Such a message need not be worded at all. breakHere: whether a warning that is put
  // out marks the span (false for any other kind).
  bool IsDropped(int32_t kind, const CSpanCale* span, uint32_t messageId, bool& breakHere) const;
  // Puts out a message that is not dropped, unless its full text repeats the last one, and marks
  // the span when breakHere; true when it was put out.
  bool Put(const std::wstring& text, int32_t kind, CSpanCale* span, uint32_t messageId, bool breakHere);
  void Emit(const std::wstring& fullText);
  // The id's text in dwsolver's table for the interface language, loaded once a run (a span's
  // every message words its prefix and label from the table again).
  const std::wstring& SolverText(uint32_t id);

  // What the last text put out was made from, when it was a table message: its full text
  // follows from these alone.
  struct MessageSource {
    uint32_t messageId = 0;
    int32_t kind = 0;
    int32_t spanId = 0;  // 0: no span named, no prefix
    int32_t spanOrder = 0;
    std::wstring routeNum;
    dw::Language language{};
    bool operator==(const MessageSource& other) const = default;
  };
  static MessageSource SourceOf(uint32_t messageId, int32_t kind, const CSpanCale* span);

  std::wstring m_strLogPath;
  bool m_bLogToFile = false;
  bool m_bShowGeneral = false;
  bool m_bShowLevel = false;
  bool m_bShowSection = false;
  bool m_bShowVelocity = false;
  bool m_bShowObstacle = false;
  bool m_bBreakGeneral = false;
  bool m_bBreakLevel = false;
  bool m_bBreakSection = false;
  bool m_bBreakVelocity = false;
  bool m_bBreakObstacle = false;
  std::FILE* m_pLogFile = nullptr;
  int32_t m_nOutputMode = 0;
  dw::IMessageOutput* m_pOutput = nullptr;  // not owned; mode 1
  std::wstring m_strLastMessage;
  std::optional<MessageSource> m_lastSource;  // of m_strLastMessage; none for a prepared text
  int32_t m_nDispout = 0;
  dw::CRefusedNumbers m_refused;
  std::unordered_set<std::wstring> m_toldOnce;  // of MakeMessageOnce
  std::unordered_map<uint32_t, std::wstring> m_texts;  // of SolverText, for m_textsLanguage
  dw::Language m_textsLanguage{};
  // The prefix last worded for a span ("[id]" and the route pattern) and what it was made of: a
  // span's messages follow one another, and each would word the same prefix again.
  std::wstring m_prefix;
  std::wstring m_prefixRoute;
  int32_t m_prefixSpanId = 0;
  int32_t m_prefixOrder = 0;
  dw::Language m_prefixLanguage{};
  bool m_hasPrefix = false;
  std::wstring m_fullText;  // the text being put out; its room is kept from one message to the next
};
