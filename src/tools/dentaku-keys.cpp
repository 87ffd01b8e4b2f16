// SPDX-License-Identifier: MIT
// dentaku-keys: presses the calculator's keys without showing a window.
//
//   dentaku-keys [--trace] TOKEN...
//   dentaku-keys --help | --version
//
// Builds the real TForm1 without a display (harness/headless_calculator.h) and
// presses each TOKEN through the same path as a click (harness/keys.h for the
// tokens). Prints, in UTF-8, one line per event in order:
//
//   message: TEXT    the message box was shown (and closed with OK at once)
//   error: TEXT      a press ended in an exception; TEXT as the error box shows it
//   display: TEXT    after every token with --trace, otherwise once at the end
//   registers: EntryMode=E PendingOp=P Accumulator=A NagCount=N WarnLevel=W PointMode=M
//
// The display line shows the display's text as it is; the registers are
// written as C's "%.17g" in the C locale whatever the user's settings, so a
// script can read them back anywhere. The exit status is 0. An unknown token is
// named on stderr, nothing is pressed, and the exit status is 2.
#include "harness/headless_calculator.h"
#include "tools/console.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: dentaku-keys [--trace] TOKEN...\n"
    "       dentaku-keys --help | --version\n"
    "Presses the calculator's keys without a window and prints what it shows.\n"
    "tokens: 0-9 . + - * × / ÷ = ＝ AC text:STRING\n"
    "output: message: TEXT, error: TEXT, display: TEXT (after every token with\n"
    "        --trace, else once), then registers: NAME=VALUE...\n";

void PrintBoxes(const HeadlessCalculator& calculator, std::size_t& printed) {
  for (; printed < calculator.Boxes().size(); ++printed)
    std::printf("%s\n", BoxLine(calculator.Boxes()[printed].box).c_str());
}

void PrintDisplay(const HeadlessCalculator& calculator) {
  std::printf("display: %s\n", calculator.Display().toUtf8().c_str());
}

} // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  WriteStdoutAsBytes();
  const std::string program = arguments.empty() ? "dentaku-keys" : arguments.front();
  std::vector<std::string_view> tokens(arguments.begin() + (arguments.empty() ? 0 : 1),
                                       arguments.end());
  for (std::string_view argument : tokens) {
    if (argument == "--help") {
      std::fputs(usage, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::printf("dentaku-keys %s\n", DENTAKU_VERSION);
      return 0;
    }
  }
  const bool trace = !tokens.empty() && tokens.front() == "--trace";
  if (trace)
    tokens.erase(tokens.begin());
  for (std::string_view token : tokens) {
    if (!IsKnownToken(token)) {
      std::fprintf(stderr, "dentaku-keys: unknown token '%.*s'; nothing pressed\n%s",
                   static_cast<int>(token.size()), token.data(), usage);
      return 2;
    }
  }

  HeadlessCalculator calculator(program);
  std::size_t printed = 0;
  PrintBoxes(calculator, printed);
  if (calculator.Created()) {
    for (std::string_view token : tokens) {
      calculator.Press(token);
      PrintBoxes(calculator, printed);
      if (trace)
        PrintDisplay(calculator);
    }
    if (!trace)
      PrintDisplay(calculator);
    std::printf("registers: %s\n", RegistersText(calculator.Regs()).c_str());
  }
  std::fflush(stdout);
  return 0;
}
