// Short readers and writers of a record's attributes for the network edits, which read and write
// many of them in a row: a missing number reads as 0.
#pragma once

#include <cstdint>

#include "records/base/pipe_object.h"

namespace dw::solver::edit_fields {

inline int32_t Int(const CPipeObject* record, const wchar_t* key) { return record->GetSubAttributeInt(key, 0); }
inline double Dbl(const CPipeObject* record, const wchar_t* key) { return record->GetSubAttributeDouble(key, 0.0); }
inline void PutInt(CPipeObject* record, const wchar_t* key, int32_t v) { record->WriteSubAttributeInt(key, v); }
inline void PutDbl(CPipeObject* record, const wchar_t* key, double v) { record->WriteSubAttributeDouble(key, v, 13); }

}  // namespace dw::solver::edit_fields
