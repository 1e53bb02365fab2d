// The text fields of the two CSV exports as a spreadsheet opens them: a text that starts as a
// formula would is led by an apostrophe, so that opening the file runs nothing, and is quoted
// where it holds a comma or a quote.
#include <gtest/gtest.h>

#include "exchange/measurement_csv.h"
#include "exchange/paleomag_csv.h"
#include "export_fixture.h"

namespace {

TEST(CsvFields, TextThatWouldRunAsAFormulaIsLedByAnApostrophe) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"=1+1", "'=1+1"},   {"+7", "'+7"},
        {"-5 CM", "'-5 CM"}, {"@SUM(A1)", "'@SUM(A1)"},
        {"\tX", "'\tX"},     {"=HYPERLINK(\"A\",1)", "\"'=HYPERLINK(\"\"A\"\",1)\""},
        {"A=B-C", "A=B-C"},  {"", ""},
    };
    for (const Case& c : cases) {
        std::vector<specimens::Specimen> specimens = exchange_testing::siteTwelve();
        specimens.resize(1);
        specimens[0].header.remark = c.typed;
        specimens[0].lines.resize(1);
        specimens[0].lines[0].comment = c.typed;
        const std::string csv = exchange::measurementCsv(specimens);
        const std::string row = csv.substr(csv.find("\r\n") + 2);
        EXPECT_TRUE(row.starts_with("12A," + std::string(c.written) + ",30,")) << c.typed << row;
        EXPECT_TRUE(row.ends_with("," + std::string(c.written) + "\r\n")) << c.typed << row;
    }
    // A specimen's number in the direction file too.
    std::vector<specimens::Specimen> specimens = exchange_testing::siteTwelve();
    specimens[0].header.name = "-12A";
    exchange::FitRecord fit;
    fit.specimen = "-12A";
    const std::string directions = exchange::paleomagCsv(specimens, {&fit, 1}, {});
    EXPECT_NE(directions.find("\n'-12A,"), std::string::npos) << directions;
}

}  // namespace
