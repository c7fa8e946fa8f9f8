#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "platform/text/codepage.h"
#include "solver/solver_module.h"
#include "solver/span/err_out.h"
#include "solver/span/span_cale.h"
#include "solver/tests/span_fixture.h"

namespace dw::test {
namespace {

class ErrOutTest : public SpanStoreTest {
 protected:
  void SetUp() override {
    SetUiLanguage(Language::English);
    SpanStoreTest::SetUp();
    route = Route(L"R%1x");
    spans = Spans(route, {30.0, 40.0});
  }
  CScriptedMessageOutput pane;
  int32_t route = 0;
  std::vector<int32_t> spans;
};

TEST(FormatPositionalTest, ArgumentsAreNeverReadAsPatterns) {
  EXPECT_EQ(solver::FormatPositional(L"A[%1(%2)]", {L"%2%s", L"7"}), L"A[%2%s(7)]");
  // A placeholder without its argument, a '%' before one, at the end or before a non-digit
  // stays as written; the text around the placeholders comes through whole.
  const struct {
    const wchar_t* pattern;
    const wchar_t* text;
  } cases[] = {
      {L"%1", L"x"},          {L"%3 and %1", L"%3 and x"}, {L"%%1%", L"%x%"},   {L"100%", L"100%"},
      {L"%0%a%2%1", L"%0%ayx"}, {L"", L""},                  {L"no places", L"no places"},
  };
  for (const auto& c : cases) EXPECT_EQ(solver::FormatPositional(c.pattern, {L"x", L"y"}), c.text) << c.pattern;
}

TEST_F(ErrOutTest, FlagsFilterGroupsAndMarkBreaks) {
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, spans[1], false, false), 1);
  {
    CErrOut all;
    all.ErrOutInit(L"", -1, 1, &pane);
    all.MakeMessage(L"lvl", 1, &span, 2320);
    all.MakeMessage(L"vel", 1, &span, 2325);
    EXPECT_EQ(pane.shownTexts.size(), 2u);
    EXPECT_EQ(span.GetBreakFlg(), 0);
  }
  pane.shownTexts.clear();
  CErrOut some;
  some.ErrOutInit(L"", 0x206, 1, &pane);  // show levels and sections, break on levels
  some.MakeMessage(L"vel", 1, &span, 2325);   // velocity: hidden
  some.MakeMessage(L"sec", 1, &span, 2326);   // section: shown, no break
  EXPECT_EQ(span.GetBreakFlg(), 0);
  some.MakeMessage(L"lvl", 1, &span, 2320);   // level: shown and marked
  some.MakeMessage(L"lvl", 1, &span, 2320);   // repeat: once
  some.MakeMessage(L"other", 1, &span, 2999);  // ungrouped: always
  ASSERT_EQ(pane.shownTexts.size(), 3u);
  EXPECT_EQ(pane.shownTexts[1], L"[" + std::to_wstring(spans[1]) + L"]Route number [R%1x(2)] : Warning message:lvl");
  EXPECT_EQ(span.GetBreakFlg(), 2);

  // 0x204 is "show sections, break on levels": a level warning is not shown, so it marks nothing.
  span.SetBreakFlg(0);
  pane.shownTexts.clear();
  CErrOut breakOnly;
  breakOnly.ErrOutInit(L"", 0x204, 1, &pane);
  breakOnly.MakeMessage(L"lvl", 1, &span, 2320);
  breakOnly.MakeMessage(L"sec", 1, &span, 2326);
  ASSERT_EQ(pane.shownTexts.size(), 1u);
  EXPECT_EQ(span.GetBreakFlg(), 0);
}

TEST_F(ErrOutTest, SpanWithoutIdHasNoPrefixAndDisplayModeOneHidesSpanWarnings) {
  CErrOut out;
  out.ErrOutInit(1, &pane);
  CSpanCale unloaded;
  out.MakeMessage(L"x", 0, &unloaded, 1);
  EXPECT_EQ(pane.shownTexts.back(), L"Error:x");
  CSpanCale span;
  ASSERT_EQ(span.SpanCaleInit(&store, nullptr, spans[0], false, false), 1);
  out.set_dispout(1);
  out.MakeMessage(L"w", 1, &span, 2999);
  out.MakeMessage(L"e", 0, &span, 1);
  out.MakeMessage(L"started", 2, nullptr, 2508);
  ASSERT_EQ(pane.shownTexts.size(), 3u);
  EXPECT_NE(pane.shownTexts[1].find(L"Error:e"), std::wstring::npos);
  EXPECT_EQ(pane.shownTexts[2], L"started");
}

