// The spreadsheet export: every value of every line and of its header, UTF-8, quoted where a
// spreadsheet would split the text.
#include <gtest/gtest.h>

#include "exchange/measurement_csv.h"
#include "export_fixture.h"

namespace {

// The magnitudes and directions go out as stored, not worked out anew: T100 shows 1.57, though its
// components and volume give 12.69e-6 / 8e-6 = 1.586. The line number starts again at 1 for 12B.
// Text with a comma or a quote is wrapped in quotes and its inner quotes are doubled, while a
// plain "ok" stays bare. The last row ends in CRLF too.
TEST(MeasurementCsv, EveryValueOfTheFixtureByteForByte) {
    EXPECT_EQ(
        exchange::measurementCsv(exchange_testing::siteTwelve()),
        "specimen,remark,a_deg,b_deg,s_deg,d_deg,volume_m3,line,step,x_am2,y_am2,z_am2,"
        "mag_a_per_m,dg_deg,ig_deg,ds_deg,is_deg,a95_deg,comment\r\n"
        "12A,\"Урал, 1997\",30,-20,300,12.5,8e-06,1,NRM,1e-05,1e-05,5e-06,1.875,82.5,32.8,83.1,"
        "20.3,2.1,\r\n"
        "12A,\"Урал, 1997\",30,-20,300,12.5,8e-06,2,T100,8e-06,9e-06,4e-06,1.57,84.6,30.2,85,17.7,"
        "1.5,ok\r\n"
        "12A,\"Урал, 1997\",30,-20,300,12.5,8e-06,3,T200,5e-06,6.1e-06,2e-06,1.02,86.5,26,86.6,"
        "13.5,3.4,\r\n"
        "12B,,200,35,300,60,1.12e-05,1,NRM,-2e-06,3e-06,-1e-06,0.328,242.1,-6.3,255.7,42.4,4,\r\n"
        "12B,,200,35,300,60,1.12e-05,2,M5,-1.5e-06,2.5e-06,-5e-07,0.264,245,-2.1,257.2,47.5,4.4,"
        "\"cracked, \"\"glued\"\"\"\r\n"
        "12B,,200,35,300,60,1.12e-05,3,M10,-1e-06,1.5e-06,-2e-07,0.162,243.8,1.3,254.5,50.3,6,\r\n"
        "12B,,200,35,300,60,1.12e-05,4,ARN,4e-06,1e-06,1e-06,0.378,10,20,30,40,1,\r\n");
}

}  // namespace
