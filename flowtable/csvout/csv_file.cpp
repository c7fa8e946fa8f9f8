/*
 * Moves composed CSV text to disk through one atomic file object, m_file. A run opens the
 * temporary file, converts each text to code page 932 as it is written, and ends in Finish, which
 * either renames the file into place or drops it. Open and Commit do not pass on the message they
 * receive from m_file; OpenOrTell, Finish and Guarded show one resource message with the target
 * instead.
 */
#include "flowtable/csvout/csv_file.h"

#include "base/files/message_box.h"
#include "base/files/path_text.h"
#include "base/text/format.h"
#include "flowtable/csvout/csv_strings.h"
#include "flowtable/flowtable_module.h"
#include "platform/text/codepage.h"

namespace dw::flowtable::csv {

bool CCsvFile::Open(const std::wstring& target) {
  // Comes before the empty check, so even a refused call ends with nothing open.
  m_file.Discard();
  if (target.empty()) return false;
  std::wstring message;
  return m_file.Open(dw::PathFromText(target), message);
}

void CCsvFile::Put(std::wstring_view text) { m_file.WriteBytes(dw::platform::text::ToCp932(text)); }

int CCsvFile::PutLine(std::wstring& composed) {
  composed += L"\r\n";
  const bool open = IsOpen();
  if (open) Put(composed);
  // Emptied even when no file is open. If Put throws, the text stays, so callers clear it before
  // composing anew.
  composed.clear();
  return open ? 1 : 0;
}

bool CCsvFile::Commit() {
  if (!m_file.IsOpen()) return false;
  std::wstring message;
  return m_file.Commit(message);
}

void CCsvFile::TellCannotWrite(const std::wstring& target) { ShowCsvMessage(IDS_CSV_CANNOT_OPEN, target); }

bool CCsvFile::OpenOrTell(const std::wstring& target) {
  if (Open(target)) return true;
  TellCannotWrite(target);
  return false;
}

int CCsvFile::Finish(bool succeeded, const std::wstring& target) {
  if (!IsOpen()) return 0;
  // A failed run gets no message here; Guarded has already reported a refused write.
  if (!succeeded) {
    Discard();
    return 0;
  }
  if (Commit()) return 1;
  TellCannotWrite(target);
  return 0;
}

CCsvLine& CCsvLine::AddInt(int value) { return Add(dw::FormatW(L"%d", value)); }

CCsvLine& CCsvLine::AddDouble(double value) { return Add(dw::FormatW(L"%f", value)); }

std::wstring CsvMessage(uint32_t id, const std::wstring& argument1, const std::wstring& argument2) {
  std::wstring text = dw::flowtable::LoadFlowtableString(id);
  // The texts that take one value mark it "%s"; it is put in like "%1", never read as a format.
  for (std::size_t at = text.find(L"%s"); at != std::wstring::npos; at = text.find(L"%s", at + 2))
    text.replace(at, 2, L"%1");
  return dw::InsertMessageArgs(text, argument1.c_str(), argument2.c_str());
}

void ShowCsvMessage(uint32_t id, const std::wstring& argument1, const std::wstring& argument2, bool information) {
  CDwflowtableResourceOverride guard;
  dw::ShowMessage(CsvMessage(id, argument1, argument2), L"",
                  MB_OK | (information ? MB_ICONINFORMATION : MB_ICONERROR));
}

}  // namespace dw::flowtable::csv
