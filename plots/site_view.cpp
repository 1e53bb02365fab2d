/*
 * Collects the kept fits of the working directory by site and draws one site at a time with its
 * mean. loadSiteView does the file reading and fills a SiteView; showNextSite then moves only its
 * index, and redrawSiteView draws from it and the program state without reading files again. Stale
 * fits stay among the members so that they can be named under the net, and are skipped wherever
 * fits are drawn or counted. After a failed read `failure` is set and the lists are empty, so the
 * drawing tests it before it indexes `sites`.
 */
#include "plots/site_view.h"

#include <algorithm>
#include <array>

#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "plots/analysis_number.h"
#include "plots/net_drawing.h"
#include "plots/plot_screen.h"
#include "plots/plot_text.h"
#include "shell/prompts.h"
#include "sites/interpretation_file.h"
#include "sites/site_name.h"
#include "specimens/file_outcome.h"
#include "specimens/pmd_file.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr float MARKER_RADIUS = 60;
constexpr DosColour PLANE_COLOUR = DosColour::White;
constexpr DosColour MEAN_COLOUR = DosColour::Yellow;

// The fits of the site shown in a co-ordinate system, stale ones included (the mean leaves
// them out).
std::vector<sites::KeptFit> fitsOfShownSite(const SiteView& site,
                                            specimens::CoordinateSystem system) {
    // One fit per member of the site, taken in the system asked for. `shown` must index an
    // existing site once there are members; after a failed read there are none, and the loop body
    // is not entered.
    std::vector<sites::KeptFit> shown;
    for (const SiteView::Member& member : site.members) {
        if (member.site == site.sites[site.shown]) {
            shown.push_back(member.fits.in(system));
        }
    }
    return shown;
}

void drawFits(platform::GraphicsScreen& graphics, const PlotView& view, bool equalArea,
              const std::vector<sites::KeptFit>& fits) {
    for (const sites::KeptFit& kept : fits) {
        if (kept.stale) {
            continue;
        }
        const analysis::Direction direction{kept.interpretation.dec, kept.interpretation.inc};
        // A plane is kept by its pole, so the points 90 degrees from that direction form its great
        // circle. The other fits are directions themselves and get a marker.
        if (kept.interpretation.kind == specimens::FitKind::Plane) {
            drawCircleOnNet(graphics, view, direction, 90, PLANE_COLOUR, equalArea);
        } else {
            const measure::Direction shown = netDirection(direction);
            drawDirectionMarker(graphics, netPoint(view, shown, equalArea), MARKER_RADIUS, shown);
        }
    }
}

// A mean's row after its label: the system's name, in yellow for the system on the net.
void printMean(platform::TextScreen& text, std::string_view label, DosColour labelColour,
               const analysis::Result<analysis::MeanDirection>& mean, int count) {
    shell::printTwoColour(text, label, "", labelColour, DosColour::White);
    // A refused result holds no mean to read, so the row shows the caller's count of usable fits
    // with the reason and ends before the values are touched.
    if (!mean.ok()) {
        printAnalysisValue(text, "  n=", "##", count);
        text.setColour(DosColour::LightRed);
        text.print(mean.refusal == analysis::Refusal::TooFewSteps ? "  МАЛО ИНТЕРПРЕТАЦИЙ !!!"_cp866
                                                                  : "  НЕТ НАПРАВЛЕНИЯ !!!"_cp866);
        return;
    }
    printAnalysisValue(text, "  D=", "###.#", mean->direction.declination);
    printAnalysisValue(text, "  I=", "###.#", mean->direction.inclination);
    printAnalysisValue(text, "  a95=", "###.#", mean->a95Deg);
    // k is optional: without a value the row says "беск." (infinite) instead of a number.
    if (mean->k) {
        printAnalysisValue(text, "  k=", "#####.#", *mean->k);
    } else {
        shell::printTwoColour(text, "  k=", "беск."_cp866, DosColour::White, DosColour::Yellow);
    }
    printAnalysisValue(text, "  n=", "##", mean->n());
    printAnalysisValue(text, "  прям.="_cp866, "##", mean->lines);
    printAnalysisValue(text, "  плоск.="_cp866, "##", mean->planes);
}

// At namespace scope: clang 14 crashes on these literals as a local variable's initialiser.
// The labels of the mean's rows, of equal width: specimen, geographic and bedding co-ordinates.
constexpr std::array<std::string_view, 3> SYSTEM_LABELS = {"Обр.   "_cp866, "Гео.   "_cp866,
                                                           "Страти."_cp866};
