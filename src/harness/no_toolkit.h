// SPDX-License-Identifier: MIT
// The windowless toolkit of a backend with nothing to start (its windows work
// unshown): included once, by the backend's harness/<name>/toolkit.cpp, which
// it gives the definitions of WindowlessToolkit's members.
#pragma once

#include "harness/toolkit.h"

struct WindowlessToolkit::Running {};

WindowlessToolkit::WindowlessToolkit(std::string_view) {}

WindowlessToolkit::~WindowlessToolkit() = default;
