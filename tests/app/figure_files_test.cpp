// The figures of jr4lab plot checked in the files they are written to, as a reader of the
// paper sees them: the words of the PDF as poppler reads them back, the pixels of the PNG at
// the places the steps are drawn, the PNG's recorded resolution. Small specimens whose
// directions are known show each fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <sstream>
#include <tuple>

#include "analysis/fits.h"
#include "analysis/step_vectors.h"
#include "command_run.h"
#include "exchange/publication_plots.h"
#include "exchange/specimen_panel.h"
#include "simulated_site.h"
#include "specimens/pmd_file.h"
#include "support/png_reader.h"
#include "support/temporary_folder.h"
#include "support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using exchange::Figure;
using exchange::FigurePoint;

constexpr double DOTS_PER_POINT = 300.0 / 72;
constexpr double MM_PER_POINT = 25.4 / 72;

specimens::MeasurementLine step(const char* label, double x, double y, double z) {
    specimens::MeasurementLine line;
    line.stepLabel = label;
    line.Xc = static_cast<float>(x * 1e-6);
    line.Yc = static_cast<float>(y * 1e-6);
    line.Zc = static_cast<float>(z * 1e-6);
    return line;
}

specimens::Specimen specimenOf(const std::string& name, float azimuth,
                               std::vector<specimens::MeasurementLine> lines) {
    specimens::Specimen specimen;
    specimen.header = {name, "", azimuth, 0, -90, 0, 8.0e-6f};
    specimen.lines = std::move(lines);
    return specimen;
}

// NRM off the line; T100 and T300 on a line not through the origin, T200 off it across the
// line's middle, so that the fitted line runs a third of T200's offset from T100 and T300,
// where no step's line is drawn. Every value is written in three digits as read back.
specimens::Specimen zigzag(const std::string& name, const std::array<const char*, 4>& labels,
                           float azimuth = 0) {
    return specimenOf(name, azimuth,
                      {step(labels[0], 6, 1, 5), step(labels[1], 5, 4, 3),
                       step(labels[2], 3.5, 4.75, 0.75), step(labels[3], 2, 2.5, 1.5)});
}

// Along the east-west diameter of the net: NRM up (open), T100 and T200 down (filled), their
// line fit pointing west and up (an open star).
specimens::Specimen upAndDown() {
    return specimenOf("2A", 0,
                      {step("NRM", 0, 1, -1), step("T100", 0, 2, 0.5), step("T200", 0, 3, 2)});
}

exchange::DrawnFit lineFit(const specimens::Specimen& specimen, std::vector<std::size_t> steps) {
    const auto all = analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen);
    std::vector<analysis::Vec3> fitted;
    for (std::size_t i : steps) {
        fitted.push_back(all[i]);
    }
    return {*analysis::fitSteps(fitted, analysis::FitKind::Line), "fit", std::move(steps)};
}

// The darkest channel of the pixel at a point of the figure, in points.
int ink(const testing_support::RgbPicture& picture, FigurePoint at) {
    const int x = static_cast<int>(std::lround(at.x * DOTS_PER_POINT - 0.5));
    const int y = static_cast<int>(std::lround(at.y * DOTS_PER_POINT - 0.5));
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
        return 255;
    }
    const platform::Rgb& p = picture.at(x, y);
    return std::min({p.red, p.green, p.blue});
}

constexpr int DARK = 128, WHITE = 230;

FigurePoint along(FigurePoint from, FigurePoint to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

double distance(FigurePoint a, FigurePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The text poppler reads from a PDF, its runs of blanks made one; nothing without pdftotext.
std::optional<std::string> pdfText(const fs::path& pdf, const char* mode = "-raw") {
    const std::string command = std::string("pdftotext ") + mode + " '" + pdf.string() + "' -";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        text.append(buffer, n);
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return std::regex_replace(text, std::regex(" +"), " ");
}

bool hasPdfText() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

constexpr const char* NO_PDFTOTEXT =
    "pdftotext (poppler-utils) reads the figures' words back: scripts/install-deps installs it";

using testing_support::linesOf;

std::size_t occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

// A word of the PDF with its box in points from the page's top left, as poppler sets it.
struct PdfWord {
    std::string text;
    double left, top, right, bottom;
};

std::vector<PdfWord> pdfWords(const fs::path& pdf) {
    std::vector<PdfWord> words;
    const std::string html = pdfText(pdf, "-bbox").value_or("");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        words.push_back({m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()),
                         std::stod(m[3].str()), std::stod(m[4].str())});
    }
    return words;
}

