#pragma once
// Clone Web: one web of the open project, with what hangs on it, copied into a new web of the
// same store under a new name, optionally with another disposal type.
//
// CCopyWebForm holds the rules of the copy dialog (872) without a window: what it lists at
// opening and what OK checks, in order (an empty name, a name already borne by a web, a type,
// the question when the copy changes to or from agricultural). CCopyWeb runs the dialog through
// ICopyWebDialog and then the fifteen copy steps, translating node, route and span ids through
// three maps from old to new id. Each source list is read once and every translation is one
// map look-up, so the copy costs one pass over the web.
//
// A new record takes over an old one's attributes by having its whole attribute map replaced by
// a copy of the old map: the defaults the store gave it are discarded. Only the span ids the
// steps name ("ipspanid", "glspanid", ...) are translated, written back as "%d"; an id that the
// span map does not hold is left as copied.
//
// The steps after the first run inside one store transaction: a failure anywhere, the web step
// included, aborts it and the store is as it was before the command (inside a transaction some
// caller already holds open, the new web is deleted instead).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CObjectManager;
class CPipeObject;

namespace dw::exchange {

// What the copy dialog hands the worker on OK.
struct CCopyWebChoice {
  int32_t sourceWebId = 0;
  int32_t disposalType = -1;  // 0 sanitary, 1 agricultural, 2 storm, 3 combined
  std::wstring name;
  int32_t resetAreaData = 0;  // the copy changes the type to or from agricultural
};

// The rules of dialog 872 over the store's webs.
class CCopyWebForm {
 public:
  // The webs' names in web order; the first web and its disposal type selected (nothing
  // selected without webs).
  explicit CCopyWebForm(const CObjectManager& store);

  const std::vector<std::wstring>& WebNames() const { return m_names; }
  // The texts of the type list, in type-code order.
  static std::vector<std::wstring> TypeNames();

  int32_t m_nSource = -1;  // index into WebNames
  int32_t m_nType = -1;    // the type combo's index, the disposal type code
  std::wstring m_strName;

  enum class Ok { StayOpen, Close };
  // The OK checks in their order, messages shown through the user interface; on Close the
  // choice is filled. With no source entry (or no webs) nothing happens and the dialog stays.
  Ok Accept(CCopyWebChoice& choice) const;

 private:
  const CObjectManager& m_store;
  std::vector<std::wstring> m_names;
};

// The dialog as the worker runs it: true for OK with the choice filled.
class ICopyWebDialog {
 public:
  virtual ~ICopyWebDialog() = default;
  virtual bool RunCopyWebDlg(CObjectManager& store, CCopyWebChoice& choice) = 0;
};

class CCopyWeb {
 public:
  enum Result : int32_t { kDone = 0, kCancelled = 1, kFailed = -1 };

  explicit CCopyWeb(CObjectManager* store) : m_pObjectManager(store) {}
  CCopyWeb(const CCopyWeb&) = delete;
  CCopyWeb& operator=(const CCopyWeb&) = delete;

  // The dialog, then the copy. No message in any case; the caller rebuilds the tree on kDone.
  int32_t Execute(ICopyWebDialog& dialog);
  // The copy of the chosen web (the members below set): kDone or kFailed.
  int32_t Copy(const CCopyWebChoice& choice);

  int32_t GetNewWebId() const { return m_lNewWebId; }
  const std::wstring& GetCalcStyleName() const { return m_strCalcStyleName; }

 private:
  using IdMap = std::unordered_map<int32_t, int32_t>;

  bool ChooseCalcStyle(int32_t sourceType);  // step 1
  bool CopyWebRecords();                     // step 2
  bool CopyNodes();
  bool CopyRoutes();
  bool CopySpans();
  bool CopyIntersections();
  bool CopyRouteBound();  // steps 7 to 12
  bool CopyWebBound();    // steps 13 to 15
  bool RunSteps();
  // The new record takes the old one's attributes; the span id under the key is translated.
  void TakeOver(CPipeObject& target, const CPipeObject& source, const wchar_t* spanKey = nullptr) const;
  int32_t Mapped(const IdMap& map, int32_t oldId) const;

  CObjectManager* m_pObjectManager;
  int32_t m_lSrcWebId = 0;
  int32_t m_lNewWebId = 0;
  int32_t m_nDisposalType = 0;
  std::wstring m_strNewWebName;
  int32_t m_bResetAreaData = 0;
  std::wstring m_strCalcStyleName;
  IdMap m_mapNodeId;
  IdMap m_mapSpanId;
  IdMap m_mapRouteId;
};

}  // namespace dw::exchange
