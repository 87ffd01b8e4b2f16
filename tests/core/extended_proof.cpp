// SPDX-License-Identifier: MIT
// extended-proof: the software extended type against the x87 unit, at length.
//
//   extended-proof --long N [--seed S] [--only PREFIX]
//                                        N cases per operation (split among its
//                                        classes, or only those whose name
//                                        starts with PREFIX), software beside
//                                        the unit; prints counts and mismatches
//   extended-proof --write-corpus FILE [--blocks B]
//                                        the unit's digests of the first B
//                                        blocks (5 by default) of every class
//   extended-proof --dump CLASS BLOCK    every case of one block with the
//                                        result of the type in use (Extended),
//                                        to compare a target with x86 by diff
//
// --long and --write-corpus need the unit (x86); --dump runs anywhere.
#include "extended_cases.h"
#include "platform/core/extended.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

using namespace extended_cases;

// Runs seeded blocks of cases through the extended types and prints or records what comes out.
// main picks a command: Dump prints one block on Extended, WriteCorpus folds each block's
// HardExtended outcomes into a digest, and Long compares SoftExtended with HardExtended case by
// case. All three make a block's generator once and take its draws in order, since the number of
// values a draw consumes varies and a case cannot be reached without those before it. The exit
// status is 1 for a file error or a mismatch and 2 for a command that cannot run.
[[maybe_unused]] const char* OperationName(Operation op) {
  switch (op) {
  case Operation::Add:
    return "add";
  case Operation::Subtract:
    return "subtract";
  case Operation::Multiply:
    return "multiply";
  case Operation::Divide:
    return "divide";
  case Operation::Scale:
    return "scale";
  case Operation::ToDouble:
    return "to-double";
  case Operation::FromDouble:
    return "from-double";
  case Operation::FromUInt64:
    return "from-uint64";
  case Operation::Compare:
    return "compare";
  case Operation::PowerOfTen:
    return "power-of-ten";
  case Operation::Read:
    return "read";
  }
  return "?";
}

// Sign and exponent share the first four digits, so 1.0 prints as 3FFF:8000000000000000. The flags
// are the bits Evaluate packed: comparing two equal, finite, nonzero values gives 29, from ==, <=
// and >=.
void PrintCase(const Case& c, const Outcome& o) {
  std::printf("a %04X:%016" PRIX64 " b %04X:%016" PRIX64 " word %016" PRIX64 " scale %" PRId64
              " power %d text \"%s\" -> %04X:%016" PRIX64 " double %016" PRIX64 " flags %X\n",
              c.a.signExponent, c.a.significand, c.b.signExponent, c.b.significand, c.word, c.scale,
              c.power, c.text.c_str(), o.extended.signExponent, o.extended.significand, o.narrowed,
              o.flags);
}

const CaseClass* FindClass(const char* name) {
  for (const CaseClass& k : kClasses)
    if (std::strcmp(k.name, name) == 0)
      return &k;
  return nullptr;
}

int Dump(const char* name, std::uint64_t block) {
  const CaseClass* k = FindClass(name);
  if (k == nullptr) {
    std::fprintf(stderr, "extended-proof: no class %s\n", name);
    return 2;
  }
  SplitMix64 rng = BlockGenerator(*k, block);
  Case c;
  for (std::uint64_t i = 0; i < 1000; ++i) {
    // draw gets the running index, not the place within the block that is printed: place 5 of
    // block 2 is drawn with 2005. The power-of-ten class depends on it, as its operand is the
    // index modulo the table size.
    k->draw(rng, block * 1000 + i, k->operation, c);
    std::printf("%" PRIu64 " ", i);
    PrintCase(c, Evaluate<Extended>(k->operation, c));
  }
  return 0;
}

#ifdef DENTAKU_HARD_EXTENDED