class FigureFiles : public ::testing::Test {
  protected:
    FigureFiles() {
        app_tests::writePmdFile(folder.path(), zigzag("1A", {"NRM", "T100", "T200", "T300"}));
        app_tests::writePmdFile(folder.path(), upAndDown());
        app_tests::writePmdFile(folder.path(), zigzag("3A", {"NRM", "M010", "M020", "M030"}));
        app_tests::writePmdFile(folder.path(), zigzag("8A", {"NRM", "M010", "T200", "T300"}));
        EXPECT_EQ(run("fit 1A.pmd --from T100 --to T300 --save").status, 0);
        EXPECT_EQ(run("fit 2A.pmd --from NRM --to T200 --save").status, 0);
    }
    app_tests::Ran run(const std::string& arguments) const {
        return app_tests::runCommand(folder.path(), arguments);
    }
    // The PNG the command writes; nothing when it failed.
    std::optional<testing_support::RgbPicture> png(const std::string& arguments) const {
        const app_tests::Ran ran = run(arguments + " -o out.png");
        EXPECT_EQ(ran.status, 0) << arguments << "\n" << ran.err;
        return testing_support::readRgbPng(folder.path() / "out.png");
    }
    // The text of the PDF the command writes.
    std::string pdf(const std::string& arguments) const {
        const app_tests::Ran ran = run(arguments + " -o out.pdf");
        EXPECT_EQ(ran.status, 0) << arguments << "\n" << ran.err;
        return pdfText(folder.path() / "out.pdf").value_or("");
    }

    testing_support::TemporaryFolder folder;
};

// Whether the text holds the phrase as a line of its own, or the word among a line's words
// (poppler joins the words of one baseline).
bool says(const std::string& text, const std::string& phrase) {
    const std::vector<std::string> lines = linesOf(text);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        if (line == phrase) {
            return true;
        }
        std::istringstream words(line);
        return phrase.find(' ') == std::string::npos &&
               std::any_of(std::istream_iterator<std::string>(words),
                           std::istream_iterator<std::string>(),
                           [&](const std::string& word) { return word == phrase; });
    });
}

TEST_F(FigureFiles, TheWordsOfEachFigure) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    struct Case {
        const char* plot;
        std::vector<std::string> said, unsaid;
    };
    const Case cases[] = {
        {"zijderveld 1A.pmd --coords specimen",
         {"E", "W", "N, Up", "S, Down", "NRM", "T300"},
         {"T100", "T200"}},
        {"zijderveld 1A.pmd --coords specimen --labels all", {"NRM", "T100", "T200", "T300"}, {}},
        {"zijderveld 1A.pmd --coords specimen --labels none", {"E", "W"}, {"NRM", "T300"}},
        {"zijderveld 1A.pmd --coords specimen --projection 2", {"N, Down", "S, Up"}, {}},
        {"zijderveld 1A.pmd --coords specimen --projection 3", {"E, Up", "W, Down", "N", "S"}, {}},
        {"zijderveld 1A.pmd --coords specimen --projection 4", {"E, Down", "W, Up", "N", "S"}, {}},
        {"stereogram 2A.pmd", {"N", "E", "S", "W", "equal-area, lower hemisphere filled"}, {}},
        {"decay 1A.pmd", {"Temperature (°C)", "M/Mmax", "MDT 283 °C"}, {"MDF"}},
        {"decay 3A.pmd", {"Peak field (mT)", "M/Mmax", "MDF 28 mT"}, {"MDT"}},
        {"decay 8A.pmd",
         {"Step (fields and heating, in their order)", "M/Mmax", "0", "1", "2", "3"},
         {"Temperature (°C)", "Peak field (mT)", "MDF", "MDT", "20", "200"}},
        {"panel 1A.pmd",
         {"NRM", "T300", "component kind steps n D I MAD DANG",
          "ChRM line T100-T300 3 26.6 24.1 33.7 19.7"},
         {"T100", "T200"}},
        {"panel 1A.pmd --labels all", {"NRM", "T100", "T200", "T300"}, {}},
    };
    for (const Case& c : cases) {
        const std::string text = pdf(std::string("plot ") + c.plot);
        for (const std::string& phrase : c.said) {
            EXPECT_TRUE(says(text, phrase)) << c.plot << ": no \"" << phrase << "\" in\n" << text;
        }
        for (const std::string& word : c.unsaid) {
            EXPECT_FALSE(says(text, word)) << c.plot << ": " << word << " in\n" << text;
        }
        if (std::string(c.plot).starts_with("zijderveld")) {
            // The axis ends are named: every tick's number is a magnitude (the fit's line, its
            // MAD named, may have a negative inclination); the unit is named once.
            for (const std::string& line : linesOf(text)) {
                EXPECT_TRUE(line.find("MAD") != std::string::npos ||
                            !std::regex_search(line, std::regex("-[0-9]")))
                    << c.plot << ": " << line;
            }
            EXPECT_EQ(occurrences(text, "A/m"), 1u) << c.plot << "\n" << text;
        }
    }
}

