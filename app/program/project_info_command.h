#pragma once
// Edit Project Information (32789) and Edit Web Information (32790): their dialogs over the open
// project. Their decisions (an unchanged project leaves the document alone; changed drawing
// formats reach the section views in the order c, r, s, v; a renamed web is renamed through the
// document) are EditProjectInformation and EditWebInformation of app_command_rules; these are
// the ports the open document and the dialogs give them.
#include <cstdint>

class CHxDocument;
namespace dw::shell {
class CObDefaultProject;
}

inline constexpr int32_t kCommandProjectInformation = 32789;
inline constexpr int32_t kCommandWebInformation = 32790;

// Runs the command over the document with the project defaults the dialog edits; true when the
// project changed.
bool RunProjectInformation(CHxDocument& document, dw::shell::CObDefaultProject& defaults);
// Edit Web Information (32790) over the document's current web; true when the web changed.
bool RunWebInformation(CHxDocument& document);
