// SPDX-License-Identifier: MIT
// The Win32 backend's headless toolkit: nothing to start. Windows are made
// and work without being shown (under Wine, also with its null graphics
// driver and no display at all).
#include "harness/headless_calculator.h"

struct HeadlessToolkit::Running {};

HeadlessToolkit::HeadlessToolkit(std::string_view) {}

HeadlessToolkit::~HeadlessToolkit() = default;
