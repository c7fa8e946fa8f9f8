#pragma once
// Range checks for the data exchange of dialogs. Each compares one value just read from a
// control with one bound; an out-of-range value is reported to the person in a message box
// that names the bound, and the exchange is marked failed so that the dialog stays open.
//
// The names follow the dialogs that use them, not plain English; read the table:
//
//   check             integers fail when   doubles fail when           message (int / double)
//   GreaterThan       value <  bound       value < bound - tolerance   "... %1 or more."
//   NotLessThan       value <= bound       value <= bound + tolerance  "... greater than %1."
//   NotGreaterThan    value >  bound       value > bound + tolerance   "... %1 or less."
//   LessThan          value >= bound       value >= bound - tolerance  "... less than %1."
//
// Every check returns true when the value passes (or when the exchange fills the controls)
// and false after reporting a failure; it never throws.
#include <cstdint>

namespace dw {

// One data exchange between a dialog's controls and its members.
class CDataExchange {
 public:
  // saveAndValidate: true while the controls are read back and checked, false while they are
  // filled from the members.
  explicit CDataExchange(bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}

  // Marks the exchange as failed; the dialog keeps its window open.
  void Fail() { m_bFailed = true; }
  bool IsFailed() const { return m_bFailed; }

  bool m_bSaveAndValidate;

 private:
  bool m_bFailed = false;
};

}  // namespace dw

bool XRDDV_GreaterThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound);
bool XRDDV_NotLessThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound);
bool XRDDV_NotGreaterThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound);
bool XRDDV_LessThanInt(dw::CDataExchange* dx, int32_t value, int32_t bound);

bool XRDDV_GreaterThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound);
bool XRDDV_NotLessThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound);
bool XRDDV_NotGreaterThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound);
bool XRDDV_LessThanUInt(dw::CDataExchange* dx, uint32_t value, uint32_t bound);

bool XRDDV_GreaterThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound);
bool XRDDV_NotLessThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound);
bool XRDDV_NotGreaterThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound);
bool XRDDV_LessThanLonglong(dw::CDataExchange* dx, int64_t value, int64_t bound);

bool XRDDV_GreaterThanULonglong(dw::CDataExchange* dx, uint64_t value, uint64_t bound);
bool XRDDV_NotLessThanULonglong(dw::CDataExchange* dx, uint64_t value, uint64_t bound);
bool XRDDV_NotGreaterThanULonglong(dw::CDataExchange* dx, uint64_t value, uint64_t bound);

// tolerance: the comparison's eps; it also sets the significant digits of the bound shown
// (the integer part of |log10(tolerance)|, six when that is not finite).
bool XRDDV_GreaterThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance);
bool XRDDV_NotLessThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance);
bool XRDDV_NotGreaterThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance);
bool XRDDV_LessThanDouble(dw::CDataExchange* dx, double value, double bound, double tolerance);
