#pragma once
// The pipe-section editor's value classes: copies of the catalogue's records that the grids and
// dialogs edit and the document writes back. A pipe class (CQcSection), one size of a class in
// one of five shapes (CQcPipeParent and its heirs), a pipe-section group (CQcSectGroup) and one
// range of a group (CQcSectGroupRec). They hold values only and never reach the store; the
// document (conduit_doc.h) converts between them and the records.
//
// Keys: a size's key is its shape's prefix ("pe", "cb", "ob", "ub", "eg") and the field name
// ("pename", "cbthunchr"); the input order is "order" in every kind.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CPipeObject;
namespace dw {
class CAttributeMap;
}

// Shape kinds of a size and of its class.
enum : int32_t { kQcShapePipe = 0, kQcShapeCBox = 1, kQcShapeOBox = 2, kQcShapeUBox = 3, kQcShapeEgg = 4 };
inline constexpr int32_t kQcShapeCount = 5;
// The shape's key prefix and record kind ("pipe", "cbox"...); empty outside 0..4.
const wchar_t* QcShapePrefix(int32_t shape);
const wchar_t* QcShapeElement(int32_t shape);

#define DW_QC_VALUE(Type, Name, member) \
  Type Get##Name() const { return member; } \
  void Set##Name(Type value) { member = value; }
#define DW_QC_TEXT(Name, member)                        \
  std::wstring Get##Name() const { return member; }     \
  void Set##Name(std::wstring value) { member = std::move(value); }

// One number field of a size as the conversions walk it: key suffix and the field.
struct QcNumberField {
  const wchar_t* suffix;
  double* value;
};

class CQcPipeParent {
 public:
  CQcPipeParent() = default;
  CQcPipeParent(const CQcPipeParent&) = default;
  CQcPipeParent& operator=(const CQcPipeParent&) = default;
  virtual ~CQcPipeParent() = default;

  // A new object of the same shape holding the same values.
  virtual std::unique_ptr<CQcPipeParent> Clone() const = 0;
  // The shape's own numbers in field order; roughness coefficients carry "nv" in the suffix.
  virtual std::vector<QcNumberField> ShapeFields() = 0;
  std::vector<QcNumberField> ShapeFields() const { return const_cast<CQcPipeParent*>(this)->ShapeFields(); }
  // The eighteen shared numbers, rate to pene, in field order.
  std::vector<QcNumberField> CommonFields();
  // The number under a key suffix ("dia", "wamng"), shape fields first; null when none.
  double* FindNumber(std::wstring_view suffix);
  const wchar_t* Prefix() const { return QcShapePrefix(m_type); }

  // The defaults of the record kind: each known key sets its field (numbers by decimal
  // conversion); id, type, order and vacminq stay.
  void Initialize(const dw::CAttributeMap& defaults);

  DW_QC_VALUE(int32_t, Id, m_id)
  int32_t GetType() const { return m_type; }
  DW_QC_TEXT(Sectionkey, m_sectionkey)
  DW_QC_TEXT(Name, m_name)
  DW_QC_VALUE(int32_t, Order, m_order)
  DW_QC_VALUE(double, Rate, m_rate)
  DW_QC_VALUE(double, Vacminq, m_vacminq)
  DW_QC_VALUE(double, Base, m_base)
  DW_QC_VALUE(double, Wamng, m_wamng)
  DW_QC_VALUE(double, Wpmng, m_wpmng)
  DW_QC_VALUE(double, Newmarginmng, m_newmarginmng)
  DW_QC_VALUE(double, Oldmarginmng, m_oldmarginmng)
  DW_QC_VALUE(double, Stdslantmng, m_stdslantmng)
  DW_QC_VALUE(double, Minslantmng, m_minslantmng)
  DW_QC_VALUE(double, Maxslantmng, m_maxslantmng)
  DW_QC_VALUE(double, Waktr, m_waktr)
  DW_QC_VALUE(double, Wpktr, m_wpktr)
  DW_QC_VALUE(double, Newmarginktr, m_newmarginktr)
  DW_QC_VALUE(double, Oldmarginktr, m_oldmarginktr)
  DW_QC_VALUE(double, Stdslantktr, m_stdslantktr)
  DW_QC_VALUE(double, Minslantktr, m_minslantktr)
  DW_QC_VALUE(double, Maxslantktr, m_maxslantktr)
  DW_QC_VALUE(double, Pene, m_pene)
  DW_QC_TEXT(Comment, m_comment)

