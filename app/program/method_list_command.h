#pragma once
// Edit Flow Calculation Method (32792): the method list over the open project; an OK that
// changed the store marks the document modified. Its update rule (a project open) is bound with
// the settings commands' (BindSettingsCommandStates).
#include <cstdint>
#include <set>

class CHxApp;

inline constexpr int32_t kCommandFlowCalculationMethods = 32792;

std::set<int32_t> MethodListCommandIds();
void BindMethodListCommand(CHxApp& app);
