#include "records/kinds/pipe_section.h"

CPipeSection::CPipeSection(const CPipeSection& other) : CPipeObject(other) {
  if (other.IsValidSpec()) m_pSpec = std::make_unique<tagSPEC>(*other.m_pSpec);
}

CPipeSection::~CPipeSection() = default;

const CPipeSection::tagSPEC& CPipeSection::GetSpec() const {
  // Before a load there is nothing to read; a blank dimension record is safer than none.
  static const tagSPEC blank;
  return m_pSpec ? *m_pSpec : blank;
}

void CPipeSection::Copy(const CPipeObject* source) {
  if (!source || source == this) return;
  CPipeObject::Copy(source);
  const auto* section = dynamic_cast<const CPipeSection*>(source);
  if (section && section->IsValidSpec()) {
    if (m_pSpec) {
      *m_pSpec = *section->m_pSpec;
    } else {
      m_pSpec = std::make_unique<tagSPEC>(*section->m_pSpec);
    }
  } else {
    m_pSpec.reset();
  }
}

bool CPipeSection::LoadSpec(bool reload) {
  if (!reload && IsValidSpec()) return true;
  if (!m_pSpec) m_pSpec = std::make_unique<tagSPEC>();
  tagSPEC& spec = *m_pSpec;
  if (!LoadSpec(spec)) return false;
  spec.outerWidth = spec.bottomWidth + 2.0 * spec.topThickness;
  spec.outerTopHeight = spec.height + spec.topThickness;
  spec.outerHeight = spec.outerTopHeight + spec.bottomThickness;
  return true;
}

bool CPipeSection::LoadShape(const ShapeAttributes& names, tagSPEC& spec) const {
  spec.ownerId = GetObjectId();
  if (spec.ownerId == 0) return false;
  spec.sectionKey = GetSubAttribute(names.sectionKey);
  spec.name = GetSubAttribute(names.name);
  spec.kindName = GetHxObjectName();
  auto read = [this](const wchar_t* name, double& field) {
    if (name) field = GetSubAttributeDouble(name, 0.0);
  };
  read(names.secondDiameter, spec.secondDiameter);
  read(names.topWidth, spec.topWidth);
  read(names.bottomWidth, spec.bottomWidth);
  read(names.height, spec.height);
  read(names.topThickness, spec.topThickness);
  read(names.bottomThickness, spec.bottomThickness);
  read(names.baseThickness, spec.baseThickness);
  return true;
}

bool CPipe::LoadSpec(tagSPEC& spec) {
  static constexpr ShapeAttributes kNames{L"pesectionkey", L"pename", L"pedia2",  L"pedia", L"pedia",
                                          L"pedia",        L"pethick", L"pethick", L"pebase"};
  return LoadShape(kNames, spec);
}

bool CEgg::LoadSpec(tagSPEC& spec) {
  static constexpr ShapeAttributes kNames{L"egsectionkey", L"egname", L"egdia2",  L"egdia", L"egdia",
                                          L"egdia",        L"egthick", L"egthick", L"egbase"};
  return LoadShape(kNames, spec);
}

bool CCbox::LoadSpec(tagSPEC& spec) {
  static constexpr ShapeAttributes kNames{L"cbsectionkey", L"cbname",   nullptr,  L"cbwidth", L"cbwidth",
                                          L"cbheight",     L"cbtthick", L"cbbthick", L"cbbase"};
  return LoadShape(kNames, spec);
}

bool CObox::LoadSpec(tagSPEC& spec) {
  static constexpr ShapeAttributes kNames{L"obsectionkey", L"obname",   nullptr, L"obtwidth", L"obbwidth",
                                          L"obheight",     L"obtthick", L"obbthick", L"obbase"};
  return LoadShape(kNames, spec);
}

bool CUbox::LoadSpec(tagSPEC& spec) {
  static constexpr ShapeAttributes kNames{L"ubsectionkey", L"ubname",   nullptr, L"ubtwidth", L"ubbwidth",
                                          L"ubheight",     L"ubtthick", L"ubbthick", L"ubbase"};
  return LoadShape(kNames, spec);
}
