// The MagIC tables of the fixture: units and method codes as the archive defines them, every
// column its check requires filled in every row, vocabularies kept, and a refusal naming what
// is missing instead of a table the archive would refuse.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "analysis/vector3.h"
#include "exchange/magic_tables.h"
#include "exchange/magic_vocabularies.h"
#include "export_fixture.h"
#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "sites/site_name.h"

namespace {

// Returns metadata that passes every check, so a test that spoils one field gets the refusal for
// that field alone. The site stays unset, which leaves the site names to be taken from the
// specimens' numbers. It returns by value, so each test changes a copy of its own.
exchange::MagicMetadata uralMetadata() {
    exchange::MagicMetadata m;
    m.location = "Ural";
    m.locationType = "Outcrop";
    m.lithology = "Sandstone";
    m.geologicClass = "Sedimentary";
    m.geologicType = "Sediment Layer";
    m.latDeg = 55.5;
    m.lonDeg = 60.25;
    m.age = 380;
    m.ageUnit = "Ma";
    return m;
}

using Row = std::map<std::string, std::string>;

// The rows of a table as column -> value, after checking its first line.
std::vector<Row> rowsOf(const exchange::MagicTable& table, const std::string& name) {
    std::stringstream in(table.text);
    std::string line;
    std::getline(in, line);
    // EXPECT rather than ASSERT throughout this helper: gtest's ASSERT macros return without a
    // value, so they compile only in functions returning void.
    EXPECT_EQ(line, "tab\t" + name);
    const auto split = [](const std::string& text) {
        std::vector<std::string> fields;
        std::stringstream cells(text);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        // std::getline yields no field after a final tab, so a last empty cell would be lost and
        // the row would look one cell short. A locations row without poles ends in "Ma" and eight
        // tabs: the loop gives "Ma" and seven empty fields, and the eighth is added here.
        if (!text.empty() && text.back() == '\t') {
            fields.emplace_back();
        }
        return fields;
    };
    std::getline(in, line);
    // The second line names the columns. A column the table lacks is absent from each Row, so at()
    // throws for it, while a column left empty gives "".
    const std::vector<std::string> columns = split(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = split(line);
        EXPECT_EQ(cells.size(), columns.size()) << line;
        Row row;
        // Bounded by both sizes, because a row of the wrong length has only been reported above
        // and must not be read past its end.
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) {
            row[columns[i]] = cells[i];
        }
        rows.push_back(row);
    }
    return rows;
}

// Keys each table by its file name up to the dot, "samples.txt" becoming "samples", and hands the
// same name to rowsOf, which checks that the table's first line agrees with it. It doesn't look at
// the refusal: refused tables come out as an empty map, and the caller's at() then throws.
std::map<std::string, std::vector<Row>> tablesOf(const exchange::MagicTables& tables) {
    std::map<std::string, std::vector<Row>> out;
    for (const exchange::MagicTable& table : tables.tables) {
        const std::string name = table.fileName.substr(0, table.fileName.find('.'));
        out[name] = rowsOf(table, name);
    }
    return out;
}

TEST(MagicTables, EveryRequiredColumnIsFilledAndInItsVocabulary) {
    const exchange::MagicTables made =
        exchange::magicTables(exchange_testing::siteTwelve(), {}, uralMetadata());
    // Stops here with the refusal's own words; going on would end in an exception from at() that
    // says nothing of the cause.
    ASSERT_TRUE(made.ok()) << made.refusal;
    const auto tables = tablesOf(made);
    const std::map<std::string, std::vector<std::string>> required = {
        {"measurements",
         {"measurement", "experiment", "specimen", "sequence", "method_codes", "citations",
          "treat_temp", "meas_temp", "magn_moment"}},
        {"specimens",
         {"specimen", "sample", "method_codes", "citations", "geologic_classes", "geologic_types",
          "lithologies"}},
        {"samples",
         {"sample", "site", "method_codes", "citations", "geologic_classes", "geologic_types",
          "lithologies", "azimuth", "dip"}},
        {"sites",
         {"site", "location", "method_codes", "citations", "geologic_classes", "geologic_types",
          "lithologies", "result_type", "result_quality", "lat", "lon", "age", "age_unit"}},
        {"locations",
         {"location", "location_type", "method_codes", "citations", "geologic_classes",
          "lithologies", "lat_n", "lat_s", "lon_e", "lon_w", "age", "age_unit"}},
    };
    for (const auto& [table, columns] : required) {
        // Without this a table with no rows would pass, since the loop over its rows would check
        // nothing.
        ASSERT_FALSE(tables.at(table).empty()) << table;
        for (const Row& row : tables.at(table)) {
            for (const std::string& column : columns) {
                // The count comes first because at() throws on an absent column; absent and empty
                // both fail, and the message names the table and column.
                EXPECT_FALSE(row.count(column) == 0 || row.at(column).empty())
                    << table << "." << column;
            }
            // The measurements carry no lithology among their required columns, so the vocabulary
            // is asked only where the column exists. The fixture gives a single lithology, so the
            // whole cell is one term.
            if (row.count("lithologies")) {
                EXPECT_TRUE(exchange::inMagicVocabulary(exchange::MagicVocabulary::Lithology,
                                                        row.at("lithologies")));
            }
        }
    }
    EXPECT_EQ(tables.at("measurements").size(), 7u);
    EXPECT_EQ(tables.at("sites").size(), 1u);  // 12A and 12B are site 12
    EXPECT_EQ(tables.at("sites")[0].at("site"), "12");
    EXPECT_EQ(tables.at("samples")[0].at("site"), "12");
}

