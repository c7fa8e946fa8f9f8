/*
 * Registers CTrialView's class info, by which the toolkit finds and creates it.
 */
#include "app/grids/wx/trial_view.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTrialView, CHxBaseView);
