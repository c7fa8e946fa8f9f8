#include "widgets/app/desktop_locale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

// The C library's count of loaded message catalogues: raised, it forgets the translations it
// has looked up so far (a change of LANGUAGE alone does not make it look again).
extern "C" int _nl_msg_cat_cntr;

namespace dw {

namespace {

bool IsPlainCLocale(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

}  // namespace

void ShowToolkitTextsIn(Language language) {
  ::setenv("LANGUAGE", language == Language::Japanese ? "ja" : "en", 1);
  // Under the plain C locale the C library reads no LANGUAGE; its UTF-8 twin translates nothing
  // by itself either but does read it.
  if (IsPlainCLocale(std::setlocale(LC_MESSAGES, nullptr))) std::setlocale(LC_MESSAGES, "C.UTF-8");
  ++_nl_msg_cat_cntr;
}

void UseDesktopLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  SetUiLanguageFollower(&ShowToolkitTextsIn);
}

}  // namespace dw