TEST(MagicTables, UnitsMethodCodesAndOrientationAsTheArchiveDefinesThem) {
    const auto tables =
        tablesOf(exchange::magicTables(exchange_testing::siteTwelve(), {}, uralMetadata()));
    struct Case {
        std::size_t row;
        const char* methods;
        const char* treatTempK;
        const char* treatAcFieldT;
    };
    // Temperatures are in kelvin with 273 added to the degrees Celsius, so 100 °C is 373, and
    // alternating fields are in tesla, so 5 mT is 0.005. An untreated step is still filled in,
    // with 273 and 0, and takes its LP code from the cleaning its specimen went through: LP-DIR-T
    // in row 0, LP-DIR-AF in row 3.
    const Case cases[] = {
        {0, "LT-NO:LP-DIR-T", "273", "0"},  {1, "LT-T-Z:LP-DIR-T", "373", "0"},
        {3, "LT-NO:LP-DIR-AF", "273", "0"}, {4, "LT-AF-Z:LP-DIR-AF", "273", "0.005"},
        {6, "LT-AF-I:LP-ARM", "273", "0"},
    };
    // The cases address rows by index, so they also hold the table to the order of the specimens
    // and of the steps within each.
    const std::vector<Row>& measurements = tables.at("measurements");
    for (const Case& c : cases) {
        const Row& row = measurements.at(c.row);
        EXPECT_EQ(row.at("method_codes"), c.methods) << c.row;
        EXPECT_EQ(row.at("treat_temp"), c.treatTempK) << c.row;
        EXPECT_EQ(row.at("treat_ac_field"), c.treatAcFieldT) << c.row;
        EXPECT_EQ(row.at("meas_temp"), "273") << c.row;
    }
    // 12A's NRM: |(1e-5, 1e-5, 5e-6)| = 1.5e-5 Am², over 8 cm³ 1.875 A/m, specimen 45.0/19.5.
    EXPECT_EQ(measurements[0].at("magn_moment"), "1.5e-05");
    EXPECT_EQ(measurements[0].at("magn_volume"), "1.875");
    EXPECT_EQ(measurements[0].at("dir_dec"), "45");
    EXPECT_EQ(measurements[0].at("sequence"), "1");
    // Volumes are in cubic metres: 8 cm³ is 8e-06.
    EXPECT_EQ(tables.at("specimens")[0].at("volume"), "8e-06");
    // azimuth a, dip -b, bed_dip_direction (s + 90) mod 360 (390 would fail), bed_dip d.
    const Row& sample = tables.at("samples")[0];
    // Traced for 12A: a stored b of -20 gives the dip 20, and a strike of 300 gives 300 + 90 =
    // 390, which wraps to 30.
    EXPECT_EQ(sample.at("azimuth"), "30");
    EXPECT_EQ(sample.at("dip"), "20");
    EXPECT_EQ(sample.at("bed_dip_direction"), "30");
    EXPECT_EQ(sample.at("bed_dip"), "12.5");
}

