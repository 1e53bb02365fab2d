// Code page 866 is the program's own character set: one byte is one character, one screen
// cell and one file column. UTF-8 appears only at the edges (terminal, key input, dumps).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What each byte looks like on the DOS screen: the control bytes 0x01 to 0x1F and 0x7F show
// their glyphs (0x18 is the up arrow), 0x00 a blank.
inline constexpr std::array<char32_t, 256> CP866_GLYPHS = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ',      U'!',      U'"',      U'#',      U'$',      U'%',      U'&',      U'\'',
    U'(',      U')',      U'*',      U'+',      U',',      U'-',      U'.',      U'/',
    U'0',      U'1',      U'2',      U'3',      U'4',      U'5',      U'6',      U'7',
    U'8',      U'9',      U':',      U';',      U'<',      U'=',      U'>',      U'?',
    U'@',      U'A',      U'B',      U'C',      U'D',      U'E',      U'F',      U'G',
    U'H',      U'I',      U'J',      U'K',      U'L',      U'M',      U'N',      U'O',
    U'P',      U'Q',      U'R',      U'S',      U'T',      U'U',      U'V',      U'W',
    U'X',      U'Y',      U'Z',      U'[',      U'\\',     U']',      U'^',      U'_',
    U'`',      U'a',      U'b',      U'c',      U'd',      U'e',      U'f',      U'g',
    U'h',      U'i',      U'j',      U'k',      U'l',      U'm',      U'n',      U'o',
    U'p',      U'q',      U'r',      U's',      U't',      U'u',      U'v',      U'w',
    U'x',      U'y',      U'z',      U'{',      U'|',      U'}',      U'~',      U'\u2302',
    U'А',      U'Б',      U'В',      U'Г',      U'Д',      U'Е',      U'Ж',      U'З',
    U'И',      U'Й',      U'К',      U'Л',      U'М',      U'Н',      U'О',      U'П',
    U'Р',      U'С',      U'Т',      U'У',      U'Ф',      U'Х',      U'Ц',      U'Ч',
    U'Ш',      U'Щ',      U'Ъ',      U'Ы',      U'Ь',      U'Э',      U'Ю',      U'Я',
    U'а',      U'б',      U'в',      U'г',      U'д',      U'е',      U'ж',      U'з',
    U'и',      U'й',      U'к',      U'л',      U'м',      U'н',      U'о',      U'п',
    U'░',      U'▒',      U'▓',      U'│',      U'┤',      U'╡',      U'╢',      U'╖',
    U'╕',      U'╣',      U'║',      U'╗',      U'╝',      U'╜',      U'╛',      U'┐',
    U'└',      U'┴',      U'┬',      U'├',      U'─',      U'┼',      U'╞',      U'╟',
    U'╚',      U'╔',      U'╩',      U'╦',      U'╠',      U'═',      U'╬',      U'╧',
    U'╨',      U'╤',      U'╥',      U'╙',      U'╘',      U'╒',      U'╓',      U'╫',
    U'╪',      U'┘',      U'┌',      U'█',      U'▄',      U'▌',      U'▐',      U'▀',
    U'р',      U'с',      U'т',      U'у',      U'ф',      U'х',      U'ц',      U'ч',
    U'ш',      U'щ',      U'ъ',      U'ы',      U'ь',      U'э',      U'ю',      U'я',
    U'Ё',      U'ё',      U'Є',      U'є',      U'Ї',      U'ї',      U'Ў',      U'ў',
    U'°',      U'∙',      U'·',      U'√',      U'№',      U'¤',      U'■',      U'\u00A0',
};

// The byte of a character: ASCII as itself (control codes included), everything else by its
// glyph. Nothing for a character that code page 866 lacks.
constexpr std::optional<unsigned char> unicodeToCp866(char32_t character) {
    if (character < 0x80) {
        return static_cast<unsigned char>(character);
    }
    for (std::size_t byte = 0; byte < CP866_GLYPHS.size(); ++byte) {
        if (CP866_GLYPHS[byte] == character) {
            return static_cast<unsigned char>(byte);
        }
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t character);

// The text as it shows on the screen, in UTF-8.
std::string cp866ToUtf8(std::string_view text);

// A UTF-8 text in code page 866; nothing when a character is malformed or not in the set.
std::optional<std::string> utf8ToCp866(std::string_view text);

// Reads UTF-8 one byte at a time, as bytes come from a terminal or a file.
class Utf8Decoder {
  public:
    enum class Status { Incomplete, Complete, Invalid };
    Status add(unsigned char byte);
    char32_t character() const { return character_; }

  private:
    char32_t character_ = 0;
    int remaining_ = 0;
};

}  // namespace platform
