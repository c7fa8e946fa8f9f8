/*
 * Stores a write failure's description twice, as UTF-8 for what() and wide for Description().
 */
#include "records/base/text_output.h"

#include "platform/text/codepage.h"

namespace dw {

CFileWriteError::CFileWriteError(std::wstring description)
    : std::runtime_error(platform::text::ToUtf8(description)), m_description(std::move(description)) {}

}  // namespace dw