// Five kept fits of site 5, four lines and a plane, each specimen turned another way.
TEST_F(FigureFiles, TheSiteLegend) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    for (int i = 0; i < 5; ++i) {
        const std::string name = std::string("5") + static_cast<char>('A' + i);
        app_tests::writePmdFile(folder.path(), zigzag(name, {"NRM", "T100", "T200", "T300"},
                                                      static_cast<float>(10 * i)));
        ASSERT_EQ(run("fit " + name + ".pmd --from T100 --to T300 --save" +
                      (i == 4 ? " --kind plane" : ""))
                      .status,
                  0);
    }
    const std::string text =
        pdf("plot site 5A.pmd 5B.pmd 5C.pmd 5D.pmd 5E.pmd --coords geographic");
    EXPECT_TRUE(std::regex_search(text, std::regex("\nsite 5, ChRM\n"))) << text;
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(R"(\nn 5 \(4 lines, 1 plane\) D [0-9.]+ I [0-9.]+ a95 [0-9.]+ k [0-9.]+\n)")))
        << text;
    EXPECT_NE(text.find("\ngeographic co-ordinates\n"), std::string::npos) << text;
}

// A mean whose scatter leaves no confidence cone (a95 180), of the sites and of the poles: no
// circle is drawn, which would shrink to a dot at the mean's antipode; the legend says 180.
TEST_F(FigureFiles, NoConeIsDrawnWhereA95Is180) {
    const exchange::SiteDirection apart[] = {{{10, 40}}, {{130, -20}}};
    analysis::MeanDirection mean;
    mean.direction = {70, 20};
    mean.a95Deg = 180;
    mean.k = 1.2;
    mean.lines = 2;
    analysis::Palaeopole pole;
    pole.position = {60, 100};
    pole.a95Deg = 180;
    pole.n = 2;
    const analysis::GeographicPoint vgps[] = {{80, 20}, {40, 200}};
    const Figure figures[] = {
        exchange::siteNetFigure("site 9", apart, mean, analysis::NetProjection::EqualArea,
                                specimens::CoordinateSystem::Geographic),
        exchange::poleMapFigure("poles", vgps, {50, 60}, pole)};
    for (const Figure& figure : figures) {
        for (const exchange::FigurePath& path : figure.paths) {
            double longest = 0;
            for (const FigurePoint& p : path.points) {
                longest = std::max(longest, distance(p, path.points.front()));
            }
            EXPECT_GT(longest, 1.0) << "a path of " << path.points.size() << " points in a dot at "
                                    << path.points.front().x << " " << path.points.front().y;
        }
    }
    const auto legend = std::find_if(
        figures[0].texts.begin(), figures[0].texts.end(),
        [](const exchange::FigureText& text) { return text.text.starts_with("n 2 "); });
    ASSERT_NE(legend, figures[0].texts.end());
    EXPECT_NE(legend->text.find("a95 180.0"), std::string::npos) << legend->text;
}

