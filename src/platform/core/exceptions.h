// SPDX-License-Identifier: MIT
// The exception family of the platform. Every fault the calculator can meet is
// one of these; each carries its message as code page 932 text.
//
//   Exception ─┬─ EConvertError          a text that is not a number
//              ├─ EExternal ── EMathError ─┬─ EZeroDivide   x ÷ 0, x ≠ 0
//              │                           ├─ EOverflow     beyond the 64-bit range
//              │                           └─ EInvalidOp    0 ÷ 0
//              └─ EAbort                 a silent abort: no box at all
#pragma once

#include "platform/core/ansistring.h"

#include <exception>

class Exception : public std::exception {
public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}
  const AnsiString& Message() const { return message_; }
  // The message bytes (code page 932), for diagnostics only.
  const char* what() const noexcept override { return message_.c_str(); }

private:
  AnsiString message_;
};

class EConvertError : public Exception {
public:
  // "'<text>' は浮動小数点数ではありません", the text quoted whole, blanks included.
  static EConvertError NotAFloat(const AnsiString& text);
  using Exception::Exception;
};

class EExternal : public Exception {
public:
  using Exception::Exception;
};

class EMathError : public EExternal {
public:
  using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide();
};

class EOverflow : public EMathError {
public:
  EOverflow();
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp();
};

class EAbort : public Exception {
public:
  EAbort() : Exception(AnsiString()) {}
  using Exception::Exception;
};

// The text the error box shows for a message: a "." is appended when the
// message is not empty and its last character is greater than "." (any
// double-byte character counts as greater).
AnsiString ErrorBoxText(const AnsiString& message);
