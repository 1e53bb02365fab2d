/*
 * Draws a figure from measured specimens and their kept fits and writes it to a file. plotCommand
 * checks the arguments and compares the output path with the input files before it draws, then
 * branches by kind: one specimen for the zijderveld, stereogram and decay plots, many for site,
 * fold, pole and panel. The functions for many specimens return either what is to be written or a
 * text saying why there is nothing, and a flag that some input was left out. That flag does not
 * stop the writing but changes the exit code at the end.
 */
#include "app/plot_command.h"

#include <algorithm>

#include "app/command_arguments.h"
#include "app/command_output.h"
#include "app/command_text.h"
#include "app/field_test_lines.h"
#include "app/figure_file.h"
#include "app/host_folder.h"
#include "app/kept_fit_sources.h"
#include "app/site_poles.h"
#include "exchange/publication_plots.h"
#include "exchange/specimen_panel.h"
#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "platform/graphics_screen.h"
#include "platform/headless/png_picture.h"
#include "platform/host_files.h"
#include "platform/text_screen.h"
#include "plots/plot_screen.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"
#include "sites/site_name.h"
#include "sites/specimen_fit.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "plot";

// The checked arguments common to the kinds of plot. The component and the site are held in code
// page 866, as the records have them, and are converted to UTF-8 for titles and messages.
struct Options {
    std::string kind;
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
    // From 1 to 4; optionsOf refuses anything else, and writeScreenPicture relies on it to form a
    // single digit key.
    int projection = 1;
    analysis::NetProjection net = analysis::NetProjection::EqualArea;
    std::string component;
    std::optional<std::string> site;  // --site of `plot site`, code page 866
    exchange::StepLabels labels = exchange::StepLabels::Ends;
    MonteCarloOptions monteCarlo;  // --runs and --seed of `plot fold`
};

constexpr int FOLD_RUNS = 1000;

// The kept fit of the component fitted again in the plot's co-ordinates, so that it lies
// on the steps as they are drawn; nothing without one, or when it is stale.
std::optional<sites::SpecimenFit> keptFit(const specimens::Specimen& specimen,
                                          const sites::InterpretationIndex& records,
                                          const Options& options) {
    // Takes the first record of the component that can be fitted again. A record whose new fit
    // fails is passed over for the next one, but a stale record ends the search.
    for (const sites::Interpretation* record : records.of(specimen.header.name)) {
        const sites::Interpretation& kept = *record;
        if (kept.component != options.component) {
            continue;
        }
        // Staleness is tested before fitting, because the kept step range no longer describes the
        // steps the fit was made from.
        if (sites::isStale(kept, specimen)) {
            commandNote(COMMAND, platform::cp866ToUtf8(specimen.header.name) +
                                     ": its fit is stale, its steps have changed; not drawn");
            return std::nullopt;
        }
        // The step range, the excluded steps and the kind come from the record; only the
        // co-ordinate system is the plot's. A line kept in specimen co-ordinates is thus computed
        // anew from the same steps when the plot is stratigraphic.
        auto fitted = sites::fitSpecimen(
            specimen,
            {kept.firstStep, kept.lastStep, kept.excludedSteps, kept.kind, options.coordinates});
        if (fitted.ok()) {
            return fitted;
        }
    }
    return std::nullopt;
}

std::optional<exchange::DrawnFit> drawnFit(const std::optional<sites::SpecimenFit>& fitted,
                                           const Options& options) {
    if (!fitted) {
        return std::nullopt;
    }
    // keptFit hands on only a fit whose ok() held, and this dereference depends on that.
    const analysis::Fit& fit = *fitted->fit;
    return exchange::DrawnFit{fit,
                              platform::cp866ToUtf8(options.component) + " " +
                                  std::string(sites::fitKindName(fit.kind)) + " " +
                                  platform::cp866ToUtf8(fitted->request.firstStep) + "-" +
                                  platform::cp866ToUtf8(fitted->request.lastStep) + ": " +
                                  (fit.kind == analysis::FitKind::Plane ? "pole " : "") + "D " +
                                  fixed(fit.direction.declination) + "  I " +
                                  fixed(fit.direction.inclination) + "  MAD " + fixed(fit.madDeg),
                              fitted->lines};
}