// The panel's words are as large as the single figures': the smallest and the largest word
// of each as tall; and no step's name covers a marker or a line of the diagram.
TEST_F(FigureFiles, WordsKeepTheirSizeAndStayOffTheDrawing) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    const auto heights = [&](const std::string& plot) {
        EXPECT_EQ(run("plot " + plot + " -o words.pdf").status, 0) << plot;
        std::vector<double> tall;
        for (const PdfWord& word : pdfWords(folder.path() / "words.pdf")) {
            tall.push_back(word.bottom - word.top);
        }
        return tall;
    };
    std::vector<double> single;
    for (const char* plot : {"zijderveld 1A.pmd", "stereogram 1A.pmd", "decay 1A.pmd"}) {
        const std::vector<double> tall = heights(plot);
        single.insert(single.end(), tall.begin(), tall.end());
    }
    const std::vector<double> panel = heights("panel 1A.pmd");
    ASSERT_FALSE(single.empty());
    ASSERT_FALSE(panel.empty());
    EXPECT_NEAR(*std::min_element(panel.begin(), panel.end()),
                *std::min_element(single.begin(), single.end()), 0.01);
    EXPECT_NEAR(*std::max_element(panel.begin(), panel.end()),
                *std::max_element(single.begin(), single.end()), 0.01);

    const specimens::Specimen specimen = zigzag("1A", {"NRM", "T100", "T200", "T300"});
    const Figure figure =
        exchange::zijderveldFigure(specimen, specimens::CoordinateSystem::Specimen, 1,
                                   lineFit(specimen, {1, 2, 3}), exchange::StepLabels::All);
    ASSERT_EQ(run("plot zijderveld 1A.pmd --coords specimen --labels all -o labels.pdf").status, 0);
    int labels = 0;
    for (const PdfWord& word : pdfWords(folder.path() / "labels.pdf")) {
        if (!std::regex_match(word.text, std::regex("NRM|T[0-9]00"))) {
            continue;
        }
        ++labels;
        for (const exchange::FigureMark& mark : figure.marks) {
            const double x = std::clamp(mark.at.x, word.left, word.right);
            const double y = std::clamp(mark.at.y, word.top, word.bottom);
            EXPECT_GE(distance({x, y}, mark.at), mark.sizePt / 2) << word.text;
        }
        for (const exchange::FigurePath& path : figure.paths) {
            for (std::size_t i = 1; i < path.points.size(); ++i) {
                const FigurePoint from = path.points[i - 1], to = path.points[i];
                const double length = distance(from, to);
                for (double share = 0; share <= 1; share += 0.1 / std::max(length, 0.1)) {
                    const FigurePoint p = along(from, to, share);
                    EXPECT_FALSE(p.x > word.left && p.x < word.right && p.y > word.top &&
                                 p.y < word.bottom)
                        << word.text << " covers a line at " << p.x << " " << p.y;
                }
            }
        }
    }
    EXPECT_EQ(labels, 4);
}

// Steps crowding the origin: with every step asked for, the first and last are named and no
// name covers another; a step without a free place goes unnamed.
TEST_F(FigureFiles, NamesOfACrowdedSeriesCoverNoOtherName) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    std::vector<specimens::MeasurementLine> lines{step("NRM", 6, 1, 5)};
    const char* labels[] = {"T100", "T150", "T200", "T250", "T300",
                            "T350", "T400", "T450", "T500", "T550"};
    double share = 1;
    for (const char* label : labels) {
        lines.push_back(step(label, 4 * share, 3 * share, 2 * share));
        share /= 2;
    }
    app_tests::writePmdFile(folder.path(), specimenOf("4A", 0, lines));
    ASSERT_EQ(run("plot zijderveld 4A.pmd --coords specimen --labels all -o crowd.pdf").status, 0);
    std::vector<PdfWord> names;
    for (const PdfWord& word : pdfWords(folder.path() / "crowd.pdf")) {
        if (std::regex_match(word.text, std::regex("NRM|T[0-9]+"))) {
            names.push_back(word);
        }
    }
    const auto named = [&](const char* label) {
        return std::any_of(names.begin(), names.end(),
                           [&](const PdfWord& word) { return word.text == label; });
    };
    EXPECT_TRUE(named("NRM"));
    EXPECT_TRUE(named("T550"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const PdfWord &a = names[i], &b = names[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                         b.top < a.bottom)
                << a.text << " covers " << b.text;
        }
    }
}

// Steps bunched where the heating hardly moves them, as the example site's 12A: with every
// step asked for, each name stands nearer to its own marker than to any other, or is left out.
TEST_F(FigureFiles, EachNameStandsByItsOwnMarker) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    const specimens::Specimen specimen =
        specimenOf("7A", 0,
                   {step("NRM", 0.262, -0.286, 0.451), step("T100", 0.226, -0.266, 0.412),
                    step("T150", 0.194, -0.246, 0.371), step("T200", 0.158, -0.229, 0.335),
                    step("T250", 0.138, -0.217, 0.314), step("T300", 0.132, -0.207, 0.299),
                    step("T350", 0.124, -0.203, 0.287), step("T400", 0.120, -0.194, 0.279),
                    step("T450", 0.116, -0.187, 0.269), step("T500", 0.102, -0.167, 0.236),
                    step("T530", 0.0738, -0.121, 0.174), step("T560", 0.0392, -0.0656, 0.0926),
                    step("T580", 0.0218, -0.0359, 0.0504)});
    app_tests::writePmdFile(folder.path(), specimen);
    ASSERT_EQ(run("plot zijderveld 7A.pmd --coords specimen --labels all -o near.pdf").status, 0);
    const Figure figure =
        exchange::zijderveldFigure(specimen, specimens::CoordinateSystem::Specimen, 1, std::nullopt,
                                   exchange::StepLabels::All);
    const auto away = [](const PdfWord& word, FigurePoint p) {
        return distance(
            {std::clamp(p.x, word.left, word.right), std::clamp(p.y, word.top, word.bottom)}, p);
    };
    int named = 0;
    for (const PdfWord& word : pdfWords(folder.path() / "near.pdf")) {
        const auto own = std::find_if(
            specimen.lines.begin(), specimen.lines.end(),
            [&](const specimens::MeasurementLine& line) { return line.stepLabel == word.text; });
        if (own == specimen.lines.end()) {
            continue;
        }
        ++named;
        const auto i = static_cast<std::size_t>(own - specimen.lines.begin());
        const double mine = away(word, figure.marks[i].at);
        for (std::size_t j = 0; j < figure.marks.size(); ++j) {
            if (j != i) {
                EXPECT_GT(away(word, figure.marks[j].at), mine)
                    << word.text << " stands nearer to marker " << j;
            }
        }
    }
    EXPECT_GE(named, 5);
}