// A moment per volume is the quotient of the stored decimals: 7.48E-07 Am² along x in 8 cm³
// is 0.0935 A/m, not the 0.093499996 of the floats' quotient.
TEST(MagicTables, AMomentPerVolumeCarriesNoNoiseOfSinglePrecision) {
    std::vector<specimens::Specimen> specimens = exchange_testing::siteTwelve();
    // With the other two components zero the moment is this one stored number, so the expected
    // text is its own decimals and no square root adds digits.
    specimens[0].lines[0].Xc = 7.48e-7f;
    specimens[0].lines[0].Yc = 0;
    specimens[0].lines[0].Zc = 0;
    const auto tables = tablesOf(exchange::magicTables(specimens, {}, uralMetadata()));
    EXPECT_EQ(tables.at("measurements")[0].at("magn_moment"), "7.48e-07");
    EXPECT_EQ(tables.at("measurements")[0].at("magn_volume"), "0.0935");
}

// Compares the raw text because tablesOf turns rows into maps and so loses the order of the
// columns. The places of the tables in the list, samples third and locations fifth, are fixed here
// too.
TEST(MagicTables, TheSamplesAndLocationsTablesByteForByte) {
    const exchange::MagicTables made =
        exchange::magicTables(exchange_testing::siteTwelve(), {}, uralMetadata());
    ASSERT_EQ(made.tables.size(), 5u);
    EXPECT_EQ(made.tables[2].fileName, "samples.txt");
    EXPECT_EQ(made.tables[2].text,
              "tab\tsamples\n"
              "sample\tsite\tmethod_codes\tcitations\tazimuth\tdip\tbed_dip_direction\tbed_dip\t"
              "geologic_classes\tgeologic_types\tlithologies\n"
              "12A\t12\tSO-MAG\tThis study\t30\t20\t30\t12.5\tSedimentary\tSediment Layer\t"
              "Sandstone\n"
              "12B\t12\tSO-MAG\tThis study\t200\t-35\t30\t60\tSedimentary\tSediment Layer\t"
              "Sandstone\n");
    EXPECT_EQ(made.tables[4].fileName, "locations.txt");
    // One latitude and longitude were given, so north equals south and east equals west. The
    // method codes join those of both specimens' cleanings, without the LP-ARM of the
    // measurements. No fits were passed, so the eight columns from dir_tilt_correction on are
    // empty but still written, keeping the row as long as the header.
    EXPECT_EQ(made.tables[4].text,
              "tab\tlocations\n"
              "location\tlocation_type\tmethod_codes\tcitations\tgeologic_classes\tlithologies\t"
              "lat_n\tlat_s\tlon_e\tlon_w\tage\tage_unit\tdir_tilt_correction\tpole_comp_name\t"
              "pole_lat\tpole_lon\tpole_alpha95\tpole_k\tpole_n_sites\tpole_reversed_perc\n"
              "Ural\tOutcrop\tLP-DIR-AF:LP-DIR-T\tThis study\tSedimentary\tSandstone\t55.5\t55.5\t"
              "60.25\t60.25\t380\tMa\t\t\t\t\t\t\t\t\n");
}

