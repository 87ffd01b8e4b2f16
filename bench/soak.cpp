// SPDX-License-Identifier: MIT
// dentaku-soak: a long run of random key presses, with random display texts
// typed in between, through the real TForm1 without a window. After every
// press the registers, the boxes shown and the floating-point state are checked
// (harness/checked_calculator.h); at the end it reports presses per second and the
// resident memory after the first thousand presses and at the end.
//
//   dentaku-soak [--presses N] [--seed S] [--max-growth PERCENT] [--verbose]
//
// Exit status 0 when every press passed and memory grew by at most
// --max-growth percent (default 5) between those two points; 1 otherwise.
#include "harness/checked_calculator.h"
#include "testing/bytes.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace {

// What the program's live allocations take, apart from the allocator's free
// lists: tells a leak (grows) from fragmentation (resident grows, this does not).
long HeapInUseKiB() {
  return static_cast<long>(mallinfo2().uordblks / 1024);
}

long ResidentKiB() {
  // Pages that malloc keeps after they were freed are handed back first: the
  // figure is the memory the program holds, not what the allocator caches.
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Puts text (UTF-8) into the display as the user's typing or pasting does,
// over the whole display.
void Type(CheckedCalculator& c, const std::string& text) {
  c.SelectDisplay();
  c.Type(text);
}

std::string Repeated(std::string_view piece, int times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i)
    out += piece;
  return out;
}

// Random display texts, from the harmless to the hostile: what the user could
// type or paste into the display, and what the keys themselves leave there.
class TextSource {
public:
  explicit TextSource(std::mt19937_64& random) : random_(random) {}

  void Enter(CheckedCalculator& c) {
    // The longest texts the edit box holds; rare, as every digit typed after
    // one converts the whole display twice.
    if (Pick(50) == 0) {
      Type(c, Repeated(Pick(2) ? "9" : "あ", 32767));
      return;
    }
    switch (Pick(11)) {
    case 0: // a number as the format writes it, or a plain one
      c.SetDisplay(AnsiString(std::to_string(Pick(2000000)) + (Pick(2) ? ".5" : "")));
      break;
    case 1: // an exponent form, in range or not
      c.SetDisplay(AnsiString(Digits(1 + Pick(20)) + "e" + (Pick(2) ? "-" : "") +
                              std::to_string(Pick(700))));
      break;
    case 2: // blanks around a number, or blanks only
      c.SetDisplay(AnsiString(std::string(Pick(5), ' ') + (Pick(2) ? Digits(3) : "") +
                              std::string(Pick(5), ' ')));
      break;
    case 3: // empty
      c.SetDisplay(AnsiString());
      break;
    case 4: // bytes of any kind, valid code page 932 or not
    {
      std::string bytes(Pick(24), '\0');
      for (char& b : bytes)
        b = static_cast<char>(Pick(256));
      c.SetDisplay(AnsiString(bytes));
      break;
    }
    case 5: // Japanese, as the calculator's own texts are
      Type(c, Pick(2) ? "このまま5回押すの？" : "0で割れるか(♯｀д´)");
      break;
    case 6: // characters code page 932 cannot hold
      Type(c, "\xF0\x9F\x98\x80한" + std::to_string(Pick(100)));
      break;
    case 7: // many mantissa digits
      c.SetDisplay(AnsiString(Digits(300 + Pick(200)) + "e-" + std::to_string(Pick(400))));
      break;
    case 8: // a long exponent
      c.SetDisplay(AnsiString("1e" + Digits(Pick(600))));
      break;
    case 9: // control characters and markup
      c.SetDisplay(AnsiString(Pick(2) ? std::string("5\t\r\n\0", 5) : "<b>5</b><img src=x>"));
      break;
    default: // a zero that is not the text "0"
      c.SetDisplay(AnsiString(Pick(2) ? "0." : " 0"));
      break;
    }
  }

  // Every character the display can be given: all single bytes and all
  // double-byte codes of code page 932, valid or not, repeated up to the most
  // the edit box holds. Put on the display once at the start, it fills the
  // toolkit's caches that keep something per character drawn (glyphs, advances)
  // and makes the largest text layout there is, so that memory measured after
  // it is the calculator's own.
  static AnsiString EveryCharacter() {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
      if (!IsLeadByte(static_cast<unsigned char>(b)))
        bytes += static_cast<char>(b);
    for (int lead = 0x81; lead <= 0xFC; ++lead)
      if (IsLeadByte(static_cast<unsigned char>(lead)))
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
          bytes += static_cast<char>(lead);
          bytes += static_cast<char>(trail);
        }
    const std::string once = bytes;
    while (bytes.size() < 2 * 32767)
      bytes += once;
    return AnsiString(bytes);
  }

private:
  unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }
  std::string Digits(unsigned n) {
    std::string s(n, '0');
    for (char& d : s)
      d = static_cast<char>('0' + Pick(10));
    return s;
  }
  std::mt19937_64& random_;
};

// A key, weighted the way a user presses them: mostly digits and operators.
CalculatorKey RandomKey(std::mt19937_64& random) {
  const unsigned r = static_cast<unsigned>(random() % 100);
  if (r < 45)
    return static_cast<CalculatorKey>(r % 10); // digits
  if (r < 52)
    return KeyPoint;
  if (r < 80)
    return static_cast<CalculatorKey>(KeyPlus + static_cast<int>(r % 4)); // the four operators
  if (r < 95)
    return KeyEquals;
  return KeyClear;
}