// The example site's 12A with every step named and 12C as it is plotted by default: no word
// is crossed or touched by an axis or a tick (the model's strokes, as wide as drawn, and a
// quarter point beyond), and two words side
// by side on a line stand a gap apart, so that a name and a number do not read as one.
TEST_F(FigureFiles, WordsStandClearOfTheAxesTicksAndEachOther) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    const fs::path site =
        fs::path(__FILE__).parent_path().parent_path().parent_path() / "packaging" / "example-site";
    for (const auto& [name, labels] : {std::pair{"12A", exchange::StepLabels::All},
                                       std::pair{"12C", exchange::StepLabels::Ends}}) {
        const std::string file = std::string(name) + ".pmd";
        fs::copy_file(site / file, folder.path() / file);
        const specimens::SpecimenFileRead read = specimens::specimenOfText(
            {app_tests::fileBytes(site / file)}, file, name, specimens::ValueCheck::Refuse);
        ASSERT_TRUE(read.ok()) << name;
        const Figure figure = exchange::zijderveldFigure(
            read.specimen, specimens::CoordinateSystem::Stratigraphic, 1, std::nullopt, labels);
        const std::string plot = std::string("plot zijderveld ") + file +
                                 (labels == exchange::StepLabels::All ? " --labels all" : "");
        ASSERT_EQ(run(plot + " -o words.pdf").status, 0) << plot;
        const std::vector<PdfWord> words = pdfWords(folder.path() / "words.pdf");
        ASSERT_FALSE(words.empty()) << plot;
        for (const PdfWord& word : words) {
            // Down to the baseline: the descender's room under a capital or a digit is bare.
            const double baseline = word.bottom - (word.bottom - word.top) * 483 / (1901 + 483);
            for (const exchange::FigurePath& path : figure.paths) {
                if (path.points.size() != 2 || path.dashed) {
                    continue;  // the axes and the ticks are the straight strokes
                }
                const FigurePoint from = path.points[0], to = path.points[1];
                const double half = path.widthPt / 2 + 0.25, length = distance(from, to);
                for (double share = 0; share <= 1; share += 0.05 / std::max(length, 0.05)) {
                    const FigurePoint p = along(from, to, share);
                    EXPECT_FALSE(p.x > word.left - half && p.x < word.right + half &&
                                 p.y > word.top && p.y < baseline)
                        << plot << ": a stroke at " << p.x << " " << p.y << " crosses "
                        << word.text;
                }
            }
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const PdfWord &a = words[i], &b = words[j];
                const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                if (shared < 0.5 * std::min(a.bottom - a.top, b.bottom - b.top)) {
                    continue;  // not on one line
                }
                EXPECT_GE(std::max(a.left, b.left) - std::min(a.right, b.right), 1.0)
                    << plot << ": " << a.text << " and " << b.text << " touch";
            }
        }
    }
}

