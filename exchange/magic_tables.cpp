/*
 * Turns specimens, their fits and the metadata into the five tab-separated tables of a MagIC
 * contribution, or into one message saying why there are none. magicTables checks the metadata
 * first, since later steps read its optional values unasked, then averages the fits, because the
 * specimens table needs the planes' directions from the means. One pass over the specimens fills
 * three tables and gathers protocols by site; the sites and locations tables are written from
 * these afterwards. Cells match columns by position alone, so a change to one has to be made in
 * the other.
 */
#include "exchange/magic_tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "analysis/decay.h"
#include "analysis/poles.h"
#include "analysis/step_vectors.h"
#include "exchange/exchange_text.h"
#include "exchange/magic_vocabularies.h"
#include "sites/site_name.h"

namespace exchange {
namespace {

// Added to a heating step and also written by itself as room temperature: a step of 580 becomes
// 853, an unheated one 273.
constexpr double ZERO_CELSIUS_K = 273;
constexpr double MT_PER_T = 1000;
// The longest int takes 11 characters, so std::to_chars has room for it and the result needs no
// check.
constexpr std::size_t WHOLE_NUMBER_CHARACTERS = 12;  // "-2147483648"
// About what a row of the measurements table takes, so that its text grows once.
constexpr std::size_t MEASUREMENT_ROW_BYTES = 128;

// One table: "tab\tNAME", the column names, then one tab-separated row per record, its cells
// appended as they come (a table of measurements has a row per line of a long series).
class TableText {
  public:
    // The first line is written straight to the text and not through cell(), so that rowStarted_
    // is still false when the first column name comes.
    TableText(std::string_view name, std::initializer_list<std::string_view> columns) {
        text_ = "tab\t" + std::string(name) + "\n";
        for (std::string_view column : columns) {
            cell(column);
        }
        endRow();
    }
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    // The text goes in as it is, so a tab within it begins another column. cells() relies on this
    // to add several at once.
    TableText& cell(std::string_view text) {
        startCell();
        text_ += text;
        return *this;
    }
    // Cells already joined by tabs, as one.
    TableText& cells(std::string_view joined) { return cell(joined); }
    // A cell that ends in a whole number ("12a-5").
    TableText& numbered(std::string_view text, int number) {
        // cell() puts the tab, and the digits are then appended without one, so "12a-" and 5 share
        // a cell. With an empty text the cell is the number alone.
        cell(text);
        std::array<char, WHOLE_NUMBER_CHARACTERS> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        text_.append(digits.data(), end);
        return *this;
    }
    // Appends straight to the table's text, which spares a temporary string for each number of a
    // long series.
    TableText& exact(double value) {
        startCell();
        appendExactNumber(text_, value);
        return *this;
    }
    TableText& derived(double value) {
        startCell();
        appendDerivedNumber(text_, value);
        return *this;
    }
    void endRow() {
        text_ += '\n';
        rowStarted_ = false;
    }
    void add(const std::vector<std::string>& row) {
        for (const std::string& text : row) {
            cell(text);
        }
        endRow();
    }
    // Moves the text out, so the table is finished with once this has been called.
    std::string take() { return std::move(text_); }