 protected:
  explicit CQcPipeParent(int32_t type) : m_type(type) {}

 private:
  int32_t m_id = 0;
  int32_t m_type = 0;
  std::wstring m_sectionkey;
  std::wstring m_name;
  int32_t m_order = 0;
  double m_rate = 0, m_vacminq = 0, m_base = 0;
  double m_wamng = 0, m_wpmng = 0, m_newmarginmng = 0, m_oldmarginmng = 0;
  double m_stdslantmng = 0, m_minslantmng = 0, m_maxslantmng = 0;
  double m_waktr = 0, m_wpktr = 0, m_newmarginktr = 0, m_oldmarginktr = 0;
  double m_stdslantktr = 0, m_minslantktr = 0, m_maxslantktr = 0;
  double m_pene = 0;
  std::wstring m_comment;
};

// Circular pipe ("pe") and egg-shaped pipe ("eg") share their four shape values.
class CQcRoundParent : public CQcPipeParent {
 public:
  std::vector<QcNumberField> ShapeFields() override;
  using CQcPipeParent::ShapeFields;
  DW_QC_VALUE(double, Dia, m_dia)
  DW_QC_VALUE(double, Dia2, m_dia2)
  DW_QC_VALUE(double, Thick, m_thick)
  DW_QC_VALUE(double, Nv, m_nv)

 protected:
  explicit CQcRoundParent(int32_t type) : CQcPipeParent(type) {}

 private:
  double m_dia = 0, m_dia2 = 0, m_thick = 0, m_nv = 0;
};

class CQcPipe : public CQcRoundParent {
 public:
  CQcPipe() : CQcRoundParent(kQcShapePipe) {}
  std::unique_ptr<CQcPipeParent> Clone() const override { return std::make_unique<CQcPipe>(*this); }
};

class CQcEgg : public CQcRoundParent {
 public:
  CQcEgg() : CQcRoundParent(kQcShapeEgg) {}
  std::unique_ptr<CQcPipeParent> Clone() const override { return std::make_unique<CQcEgg>(*this); }
};

class CQcCBox : public CQcPipeParent {
 public:
  CQcCBox() : CQcPipeParent(kQcShapeCBox) {}
  std::unique_ptr<CQcPipeParent> Clone() const override { return std::make_unique<CQcCBox>(*this); }
  std::vector<QcNumberField> ShapeFields() override;
  using CQcPipeParent::ShapeFields;
  DW_QC_VALUE(double, Width, m_width)
  DW_QC_VALUE(double, Height, m_height)
  DW_QC_VALUE(double, Brad, m_brad)
  DW_QC_VALUE(double, Trad, m_trad)
  DW_QC_VALUE(double, Thunch, m_thunch)
  DW_QC_VALUE(double, Bhunch, m_bhunch)
  DW_QC_VALUE(double, Thunchr, m_thunchr)
  DW_QC_VALUE(double, Bhunchr, m_bhunchr)
  DW_QC_VALUE(double, Bthick, m_bthick)
  DW_QC_VALUE(double, Tthick, m_tthick)
  DW_QC_VALUE(double, Bnv, m_bnv)
  DW_QC_VALUE(double, Snv, m_snv)
  DW_QC_VALUE(double, Tnv, m_tnv)

 private:
  double m_width = 0, m_height = 0, m_brad = 0, m_trad = 0, m_thunch = 0, m_bhunch = 0, m_thunchr = 0;
  double m_bhunchr = 0, m_bthick = 0, m_tthick = 0, m_bnv = 0, m_snv = 0, m_tnv = 0;
};