bool ParseCount(const char* text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end && *end == '\0' && out > 0;
}

constexpr long long WarmUp = 1000;

struct Options {
  long long presses = 1000000, seed = 20240101, maxGrowth = 5;
  bool verbose = false;
};

// The options, or none (the usage said) when they are not understood.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verbose") == 0) {
      o.verbose = true;
      continue;
    }
    const bool hasValue = i + 1 < argc;
    long long* target = std::strcmp(argv[i], "--presses") == 0      ? &o.presses
                        : std::strcmp(argv[i], "--seed") == 0       ? &o.seed
                        : std::strcmp(argv[i], "--max-growth") == 0 ? &o.maxGrowth
                                                                    : nullptr;
    if (!target || !hasValue || !ParseCount(argv[++i], *target)) {
      std::fprintf(stderr,
                   "usage: %s [--presses N] [--seed S] [--max-growth PERCENT] [--verbose]\n",
                   argv[0]);
      return std::nullopt;
    }
  }
  if (o.presses <= WarmUp) {
    std::fprintf(stderr, "dentaku-soak: --presses must be more than %lld\n", WarmUp);
    return std::nullopt;
  }
  return o;
}

// What a run counted, and the memory after the warm-up.
struct Tally {
  long texts = 0, errorBoxes = 0, messageBoxes = 0;
  long warmRss = 0, warmHeap = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::clock_t startProcessor = std::clock();
};

// Writes the report; whether memory grew by no more than allowed.
bool Report(const Options& o, const Tally& t) {
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t.start).count();
  const long endRss = ResidentKiB();
  const double growth =
      100.0 * static_cast<double>(endRss - t.warmRss) / static_cast<double>(t.warmRss);
  std::printf("dentaku-soak: %lld presses (%ld display texts), %ld error boxes, %ld give-ups\n",
              o.presses, t.texts, t.errorBoxes, t.messageBoxes);
  const double processorSeconds =
      static_cast<double>(std::clock() - t.startProcessor) / CLOCKS_PER_SEC;
  std::printf("dentaku-soak: %.0f presses/s after the first %lld (%.0f per second of processor "
              "time)\n",
              static_cast<double>(o.presses - WarmUp) / seconds, WarmUp,
              static_cast<double>(o.presses - WarmUp) / processorSeconds);
  std::printf("dentaku-soak: resident %ld KiB after %lld presses, %ld KiB at the end (%+.2f%%)\n",
              t.warmRss, WarmUp, endRss, growth);
  std::printf("dentaku-soak: heap in use %ld KiB after %lld presses, %ld KiB at the end\n",
              t.warmHeap, WarmUp, HeapInUseKiB());
  if (growth > static_cast<double>(o.maxGrowth)) {
    std::fprintf(stderr, "dentaku-soak: resident memory grew by more than %lld%%\n", o.maxGrowth);
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options)
    return 2;
  const Options& o = *options;
  // A long display text is copied a few times per press, and glibc hands the
  // top of the heap back to the kernel whenever a copy is freed, so the next
  // press faults the same pages in again: more than half of the run went to
  // page faults. Keeping a little slack at the top is what a long-running
  // program would do; the resident figures are taken after malloc_trim anyway.
  mallopt(M_TOP_PAD, 1 << 20);
  CheckedCalculator calculator("dentaku");
  std::mt19937_64 random(static_cast<std::uint64_t>(o.seed));
  TextSource texts(random);
  Tally tally;

  calculator.SetDisplay(TextSource::EveryCharacter());
  // The display as the edit box holds it before each press, before any
  // conversion: cheap to keep (its buffer is reused) for a report seldom written.
  std::string before;
  for (long long n = 1; n <= o.presses; ++n) {
    if (random() % 25 == 0) {
      texts.Enter(calculator);
      ++tally.texts;
    }
    before = calculator.Form().Edit1->Utf8();
    const CalculatorKey key = RandomKey(random);
    calculator.Press(key);
    if (const std::string fault = calculator.Fault(); !fault.empty()) {
      std::fprintf(stderr, "dentaku-soak: press %lld (\"%s\" on display %s, seed %lld): %s\n", n,
                   std::string(KeyTokens[key].token).c_str(),
                   Hex(AnsiString::fromUtf8(before), 80).c_str(), o.seed, fault.c_str());
      return 1;
    }
    for (const ShownBox& shown : calculator.Boxes())
      ++(shown.box.kind == BoxKind::Error ? tally.errorBoxes : tally.messageBoxes);
    if (n == WarmUp) {
      tally.warmRss = ResidentKiB();
      tally.warmHeap = HeapInUseKiB();
      tally.start = std::chrono::steady_clock::now();
      tally.startProcessor = std::clock();
    }
    if (o.verbose && n % 50000 == 0)
      std::printf("dentaku-soak: %lld presses: resident %ld KiB, heap in use %ld KiB\n", n,
                  ResidentKiB(), HeapInUseKiB());
  }
  return Report(o, tally) ? 0 : 1;
}