  private:
    // The tab goes before a cell and not after it, so a row has none at its end and an empty cell
    // still takes up its column.
    void startCell() {
        if (rowStarted_) {
            text_ += '\t';
        }
        rowStarted_ = true;
    }
    std::string text_;
    // A flag rather than a look at the text, because an empty first cell leaves no character to
    // tell it by.
    bool rowStarted_ = false;
};

// The protocol codes of a specimen's demagnetisation: LP-DIR-T, LP-DIR-AF, or both.
std::set<std::string> protocolsOf(const specimens::Specimen& specimen) {
    // The set drops repeats and sorts the codes, so a specimen with both kinds of step reads
    // "LP-DIR-AF:LP-DIR-T" whichever came first.
    std::set<std::string> protocols;
    for (const specimens::MeasurementLine& line : specimen.lines) {
        switch (analysis::treatmentOf(line.stepLabel).kind) {
            case analysis::Treatment::Kind::Thermal:
                protocols.insert("LP-DIR-T");
                break;
            case analysis::Treatment::Kind::AlternatingField:
                protocols.insert("LP-DIR-AF");
                break;
            case analysis::Treatment::Kind::None:
                break;
        }
    }
    return protocols;
}

// An empty set gives an empty string; callers that need a code then put "LT-NO" in its place.
std::string joined(const std::set<std::string>& codes) {
    std::string out;
    for (const std::string& code : codes) {
        out += (out.empty() ? "" : ":") + code;
    }
    return out;
}

// The lab treatment code of a step, then the protocols it belongs to; nothing for a label
// that names no treatment.
std::optional<std::string> stepMethodCodes(std::string_view label,
                                           const std::set<std::string>& protocols) {
    // Asked before the kind of treatment, so that a label isAnhysteretic accepts gets this code
    // whatever treatmentOf makes of it.
    if (isAnhysteretic(label)) {
        return "LT-AF-I:LP-ARM";
    }
    switch (analysis::treatmentOf(label).kind) {
        case analysis::Treatment::Kind::Thermal:
            return "LT-T-Z:LP-DIR-T";
        case analysis::Treatment::Kind::AlternatingField:
            return "LT-AF-Z:LP-DIR-AF";
        case analysis::Treatment::Kind::None:
            break;
    }
    // Without a treatment, just the label "NRM" is accepted. Another one gives no codes, and
    // magicTables then stops with a message.
    if (trimmedLabel(label) != "NRM") {
        return std::nullopt;
    }
    // The untreated step belongs to whatever experiment follows it, so it carries the protocols of
    // the whole specimen: "LT-NO:LP-DIR-T" where the later steps are heatings.
    return protocols.empty() ? "LT-NO" : "LT-NO:" + joined(protocols);
}

std::string optionalNumber(const std::optional<double>& value) {
    return value ? exactNumber(*value) : std::string();
}

// Dip direction 0 to 360 and dip 0 to 180: a negative dip is the same tilt toward the other
// side.
std::pair<double, double> bedding(const specimens::SpecimenHeader& header) {
    // With `s` 300 and `d` -20 the direction is 390, the negative dip turns it to 570 and makes
    // the dip 20, and the remainder by 360 gives 210.
    double direction = storedValue(header.s) + 90;
    double dip = storedValue(header.d);
    if (dip < 0) {
        direction += 180;
        dip = -dip;
    }
    // std::fmod keeps the sign of its first operand, so a direction of -10 is still -10 here and
    // becomes 350 in the return.
    direction = std::fmod(direction, 360.0);
    return {direction < 0 ? direction + 360 : direction, dip};
}

// Returns an empty string when the metadata will do. The missing options come first, because the
// range check at the end reads latitude and longitude without asking whether they are there.
std::string checkMetadata(const MagicMetadata& m) {
    std::string missing;
    // Collects the names instead of stopping at the first, so that one message lists whatever is
    // missing.
    const auto need = [&](bool given, const char* option) {
        if (!given) {
            missing += (missing.empty() ? "" : ", ") + std::string(option);
        }
    };
    need(!m.location.empty(), "--location");
    need(!m.locationType.empty(), "--location-type");
    need(m.latDeg.has_value(), "--lat");
    need(m.lonDeg.has_value(), "--lon");
    need(m.age.has_value(), "--age");
    need(!m.ageUnit.empty(), "--age-unit");
    need(!m.lithology.empty(), "--lithology");
    need(!m.geologicClass.empty(), "--geologic-class");
    need(!m.geologicType.empty(), "--geologic-type");
    need(!m.citation.empty(), "--citation");
    if (!missing.empty()) {
        return "the MagIC tables need " + missing;
    }
    // The rows refer to the strings of `m` and don't copy them, which holds because the array
    // lives no longer than this call.
    const struct {
        const char* option;
        const std::string& words;
        MagicVocabulary vocabulary;
    } listed[] = {
        {"--location-type", m.locationType, MagicVocabulary::LocationType},
        {"--lithology", m.lithology, MagicVocabulary::Lithology},
        {"--geologic-class", m.geologicClass, MagicVocabulary::GeologicClass},
        {"--geologic-type", m.geologicType, MagicVocabulary::GeologicType},
        {"--age-unit", m.ageUnit, MagicVocabulary::AgeUnit},
    };
    for (const auto& item : listed) {
        // A value may hold several words joined by colons, and they are looked up one at a time:
        // "A:B" asks for A, then B. A colon at the end leaves an empty last word, which is looked
        // up too.
        std::string_view rest = item.words;
        while (true) {
            const std::size_t colon = rest.find(':');
            // Without a colon the position is npos, and substr then takes the whole rest as the
            // last word.
            const std::string_view word = rest.substr(0, colon);
            if (!inMagicVocabulary(item.vocabulary, word)) {
                return std::string(item.option) + " \"" + std::string(word) +
                       "\" is not in the MagIC vocabulary";
            }
            if (colon == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(colon + 1);
        }
    }
    // Longitude may be counted from -180 to 180 or from 0 to 360, so both ranges are let through;
    // it is written as given.
    if (std::fabs(*m.latDeg) > 90 || *m.lonDeg < -180 || *m.lonDeg > 360) {
        return "--lat must lie within -90 to 90 and --lon within -180 to 360";
    }
    return {};
}

// The percentage of the bedding's tilt taken out: 100 for bedding co-ordinates, 0 for geographic
// ones, and -1 as the mark of specimen co-ordinates. It must agree with the code directionCode
// gives for the same system.
std::string tiltCorrection(specimens::CoordinateSystem system) {
    switch (system) {
        case specimens::CoordinateSystem::Specimen:
            return "-1";
        case specimens::CoordinateSystem::Geographic:
            return "0";
        case specimens::CoordinateSystem::Stratigraphic:
            break;
    }
    return "100";
}

std::string_view directionCode(specimens::CoordinateSystem system) {
    switch (system) {
        case specimens::CoordinateSystem::Specimen:
            return "DA-DIR";
        case specimens::CoordinateSystem::Geographic:
            return "DA-DIR-GEO";
        case specimens::CoordinateSystem::Stratigraphic:
            break;
    }
    return "DA-DIR-TILT";
}

std::string_view fitCode(analysis::FitKind kind) {
    switch (kind) {
        case analysis::FitKind::Line:
            return "DE-BFL";
        case analysis::FitKind::AnchoredLine:
            return "DE-BFL-A";
        case analysis::FitKind::Plane:
            break;
    }
    return "DE-BFP";
}

// A step of a fit in the unit of its kind: kelvin for heating, tesla for fields.
std::string stepValue(const analysis::Treatment& treatment, bool kelvin) {
    // A step that is no heating counts as room temperature, so that both ends of a fit are in one
    // unit: from NRM to 580 gives 273 and 853.
    if (kelvin) {
        return exactNumber(treatment.kind == analysis::Treatment::Kind::Thermal
                               ? treatment.value + ZERO_CELSIUS_K
                               : ZERO_CELSIUS_K);
    }
    // Likewise a step without an alternating field counts as zero field; 20 becomes 0.02.
    return exactNumber(treatment.kind == analysis::Treatment::Kind::AlternatingField
                           ? treatment.value / MT_PER_T
                           : 0.0);
}

// The best-fit directions of the plane fits within the means of their sites, found by
// component, co-ordinate system and specimen.
class PlaneDirections {
  public:
    // Where two means hold a direction under one key, emplace keeps the earlier one. The site is
    // not part of the key.
    explicit PlaneDirections(std::span<const SiteMean> means) {
        for (const SiteMean& mean : means) {
            for (const auto& [specimen, direction] : mean.planeDirections) {
                byFit_.emplace(Key{mean.component, mean.coordinates, specimen}, direction);
            }
        }
    }
    // Nothing is found for a plane whose group had no mean, or which meanedFits left out; its two
    // cells then stay empty.
    std::optional<analysis::Direction> of(const FitRecord& fit) const {
        const auto found = byFit_.find(Key{fit.component, fit.coordinates, fit.specimen});
        return found == byFit_.end() ? std::nullopt : std::optional(found->second);
    }

  private:
    using Key = std::tuple<std::string, specimens::CoordinateSystem, std::string>;
    // Holds the directions themselves, not pointers, so it doesn't depend on the means once built.
    std::map<Key, analysis::Direction> byFit_;
};

// The fits the site means are made of: the kept ones, and the others in geographic and
// bedding co-ordinates (a mean in specimen co-ordinates only of fits kept so).
std::vector<FitRecord> meanedFits(std::span<const FitRecord> fits) {
    // Copies the records, because siteMeans takes them as one unbroken span.
    std::vector<FitRecord> meaned;
    std::copy_if(fits.begin(), fits.end(), std::back_inserter(meaned), [](const FitRecord& fit) {
        return fit.kept || fit.coordinates != specimens::CoordinateSystem::Specimen;
    });
    return meaned;
}

// The site mean's virtual geomagnetic pole seen from the sites' position: vgp_lat, vgp_lon,
// vgp_dp, vgp_dm; empty in specimen co-ordinates, dp and dm without a confidence cone.
std::vector<std::string> vgpCells(const SiteMean& mean, analysis::GeographicPoint position) {
    // Four empty cells and not an empty list, so that the columns after them keep their places.
    if (mean.coordinates == specimens::CoordinateSystem::Specimen) {
        return {"", "", "", ""};
    }
    const analysis::MeanDirection& m = mean.mean;
    // A cone of 180 degrees or more tells nothing about the direction and is passed on as none.
    const auto vgp = analysis::virtualGeomagneticPole(
        m.direction, m.a95Deg < 180 ? std::optional(m.a95Deg) : std::nullopt, position);
    return {derivedNumber(vgp.position.latitudeDeg), derivedNumber(vgp.position.longitudeDeg),
            vgp.dpDeg ? derivedNumber(*vgp.dpDeg) : "", vgp.dmDeg ? derivedNumber(*vgp.dmDeg) : ""};
}

// The palaeopole of each component and co-ordinate system with two site means or more: the
// Fisher mean of the poles the sites table holds.
struct ComponentPole {
    std::string component;
    specimens::CoordinateSystem coordinates;
    analysis::Palaeopole pole;
};
std::vector<ComponentPole> componentPoles(std::span<const SiteMean> means,
                                          analysis::GeographicPoint position) {
    std::map<std::pair<std::string, specimens::CoordinateSystem>,
             std::vector<analysis::GeographicPoint>>
        vgps;
    for (const SiteMean& mean : means) {
        if (mean.coordinates != specimens::CoordinateSystem::Specimen) {
            // The pole's position is all that is kept here, so no confidence cone is passed. One
            // pole goes in for each site mean, so sites count equally however many specimens they
            // have.
            vgps[{mean.component, mean.coordinates}].push_back(
                analysis::virtualGeomagneticPole(mean.mean.direction, std::nullopt, position)
                    .position);
        }
    }
    std::vector<ComponentPole> poles;
    for (const auto& [key, points] : vgps) {
        // A group for which palaeopole gives no result is passed over, and the location's plain
        // row stands without it.
        if (const auto pole = analysis::palaeopole(points); pole.ok()) {
            poles.push_back({key.first, key.second, *pole});
        }
    }
    return poles;
}

}  // namespace

// Gives either tables or a message: on a problem it returns no tables at all, even if the problem
// is a single step label in the last specimen.
MagicTables magicTables(std::span<const specimens::Specimen> specimens,
                        std::span<const FitRecord> fits, const MagicMetadata& metadata) {
    if (std::string problem = checkMetadata(metadata); !problem.empty()) {
        return {{}, problem};
    }
    const std::string& citation = metadata.citation;
    const analysis::GeographicPoint position{*metadata.latDeg, *metadata.lonDeg};
    TableText measurements(
        "measurements", {"measurement", "experiment", "specimen", "sequence", "standard", "quality",
                         "method_codes", "citations", "treat_temp", "treat_ac_field", "meas_temp",
                         "magn_moment", "magn_volume", "dir_dec", "dir_inc"});
    TableText specimenTable("specimens",
                            {"specimen",      "sample",           "method_codes",
                             "citations",     "geologic_classes", "geologic_types",
                             "lithologies",   "volume",           "dir_comp",
                             "dir_dec",       "dir_inc",          "dir_tilt_correction",
                             "dir_mad_free",  "dir_dang",         "dir_n_measurements",
                             "meas_step_min", "meas_step_max",    "meas_step_unit",
                             "dir_bfv_dec",   "dir_bfv_inc"});
    // Made before any row, because a plane's row needs the direction found with its site's mean.
    // The copied fits live until this statement ends, which is enough, as the means hold no
    // pointers to them.
    const std::vector<SiteMean> means = siteMeans(meanedFits(fits), metadata.site);
    const PlaneDirections planeDirections(means);
    TableText samples("samples", {"sample", "site", "method_codes", "citations", "azimuth", "dip",
                                  "bed_dip_direction", "bed_dip", "geologic_classes",
                                  "geologic_types", "lithologies"});
    // Ordered by name, which is the order of the rows in the sites table. A site's protocols are
    // those of its specimens together.
    std::map<std::string, std::set<std::string>> siteProtocols;
    std::set<std::string> allProtocols;
    // Indexes the fits as given, not the meaned ones, so a fit left out of the means still gets
    // its row in the specimens table.
    const FitsBySpecimen fitsBySpecimen(fits);
    const std::string roomTemperature = exactNumber(ZERO_CELSIUS_K);
    int sequence = 0;
    for (const specimens::Specimen& specimen : specimens) {
        const specimens::SpecimenHeader& header = specimen.header;
        const std::string name = utf8Text(header.name);
        const std::set<std::string> protocols = protocolsOf(specimen);
        const std::string experiment =
            name + "-" + (protocols.empty() ? std::string("LT-NO") : joined(protocols));
        // The cells of a row that are the specimen's, and after its sequence number those of
        // its step, which a series repeats: made once for all their lines.
        const std::string idStart = name + "-";
        const std::string specimenCells = experiment + "\t" + name;
        // The line the step cells were last made from. It starts empty for each specimen, because
        // the codes also depend on the specimen's protocols and not on the label alone.
        const specimens::MeasurementLine* stepLine = nullptr;
        std::optional<std::string> codes;
        std::string stepCells;
        const double volumeM3 = storedValue(header.v);
        measurements.reserve(MEASUREMENT_ROW_BYTES * (specimen.lines.size() + 1));
        int lineNumber = 0;
        for (const specimens::MeasurementLine& line : specimen.lines) {
            ++lineNumber;
            // Made again just when the label differs from the line before, so a step that comes
            // back later is worked out afresh, with the same result.
            if (!stepLine || stepLine->stepLabel != line.stepLabel) {
                stepLine = &line;
                codes = stepMethodCodes(line.stepLabel, protocols);
                const analysis::Treatment treatment = analysis::treatmentOf(line.stepLabel);
                const bool thermal = treatment.kind == analysis::Treatment::Kind::Thermal;
                const bool af = treatment.kind == analysis::Treatment::Kind::AlternatingField;
                // Seven cells in the order of the columns from standard to meas_temp. The last is
                // followed by no tab, since the next cell brings its own.
                stepCells.assign("u\tg\t").append(codes.value_or("")).append("\t");
                stepCells.append(citation).append("\t");
                appendExactNumber(stepCells,
                                  thermal ? treatment.value + ZERO_CELSIUS_K : ZERO_CELSIUS_K);
                stepCells.append("\t");
                appendExactNumber(stepCells, af ? treatment.value / MT_PER_T : 0.0);
                stepCells.append("\t").append(roomTemperature);
            }
            if (!codes) {
                return {{},
                        name + " line " + std::to_string(lineNumber) + ": the step " +
                            utf8Text(trimmedLabel(line.stepLabel)) + " names no treatment"};
            }
            const analysis::Vec3 moment = storedMoment(line);
            const double momentAm2 = analysis::length(moment);
            const auto direction = analysis::directionOf(moment);
            measurements.numbered(idStart, lineNumber)
                .cells(specimenCells)
                .numbered("", ++sequence)
                .cells(stepCells)
                .derived(momentAm2)
                .derived(momentAm2 / volumeM3);
            // A moment of no length has no direction. Its two cells are left empty rather than set
            // to 0, which would read as a direction to the north.
            if (direction) {
                measurements.derived(direction->declination).derived(direction->inclination);
            } else {
                measurements.cell("").cell("");
            }
            measurements.endRow();
        }
        const auto specimenFits = fitsBySpecimen.of(header.name);
        // The same order of preference as in siteMeans, because the means are looked up later by
        // this very name. Among the specimen's fits the first one decides.
        const std::string site = !metadata.site.empty() ? metadata.site
                                 : !specimenFits.empty() && !specimenFits[0]->site.empty()
                                     ? specimenFits[0]->site
                                     : std::string(sites::siteOfSpecimen(header.name));
        // The index operator makes the entry even when there are no protocols to add, so a site
        // with nothing but untreated specimens still reaches the sites table.
        siteProtocols[site].insert(protocols.begin(), protocols.end());
        allProtocols.insert(protocols.begin(), protocols.end());
        const std::string methods = protocols.empty() ? "LT-NO" : joined(protocols);
        const std::vector<std::string> specimenRow = {name,
                                                      name,
                                                      methods,
                                                      citation,
                                                      metadata.geologicClass,
                                                      metadata.geologicType,
                                                      metadata.lithology,
                                                      exactNumber(header.v)};
        std::vector<std::string> plain = specimenRow;
        // 8 cells of the specimen and 12 empty ones make the 20 columns. This row is written for
        // each specimen, with or without fits, and the rows of the fits follow it.
        plain.resize(plain.size() + 12);
        specimenTable.add(plain);
        for (const FitRecord* kept : fitsBySpecimen.of(header.name)) {
            const FitRecord& fit = *kept;
            // One heated end is enough for kelvin, since a fit often starts at the untreated step,
            // which has no unit of its own. The unit cell below follows the same choice.
            const bool kelvin = fit.first.kind == analysis::Treatment::Kind::Thermal ||
                                fit.last.kind == analysis::Treatment::Kind::Thermal;
            // Just a plane has a best-fit direction apart from its own; a line's two last cells
            // stay empty.
            const auto bfv =
                fit.kind == analysis::FitKind::Plane ? planeDirections.of(fit) : std::nullopt;
            std::vector<std::string> row = specimenRow;
            // Cell 2 is method_codes. A heated line in bedding co-ordinates reads
            // "LP-DIR-T:DE-BFL:DA-DIR-TILT"; without protocols the code of the fit comes first,
            // with no "LT-NO" before it.
            row[2] = (protocols.empty() ? "" : joined(protocols) + ":") +
                     std::string(fitCode(fit.kind)) + ":" +
                     std::string(directionCode(fit.coordinates));
            // The 12 cells that the plain row leaves empty, in the order of the columns. The
            // elements of an initializer_list are const, so the loop takes copies, which can then
            // be moved into the row.
            for (std::string cell : std::initializer_list<std::string>{
                     utf8Text(fit.component), derivedNumber(fit.direction.declination),
                     derivedNumber(fit.direction.inclination), tiltCorrection(fit.coordinates),
                     derivedNumber(fit.madDeg),
                     fit.dangDeg ? derivedNumber(*fit.dangDeg) : std::string(),
                     std::to_string(fit.n), stepValue(fit.first, kelvin),
                     stepValue(fit.last, kelvin), std::string(kelvin ? "K" : "T"),
                     bfv ? derivedNumber(bfv->declination) : std::string(),
                     bfv ? derivedNumber(bfv->inclination) : std::string()}) {
                row.push_back(std::move(cell));
            }
            specimenTable.add(row);
        }
        const auto [dipDirection, dip] = bedding(header);
        // The specimen's name stands for the sample as well, so each specimen is a sample of its
        // own and the two tables join by that name.
        samples.add({name, utf8Text(site), "SO-MAG", citation, exactNumber(header.a),
                     exactNumber(-header.b), derivedNumber(dipDirection), derivedNumber(dip),
                     metadata.geologicClass, metadata.geologicType, metadata.lithology});
    }
    TableText sites("sites", {"site",
                              "location",
                              "result_type",
                              "result_quality",
                              "method_codes",
                              "citations",
                              "geologic_classes",
                              "geologic_types",
                              "lithologies",
                              "lat",
                              "lon",
                              "age",
                              "age_unit",
                              "dir_comp",
                              "dir_dec",
                              "dir_inc",
                              "dir_alpha95",
                              "dir_k",
                              "dir_r",
                              "vgp_lat",
                              "vgp_lon",
                              "vgp_dp",
                              "vgp_dm",
                              "dir_n_specimens",
                              "dir_n_specimens_lines",
                              "dir_n_specimens_planes",
                              "dir_tilt_correction"});
    // Points into `means`, which must not change or move until the sites table is written.
    std::map<std::string, std::vector<const SiteMean*>> meansOfSite;
    for (const SiteMean& mean : means) {
        meansOfSite[mean.site].push_back(&mean);
    }
    // Goes by the sites of the specimens and not by the means, so that a site without a mean is
    // listed too.
    for (const auto& [site, protocols] : siteProtocols) {
        const std::vector<std::string> siteRow = {utf8Text(site),
                                                  metadata.location,
                                                  "i",
                                                  "g",
                                                  protocols.empty() ? "LT-NO" : joined(protocols),
                                                  citation,
                                                  metadata.geologicClass,
                                                  metadata.geologicType,
                                                  metadata.lithology,
                                                  optionalNumber(metadata.latDeg),
                                                  optionalNumber(metadata.lonDeg),
                                                  optionalNumber(metadata.age),
                                                  metadata.ageUnit};
        const auto averaged = meansOfSite.find(site);
        // A site without means gives an empty span: the loop does nothing, and the plain row below
        // is written in its place.
        for (const SiteMean* ofSite : averaged == meansOfSite.end()
                                          ? std::span<const SiteMean* const>()
                                          : averaged->second) {
            const SiteMean& mean = *ofSite;
            const analysis::MeanDirection& m = mean.mean;
            std::vector<std::string> row = siteRow;
            // Cell 4 is method_codes. A mean with at least one plane in it gets DE-FM-LP, one of
            // lines alone DE-FM: "LP-DIR-T:DE-FM-LP:DA-DIR-GEO" is a heated site in geographic
            // co-ordinates.
            row[4] += std::string(m.planes > 0 ? ":DE-FM-LP:" : ":DE-FM:") +
                      std::string(directionCode(mean.coordinates));
            for (std::string cell : std::initializer_list<std::string>{
                     utf8Text(mean.component), derivedNumber(m.direction.declination),
                     derivedNumber(m.direction.inclination), derivedNumber(m.a95Deg),
                     m.k ? derivedNumber(*m.k) : std::string(), derivedNumber(m.r)}) {
                row.push_back(std::move(cell));
            }
            // The four pole cells stand between the 6 of the direction and the 4 of the counts and
            // tilt, which together fill the 14 columns after the 13 of the site.
            for (std::string& cell : vgpCells(mean, position)) {
                row.push_back(std::move(cell));
            }
            for (std::string cell : std::initializer_list<std::string>{
                     std::to_string(m.n()), std::to_string(m.lines), std::to_string(m.planes),
                     tiltCorrection(mean.coordinates)}) {
                row.push_back(std::move(cell));
            }
            sites.add(row);
        }
        // Unlike a specimen, a site gets its plain row just when it has no mean, so it isn't
        // listed twice.
        if (averaged == meansOfSite.end()) {
            std::vector<std::string> plain = siteRow;
            plain.resize(plain.size() + 14);
            sites.add(plain);
        }
    }
    TableText locations("locations", {"location",
                                      "location_type",
                                      "method_codes",
                                      "citations",
                                      "geologic_classes",
                                      "lithologies",
                                      "lat_n",
                                      "lat_s",
                                      "lon_e",
                                      "lon_w",
                                      "age",
                                      "age_unit",
                                      "dir_tilt_correction",
                                      "pole_comp_name",
                                      "pole_lat",
                                      "pole_lon",
                                      "pole_alpha95",
                                      "pole_k",
                                      "pole_n_sites",
                                      "pole_reversed_perc"});
    // The metadata give one point, so it serves as both the north and south edge, and as both the
    // east and west one.
    const std::string lat = optionalNumber(metadata.latDeg);
    const std::string lon = optionalNumber(metadata.lonDeg);
    const std::string protocols = allProtocols.empty() ? "LT-NO" : joined(allProtocols);
    const std::vector<std::string> locationRow = {metadata.location,
                                                  metadata.locationType,
                                                  protocols,
                                                  citation,
                                                  metadata.geologicClass,
                                                  metadata.lithology,
                                                  lat,
                                                  lat,
                                                  lon,
                                                  lon,
                                                  optionalNumber(metadata.age),
                                                  metadata.ageUnit};
    std::vector<std::string> plainLocation = locationRow;
    // 12 cells of the location and 8 empty ones for the pole make the 20 columns. This row comes
    // before those of the poles and is written even when there are none.
    plainLocation.resize(plainLocation.size() + 8);
    locations.add(plainLocation);
    for (const ComponentPole& found : componentPoles(means, position)) {
        const analysis::Palaeopole& pole = found.pole;
        std::vector<std::string> row = locationRow;
        // Cell 2 is method_codes. The row is a copy, so the codes of one pole don't run on into
        // the next.
        row[2] += ":DE-VGP:" + std::string(directionCode(found.coordinates));
        // The last cell is the share of reversed sites: 3 of 12 give 25. Multiplying by 100.0
        // first makes the division one of floating point, where whole numbers would give 0.
        for (std::string cell : std::initializer_list<std::string>{
                 tiltCorrection(found.coordinates), utf8Text(found.component),
                 derivedNumber(pole.position.latitudeDeg),
                 derivedNumber(pole.position.longitudeDeg), derivedNumber(pole.a95Deg),
                 pole.k ? derivedNumber(*pole.k) : std::string(), std::to_string(pole.n),
                 derivedNumber(100.0 * pole.antipodes / pole.n)}) {
            row.push_back(std::move(cell));
        }
        locations.add(row);
    }
    MagicTables result;
    // The order must be that of MAGIC_TABLE_FILES, since names and texts are paired by index. The
    // assertion below compares the numbers of entries, not their order.
    TableText* made[] = {&measurements, &specimenTable, &samples, &sites, &locations};
    static_assert(std::size(made) == MAGIC_TABLE_FILES.size());
    for (std::size_t i = 0; i < MAGIC_TABLE_FILES.size(); ++i) {
        result.tables.push_back({std::string(MAGIC_TABLE_FILES[i]), made[i]->take()});
    }
    return result;
}

}  // namespace exchange