int WriteCorpus(const char* path, int blocks) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) {
    std::perror(path);
    return 1;
  }
  std::fprintf(out,
               "# SPDX-License-Identifier: MIT\n"
               "# The x87 unit's results on the cases of tests/core/extended_cases.h, written\n"
               "# on x86-64 by `extended-proof --write-corpus` from the unit itself: one line per\n"
               "# block of 1000 cases, the class, the block (its seed) and the digest of every\n"
               "# result the block made. extended_corpus_test.cpp recomputes them.\n");
  for (const CaseClass& k : kClasses) {
    // The corpus test wants at least 100000 cases in all; with 40 classes, 2 blocks make 80000 and
    // 3 make 120000.
    for (int b = 0; b < blocks; ++b) {
      SplitMix64 rng = BlockGenerator(k, static_cast<std::uint64_t>(b));
      Case c;
      // The seed, the index, this starting value and the order of folding must match BlockDigest
      // in the corpus test, or the digests differ even where the arithmetic agrees.
      std::uint64_t digest = 0;
      for (std::uint64_t i = 0; i < 1000; ++i) {
        k.draw(rng, static_cast<std::uint64_t>(b) * 1000 + i, k.operation, c);
        digest = Fold(digest, Evaluate<HardExtended>(k.operation, c));
      }
      // The corpus test splits the line at white space and reads the digest as base 16, so a class
      // name must not contain a space.
      std::fprintf(out, "%s %d %016" PRIx64 "\n", k.name, b, digest);
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}

int Long(std::uint64_t perOperation, std::uint64_t seed, const char* only) {
  // Counts the classes that share an operation's cases. The long texts stay out, so read/digits
  // keeps the full number. The prefix filter is not applied here, so a filtered class runs as many
  // cases as in a full run.
  std::map<Operation, int> classes;
  for (const CaseClass& k : kClasses)
    if (k.draw != DrawLongText)
      ++classes[k.operation];
  int failures = 0;
  std::map<Operation, std::uint64_t> done;
  const auto start = std::chrono::steady_clock::now();
  for (const CaseClass& k : kClasses) {
    if (only != nullptr && std::strncmp(k.name, only, std::strlen(only)) != 0)
      continue;
    // With N = 8000000 each of the 8 add classes gets 1000000; a remainder is dropped. The divisor
    // is not zero even for the long texts, because read/digits shares their operation.
    std::uint64_t cases = perOperation / static_cast<std::uint64_t>(classes[k.operation]);
    if (k.operation == Operation::PowerOfTen)
      cases = kMaxPowerOfTen + 1; // the whole table, once
    if (k.draw == DrawLongText)
      cases = perOperation / 100; // thousands of characters each, beside the others
    const auto classStart = std::chrono::steady_clock::now();
    std::uint64_t mismatches = 0;
    for (std::uint64_t first = 0; first < cases; first += 1000) {
      // Each block has its own generator, so a larger N with the same seed begins with the same
      // cases. The seed is mixed into the block number: case 2345 is draw 345 of block Mix(seed) ^
      // 2, not of the block 2 that --dump and the corpus use.
      SplitMix64 rng = BlockGenerator(k, Mix(seed) ^ (first / 1000));
      Case c;
      // The second bound cuts the last block short: 2500 cases make three blocks, the last with
      // 500 draws.
      for (std::uint64_t i = first; i < first + 1000 && i < cases; ++i) {
        k.draw(rng, i, k.operation, c);
        const Outcome soft = Evaluate<SoftExtended>(k.operation, c);
        const Outcome hard = Evaluate<HardExtended>(k.operation, c);
        // The increment runs for every mismatch, but only the first three of a class are printed.
        if (!(soft == hard) && ++mismatches <= 3) {
          std::printf("MISMATCH %s case %" PRIu64 "\n  ", k.name, i);
          PrintCase(c, soft);
          std::printf("  x87: ");
          PrintCase(c, hard);
        }
      }
    }
    done[k.operation] += cases;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - classStart).count();
    std::printf("%-30s %12" PRIu64 " cases %8" PRIu64 " mismatches %8.1f s\n", k.name, cases,
                mismatches, seconds);
    std::fflush(stdout);
    // Adds one per class that had a mismatch, however many it had.
    failures += mismatches != 0;
  }
  for (const auto& [op, cases] : done)
    std::printf("%-14s %12" PRIu64 " cases\n", OperationName(op), cases);
  std::printf("%s in %.0f s\n", failures == 0 ? "all equal" : "MISMATCHES",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return failures == 0 ? 0 : 1;
}

#endif

int Usage() {
  std::fprintf(stderr, "usage: extended-proof --long N [--seed S] [--only PREFIX] | "
                       "--write-corpus FILE "
                       "[--blocks B] | --dump CLASS BLOCK\n");
  return 2;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc >= 4 && std::strcmp(argv[1], "--dump") == 0)
    return Dump(argv[2], std::strtoull(argv[3], nullptr, 10));
#ifdef DENTAKU_HARD_EXTENDED
  if (argc >= 3 && std::strcmp(argv[1], "--long") == 0) {
    std::uint64_t seed = 1;
    const char* only = nullptr;
    for (int i = 3; i + 1 < argc; i += 2) {
      if (std::strcmp(argv[i], "--seed") == 0)
        seed = std::strtoull(argv[i + 1], nullptr, 10);
      else if (std::strcmp(argv[i], "--only") == 0)
        only = argv[i + 1];
      else
        return Usage();
    }
    return Long(std::strtoull(argv[2], nullptr, 10), seed, only);
  }
  if (argc >= 3 && std::strcmp(argv[1], "--write-corpus") == 0) {
    // --blocks is recognised only right after the file name; otherwise 5 blocks are written.
    const int blocks = argc >= 5 && std::strcmp(argv[3], "--blocks") == 0 ? std::atoi(argv[4]) : 5;
    return WriteCorpus(argv[2], blocks);
  }
#else
  // A --dump that lacks its arguments passes this check and reaches the usage text below.
  if (argc >= 2 && std::strcmp(argv[1], "--dump") != 0) {
    std::fprintf(stderr, "extended-proof: no x87 unit here; only --dump runs\n");
    return 2;
  }
#endif
  return Usage();
}
