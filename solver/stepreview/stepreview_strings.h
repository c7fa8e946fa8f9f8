#pragma once
// The texts of the step review in dwsolver's string table (list headings, row words, the
// breakpoint dialog's title line and its refusal of a text that is no number), Japanese and
// English under the same ids.
#include <span>

#include "base/app/module.h"

namespace dw::solver {

std::span<const StringResource> StepReviewStrings();

enum : uint32_t {
  IDS_SR_TYPE = 2438,
  IDS_SR_DISTANCE = 2439,
  IDS_SR_OFFSET = 2440,
  IDS_SR_INFLOW_ROUTE = 2520,
  IDS_SR_SPAN = 2521,
  IDS_SR_INVERT = 2522,
  IDS_SR_TITLE = 2576,  // network %1, route %2, span %3
  IDS_SR_FIGURE = 2587,
  IDS_SR_COLOUR = 2589,
  IDS_SR_WIDTH = 2592,
  IDS_SR_HEIGHT = 2593,
  IDS_SR_PER_MILLE = 2594,
  IDS_SR_COLUMN_VALUE = 2622,
  IDS_SR_AUTO_WIDTH_VALUE = 2624,
};

}  // namespace dw::solver
