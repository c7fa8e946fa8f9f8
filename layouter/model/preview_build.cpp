// The preview's page without a window: the sample project laid out on one page with the open
// format.
#include "layouter/model/preview_build.h"

#include <cwctype>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "drawing/entities/layout_dat.h"
#include "keeper/files/atomic_file.h"
#include "keeper/files/encoded_writer.h"
#include "keeper/store/store_types.h"
#include "layouter/model/format_document.h"
#include "layouter/model/layouter_strings.h"
#include "platform/ini/profile.h"
#include "records/base/text_output.h"

namespace dw::layouter {

namespace {

// Builds the preview page in a fixed order: write the format to a temporary file, load the sample
// project, point it at that file, rebuild the layout records of one group, then create the page
// from them. BuildPreview drives the steps and stops at the first one it can't do without. The
// page and the sample store are tied together, so the page is replaced before its store goes. The
// layout helpers work on the current sample store and give 0 or false when there is none. Failures
// go out through the two sinks.
std::wstring TrimmedText(const std::wstring& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::iswspace(text[first])) ++first;
  while (last > first && std::iswspace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Numbers are stored as text with 13 decimals, so 1.5 becomes "1.5000000000000".
std::wstring RealText(double value) { return FormatW(L"%.*f", 13, value); }

}  // namespace

CPreviewBuilder::CPreviewBuilder() : m_page(std::make_unique<CProfileDrawPage>()) {
  m_page->SetCallApp(CProfileDrawPage::CALLAPP_LAYOUTER);
}

CPreviewBuilder::~CPreviewBuilder() { Release(); }

// The page goes first because it was built from the store. ResetPage puts an empty page in its
// place, so Page() still has an object to return.
void CPreviewBuilder::Release() {
  ResetPage();
  m_sample.reset();
}

void CPreviewBuilder::ResetPage() {
  // The progress dialog setting belongs to the page object, so it is carried over to the new one.
  const bool progress = m_page ? m_page->GetProgressDlgDisp() : true;
  m_page = std::make_unique<CProfileDrawPage>();
  m_page->SetCallApp(CProfileDrawPage::CALLAPP_LAYOUTER);
  m_page->SetProgressDlgDisp(progress);
}

// Without a sink the message is dropped; the caller still learns of the failure from the return
// value.
void CPreviewBuilder::Fail(const std::wstring& text) {
  if (m_text) m_text(text);
}

void CPreviewBuilder::FailId(uint32_t id) {
  if (m_id) m_id(id);
}

bool CPreviewBuilder::BuildPreview(CFormatDocument& doc, const std::wstring& documentPath,
                                   const PreviewSupport& support, dw::CDC* dc) {
  const std::wstring temporary = doc.CreateTempFilePath(support.temporaryBase);
  if (temporary.empty()) {
    Fail(FormatLayouterString(IDS_SAVE_FAILED, LoadLayouterString(IDS_TEMPORARY_FORMAT)));
    return false;
  }
  // The same version goes into the profile stamp, the encoded writer and the pipe object, so the
  // copy is consistent in itself.
  const int32_t dataVersion = DataVersionForPath(documentPath);
  doc.StampProfile(dataVersion);
  {
    std::wstring error;
    // A new file at the copy's name, never written through whatever stands there.
    CAtomicFile out;
    bool written = out.Open(PathFromText(temporary), error);
    if (written) {
      CEncodedWriter writer(out, dataVersion, temporary);
      try {
        // A write error thrown inside is turned into a plain failure, so that the Discard below
        // still runs.
        written = doc.WritePipeObject(writer, error, dataVersion);
      } catch (const CFileWriteError&) {
        written = false;
      }
    }
    if (written) {
      // Commit can fail too, so its result replaces the flag. It has to be done before the sample
      // project is pointed at the copy.
      written = out.Commit(error);
    } else {
      out.Discard();
    }
    if (!written) {
      // A thrown write error may leave no text, in which case a general message with the temporary
      // path is used.
      Fail(error.empty() ? FormatLayouterString(IDS_SAVE_FAILED, temporary) : error);
      return false;
    }
  }

  // The page lets go of the old sample store before it is deleted.
  ResetPage();
  m_sample = std::make_unique<CObjectManager>();
  m_sample->Initialize();
  std::wstring error;
  if (!m_sample->CreatePipeObjectFromFile(support.sampleProject, error, false)) {
    m_sample.reset();
    Fail(error);
    return false;
  }
  CProject* project = m_sample->GetProjectObjectOriginal();
  if (project == nullptr) {
    m_sample.reset();
    Fail(LoadLayouterString(IDS_SET_DATA_FAILED));
    return false;
  }
  // The lookup creates the group when the sample has none, so 0 here means that creating it failed
  // as well. That is reported but does not end the build: the sample's own current group name is
  // then tried below.
  const int32_t outputId = FindLayoutIdByName(kOutputLayoutName);
  if (outputId != 0) {
    project->WriteSubAttribute(L"curparangname", kOutputLayoutName);
    m_page->LoadProfileLayout(m_sample.get(), outputId);
  } else {
    FailId(IDS_RANGEDATA_FAILED);
  }
  // All four drawing-form attributes are set to the temporary copy in place of the sample's own
  // forms.
  for (const wchar_t* key : {L"drawforms", L"drawformr", L"drawformc", L"drawformv"})
    project->WriteSubAttribute(key, temporary.c_str());
  // Line types 1 to 4 come from the sections DRAWLTYPE1 to DRAWLTYPE4, seven numbers each from
  // PARA1 to PARA7; a missing entry counts as 0.
  for (int type = 1; type <= 4; ++type) {
    int values[7] = {};
    for (int i = 0; i < 7; ++i)
      values[i] = platform::ini::GetPrivateProfileInt(FormatW(L"DRAWLTYPE%d", type), FormatW(L"PARA%d", i + 1), 0,
                                                      support.hxsysIni);
    m_page->SetViewLtypeStroke(type, 7, values);
  }
  // Normally this reads back the name written above. Blanks around it are cut, and a blank name
  // falls back to the output group.
  std::wstring name = TrimmedText(project->GetSubAttribute(L"curparangname"));
  if (name.empty()) name = kOutputLayoutName;
  const int32_t layoutId = FindLayoutIdByName(name);
  if (layoutId == 0) {
    FailId(IDS_RANGEDATA_FAILED);
    return false;
  }
  // The layout records must exist before the page is created from them. A failure inside has
  // already sent its own text, so the user gets two lines.
  if (!BuildOutputLayout(layoutId)) {
    FailId(IDS_LAYOUT_BUILD_FAILED);
    return false;
  }
  m_page->set_webfname(support.sampleProject.c_str());
  if (!m_page->CreatePageProfile(m_sample.get(), layoutId, 1, support.vfontIndex, support.vfontData,
                                 support.supportFolder, dc, false)) {
    // Named with the format and what stopped the page (a band whose values it cannot draw).
    const std::wstring what = m_page->DescribeBuildFailure();
    Fail(what.empty() ? LoadLayouterString(IDS_PAGE_BUILD_FAILED)
                      : FormatLayouterStrings(IDS_PAGE_BUILD_FAILED_FOR, {documentPath, what}));
    return false;
  }
  return true;
}

int32_t CPreviewBuilder::CreateOutputLayout() {
  if (!m_sample) return 0;
  int32_t id = 0;
  if (!m_sample->CreateProfilearang(KeyValueArray{CKeyValue(L"parangname", kOutputLayoutName)}, &id)) return 0;
  return id;
}

// The first pass only checks for the output group, whatever name is asked for. A group made here
// is appended to the list, so the second pass finds it without reading the ids again. With
// duplicate names the first in the list wins.
int32_t CPreviewBuilder::FindLayoutIdByName(const std::wstring& name) {
  if (!m_sample) return 0;
  IdList ids;
  m_sample->GetProfilearangIdList(ids);
  bool hasOutput = false;
  for (int32_t id : ids) {
    const CProfilearang* layout = m_sample->GetProfilearangObjectOriginal(id);
    if (layout && layout->GetSubAttribute(L"parangname") == kOutputLayoutName) hasOutput = true;
  }
  if (!hasOutput) {
    if (const int32_t made = CreateOutputLayout()) ids.push_back(made);
  }
  for (int32_t id : ids) {
    const CProfilearang* layout = m_sample->GetProfilearangObjectOriginal(id);
    if (layout && layout->GetSubAttribute(L"parangname") == name) return id;
  }
  return 0;
}

// Replaces the group's areas and layout rows completely. The order matters: new areas first, then
// the old rows' direction is saved and the rows deleted, then the page computes a layout that is
// written back as new rows.
bool CPreviewBuilder::BuildOutputLayout(int32_t layoutId) {
  if (!m_sample) return false;
  IdList areas;
  m_sample->GetProfileareaIdList(layoutId, areas);
  for (int32_t id : areas) {
    if (!m_sample->DeleteProfileareaObject(id)) {
      Fail(LoadLayouterString(IDS_SET_DATA_FAILED));
      return false;
    }
  }
  IdList webs;
  m_sample->GetWebIdList(webs);
  int32_t order = 0;
  for (int32_t webId : webs) {
    // Areas are numbered from 1, so webs 7 and 9 get the orders 1 and 2; the layout rows further
    // down are numbered from 0.
    KeyValueArray pairs{CKeyValue(L"order", FormatW(L"%d", ++order)), CKeyValue(L"pareawebid", FormatW(L"%d", webId)),
                        CKeyValue(L"pareastrouteid", L"0"), CKeyValue(L"pareaendrouteid", L"0")};
    int32_t id = 0;
    if (!m_sample->CreateProfilearea(layoutId, pairs, &id)) {
      Fail(LoadLayouterString(IDS_INIT_DRAW_DATA_FAILED));
      return false;
    }
  }
  const CProfilearang* layout = m_sample->GetProfilearangObjectOriginal(layoutId);
  const bool isOutput = layout && layout->GetSubAttribute(L"parangname") == kOutputLayoutName;
  int32_t direction = 0;
  IdList rows;
  m_sample->GetProfilelayoutIdList(layoutId, rows);
  for (int32_t id : rows) {
    // The direction has to be read before its row is deleted. With several rows the last one
    // decides; a group other than the output group, or one without rows, gets 0.
    if (const CProfilelayout* row = m_sample->GetProfilelayoutObjectOriginal(id); row && isOutput)
      direction = row->GetSubAttributeInt(L"ploutdir", 0);
    if (!m_sample->DeleteProfilelayoutObject(id)) {
      Fail(LoadLayouterString(IDS_INIT_DRAW_DATA_FAILED));
      return false;
    }
  }
  _DRAWLAYOUTOPTION options;
  options.nDir = direction;
  if (!m_page->CreateProfileLayout(m_sample.get(), layoutId, options)) {
    Fail(LoadLayouterString(IDS_LAYOUT_BUILD_FAILED));
    return false;
  }
  for (int i = 0; i < m_page->GetLayoutSize(); ++i) {
    const CProfileLayoutDat* row = m_page->GetLayoutDat(i);
    // A skipped row leaves a gap in the numbering: if row 1 is null, the orders are 0 and 2.
    if (!row) continue;
    KeyValueArray pairs{CKeyValue(L"order", FormatW(L"%d", i)),
                        CKeyValue(L"ploutpage", FormatW(L"%d", row->GetPage())),
                        CKeyValue(L"ploutstspid", FormatW(L"%d", static_cast<int32_t>(row->GetSTSpanID()))),
                        CKeyValue(L"ploutendspid", FormatW(L"%d", static_cast<int32_t>(row->GetEndSpanID()))),
                        CKeyValue(L"ploutdir", FormatW(L"%d", static_cast<int32_t>(row->GetDir()))),
                        CKeyValue(L"ploutsteps", FormatW(L"%d", static_cast<int32_t>(row->GetSteps()))),
                        CKeyValue(L"ploutaddleng", RealText(row->GetAddDist())),
                        CKeyValue(L"ploutstpos", RealText(row->GetStPosition())),
                        CKeyValue(L"ploutdrawleng", RealText(row->GetLength())),
                        CKeyValue(L"ploutendpos", RealText(row->GetEndPosition())),
                        CKeyValue(L"ploutdlhi", RealText(row->GetDlhi()))};
    int32_t id = 0;
    // The record goes to the group that the row itself names, not to layoutId directly.
    if (!m_sample->CreateProfilelayout(static_cast<int32_t>(row->GetPlRangeID()), pairs, &id)) {
      Fail(LoadLayouterString(IDS_INIT_DRAW_DATA_FAILED));
      return false;
    }
  }
  return true;
}

}  // namespace dw::layouter
