// SPDX-License-Identifier: MIT
// dentaku-keys: presses the calculator's keys without showing a window.
//
//   dentaku-keys [--trace] TOKEN...
//   dentaku-keys --batch [--trace]
//   dentaku-keys --help | --version
//
// Builds the real TForm1 without a display (harness/windowless_calculator.h) and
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
// script can read them back anywhere.
//
// With --batch the sequences come from standard input, one a line, each on a
// fresh calculator, and each answer is ended by an empty line: a script pays
// for one process, not one per sequence. A line's tokens are separated by
// spaces; in a "text:" token, \s \t \r \n \\ and \xHH stand for a space, a
// tab, a carriage return, a line feed, a backslash and the byte HH.
//
// Exit status: 0 when every sequence was pressed (an error box is part of the
// output, not a failure); 2 for an unknown token (nothing of that sequence is
// pressed); 3 when the calculator itself could not be made, said on stderr.
#include "harness/windowless_calculator.h"
#include "tools/console.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage =
    "usage: dentaku-keys [--trace] TOKEN...\n"
    "       dentaku-keys --batch [--trace]   (one sequence of tokens a line on stdin)\n"
    "       dentaku-keys --help | --version\n"
    "Presses the calculator's keys without a window and prints what it shows.\n"
    "tokens: 0-9 . + - * × / ÷ = ＝ AC text:STRING\n"
    "output: message: TEXT, error: TEXT, display: TEXT (after every token with\n"
    "        --trace, else once), then registers: NAME=VALUE...; with --batch\n"
    "        each sequence's output is ended by an empty line\n";

enum ExitStatus { Pressed = 0, UnknownToken = 2, NoCalculator = 3 };

void PrintBoxes(const WindowlessCalculator& calculator, std::size_t& printed) {
  for (; printed < calculator.Boxes().size(); ++printed)
    std::printf("%s\n", BoxLine(calculator.Boxes()[printed].box).c_str());
}

void PrintDisplay(const WindowlessCalculator& calculator) {
  std::printf("display: %s\n", calculator.Display().toUtf8().c_str());
}

// The first token no key or text answers to, if any.
std::optional<std::string_view> UnknownTokenIn(const std::vector<std::string>& tokens) {
  for (const std::string& token : tokens)
    if (!IsKnownToken(token))
      return token;
  return std::nullopt;
}

// Presses tokens on a new calculator and prints what it shows.
ExitStatus PressOnNewCalculator(std::string_view program, const std::vector<std::string>& tokens,
                                bool trace) {
  WindowlessCalculator calculator(program);
  if (!calculator.Created()) {
    // The platform failed, not the user's keys: no calculator to press.
    std::string why;
    for (const ShownBox& shown : calculator.Boxes())
      why += ": " + shown.box.text.toUtf8();
    std::fprintf(stderr, "dentaku-keys: the calculator could not be made%s\n", why.c_str());
    return NoCalculator;
  }
  std::size_t printed = 0;
  PrintBoxes(calculator, printed);
  for (const std::string& token : tokens) {
    calculator.Press(token);
    PrintBoxes(calculator, printed);
    if (trace)
      PrintDisplay(calculator);
  }
  if (!trace)
    PrintDisplay(calculator);
  std::printf("registers: %s\n", RegistersText(calculator.ReadRegisters()).c_str());
  return Pressed;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The character a batch line's escape \c stands for; none for another c.
std::optional<char> Escaped(char c) {
  switch (c) {
  case 's':
    return ' ';
  case 't':
    return '\t';
  case 'r':
    return '\r';
  case 'n':
    return '\n';
  case '\\':
    return '\\';
  default:
    return std::nullopt;
  }
}

// A "text:" token of a batch line with its escapes replaced; other tokens as
// they are. A backslash that starts no escape stands for itself.
std::string Unescaped(std::string_view token) {
  if (!token.starts_with(TextTokenPrefix))
    return std::string(token);
  std::string out(TextTokenPrefix);
  for (std::size_t i = TextTokenPrefix.size(); i < token.size(); ++i) {
    const std::string_view rest = token.substr(i);
    if (rest.size() >= 4 && rest.starts_with("\\x") && HexDigit(rest[2]) >= 0 &&
        HexDigit(rest[3]) >= 0) {
      out += static_cast<char>(HexDigit(rest[2]) * 16 + HexDigit(rest[3]));
      i += 3;
    } else if (const auto escaped =
                   rest.size() >= 2 && rest[0] == '\\' ? Escaped(rest[1]) : std::nullopt) {
      out += *escaped;
      ++i;
    } else {
      out += rest[0];
    }
  }
  return out;
}

std::vector<std::string> BatchTokens(std::string_view line) {
  std::vector<std::string> tokens;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    if (space != 0)
      tokens.push_back(Unescaped(line.substr(0, space)));
    if (space == std::string_view::npos)
      break;
    line.remove_prefix(space + 1);
  }
  return tokens;
}

// Reads the next line of standard input, without its end; false at the end
// of the input. Read through stdio: the iostreams would cost every run of the
// program their start-up, a batch or not.
bool ReadLine(std::string& line) {
  line.clear();
  int c;
  while ((c = std::getchar()) != EOF && c != '\n')
    line += static_cast<char>(c);
  return c != EOF || !line.empty();
}

ExitStatus RunBatch(std::string_view program, bool trace) {
  ExitStatus status = Pressed;
  std::string line;
  while (ReadLine(line)) {
    if (line.ends_with('\r'))
      line.pop_back();
    const std::vector<std::string> tokens = BatchTokens(line);
    if (const auto unknown = UnknownTokenIn(tokens)) {
      std::printf("unknown token: %.*s\n\n", static_cast<int>(unknown->size()), unknown->data());
      status = UnknownToken;
      continue;
    }
    if (PressOnNewCalculator(program, tokens, trace) == NoCalculator)
      return NoCalculator;
    std::printf("\n");
  }
  return status;
}

} // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  UseStdioAsBytes();
  const std::string program = arguments.empty() ? "dentaku-keys" : arguments.front();
  std::vector<std::string> tokens(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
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
  const bool batch = !tokens.empty() && tokens.front() == "--batch";
  if (batch)
    tokens.erase(tokens.begin());
  const bool trace = !tokens.empty() && tokens.front() == "--trace";
  if (trace)
    tokens.erase(tokens.begin());
  if (batch && !tokens.empty()) {
    std::fprintf(stderr, "dentaku-keys: --batch takes its tokens from standard input\n%s", usage);
    return UnknownToken;
  }

  if (const auto unknown = batch ? std::nullopt : UnknownTokenIn(tokens)) {
    std::fprintf(stderr, "dentaku-keys: unknown token '%.*s'; nothing pressed\n%s",
                 static_cast<int>(unknown->size()), unknown->data(), usage);
    return UnknownToken;
  }

  // One toolkit for the whole run, however many calculators it makes.
  WindowlessToolkit toolkit(program);
  const int status =
      batch ? RunBatch(program, trace) : PressOnNewCalculator(program, tokens, trace);
  std::fflush(stdout);
  return status;
}
