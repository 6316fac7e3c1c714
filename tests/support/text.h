// Byte-for-byte comparison of console text, with failures shown readably in UTF-8.
#pragma once

#include <gtest/gtest.h>
#include <string>

// The bytes of console text decoded to UTF-8; line ends shown as ⏎ followed by a real line
// break, a tab as \t, other control bytes and undecodable bytes as \xNN.
std::string readable(const std::string& console_text);

// What the console stand-in writes for PAUSE (after the key) and for CLS, in the console charset.
const std::string& stand_in_pause_text();
const std::string& stand_in_clear_text();

// How much of the output the expected text is.
enum class Span { whole, end, part };

// Success when the output is the expected text, byte for byte: all of it, its end or a part of
// it. Otherwise both texts readably and where they first differ (byte offset, line and column).
// For a Windows build's programs the stand-in's PAUSE and CLS texts in the expected text stand for
// whatever the platform's command interpreter writes there, which is not compared; the programs'
// own bytes before, between and after are.
testing::AssertionResult same_text(const std::string& expected, const std::string& actual, Span span = Span::whole);
