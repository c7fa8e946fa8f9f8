#include "base/app/xrp_info_cu.h"

#include <functional>
#include <utility>

#include "base/registry/reg_value.h"
#include "platform/registry/registry.h"
#include "base/text/format.h"

DW_IMPLEMENT_DYNCREATE(CXrpInfoCU, CXrpInfo)

namespace reg = dw::platform::registry;

namespace {

constexpr const wchar_t* kReleaseTags[CXrpInfoCU::kReleaseNum] = {L"r15", L"r16", L"r17", L"r18",
                                                                   L"r19", L"r20", L"r21", L"r22"};

// Item states after Init, item 1 first: what the add-on draws by default.
constexpr int32_t kDefaultItemStates[CXrpInfoCU::kItemStateNum] = {
    1,                                      // 1
    0, 0, 0, 0, 0, 0, 0, 0, 0,              // 2 to 10
    2, 2,                                   // 11, 12
    0,                                      // 13
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,        // 14 to 24
    0, 0,                                   // 25, 26
    2, 2, 2, 2,                             // 27 to 30
    1, 1,                                   // 31, 32
    2, 2, 2, 2, 2,                          // 33 to 37
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 38 to 51
    1, 1,                                   // 52, 53
    0,                                      // 54
    1, 1, 1, 1, 1, 1, 1, 1, 1,              // 55 to 63
};

constexpr uint32_t kWhite = 0xFFFFFF;
// Every real is offered to the loader that keeps absent values with this many decimals.
constexpr int32_t kKeepDecimals = 15;

wchar_t FoldAsciiCu(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool EqualNoCase(const wchar_t* a, const wchar_t* b) {
  for (; *a && *b; ++a, ++b) {
    if (FoldAsciiCu(*a) != FoldAsciiCu(*b)) return false;
  }
  return *a == *b;
}

bool InRange(int32_t index, int32_t count) { return index >= 0 && index < count; }

}  // namespace

// One value of the settings key and the field that holds it.
struct CXrpInfoCU::Field {
  enum class Kind { Text, Folder, Int, Colour, Real };

