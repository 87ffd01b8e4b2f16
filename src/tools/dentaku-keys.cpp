// SPDX-License-Identifier: MIT
// dentaku-keys: presses the calculator's keys without showing a window.
//
//   dentaku-keys [--trace] TOKEN...
//
// Builds the real TForm1 on Qt's offscreen platform and presses each TOKEN
// through the same path as a click (see key_tokens.h for the tokens). Prints,
// in UTF-8, one line per event in order:
//
//   message: TEXT    the message box was shown (and closed with OK at once)
//   error: TEXT      a press ended in an exception; TEXT as the error box shows it
//   display: TEXT    after every token with --trace, otherwise once at the end
//   registers: EntryMode=E PendingOp=P Accumulator=A NagCount=N WarnLevel=W PointMode=M
//
// The exit status is 0. An unknown token is named on stderr, nothing is
// pressed, and the exit status is 2.
#include "app/Unit1.h"
#include "platform/ui/boxes.h"
#include "platform/ui/tapplication.h"
#include "tools/key_tokens.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage = "usage: dentaku-keys [--trace] TOKEN...\n"
                              "tokens: 0-9 . + - * × / ÷ = ＝ AC text:STRING\n";

void printLine(const char* label, const AnsiString& text) {
  std::printf("%s: %s\n", label, text.toUtf8().c_str());
}

void printRegisters(const TForm1& form) {
  std::printf("registers: EntryMode=%.17g PendingOp=%.17g Accumulator=%.17g NagCount=%.17g "
              "WarnLevel=%.17g PointMode=%.17g\n",
              form.EntryMode, form.PendingOp, form.Accumulator, form.NagCount, form.WarnLevel,
              form.PointMode);
}

} // namespace

int main(int argc, char* argv[]) {
  const char* program = argc > 0 ? argv[0] : "dentaku-keys";
  std::vector<std::string_view> tokens(argv + (argc > 0 ? 1 : 0), argv + argc);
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

  // No window is ever shown; the offscreen platform needs no display server.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees no arguments of ours: it would take some of them for its own options.
  int qtArgc = 1;
  char* qtArgv[] = {const_cast<char*>(program), nullptr};
  GuardedApplication qtApplication(qtArgc, qtArgv);
  TApplication application(program);

  RecordingPresenter presenter;
  presenter.whileOpen = [](const Box& box) {
    printLine(box.kind == BoxKind::Message ? "message" : "error", box.text);
  };

  application.Guard([] {
    Application->Initialize();
    Application->CreateForm(Form1);
  });
  if (Form1) {
    for (std::string_view token : tokens) {
      PressToken(*Form1, token);
      if (trace)
        printLine("display", Form1->Edit1->Text());
    }
    if (!trace)
      printLine("display", Form1->Edit1->Text());
    printRegisters(*Form1);
  }
  std::fflush(stdout);
  return 0;
}