// Steps that reach the ends of the axes beside the names there (NRM just east of the
// ordinate's north end, the last step just north of the abscissa's east end), in the panel
// and alone: no name of an axis end covers a marker or a step's line.
TEST_F(FigureFiles, AxisNamesStayOffStepsAtTheAxisEnds) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    const specimens::Specimen specimen =
        specimenOf("9A", 0,
                   {step("NRM", 6, 0.4, 2), step("T100", 4, 2, 1.5), step("T200", 2, 4, 1),
                    step("T300", 0.3, 6, 0.5)});
    app_tests::writePmdFile(folder.path(), specimen);
    const exchange::Figure single =
        exchange::zijderveldFigure(specimen, specimens::CoordinateSystem::Specimen, 1, std::nullopt,
                                   exchange::StepLabels::None);
    const exchange::Figure panel =
        exchange::specimenPanel(specimen,
                                {specimens::CoordinateSystem::Specimen, 1,
                                 analysis::NetProjection::EqualArea, exchange::StepLabels::None},
                                std::nullopt, {});
    for (const auto& [plot, figure] :
         {std::pair<std::string, const Figure&>{"zijderveld", single}, {"panel", panel}}) {
        ASSERT_EQ(
            run("plot " + plot + " 9A.pmd --coords specimen --labels none -o ends.pdf").status, 0);
        for (const PdfWord& word : pdfWords(folder.path() / "ends.pdf")) {
            if (!std::regex_match(word.text, std::regex("N,|Up|S,|Down|E|W"))) {
                continue;
            }
            for (const exchange::FigureMark& mark : figure.marks) {
                const double x = std::clamp(mark.at.x, word.left, word.right);
                const double y = std::clamp(mark.at.y, word.top, word.bottom);
                EXPECT_GE(distance({x, y}, mark.at), mark.sizePt / 2)
                    << plot << ": " << word.text << " covers the marker at " << mark.at.x << " "
                    << mark.at.y;
            }
        }
    }
}

// The Zijderveld diagram's numbers as a journal prints them, whatever the magnetisation: short
// numbers in a unit chosen for them, never an exponent ("5e+07") or a row of zeros.
TEST_F(FigureFiles, TickNumbersStayShortInTheirUnit) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    const struct {
        double share;  // of the zigzag's moments, about 1 A/m
        const char* unit;
    } cases[] = {{1, "mA/m"},          {1e4, "kA/m"},         {1e7, "MA/m"},
                 {1e14, "× 10¹² A/m"}, {1e-9, "× 10⁻¹² A/m"}, {0, "mA/m"}};
    for (const auto& c : cases) {
        std::vector<specimens::MeasurementLine> lines;
        for (const auto& [label, x, y, z] :
             {std::tuple{"NRM", 6.0, 1.0, 5.0}, {"T100", 5.0, 4.0, 3.0}, {"T200", 2.0, 2.5, 1.5}}) {
            lines.push_back(step(label, x * c.share, y * c.share, z * c.share));
        }
        app_tests::writePmdFile(folder.path(), specimenOf("9C", 0, lines));
        const std::string text = pdf("plot zijderveld 9C.pmd --coords specimen");
        EXPECT_NE(text.find(c.unit), std::string::npos) << c.share << "\n" << text;
        EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]e[-+]"))) << c.share << "\n" << text;
        EXPECT_FALSE(says(text, "0")) << c.share << "\n" << text;
        EXPECT_TRUE(std::regex_search(text, std::regex("\n[0-9.]*[1-9][0-9.]*\n")))
            << c.share << "\n"
            << text;
    }
}

// A value as the file keeps it: three significant digits.
double asKept(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2e", value);
    return std::strtod(text, nullptr);
}

// Alternating-field steps in a row towards the origin, ever closer, named in wide capitals:
// by the boxes poppler reads back, set in the font's own widths and heights, no step's name
// covers another's or a marker.
TEST_F(FigureFiles, NamesOfWideLettersCoverNoOtherNameAndNoMarker) {
    ASSERT_TRUE(hasPdfText()) << NO_PDFTOTEXT;
    std::vector<specimens::MeasurementLine> lines;
    double east = 20;
    for (const char* label :
         {"M100", "M110", "M120", "M130", "M140", "M150", "M160", "M170", "M180", "M190", "M200"}) {
        lines.push_back(step(label, 1, asKept(east), 1));
        east -= 1.2 + 0.05 * static_cast<double>(lines.size());
    }
    const specimens::Specimen specimen = specimenOf("6A", 0, lines);
    app_tests::writePmdFile(folder.path(), specimen);
    ASSERT_EQ(run("plot zijderveld 6A.pmd --coords specimen --labels all -o crowd.pdf").status, 0);
    const Figure figure =
        exchange::zijderveldFigure(specimen, specimens::CoordinateSystem::Specimen, 1, std::nullopt,
                                   exchange::StepLabels::All);
    std::vector<PdfWord> names;
    for (const PdfWord& word : pdfWords(folder.path() / "crowd.pdf")) {
        if (std::regex_match(word.text, std::regex("M[0-9]+"))) {
            names.push_back(word);
        }
    }
    EXPECT_GE(names.size(), 6u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const PdfWord& a = names[i];
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const PdfWord& b = names[j];
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                         b.top < a.bottom)
                << a.text << " covers " << b.text;
        }
        for (const exchange::FigureMark& mark : figure.marks) {
            const double x = std::clamp(mark.at.x, a.left, a.right);
            const double y = std::clamp(mark.at.y, a.top, a.bottom);
            EXPECT_GE(distance({x, y}, mark.at), mark.sizePt / 2 - 0.01)
                << a.text << " covers the marker at " << mark.at.x << " " << mark.at.y;
        }
    }
}

