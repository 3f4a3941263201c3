// layoutquote.cpp - the quoted form of the texts in layout files.
//
// A text is written as a double quote, the text with its escapes and a closing double quote:
// carriage return as backslash "r", line feed as backslash "n", a double quote as two double
// quotes. The profile reader gives a value back without its enclosing pair of quotes, so what a
// reader usually sees is the bare escaped text; it may also see a value still in quotes (a
// default, or a value longer than the reader's buffer, which the profile functions do not
// unquote) or a hand-made value.
//
// Two things the first releases lost, and how this form keeps them while reading their files as
// they always read:
//
// 1. A text that starts with a double quote. Its escaped form starts with two quotes, which the
//    old reader took for an opening quote followed at once by the closing one, and read as an
//    empty text. The rule now looks at the run of quotes a value starts with: an odd run is an
//    opening quote (one quote skipped; the text then ends at the first quote that is not one of
//    a doubled pair), an even run is a text starting with doubled quotes. Values from the old
//    writer start with a single quote when they are still quoted and with no quote at all when
//    they are not (unless the text itself started with a quote, which they lost), so they read
//    as before. Inside a still-quoted value a doubled quote is now one quote, not the end.
//    A value of quotes only is read as unquoted: still in quotes it would be the same run of
//    quotes, but the profile functions hand such a value over unquoted (so defaults, which
//    they hand over as given, are passed as plain texts: the quoted empty text would read as
//    one quote).
//
// 2. A backslash followed by the letter "r" or "n" in the text itself: the old writer wrote it
//    unchanged, and every reader decoded it as a line break. Backslashes are now doubled, but
//    only in a run of backslashes that stands directly before "r", "n", a carriage return or a
//    line feed (whose escapes start with a backslash themselves). A reader meeting a run of
//    backslashes followed by "r" or "n" takes each pair as one backslash, and a last unpaired
//    backslash with the letter as the escape of a line break; a run followed by anything else
//    stands for itself, however long it is. So "C:\new" is written "C:\\new", while
//    "\\server\share" and every text without a backslash before "r" or "n" are written exactly as
//    the old writer wrote them. Files written before read the same, with one exception: no form
//    that old files cannot contain was left (the old writer could produce any run of
//    backslashes before "r" or "n"), so the old files whose reading changes are the ones holding a
//    backslash directly before a line break (written "\\n", once read as backslash + line
//    break, now as backslash + "n"; a text with "\\n" itself, which the old reader turned into
//    backslash + line break too, now reads "\n"). Plain texts, line breaks and every other use of
//    backslashes read as before.
//
// Characters are whole characters of the ANSI code page: a double-byte character is copied as
// one unit, so a trail byte that looks like a backslash is never taken for one, and a text cut
// to fit its buffer is cut between characters and between escapes, never inside them: what a
// cut value reads back as is exactly the first part of the text.
#include "wizard/layoutfile.h"

namespace {

int UnitLength(LPCSTR p)
{
    return (IsDBCSLeadByte((BYTE)*p) && p[1]) ? 2 : 1;
}

// The escape letters that a backslash before them would join.
bool EndsBackslashRun(LPCSTR p)
{
    return UnitLength(p) == 1 && (*p == 'r' || *p == 'n' || *p == '\r' || *p == '\n');
}

// Length of the escaped form of one unit other than a backslash.
int EscapedLength(LPCSTR p)
{
    int n = UnitLength(p);
    if (n == 1 && (*p == '\r' || *p == '\n' || *p == '"')) return 2;
    return n;
}

// The byte length of the longest start of the text whose escaped form fits cbBody bytes.
int FittingLength(LPCSTR text, int cbBody)
{
    int committed = 0;   // escaped length of the units before the pending backslash run
    int run = 0;         // backslashes whose doubling depends on the unit after them
    int fit = 0;
    for (LPCSTR p = text; *p;) {
        if (*p == '\\') {
            run++;
            p++;
        } else {
            committed += EndsBackslashRun(p) ? 2 * run : run;
            run = 0;
            committed += EscapedLength(p);
            p += UnitLength(p);
        }
        // A start that ends inside a backslash run is written with the run as it is.
        if (committed + run > cbBody) break;
        fit = (int)(p - text);
    }
    return fit;
}

}  // namespace

int QuoteString(LPCTSTR lpszText, LPTSTR lpszBuffer, int cbBuffer)
{
    if (cbBuffer < 3) {   // not even room for the two quotes
        if (cbBuffer > 0) lpszBuffer[0] = '\0';
        return 0;
    }
    if (!lpszText) lpszText = "";
    LPCSTR end = lpszText + FittingLength(lpszText, cbBuffer - 3);
    LPSTR q = lpszBuffer;
    *q++ = '"';
    for (LPCSTR p = lpszText; p < end;) {
        if (*p == '\\') {
            LPCSTR run = p;
            while (p < end && *p == '\\') p++;
            int count = (int)(p - run);
            if (p < end && EndsBackslashRun(p)) count *= 2;
            for (int i = 0; i < count; i++) *q++ = '\\';
            continue;
        }
        int n = UnitLength(p);
        if (n == 1 && *p == '\r') {
            *q++ = '\\';
            *q++ = 'r';
        } else if (n == 1 && *p == '\n') {
            *q++ = '\\';
            *q++ = 'n';
        } else if (n == 1 && *p == '"') {
            *q++ = '"';
            *q++ = '"';
        } else {
            for (int i = 0; i < n; i++) *q++ = p[i];
        }
        p += n;
    }
    *q++ = '"';
    *q = '\0';
    return (int)(q - lpszBuffer);
}

int UnquoteString(LPCTSTR lpszValue, LPTSTR lpszBuffer, int cbBuffer)
{
    if (cbBuffer < 1) return 0;
    if (!lpszValue) lpszValue = "";
    LPCSTR p = lpszValue;
    int quotes = 0;
    while (p[quotes] == '"') quotes++;
    const bool quoted = (quotes % 2) == 1;
    if (quoted) p++;

    LPSTR q = lpszBuffer;
    LPSTR const limit = lpszBuffer + cbBuffer - 1;
    while (*p && q < limit) {
        if (*p == '"') {
            if (p[1] == '"') {
                *q++ = '"';
                p += 2;
            } else if (quoted) {
                break;   // the closing quote
            } else {
                *q++ = *p++;   // a lone quote stands for itself
            }
        } else if (*p == '\\') {
            int run = 0;
            while (p[run] == '\\') run++;
            char letter = p[run];
            if (letter == 'r' || letter == 'n') {
                for (int i = 0; i < run / 2 && q < limit; i++) *q++ = '\\';
                if (q < limit) {
                    if (run % 2) *q++ = letter == 'r' ? '\r' : '\n';
                    else *q++ = letter;
                }
                p += run + 1;
            } else {
                for (int i = 0; i < run && q < limit; i++) *q++ = '\\';
                p += run;
            }
        } else {
            int n = UnitLength(p);
            if (q + n > limit) break;
            for (int i = 0; i < n; i++) *q++ = *p++;
        }
    }
    *q = '\0';
    return (int)(q - lpszBuffer);
}
