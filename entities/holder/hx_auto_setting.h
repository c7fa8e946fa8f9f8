#pragma once
// Holders of the automatic settings of a network and of per-span and per-route working rows.
// Their users fill them from the records and write the values back themselves; none reads or
// writes a record key.
//
//  - Foundation by cover (CHxFnCovAutoRec rows in CHxFounCovAutoData) and by pipe section
//    (CHxFnSecAutoRec rows in CHxFounSecAuto); timbering (CHxTimberAutoRec rows in
//    CHxTimberAutoData); earth retaining (CHxRetainAutoRec rules in CHxRetainAutoData).
//  - CHxMinCoverData: the minimum-cover row of a span; CHxMvWater: the hydraulic-grade-line
//    row of a route.
//
// A data holder's row list borrows its rows: copies share them. The earth-retaining holder
// also keeps the rules handed to it with AdoptRetainAutoRec, and frees those it owns when
// del_Grname drops them from the list (a rule that is dropped and nowhere listed would
// otherwise be lost). Number lists append on Set and on Get.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "entities/base/hx_object.h"
#include "records/kinds/record_classes.h"

// One row of an automatic setting: a record, its id, a value and a text number.
template <class Record, class Value>
class CHxAutoRow : public CHxObject {
 public:
  CHxAutoRow() = default;
  CHxAutoRow(const CHxAutoRow& other) = default;
  CHxAutoRow& operator=(const CHxAutoRow& other) {
    if (this == &other) return *this;
    Copy(static_cast<const CHxObject*>(&other));
    m_record = other.m_record;
    m_rowId = other.m_rowId;
    m_value = other.m_value;
    m_txnum = other.m_txnum;
    return *this;
  }
  ~CHxAutoRow() override = default;

  Record* GetObjectW() const { return m_record; }
  void SetObject(Record* record) { m_record = record; }
  int32_t GetID() const { return m_rowId; }
  void SetID(int32_t id) { m_rowId = id; }

 protected:
  Record* m_record = nullptr;  // not owned
  int32_t m_rowId = 0;
  Value m_value{};
  int32_t m_txnum = 0;
};

class CHxFnCovAutoRec : public CHxAutoRow<CFouncovauto, double> {
  DW_DECLARE_DYNAMIC(CHxFnCovAutoRec)

 public:
  double GetFcacover() const { return m_value; }
  void SetFcacover(double value) { m_value = value; }
  int32_t GetFcatxnum() const { return m_txnum; }
  void SetFcatxnum(int32_t value) { m_txnum = value; }
};

class CHxFnSecAutoRec : public CHxAutoRow<CFounsecauto, std::wstring> {
  DW_DECLARE_DYNAMIC(CHxFnSecAutoRec)

 public:
  std::wstring GetFsasec() const { return m_value; }
  void SetFsasec(std::wstring value) { m_value = std::move(value); }
  int32_t GetFsatxnum() const { return m_txnum; }
  void SetFsatxnum(int32_t value) { m_txnum = value; }
};

class CHxTimberAutoRec : public CHxAutoRow<CTimberauto, double> {
  DW_DECLARE_DYNAMIC(CHxTimberAutoRec)

 public:
  double GetTadepth() const { return m_value; }
  void SetTadepth(double value) { m_value = value; }
  int32_t GetTatxnum() const { return m_txnum; }
  void SetTatxnum(int32_t value) { m_txnum = value; }
};

// What the data holders of one network share: the network, its id and name, the maximum, an
// item text, a number list and the borrowed rows.
template <class Row>
class CHxAutoData {
 public:
  CHxAutoData() = default;
  CHxAutoData(const CHxAutoData& other) = default;
  CHxAutoData& operator=(const CHxAutoData& other) = default;
  virtual ~CHxAutoData() = default;

  CWeb* GetObjectW() const { return m_web; }
  void SetObject(CWeb* web) { m_web = web; }
  int32_t GetID() const { return m_webId; }
  void SetID(int32_t id) { m_webId = id; }
  std::wstring GetWebName() const { return m_webName; }
  void SetWebName(std::wstring name) { m_webName = std::move(name); }

 protected:
  void AppendNumbers(const std::vector<uint32_t>& from) { m_numbers.insert(m_numbers.end(), from.begin(), from.end()); }
  bool CopyNumbersOut(std::vector<uint32_t>& to) const {
    to.insert(to.end(), m_numbers.begin(), m_numbers.end());
    return true;
  }

  CWeb* m_web = nullptr;  // not owned
  int32_t m_webId = 0;
  std::wstring m_webName;
  int32_t m_max = 0;
  std::wstring m_item;
  std::vector<uint32_t> m_numbers;
  std::list<Row*> m_rows;  // borrowed
};

