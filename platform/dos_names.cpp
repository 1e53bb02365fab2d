/*
 * Compares DOS names and matches them against wildcards, with every letter comparison going
 * through upperAscii. It changes only a to z, so Cyrillic letters of different case stay
 * different.
 */
#include "platform/dos_names.h"

#include <algorithm>

namespace platform {
namespace {

struct NameParts {
    std::string_view base;
    std::string_view extension;
};

// "A.B.C" splits into "A.B" and "C"; "12A" and "12A." both get an empty extension.
NameParts splitAtLastPoint(std::string_view name) {
    std::size_t point = name.rfind('.');
    if (point == std::string_view::npos) {
        return {name, {}};
    }
    return {name.substr(0, point), name.substr(point + 1)};
}

// Iterative matching with one remembered "*": linear for the patterns the program uses.
bool matchesPart(std::string_view pattern, std::string_view text) {
    std::size_t p = 0;
    std::size_t t = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The "*" first takes nothing; resume marks where its run ends in the text.
            star = p++;
            resume = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || upperAscii(pattern[p]) == upperAscii(text[t]))) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last "*" takes one character more and matching restarts behind it:
            // "*B" on "ABAB" meets the first B, finds text left over, and goes on to the last.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // With the text used up, only further "*" can match nothing; a leftover "?" fails.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return upperAscii(c); });
    return out;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also returns false for different lengths.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

bool matchesWildcard(std::string_view pattern, std::string_view name) {
    NameParts p = splitAtLastPoint(pattern);
    NameParts n = splitAtLastPoint(name);
    return matchesPart(p.base, n.base) && matchesPart(p.extension, n.extension);
}

}  // namespace platform