// The program's own 640 x 480 picture of the diagram or the stereogram, as on the screen.
std::optional<std::string> writeScreenPicture(const specimens::Specimen& specimen,
                                              const Options& options, const std::string& out) {
    // Builds a program state holding just the specimen and the co-ordinate system and lets the
    // program's own drawing functions work on it. Of the options only the kind, the co-ordinates
    // and the projection have an effect on this picture.
    platform::TextScreen text;
    platform::GraphicsScreen graphics(text);
    shell::ProgramState state;
    state.specimen = specimen;
    state.coordinateSystem = options.coordinates;
    if (options.kind == "zijderveld") {
        // The order matters: the diagram is opened from the state, the key then changes its
        // projection, and only after the plot screen is entered is it drawn. Projection 3 is sent
        // as the character '3'.
        plots::Diagram diagram = plots::openDiagram(state);
        // The operator's key of the projection: 1 to 4.
        plots::applyDiagramKey(
            diagram, state,
            platform::Key::character(static_cast<unsigned char>('0' + options.projection)));
        plots::enterPlotScreen(graphics, plots::DIAGRAM_VIEWPORT);
        plots::redrawDiagram(graphics, state, diagram);
    } else {
        plots::Stereogram stereogram;
        plots::enterPlotScreen(graphics, plots::STEREOGRAM_VIEWPORT);
        plots::redrawStereogram(graphics, state, stereogram);
    }
    const auto png = platform::headless::encodePng(graphics);
    if (!png) {
        return std::string("the picture could not be encoded");
    }
    // The view covers the encoded bytes without copying them, so png has to live until the call
    // returns.
    return writeOutputFile(
        out, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()));
}

// Turns the parsed arguments into Options, or into the message for the operator. It reads no file;
// the output name and the number of sources are left to plotCommand.
std::variant<Options, std::string> optionsOf(const ParsedArguments& parsed) {
    Options options;
    // The first name is the kind of plot and the files begin at the second, which is why the
    // sources are listed from index 1 later on.
    options.kind = parsed.names.empty() ? "" : parsed.names[0];
    if (options.kind != "zijderveld" && options.kind != "stereogram" && options.kind != "decay" &&
        options.kind != "site" && options.kind != "panel" && options.kind != "fold" &&
        options.kind != "pole") {
        return std::string("the plot is zijderveld, stereogram, decay, site, panel, fold or pole");
    }
    const auto coordinates = coordinatesOption(parsed.value("--coords"));
    const auto component = componentOption(parsed.value("--component"));
    const std::string projection = parsed.value("--projection").value_or("1");
    const std::string net = parsed.value("--net").value_or("equal-area");
    const std::string labels = parsed.value("--labels").value_or("ends");
    if (!component) {
        return componentRefusal(parsed.value("--component"));
    }
    // The length is tested before projection[0] is read, so an empty value is refused without
    // touching a character, and "12" is refused rather than taken as 1.
    if (!coordinates || projection.size() != 1 || projection[0] < '1' || projection[0] > '4' ||
        (net != "equal-area" && net != "equal-angle") ||
        (labels != "none" && labels != "ends" && labels != "all")) {
        return std::string(
            "--coords is specimen, geographic or bedding, --projection 1 to 4, --net "
            "equal-area or equal-angle, --labels none, ends or all");
    }
    if (const auto site = parsed.value("--site")) {
        options.site = platform::utf8ToCp866(*site);
        // The converted name is empty when the text could not be put into code page 866; both that
        // and a --site with another kind of plot are refused.
        if (!options.site || options.kind != "site") {
            return std::string("--site NAME goes with plot site, and names a site");
        }
    }
    options.labels = labels == "none"  ? exchange::StepLabels::None
                     : labels == "all" ? exchange::StepLabels::All
                                       : exchange::StepLabels::Ends;
    const auto monteCarlo = monteCarloOptions(parsed, FOLD_RUNS);
    // monteCarlo must hold a value for every kind of plot, so it cannot tell whether --runs or
    // --seed was typed; the parsed arguments are asked for that.
    if (!monteCarlo ||
        ((parsed.value("--runs") || parsed.value("--seed")) && options.kind != "fold")) {
        return std::string(MONTE_CARLO_USAGE) + "; they go with plot fold";
    }
    // Asks the parsed arguments and not coordinates, which holds a system even when --coords was
    // not given.
    if (options.kind == "fold" && parsed.value("--coords")) {
        return std::string("plot fold untilts geographic directions by their beds: no --coords");
    }
    options.monteCarlo = *monteCarlo;
    options.coordinates = *coordinates;
    options.component = *component;
    options.projection = projection[0] - '0';
    options.net = net == "equal-area" ? analysis::NetProjection::EqualArea
                                      : analysis::NetProjection::EqualAngle;
    return options;
}

