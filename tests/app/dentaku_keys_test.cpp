// SPDX-License-Identifier: MIT
// Runs of the real dentaku-keys binary: its output lines, their order, and its
// exit status.
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace {

struct DriverRun {
  int exitCode;
  std::string out;
  std::string err;
};

DriverRun DentakuKeys(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(DENTAKU_KEYS), arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << "dentaku-keys did not finish";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

QStringList Tokens(const std::string& spaceSeparated) {
  return QString::fromStdString(spaceSeparated).split(' ', Qt::SkipEmptyParts);
}

const std::string ZeroRegisters =
    "registers: EntryMode=0 PendingOp=0 Accumulator=0 NagCount=0 WarnLevel=0 PointMode=0\n";

struct DriverRow {
  const char* name;
  QStringList arguments;
  std::string out;
};

void PrintTo(const DriverRow& row, std::ostream* out) {
  *out << row.name;
}

class DentakuKeysRun : public testing::TestWithParam<DriverRow> {};

TEST_P(DentakuKeysRun, PrintsItsLinesAndExitsWith0) {
  const DriverRun run = DentakuKeys(GetParam().arguments);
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
};
INSTANTIATE_TEST_SUITE_P(Contract, DentakuKeysRun, testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DentakuKeysUnknownToken, IsNamedAndNothingIsPressed) {
  const DriverRun run = DentakuKeys(Tokens("1 + foo 2"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("'foo'"), std::string::npos) << run.err;
}

} // namespace
