/*
 * Turns a single table of record kinds into class declarations, and declares the factory and the
 * class-name lookup that work by kind number. Each row names a shape, and the table macro is
 * handed one macro per shape, so expanding it once with the declaring macros yields the classes of
 * the shapes that generate one. The generated classes keep their data in their own members or in
 * an intermediate base, and reference setters pass through dw::SetReference so that a changed
 * value is noted for the record. The declaring macros are undefined after use, but the table macro
 * stays defined, so an includer can expand the same rows again with other macros.
 */
#pragma once
// The record classes of the 93 object kinds 0 to 92, generated from one table.
//
// Each class derives from CPipeObject (or from one of the intermediate bases CPipeSection,
// CQrMultiArea, CDisposalPipeObject) and carries the uniform kind members (record_kind.h). Its
// references, the ids of the records it belongs to, are members after the record base's; they
// follow the id in the constructor, are named after "id" in the start tag, and are copied by
// Copy when the source is a record of the same class (a source of another class leaves them
// as they are).
//
//   <tab><span id = "12" uppernode = "3" lowernode = "4" routeid = "5">
//
// Rows of the table:
//   PLAIN(Kind, Class)                         no references
//   REF1(Kind, Class, attr, Get, Set)          one 32-bit unsigned reference
//   REF1T(Kind, Class, IdT, MemberT, GetT, SetT, attr, Get, Set)
//                                              one reference with its own value types
//   REF2(Kind, Class, MemberT, SetT, attr1, Get1, Set1, attr2, Get2, Set2)
//                                              two references
//   DISPOSAL(Kind, Class, attr)                CDisposalPipeObject, disposal type named attr
//   RUNOFF(Kind, Class)                        CQrMultiArea, no references
//   OWN(Kind, Class)                           declared in its own header (extra operations)
// Class names and accessor names are the published interface, irregular spellings included
// (CRaitoSet, CManHole, GetNodeID).
#include <cstdint>
#include <memory>
#include <string_view>

#include "records/kinds/draw_format.h"
#include "records/kinds/pipe_section.h"
#include "records/kinds/qr_experiment.h"
#include "records/kinds/record_kind.h"
#include "records/kinds/span.h"

