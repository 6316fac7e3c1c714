// Byte-for-byte comparison of console text, with failures shown readably in UTF-8.
#pragma once

#include <gtest/gtest.h>
#include <string>

// The bytes of console text decoded to UTF-8; line ends shown as ⏎ followed by a real line
// break, other control bytes and undecodable bytes as \xNN.
std::string readable(const std::string& console_text);

// Success when both texts are the same bytes; otherwise both texts readably and where they
// first differ (byte offset, line and column).
testing::AssertionResult same_text(const std::string& expected, const std::string& actual);
