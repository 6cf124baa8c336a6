// How far one build's sheet lies from the other's: the largest difference of any colour
// channel and how many pixels differ at all, over the sheet and tile by tile.
#pragma once

#include <optional>

#include "rig/rig.h"

namespace sheet {

std::optional<rig::Image> ReadPng(const char* path);

// Prints the comparison of `sheet` with `other` (named `otherName`).
void PrintComparison(const rig::Image& sheet, const rig::Image& other, const char* otherName);

}  // namespace sheet