// A PNG is 300 dots an inch and says so: one column (85 mm) or the panel's two (170 mm) wide
// as a page layout places it.
TEST_F(FigureFiles, APngIsPrintedAsWideAsItsColumns) {
    for (const auto& [plot, millimetres] :
         {std::pair{"zijderveld 1A.pmd", 85.0}, {"panel 1A.pmd", 170.0}}) {
        ASSERT_EQ(run(std::string("plot ") + plot + " -o out.png").status, 0);
        const std::string bytes = app_tests::fileBytes(folder.path() / "out.png");
        const auto at = bytes.find("pHYs");
        ASSERT_NE(at, std::string::npos) << plot;
        const auto number = [&](std::size_t from) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                value = value << 8 | static_cast<unsigned char>(bytes[from + i]);
            }
            return value;
        };
        const std::uint32_t perMetreX = number(at + 4), perMetreY = number(at + 8);
        EXPECT_EQ(perMetreX, perMetreY) << plot;
        EXPECT_EQ(bytes[at + 12], '\x01') << plot << ": the unit is the metre";
        const auto picture = testing_support::readRgbPng(folder.path() / "out.png");
        ASSERT_TRUE(picture) << plot;
        EXPECT_NEAR(picture->width * 1000.0 / perMetreX, millimetres, 0.1) << plot;
    }
}

// Marker centres and rings: the horizontal plane's filled, the vertical's open; on the net a
// step or fit below the horizontal filled, above it open.
TEST_F(FigureFiles, MarkersAreFilledBelowAndOpenAbove) {
    struct Case {
        const char* plot;
        Figure figure;
        std::vector<bool> filled;  // of the figure's first marks, in their order
    };
    const specimens::Specimen line = zigzag("1A", {"NRM", "T100", "T200", "T300"});
    const specimens::Specimen net = upAndDown();
    const Case cases[] = {
        {"plot zijderveld 1A.pmd --coords specimen",
         exchange::zijderveldFigure(line, specimens::CoordinateSystem::Specimen, 1,
                                    lineFit(line, {1, 2, 3})),
         {true, true, true, true, false, false, false, false}},
        {"plot stereogram 2A.pmd --coords specimen",
         exchange::stepNetFigure(net, specimens::CoordinateSystem::Specimen,
                                 analysis::NetProjection::EqualArea, lineFit(net, {0, 1, 2})),
         {false, true, true, false}},
    };
    for (const Case& c : cases) {
        const auto picture = png(c.plot);
        ASSERT_TRUE(picture) << c.plot;
        ASSERT_GE(c.figure.marks.size(), c.filled.size()) << c.plot;
        for (std::size_t i = 0; i < c.filled.size(); ++i) {
            const exchange::FigureMark& mark = c.figure.marks[i];
            const int centre = ink(*picture, mark.at);
            EXPECT_TRUE(c.filled[i] ? centre < DARK : centre > WHITE)
                << c.plot << ", mark " << i << ": " << centre;
            if (mark.shape != exchange::MarkShape::Star &&
                mark.shape != exchange::MarkShape::OpenStar) {
                EXPECT_LT(ink(*picture, {mark.at.x + mark.sizePt / 2, mark.at.y}), WHITE)
                    << c.plot << ", the ring of mark " << i;
            }
        }
    }
}