TEST(MagicTables, KeptFitsAndTheSiteMeanOfALineAndAPlane) {
    // The coordinates are left at the record's default, which the tables must report as
    // bedding-corrected: 100 and DA-DIR-TILT below.
    exchange::FitRecord line;
    line.specimen = "12A";
    line.component = "ChRM";
    line.direction = {80, 30};
    line.madDeg = 2.5;
    line.dangDeg = 1.5;
    line.n = 2;
    line.first = {analysis::Treatment::Kind::Thermal, 100};
    line.last = {analysis::Treatment::Kind::Thermal, 200};
    // Copied from the line, so it shares the component ChRM and joins the line in one site mean.
    // The line's direction 80/30 lies in this plane, so the two agree.
    exchange::FitRecord plane = line;
    plane.specimen = "12B";
    plane.kind = analysis::FitKind::Plane;
    plane.direction = {170, 0};  // the vertical plane through declination 80
    plane.dangDeg.reset();
    plane.n = 3;
    // The untreated step has no unit of its own, so the range from NRM to 10 mT must take tesla
    // from its last step: 0 to 0.01 T.
    plane.first = {analysis::Treatment::Kind::None, 0};
    plane.last = {analysis::Treatment::Kind::AlternatingField, 10};
    const exchange::FitRecord fits[] = {line, plane};
    const auto tables =
        tablesOf(exchange::magicTables(exchange_testing::siteTwelve(), fits, uralMetadata()));
    const std::vector<Row>& specimenRows = tables.at("specimens");
    ASSERT_EQ(specimenRows.size(), 4u);  // each specimen, then its fit
    const Row& lineRow = specimenRows[1];
    EXPECT_EQ(lineRow.at("method_codes"), "LP-DIR-T:DE-BFL:DA-DIR-TILT");
    EXPECT_EQ(lineRow.at("dir_tilt_correction"), "100");
    EXPECT_EQ(lineRow.at("dir_n_measurements"), "2");
    EXPECT_EQ(lineRow.at("meas_step_min"), "373");
    EXPECT_EQ(lineRow.at("meas_step_max"), "473");
    EXPECT_EQ(lineRow.at("meas_step_unit"), "K");
    EXPECT_EQ(lineRow.at("dir_dang"), "1.5");
    const Row& planeRow = specimenRows[3];
    EXPECT_EQ(planeRow.at("method_codes"), "LP-DIR-AF:DE-BFP:DA-DIR-TILT");
    EXPECT_EQ(planeRow.at("meas_step_min"), "0");
    EXPECT_EQ(planeRow.at("meas_step_max"), "0.01");
    EXPECT_EQ(planeRow.at("meas_step_unit"), "T");
    // A fit without a DANG leaves the cell empty instead of writing a zero, which would read as a
    // perfect value.
    EXPECT_EQ(planeRow.at("dir_dang"), "");
    // The plane's best-fit direction lies in the plane (90 degrees from its pole).
    const analysis::Direction bfv{std::stod(planeRow.at("dir_bfv_dec")),
                                  std::stod(planeRow.at("dir_bfv_inc"))};
    // The record holds the plane's pole, the table a direction within the plane, so the two must
    // be at right angles. The tolerance allows for the rounding of the printed decimals.
    EXPECT_NEAR(
        *analysis::angleBetween(analysis::unitVector(bfv), analysis::unitVector(plane.direction)),
        90, 1e-3);
    const std::vector<Row>& sites = tables.at("sites");
    ASSERT_EQ(sites.size(), 1u);
    // The codes of both cleanings are joined, and DE-FM-LP marks a mean made of lines and planes
    // together; the counts below split the two specimens into one of each.
    EXPECT_EQ(sites[0].at("method_codes"), "LP-DIR-AF:LP-DIR-T:DE-FM-LP:DA-DIR-TILT");
    EXPECT_EQ(sites[0].at("dir_n_specimens"), "2");
    EXPECT_EQ(sites[0].at("dir_n_specimens_lines"), "1");
    EXPECT_EQ(sites[0].at("dir_n_specimens_planes"), "1");
    EXPECT_EQ(sites[0].at("dir_comp"), "ChRM");
}