class CQcOBox : public CQcPipeParent {
 public:
  CQcOBox() : CQcPipeParent(kQcShapeOBox) {}
  std::unique_ptr<CQcPipeParent> Clone() const override { return std::make_unique<CQcOBox>(*this); }
  std::vector<QcNumberField> ShapeFields() override;
  using CQcPipeParent::ShapeFields;
  DW_QC_VALUE(double, Twidth, m_twidth)
  DW_QC_VALUE(double, Bwidth, m_bwidth)
  DW_QC_VALUE(double, Height, m_height)
  DW_QC_VALUE(double, Brad, m_brad)
  DW_QC_VALUE(double, Bhunch, m_bhunch)
  DW_QC_VALUE(double, Bthick, m_bthick)
  DW_QC_VALUE(double, Tthick, m_tthick)
  DW_QC_VALUE(double, Bnv, m_bnv)
  DW_QC_VALUE(double, Snv, m_snv)
  DW_QC_VALUE(double, Bhunchr, m_bhunchr)

 private:
  double m_twidth = 0, m_bwidth = 0, m_height = 0, m_brad = 0, m_bhunch = 0, m_bthick = 0, m_tthick = 0;
  double m_bnv = 0, m_snv = 0, m_bhunchr = 0;
};

class CQcUBox : public CQcPipeParent {
 public:
  CQcUBox() : CQcPipeParent(kQcShapeUBox) {}
  std::unique_ptr<CQcPipeParent> Clone() const override { return std::make_unique<CQcUBox>(*this); }
  std::vector<QcNumberField> ShapeFields() override;
  using CQcPipeParent::ShapeFields;
  DW_QC_VALUE(double, Twidth, m_twidth)
  DW_QC_VALUE(double, Bwidth, m_bwidth)
  DW_QC_VALUE(double, Height, m_height)
  DW_QC_VALUE(double, Bhunchr, m_bhunchr)
  DW_QC_VALUE(double, Bthick, m_bthick)
  DW_QC_VALUE(double, Tthick, m_tthick)
  DW_QC_VALUE(double, Bnv, m_bnv)
  DW_QC_VALUE(double, Snv, m_snv)

 private:
  double m_twidth = 0, m_bwidth = 0, m_height = 0, m_bhunchr = 0, m_bthick = 0, m_tthick = 0, m_bnv = 0,
         m_snv = 0;
};

// A new, empty object of the shape; null outside 0..4.
std::unique_ptr<CQcPipeParent> QcNewShapeObject(int32_t shape);

class CQcSection {
 public:
  CQcSection() = default;
  CQcSection(const CQcSection&) = default;
  CQcSection& operator=(const CQcSection&) = default;
  virtual ~CQcSection() = default;

  // type becomes 0, then every known key but "sedrawfile" sets its field; id, order and
  // sedrawfile stay.
  void Initialize(const dw::CAttributeMap& defaults);

  // The keys in file order with their texts ("%.*f" 13 decimals, "%d"), "order" first.
  std::vector<std::pair<std::wstring, std::wstring>> KeyValues() const;
  // Sets every field whose key the record holds (order included); id and type stay.
  void ReadKeys(const CPipeObject& record);

  DW_QC_VALUE(int32_t, Id, m_id)
  DW_QC_VALUE(int32_t, Order, m_order)
  DW_QC_VALUE(int32_t, Type, m_type)
  DW_QC_TEXT(Sekeyword, m_sekeyword)
  DW_QC_TEXT(Sename, m_sename)
  DW_QC_VALUE(int32_t, Seattib, m_seattib)
  DW_QC_TEXT(Sesheetmk, m_sesheetmk)
  DW_QC_TEXT(Sesheetfile, m_sesheetfile)
  DW_QC_TEXT(Sedrawmk, m_sedrawmk)
  DW_QC_TEXT(Sedrawfile, m_sedrawfile)
  DW_QC_VALUE(double, Sewdepth, m_sewdepth)
  DW_QC_VALUE(double, Segap, m_segap)
  DW_QC_VALUE(double, Semincover, m_semincover)
  DW_QC_VALUE(double, Semaxcover, m_semaxcover)
  DW_QC_VALUE(int32_t, Sewatercale, m_sewatercale)
  DW_QC_VALUE(int32_t, Seslantcale, m_seslantcale)
  DW_QC_VALUE(int32_t, Secvtype, m_secvtype)
  DW_QC_VALUE(double, Sestdv, m_sestdv)
  DW_QC_VALUE(double, Seminv, m_seminv)
  DW_QC_VALUE(double, Semaxv, m_semaxv)
  DW_QC_VALUE(int32_t, Semate, m_semate)
  DW_QC_TEXT(Seplanemk, m_seplanemk)
  DW_QC_TEXT(Seplanefile, m_seplanefile)
  DW_QC_TEXT(Seplanetext, m_seplanetext)

