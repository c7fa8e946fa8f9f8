#pragma once
// CHxDrawBase: the common base of the wrappers of a drawing format's own records (bands,
// section-information rows, and later pens, fonts, inserted texts and figures). It adds nothing
// to CHxObject but its run-time class and the operators every such wrapper shares.
#include "entities/base/hx_object.h"

class CHxDrawBase : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxDrawBase)

 public:
  ~CHxDrawBase() override = default;

  // Assignment copies (or binds to a record and reads it); == and != compare through IsEqual.
  CHxDrawBase& operator=(const CHxDrawBase& other) {
    Copy(static_cast<const CHxObject*>(&other));
    return *this;
  }
  CHxDrawBase& operator=(CPipeObject& record) {
    Copy(&record);
    return *this;
  }
  bool operator==(const CHxDrawBase& other) const { return IsEqual(&other) != 0; }
  bool operator!=(const CHxDrawBase& other) const { return IsEqual(&other) == 0; }

 protected:
  CHxDrawBase() noexcept = default;
  // Copies record, id, "order", extra word and state flags.
  CHxDrawBase(const CHxDrawBase& other) noexcept : CHxObject(other) {}
  // Binds the record (not null) and reads only "order"; the derived class reads its own keys.
  explicit CHxDrawBase(CPipeObject* record) : CHxObject(record) {}
};
