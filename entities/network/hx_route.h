#pragma once
// CHxRoute: the typed wrapper of a route record (CRoute), one chain of spans inside a web
// (entities/tables/CHxRoute.tsv). The web id and the connect id (the route this one flows into,
// 0 at the outfall) are the record's own references: read when the wrapper binds to a route,
// written back by Flush, never attributes.
//
// "rttype" takes 0 and 1, "rtattrib" 0 to 2; a stored code outside keeps the default when
// read, and a copy keeps the target's own value. The display reads the record's text, not the
// member, so a stored "rttype" of 2 reads as type 0 while its display raises
// dw::CInvalidArgException (the pane catches it). Doubles compare exactly.
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

class CHxRoute : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxRoute)

 public:
  CHxRoute() = default;
  CHxRoute(const CHxRoute& other);
  explicit CHxRoute(CRoute* record);
  ~CHxRoute() override = default;
  DW_HX_OPERATORS(CHxRoute, CRoute)

  void Initialize() override;
  void Initialize(const dw::CAttributeMap& map) override;
  void GetSubAttrib(std::vector<CKeyValue>& list) const override;
  // Writes both references and then the pairs; a record that is not a route gets nothing.
  void Flush(CPipeObject* record) const override;
  // Reads the map; the references too when the record is a route (else they stay 0).
  void Copy(CPipeObject* record) override;
  // Everything from another route wrapper; nothing at all from a wrapper of another class.
  void Copy(const CHxObject* other) override;
  using CHxObject::Copy;
  int IsEqual(const CHxObject* other) const override;
  stTRANSFORMEDSUBATTRIB GetTransformedSubAttribute(const wchar_t* key, std::vector<std::wstring>& values) override;

  // The texts of a route type (list 2001) and attribute (list 2002), loaded on the first call in
  // the language of that call; dw::CInvalidArgException outside the list.
  static std::wstring GetRttypeString(int32_t index);
  static std::wstring GetRtattribString(int32_t index);

  int32_t GetWebid() const { return m_webid; }
  int SetWebid(int32_t id) {
    m_webid = id;
    return 1;
  }
  int32_t GetConnectid() const { return m_connectid; }
  int SetConnectid(int32_t id) {
    m_connectid = id;
    return 1;
  }

#include "entities/generated/hx_route_members.inc"

 private:
  int32_t m_webid = 0;
  int32_t m_connectid = 0;
};
