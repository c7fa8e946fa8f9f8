#pragma once
// Edit Project Information (32789): the project-information dialog over the open project. Its
// decision (an unchanged project leaves the document alone; changed drawing formats reach the
// section views in the order c, r, s, v) is EditProjectInformation of app_command_rules; this
// is the port the open document and the dialog give it.
#include <cstdint>

class CHxDoc;
namespace dw::shell {
class CObDefaultProject;
}

inline constexpr int32_t kCommandProjectInformation = 32789;

// Runs the command over the document with the project defaults the dialog edits; true when the
// project changed.
bool RunProjectInformation(CHxDoc& document, dw::shell::CObDefaultProject& defaults);
