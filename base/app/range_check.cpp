/*
 * Turns a failed comparison into a message box naming the bound and a failed mark on the exchange.
 * The public checks compare in their own type and pass the verdict, the bound and a message number
 * to CheckSigned, CheckUnsigned or CheckDouble. These return true at once for a passing value;
 * otherwise they give Fail a lambda that formats the bound, which runs only if a message is due.
 */
#include "base/app/range_check.h"

#include <cmath>
#include <string>

#include "base/app/dwbase_module.h"
#include "base/app/resource_override.h"
#include "base/app/user_interface.h"
#include "base/numeric/compare.h"
#include "base/text/format.h"

namespace {

// The trailing names tell which check uses each number. They don't match the wording: GreaterThan
// fails on value < bound, so it takes the "or more" text. Each number needs its row in
// kRangeCheckStrings.
enum : uint32_t {
  IDS_INT_GREATER_THAN = 4000,  // NotLessThan
  IDS_INT_OR_MORE = 4001,       // GreaterThan
  IDS_INT_LESS_THAN = 4002,     // LessThan
  IDS_INT_OR_LESS = 4003,       // NotGreaterThan
  IDS_DBL_GREATER_THAN = 4004,
  IDS_DBL_OR_MORE = 4005,
  IDS_DBL_LESS_THAN = 4006,
  IDS_DBL_OR_LESS = 4007,
};

const dw::StringResource kRangeCheckStrings[] = {
    {IDS_INT_GREATER_THAN, L"%1 より大きい整数を入力してください。", L"Please enter an integer greater than %1."},
    {IDS_INT_OR_MORE, L"%1 以上の整数を入力してください。", L"Please enter an integer of %1 or more."},
    {IDS_INT_LESS_THAN, L"%1 未満の整数を入力してください。", L"Please enter an integer of less than %1."},
    {IDS_INT_OR_LESS, L"%1 以下の整数を入力してください。", L"Please enter an integer of %1 or less."},
    {IDS_DBL_GREATER_THAN, L"%1 より大きい数字を入力してください。", L"Please enter an number greater than %1."},
    {IDS_DBL_OR_MORE, L"%1 以上の数字を入力してください。", L"Please enter an number of %1 or more."},
    {IDS_DBL_LESS_THAN, L"%1 未満の数字を入力してください。", L"Please enter an number of less than %1."},
    {IDS_DBL_OR_LESS, L"%1 以下の数字を入力してください。", L"Please enter an number of %1 or less."},
};

// The static runs the registration on the first call only, even with several threads, so nothing
// is registered from here until a failure has to be shown.
void RegisterStrings() {
  static const bool registered = dw::AddDwbaseStrings(kRangeCheckStrings);
  (void)registered;
}

// The bound as the message shows it: at most 63 characters.
std::wstring Cut(std::wstring text) {
  // Integers need 20 characters at most; a double can exceed 63 when a tiny tolerance such as
  // 1e-100 asks for about 100 digits.
  if (text.size() > 63) text.resize(63);
  return text;
}

std::wstring ReplaceArgument(std::wstring message, const std::wstring& argument) {
  // The search resumes behind the inserted text, so an argument that held %1 itself would not be
  // expanded again and the loop ends.
  for (std::size_t at = message.find(L"%1"); at != std::wstring::npos; at = message.find(L"%1", at + argument.size())) {
    message.replace(at, 2, argument);
  }
  return message;
}

// Reports a failing value; `bound` is produced only when the message is really shown.
template <typename FormatBound>
bool Fail(dw::CDataExchange* dx, uint32_t messageId, FormatBound formatBound) {
  // Held until Fail returns, so the module stays current while the text is loaded and the box is
  // shown, and the former one comes back on the early return too.
  ZUResourceOverride guard(GetDwbaseModuleHandle());
  // While the controls are being filled the value is not the person's input: nothing to say.
  if (dx && !dx->m_bSaveAndValidate) return true;
  RegisterStrings();
  const std::wstring message = ReplaceArgument(dw::LoadResString(GetDwbaseModuleHandle(), messageId), Cut(formatBound()));
  dw::GetUserInterface().MessageBox(message, std::wstring(), dw::MsgButtons::Ok, dw::MsgIcon::Warning,
                                    dw::MsgResult::Ok);
  // A null dx still gets the message and the false result; there is just no exchange to mark.
  if (dx) dx->Fail();
  return false;
}

// Serves the 32-bit and 64-bit checks alike: an int32_t bound widens without loss, and the caller
// has already compared.
bool CheckSigned(dw::CDataExchange* dx, bool fails, int64_t bound, uint32_t messageId) {
  if (!fails) return true;
  return Fail(dx, messageId, [bound] { return dw::FormatW(L"%lld", static_cast<long long>(bound)); });
}

// Separate from CheckSigned because a bound above 9223372036854775807 would come out negative
// through %lld.
bool CheckUnsigned(dw::CDataExchange* dx, bool fails, uint64_t bound, uint32_t messageId) {
  if (!fails) return true;
  return Fail(dx, messageId, [bound] { return dw::FormatW(L"%llu", static_cast<unsigned long long>(bound)); });
}

bool CheckDouble(dw::CDataExchange* dx, bool fails, double bound, double tolerance, uint32_t messageId) {
  if (!fails) return true;
  return Fail(dx, messageId, [bound, tolerance] {
    // A tolerance of 0.0005 gives a log10 of about -3.3, so 3 significant digits, and a bound of
    // 2.5 shows as 2.5. A tolerance of 0 gives infinity and a negative one NaN; both take 6, since
    // casting them to int would be undefined.
    const double digits = std::fabs(std::log10(tolerance));
    const int precision = std::isfinite(digits) ? static_cast<int>(digits) : 6;
    return dw::FormatW(L"%.*g", precision, bound);
  });
}

}  // namespace

