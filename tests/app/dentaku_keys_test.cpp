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
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

struct DriverRun {
  int exitCode;
  std::string out;
  std::string err;
};

using Arguments = std::vector<std::string>;

// Everything a descriptor gives until its end.
std::string ReadAll(int fd) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    all.append(buffer, static_cast<std::size_t>(n));
  return all;
}

// Runs dentaku-keys with arguments under locale; its standard error goes to a
// file, so neither pipe can fill while the other is read.
DriverRun DentakuKeys(const Arguments& arguments, const char* locale = "C.UTF-8") {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 7) != "LC_ALL=")
      environment.emplace_back(*e);
  environment.push_back(std::string("LC_ALL=") + locale);
  std::vector<char*> envp, argv{const_cast<char*>(DENTAKU_KEYS)};
  for (std::string& e : environment)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& a : arguments)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out[2];
  EXPECT_EQ(pipe(out), 0);
  FILE* err = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, DENTAKU_KEYS, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  EXPECT_EQ(spawned, 0) << "dentaku-keys did not start";
  DriverRun run{-1, ReadAll(out[0]), {}};
  close(out[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid) {
    EXPECT_TRUE(WIFEXITED(status)) << "dentaku-keys did not end normally";
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::rewind(err);
  run.err = ReadAll(fileno(err));
  std::fclose(err);
  return run;
}

Arguments Tokens(const std::string& spaceSeparated) {
  Arguments tokens;
  std::size_t at = 0;
  while ((at = spaceSeparated.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = spaceSeparated.find(' ', at);
    tokens.push_back(spaceSeparated.substr(at, end - at));
    at = end;
  }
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
  Arguments arguments;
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

} // namespace