// The parameters are themselves macro names, so a row such as REF1(OUTQ, COutq, oqrouteid,
// GetRouteId, SetRouteId) calls whatever was passed as REF1. Kind must be an enumerator of
// objectdata, because the kind members build kObjectType from objectdata::Kind. Nothing separates
// the rows, so each row macro has to produce complete text by itself, here a class ending in its
// own semicolon. Each row but the last needs its backslash as the final character, and a //
// comment inside the table would swallow all rows after it, because the lines are joined before
// comments are removed.
#define DW_RECORD_CLASS_TABLE(PLAIN, REF1, REF1T, REF2, DISPOSAL, RUNOFF, OWN)                                    \
  PLAIN(PROJECT, CProject)                                                                                        \
  PLAIN(NODE, CNode)                                                                                              \
  OWN(SPAN, CSpan)                                                                                                \
  REF2(ROUTE, CRoute, uint32_t, uint32_t, webid, GetWebId, SetWebId, connectid, GetConnectId, SetConnectId)      \
  DISPOSAL(WEB, CWeb, disposaltype)                                                                               \
  PLAIN(MANHOLE, CManHole)                                                                                        \
  REF1T(SECTION, CSection, uint32_t, int32_t, int32_t, int32_t, setype, GetSeType, SetSeType)                     \
  OWN(PIPE, CPipe)                                                                                                \
  OWN(OBOX, CObox)                                                                                                \
  OWN(CBOX, CCbox)                                                                                                \
  OWN(UBOX, CUbox)                                                                                                \
  OWN(EGG, CEgg)                                                                                                  \
  REF1(AREAINQ, CAreaInq, arrouteid, GetRouteId, SetRouteId)                                                      \
  REF1T(AREAOUTQ, CAreaOutq, uint32_t, uint32_t, int32_t, uint32_t, aorouteid, GetRouteId, SetRouteId)            \
  REF1(AREASET, CAreaSet, asspanid, GetSpanId, SetSpanId)                                                         \
  REF1(DIVSPANREC, CDivideSpanRec, dswebid, GetWebId, SetWebId)                                                   \
  REF1(FIXINQ, CFixInq, fxrouteid, GetRouteId, SetRouteId)                                                        \
  REF1T(ICPINQ, CIcpInq, int32_t, int32_t, int32_t, int32_t, icnodeid, GetNodeID, SetNodeID)                      \
  REF1(GLCHANGE, CGlChange, glrouteid, GetRouteId, SetRouteId)                                                    \
  PLAIN(INTERS, CInters)                                                                                          \
  REF2(INTPOS, CIntPos, uint32_t, int32_t, obj1id, GetObj1Id, SetObj1Id, obj2id, GetObj2Id, SetObj2Id)            \
  REF1(LATERAL, CLateral, larouteid, GetRouteId, SetRouteId)                                                      \
  REF1(MOUNTINQ, CMountInq, mtrouteid, GetRouteId, SetRouteId)                                                    \
  REF1(SUBSECREC, CSubSecRec, sbwebid, GetWebId, SetWebId)                                                        \
  PLAIN(SECGROUP, CSectGroup)                                                                                     \
  PLAIN(SECGROUPREC, CSectGroupRec)                                                                               \
  PLAIN(RATIOSET, CRaitoSet)                                                                                      \
  PLAIN(SVPERAREA, CSvperarea)                                                                                    \
  PLAIN(SVPERPOPULA, CSvperpopula)                                                                                \
  PLAIN(SVYOKOHAMA, CSvyokohama)                                                                                  \
  RUNOFF(QRRATIONAL, CQrrational)                                                                                 \
  OWN(QREXPERIMENT, CQrexperiment)                                                                                \
  PLAIN(QRMULTI, CQrmulti)                                                                                        \
  PLAIN(QRMULTIDAT, CQrmultidat)                                                                                  \
  RUNOFF(QRLINE, CQrline)                                                                                         \
  RUNOFF(QRRIVER, CQrriver)                                                                                       \
  PLAIN(AREASUPVE, CAreasupve)                                                                                    \
  PLAIN(QRRIVERTIME, CQrrivertime)                                                                                \
  PLAIN(COMBI, CCombi)                                                                                            \
  PLAIN(RURAL, CRural)                                                                                            \
  REF1(AREATSET, CAreatset, atspanid, GetSpanId, SetSpanId)                                                       \
  REF1(OUTQ, COutq, oqrouteid, GetRouteId, SetRouteId)                                                            \
  REF1(CALCFIG, CCalcfig, cfwebid, GetWebId, SetWebId)                                                            \
  REF1(DRAWFIG, CDrawfig, dfwebid, GetWebId, SetWebId)                                                            \
  REF1(SHEETFIG, CSheetfig, sfwebid, GetWebId, SetWebId)                                                          \
  PLAIN(EXECUTION, CExecution)                                                                                    \
  PLAIN(RETAIN, CRetain)                                                                                          \
  PLAIN(TIMBER, CTimber)                                                                                          \
  PLAIN(FOUNDATION, CFoundation)                                                                                  \
  PLAIN(PROFILEARANG, CProfilearang)                                                                              \
  REF1(PROFILEAREA, CProfilearea, parangid, GetRangeId, SetRangeId)                                               \
  REF1(PROFILELAYOUT, CProfilelayout, plrangid, GetRangeId, SetRangeId)                                           \
  OWN(DRAWFORMDAT, CDrawformdat)                                                                                  \
  OWN(DRAWPENDAT, CDrawpendat)                                                                                    \
  OWN(DRAWFONTDAT, CDrawfontdat)                                                                                  \
  OWN(DRAWBELTDAT, CDrawbeltdat)                                                                                  \
  OWN(DRAWSECINFODAT, CDrawsecinfodat)                                                                            \
  PLAIN(DRAWINDXFDAT, CDrawindxfdat)                                                                              \
  PLAIN(DRAWINTEXTDAT, CDrawintextdat)                                                                            \
  REF1(SHEETAREA, CSheetarea, sarangid, GetRangeId, SetRangeId)                                                   \
  PLAIN(SHEETARANG, CSheetarang)                                                                                  \
  REF1(SPDXFIN, CSpdxfin, sdiwebid, GetWebId, SetWebId)                                                           \
  REF1(DRAWBELTTX, CDrawbelttx, dbtwebid, GetWebId, SetWebId)                                                     \
  REF1(RETAINAUTO, CRetainauto, rawebid, GetWebId, SetWebId)                                                      \
  REF1(TIMBERAUTO, CTimberauto, tawebid, GetWebId, SetWebId)                                                      \
  REF1(FOUNSECAUTO, CFounsecauto, fsawebid, GetWebId, SetWebId)                                                   \
  REF1(FOUNCOVAUTO, CFouncovauto, fcawebid, GetWebId, SetWebId)                                                   \
  REF1(INAREASET, CInareaset, iasareainid, GetAreaInqId, SetAreaInqId)                                            \
  REF1(OUTAREASET, COutareaset, oasareaoutid, GetAreaOutqId, SetAreaOutqId)                                       \
  REF1(GEOMETRY, CGeometry, gmobjid, GetGmobjId, SetGmobjId)                                                      \
  PLAIN(PPMARK, CPpMark)                                                                                          \
  PLAIN(ATTBOX, CAttBox)                                                                                          \
  PLAIN(ATTBOXVU, CAttBoxvu)                                                                                      \
  PLAIN(EXEC, CExec)                                                                                              \
  PLAIN(ROADCODE, CRoadcode)                                                                                      \
  PLAIN(ASPCODE, CAspcode)                                                                                        \
  REF1(EXECDIVIDE, CExecdivide, execid, GetExecId, SetExecId)                                                     \
  PLAIN(EXECREPORT, CExecreport)                                                                                  \
  REF1(LCARRY, CLcarry, lcarryexecid, GetExecId, SetExecId)                                                       \
  PLAIN(MANHOLECAPCODE, CManholecapcode)                                                                          \
  REF1(NODEUNIT, CNodeunit, nunode, GetNodeId, SetNodeId)                                                         \
  PLAIN(LAUNIT, CLaunit)                                                                                          \
  REF1(ATTUSER, CAttuser, aulaid, GetAboxId, SetAboxId)                                                           \
  REF1(VJOINT, CVjoint, vjrouteid, GetRouteId, SetRouteId)                                                        \
  PLAIN(VACUNIT, CVacunit)                                                                                        \
  PLAIN(SECVALVE, CSecvalve)                                                                                      \
  PLAIN(OHAUL, COhaul)                                                                                            \
  PLAIN(PUBLINE, CPubline)                                                                                        \
  PLAIN(GLLINE, CGlline)                                                                                          \
  DISPOSAL(USEDAREA, CUsedarea, ppdispotype)                                                                      \
  DISPOSAL(NOAREA, CNoarea, ppdispotype)                                                                          \
  DISPOSAL(DIVIDE, CDivide, ppdispotype)                                                                          \
  DISPOSAL(BORDER, CBorder, ppdispotype)

