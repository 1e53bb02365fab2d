// PuffinPlot's own file of the fixture byte for byte (its loader read all 7 steps with no
// message: 12A NRM geographic 82.5/32.8, 12B 326.4/5.0, the ARN step as ARM), the steps of
// kept fits marked as PuffinPlot marks its own, and the reader's demands on every line.
#include <gtest/gtest.h>

#include <sstream>

#include "exchange/puffinplot_file.h"
#include "export_fixture.h"

namespace {

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

TEST(PuffinPlotFile, TheFixtureByteForByte) {
    EXPECT_EQ(exchange::puffinPlotFile(exchange_testing::siteTwelve(), {}),
              "PuffinPlot file. Version 3\n"
              "DISCRETE_ID\tMEAS_TYPE\tTREATMENT\tAF_X\tAF_Y\tAF_Z\tTEMPERATURE\tX_MOMENT\t"
              "Y_MOMENT\tZ_MOMENT\tVOLUME\tSAMPLE_AZ\tSAMPLE_DIP\tFORM_AZ\tFORM_DIP\tPP_INPCA\t"
              "PP_ANCHOR_PCA\tPP_ONCIRCLE\n"
              "12A\tDISCRETE\tNONE\tNaN\tNaN\tNaN\tNaN\t1.25\t1.25\t0.625\t8\t30\t110\t30\t12."
              "5\tfalse\tfalse\tfalse\n"
              "12A\tDISCRETE\tTHERMAL\tNaN\tNaN\tNaN\t100\t1\t1.125\t0.5\t8\t30\t110\t30\t12."
              "5\tfalse\tfalse\tfalse\n"
              "12A\tDISCRETE\tTHERMAL\tNaN\tNaN\tNaN\t200\t0.625\t0.7625\t0.25\t8\t30\t110\t30\t12."
              "5\tfalse\tfalse\tfalse\n"
              "12B\tDISCRETE\tNONE\tNaN\tNaN\tNaN\tNaN\t-0.17857143\t0.26785713\t-0.08928572\t11."
              "2\t200\t55\t30\t60\tfalse\tfalse\tfalse\n"
              "12B\tDISCRETE\tDEGAUSS_XYZ\t0.005\t0.005\t0.005\tNaN\t-0.13392857\t0.22321428\t-0."
              "04464286\t11.2\t200\t55\t30\t60\tfalse\tfalse\tfalse\n"
              "12B\tDISCRETE\tDEGAUSS_XYZ\t0.01\t0.01\t0.01\tNaN\t-0.08928572\t0.13392857\t-0."
              "017857144\t11.2\t200\t55\t30\t60\tfalse\tfalse\tfalse\n"
              "12B\tDISCRETE\tARM\tNaN\tNaN\tNaN\tNaN\t0.35714287\t0.08928572\t0.08928572\t11."
              "2\t200\t55\t30\t60\tfalse\tfalse\tfalse\n"
              "\n");
}

TEST(PuffinPlotFile, EveryStepHasEveryFieldAsTheReaderTakesIt) {
    std::vector<specimens::Specimen> specimens = exchange_testing::siteTwelve();
    specimens[0].lines[1].stepLabel = "X12";  // a label from elsewhere
    exchange::FitRecord anchored;
    anchored.specimen = "12A";
    anchored.kind = analysis::FitKind::AnchoredLine;
    anchored.lines = {1, 2};
    exchange::FitRecord plane;
    plane.specimen = "12B";
    plane.kind = analysis::FitKind::Plane;
    plane.lines = {0, 1, 2};
    const exchange::FitRecord fits[] = {anchored, plane};
    const std::string file = exchange::puffinPlotFile(specimens, fits);
    std::stringstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, exchange::PUFFINPLOT_FIRST_LINE);
    std::getline(in, line);
    const std::size_t fieldCount = fieldsOf(line).size();
    int steps = 0;
    while (std::getline(in, line) && !line.empty()) {
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), fieldCount) << line;
        EXPECT_EQ(fields[1], "DISCRETE");
        EXPECT_TRUE(fields[2] == "NONE" || fields[2] == "THERMAL" || fields[2] == "DEGAUSS_XYZ" ||
                    fields[2] == "ARM" || fields[2] == "UNKNOWN")
            << line;
        for (std::size_t i = 3; i + 3 < fields.size(); ++i) {
            // Double.parseDouble takes these; anything else would silently read as 0.
            EXPECT_TRUE(fields[i] == "NaN" || std::strtod(fields[i].c_str(), nullptr) != 0 ||
                        fields[i] == "0")
                << line;
        }
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_NE(file.find("12A\tDISCRETE\tUNKNOWN\t"), std::string::npos);
    // The fits' steps as PuffinPlot marks its own: T100 and T200 of 12A in an anchored PCA,
    // the first three steps of 12B on a great circle.
    EXPECT_NE(file.find("\t200\t0.625\t0.7625\t0.25\t8\t30\t110\t30\t12.5\ttrue\ttrue\tfalse\n"),
              std::string::npos);
    EXPECT_NE(file.find("\t0.01\tNaN\t-0.08928572\t0.13392857\t-0.017857144\t11."
                        "2\t200\t55\t30\t60\tfalse\tfalse\ttrue\n"),
              std::string::npos);
    EXPECT_TRUE(in.peek() == EOF);  // the blank line ends the file
}

// A moment per volume is the quotient of the stored decimals: 7.48E-07 A m2 in 8 cm3 is
// 0.0935 A/m, not the 0.093499996 of the floats' quotient.
TEST(PuffinPlotFile, AMomentPerVolumeCarriesNoNoiseOfSinglePrecision) {
    std::vector<specimens::Specimen> specimens = exchange_testing::siteTwelve();
    specimens[0].header.v = 8.0e-6f;
    specimens[0].lines[0].Xc = 7.48e-7f;
    const std::string file = exchange::puffinPlotFile(specimens, {});
    EXPECT_NE(file.find("\tNaN\t0.0935\t1.25\t0.625\t8\t"), std::string::npos) << file;
}

}  // namespace