// The notes on the rows of the specimen's kept fits that later rows replace; whether any.
bool noteRepeatedRows(const FolderFits& folder, const specimens::Specimen& specimen,
                      const Options& options) {
    const auto notes = folder.repeatedRows(specimen.header.name, options.component);
    for (const std::string& note : notes) {
        commandNote(COMMAND, note);
    }
    // A replaced row counts as input left out, so callers merge this result into their flag.
    return !notes.empty();
}

// A source's folder with its kept fits, and its specimen as read or why it could not be.
struct SourceRead {
    // Not owned: it comes from the caller's FoldersWithFits, which has to stay alive while the
    // pointer is used.
    const FolderFits* folder;
    std::variant<specimens::Specimen, std::string> specimen;
};

// The source read, or why its folder's interpretation file cannot be read.
std::variant<SourceRead, std::string> readSource(FoldersWithFits& folders,
                                                 const SpecimenSource& source) {
    // There are two levels of failure. An interpretation file that cannot be read is returned as
    // the outer text and stops the callers; a specimen that cannot be read is carried inside
    // SourceRead, so that they can name it and go on.
    auto found = folders.of(source.folder);
    if (auto* error = std::get_if<std::string>(&found)) {
        return std::move(*error);
    }
    const FolderFits* folder = std::get<FolderFits*>(found);
    return SourceRead{folder, folder->folder.specimen(source.fileName)};
}

// A figure of the kept fits of many specimens (plot site, plot fold).
struct FigureOfFits {
    exchange::Figure figure;
    bool leftOutUnusable = false;  // a file or a row that cannot be used was named and left out
};

