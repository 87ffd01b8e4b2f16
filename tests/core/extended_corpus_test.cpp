// SPDX-License-Identifier: MIT
// The software extended type against the x87 unit's recorded results
// (extended_corpus.txt, built into this test), on every target the tests run
// on: each block of 1000 cases is drawn again from its seed, computed, and its
// digest compared with the unit's. Where the unit is there, it is held to the
// corpus too, which proves the corpus.
#include "extended_cases.h"
#include "platform/core/hard_extended.h"
#include "platform/core/soft_extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern const char* const kExtendedCorpus;

namespace {

using namespace extended_cases;

struct Block {
  const CaseClass* k;
  std::uint64_t number;
  std::uint64_t digest;
};

std::vector<Block> CorpusBlocks() {
  std::vector<Block> blocks;
  std::istringstream lines(kExtendedCorpus);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    std::string name, digest;
    std::uint64_t number = 0;
    fields >> name >> number >> digest;
    const CaseClass* found = nullptr;
    for (const CaseClass& k : kClasses)
      if (name == k.name)
        found = &k;
    EXPECT_NE(found, nullptr) << "the corpus names a class the cases do not have: " << name;
    if (found != nullptr)
      blocks.push_back({found, number, std::stoull(digest, nullptr, 16)});
  }
  return blocks;
}

// The digest of a block's results on Ext.
template <class Ext>
std::uint64_t BlockDigest(const Block& b) {
  SplitMix64 rng = BlockGenerator(*b.k, b.number);
  Case c;
  std::uint64_t digest = 0;
  for (std::uint64_t i = 0; i < 1000; ++i) {
    b.k->draw(rng, b.number * 1000 + i, b.k->operation, c);
    digest = Fold(digest, Evaluate<Ext>(b.k->operation, c));
  }
  return digest;
}

template <class Ext>
void CheckCorpus(const char* type) {
  const std::vector<Block> blocks = CorpusBlocks();
  int cases = 0;
  for (const Block& b : blocks) {
    cases += 1000;
    EXPECT_EQ(BlockDigest<Ext>(b), b.digest)
        << type << " differs from the x87 unit in class " << b.k->name << ", block " << b.number
        << ": `extended-proof --dump " << b.k->name << ' ' << b.number
        << "` lists the block's cases and results; its output on x86-64 against this target's "
           "shows the first case that differs";
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_GE(cases, 100000);
  // every class is in the corpus
  for (const CaseClass& k : kClasses) {
    bool present = false;
    for (const Block& b : blocks)
      present = present || b.k == &k;
    EXPECT_TRUE(present) << k.name << " has no block in the corpus";
  }
}

TEST(ExtendedCorpus, TheSoftwareTypeMakesTheX87UnitsResults) {
  CheckCorpus<SoftExtended>("the software type");
}

#ifdef DENTAKU_HARD_EXTENDED
TEST(ExtendedCorpus, TheX87UnitMakesTheRecordedResults) {
  CheckCorpus<HardExtended>("this x87 unit");
}
#endif

} // namespace
