// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Number of heap allocations the calling thread makes while running `work`.
int CountAllocations(const std::function<void()>& work);