// The kept fits of the specimens (of --site's site only, when given), each fitted again in the
// plot's co-ordinates, titled with their site or sites; a file that cannot be read is named and
// left out, as `mean` leaves it out.
std::variant<FigureOfFits, std::string> siteFigure(const std::vector<SpecimenSource>& sources,
                                                   const Options& options) {
    // Each fit drawn is stored twice: in directions with a flag for planes, for the figure, and in
    // lines or poles, because the combined mean takes the two kinds separately.
    std::vector<exchange::SiteDirection> directions;
    std::vector<analysis::Direction> lines, poles;
    std::vector<std::string> siteNames;  // of the fits drawn, UTF-8, in their order
    FoldersWithFits folders;
    bool leftOut = false;
    for (const SpecimenSource& source : sources) {
        auto sourceRead = readSource(folders, source);
        if (auto* error = std::get_if<std::string>(&sourceRead)) {
            return std::move(*error);
        }
        // The names bind by position to the members of SourceRead, so reordering that struct would
        // change their meaning. They refer into sourceRead and are good for this pass of the loop
        // only.
        const auto& [folderFits, read] = std::get<SourceRead>(sourceRead);
        const FolderFits& folder = *folderFits;
        if (const auto* error = std::get_if<std::string>(&read)) {
            commandNote(COMMAND,
                        (source.folder / source.fileName).string() + ": " + *error + "; left out");
            // An unreadable file is reported even with --site, as its site cannot be known without
            // its specimen name.
            leftOut = true;
            continue;
        }
        const auto& specimen = std::get<specimens::Specimen>(read);
        // A record can tell the site of its specimen; without a record the site is derived from
        // the specimen's name.
        const auto* record = folder.index.find(specimen.header.name, options.component);
        const std::string site = record ? sites::siteOf(*record)
                                        : std::string(sites::siteOfSpecimen(specimen.header.name));
        // This filter stands before the notes on repeated rows and stale fits, so that specimens
        // of other sites neither produce notes nor change the exit code.
        if (options.site && !platform::sameIgnoringCase(site, *options.site)) {
            continue;
        }
        // The call is on the left of || so that it runs for each specimen. The other way round,
        // the first file left out would silence the notes of all later ones.
        leftOut = noteRepeatedRows(folder, specimen, options) || leftOut;
        const auto fitted = keptFit(specimen, folder.index, options);
        // A specimen without a drawable fit is skipped without setting leftOut; it is not treated
        // as unusable input.
        if (!fitted) {
            continue;
        }
        const std::string siteName = platform::cp866ToUtf8(site);
        // A linear search keeps the names in the order their fits were met, which is the order of
        // the title.
        if (std::find(siteNames.begin(), siteNames.end(), siteName) == siteNames.end()) {
            siteNames.push_back(siteName);
        }
        // For a plane the direction stored is its pole, and the flag tells the figure so.
        const bool plane = fitted->fit->kind == analysis::FitKind::Plane;
        directions.push_back({fitted->fit->direction, plane});
        (plane ? poles : lines).push_back(fitted->fit->direction);
    }
    if (directions.empty()) {
        return "no " + platform::cp866ToUtf8(options.component) + " fit kept" +
               (options.site ? " of site " + platform::cp866ToUtf8(*options.site) : "") +
               " that can be drawn; nothing written";
    }
    // Two sites A and B with the component ChRM give "sites A, B, ChRM"; one site gives "site A,
    // ChRM".
    std::string title = siteNames.size() == 1 ? "site " : "sites ";
    for (std::size_t i = 0; i < siteNames.size(); ++i) {
        title += (i ? ", " : "") + siteNames[i];
    }
    // A mean that is refused does not stop the figure: the directions are then drawn without one.
    const auto mean = analysis::combinedMean(lines, poles);
    return FigureOfFits{
        exchange::siteNetFigure(title + ", " + platform::cp866ToUtf8(options.component), directions,
                                mean.ok() ? std::optional(*mean) : std::nullopt, options.net,
                                options.coordinates),
        leftOut};
}

// The fold test of the sources' kept line fits, drawn; a file of --dir that cannot be read is
// named and left out, a named one stops it, as in `test fold`.
std::variant<FigureOfFits, std::string> foldFigure(const SourcesOfCommand& sources,
                                                   const Options& options) {
    const auto gathered = foldTestLines(sources, options.component);
    // A failure returns before the notes are said, so the operator sees only the reason that
    // stopped the test.
    if (gathered.said.failure) {
        return *gathered.said.failure;
    }
    for (const std::string& note : gathered.said.notes) {
        commandNote(COMMAND, note);
    }
    const auto test =
        analysis::foldTest(gathered.lines, options.monteCarlo.runs, options.monteCarlo.seed);
    // A refused test gives no figure at all, unlike the mean in siteFigure, since the figure shows
    // nothing but the test's result.
    if (!test.ok()) {
        return fieldTestRefusal("fold", test.refusal, gathered.lines.size(), nullptr);
    }
    // "Fold test, ChRM, n 22: 96 % (84-106 %), pre-folding"
    const std::string title =
        "Fold test, " + platform::cp866ToUtf8(options.component) + ", n " +
        std::to_string(test->n) + ": " + std::to_string(test->bestUntiltingPercent) + " % (" +
        std::to_string(test->lowPercent) + "-" + std::to_string(test->highPercent) + " %), " +
        std::string(analysis::foldVerdictName(test->verdict));
    return FigureOfFits{exchange::foldTestFigure(title, *test), gathered.said.leftOutUnusable};
}

// The specimen's kept fits, each made again from its steps in the plot's co-ordinates, as the
// panel's table rows; a stale fit is left out.
std::vector<exchange::PanelFitRow> panelRows(const specimens::Specimen& specimen,
                                             const sites::InterpretationIndex& records,
                                             const Options& options) {
    std::vector<exchange::PanelFitRow> rows;
    // The rows are not filtered by --component: the table lists the fits of all components, while
    // only the chosen one is drawn in the panel.
    for (const sites::Interpretation* record : records.of(specimen.header.name)) {
        if (const auto kept = sites::keptFitIn(*record, specimen, options.coordinates)) {
            // The values are given by position, so their order has to follow PanelFitRow.
            rows.push_back({platform::cp866ToUtf8(kept->component),
                            std::string(sites::fitKindName(kept->kind)),
                            platform::cp866ToUtf8(kept->firstStep) + "-" +
                                platform::cp866ToUtf8(kept->lastStep),
                            kept->n, kept->dec, kept->inc, kept->mad, kept->dang});
        }
    }
    return rows;
}