class CHxFounCovAutoData : public CHxAutoData<CHxFnCovAutoRec> {
 public:
  CHxFounCovAutoData() = default;
  CHxFounCovAutoData(const CHxFounCovAutoData& other) = default;
  // Every member replaced by the other's; the result by value.
  CHxFounCovAutoData operator=(const CHxFounCovAutoData& other) {
    CHxAutoData::operator=(other);
    return *this;
  }
  int32_t GetWbfouncovmax() const { return m_max; }
  void SetWbfouncovmax(int32_t value) { m_max = value; }
  std::wstring GetFouncovItem() const { return m_item; }
  void SetFouncovItem(std::wstring item) { m_item = std::move(item); }
  void SetFouncovNumList(const std::vector<uint32_t>& numbers) { AppendNumbers(numbers); }
  bool GetFouncovNumList(std::vector<uint32_t>& numbers) const { return CopyNumbersOut(numbers); }
  void SetFouncovautolist(std::list<CHxFnCovAutoRec*> rows) { m_rows = std::move(rows); }
  void GetFouncovautolist(std::list<CHxFnCovAutoRec*>& rows) const { rows = m_rows; }
};

class CHxFounSecAuto : public CHxAutoData<CHxFnSecAutoRec> {
 public:
  CHxFounSecAuto() = default;
  CHxFounSecAuto(const CHxFounSecAuto& other) = default;
  // Every member replaced by the other's; the result by value.
  CHxFounSecAuto operator=(const CHxFounSecAuto& other) {
    CHxAutoData::operator=(other);
    m_sectionItem = other.m_sectionItem;
    return *this;
  }
  int32_t GetWbfounsecmax() const { return m_max; }
  void SetWbfounsecmax(int32_t value) { m_max = value; }
  std::wstring GetFounsecItem() const { return m_item; }
  void SetFounsecItem(std::wstring item) { m_item = std::move(item); }
  std::wstring GetSectionItem() const { return m_sectionItem; }
  void SetSectionItem(std::wstring item) { m_sectionItem = std::move(item); }
  void SetFounsecNumList(const std::vector<uint32_t>& numbers) { AppendNumbers(numbers); }
  bool GetFounsecNumList(std::vector<uint32_t>& numbers) const { return CopyNumbersOut(numbers); }
  void SetFounsecautolist(std::list<CHxFnSecAutoRec*> rows) { m_rows = std::move(rows); }
  void GetFounsecautolist(std::list<CHxFnSecAutoRec*>& rows) const { rows = m_rows; }

 private:
  std::wstring m_sectionItem;
};

class CHxTimberAutoData : public CHxAutoData<CHxTimberAutoRec> {
 public:
  CHxTimberAutoData() = default;
  CHxTimberAutoData(const CHxTimberAutoData& other) = default;
  // Every member replaced by the other's; the result by value.
  CHxTimberAutoData operator=(const CHxTimberAutoData& other) {
    CHxAutoData::operator=(other);
    m_mode = other.m_mode;
    return *this;
  }
  int32_t GetWbtimbermode() const { return m_mode; }
  void SetWbtimbermode(int32_t value) { m_mode = value; }
  int32_t GetWbtimbermax() const { return m_max; }
  void SetWbtimbermax(int32_t value) { m_max = value; }
  std::wstring GetTimberItem() const { return m_item; }
  void SetTimberItem(std::wstring item) { m_item = std::move(item); }
  void SetTimberNumList(const std::vector<uint32_t>& numbers) { AppendNumbers(numbers); }
  bool GetTimberNumList(std::vector<uint32_t>& numbers) const { return CopyNumbersOut(numbers); }
  void SetTimberautolist(std::list<CHxTimberAutoRec*> rows) { m_rows = std::move(rows); }
  void GetTimberautolist(std::list<CHxTimberAutoRec*>& rows) const { rows = m_rows; }

 private:
  int32_t m_mode = 0;
};

// One earth-retaining rule. ID > 0: the id of its stored record; 0: new, not stored yet;
// negative: stored and to be deleted.
class CHxRetainAutoRec : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxRetainAutoRec)

 public:
  CHxRetainAutoRec() = default;
  CHxRetainAutoRec(const CHxRetainAutoRec& other) = default;
  CHxRetainAutoRec& operator=(const CHxRetainAutoRec& other);
  ~CHxRetainAutoRec() override = default;

  CRetainauto* GetObjectW() const { return m_record; }
  void SetObject(CRetainauto* record) { m_record = record; }

#include "entities/generated/hx_retain_auto_rec_members.inc"

 private:
  CRetainauto* m_record = nullptr;  // not owned
};

using CHxRetainAutoRecList = std::list<CHxRetainAutoRec*>;

class CHxRetainAutoData : public CHxAutoData<CHxRetainAutoRec> {
 public:
  CHxRetainAutoData() = default;
  // Copies borrow the rules: the owned ones stay with the holder that adopted them.
  CHxRetainAutoData(const CHxRetainAutoData& other) : CHxAutoData(other), m_mode(other.m_mode) {}
  CHxRetainAutoData operator=(const CHxRetainAutoData& other);
  ~CHxRetainAutoData() override = default;