 private:
  // Applies one key's text to its field; false for a key the class does not know.
  bool Apply(std::wstring_view key, const std::wstring& text, bool withOrderAndDrawFile);

  int32_t m_id = 0, m_order = 0, m_type = 0;
  std::wstring m_sekeyword, m_sename;
  int32_t m_seattib = 0;
  std::wstring m_sesheetmk, m_sesheetfile, m_sedrawmk, m_sedrawfile;
  double m_sewdepth = 0, m_segap = 0, m_semincover = 0, m_semaxcover = 0;
  int32_t m_sewatercale = 0, m_seslantcale = 0, m_secvtype = 0;
  double m_sestdv = 0, m_seminv = 0, m_semaxv = 0;
  int32_t m_semate = 0;
  std::wstring m_seplanemk, m_seplanefile, m_seplanetext;
};

class CQcSectGroupRec;

class CQcSectGroup {
 public:
  CQcSectGroup() = default;
  virtual ~CQcSectGroup() = default;
  CQcSectGroup(const CQcSectGroup&) = delete;
  CQcSectGroup& operator=(const CQcSectGroup&) = delete;

  // The copy of the group's record it was read from (held while a group edit is open).
  CPipeObject* GetRecord() const { return m_record; }
  void SetRecord(CPipeObject* record) { m_record = record; }
  DW_QC_VALUE(int32_t, Id, m_id)
  DW_QC_VALUE(int32_t, Order, m_order)
  DW_QC_TEXT(Sgname, m_sgname)
  // The ranges in row order; the group does not own them.
  std::vector<CQcSectGroupRec*>& Ranges() { return m_ranges; }
  const std::vector<CQcSectGroupRec*>& Ranges() const { return m_ranges; }

 private:
  CPipeObject* m_record = nullptr;
  int32_t m_id = 0, m_order = 0;
  std::wstring m_sgname;
  std::vector<CQcSectGroupRec*> m_ranges;
};

class CQcSectGroupRec {
 public:
  CQcSectGroupRec() = default;
  CQcSectGroupRec(const CQcSectGroupRec&) = default;  // the record pointer too
  CQcSectGroupRec& operator=(const CQcSectGroupRec&) = default;
  virtual ~CQcSectGroupRec() = default;

  CPipeObject* GetRecord() const { return m_record; }
  void SetRecord(CPipeObject* record) { m_record = record; }
  DW_QC_VALUE(int32_t, Id, m_id)
  DW_QC_VALUE(int32_t, Order, m_order)
  DW_QC_TEXT(Srsecgroupname, m_srsecgroupname)
  DW_QC_TEXT(Srsectionkey, m_srsectionkey)
  DW_QC_TEXT(Srstsecname, m_srstsecname)
  DW_QC_TEXT(Srendsecname, m_srendsecname)

 private:
  CPipeObject* m_record = nullptr;
  int32_t m_id = 0, m_order = 0;
  std::wstring m_srsecgroupname, m_srsectionkey, m_srstsecname, m_srendsecname;
};

#undef DW_QC_VALUE
#undef DW_QC_TEXT

// Conversions of record texts as the editor reads them: decimal integer (leading number, 0
// for none; "12.7" gives 12) and real (0 for none).
int32_t QcTextToInt(const std::wstring& text);
double QcTextToDouble(const std::wstring& text);
// "%.*f" with 13 decimals, and "%d".
std::wstring QcNumberText(double value);
std::wstring QcIntText(int32_t value);
