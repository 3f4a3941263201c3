// The quoted form of layout-file texts: what is written, how values of old and new files read,
// and texts cut to their buffers between escapes.
#include "tests/wizard/wizardtest.h"

#include <cstring>

namespace {

std::string Quote(const std::string &text, int cb = 1024) {
    std::string buffer(cb, '\0');
    int n = QuoteString(text.c_str(), &buffer[0], cb);
    EXPECT_EQ(n, static_cast<int>(strlen(buffer.c_str())));
    return buffer.c_str();
}

std::string Unquote(const std::string &value, int cb = 1024) {
    std::string buffer(cb, '\0');
    int n = UnquoteString(value.c_str(), &buffer[0], cb);
    EXPECT_EQ(n, static_cast<int>(strlen(buffer.c_str())));
    return buffer.c_str();
}

// What the profile reader hands back for a written value: one pair of enclosing quotes removed.
std::string AsRead(const std::string &written) {
    if (written.size() >= 2 && written.front() == '"' && written.back() == '"')
        return written.substr(1, written.size() - 2);
    return written;
}

struct Case {
    const char *text;
    const char *written;
};

// Texts the first releases wrote and read correctly are written exactly as before; a backslash
// is doubled only in a run that stands before "r", "n" or a line break.
const Case kWritten[] = {
    {"", "\"\""},
    {"&One", "\"&One\""},
    {"a\"b", "\"a\"\"b\""},
    {"\"start", "\"\"\"start\""},
    {"end\"", "\"end\"\"\""},
    {"two\r\nlines", "\"two\\r\\nlines\""},
    {"C:\\new", "\"C:\\\\new\""},
    {"C:\\readme", "\"C:\\\\readme\""},
    {"\\\\server\\share", "\"\\\\server\\share\""},
    {"trailing\\", "\"trailing\\\""},
    {"back\\\nbreak", "\"back\\\\\\nbreak\""},
    {"x\\\\n", "\"x\\\\\\\\n\""},
    {"tab\there", "\"tab\there\""},
};

TEST(QuoteString, WritesTheQuotedForm) {
    for (const Case &c : kWritten) EXPECT_EQ(Quote(c.text), c.written) << "text: " << c.text;
}

TEST(UnquoteString, ReadsBackWhatWasWrittenInBothForms) {
    for (const Case &c : kWritten) {
        EXPECT_EQ(Unquote(AsRead(c.written)), c.text) << "as the profile reader gives it: " << c.written;
        // The quoted empty text is the one value a reader cannot tell from the text of one quote
        // the profile functions unquoted; defaults are therefore given as plain texts.
        if (c.text[0]) {
            EXPECT_EQ(Unquote(c.written), c.text) << "still quoted: " << c.written;
        }
    }
}

// Values as a reader meets them: written by the first releases, still in quotes (defaults, values
// longer than the reader's buffer), or made by hand.
TEST(UnquoteString, ReadsOldAndHandMadeValues) {
    const Case kRead[] = {
        {"plain", "plain"},
        {"two\nlines", "two\\nlines"},          // line-break escapes read as always
        {"cr\rlf\n", "cr\\rlf\\n"},
        {"a\"b", "a\"\"b"},
        {"lone\"quote", "lone\"quote"},         // a single quote inside stands for itself
        {"\\\\server\\share", "\\\\server\\share"},
        {"\"start", "\"\"start"},               // once read as an empty text
        {"\"", "\"\""},                          // a text of one quote
        {"hwndTab", "\"hwndTab\""},              // a quoted default
        {"a\"b", "\"a\"\"b\""},                  // a doubled quote inside a quoted value
        {"cut off", "\"cut off"},                // no closing quote: the value was cut
        {"value", "\"value\" ; note"},           // the text ends at its closing quote
        {"", "\""},
        {"", ""},
        // The one reading that changed: "\\n" of an old file held a backslash before a line
        // break, and now reads as a backslash and "n".
        {"\\n", "\\\\n"},
        {"\\\n", "\\\\\\n"},
    };
    for (const Case &c : kRead) EXPECT_EQ(Unquote(c.written), c.text) << "value: " << c.written;
}

// Hostile texts for the cut tests: every escape, runs of backslashes before letters and breaks.
std::vector<std::string> HostileTexts() {
    std::vector<std::string> texts = {
        "\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"",
        "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
        "\\n\\r\\\\n\\\\\\r\\\\\\\\nx\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\n",
        "\"a\"\\n\r\n\"\\\\\"\\\r\"\"\n",
    };
    std::string mixed;
    const char pieces[][4] = {"\"", "\\", "n", "\r", "\n", "a", "\\\\", "r"};
    for (int i = 0; mixed.size() < 255; i++) mixed += pieces[(i * 7 + i / 3) % 8];
    mixed.resize(255);
    texts.push_back(mixed);
    std::string bytes;
    for (int b = 1; b < 256; b++) bytes += static_cast<char>(b);
    texts.push_back(bytes);
    return texts;
}

// A text that does not fit its buffer is cut between characters and escapes: the quoted form
// fits with its terminating zero, nothing after the buffer is touched, both ways of reading it
// give the longest start of the text that fits.
TEST(QuoteString, CutsToTheBufferBetweenEscapes) {
    for (const std::string &text : HostileTexts()) {
        const int full = static_cast<int>(Quote(text, 2048).size());
        for (int cb = 0; cb <= full + 2; cb++) {
            std::string buffer(cb + 16, '#');
            int n = QuoteString(text.c_str(), &buffer[0], cb);
            SCOPED_TRACE("buffer " + std::to_string(cb) + ", text " + Quote(text, 2048));
            ASSERT_EQ(buffer.substr(cb), std::string(16, '#')) << "written past the buffer";
            if (cb == 0) continue;
            std::string written = buffer.c_str();
            ASSERT_EQ(n, static_cast<int>(written.size()));
            ASSERT_LT(n, cb);
            if (cb < 3) {
                EXPECT_EQ(written, "");
                continue;
            }
            std::string read = Unquote(AsRead(written), 2048);
            // Still in quotes, a value of quotes only is no different from an unquoted one.
            if (written.find_first_not_of('"') != std::string::npos) {
                ASSERT_EQ(read, Unquote(written, 2048));
            }
            ASSERT_EQ(text.compare(0, read.size(), read), 0) << "not a start of the text: " << written;
            if (read.size() < text.size())
                EXPECT_GE(static_cast<int>(Quote(text.substr(0, read.size() + 1), 2048).size()), cb)
                    << "one more character would have fitted";
            else
                EXPECT_EQ(n, full);
        }
    }
}

TEST(UnquoteString, StaysInsideItsBuffer) {
    for (const std::string &text : HostileTexts()) {
        std::string value = AsRead(Quote(text, 2048));
        for (int cb = 1; cb < 40; cb++) {
            std::string buffer(cb + 16, '#');
            int n = UnquoteString(value.c_str(), &buffer[0], cb);
            ASSERT_EQ(buffer.substr(cb), std::string(16, '#')) << "buffer " << cb;
            ASSERT_LT(n, cb);
            EXPECT_EQ(text.compare(0, n, buffer.c_str()), 0) << "buffer " << cb;
        }
    }
}

}  // namespace
