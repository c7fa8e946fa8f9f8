#pragma once
// Auto string macro definitions: the leader texts of crossings, change points, house
// connections, inflows and outflows are generated from texts with placeholders ("[M:INTSHAPE]")
// and the decimals their values print with. One definition holds them for one object kind; the
// user keeps a named list of definitions per kind in the system setting file ("hxsys.ini").
//
// The file layout is a contract: the note resolvers of keeper/macros read the active definition
// of a kind straight from it. Per kind, with its prefix P ("Inters", "Glchange", ...):
//   [P + "Control"]     "ActiveNoteEx" (1-based active definition), "NoteExMax" (count)
//   [P + "NotesEx" + n] one definition, n = 1..NoteExMax, keys in the order the writers use
//   [P + "DefaultNote"] the user's default for a new definition (read, never written)
// Texts read back up to kMaxMacroUnits; a missing key reads as an empty text or 0 digits, never
// the built-in default. Nothing is escaped: the profile writer itself refuses line breaks and
// NULs, so a definition can never write keys or sections other than its own.
//
// Definitions are plain values; the groups keep the item count their class gives them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/runtime_class.h"

namespace dw::macros {
// The longest text a definition reads, in UTF-16 code units (the resolvers read 255).
inline constexpr std::size_t kMaxMacroUnits = 4095;
}  // namespace dw::macros

// One placeholder text and its decimals, with the keys they are stored under.
class CAutostringMacroItem : public dw::CObject {
  DW_DECLARE_DYNCREATE(CAutostringMacroItem)

 public:
  CAutostringMacroItem() = default;
  CAutostringMacroItem(const CAutostringMacroItem&) = default;
  CAutostringMacroItem& operator=(const CAutostringMacroItem&) = default;
  bool operator==(const CAutostringMacroItem& other) const;

  virtual void Clear();
  virtual void Copy(const CAutostringMacroItem& source);

  std::wstring m_strMacroKey;
  std::wstring m_strFigKey;
  std::wstring m_strMacro;
  int32_t m_nFig = 0;
  int32_t m_nReserved = 0;
};

// An ordered list of items whose count is fixed by the heir that made it.
class CAutostringMacroGroup : public dw::CObject {
  DW_DECLARE_DYNCREATE(CAutostringMacroGroup)

 public:
  CAutostringMacroGroup() = default;
  bool operator==(const CAutostringMacroGroup& other) const { return m_items == other.m_items; }

  virtual void Clear();
  // Item i from the source's item i; std::invalid_argument when the source has fewer items.
  virtual void Copy(const CAutostringMacroGroup& source);
  // Each item's text (cut to kMaxMacroUnits) and digits; true.
  virtual bool ReadProfile(const std::wstring& path, const std::wstring& section);
  // Each item's text, then its digits as "%d"; false at the first failed write.
  virtual bool WriteProfile(const std::wstring& path, const std::wstring& section) const;

  int32_t GetCount() const { return static_cast<int32_t>(m_items.size()); }
  // std::invalid_argument for an index outside the group.
  CAutostringMacroItem& Item(int32_t index);
  const CAutostringMacroItem& Item(int32_t index) const;
  // Sets item i's keys and values.
  void Set(int32_t index, const std::wstring& macroKey, const std::wstring& figKey, const std::wstring& macro,
           int32_t fig);

  std::vector<CAutostringMacroItem> m_items;

 protected:
  explicit CAutostringMacroGroup(int32_t count) : m_items(static_cast<std::size_t>(count)) {}
};

#define DW_AUTOSTRING_GROUP(name, count)                   \
  class name : public CAutostringMacroGroup {              \
    DW_DECLARE_DYNCREATE(name)                             \
                                                           \
   public:                                                 \
    name() : CAutostringMacroGroup(count) {}               \
  };
DW_AUTOSTRING_GROUP(CAutostringMacroIntersItem, 7)
DW_AUTOSTRING_GROUP(CAutostringMacroGlchangeItem, 3)
DW_AUTOSTRING_GROUP(CAutostringMacroLateralItem, 1)
DW_AUTOSTRING_GROUP(CAutostringMacroInqItem, 1)
DW_AUTOSTRING_GROUP(CAutostringMacroOutqItem, 1)
#undef DW_AUTOSTRING_GROUP

// The base of one definition.
class CAutostring : public dw::CObject {
  DW_DECLARE_DYNCREATE(CAutostring)

 public:
  CAutostring() = default;
  ~CAutostring() override = default;

  // The base empties the name and clears the marks; each heir then fills its built-in defaults
  // from the string table in the interface language.
  virtual void SetDefault();
  // The base's four fields; an heir also copies its own from a definition of its class
  // (std::invalid_argument for another class).
  virtual void Copy(const CAutostring& source);
  // A new definition of the same class holding the same values.
  virtual std::unique_ptr<CAutostring> Clone() const;
  // The heir's ReadProfile / WriteProfile, for code that holds definitions of any kind.
  virtual bool ReadSection(const std::wstring& path, const std::wstring& section);
  virtual bool WriteSection(const std::wstring& path, const std::wstring& section) const;
  // Every field equal (the ini keys included).
  virtual bool Equals(const CAutostring& other) const;

