// SPDX-License-Identifier: MIT
// Runs of the real dentaku-keys binary: its output lines, their order, and its
// exit status, in the C locale and under one whose decimal separator is ",".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct DriverRun {
  int exitCode;
  std::string out;
  std::string err;
};

// A file of the test's own, removed when it goes.
class TempFile {
public:
  TempFile() {
    char name[] = "/tmp/dentaku-keys-test-XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    close(fd);
    path_ = name;
  }
  ~TempFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

private:
  std::string path_;
};

// Runs dentaku-keys with arguments and input on its standard input, under locale.
DriverRun DentakuKeys(const std::vector<std::string>& arguments, const char* locale = "C.UTF-8",
                      const std::string& input = {}) {
  TempFile in, out, err;
  std::ofstream(in.Path(), std::ios::binary) << input;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, in.Path().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.Path().c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&files, 2, err.Path().c_str(), O_WRONLY | O_TRUNC, 0);
  std::vector<std::string> environment = {std::string("LC_ALL=") + locale};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("LC_ALL="))
      environment.emplace_back(*e);
  std::vector<char*> envp, argv = {const_cast<char*>(DENTAKU_KEYS)};
  for (std::string& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = arguments;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, DENTAKU_KEYS, &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  EXPECT_EQ(spawned, 0) << "dentaku-keys could not be started";
  int status = 0;
  if (spawned == 0)
    waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "dentaku-keys did not exit normally";
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.Read(), err.Read()};
}

std::vector<std::string> Tokens(const std::string& spaceSeparated) {
  std::vector<std::string> tokens;
  std::istringstream in(spaceSeparated);
  for (std::string token; in >> token;)
    tokens.push_back(token);
  return tokens;
}

const std::string ZeroRegisters =
    "registers: EntryMode=0 PendingOp=0 Accumulator=0 NagCount=0 WarnLevel=0 PointMode=0\n";

// The regional settings the comma rows run under (scripts/setup-deps.sh makes them).
constexpr const char* CommaLocale = "de_DE.UTF-8";

bool IsInstalled(const char* locale) {
  const locale_t l = newlocale(LC_ALL_MASK, locale, static_cast<locale_t>(nullptr));
  if (l)
    freelocale(l);
  return l != nullptr;
}

struct DriverRow {
  const char* name;
  std::vector<std::string> arguments;
  std::string out;
  const char* locale = "C.UTF-8";
};

void PrintTo(const DriverRow& row, std::ostream* out) {
  *out << row.name;
}

class DentakuKeysRun : public testing::TestWithParam<DriverRow> {};

TEST_P(DentakuKeysRun, PrintsItsLinesAndExitsWith0) {
  if (!IsInstalled(GetParam().locale))
    GTEST_SKIP() << GetParam().locale << " is not installed (scripts/setup-deps.sh makes it)";
  const DriverRun run = DentakuKeys(GetParam().arguments, GetParam().locale);
  EXPECT_EQ(run.out, GetParam().out);
  EXPECT_EQ(run.exitCode, 0);
}

