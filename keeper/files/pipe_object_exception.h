#pragma once
// CPipeObjectException ends a long write or read of a data file early and carries the message
// to show: the containers throw it when the person cancels the progress window of a whole-store
// write, the writers catch it, and the reader throws it with its own messages.
#include <cstdint>
#include <exception>
#include <string>

class CPipeObjectException : public std::exception {
 public:
  CPipeObjectException() = default;
  ~CPipeObjectException() override;

  // Loads the string from the current resource module (then the attached ones); the id 0, or an
  // id that no module has, leaves the text empty.
  void SetMessageId(uint32_t id);
  // "Saved to file has been canceled." in the language of the user interface.
  void SetCancelMessage();

  const std::wstring& GetMessage() const noexcept { return m_strMessage; }
  void SetMessage(std::wstring message);

  // The message as UTF-8, for logs and the standard exception interface.
  const char* what() const noexcept override;

 private:
  std::wstring m_strMessage;
  std::string m_utf8;
};