constexpr std::string_view STALE_FITS = "Устарели, не учтены:"_cp866;
constexpr std::string_view REPEATED_ROWS = "Повторные строки не учтены:"_cp866;

// The specimens left out of the mean, each kind named once before them, as many as the row
// holds.
void printLeftOut(platform::TextScreen& text, const std::vector<sites::KeptFit>& fits,
                  const SiteView& site) {
    std::string words;
    // Adds one heading with its specimens to `words`, or nothing for an empty list, so a heading
    // never stands alone. Two blanks part the second group from the first.
    const auto group = [&](std::string_view name, const std::vector<std::string>& specimens) {
        if (specimens.empty()) {
            return;
        }
        words += (words.empty() ? "" : "  ") + std::string(name);
        for (const std::string& specimen : specimens) {
            words += " " + specimen;
        }
    };
    std::vector<std::string> stale;
    // `fits` holds the shown site in the system on the net, so the stale specimens named are those
    // left out of the picture above.
    for (const sites::KeptFit& kept : fits) {
        if (kept.stale) {
            stale.push_back(kept.interpretation.specimen);
        }
    }
    group(STALE_FITS, stale);
    std::vector<std::string> repeated;
    // The repeated rows cover the whole folder, so they are narrowed to the site shown.
    for (const auto& [siteName, specimen] : site.repeated) {
        if (siteName == site.sites[site.shown]) {
            repeated.push_back(specimen);
        }
    }
    group(REPEATED_ROWS, repeated);
    if (!words.empty()) {
        // The text is cut to 79 characters, one short of the row, which keeps it out of the last
        // column of the bottom row. The minimum also stops resize from lengthening a shorter text
        // with null characters.
        words.resize(std::min<std::size_t>(words.size(), platform::TextScreen::COLUMNS - 1));
        text.setColour(DosColour::LightRed);
        text.print(words);
    }
}

}  // namespace

// The folder is made from the state's drive and path, and the specimen files are found through the
// same state. The result is a snapshot: later changes to the files show only after another load.
SiteView loadSiteView(const platform::Files& files, const shell::ProgramState& state) {
    SiteView site;
    const std::string folder = state.workDrive + state.workPath;
    const sites::InterpretationsRead read = sites::readInterpretations(files, folder);
    // The early return leaves `sites` empty, unlike a successful load, which ends with at least
    // one site.
    if (!read.ok()) {
        site.failure =
            specimens::readFailure(sites::interpretationFilePath(folder), read.error).message;
        return site;
    }
    const sites::DistinctInterpretations kept = sites::distinctInterpretations(read.records);
    for (const sites::Interpretation& record : kept.repeated) {
        // Only the default component takes part in the view, so a replaced row of another
        // component is not reported. The loop over the kept records applies the same test.
        if (record.component == sites::DEFAULT_COMPONENT) {
            site.repeated.emplace_back(sites::siteOf(record), record.specimen);
        }
    }
    // The site derived from the specimen's name is only a first guess. If the specimen has a
    // record of its own below, the record's site takes its place, as the two can differ.
    std::string current(sites::siteOfSpecimen(state.specimen.header.name));
    for (const sites::Interpretation& record : kept.records) {
        if (record.component != sites::DEFAULT_COMPONENT) {
            continue;
        }
        const specimens::SpecimenFileRead specimen =
            specimens::readSpecimenFile(files, specimens::pmdFileName(state, record.specimen),
                                        record.specimen, specimens::ValueCheck::Refuse);
        // A specimen that cannot be read still becomes a member, with its fit marked stale in each
        // system, so it is named on the screen rather than silently missing.
        SiteView::Member member{sites::siteOf(record),
                                specimen.ok() ? sites::keptFitInEach(record, specimen.specimen)
                                              : sites::staleInEach(record)};
        if (platform::sameIgnoringCase(record.specimen, state.specimen.header.name)) {
            current = member.site;
        }
        // The site is added only when it is new, which keeps the order of first appearance:
        // records of sites B, A, B give B, A. The search must come before the move of `member`
        // below.
        if (std::find(site.sites.begin(), site.sites.end(), member.site) == site.sites.end()) {
            site.sites.push_back(member.site);
        }
        site.members.push_back(std::move(member));
    }
    const auto shown = std::find(site.sites.begin(), site.sites.end(), current);
    // The index is taken before the push_back, which may invalidate `shown`. For a site not found
    // it equals the old size, which is where the new entry lands: with two sites it is 2, and the
    // added site becomes sites[2].
    site.shown = static_cast<std::size_t>(shown - site.sites.begin());
    if (shown == site.sites.end()) {
        site.sites.push_back(current);  // a site without fits shows that it has too few
    }
    return site;
}