const DriverRow runs[] = {
    {"DisplayOnceThenRegisters", Tokens("1 + 2 ＝"), "display: 3\n" + ZeroRegisters},
    {"AsciiAliases", Tokens("8 / 2 * 3 ="), "display: 12\n" + ZeroRegisters},
    {"RegistersInFullPrecision", Tokens("1 / 3 +"),
     "display: 3\nregisters: EntryMode=0 PendingOp=1 Accumulator=0.33333333333333331 "
     "NagCount=0 WarnLevel=0 PointMode=0\n"},
    {"TextTokenTypesIntoTheDisplay", Tokens("5 text:abc ."),
     "display: abc.\nregisters: EntryMode=5 PendingOp=0 Accumulator=0 NagCount=0 WarnLevel=0 "
     "PointMode=5\n"},
    {"ErrorLineAsTheErrorBoxShowsIt", Tokens("text:あ +"),
     "error: 'あ' は浮動小数点数ではありません.\ndisplay: あ\n" + ZeroRegisters},
    {"NoTokens", {}, "display: 0\n" + ZeroRegisters},
    // The message line comes while the box is open: after the fifth nag's
    // display line and before the display of the reset.
    {"TraceWithEveryEventInOrder", Tokens("--trace 6 ÷ 0 ＝ + ÷ = = = = = ×"),
     "display: 6\n"
     "display: 6\n"
     "display: 0\n"
     "display: 0で割れるか(♯｀д´)\n"
     "error: '0で割れるか(♯｀д´)' は浮動小数点数ではありません.\n"
     "display: 0で割れるか(♯｀д´)\n"
     "display: ALL クリアしろって！！\n"
     "display: このまま5回押すの？\n"
     "display: このまま5回押すの？\n"
     "display: このまま5回押すの？\n"
     "display: このまま5回押すの？\n"
     "display: このまま5回押すの？\n"
     "message: (゜д゜)ｙ-～　しゃーねーなー　ALLクリアしてやるよ\n"
     "display: 0\n"
     "registers: EntryMode=0 PendingOp=3 Accumulator=0 NagCount=0 WarnLevel=0 PointMode=0\n"},
    // Under a decimal comma the display shows the user's separator as it is,
    // and the registers stay in the C locale's "%.17g".
    {"CommaDisplayCLocaleRegisters", Tokens("text:1271,62 +"),
     "display: 1271,62\nregisters: EntryMode=0 PendingOp=1 Accumulator=1271.6199999999999 "
     "NagCount=0 WarnLevel=0 PointMode=0\n",
     CommaLocale},
    {"CommaTypedByThePointKey", Tokens("--trace . 5 + 1 ="),
     "display: 0,\ndisplay: 0,5\ndisplay: 0,5\ndisplay: 1\ndisplay: 1,5\n" + ZeroRegisters,
     CommaLocale},
    {"Version", Tokens("--version"), "dentaku-keys " DENTAKU_VERSION "\n"},
};
INSTANTIATE_TEST_SUITE_P(Contract, DentakuKeysRun, testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

// --help prints on stdout the usage an unknown token prints on stderr, wherever
// it comes, and presses nothing.
TEST(DentakuKeysHelp, PrintsTheUsageAndExitsWith0) {
  const DriverRun unknown = DentakuKeys(Tokens("foo"));
  const std::string usage = unknown.err.substr(unknown.err.find('\n') + 1);
  ASSERT_TRUE(usage.starts_with("usage: dentaku-keys [--trace] TOKEN...\n")) << unknown.err;
  for (const char* arguments : {"--help", "1 + --help"}) {
    const DriverRun run = DentakuKeys(Tokens(arguments));
    EXPECT_EQ(run.out, usage) << arguments;
    EXPECT_EQ(run.exitCode, 0) << arguments;
  }
}

TEST(DentakuKeysUnknownToken, IsNamedAndNothingIsPressed) {
  const DriverRun run = DentakuKeys(Tokens("1 + foo 2"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("'foo'"), std::string::npos) << run.err;
}

// --batch answers each line of its input as the same tokens given as arguments
// answer them, each on a fresh calculator, each answer ended by an empty line.
TEST(DentakuKeysBatch, AnswersEachLineAsItsArgumentsOnAFreshCalculator) {
  const std::vector<std::string> lines = {"1 + 2 ＝", "", "6 ÷ 0 ＝ + ÷ = = = = = ×",
                                          "text:1271,62 +", ". 5 + 1 ="};
  for (const char* locale : {"C.UTF-8", CommaLocale}) {
    if (!IsInstalled(locale))
      continue;
    std::string input, expected, traced;
    for (const std::string& line : lines) {
      input += line + "\n";
      expected += DentakuKeys(Tokens(line), locale).out + "\n";
      traced += DentakuKeys(Tokens("--trace " + line), locale).out + "\n";
    }
    const DriverRun run = DentakuKeys({"--batch"}, locale, input);
    EXPECT_EQ(run.out, expected) << locale;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(DentakuKeys({"--batch", "--trace"}, locale, input).out, traced) << locale;
  }
  // Windows line ends are taken too; a line of spaces presses nothing.
  EXPECT_EQ(DentakuKeys({"--batch"}, "C.UTF-8", "1 + 2 =\r\n  \n").out,
            DentakuKeys(Tokens("1 + 2 =")).out + "\n" + DentakuKeys({}).out + "\n");
}

// A text token's escapes stand for what a line cannot hold; a backslash that
// starts none is itself.
TEST(DentakuKeysBatch, TextEscapes) {
  const DriverRun run =
      DentakuKeys({"--batch"}, "C.UTF-8",
                  "text:\\s1\\s +\ntext:a\\tb\\\\c\\qd\\x41\\x4\ntext:\\xE3\\x81\\x82\n");
  EXPECT_EQ(run.out, DentakuKeys({"text: 1 ", "+"}).out + "\n" +
                         DentakuKeys({"text:a\tb\\c\\qdA\\x4"}).out + "\n" +
                         DentakuKeys({"text:あ"}).out + "\n");
}

// An unknown token answers for its own line only; the run goes on and ends
// with status 2. Tokens on the command line beside --batch are a usage error.
TEST(DentakuKeysBatch, UnknownTokenAnswersItsLineAndTheRunGoesOn) {
  const DriverRun run = DentakuKeys({"--batch"}, "C.UTF-8", "1 + foo 2\n2 + 3 =\n");
  EXPECT_EQ(run.out, "unknown token: foo\n\n" + DentakuKeys(Tokens("2 + 3 =")).out + "\n");
  EXPECT_EQ(run.exitCode, 2);
  const DriverRun mixed = DentakuKeys({"--batch", "1"});
  EXPECT_EQ(mixed.exitCode, 2);
  EXPECT_EQ(mixed.out, "");
}

} // namespace
