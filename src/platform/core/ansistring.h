// SPDX-License-Identifier: MIT
// AnsiString: the text of the calculator, a byte string in code page 932
// (Shift_JIS as Windows has it). Japanese characters take two bytes; every
// byte-level fact the calculator relies on (lengths, the zero test, the last
// character of a message) is a fact about these bytes. Unicode appears only
// at the toolkit's edge, through fromUtf8() and toUtf8().
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class AnsiString {
public:
  AnsiString() = default;
  // The bytes as given, already in code page 932 (ASCII text is the same in both).
  AnsiString(const char* cp932) : bytes_(cp932) {}
  explicit AnsiString(std::string cp932) : bytes_(std::move(cp932)) {}

  // UTF-8 in, code page 932 out; a character code page 932 cannot hold becomes "?".
  // ASCII text comes out as the same bytes, without a converter.
  static AnsiString fromUtf8(std::string_view utf8);
  // Code page 932 out to UTF-8; a byte sequence that is not valid code page 932
  // becomes U+FFFD, one per offending byte, and never stops the conversion.
  // ASCII text comes out as the same bytes, as in fromUtf8.
  std::string toUtf8() const;

  const std::string& bytes() const { return bytes_; }
  const char* c_str() const { return bytes_.c_str(); }
  std::size_t Length() const { return bytes_.size(); }
  bool IsEmpty() const { return bytes_.empty(); }

  // Whether the last character is a double-byte one (a lead byte 81-9F or E0-FC
  // followed by its trail byte). A trail byte can look like a lead byte, so it
  // is found from the run of lead bytes before the last byte, read from the end.
  bool LastCharIsDoubleByte() const;

  friend bool operator==(const AnsiString&, const AnsiString&) = default;
  friend AnsiString operator+(const AnsiString& a, const AnsiString& b) {
    return AnsiString(a.bytes_ + b.bytes_);
  }

private:
  std::string bytes_;
};

// A constant text, written in UTF-8, that the program holds in code page 932:
// converted on first use, so that a run which never shows it never pays for
// the conversion. Constant-initialised, so a static one costs nothing at start-up.
class Cp932Text {
public:
  constexpr explicit Cp932Text(const char* utf8) : utf8_(utf8) {}
  operator const AnsiString&() const {
    std::call_once(once_, [this] { text_ = AnsiString::fromUtf8(utf8_); });
    return *text_;
  }

private:
  const char* utf8_;
  mutable std::once_flag once_;
  mutable std::optional<AnsiString> text_;
};

// Whether a byte opens a double-byte character in code page 932.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The zero test of the keys: the text is exactly the one byte "0". "0.", "00",
// "-0", " 0" and the empty text all differ, although most of them read as zero.
inline bool IsZeroText(const AnsiString& text) {
  return text.Length() == 1 && text.bytes()[0] == '0';
}
