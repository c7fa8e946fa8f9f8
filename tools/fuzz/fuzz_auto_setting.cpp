// The Auto Setting File import over any bytes, as the rules dialog's Import reads it: every rule
// it took has finite limits, and the rules, exported as the dialog's Export writes them and
// imported again, come back the same, one by one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/autosettings/model/auto_setting_file.h"
#include "base/files/path_text.h"
#include "platform/ini/profile.h"
#include "platform/text/codepage.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

std::wstring Describe(const CHxRetainAutoRec& rule) {
  return rule.get_Grname() + L"|" + std::to_wstring(rule.GetOrder()) + L"|" + std::to_wstring(rule.get_Mode()) + L"|" +
         std::to_wstring(rule.get_Strange()) + L"|" + std::to_wstring(rule.get_Strangemode()) + L"|" +
         std::to_wstring(rule.get_Endrange()) + L"|" + std::to_wstring(rule.get_Endrangemode()) + L"|" +
         rule.get_Basetx() + L"|" + std::to_wstring(rule.get_Basenum()) + L"|" + rule.get_Text();
}

std::vector<std::wstring> Rules(const CHxRetainAutoData& data) {
  CHxRetainAutoRecList rules;
  data.GetRetainautolist(rules);
  std::vector<std::wstring> described;
  for (const CHxRetainAutoRec* rule : rules) described.push_back(Describe(*rule));
  return described;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dw::fuzz::PlacedKind placed = dw::fuzz::TakeKind(data, size);
  const dw::fuzz::CPlacedInput placedInput("rules.ini", data, size, placed);
  const auto file = placedInput.Path();
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData read;
  std::vector<std::wstring> duplicates, refused;
  if (dw::shell::ImportAutoSettingFile(read, dw::TextFromPath(file), duplicates, &refused) == 0) return 0;
  CHxRetainAutoRecList rules;
  read.GetRetainautolist(rules);
  for (const CHxRetainAutoRec* rule : rules) {
    dw::fuzz::CheckFiniteNumber(std::to_wstring(rule->get_Strange()), "a lower limit");
    dw::fuzz::CheckFiniteNumber(std::to_wstring(rule->get_Endrange()), "an upper limit");
  }
  const auto exported = dw::fuzz::ScratchFile("exported.ini");
  std::filesystem::remove(exported);
  dw::platform::ini::ClearProfileCache();
  if (!dw::shell::ExportAutoSettingFile(read, dw::TextFromPath(exported))) {
    // A new file is written in code page 932: a text read from a Unicode file may not fit it,
    // and the export refuses the file whole. Any other refusal is a rule the import let through.
    for (const CHxRetainAutoRec* rule : rules) {
      std::size_t unmappable = 0;
      dw::platform::text::ToCp932(rule->get_Grname() + rule->get_Basetx() + rule->get_Text(), &unmappable);
      if (unmappable != 0) return 0;
    }
    std::fprintf(stderr, "the rules an import took cannot be exported\n");
    std::abort();
  }
  dw::platform::ini::ClearProfileCache();
  CHxRetainAutoData again;
  dw::shell::ImportAutoSettingFile(again, dw::TextFromPath(exported), duplicates, &refused);
  const std::vector<std::wstring> before = Rules(read), after = Rules(again);
  if (before.size() != after.size()) {
    std::fprintf(stderr, "%zu rules exported, %zu imported back\n", before.size(), after.size());
    std::abort();
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) {
      std::fprintf(stderr, "rule %zu exported as \"%s\" imports back as \"%s\"\n", i + 1,
                   dw::platform::text::ToUtf8(dw::shell::ShownWithControlCodes(before[i])).c_str(),
                   dw::platform::text::ToUtf8(dw::shell::ShownWithControlCodes(after[i])).c_str());
      std::abort();
    }
  return 0;
}
