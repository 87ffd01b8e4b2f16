// SPDX-License-Identifier: MIT
// The rows of tests/data/hostile-display-texts.txt as its one reader
// (tests/data/hostile_texts.py) writes them for this test at build time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class How { Bytes, Text, Typed };
enum class Outcome { Result, ConvertError, Overflow, Any };

// A text as its pieces, each written count times, together.
using Pieces = std::vector<std::pair<std::string, std::size_t>>;

struct HostileRow {
  std::string name;
  How how;
  Outcome outcome;
  std::string result; // the display after "＝", for Outcome::Result
  Pieces text;
  std::optional<Pieces> read; // what the display reads back, where it is fixed
};

// Every row, in the file's order (made on first use, so that a test table made at
// start-up finds it).
const std::vector<HostileRow>& HostileRows();