// Sites 12 and 13 (13 reversed), each fit kept in bedding co-ordinates and made again in
// geographic and specimen co-ordinates. The expected poles are PmagPy's: fisher_mean of each
// site, dia_vgp at 55.5 N 60.25 E, and fisher_mean of the two poles with site 13's turned.
TEST(MagicTables, FitsInEverySystemWithTheSitesPolesAndThePalaeopole) {
    std::vector<specimens::Specimen> specimens = exchange_testing::siteTwelve();
    for (const char* name : {"13A", "13B"}) {
        // The element two from the end is 12A in the first turn and 12B in the second, so 13A and
        // 13B copy their measurements and orientation. Pushing back an element of the same vector
        // is allowed even when it reallocates.
        specimens.push_back(specimens[specimens.size() - 2]);
        specimens.back().header.name = name;
    }
    std::vector<exchange::FitRecord> fits;
    // Site 13 points nearly opposite to site 12 in bedding and geographic co-ordinates: 13A's
    // 190/-50 is the exact antipode of 12A's 10/50. That makes its pole one that has to be turned.
    const struct {
        const char* name;
        analysis::Direction bedding, geographic, specimen;
    } kept[] = {{"12A", {10, 50}, {20, 40}, {100, 10}},
                {"12B", {350, 60}, {0, 45}, {200, 20}},
                {"13A", {190, -50}, {200, -40}, {300, 30}},
                {"13B", {175, -58}, {185, -48}, {40, 40}}};
    for (const auto& k : kept) {
        exchange::FitRecord fit;
        fit.specimen = k.name;
        fit.component = "ChRM";
        fit.n = 3;
        fit.first = {analysis::Treatment::Kind::Thermal, 100};
        fit.last = {analysis::Treatment::Kind::Thermal, 200};
        // One record is reused and copied into the list for each system, with only the bedding one
        // marked as kept.
        for (const auto& [system, direction] :
             {std::pair{specimens::CoordinateSystem::Specimen, k.specimen},
              std::pair{specimens::CoordinateSystem::Geographic, k.geographic},
              std::pair{specimens::CoordinateSystem::Stratigraphic, k.bedding}}) {
            fit.coordinates = system;
            fit.direction = direction;
            fit.kept = system == specimens::CoordinateSystem::Stratigraphic;
            fits.push_back(fit);
        }
    }
    const auto tables = tablesOf(exchange::magicTables(specimens, fits, uralMetadata()));
    std::vector<std::string> corrections;
    for (const Row& row : tables.at("specimens")) {
        corrections.push_back(row.at("dir_tilt_correction"));
    }
    // Sixteen rows: each of the four specimens has its own row with no correction, then its fits
    // in specimen (-1), geographic (0) and bedding (100) co-ordinates.
    EXPECT_EQ(corrections, (std::vector<std::string>{"", "-1", "0", "100", "", "-1", "0", "100", "",
                                                     "-1", "0", "100", "", "-1", "0", "100"}));
    EXPECT_EQ(tables.at("specimens")[2].at("method_codes"), "LP-DIR-T:DE-BFL:DA-DIR-GEO");

    // No site mean in specimen co-ordinates: none was kept so.
    struct Site {
        std::size_t row;
        const char* site;
        const char* correction;
        double vgpLat, vgpLon, dp, dm;
    };
    // Site 13's poles stay on the southern hemisphere in the sites table. Turned, its geographic
    // pole is 58.98 N 217.13 E, close to site 12's 58.51 N 221.98 E; the turning belongs to the
    // locations' mean only.
    const Site expected[] = {{0, "12", "0", 58.510109, 221.981691, 26.440128, 42.698582},
                             {1, "12", "100", 70.419846, 237.199627, 34.089095, 47.811313},
                             {2, "13", "0", -58.980328, 37.125495, 23.312948, 37.151308},
                             {3, "13", "100", -69.144504, 52.788836, 25.804508, 36.720066}};
    const std::vector<Row>& sites = tables.at("sites");
    ASSERT_EQ(sites.size(), 4u);
    for (const Site& site : expected) {
        const Row& row = sites[site.row];
        EXPECT_EQ(row.at("site"), site.site) << site.row;
        EXPECT_EQ(row.at("dir_tilt_correction"), site.correction) << site.row;
        EXPECT_NEAR(std::stod(row.at("vgp_lat")), site.vgpLat, 0.01) << site.row;
        EXPECT_NEAR(std::stod(row.at("vgp_lon")), site.vgpLon, 0.01) << site.row;
        EXPECT_NEAR(std::stod(row.at("vgp_dp")), site.dp, 0.01) << site.row;
        EXPECT_NEAR(std::stod(row.at("vgp_dm")), site.dm, 0.01) << site.row;
    }

    const std::vector<Row>& locations = tables.at("locations");
    ASSERT_EQ(locations.size(), 3u);  // the location, then its poles in geographic and bedding
    EXPECT_EQ(locations[0].at("pole_lat"), "");
    const struct {
        const char* correction;
        const char* methods;
        double lat, lon, a95, k;
    } poles[] = {
        {"0", "LP-DIR-AF:LP-DIR-T:DE-VGP:DA-DIR-GEO", 58.768040, 219.570019, 5.587650, 1999.830699},
        {"100", "LP-DIR-AF:LP-DIR-T:DE-VGP:DA-DIR-TILT", 69.795926, 234.927549, 4.331139,
         3327.106778}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Row& row = locations[i + 1];
        EXPECT_EQ(row.at("dir_tilt_correction"), poles[i].correction);
        EXPECT_EQ(row.at("method_codes"), poles[i].methods);
        EXPECT_EQ(row.at("pole_comp_name"), "ChRM");
        EXPECT_NEAR(std::stod(row.at("pole_lat")), poles[i].lat, 0.01) << i;
        EXPECT_NEAR(std::stod(row.at("pole_lon")), poles[i].lon, 0.01) << i;
        EXPECT_NEAR(std::stod(row.at("pole_alpha95")), poles[i].a95, 0.01) << i;
        // The looser tolerance suits the size of k: 0.1 in 3327 is still about 3 parts in 100,000.
        EXPECT_NEAR(std::stod(row.at("pole_k")), poles[i].k, 0.1) << i;
        EXPECT_EQ(row.at("pole_n_sites"), "2");
        // One of the two sites was turned, hence 50.
        EXPECT_EQ(row.at("pole_reversed_perc"), "50");
    }
}

