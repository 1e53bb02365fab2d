#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "platform/text_screen.h"
#include "shell/output_template.h"

namespace {

using platform::DosColour;
using shell::formatWithTemplate;
using shell::TemplateValue;

struct Case {
    std::string_view pattern;
    std::vector<TemplateValue> values;
    std::string_view expected;
};

std::string describe(const Case& row) {
    std::string text = "template [" + platform::cp866ToUtf8(row.pattern) + "] values";
    for (const TemplateValue& value : row.values) {
        text += ' ';
        std::visit(
            [&text](auto v) {
                if constexpr (std::is_same_v<decltype(v), std::string_view>) {
                    text += "\"" + platform::cp866ToUtf8(v) + "\"";
                } else {
                    text += std::to_string(v);
                }
            },
            value);
    }
    return text;
}

void expectRows(const std::vector<Case>& rows) {
    for (const Case& row : rows) {
        EXPECT_EQ(formatWithTemplate(row.pattern, row.values), row.expected) << describe(row);
    }
}

constexpr std::int16_t int16(int value) {
    return static_cast<std::int16_t>(value);
}

// Every template the program uses, with typical values.
TEST(OutputTemplate, RendersTheProgramsTemplates) {
    expectRows({
        {"###.#", {39.0f}, " 39.0"},
        {"##.#", {double{11.0e-6f} * 1e6}, "11.0"},  // the volume, scaled in double precision
        {" ##.#", {5.5f}, "  5.5"},
        {"###.# ", {-59.0f}, "-59.0 "},
        {"###.#  ", {359.96f}, "360.0  "},
        {" ##.##^^^^ ", {234.56f}, "  2.35E+02 "},
        {" ##.##^^^^  ", {-1.5e-5f}, " -1.50E-05  "},
        {"##.##^^^^  ", {1.0f}, " 1.00E+00  "},
        {"##.##^^^^", {1.234e-5f}, " 1.23E-05"},
        {"##.###^^^^", {0.0f}, " 0.000E+00"},
        {"##.###^^^^", {-4.5678e3f}, "-4.568E+03"},
        {"\\      \\  a=###.#   b=####.#  s=###.#   d=###.#   v=##.#E-6m3",
         {"1A", 39.0f, -59.0f, 0.0f, 0.0f, double{11.0e-6f} * 1e6},
         "1A        a= 39.0   b= -59.0  s=  0.0   d=  0.0   v=11.0E-6m3"},
        {"\\  \\ ", {"T100"}, "T100 "},
        {"##.##^^^^ ##.##^^^^ ##.##^^^^ ",
         {1.234e-5f, -2.5e-6f, 9.87e-7f},
         " 1.23E-05 -2.50E-06  9.87E-07 "},
        {"##.##^^^^ ", {3.21e-3f}, " 3.21E-03 "},
        {"###.# ###.# ", {123.45f, -89.96f}, "123.4 -90.0 "},
        {"##.# &", {4.2f, "comment"}, " 4.2 comment"},
        {"##.# &", {4.2f, ""}, " 4.2 "},
        {"\\        \\  \\       \\##.##",
         {"1A", "Volume=", double{11.0e-6f} * 1e6},
         "1A          Volume=  11.00"},
        {"  \\  \\  ║"_cp866, {"T100"}, "  T100  ║"_cp866},
        {" ##.##^^^^  ║"_cp866, {2.0e-4f}, "  2.00E-04  ║"_cp866},
        {"  ###.#   ###.#  ║"_cp866, {12.0f, -3.0f}, "   12.0    -3.0  ║"_cp866},
        {" ##.# ║ &"_cp866, {1.5f, "A"}, "  1.5 ║ A"_cp866},
        {"  \\  \\", {"NRM"}, "  NRM "},
        {" ##.##^^^^", {5.0e-9f}, "  5.00E-09"},
        {"  ###.#   ###.#", {0.5f, 180.0f}, "    0.5   180.0"},
        {" &", {"T100"}, " T100"},
        {"###║\\  \\║"_cp866, {int16(12), "M10"}, " 12║M10 ║"_cp866},
        {"##.##^^^^ ##.##^^^^ ##.##^^^^║"_cp866,
         {1.0f, 2.0f, 3.0f},
         " 1.00E+00  2.00E+00  3.00E+00║"_cp866},
        {"##.##^^^^║"_cp866, {7.77e-7f}, " 7.77E-07║"_cp866},
        {"###.# ###.#║"_cp866, {1.0f, 2.0f}, "  1.0   2.0║"_cp866},
        {"##.#║"_cp866, {3.0f}, " 3.0║"_cp866},
        {"###.", {int16(1)}, "  1."},
        {"###.", {int16(1000)}, "%1000."},
        {"0         Parameter         ###", {int16(100)}, "0         Parameter         100"},
    });
}

// Rounding looks at the digit after the last one shown, in the exact binary value.
TEST(OutputTemplate, RoundsHalvesAwayFromZeroFromTheExactValue) {
    expectRows({
        {"##.#", {0.25f}, " 0.3"},
        {"##.#", {-0.25f}, "-0.3"},
        {"###.#", {12.25f}, " 12.3"},
        {"###", {2.5f}, "  3"},
        {"###", {-1.5f}, " -2"},
        {"#.##", {0.125}, "0.13"},      // an exact tie, which common formatting rounds to 0.12
        {"###.#", {123.45f}, "123.4"},  // the single nearest 123.45 lies below it
        {"###.#", {12.35f}, " 12.4"},   // the single nearest 12.35 lies above it
        {"#.###", {0.0625f}, "0.063"},  // a tie behind a zero decimal
        {"#.##", {2.675}, "2.67"},      // the double nearest 2.675 lies below it
        {"#.####################", {0.1}, "0.10000000000000000555"},
        {"########################", {1e23}, " 99999999999999991611392"},
        {"#.#", {std::numeric_limits<double>::denorm_min()}, "0.0"},
        {"##.##^^^^", {9.995e-6f}, " 1.00E-05"},  // the carry raises the exponent
        {"##.##^^^^", {9.994e-6f}, " 9.99E-06"},
        {"#.#", {9.96f}, "%10.0"},
    });
}

TEST(OutputTemplate, PlacesSignsAndTheLeadingZero) {
    expectRows({
        {"###.#", {-0.04f}, " -0.0"},
        {"###.#", {0.04f}, "  0.0"},
        {"###.#", {0.0f}, "  0.0"},
        {"###.#", {-0.0f}, "  0.0"},
        {"###.#", {-0.5f}, " -0.5"},
        {"#.##", {0.5f}, "0.50"},
        {"#.##", {-0.5f}, "-.50"},
        {".##", {0.5f}, ".50"},
        {"###", {int16(0)}, "  0"},
        {"######", {int16(-32768)}, "-32768"},
        {"##.##^^^^", {-0.0f}, " 0.00E+00"},
    });
}

// Up to four characters too many show "%" and the whole number; more switch to the
// exponential form of the same field.
TEST(OutputTemplate, MarksOverflow) {
    expectRows({
        {"##.#", {100.0f}, "%100.0"},
        {"###.#", {-100.0f}, "%-100.0"},
        {"###.#", {999.96f}, "%1000.0"},
        {"###.", {1000.0f}, "%1000."},
        {".##", {-0.5f}, "%-.50"},
        {"###.#", {1234567.0f}, "%1234567.0"},
        {"###.#", {-123456.0f}, "%-123456.0"},
        {"###.#", {12345678.0f}, "% 12.3E+06"},
        {"###.#", {-1234567.0f}, "%-12.3E+05"},
        {"###.#", {1e9f}, "% 10.0E+08"},
        {"##.#", {std::numeric_limits<float>::infinity()}, "%INF"},
        {"##.#", {std::nanf("")}, "%NAN"},
    });
}

TEST(OutputTemplate, FillsAndCutsTexts) {
    expectRows({
        {"\\  \\", {"T1000"}, "T100"},
        {"\\  \\", {"NRM"}, "NRM "},
        {"\\\\", {"T100"}, "T1"},
        {"&", {""}, ""},
        {"[&]", {"Ёж"_cp866}, "[Ёж]"_cp866},
    });
}

// Literal text follows a value up to the next field; that field and what follows it only
// appear for a further value, and a value beyond the last field starts the template again.
TEST(OutputTemplate, WalksTheTemplate) {
    expectRows({
        {"###.# ###.# ", {1.0f}, "  1.0 "},
        {"##.# ##.# end", {1.0f, 2.0f}, " 1.0  2.0 end"},
        {"<##>", {int16(1), int16(2), int16(3)}, "< 1>< 2>< 3>"},
        {"##", {}, ""},
        {"no fields", {1.0f, 2.0f}, "no fields"},
        {"x##y", {"text"}, "xy"},   // a text in a number field renders nothing
        {"x\\ \\y", {1.0f}, "xy"},  // and a number in a text field too
        {"\\ x&", {"T"}, "\\ xT"},  // a backslash without its partner is literal
        {"##^^^", {int16(5)}, " 5^^^"},
        {"#.#.#", {1.0f, 0.2f}, "1.0.2"},  // a point and "#" begin a field
    });
}

TEST(OutputTemplate, ShowsDoublesInExponentialFieldsWithD) {
    expectRows({
        {"##.##^^^^", {1.5e-5}, " 1.50D-05"},
        {"##.##^^^^", {1e100}, " 1.00D+100"},
        {"###.#", {1e9}, "% 10.0D+08"},
    });
}

// Every short template of field characters and every kind of value must render and return.
TEST(OutputTemplate, SurvivesArbitraryTemplates) {
    constexpr std::string_view alphabet = "#.^\\ &x";
    const std::vector<TemplateValue> values = {int16(-32768),
                                               0.5f,
                                               -1e30f,
                                               std::numeric_limits<double>::max(),
                                               std::numeric_limits<double>::denorm_min(),
                                               std::nan(""),
                                               "TEXT"};
    std::string pattern;
    for (int length = 1; length <= 5; ++length) {
        int combinations = static_cast<int>(std::pow(alphabet.size(), length));
        for (int index = 0; index < combinations; ++index) {
            pattern.clear();
            for (int k = 0, rest = index; k < length; ++k, rest /= 7) {
                pattern += alphabet[static_cast<std::size_t>(rest % 7)];
            }
            std::string out = formatWithTemplate(pattern, values);
            EXPECT_LT(out.size(), 4000U) << pattern;
        }
    }
}

TEST(OutputTemplate, PrintLabelValueColoursLabelAndValue) {
    platform::TextScreen screen;
    shell::printLabelValue(screen, "a=", "###.#  ", 39.0f, DosColour::LightBlue, DosColour::White);
    std::string row;
    std::string colours;
    for (int column = 1; column <= 10; ++column) {
        row += static_cast<char>(screen.cellAt(1, column).character);
        colours += "0123456789ABCDEF"[screen.cellAt(1, column).colour];
    }
    EXPECT_EQ(row, "a= 39.0   ");
    EXPECT_EQ(colours, "99FFFFFFF7");
    EXPECT_EQ(screen.cursorColumn(), 10);
    EXPECT_EQ(screen.colour(), DosColour::White);
}

}  // namespace