// Joins the one fit drawn with the table of all fits. A specimen without a fit of the component
// still gets its panel, only without a drawn fit.
exchange::Figure panelOf(const specimens::Specimen& specimen, const FolderFits& folder,
                         const Options& options) {
    const auto fit = drawnFit(keptFit(specimen, folder.index, options), options);
    const auto rows = panelRows(specimen, folder.index, options);
    return exchange::specimenPanel(
        specimen, {options.coordinates, options.projection, options.net, options.labels}, fit,
        rows);
}

// pages and names run in parallel: entry i of both belongs to the same specimen, and writePanels
// indexes one by the other. Both are therefore filled together, after the checks that can skip a
// source.
struct Panels {
    std::vector<exchange::Figure> pages;
    std::vector<std::string> names;  // of the specimens, as their files are named
    bool leftOutUnusable = false;
};

// A panel per specimen that has measurements; a file that cannot be read is named and left out.
std::variant<Panels, std::string> panelsOf(const std::vector<SpecimenSource>& sources,
                                           const Options& options) {
    Panels panels;
    FoldersWithFits folders;
    for (const SpecimenSource& source : sources) {
        auto sourceRead = readSource(folders, source);
        if (auto* error = std::get_if<std::string>(&sourceRead)) {
            return std::move(*error);
        }
        const auto& [folderFits, read] = std::get<SourceRead>(sourceRead);
        const FolderFits& folder = *folderFits;
        const auto* specimen = std::get_if<specimens::Specimen>(&read);
        // The null test comes first, as the pointer is null when the variant holds a message. The
        // two reasons to skip are told apart just below: with no message there, the specimen was
        // read but has no measurements.
        if (specimen == nullptr || specimen->lines.empty()) {
            const auto* error = std::get_if<std::string>(&read);
            commandNote(COMMAND, (source.folder / source.fileName).string() + ": " +
                                     (error ? *error : std::string("no measurement to plot")) +
                                     "; left out");
            panels.leftOutUnusable = true;
            continue;
        }
        // As in siteFigure, the call goes first so that an earlier true flag does not skip it.
        panels.leftOutUnusable =
            noteRepeatedRows(folder, *specimen, options) || panels.leftOutUnusable;
        panels.pages.push_back(panelOf(*specimen, folder, options));
        // The name is the file's without its extension, 12A for "12A.pmd", and serves as the
        // suffix of the output files.
        panels.names.push_back(std::filesystem::path(source.fileName).stem().string());
    }
    if (panels.pages.empty()) {
        return std::string("no specimen with measurements; nothing written");
    }
    return panels;
}

// One PDF of a page per specimen; otherwise a file per specimen, OUT's name and the
// specimen's ("panels_12A.png"), or OUT itself for one.
std::optional<std::string> writePanels(const Panels& panels, const std::filesystem::path& out) {
    // A PDF can hold several pages, so it takes all panels in one file; a single panel of any
    // format is written under OUT's own name.
    if (figureExtension(out) == ".pdf" || panels.pages.size() == 1) {
        return writeFigurePages(panels.pages, out);
    }
    for (std::size_t i = 0; i < panels.pages.size(); ++i) {
        // The folder and the extension of OUT are kept: "figs/panels.png" and the name 12A give
        // "figs/panels_12A.png".
        const std::filesystem::path file =
            out.parent_path() /
            (out.stem().string() + "_" + panels.names[i] + out.extension().string());
        // Stops at the first file that fails; the panels written before it stay on disk.
        if (auto failure = writeFigureFile(panels.pages[i], file)) {
            return failure;
        }
    }
    return std::nullopt;
}

