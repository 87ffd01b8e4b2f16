// SPDX-License-Identifier: MIT
#include "platform/core/exceptions.h"

EConvertError EConvertError::NotAFloat(const AnsiString& text) {
  static const AnsiString suffix = AnsiString::fromUtf8("' は浮動小数点数ではありません");
  return EConvertError(AnsiString("'") + text + suffix);
}

EZeroDivide::EZeroDivide() : EMathError(AnsiString::fromUtf8("0 による浮動小数点数除算")) {}

EOverflow::EOverflow() : EMathError(AnsiString::fromUtf8("浮動小数点数のオーバーフロー")) {}

EInvalidOp::EInvalidOp() : EMathError(AnsiString::fromUtf8("不正な浮動小数点数演算命令")) {}

AnsiString ErrorBoxText(const AnsiString& message) {
  if (message.IsEmpty())
    return message;
  // As a plain char, a byte of 0x80 or above would be negative where char is signed and would
  // compare below "." (0x2E). back() also needs the empty message to have returned already.
  const auto last = static_cast<unsigned char>(message.bytes().back());
  if (message.LastCharIsDoubleByte() || last > '.')
    return message + ".";
  return message;
}
