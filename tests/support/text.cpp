#include "text.h"

#include <algorithm>
#include <cstdio>
#include <iconv.h>
#include <sstream>
#include <vector>

#include "run.h"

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
    // Tries growing lengths, so the shortest run of bytes that converts completely wins. In GBK,
    // for example, 0xC4 0xE3 fails at length 1 as incomplete and converts at length 2.
    for (std::size_t length = 1; length <= 4 && at + length <= text.size(); ++length) {
        char* in = const_cast<char*>(text.data() + at);
        std::size_t in_left = length;
        char out[16];
        char* out_at = out;
        std::size_t out_left = sizeof out;
        // Puts the converter back in its initial state, so that a failed attempt cannot affect the
        // next one.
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
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass
        // for control bytes below 0x20.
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
            // Without a converter for the charset, each byte from 0x80 up is shown as hex and the
            // report is still made.
            const std::size_t length = cd == reinterpret_cast<iconv_t>(-1) ? 0 : decode_one(cd, console_text, at, utf8);
            // Only one byte is skipped after a failure, so decoding can pick up again at the very
            // next byte.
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

namespace {

testing::AssertionResult differs(const std::string& expected, const std::string& actual)
{
    // The form with four iterators stops at the end of the shorter text, so either iterator may be
    // at its end here and must be tested before it is dereferenced.
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<std::size_t>(e - expected.begin());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(expected.begin(), e, '\n'));
    const std::size_t line_start = offset == 0 ? std::string::npos : expected.rfind('\n', offset - 1);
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
    report << "\nexpected (" << expected.size() << " bytes):\n"
           << readable(expected) << "\nactual (" << actual.size() << " bytes):\n"
           << readable(actual) << "\n";
    return testing::AssertionFailure() << report.str();
}

// The expected text cut at the stand-in's command texts.
std::vector<std::string> around_commands(const std::string& expected)
{
    // There is always one piece more than there are commands. A command at the very start or end,
    // or two in a row, leaves an empty piece, which matches wherever it is looked for.
    std::vector<std::string> pieces{""};
    for (std::size_t at = 0; at < expected.size();) {
        bool command = false;
        for (const std::string* text : {&stand_in_pause_text(), &stand_in_clear_text()})
            if (expected.compare(at, text->size(), *text) == 0) {
                pieces.emplace_back();
                at += text->size();
                command = true;
                break;
            }
        if (!command)
            pieces.back() += expected[at++];
    }
    return pieces;
}

// Each piece in turn, the first at the start and the last at the end unless the span leaves them
// open; between two pieces anything at all. Zero when the output matches, else the piece that is
// not where it should be, counted from 1.
std::size_t missing_piece(const std::vector<std::string>& pieces, const std::string& actual, Span span)
{
    // The whole span fixes both ends, the end span only the last piece, and the part span neither.
    const bool open_start = span != Span::whole;
    const bool open_end = span == Span::part;
    std::size_t at = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        const bool first = i == 0;
        const bool last = i + 1 == pieces.size();
        std::size_t where = std::string::npos;
        // The last piece is tested against the end of the output rather than searched for, since
        // an earlier occurrence of the same bytes would not prove that the output ends there.
        if (last && !open_end) {
            // The size test keeps the last piece from overlapping the one before it: pieces "ab"
            // and "b" do not match the output "ab", because at is 2 and 2 + 1 exceeds 2.
            if (actual.size() >= at + piece.size() && actual.ends_with(piece))
                where = actual.size() - piece.size();
            // A single piece under the whole span must also begin at 0, which makes this an
            // equality test: "ab" against "xab" ends at the right place but starts at 1, so it is
            // rejected.
            if (first && !open_start && where != 0)
                where = std::string::npos;
        } else if (first && !open_start) {
            where = actual.starts_with(piece) ? 0 : std::string::npos;
        } else {
            where = actual.find(piece, at);
        }
        if (where == std::string::npos)
            return i + 1;
        // Later pieces are looked for only behind this one. Taking the earliest place for a
        // searched piece leaves the most room for those that follow.
        at = where + piece.size();
    }
    return 0;
}

}  // namespace

testing::AssertionResult same_text(const std::string& expected, const std::string& actual, Span span)
{
    const std::vector<std::string> pieces =
        windows_programs() ? around_commands(expected) : std::vector<std::string>{expected};
    const std::size_t missing = missing_piece(pieces, actual, span);
    if (missing == 0)
        return testing::AssertionSuccess();
    // With several pieces there is no single offset at which the texts first differ, because the
    // commands' output may have any length, so the missing piece is named instead.
    if (pieces.size() > 1)
        return testing::AssertionFailure()
               << "the output differs from the expected text in its own bytes around the " << pieces.size() - 1
               << " console command(s), whose text is the platform's and is not compared; piece " << missing << " of "
               << pieces.size() << " is not where it should be:\n"
               << readable(pieces[missing - 1]) << "\nexpected:\n"
               << readable(expected) << "\nactual:\n"
               << readable(actual) << "\n";
    if (span == Span::whole)
        return differs(expected, actual);
    // A long output is shown by its end, or its start: enough to see what it holds there.
    const std::size_t shown = 4000;
    const bool cut = actual.size() > shown;
    // The cut is made by bytes and may fall inside a multibyte character, so the first or last
    // character shown can come out as hex bytes or as a wrong character.
    const std::string part_shown = !cut                ? actual
                                   : span == Span::end ? actual.substr(actual.size() - shown)
                                                       : actual.substr(0, shown);
    return testing::AssertionFailure() << "the output does not " << (span == Span::end ? "end with" : "hold")
                                       << " the expected text:\n"
                                       << readable(expected) << "\nactual (" << actual.size() << " bytes"
                                       << (!cut                ? ""
                                           : span == Span::end ? ", the last "
                                                               : ", the first ")
                                       << (!cut ? "" : std::to_string(shown)) << "):\n"
                                       << readable(part_shown) << "\n";
}
