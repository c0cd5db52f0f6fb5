// The grids of check boxes on the training and appearances forms: six to a column,
// stored from the highest number down so a higher box lies in front where columns overlap.
#pragma once

#include "platform/layout.h"

#include <span>

struct TickBox {
    const char* caption;
    int width;
};

// Box n (from 1) is named Check<n>, lies in column (n - 1) / 6 and row (n - 1) % 6, from
// top 2280 in steps of 360, and takes tab index n.
void appendTickBoxes(std::vector<platform::ControlSpec>& rows, std::span<const TickBox> boxes,
                     std::span<const int> columnLefts);