  int32_t m_nKind = 0;
  std::wstring m_strName;
  bool m_bDeleted = false;
  int32_t m_nReserved = 0;

 protected:
  CAutostring(const CAutostring&) = default;
  CAutostring& operator=(const CAutostring&) = default;
  bool BaseEquals(const CAutostring& other) const;
  void CopyBase(const CAutostring& source);
};

// Kind 1: an underground facility crossing a pipe. Item t of every group is facility type t
// (water supply, storm, sanitary, channel, gas, electric, phone).
class CAutostringInters : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringInters)

 public:
  CAutostringInters();
  CAutostringInters(const CAutostringInters& other);
  CAutostringInters& operator=(const CAutostringInters& other);
  void SetDefault() override;
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  // The main texts with only item 0's digits under the one key "IntDistFig".
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroIntersItem m_grpType, m_grpLevel0, m_grpLevel1, m_grpShape0, m_grpShape1, m_grpShape2, m_grpShape3;
  std::wstring m_strShapeXText;

 private:
  void SetKeys();
};

// Kind 2: a ground-level change point; item t is type t (planned, existing, both).
class CAutostringGlchange : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringGlchange)

 public:
  CAutostringGlchange();
  CAutostringGlchange(const CAutostringGlchange& other);
  CAutostringGlchange& operator=(const CAutostringGlchange& other);
  void SetDefault() override;
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  // The main texts with only item 0's digits under the one key "GlDistFig".
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroGlchangeItem m_grpType, m_grpLevel0, m_grpLevel1;

 private:
  void SetKeys();
};

// Kind 3: a house connection.
class CAutostringLateral : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringLateral)

 public:
  CAutostringLateral();
  CAutostringLateral(const CAutostringLateral& other);
  CAutostringLateral& operator=(const CAutostringLateral& other);
  void SetDefault() override;
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  // True once the groups are written, whatever the last key's write gives.
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroLateralItem m_grpMain, m_grpLevel0, m_grpLevel1, m_grpLevel2;
  int32_t m_nShapeFig = 0;

 private:
  void SetKeys();
};

// Kind 4: an out-of-area inflow.
class CAutostringAreainq : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringAreainq)

 public:
  CAutostringAreainq();
  CAutostringAreainq(const CAutostringAreainq& other);
  CAutostringAreainq& operator=(const CAutostringAreainq& other);
  void SetDefault() override;
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  // The result is the last key's ("ShapeXText"); the digit keys' results are not looked at.
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroInqItem m_grpMain;
  int32_t m_nInvFig = 0, m_nTimeFig = 0, m_nLengFig = 0, m_nShapeFig = 0;
  std::wstring m_strShapeXText;

 private:
  void SetKeys();
};

// Kind 5: a fixed-quantity inflow.
class CAutostringFixinq : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringFixinq)

 public:
  CAutostringFixinq();
  CAutostringFixinq(const CAutostringFixinq& other);
  CAutostringFixinq& operator=(const CAutostringFixinq& other);
  void SetDefault() override;
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroInqItem m_grpMain;
  int32_t m_nInvFig = 0, m_nShapeFig = 0;
  std::wstring m_strShapeXText;

 private:
  void SetKeys();
};

// Kind 6: an inflow from a mountain catchment.
class CAutostringMountinq : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringMountinq)

 public:
  CAutostringMountinq();
  CAutostringMountinq(const CAutostringMountinq& other);
  CAutostringMountinq& operator=(const CAutostringMountinq& other);
  void SetDefault() override;
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroInqItem m_grpMain;
  int32_t m_nLengFig = 0, m_nSlantFig = 0, m_nRratioFig = 0, m_nLratioFig = 0;

 private:
  void SetKeys();
};

// Kinds 7 (fixed outflow) and 8 (regional outflow): both use the outflow keys ("OutqMacro"...);
// the kind decides the built-in defaults.
class CAutostringOutq : public CAutostring {
  DW_DECLARE_DYNCREATE(CAutostringOutq)

 public:
  static constexpr int32_t kFixedOutflow = 7;
  static constexpr int32_t kRegionalOutflow = 8;

  CAutostringOutq();
  CAutostringOutq(const CAutostringOutq& other);
  CAutostringOutq& operator=(const CAutostringOutq& other);
  // The defaults of the definition's own kind.
  void SetDefault() override;
  // Kind 8 the regional-outflow defaults, any other value the fixed-outflow ones.
  void SetDefault(int32_t kind);
  void Copy(const CAutostring& source) override;
  std::unique_ptr<CAutostring> Clone() const override;
  bool Equals(const CAutostring& other) const override;
  bool ReadProfile(const std::wstring& path, const std::wstring& section);
  bool WriteProfile(const std::wstring& path, const std::wstring& section) const;
  bool ReadSection(const std::wstring& path, const std::wstring& section) override { return ReadProfile(path, section); }
  bool WriteSection(const std::wstring& path, const std::wstring& section) const override {
    return WriteProfile(path, section);
  }

  CAutostringMacroOutqItem m_grpMain;
  int32_t m_nInvFig = 0, m_nShapeFig = 0;
  std::wstring m_strShapeXText;

 private:
  void SetKeys();
};