  int32_t GetWbretainmode() const { return m_mode; }
  void SetWbretainmode(int32_t value) { m_mode = value; }
  int32_t GetWbretainmax() const { return m_max; }
  void SetWbretainmax(int32_t value) { m_max = value; }
  std::wstring GetRetainItem() const { return m_item; }
  void SetRetainItem(std::wstring item) { m_item = std::move(item); }
  void SetRetainNumList(const std::vector<uint32_t>& numbers) { AppendNumbers(numbers); }
  bool GetRetainNumList(std::vector<uint32_t>& numbers) const { return CopyNumbersOut(numbers); }
  void SetRetainautolist(CHxRetainAutoRecList rules) { m_rows = std::move(rules); }
  void GetRetainautolist(CHxRetainAutoRecList& rules) const { rules = m_rows; }
  // Appends the rule to the list and keeps it: it lives as long as this holder, or until
  // del_Grname drops it.
  CHxRetainAutoRec* AdoptRetainAutoRec(std::unique_ptr<CHxRetainAutoRec> rule);

  // The setting names of the rules not marked deleted, each once, in order of their first rule.
  int get_GrnameList(std::list<std::wstring>& names) const;
  bool IsGrname(const std::wstring& name) const;
  // Unlinks the new rules of the setting (freeing those this holder owns) and marks the stored
  // ones deleted (negated id). Always true.
  bool del_Grname(const std::wstring& name);
  // The criterion and ground level of the first rule of the setting, deleted or not.
  bool get_ModeGl(const std::wstring& name, int32_t& mode, int32_t& baseNum) const;
  void ch_Grnamemode(const std::wstring& oldName, const std::wstring& newName, int32_t mode, int32_t baseNum);
  // The rules of the setting, deleted or not, in list order; the list is emptied first.
  int get_lstAutokukan(CHxRetainAutoRecList& rules, const std::wstring& name) const;

 private:
  int32_t m_mode = 0;
  std::vector<std::unique_ptr<CHxRetainAutoRec>> m_owned;
};

class CHxMinCoverData : public CHxObject {
  DW_DECLARE_DYNAMIC(CHxMinCoverData)

 public:
  CHxMinCoverData() = default;
  // The base part is not copied.
  CHxMinCoverData(const CHxMinCoverData& other);
  // The virtual base copy, then the six members.
  CHxMinCoverData& operator=(const CHxMinCoverData& other);
  ~CHxMinCoverData() override = default;

  CSpan* GetSpanObject() const { return m_span; }
  void SetSpanObject(CSpan* span) { m_span = span; }
  // Its own order: the base's is not used.
  int32_t GetOrder() const { return m_rowOrder; }
  void SetOrder(int32_t order) { m_rowOrder = order; }
  std::wstring GetRouteName() const { return m_routeName; }
  void SetRoutName(std::wstring name) { m_routeName = std::move(name); }
  int32_t GetSpanNo() const { return m_spanNo; }
  void SetSpanNo(int32_t no) { m_spanNo = no; }
  double GetMinCover() const { return m_minCover; }
  void SetMinCover(double cover) { m_minCover = cover; }
  int32_t GetSpcoverflg() const { return m_spcoverflg; }
  void SetSpcoverflg(int32_t flag) { m_spcoverflg = flag != 0 ? 1 : 0; }

 private:
  void CopyMembers(const CHxMinCoverData& other);

  CSpan* m_span = nullptr;  // not owned
  int32_t m_rowOrder = 0;
  std::wstring m_routeName;
  int32_t m_spanNo = 0;
  double m_minCover = 0.0;
  int32_t m_spcoverflg = 0;
};

class CHxMvWater : public dw::CObject {
  DW_DECLARE_DYNAMIC(CHxMvWater)

 public:
  CHxMvWater() = default;
  CHxMvWater(const CHxMvWater& other) = default;
  CHxMvWater& operator=(const CHxMvWater& other) = default;
  ~CHxMvWater() override = default;

  void Initialize() { *this = CHxMvWater(); }
  const CHxMvWater& Copy(const CHxMvWater& other) {
    *this = other;
    return *this;
  }

  int32_t GetID() const { return m_rowId; }
  void SetID(int32_t id) { m_rowId = id; }
  CRoute* GetRoute() const { return m_route; }
  void SetRoute(CRoute* route) { m_route = route; }
  int32_t GetOrder() const { return m_order; }
  void SetOrder(int32_t order) { m_order = order; }
  std::wstring GetRoutenum() const { return m_routenum; }
  void SetRoutenum(std::wstring routenum) { m_routenum = std::move(routenum); }
  int32_t GetMvwaflg() const { return m_mvwaflg; }
  void SetMvwaflg(int32_t flag) { m_mvwaflg = flag; }
  double GetStwalvl() const { return m_stwalvl; }
  void SetStwalvl(double level) { m_stwalvl = level; }

 private:
  int32_t m_rowId = 0;
  CRoute* m_route = nullptr;  // not owned
  int32_t m_order = 0;
  std::wstring m_routenum;
  int32_t m_mvwaflg = 0;
  double m_stwalvl = 0.0;
};
