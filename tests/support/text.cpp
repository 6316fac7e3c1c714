#include "text.h"

#include <algorithm>
#include <cstdio>
#include <iconv.h>
#include <sstream>

namespace {

std::string hex_byte(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

// Decodes one character at text[at] from the console charset; returns its length, 0 if none.
std::size_t decode_one(iconv_t cd, const std::string& text, std::size_t at, std::string& utf8)
{
    for (std::size_t length = 1; length <= 4 && at + length <= text.size(); ++length) {
        char* in = const_cast<char*>(text.data() + at);
        std::size_t in_left = length;
        char out[16];
        char* out_at = out;
        std::size_t out_left = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &in, &in_left, &out_at, &out_left) != static_cast<std::size_t>(-1) && in_left == 0) {
            utf8.assign(out, out_at);
            return length;
        }
    }
    return 0;
}

}  // namespace

std::string readable(const std::string& console_text)
{
    iconv_t cd = iconv_open("UTF-8", CONSOLE_CHARSET);
    std::string shown = "  |";
    for (std::size_t at = 0; at < console_text.size();) {
        const auto byte = static_cast<unsigned char>(console_text[at]);
        if (byte == '\n') {
            shown += "⏎\n  |";
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            shown += byte == '\t' ? std::string("\\t") : hex_byte(byte);
            ++at;
        } else if (byte < 0x80) {
            shown += static_cast<char>(byte);
            ++at;
        } else {
            std::string utf8;
            const std::size_t length = cd == reinterpret_cast<iconv_t>(-1) ? 0 : decode_one(cd, console_text, at, utf8);
            if (length == 0) {
                shown += hex_byte(byte);
                ++at;
            } else {
                shown += utf8;
                at += length;
            }
        }
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return shown;
}

testing::AssertionResult same_text(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();

    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<std::size_t>(e - expected.begin());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(expected.begin(), e, '\n'));
    const std::size_t line_start = expected.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
    const std::size_t column = 1 + offset - (line_start == std::string::npos ? 0 : line_start + 1);

    std::ostringstream report;
    report << "output differs at byte " << offset << " (line " << line << ", byte " << column << " of the line): ";
    if (e == expected.end())
        report << "the output goes on past the expected end";
    else if (a == actual.end())
        report << "the output ends before the expected text does";
    else
        report << "expected byte " << hex_byte(static_cast<unsigned char>(*e)) << ", got "
               << hex_byte(static_cast<unsigned char>(*a));
    report << "\nexpected (" << expected.size() << " bytes):\n" << readable(expected)
           << "\nactual (" << actual.size() << " bytes):\n" << readable(actual) << "\n";
    return testing::AssertionFailure() << report.str();
}
