#pragma once
// The 93 object kinds that a store keeps, one container each, as one table from which the store's
// containers, their accessors and the per-kind read and update families are generated.
//
// X(number, Kind, copy, original, set):
//   number    the kind number (objectdata::OBJECTTYPE); also the container's place in the store
//   Kind      the record class without its leading C (CManHole -> ManHole); the accessor is
//             Get<Kind>Db and the families are Get<Kind>Object, Get<Kind>ObjectOriginal and
//             Set<Kind>ObjectData
//   copy      1: the kind has Get<Kind>Object (an owned copy); 0: it has none
//   original  2: Get<Kind>ObjectOriginal with a non-const and a const overload; 1: the
//             non-const overload only; 0: none
//   set       1: the kind has Set<Kind>ObjectData; 0: it has none
//
// Which kinds have which family is part of the store's interface: the kinds without an update
// are catalogue and lookup kinds that the programs change in place or not at all.
#define DW_KEEPER_KINDS(X)         \
  X(0, Project, 1, 2, 1)           \
  X(1, Node, 1, 2, 1)              \
  X(2, Span, 1, 2, 1)              \
  X(3, Route, 1, 2, 1)             \
  X(4, Web, 1, 2, 1)               \
  X(5, ManHole, 1, 2, 1)           \
  X(6, Section, 1, 2, 1)           \
  X(7, Pipe, 1, 2, 1)              \
  X(8, Obox, 1, 2, 1)              \
  X(9, Cbox, 1, 2, 1)              \
  X(10, Ubox, 1, 2, 1)             \
  X(11, Egg, 1, 2, 1)              \
  X(12, AreaInq, 1, 2, 1)          \
  X(13, AreaOutq, 1, 2, 1)         \
  X(14, AreaSet, 1, 2, 1)          \
  X(15, DivideSpanRec, 1, 1, 1)    \
  X(16, FixInq, 1, 2, 1)           \
  X(17, IcpInq, 1, 2, 1)           \
  X(18, GlChange, 1, 2, 1)         \
  X(19, Inters, 1, 2, 0)           \
  X(20, IntPos, 1, 2, 1)           \
  X(21, Lateral, 1, 2, 1)          \
  X(22, MountInq, 1, 2, 1)         \
  X(23, SubSecRec, 1, 1, 1)        \
  X(24, SectGroup, 1, 2, 1)        \
  X(25, SectGroupRec, 1, 2, 1)     \
  X(26, RaitoSet, 1, 1, 0)         \
  X(27, Svperarea, 1, 1, 0)        \
  X(28, Svperpopula, 1, 1, 0)      \
  X(29, Svyokohama, 1, 1, 0)       \
  X(30, Qrrational, 1, 1, 0)       \
  X(31, Qrexperiment, 1, 1, 0)     \
  X(32, Qrmulti, 1, 1, 0)          \
  X(33, Qrmultidat, 1, 1, 0)       \
  X(34, Qrline, 1, 1, 0)           \
  X(35, Qrriver, 1, 1, 0)          \
  X(36, Areasupve, 1, 1, 0)        \
  X(37, Qrrivertime, 1, 1, 0)      \
  X(38, Combi, 1, 1, 0)            \
  X(39, Rural, 1, 1, 0)            \
  X(40, Areatset, 1, 1, 1)         \
  X(41, Outq, 1, 2, 1)             \
  X(42, Calcfig, 1, 2, 1)          \
  X(43, Drawfig, 1, 2, 1)          \
  X(44, Sheetfig, 1, 1, 1)         \
  X(45, Execution, 1, 2, 1)        \
  X(46, Retain, 1, 2, 1)           \
  X(47, Timber, 1, 2, 1)           \
  X(48, Foundation, 1, 2, 1)       \
  X(49, Profilearang, 1, 2, 1)     \
  X(50, Profilearea, 1, 2, 1)      \
  X(51, Profilelayout, 1, 2, 1)    \
  X(52, Drawformdat, 1, 2, 1)      \
  X(53, Drawpendat, 1, 2, 1)       \
  X(54, Drawfontdat, 1, 2, 1)      \
  X(55, Drawbeltdat, 1, 2, 1)      \
  X(56, Drawsecinfodat, 1, 2, 1)   \
  X(57, Drawindxfdat, 1, 2, 1)     \
  X(58, Drawintextdat, 1, 2, 1)    \
  X(59, Sheetarea, 1, 2, 1)        \
  X(60, Sheetarang, 1, 2, 1)       \
  X(61, Spdxfin, 1, 1, 1)          \
  X(62, Drawbelttx, 1, 2, 1)       \
  X(63, Retainauto, 1, 1, 1)       \
  X(64, Timberauto, 1, 1, 1)       \
  X(65, Founsecauto, 1, 1, 1)      \
  X(66, Founcovauto, 1, 1, 1)      \
  X(67, Inareaset, 1, 2, 1)        \
  X(68, Outareaset, 1, 2, 1)       \
  X(69, Geometry, 0, 0, 0)         \
  X(70, PpMark, 1, 0, 0)           \
  X(71, AttBox, 1, 1, 0)           \
  X(72, AttBoxvu, 1, 1, 0)         \
  X(73, Exec, 0, 1, 0)             \
  X(74, Roadcode, 0, 1, 0)         \
  X(75, Aspcode, 0, 1, 0)          \
  X(76, Execdivide, 0, 1, 0)       \
  X(77, Execreport, 0, 1, 0)       \
  X(78, Lcarry, 0, 1, 0)           \
  X(79, Manholecapcode, 0, 1, 0)   \
  X(80, Nodeunit, 1, 2, 1)         \
  X(81, Launit, 1, 2, 1)           \
  X(82, Attuser, 1, 1, 1)          \
  X(83, Vjoint, 1, 2, 1)           \
  X(84, Vacunit, 1, 2, 1)          \
  X(85, Secvalve, 1, 2, 1)         \
  X(86, Ohaul, 1, 2, 1)            \
  X(87, Publine, 0, 0, 0)          \
  X(88, Glline, 0, 0, 0)           \
  X(89, Usedarea, 0, 0, 0)         \
  X(90, Noarea, 0, 0, 0)           \
  X(91, Divide, 0, 0, 0)           \
  X(92, Border, 0, 0, 0)

