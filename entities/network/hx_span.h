#pragma once
// CHxSpan: the typed wrapper of a span record (CSpan), one pipe between an upper and a lower
// node of a route. Its attributes (entities/tables/CHxSpan.tsv) are read from and written to
// the record's map; the three reference ids are the record's own fields, read when the wrapper
// binds to a span and written back by Flush.
//
// What the table encodes beyond the shared rules (hx_object.h):
//  - "executionnum", "retainnum", "timbernum" and "foundationnum" are read but never written:
//    Flush leaves whatever the record holds under them, so GetSubAttrib gives "order" and 84
//    pairs;
//  - the current covers ("uppercentcover", "lowercentcover") and their fix flags belong to the
//    route's ground-level mode: outside code changes them only through the cover setters
//    below, and IsEqual ignores them. Copies carry them, so that flushing a copy does not zero
//    the record's current covers, which the calculation reads.
//  - doubles compare exactly.
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/span.h"

class CHxSpan : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxSpan)

 public:
  CHxSpan() = default;
  CHxSpan(const CHxSpan& other);
  explicit CHxSpan(CSpan* record);
  ~CHxSpan() override = default;
  DW_HX_OPERATORS(CHxSpan, CSpan)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // Writes the reference ids and then the pairs; a record that is not a span gets nothing.
  void Flush(CPipeObject* record) const override;
  // Reads the map; the reference ids too when the record is a span (else they stay 0).
  void Copy(CPipeObject* record) override;
  // The base part from any wrapper; the ids and members only from a span wrapper.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;
  // Labels and value lists of the span's attributes and of span attributes kept only in the
  // record; the reference ids show the wrapper's own ids.
  stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) override;

  // The text of a subsidy class (list 2005), loaded on the first call in the language of that
  // call; dw::CInvalidArgException outside the list.
  static std::wstring GetSpattribString(int32_t index);

  int32_t GetUppernode() const { return m_uppernode; }
  int SetUppernode(int32_t id) {
    m_uppernode = id;
    return 1;
  }
  int32_t GetLowernode() const { return m_lowernode; }
  int SetLowernode(int32_t id) {
    m_lowernode = id;
    return 1;
  }
  int32_t GetRouteid() const { return m_routeid; }
  int SetRouteid(int32_t id) {
    m_routeid = id;
    return 1;
  }

  // Cover setters with the check: store the cover, and in the current cover too when it
  // belongs to the ground-level mode (0 planned, 1 existing). With a status bit above 0 the
  // record's minimum cover is checked (CSpan::CheckCover: the bit is set below the minimum,
  // cleared otherwise) and the result is 1 when the cover is not below it; with no bit the
  // result is 0. A wrapper not bound to a span stores nothing and gives 0.
  // The main program passes bit 8 / 16 for the planned start / end cover, 128 / 256 for the
  // existing ones.
  int SetUpcovernew(double cover, int32_t mode, int32_t bit);
  int SetLowcovernew(double cover, int32_t mode, int32_t bit);
  int SetUpcoverold(double cover, int32_t mode, int32_t bit);
  int SetLowcoverold(double cover, int32_t mode, int32_t bit);
  // Fix flags: the flag, and the current cover's fix flag when it belongs to the mode.
  int SetUpcovernewfixflg(int32_t flag, int32_t mode);
  int SetLowcovernewfixflg(int32_t flag, int32_t mode);
  int SetUpcoveroldfixflg(int32_t flag, int32_t mode);
  int SetLowcoveroldfixflg(int32_t flag, int32_t mode);

#include "entities/generated/hx_span_members.inc"

 private:
  // Common body of the four checked cover setters.
  int SetCover(double cover, int32_t bit, double& member, bool current, double& currentMember);

  int32_t m_uppernode = 0;
  int32_t m_lowernode = 0;
  int32_t m_routeid = 0;
};
