#pragma once
// The data manager's document: the object store of the running command, made fresh for each
// command and deleted at its end, and the two commands Read data and Write data, each a wizard
// and then the import or the export of switcher/model/switcher_runs.h.
#include <memory>
#include <string>

#include "keeper/store/object_manager.h"
#include "switcher/model/switcher_runs.h"

class CDwswitcherView;
class wxWindow;

class CDwswitcherDoc {
 public:
  // What the commands need of the application.
  struct Context {
    bool legacy = false;
    std::wstring supportFolder;
    std::wstring optionFile;
  };

  CDwswitcherDoc(CDwswitcherView* view, Context context) : m_view(view), m_context(std::move(context)) {}

  void OnReadData(wxWindow* parent);
  void OnWriteData(wxWindow* parent);
  // The store of the running command; null between commands.
  CObjectManager* Store() const { return m_store.get(); }

 private:
  CObjectManager& NewStore();
  // The keyboard back in the window's message list once a wizard and its run are done (the
  // wizard and the run's progress window took it).
  void KeyboardToView();

  CDwswitcherView* m_view;
  Context m_context;
  std::unique_ptr<CObjectManager> m_store;
};