// Creates of the kinds 0 to 68, grouped by their leading arguments.
// Kinds created from their attributes alone.
#define DW_KEEPER_CREATE_PLAIN(X)                                                                 \
  X(Project) X(Node) X(ManHole) X(Pipe) X(Obox) X(Cbox) X(Ubox) X(Egg) X(Inters) X(SectGroup)     \
  X(SectGroupRec) X(RaitoSet) X(Svperarea) X(Svperpopula) X(Svyokohama) X(Qrrational)            \
  X(Qrexperiment) X(Qrmulti) X(Qrmultidat) X(Qrline) X(Qrriver) X(Areasupve) X(Qrrivertime)       \
  X(Combi) X(Rural) X(Execution) X(Retain) X(Timber) X(Foundation) X(Profilearang) X(Sheetarang)

// The drawing-format kinds: created from their attributes alone, and also from an attribute map.
#define DW_KEEPER_CREATE_FORMAT(X) \
  X(Drawformdat) X(Drawpendat) X(Drawfontdat) X(Drawbeltdat) X(Drawsecinfodat) X(Drawindxfdat) X(Drawintextdat)

// Kinds that belong to one parent record, whose id comes first. AreaInq and AreaOutq also
// belong to a route but have companions and are written out by hand.
#define DW_KEEPER_CREATE_PARENT(X)                                                                 \
  X(AreaSet) X(DivideSpanRec) X(FixInq) X(IcpInq) X(GlChange) X(Lateral) X(MountInq) X(SubSecRec) \
  X(Areatset) X(Outq) X(Calcfig) X(Drawfig) X(Sheetfig) X(Profilearea) X(Profilelayout)           \
  X(Sheetarea) X(Spdxfin) X(Drawbelttx) X(Retainauto) X(Timberauto) X(Founsecauto) X(Founcovauto) \
  X(Inareaset) X(Outareaset)

// Creates of the later kinds (69 to 86); the plan-view lines and regions (87 to 92) are only
// read from files and have none.
#define DW_KEEPER_CREATE_LATER_PLAIN(X)                                                          \
  X(PpMark) X(AttBox) X(AttBoxvu) X(Exec) X(Roadcode) X(Aspcode) X(Execreport) X(Manholecapcode) \
  X(Launit) X(Vacunit) X(Secvalve) X(Ohaul)
// The parent of each: the object (Geometry), the work area (Execdivide, Lcarry), the node
// (Nodeunit), the house connection (Attuser) and the route (Vjoint).
#define DW_KEEPER_CREATE_LATER_PARENT(X) X(Geometry) X(Execdivide) X(Lcarry) X(Nodeunit) X(Attuser) X(Vjoint)