// ---- Declarations of the generated classes -------------------------------------------------

#define DW_RECORD_DECLARE_PLAIN(Kind, Cls)                                \
  class Cls : public CPipeObject {                                        \
    DW_RECORD_KIND_MEMBERS(Cls, Kind)                                     \
                                                                          \
   public:                                                                \
    explicit Cls(uint32_t id = 0) noexcept : CPipeObject(id) {}           \
    Cls(const Cls& other) = default;                                      \
  };

// The four types let a class keep its own signedness at each point: IdT for the constructor's id,
// MemberT for storage, GetT and SetT for the accessors. CAreaOutq stores uint32_t but returns
// int32_t, so a stored 4294967295 reads back as -1. The constructor fills the member directly, and
// so does the defaulted copy constructor for this member, so neither reports a change through
// SetReference. Set does: after SetRouteId(5), a second SetRouteId(5) finds the same value and
// returns without noting anything. Code added here that changes the reference must also use
// SetReference, or the indexes by reference would miss it.
#define DW_RECORD_DECLARE_REF1T(Kind, Cls, IdT, MemberT, GetT, SetT, attr, Get, Set)                         \
  class Cls : public CPipeObject {                                                                          \
    DW_RECORD_KIND_MEMBERS(Cls, Kind)                                                                       \
                                                                                                            \
   public:                                                                                                  \
    explicit Cls(IdT id = 0, MemberT reference = 0) noexcept                                                \
        : CPipeObject(static_cast<uint32_t>(id)), m_##attr(reference) {}                                    \
    Cls(const Cls& other) = default;                                                                        \
    GetT Get() const noexcept { return static_cast<GetT>(m_##attr); }                                      \
    void Set(SetT value) noexcept { dw::SetReference(this, m_##attr, static_cast<MemberT>(value)); }        \
    void Copy(const CPipeObject* source) override;                                                          \
                                                                                                            \
   protected:                                                                                               \
    std::wstring GetMainAttributeString() const override;                                                  \
                                                                                                            \
   private:                                                                                                 \
    MemberT m_##attr;                                                                                       \
  };

// Forwards to the typed form with all four types set to uint32_t, so the casts there change
// nothing and a row needs to give only the names. REF1(LATERAL, CLateral, larouteid, GetRouteId,
// SetRouteId) becomes a CLateral that holds m_larouteid and can be built as CLateral(12, 5), with
// id 12 and route 5. An edit to the typed form therefore reaches the classes of both shapes. A
// kind that needs a signed value at any point has to use a REF1T row instead. Both macros must
// still be defined when the table is expanded, because the forwarding happens only then.
#define DW_RECORD_DECLARE_REF1(Kind, Cls, attr, Get, Set) \
  DW_RECORD_DECLARE_REF1T(Kind, Cls, uint32_t, uint32_t, uint32_t, uint32_t, attr, Get, Set)

// Both references share one MemberT, and the getters return it unchanged; only the setters may
// take another type. CIntPos stores uint32_t and accepts int32_t, so SetObj1Id(-1) stores
// 4294967295 and GetObj1Id returns that number. The constructor takes the references in row order:
// CRoute(7, 3, 9) has id 7, webid 3 and connectid 9. Swapping the two groups of a row would still
// compile but would exchange the meaning of existing constructor calls. The setters work
// independently, so changing both values notes the record twice. The attribute names and accessor
// names within one row must differ, or the class would declare the same member twice.
#define DW_RECORD_DECLARE_REF2(Kind, Cls, MemberT, SetT, attr1, Get1, Set1, attr2, Get2, Set2)              \
  class Cls : public CPipeObject {                                                                          \
    DW_RECORD_KIND_MEMBERS(Cls, Kind)                                                                       \
                                                                                                            \
   public:                                                                                                  \
    explicit Cls(uint32_t id = 0, MemberT reference1 = 0, MemberT reference2 = 0) noexcept                  \
        : CPipeObject(id), m_##attr1(reference1), m_##attr2(reference2) {}                                  \
    Cls(const Cls& other) = default;                                                                        \
    MemberT Get1() const noexcept { return m_##attr1; }                                                     \
    void Set1(SetT value) noexcept { dw::SetReference(this, m_##attr1, static_cast<MemberT>(value)); }      \
    MemberT Get2() const noexcept { return m_##attr2; }                                                     \
    void Set2(SetT value) noexcept { dw::SetReference(this, m_##attr2, static_cast<MemberT>(value)); }      \
    void Copy(const CPipeObject* source) override;                                                          \
                                                                                                            \
   protected:                                                                                               \
    std::wstring GetMainAttributeString() const override;                                                  \
                                                                                                            \
   private:                                                                                                 \
    MemberT m_##attr1;                                                                                      \
    MemberT m_##attr2;                                                                                      \
  };

// The value lives in CDisposalPipeObject, so attr creates no member here, and all kinds of this
// shape are read through the same GetDisposalType: CWeb(4, 2) has id 4 and disposal type 2. Copy
// is not overridden, so the base version decides by the shared base and not by the exact class; a
// CUsedarea can thus take the type of a CDivide, whereas the reference shapes require the same
// class. The type is a plain value and not a reference, so SetDisposalType assigns it without
// noting a change. GetMainAttributeString is declared for each class because the name in the start
// tag depends on the row.
#define DW_RECORD_DECLARE_DISPOSAL(Kind, Cls, attr)                                      \
  class Cls : public CDisposalPipeObject {                                               \
    DW_RECORD_KIND_MEMBERS(Cls, Kind)                                                    \
                                                                                         \
   public:                                                                               \
    explicit Cls(uint32_t id = 0, int32_t disposalType = 0) noexcept                     \
        : CDisposalPipeObject(id, disposalType) {}                                       \
    Cls(const Cls& other) = default;                                                     \
                                                                                         \
   protected:                                                                            \
    std::wstring GetMainAttributeString() const override;                               \
  };

// Differs from the plain shape only in its base, which adds the multi area and a Copy that carries
// it over. The constructor takes just the id; the area starts at 0.0 through the base's member
// initializer and is set later with SetMultiArea. Because Copy is inherited, the area also passes
// between different kinds of this family, for example from a CQrriver to a CQrline. The defaulted
// copy constructor takes it as well. Changing a row from RUNOFF to PLAIN would still compile here,
// but the class would lose the area and its accessors, and code that reaches it through
// CQrMultiArea would no longer match.
#define DW_RECORD_DECLARE_RUNOFF(Kind, Cls)                                \
  class Cls : public CQrMultiArea {                                       \
    DW_RECORD_KIND_MEMBERS(Cls, Kind)                                     \
                                                                          \
   public:                                                                \
    explicit Cls(uint32_t id = 0) noexcept : CQrMultiArea(id) {}          \
    Cls(const Cls& other) = default;                                      \
  };

// Expands to nothing, because these classes are already complete through the headers included
// above, such as CSpan from span.h. The row stays in the table so that other expansions still meet
// the kind and its class name. The two parameters are needed although the body is empty, since
// each row passes two arguments. A class must come from one place only: giving a kind a generating
// shape while its header still declares the class is a redefinition, and marking a kind OWN
// without including such a header leaves its name undeclared for code that relies on this header.
#define DW_RECORD_DECLARE_OWN(Kind, Cls)

// The arguments are matched by position, so their order must follow the table's parameter list.
// Exchanging REF1 and REF1T fails at once because their rows have five and nine arguments, but
// PLAIN, RUNOFF and OWN all take two, so a mix-up there could give classes the wrong base or drop
// them without an error at this point. The expansion stands outside namespace dw because the
// record classes are global. It must come after the includes, which supply the complete base
// classes, and before the #undef lines, since the shape macros are looked up only while the table
// is being expanded.
DW_RECORD_CLASS_TABLE(DW_RECORD_DECLARE_PLAIN, DW_RECORD_DECLARE_REF1, DW_RECORD_DECLARE_REF1T,
                      DW_RECORD_DECLARE_REF2, DW_RECORD_DECLARE_DISPOSAL, DW_RECORD_DECLARE_RUNOFF,
                      DW_RECORD_DECLARE_OWN)

#undef DW_RECORD_DECLARE_PLAIN
#undef DW_RECORD_DECLARE_REF1T
#undef DW_RECORD_DECLARE_REF1
#undef DW_RECORD_DECLARE_REF2
#undef DW_RECORD_DECLARE_DISPOSAL
#undef DW_RECORD_DECLARE_RUNOFF
#undef DW_RECORD_DECLARE_OWN

// ---- Records by kind number -------------------------------------------------------------------

namespace dw {

// A new, empty record of the kind's class (id 0, references 0); null for a number without a
// record class (93 to 98, or not a kind).
std::unique_ptr<CPipeObject> CreateRecordOfType(int32_t type);
// The registered class name of the kind's record class ("CSpan"); null when it has none.
const char* RecordClassName(int32_t type);

}  // namespace dw
