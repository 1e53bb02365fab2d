// String literals written in UTF-8 in the source and turned into code page 866 by the
// compiler: "Выход"_cp866 is a std::string_view of five bytes in static storage. A character
// that code page 866 lacks does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/cp866.h"

namespace platform {

template <std::size_t N>
struct Utf8Literal {
    std::array<char, N> bytes{};
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = text[i];
        }
    }
};

template <std::size_t N>
struct Cp866Literal {
    std::array<char, N> bytes{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes.data(), size}; }
};

template <std::size_t N>
consteval Cp866Literal<N> toCp866(const Utf8Literal<N>& source) {
    Cp866Literal<N> out;
    std::size_t i = 0;
    while (i + 1 < N) {  // the last byte is the terminating zero
        auto lead = static_cast<unsigned char>(source.bytes[i]);
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        char32_t character = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            character = (character << 6) | (static_cast<unsigned char>(source.bytes[i + k]) & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        auto byte = unicodeToCp866(character);
        if (!byte) {
            throw "character not in code page 866";
        }
        out.bytes[out.size++] = static_cast<char>(*byte);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto CP866_LITERAL = toCp866(S);

}  // namespace platform

template <platform::Utf8Literal S>
constexpr std::string_view operator""_cp866() {
    return platform::CP866_LITERAL<S>.view();
}