TEST(MagicTables, RefusedNamingWhatIsMissingOrNotAllowed) {
    struct Case {
        const char* what;
        void (*change)(exchange::MagicMetadata&);
        const char* refusal;
    };
    // The missing options are all named in one refusal, not one per run. A list joined by colons
    // is checked term by term, so "Sandstone:Rock" is refused for "Rock" alone.
    const Case cases[] = {
        {"nothing given", [](exchange::MagicMetadata& m) { m = {}; },
         "the MagIC tables need --location, --location-type, --lat, --lon, --age, --age-unit, "
         "--lithology, --geologic-class, --geologic-type"},
        {"no age", [](exchange::MagicMetadata& m) { m.age.reset(); },
         "the MagIC tables need --age"},
        {"a type outside the vocabulary",
         [](exchange::MagicMetadata& m) { m.geologicType = "Bed"; },
         "--geologic-type \"Bed\" is not in the MagIC vocabulary"},
        {"one of two lithologies wrong",
         [](exchange::MagicMetadata& m) { m.lithology = "Sandstone:Rock"; },
         "--lithology \"Rock\" is not in the MagIC vocabulary"},
        {"a latitude beyond the pole", [](exchange::MagicMetadata& m) { m.latDeg = 95; },
         "--lat must lie within -90 to 90 and --lon within -180 to 360"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that one case's change doesn't carry over into the next.
        exchange::MagicMetadata metadata = uralMetadata();
        c.change(metadata);
        const exchange::MagicTables made =
            exchange::magicTables(exchange_testing::siteTwelve(), {}, metadata);
        EXPECT_EQ(made.refusal, c.refusal) << c.what;
        EXPECT_TRUE(made.tables.empty()) << c.what;
    }
    std::vector<specimens::Specimen> odd = exchange_testing::siteTwelve();
    odd[1].lines[2].stepLabel = "X12";
    EXPECT_EQ(exchange::magicTables(odd, {}, uralMetadata()).refusal,
              "12B line 3: the step X12 names no treatment");
}

// A site is its specimens' number without their letters, Latin or Cyrillic, and every table
// names it in UTF-8, also a site given in Cyrillic for all.
TEST(MagicTables, SitesAreNumbersWithoutTheirLettersInUtf8) {
    // Only letters at the end are dropped, one or several, so "Ущ3В" keeps its leading ones, and
    // "ABC" stays whole because nothing would be left of it. Ё has a row of its own because CP866
    // places it outside the run of the other capitals.
    const struct {
        std::string_view number, site;
    } sites[] = {{"12A", "12"},        {"12a", "12"},         {"12Б"_cp866, "12"},
                 {"12аб"_cp866, "12"}, {"12Ё"_cp866, "12"},   {"ABC", "ABC"},
                 {"12", "12"},         {"7-1Ж"_cp866, "7-1"}, {"Ущ3В"_cp866, "Ущ3"_cp866}};
    for (const auto& c : sites) {
        // The array doesn't hide the namespace sites: a name before :: is looked up among
        // namespaces and types, not variables. The message is converted to UTF-8 to be readable.
        EXPECT_EQ(sites::siteOfSpecimen(c.number), c.site) << platform::cp866ToUtf8(c.number);
    }
    std::vector<specimens::Specimen> cyrillic = exchange_testing::siteTwelve();
    // The names go in as CP866 and are expected back as plain UTF-8 literals. Both specimens
    // reduce to Ущ3, so they share one site row.
    cyrillic[0].header.name = "Ущ3А"_cp866;
    cyrillic[1].header.name = "Ущ3Б"_cp866;
    auto tables = tablesOf(exchange::magicTables(cyrillic, {}, uralMetadata()));
    ASSERT_EQ(tables.at("sites").size(), 1u);
    EXPECT_EQ(tables.at("sites")[0].at("site"), "Ущ3");
    EXPECT_EQ(tables.at("samples")[1].at("site"), "Ущ3");
    EXPECT_EQ(tables.at("samples")[1].at("sample"), "Ущ3Б");

    exchange::MagicMetadata named = uralMetadata();
    // A site given in the metadata replaces the one taken from the numbers: 12A and 12B would
    // otherwise give 12.
    named.site = "Ущелье"_cp866;
    tables = tablesOf(exchange::magicTables(exchange_testing::siteTwelve(), {}, named));
    ASSERT_EQ(tables.at("sites").size(), 1u);
    EXPECT_EQ(tables.at("sites")[0].at("site"), "Ущелье");
    EXPECT_EQ(tables.at("samples")[0].at("site"), "Ущелье");
}

}  // namespace