// The sites' poles and their palaeopole, from the kept fits as `pole` gives them; the notes
// of what was left out are said as `pole` says them.
std::variant<FigureOfFits, std::string> poleFigure(const ParsedArguments& arguments,
                                                   const PoleOptions& options) {
    // Lists the sources from the arguments itself, from index 1 to pass over the kind of plot. The
    // co-ordinates and the component come from PoleOptions here and not from Options.
    auto listed = specimenSources(arguments, 1);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        return *error;
    }
    const SitePoles found = sitePolesOf(std::get<SourcesOfCommand>(listed), options);
    if (found.said.failure) {
        return *found.said.failure;
    }
    for (const std::string& note : found.said.notes) {
        commandNote(COMMAND, note);
    }
    // Tested after the notes, so the operator has already been told what was left out when no site
    // remains.
    if (found.sites.empty()) {
        return noSitePoleText(options) + "; nothing written";
    }
    std::vector<analysis::GeographicPoint> vgps;
    vgps.reserve(found.sites.size());
    for (const sites::SitePole& site : found.sites) {
        vgps.push_back(site.vgp.position);
    }
    // The map needs only the positions of the sites' poles. When their common pole is refused, an
    // empty value is passed and the sites are still drawn.
    return FigureOfFits{
        exchange::poleMapFigure("poles of " + counted(found.sites.size(), "site") + ", " +
                                    platform::cp866ToUtf8(options.component) + ", " +
                                    std::string(sites::coordinateSystemName(options.coordinates)),
                                vgps, options.position,
                                found.pole.ok() ? std::optional(*found.pole) : std::nullopt),
        found.said.leftOutUnusable};
}

}  // namespace