// The fitted line runs from T100's place along it to T300's: drawn over the middle of that
// span, nothing beyond either end, in both projections; the fitted steps are ringed, NRM not.
TEST_F(FigureFiles, AFreeLineSpansItsFittedStepsOnly) {
    const auto picture = png("plot zijderveld 1A.pmd --coords specimen --labels none");
    ASSERT_TRUE(picture);
    const specimens::Specimen specimen = zigzag("1A", {"NRM", "T100", "T200", "T300"});
    const Figure figure =
        exchange::zijderveldFigure(specimen, specimens::CoordinateSystem::Specimen, 1, std::nullopt,
                                   exchange::StepLabels::None);
    const double ringRadius =
        exchange::zijderveldFigure(specimen, specimens::CoordinateSystem::Specimen, 1,
                                   lineFit(specimen, {1, 2, 3}))
            .marks.back()
            .sizePt /
        2;
    for (std::size_t projection : {0u, 4u}) {  // the horizontal steps' marks, the vertical's
        for (std::size_t i = 0; i < 4; ++i) {
            const FigurePoint at = figure.marks[projection + i].at;
            int inked = 0;
            for (int degrees = 0; degrees < 360; degrees += 30) {
                const double angle = degrees * std::numbers::pi / 180;
                inked += ink(*picture, {at.x + ringRadius * std::cos(angle),
                                        at.y + ringRadius * std::sin(angle)}) < WHITE
                             ? 1
                             : 0;
            }
            EXPECT_EQ(inked > 9, i > 0) << "projection " << projection << ", step " << i << ": "
                                        << inked << " of 12 round it inked";
        }
        const FigurePoint first = figure.marks[projection + 1].at;
        const FigurePoint middle = figure.marks[projection + 2].at;
        const FigurePoint last = figure.marks[projection + 3].at;
        // The line through the centre of mass: T100 and T300 moved a third of T200's offset.
        const FigurePoint centre = along(first, last, 0.5);
        const FigurePoint shift{(middle.x - centre.x) / 3, (middle.y - centre.y) / 3};
        const FigurePoint from{first.x + shift.x, first.y + shift.y};
        const FigurePoint to{last.x + shift.x, last.y + shift.y};
        const double span = distance(from, to);
        int drawn = 0, samples = 0;
        for (double share = 0.35; share <= 0.65; share += 0.25 / span, ++samples) {
            drawn += ink(*picture, along(from, to, share)) < DARK ? 1 : 0;
        }
        EXPECT_GT(drawn, samples / 3)
            << "projection " << projection << ": " << drawn << " of " << samples;
        for (double beyond = 4; beyond <= 16; beyond += 0.25) {
            EXPECT_GT(ink(*picture, along(from, to, 1 + beyond / span)), WHITE)
                << "projection " << projection << ", " << beyond << " pt past T300";
            EXPECT_GT(ink(*picture, along(to, from, 1 + beyond / span)), WHITE)
                << "projection " << projection << ", " << beyond << " pt past T100";
        }
    }
}

// Every 10 degrees a tick of at least 1.5 mm outside the rim and none inside, alone and in
// the panel.
TEST_F(FigureFiles, NetTicksStandOutsideThePrimitive) {
    const specimens::Specimen net = upAndDown();
    struct Case {
        const char* plot;
        Figure figure;
    };
    const Case cases[] = {
        {"plot stereogram 2A.pmd --coords specimen",
         exchange::stepNetFigure(net, specimens::CoordinateSystem::Specimen,
                                 analysis::NetProjection::EqualArea, std::nullopt)},
        {"plot panel 2A.pmd --coords specimen",
         exchange::specimenPanel(net, {specimens::CoordinateSystem::Specimen}, std::nullopt, {})},
    };
    for (const Case& c : cases) {
        const auto rim = std::find_if(c.figure.paths.begin(), c.figure.paths.end(),
                                      [](const exchange::FigurePath& p) { return p.closed; });
        ASSERT_NE(rim, c.figure.paths.end()) << c.plot;
        const auto [left, right] = std::minmax_element(
            rim->points.begin(), rim->points.end(),
            [](const FigurePoint& a, const FigurePoint& b) { return a.x < b.x; });
        const double radius = (right->x - left->x) / 2;
        const FigurePoint centre{(right->x + left->x) / 2, rim->points.front().y + radius};
        const auto picture = png(c.plot);
        ASSERT_TRUE(picture) << c.plot;
        for (int degrees = 10; degrees < 360; degrees += 10) {
            if (degrees % 90 == 0) {
                continue;  // the cardinal points' ticks carry their names
            }
            const double angle = degrees * std::numbers::pi / 180;
            const auto at = [&](double r) {
                return FigurePoint{centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)};
            };
            for (double in : {1.5, 3.0}) {
                EXPECT_GT(ink(*picture, at(radius - in)), WHITE) << c.plot << " " << degrees;
            }
            for (double out = 1.0; out <= 1.5 / MM_PER_POINT - 0.25; out += 0.5) {
                EXPECT_LT(ink(*picture, at(radius + out)), DARK)
                    << c.plot << " " << degrees << "°, " << out << " pt out";
            }
        }
    }
}

}  // namespace