bool XRDDV_GreaterThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound) {
  return CheckSigned(dx, value < bound, bound, IDS_INT_OR_MORE);
}
bool XRDDV_NotLessThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound) {
  return CheckSigned(dx, value <= bound, bound, IDS_INT_GREATER_THAN);
}
bool XRDDV_NotGreaterThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound) {
  return CheckSigned(dx, value > bound, bound, IDS_INT_OR_LESS);
}
bool XRDDV_LessThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound) {
  return CheckSigned(dx, value >= bound, bound, IDS_INT_LESS_THAN);
}

bool XRDDV_GreaterThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound) {
  return CheckUnsigned(dx, value < bound, bound, IDS_INT_OR_MORE);
}
bool XRDDV_NotLessThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound) {
  return CheckUnsigned(dx, value <= bound, bound, IDS_INT_GREATER_THAN);
}
bool XRDDV_NotGreaterThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound) {
  return CheckUnsigned(dx, value > bound, bound, IDS_INT_OR_LESS);
}
bool XRDDV_LessThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound) {
  return CheckUnsigned(dx, value >= bound, bound, IDS_INT_LESS_THAN);
}

bool XRDDV_GreaterThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound) {
  return CheckSigned(dx, value < bound, bound, IDS_INT_OR_MORE);
}
bool XRDDV_NotLessThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound) {
  return CheckSigned(dx, value <= bound, bound, IDS_INT_GREATER_THAN);
}
bool XRDDV_NotGreaterThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound) {
  return CheckSigned(dx, value > bound, bound, IDS_INT_OR_LESS);
}
bool XRDDV_LessThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound) {
  return CheckSigned(dx, value >= bound, bound, IDS_INT_LESS_THAN);
}

bool XRDDV_GreaterThanULonglong(dw::CDataExchange* dx, uint64_t value, uint64_t bound) {
  return CheckUnsigned(dx, value < bound, bound, IDS_INT_OR_MORE);
}
bool XRDDV_NotLessThanULonglong(dw::CDataExchange* dx, uint64_t value, uint64_t bound) {
  return CheckUnsigned(dx, value <= bound, bound, IDS_INT_GREATER_THAN);
}
bool XRDDV_NotGreaterThanULonglong(dw::CDataExchange* dx, uint64_t value, uint64_t bound) {
  return CheckUnsigned(dx, value > bound, bound, IDS_INT_OR_LESS);
}

// zun_compare_double: -1 value above bound + tol, 0 within, +1 value below bound - tol.
bool XRDDV_GreaterThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance) {
  // With bound 10 and tolerance 0.1, 9.95 counts as equal and passes, while 9.8 gives +1 and
  // fails.
  return CheckDouble(dx, zun_compare_double(value, bound, tolerance) == 1, bound, tolerance, IDS_DBL_OR_MORE);
}
bool XRDDV_NotLessThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance) {
  // Equal within the tolerance fails too: against 10 with tolerance 0.1, 10.05 gives 0 and is
  // rejected, 10.2 gives -1 and passes.
  return CheckDouble(dx, zun_compare_double(value, bound, tolerance) >= 0, bound, tolerance, IDS_DBL_GREATER_THAN);
}
bool XRDDV_NotGreaterThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance) {
  return CheckDouble(dx, zun_compare_double(value, bound, tolerance) == -1, bound, tolerance, IDS_DBL_OR_LESS);
}
bool XRDDV_LessThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance) {
  return CheckDouble(dx, zun_compare_double(value, bound, tolerance) <= 0, bound, tolerance, IDS_DBL_LESS_THAN);
}