// Runs the command in stages: arguments, output path, figure, exit code. Failures of the input
// return at once from their branch, while a failure to write is collected in one variable and
// reported at the end with its own code.
int plotCommand(CommandArguments arguments) {
    // A copy of the views, so that "-o" can be replaced without altering the caller's arguments;
    // the literal put in its place lives as long as the program.
    std::vector<std::string_view> spelled(arguments.begin(), arguments.end());
    for (std::string_view& argument : spelled) {
        if (argument == "-o") {
            argument = "--out";  // "-o OUT", the usual spelling
        }
    }
    auto parsed =
        parseArguments(spelled,
                       {"--dir", "--out", "--coords", "--projection", "--net", "--component",
                        "--site", "--labels", "--runs", "--seed", "--lat", "--lon"},
                       {"--screen"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& arguments_ = std::get<ParsedArguments>(parsed);
    auto chosen = optionsOf(arguments_);
    if (const auto* error = std::get_if<std::string>(&chosen)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const Options& options = std::get<Options>(chosen);
    const auto out = arguments_.value("--out");
    const bool screen = arguments_.has("--screen");
    const bool site = options.kind == "site";
    const bool panel = options.kind == "panel";
    const bool fold = options.kind == "fold";
    const bool pole = options.kind == "pole";
    // The names include the kind of plot, so two names mean exactly one file.
    const bool oneFile = arguments_.names.size() == 2 && !arguments_.value("--dir");
    const bool manyFiles = arguments_.names.size() >= 2 || arguments_.value("--dir");
    // Three conditions in one: an output is named, the number of sources fits the kind, and the
    // extension fits the way of drawing. With --screen only zijderveld and stereogram pass, and
    // only to ".png"; otherwise any extension that isFigureFile accepts will do.
    if (!out || (site || panel || fold || pole ? !manyFiles : !oneFile) ||
        (screen ? figureExtension(*out) != ".png" || site || panel || fold || pole ||
                      options.kind == "decay"
                : !isFigureFile(*out))) {
        return commandFailure(
            COMMAND,
            "give one FILE.pmd (site, panel, fold, pole: FILE.pmd... or --dir DIR) and -o "
            "OUT.svg, OUT.pdf or OUT.png (--screen: zijderveld or stereogram, "
            "OUT.png)",
            COMMAND_UNUSABLE_ARGUMENTS);
    }
    // Filled for the pole plot only; the dereference further down is guarded by the same flag.
    // Checking it here reports a bad value before any source is listed.
    std::optional<PoleOptions> poleChoice;
    if (pole) {
        auto chosenPole = poleOptions(arguments_);
        if (const auto* error = std::get_if<std::string>(&chosenPole)) {
            return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
        }
        poleChoice = std::get<PoleOptions>(chosenPole);
    }
    auto listed = specimenSources(arguments_, 1);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const SourcesOfCommand& sources = std::get<SourcesOfCommand>(listed);
    // The files the output must not replace: each specimen file and the interpretation file of its
    // folder. A folder with several specimens is entered several times, which only repeats a
    // comparison.
    std::vector<std::filesystem::path> inputs;
    for (const SpecimenSource& source : sources.sources) {
        inputs.push_back(source.folder / source.fileName);
        inputs.push_back(source.folder / std::string(sites::INTERPRETATION_FILE_NAME));
    }
    if (const auto refused = refusedOutputFile(*out, inputs)) {
        return commandFailure(COMMAND, *refused, COMMAND_UNUSABLE_ARGUMENTS);
    }
    std::optional<std::string> failure;
    bool leftOut = false;
    if (pole) {
        auto figure = poleFigure(arguments_, *poleChoice);
        if (const auto* error = std::get_if<std::string>(&figure)) {
            return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
        }
        leftOut = std::get<FigureOfFits>(figure).leftOutUnusable;
        failure = writeFigureFile(std::get<FigureOfFits>(figure).figure, *out);
    } else if (site || fold) {
        // The fold test gets the whole source list with its origin, because a file named by hand
        // and one found through --dir are treated differently when they cannot be read.
        auto figure = fold ? foldFigure(sources, options) : siteFigure(sources.sources, options);
        if (const auto* error = std::get_if<std::string>(&figure)) {
            return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
        }
        leftOut = std::get<FigureOfFits>(figure).leftOutUnusable;
        failure = writeFigureFile(std::get<FigureOfFits>(figure).figure, *out);
    } else if (panel) {
        auto panels = panelsOf(sources.sources, options);
        if (const auto* error = std::get_if<std::string>(&panels)) {
            return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
        }
        leftOut = std::get<Panels>(panels).leftOutUnusable;
        failure = writePanels(std::get<Panels>(panels), *out);
    } else {
        auto read = namedSpecimen(arguments_.names[1]);
        if (const auto* error = std::get_if<std::string>(&read)) {
            return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
        }
        const auto& specimen = std::get<specimens::Specimen>(read);
        // A specimen that was read but holds no measurements is an input failure here, where it is
        // the only one; panelsOf merely leaves such a specimen out.
        if (specimen.lines.empty()) {
            return commandFailure(COMMAND, arguments_.names[1] + ": no measurement to plot",
                                  COMMAND_UNUSABLE_INPUT);
        }
        FoldersWithFits folders;
        // The kept fits are looked up in the folder of the named file itself, and an
        // interpretation file that cannot be read stops the plot.
        auto fits = folders.of(hostFileOf(arguments_.names[1]).folder);
        if (const auto* error = std::get_if<std::string>(&fits)) {
            return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
        }
        const auto& folderFits = *std::get<FolderFits*>(fits);
        leftOut = noteRepeatedRows(folderFits, specimen, options);
        const auto fit = drawnFit(keptFit(specimen, folderFits.index, options), options);
        // Tested before the kind, because --screen replaces the figure writer for both kinds that
        // allow it.
        if (screen) {
            failure = writeScreenPicture(specimen, options, *out);
        } else if (options.kind == "zijderveld") {
            failure =
                writeFigureFile(exchange::zijderveldFigure(specimen, options.coordinates,
                                                           options.projection, fit, options.labels),
                                *out);
        } else if (options.kind == "stereogram") {
            failure = writeFigureFile(
                exchange::stepNetFigure(specimen, options.coordinates, options.net, fit), *out);
        } else {
            // Only decay is left at this point: optionsOf admits seven kinds and the other six are
            // handled above. It is drawn from the measurements alone, without the fit.
            failure = writeFigureFile(exchange::decayFigure(specimen), *out);
        }
    }
    if (failure) {
        return commandFailure(COMMAND, *failure, COMMAND_WRITE_FAILED);
    }
    // The file has been written in both cases; the code for unusable input tells a script that
    // something was left out of it.
    return leftOut ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app