  std::wstring name;
  Kind kind = Kind::Text;
  std::function<void*(CXrpInfoCU&)> at;
  int32_t decimals = 13;     // reals as they are written
  bool onlyWhenSet = false;  // texts written only when not empty
  int32_t group = 0;         // reals that LoadData takes over together (0: alone)
  bool keptByCopy = true;    // the installed version is the only field Copy leaves alone
};

const std::vector<CXrpInfoCU::Field>& CXrpInfoCU::Fields() {
  static const std::vector<Field> fields = [] {
    using K = Field::Kind;
    std::vector<Field> f;
    auto member = [](auto m) { return [m](CXrpInfoCU& o) -> void* { return &(o.*m); }; };
    auto element = [](auto m, size_t i) { return [m, i](CXrpInfoCU& o) -> void* { return &(o.*m)[i]; }; };
    auto add = [&f](std::wstring name, K kind, std::function<void*(CXrpInfoCU&)> at) -> Field& {
      Field& field = f.emplace_back();
      field.name = std::move(name);
      field.kind = kind;
      field.at = std::move(at);
      return field;
    };
    auto numbered = [](const wchar_t* stem, size_t i) { return dw::FormatW(L"%ls%02d", stem, static_cast<int>(i + 1)); };

    add(L"mru", K::Text, member(&CXrpInfoCU::m_strMru));
    add(L"p3_path", K::Folder, member(&CXrpInfoCU::m_strInstallFolder));
    add(L"install_ver", K::Int, member(&CXrpInfoCU::m_nInstallVer)).keptByCopy = false;
    for (size_t i = 0; i < kReleaseNum; ++i) {
      add(dw::FormatW(L"bin folder R%d", static_cast<int>(15 + i)), K::Folder, element(&CXrpInfoCU::m_strBinFolder, i));
    }
    add(L"user folder", K::Folder, member(&CXrpInfoCU::m_strUserFolder));
    add(L"document folder", K::Folder, member(&CXrpInfoCU::m_strUserDocFolder));
    add(L"support_path", K::Folder, member(&CXrpInfoCU::m_strSupportFolder));
    add(L"vectorfontidx", K::Text, member(&CXrpInfoCU::m_strVectorFontIndexFile));
    add(L"vectorfontdata", K::Text, member(&CXrpInfoCU::m_strVectorFontDataFile));
    add(L"defpath", K::Text, member(&CXrpInfoCU::m_strDefaultFile));
    add(L"projectpath", K::Text, member(&CXrpInfoCU::m_strProjectDefaultFile));
    add(L"attboxpath", K::Text, member(&CXrpInfoCU::m_strAttboxFile));
    add(L"ppmarkpath", K::Text, member(&CXrpInfoCU::m_strPpmarkFile));
    add(L"reg_section_l_path", K::Text, member(&CXrpInfoCU::m_strSectionMarkLeftFile));
    add(L"reg_section_r_path", K::Text, member(&CXrpInfoCU::m_strSectionMarkRightFile));
    add(L"xrpcomdefpath", K::Text, member(&CXrpInfoCU::m_strComdefFile));
    add(L"acad", K::Text, member(&CXrpInfoCU::m_strRavidViewer)).onlyWhenSet = true;
    add(L"excel", K::Text, member(&CXrpInfoCU::m_strExcel));
    add(L"xmldump_path", K::Text, member(&CXrpInfoCU::m_strXmlDumpFile));
    add(L"movecursor", K::Int, member(&CXrpInfoCU::m_nMoveCursorMode));
    add(L"minimumslant", K::Real, member(&CXrpInfoCU::m_dMinSlant)).decimals = 15;
    add(L"minimumloss", K::Real, member(&CXrpInfoCU::m_dMinLoss)).decimals = 15;
    add(L"maximumloss", K::Real, member(&CXrpInfoCU::m_dMaxLoss)).decimals = 15;
    add(L"gui_order", K::Int, member(&CXrpInfoCU::m_nGuiOrder));
    add(L"reg_create_order_area", K::Int, member(&CXrpInfoCU::m_nAreaOrder));
    add(L"reg_create_order_dist", K::Int, member(&CXrpInfoCU::m_nDistOrder));
    add(L"reg_create_order_height", K::Int, member(&CXrpInfoCU::m_nHeightOrder));
    add(L"reg_profileintlen", K::Real, member(&CXrpInfoCU::m_dProfileIntLeng)).decimals = 15;
    add(L"judanheimen gaibu", K::Int, member(&CXrpInfoCU::m_nHeimenGaibu));
    add(L"judanheimen folder", K::Folder, member(&CXrpInfoCU::m_strHeimenFolder));
    add(L"judanheimen basefile", K::Text, member(&CXrpInfoCU::m_strHeimenBasefile));
    add(L"judanheimen naibu", K::Int, member(&CXrpInfoCU::m_nHeimenNaibu));
    const wchar_t* insPos[] = {L"judanheimen x", L"judanheimen y", L"judanheimen z"};
    for (size_t i = 0; i < 3; ++i) add(insPos[i], K::Real, element(&CXrpInfoCU::m_dHeimenInsPos, i)).group = 1;
    add(L"judanheimen drawheimen", K::Int, member(&CXrpInfoCU::m_nHeimenDrawHeimen));
    const wchar_t* margins[] = {L"judanheimen margin top", L"judanheimen margin bottom", L"judanheimen margin right",
                                L"judanheimen margin left"};
    for (size_t i = 0; i < 4; ++i) add(margins[i], K::Real, element(&CXrpInfoCU::m_dHeimenMargin, i)).group = 2;
    const wchar_t* minSize[] = {L"judanheimen min width", L"judanheimen min height"};
    for (size_t i = 0; i < 2; ++i) add(minSize[i], K::Real, element(&CXrpInfoCU::m_dHeimenMinSize, i)).group = 3;
    add(L"judanheimen layer mode", K::Int, member(&CXrpInfoCU::m_nHeimenLayerMode));
    add(L"judanheimen arrange mode", K::Int, member(&CXrpInfoCU::m_nHeimenArrange));
    add(L"judanheimen layer prefix", K::Text, member(&CXrpInfoCU::m_strHeimenPrefix));
    add(L"judanheimen layer postfix", K::Text, member(&CXrpInfoCU::m_strHeimenPostfix));
    for (size_t i = 0; i < kItemStateNum; ++i) {
      add(numbered(L"judanheimen state", i), K::Int, element(&CXrpInfoCU::m_nHeimenItemState, i));
    }
    for (size_t i = 0; i < kLayerNum; ++i) {
      add(numbered(L"judanheimen layer", i), K::Text, element(&CXrpInfoCU::m_strHeimenLayerName, i));
      add(numbered(L"judanheimen color", i), K::Colour, element(&CXrpInfoCU::m_nHeimenColor, i));
      add(numbered(L"judanheimen lineweight", i), K::Int, element(&CXrpInfoCU::m_nHeimenLineweight, i));
    }
    add(L"gltext layer", K::Text, member(&CXrpInfoCU::m_strGlTextLayer));
    add(L"gltext target", K::Int, member(&CXrpInfoCU::m_nGlTarget));
    add(L"gltext area", K::Real, member(&CXrpInfoCU::m_dGlSeekArea));
    add(L"gltext mark", K::Int, member(&CXrpInfoCU::m_nGlMark));
    add(L"gltext delfr", K::Text, member(&CXrpInfoCU::m_strGlDelLeft));
    add(L"gltext delbk", K::Text, member(&CXrpInfoCU::m_strGlDelRight));
    add(L"laex box type", K::Int, member(&CXrpInfoCU::m_nTakBoxType));
    add(L"laex box size rad", K::Real, member(&CXrpInfoCU::m_dTakBoxRad));
    add(L"laex box size hi", K::Real, member(&CXrpInfoCU::m_dTakBoxHeight));
    add(L"laex box size wid", K::Real, member(&CXrpInfoCU::m_dTakBoxWidth));
    add(L"laex pipe wid", K::Real, member(&CXrpInfoCU::m_dTakPipePenWidth));
    add(L"laex pipe color", K::Int, member(&CXrpInfoCU::m_nTakPipePenColor));
    add(L"laex box wid", K::Real, member(&CXrpInfoCU::m_dTakBoxPenWidth));
    add(L"laex box color", K::Int, member(&CXrpInfoCU::m_nTakBoxPenColor));
    add(L"exstyle pipe att flg", K::Int, member(&CXrpInfoCU::m_nExsPipeLeaderFlg));
    for (size_t i = 0; i < kLeaderSecNum; ++i) {
      add(numbered(L"exstyle no leader sec", i), K::Text, element(&CXrpInfoCU::m_strExsLeaderSec, i));
    }
    add(L"exstyle box size flg", K::Int, member(&CXrpInfoCU::m_nExsBoxSizeFlg));
    add(L"exstyle box size 2dan flg", K::Int, member(&CXrpInfoCU::m_nExsBoxSize2danFlg));
    add(L"exstyle box size 2dan word", K::Text, member(&CXrpInfoCU::m_strExsBoxSize2danWord));
    add(L"drainwright calc mode", K::Int, member(&CXrpInfoCU::m_nHxCalcMode));
    add(L"drainwright calc path", K::Text, member(&CXrpInfoCU::m_strHxCalcPath));
    add(L"drainwright exe path", K::Text, member(&CXrpInfoCU::m_strHxExePath)).onlyWhenSet = true;
    add(L"swmm tool path", K::Text, member(&CXrpInfoCU::m_strSwmmToolPath));
    return f;
  }();
  return fields;
}

CXrpInfoCU::CXrpInfoCU() { Init(nullptr); }

CXrpInfoCU::CXrpInfoCU(bool initialise) {
  if (initialise) Init(nullptr);
}

void CXrpInfoCU::Init(const wchar_t* folder) {
  CXrpInfo::Init(folder);
  SetInstallFolder(folder ? folder : DwbaseParentFolder().c_str());
  m_nInstallVer = 0;
  m_strUserFolder = m_strInstallFolder;
  UpdateFiles();

  m_strExcel = L"excel.exe";
  m_nMoveCursorMode = 0;
  m_dMinSlant = 0.0;
  m_dMinLoss = 0.0;
  m_dMaxLoss = 0.0;
  m_nGuiOrder = 4;
  m_nAreaOrder = 2;
  m_nDistOrder = 2;
  m_nHeightOrder = 2;
  m_dProfileIntLeng = 10.0;
  m_nHeimenGaibu = 1;
  m_strHeimenBasefile = L"ravid";
  m_nHeimenNaibu = 1;
  m_dHeimenInsPos = {0.0, 0.0, 0.0};
  m_nHeimenDrawHeimen = 1;
  m_dHeimenMargin = {5.0, 5.0, 5.0, 5.0};
  m_dHeimenMinSize = {10.0, 10.0};
  m_nHeimenLayerMode = 0;
  m_nHeimenArrange = 0;
  m_strHeimenPrefix = L"RAVID_";
  m_strHeimenPostfix.clear();
  for (int32_t i = 0; i < kItemStateNum; ++i) m_nHeimenItemState[i] = kDefaultItemStates[i];
  for (int32_t i = 0; i < kLayerNum; ++i) {
    m_strHeimenLayerName[i] = dw::FormatW(L"%d", i + 1);
    m_nHeimenColor[i] = kWhite;
    m_nHeimenLineweight[i] = 0;
  }
  m_strGlTextLayer = L"0";
  m_nGlTarget = 2;
  m_dGlSeekArea = 5.0;
  m_nGlMark = 1;
  m_strGlDelLeft.clear();
  m_strGlDelRight.clear();
  m_nTakBoxType = 0;
  m_dTakBoxRad = 0.0;
  m_dTakBoxHeight = 0.0;
  m_dTakBoxWidth = 0.0;
  m_dTakPipePenWidth = 0.0;
  m_nTakPipePenColor = 7;
  m_dTakBoxPenWidth = 0.0;
  m_nTakBoxPenColor = 7;
  m_nExsPipeLeaderFlg = 0;
  for (auto& name : m_strExsLeaderSec) name.clear();
  m_nExsBoxSizeFlg = 0;
  m_nExsBoxSize2danFlg = 0;
  m_strExsBoxSize2danWord.clear();
  m_strMru.clear();
  m_nHxCalcMode = 0;
}

void CXrpInfoCU::UpdateFiles() {
  const std::wstring& install = m_strInstallFolder;
  const std::wstring& user = m_strUserFolder;
  m_strUserDocFolder = StripTrailingSeparators(JoinPath(user, L"USERS"));
  m_strSupportFolder = StripTrailingSeparators(JoinPath(user, L"Support"));
  for (int32_t i = 0; i < kReleaseNum; ++i) {
    m_strBinFolder[i] = StripTrailingSeparators(JoinPath(install, std::wstring(L"bin_") + kReleaseTags[i]));
  }
  const std::wstring& support = m_strSupportFolder;
  m_strVectorFontIndexFile = JoinPath(support, L"index.vp");
  m_strVectorFontDataFile = JoinPath(support, L"data.vp");
  m_strDefaultFile = JoinPath(support, L"zudata_default.txt");
  m_strProjectDefaultFile = JoinPath(support, L"projectdef.txt");
  m_strAttboxFile = JoinPath(support, L"zudata_attbox.txt");
  m_strPpmarkFile = JoinPath(support, L"zudata_ppmark.txt");
  m_strSectionMarkLeftFile = JoinPath(support, L"SectionMarkLeft.dwg");
  m_strSectionMarkRightFile = JoinPath(support, L"SectionMarkRight.dwg");
  m_strComdefFile = JoinPath(support, L"xrpcomdef.ini");
  m_strXmlDumpFile = JoinPath(m_strUserDocFolder, L"TEST.XML");
  m_strHeimenFolder = StripTrailingSeparators(support);
  m_strHxCalcPath = m_strUserDocFolder;
  m_strSwmmToolPath = JoinPath(support, L"xr_swmmtool.xls");
}

void CXrpInfoCU::Copy(const CXrpInfo* source) {
  if (!source || source == this) return;
  CXrpInfo::Copy(source);
  const auto* user = dynamic_cast<const CXrpInfoCU*>(source);
  if (!user) return;
  auto& from = const_cast<CXrpInfoCU&>(*user);  // read only: Field::at hands out one pointer type
  using K = Field::Kind;
  for (const Field& field : Fields()) {
    if (!field.keptByCopy) continue;
    void* to = field.at(*this);
    const void* src = field.at(from);
    switch (field.kind) {
      case K::Text: *static_cast<std::wstring*>(to) = *static_cast<const std::wstring*>(src); break;
      case K::Folder: *static_cast<std::wstring*>(to) = StripTrailingSeparators(*static_cast<const std::wstring*>(src)); break;
      case K::Int: *static_cast<int32_t*>(to) = *static_cast<const int32_t*>(src); break;
      case K::Colour: *static_cast<uint32_t*>(to) = *static_cast<const uint32_t*>(src); break;
      case K::Real: *static_cast<double*>(to) = *static_cast<const double*>(src); break;
    }
  }
}

bool CXrpInfoCU::LoadData(HKEY key) {
  using K = Field::Kind;
  // Reals of a group wait here until the whole group was read.
  std::vector<std::pair<double*, double>> pending;
  int32_t pendingGroup = 0;
  auto takeOver = [&pending] {
    for (auto& [field, value] : pending) *field = value;
    pending.clear();
  };
  for (const Field& field : Fields()) {
    if (field.group != pendingGroup) {
      takeOver();
      pendingGroup = field.group;
    }
    const wchar_t* name = field.name.c_str();
    void* to = field.at(*this);
    switch (field.kind) {
      case K::Text:
        if (!zun_get_reg_string2(key, name, *static_cast<std::wstring*>(to))) return false;
        break;
      case K::Folder: {
        std::wstring text;
        if (!zun_get_reg_string2(key, name, text)) return false;
        *static_cast<std::wstring*>(to) = StripTrailingSeparators(text);
        break;
      }
      case K::Int:
        if (!zun_get_reg_int2(key, name, *static_cast<int32_t*>(to))) return false;
        break;
      case K::Colour: {
        int32_t value = 0;
        if (!zun_get_reg_int2(key, name, value)) return false;
        *static_cast<uint32_t*>(to) = static_cast<uint32_t>(value);
        break;
      }
      case K::Real: {
        double value = 0.0;
        if (!zun_get_reg_double2(key, name, value)) return false;
        if (field.group != 0) {
          pending.emplace_back(static_cast<double*>(to), value);
        } else {
          *static_cast<double*>(to) = value;
        }
        break;
      }
    }
  }
  takeOver();
  return true;
}

bool CXrpInfoCU::LoadData() {
  HKEY key = OpenRegKey(HKEY_CURRENT_USER);
  if (!key) return false;
  const bool ok = LoadData(key);
  reg::CloseKey(key);
  return ok;
}

void CXrpInfoCU::LoadDataUseDefault(HKEY key) {
  using K = Field::Kind;
  for (const Field& field : Fields()) {
    const wchar_t* name = field.name.c_str();
    void* to = field.at(*this);
    switch (field.kind) {
      case K::Text: {
        auto& text = *static_cast<std::wstring*>(to);
        text = zun_get_reg_string(key, name, text.c_str());
        break;
      }
      case K::Folder: {
        auto& text = *static_cast<std::wstring*>(to);
        text = StripTrailingSeparators(zun_get_reg_string(key, name, text.c_str()));
        break;
      }
      case K::Int: zun_get_reg_int2(key, name, *static_cast<int32_t*>(to)); break;
      case K::Colour: {
        int32_t value = 0;
        if (zun_get_reg_int2(key, name, value)) *static_cast<uint32_t*>(to) = static_cast<uint32_t>(value);
        break;
      }
      case K::Real: {
        auto& value = *static_cast<double*>(to);
        value = zun_get_reg_double(key, name, value, kKeepDecimals);
        break;
      }
    }
  }
}

void CXrpInfoCU::LoadDataUseDefault() {
  HKEY key = OpenRegKey(HKEY_CURRENT_USER);
  if (!key) return;
  LoadDataUseDefault(key);
  reg::CloseKey(key);
}

void CXrpInfoCU::SaveData(HKEY key) const {
  using K = Field::Kind;
  auto& self = const_cast<CXrpInfoCU&>(*this);  // read only: Field::at hands out one pointer type
  // Every value in one write of the settings file, not one locked read and write each.
  dw::platform::registry::WriteBatch batch;
  for (const Field& field : Fields()) {
    const wchar_t* name = field.name.c_str();
    const void* from = field.at(self);
    switch (field.kind) {
      case K::Text:
      case K::Folder: {
        const auto& text = *static_cast<const std::wstring*>(from);
        if (field.onlyWhenSet && text.empty()) break;
        zun_write_reg_string(key, name, text.c_str());
        break;
      }
      case K::Int: zun_write_reg_int(key, name, *static_cast<const int32_t*>(from)); break;
      case K::Colour: zun_write_reg_int(key, name, static_cast<int32_t>(*static_cast<const uint32_t*>(from))); break;
      case K::Real: zun_write_reg_double(key, name, *static_cast<const double*>(from), field.decimals); break;
    }
  }
}

void CXrpInfoCU::SaveData() const {
  // An ordinary key: a key made only for the session would lose the person's settings at exit.
  HKEY key = CreateRegKey(HKEY_CURRENT_USER);
  if (!key) return;
  SaveData(key);
  reg::CloseKey(key);
}

void CXrpInfoCU::SetInstallFolder(const wchar_t* folder) { m_strInstallFolder = StripTrailingSeparators(Text(folder)); }

int32_t CXrpInfoCU::ReleaseSlot(const wchar_t* release) {
  if (!release) return 0;
  for (int32_t i = 1; i < kReleaseNum; ++i) {
    if (EqualNoCase(release, kReleaseTags[i])) return i;
  }
  return 0;
}

std::wstring CXrpInfoCU::GetBinFolder(const wchar_t* release) const { return m_strBinFolder[ReleaseSlot(release)]; }

void CXrpInfoCU::SetBinFolder(const wchar_t* release, const wchar_t* folder) {
  m_strBinFolder[ReleaseSlot(release)] = StripTrailingSeparators(Text(folder));
}

void CXrpInfoCU::SetUserFolder(const wchar_t* folder) { m_strUserFolder = StripTrailingSeparators(Text(folder)); }
void CXrpInfoCU::SetUserDocFolder(const wchar_t* folder) { m_strUserDocFolder = StripTrailingSeparators(Text(folder)); }
void CXrpInfoCU::SetSupportFolder(const wchar_t* folder) { m_strSupportFolder = StripTrailingSeparators(Text(folder)); }
void CXrpInfoCU::SetRavidHeimenFolder(const wchar_t* folder) { m_strHeimenFolder = StripTrailingSeparators(Text(folder)); }

void CXrpInfoCU::GetRavidHeimenInsPos(double* x, double* y, double* z) const {
  if (x) *x = m_dHeimenInsPos[0];
  if (y) *y = m_dHeimenInsPos[1];
  if (z) *z = m_dHeimenInsPos[2];
}

void CXrpInfoCU::SetRavidHeimenInsPos(double x, double y, double z) { m_dHeimenInsPos = {x, y, z}; }

void CXrpInfoCU::SetRavidHeimenInsPos(int32_t index, double value) {
  if (InRange(index, 3)) m_dHeimenInsPos[index] = value;
}

void CXrpInfoCU::GetRavidHeimenMargin(double* top, double* bottom, double* right, double* left) const {
  if (top) *top = m_dHeimenMargin[0];
  if (bottom) *bottom = m_dHeimenMargin[1];
  if (right) *right = m_dHeimenMargin[2];
  if (left) *left = m_dHeimenMargin[3];
}

void CXrpInfoCU::SetRavidHeimenMargin(double top, double bottom, double right, double left) {
  m_dHeimenMargin = {top, bottom, right, left};
}

void CXrpInfoCU::GetRavidHeimenMinSize(double* width, double* height) const {
  if (width) *width = m_dHeimenMinSize[0];
  if (height) *height = m_dHeimenMinSize[1];
}

void CXrpInfoCU::SetRavidHeimenMinSize(double width, double height) { m_dHeimenMinSize = {width, height}; }

int32_t CXrpInfoCU::GetRavidHeimenItemState(int32_t index) const {
  return InRange(index, kItemStateNum) ? m_nHeimenItemState[index] : 0;
}

void CXrpInfoCU::SetRavidHeimenItemState(int32_t index, int32_t state) {
  if (InRange(index, kItemStateNum)) m_nHeimenItemState[index] = state;
}

std::wstring CXrpInfoCU::GetRavidHeimenLayername(int32_t index) const {
  return InRange(index, kLayerNum) ? m_strHeimenLayerName[index] : std::wstring();
}

void CXrpInfoCU::SetRavidHeimenLayername(int32_t index, const wchar_t* name) {
  if (InRange(index, kLayerNum)) m_strHeimenLayerName[index] = Text(name);
}

uint32_t CXrpInfoCU::GetRavidHeimenColor(int32_t index) const { return InRange(index, kLayerNum) ? m_nHeimenColor[index] : 0; }

void CXrpInfoCU::SetRavidHeimenColor(int32_t index, uint32_t colour) {
  if (InRange(index, kLayerNum)) m_nHeimenColor[index] = colour;
}

int32_t CXrpInfoCU::GetRavidHeimenLineweight(int32_t index) const {
  return InRange(index, kLayerNum) ? m_nHeimenLineweight[index] : 0;
}

void CXrpInfoCU::SetRavidHeimenLineweight(int32_t index, int32_t weight) {
  if (InRange(index, kLayerNum)) m_nHeimenLineweight[index] = weight;
}

std::wstring CXrpInfoCU::GetExsPipeLeaderSec(int32_t index) const {
  return InRange(index, kLeaderSecNum) ? m_strExsLeaderSec[index] : std::wstring();
}

void CXrpInfoCU::SetExsPipeLeaderSec(int32_t index, const wchar_t* name) {
  if (InRange(index, kLeaderSecNum)) m_strExsLeaderSec[index] = Text(name);
}

std::wstring CXrpInfoCU::GetMenuPath() const { return JoinPath(JoinPath(m_strUserFolder, L"Menu"), L"XRP_Base"); }

std::wstring CXrpInfoCU::GetAcadSupportPath(const wchar_t* release) const {
  return GetBinFolder(release) + L";" + JoinPath(m_strUserFolder, L"Fonts") + L";" + JoinPath(m_strUserFolder, L"Menu");
}