// A table message is worded only when it is put out; what is shown must be exactly what the
// prepared text of the same words shows, repeats included.
TEST_F(ErrOutTest, TableMessagesRepeatAsTheirTextsDo) {
  CSpanCale first;
  CSpanCale second;
  ASSERT_EQ(first.SpanCaleInit(&store, nullptr, spans[0], false, false), 1);
  ASSERT_EQ(second.SpanCaleInit(&store, nullptr, spans[1], false, false), 1);
  const uint32_t blank = solver::IDS_SV_BLANK_MANHOLE_CODE;
  const uint32_t missing = solver::IDS_SV_NO_MANHOLE_RECORD;
  struct Step {
    uint32_t id;
    int32_t kind;
    CSpanCale* span;
    bool prepared;  // put out as a prepared text of the table's words
    Language language;
  };
  const std::vector<Step> steps = {
      {blank, 2, &first, false, Language::English},    // shown
      {blank, 2, &first, false, Language::English},    // repeat: dropped
      {blank, 2, &first, true, Language::English},     // the same text prepared: dropped
      {blank, 2, &second, false, Language::English},   // another span: shown
      {blank, 2, &first, false, Language::English},    // back to the first: shown
      {blank, 0, &first, false, Language::English},    // another kind: shown
      {blank, 2, &first, true, Language::English},     // prepared, not a repeat: shown
      {blank, 2, &first, false, Language::English},    // repeats the prepared text: dropped
      {missing, 1, &first, false, Language::English},  // shown
      {blank, 2, &first, false, Language::Japanese},   // other words: shown
      {blank, 2, &first, false, Language::Japanese},   // dropped
      {blank, 2, nullptr, false, Language::English},   // no span: shown
      {blank, 2, nullptr, false, Language::English},   // dropped
  };
  const auto run = [&](bool allPrepared) {
    CScriptedMessageOutput shown;
    CErrOut out;
    out.ErrOutInit(L"", -1, 1, &shown);
    for (const Step& step : steps) {
      SetUiLanguage(step.language);
      if (step.prepared || allPrepared) {
        out.MakeMessage(solver::LoadSolverString(step.id), step.kind, step.span, step.id);
      } else {
        out.MakeMessage(step.id, step.kind, step.span);
      }
    }
    SetUiLanguage(Language::English);
    return shown.shownTexts;
  };
  const std::vector<std::wstring> byId = run(false);
  EXPECT_EQ(byId, run(true));
  ASSERT_EQ(byId.size(), 8u);
  // The words follow the interface language from one message to the next: the Japanese message
  // has the Japanese prefix and label, the English one after it the English label again.
  const auto worded = [&](Language language, CSpanCale* span) {
    SetUiLanguage(language);
    std::wstring text;
    if (span != nullptr)
      text = L"[" + std::to_wstring(span->GetCalcSpanID()) + L"]" +
             solver::FormatPositional(solver::LoadSolverString(solver::IDS_SV_ROUTE_PREFIX),
                                      {span->GetRouteNum(), std::to_wstring(span->GetCalcSpanOerder())});
    text += solver::LoadSolverString(solver::IDS_SV_LABEL_ERROR + 2) + solver::LoadSolverString(blank);
    SetUiLanguage(Language::English);
    return text;
  };
  EXPECT_EQ(byId[6], worded(Language::Japanese, &first));
  EXPECT_NE(byId[6], worded(Language::English, &first));
  EXPECT_EQ(byId[7], worded(Language::English, nullptr));
}

// The sink words a span's prefix once for its messages: it must follow another span, and the
// same span once its route's number has changed.
TEST_F(ErrOutTest, ThePrefixFollowsTheSpanAndItsRoutesNumber) {
  CSpanCale first;
  CSpanCale second;
  ASSERT_EQ(first.SpanCaleInit(&store, nullptr, spans[0], false, false), 1);
  ASSERT_EQ(second.SpanCaleInit(&store, nullptr, spans[1], false, false), 1);
  const auto worded = [](const CSpanCale& span, const std::wstring& text) {
    return L"[" + std::to_wstring(span.GetCalcSpanID()) + L"]" +
           solver::FormatPositional(solver::LoadSolverString(solver::IDS_SV_ROUTE_PREFIX),
                                    {span.GetRouteNum(), std::to_wstring(span.GetCalcSpanOerder())}) +
           solver::LoadSolverString(solver::IDS_SV_LABEL_ERROR) + text;
  };
  CErrOut out;
  out.ErrOutInit(L"", -1, 1, &pane);
  std::vector<std::wstring> expected;
  const auto put = [&](CSpanCale& span, const std::wstring& text) {
    out.MakeMessage(text, 0, &span, solver::IDS_SV_NO_SPAN_DATA);
    expected.push_back(worded(span, text));
  };
  put(first, L"a");
  put(second, L"b");
  put(first, L"c");
  store.GetRouteObjectOriginal(route)->WriteSubAttribute(L"routenum", L"R9");
  ASSERT_EQ(first.SpanCaleInit(&store, nullptr, spans[0], false, false), 1);
  ASSERT_EQ(first.GetRouteNum(), L"R9");
  put(first, L"d");
  put(first, L"e");
  EXPECT_EQ(pane.shownTexts, expected);
}

TEST_F(ErrOutTest, LogIsCodePage932WithCrLf) {
  const std::string path = std::string(DW_TEST_OUT) + "_log.txt";
  {
    CErrOut out;
    ASSERT_EQ(out.ErrOutInit(platform::text::FromUtf8(path), -1, 2, nullptr), 1);
    SetUiLanguage(Language::Japanese);
    out.MakeMessage(solver::IDS_SV_NO_SPAN_DATA, 0, nullptr);
    SetUiLanguage(Language::English);
  }
  const std::string command = "iconv -f CP932 -t UTF-8 '" + path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string utf8;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) utf8.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(utf8, "エラー：径間データの取得に失敗しました。\r\n");
}

TEST_F(ErrOutTest, UnwritableLogStillStoresTheOutput) {
  CScriptedUserInterface ui;
  CUserInterfaceScope scope(ui);
  CErrOut out;
  EXPECT_EQ(out.ErrOutInit(L"/nonexistent-folder/x.log", -1, 1, &pane), 0);
  EXPECT_EQ(out.GetOutputMode(), 1);
  ASSERT_EQ(ui.shownMessages.size(), 1u);
  EXPECT_EQ(ui.shownMessages[0].text, L"can not open the [/nonexistent-folder/x.log].");
  out.MakeMessage(L"x", 2, nullptr, 1);
  EXPECT_EQ(pane.shownTexts.size(), 1u);
}

}  // namespace
}  // namespace dw::test