void showNextSite(SiteView& site) {
    // The list is empty after a failed read, and the remainder by zero would be undefined. With
    // three sites the index goes 0, 1, 2 and back to 0.
    if (!site.sites.empty()) {
        site.shown = (site.shown + 1) % site.sites.size();
    }
}

// The net and the fits are drawn first, then the mean over them, then the text rows. The view is
// only read, so the caller decides where the net lies and how large it is.
void redrawSiteView(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                    const PlotView& view, const SiteView& site) {
    graphics.clearScreen();
    platform::TextScreen& text = graphics.text();
    text.locate(1, 1);
    shell::printTwoColour(text, "?", "-Help", DosColour::LightMagenta, DosColour::LightGreen);
    printNetName(text, state.equalAreaNet, {2, 1});
    drawPrimitiveCircle(graphics, view);
    drawNetTicks(graphics, view, state.equalAreaNet);
    const bool loaded = site.failure.empty();
    // An unreadable file still gets the empty net and the message under it, since an empty list
    // goes through the same drawing steps.
    const std::vector<sites::KeptFit> fits =
        loaded ? fitsOfShownSite(site, state.coordinateSystem) : std::vector<sites::KeptFit>{};
    drawFits(graphics, view, state.equalAreaNet, fits);
    const auto mean = sites::siteMean(fits);
    if (mean.ok()) {
        // A circle of 180 degrees would close to a point opposite the mean and bound nothing, so
        // it is not drawn; the mean itself still is.
        if (mean->a95Deg < 180) {
            drawCircleOnNet(graphics, view, mean->direction, mean->a95Deg, MEAN_COLOUR,
                            state.equalAreaNet);
        }
        const measure::Direction direction = netDirection(mean->direction);
        const platform::WindowPoint point = netPoint(view, direction, state.equalAreaNet);
        // An upward mean, with negative inclination, is an open circle. A horizontal one, at
        // exactly 0, counts as downward and is filled.
        if (direction.inclination < 0) {
            drawOpenCircle(graphics, point, MARKER_RADIUS, MEAN_COLOUR);
        } else {
            drawDisc(graphics, point, MARKER_RADIUS, MEAN_COLOUR);
        }
    }
    printNorth(text, view);

    text.locate(state.textRows - 4, 1);
    shell::printTwoColour(text, "Директорий "_cp866, state.workDrive + state.workPath,
                          DosColour::White, DosColour::LightGreen);
    // With a failed read there is no sites[shown] to name.
    if (loaded) {
        shell::printTwoColour(text, " Сайт "_cp866, site.sites[site.shown], DosColour::White,
                              DosColour::LightGreen);
    }
    shell::printTwoColour(text, " Система Координат - "_cp866,
                          shownCoordinateSystem(state.coordinateSystem), DosColour::White,
                          DosColour::LightGreen);
    text.locate(state.textRows - 3, 1);
    if (!loaded) {
        text.setColour(DosColour::LightRed);
        text.print(site.failure);
        return;
    }
    for (const specimens::CoordinateSystem system :
         {specimens::CoordinateSystem::Specimen, specimens::CoordinateSystem::Geographic,
          specimens::CoordinateSystem::Stratigraphic}) {
        const std::vector<sites::KeptFit> inSystem = fitsOfShownSite(site, system);
        // printMean needs this count when the mean is refused. Of four fits with one stale it is
        // 3. It is taken per system, as a fit may be stale in one and not in another.
        int usable = 0;
        for (const sites::KeptFit& kept : inSystem) {
            usable += kept.stale ? 0 : 1;
        }
        // The systems are numbered from 1, so on a 30-row screen their means stand in rows 27, 28
        // and 29. The row below stays free for the specimens left out.
        text.locate(state.textRows - 3 + static_cast<int>(system) - 1, 1);
        std::string label(SYSTEM_LABELS[static_cast<std::size_t>(system) - 1]);
        printMean(text, label,
                  system == state.coordinateSystem ? DosColour::Yellow : DosColour::LightGreen,
                  sites::siteMean(inSystem), usable);
    }
    text.locate(state.textRows, 1);
    printLeftOut(text, fits, site);
}

}  // namespace plots
