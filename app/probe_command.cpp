/*
 * Tries the instrument by reading it a number of times and judging whether the read-out answers.
 * The settings file supplies the defaults, the command line overrides them, and the instrument is
 * then opened. Each pass is read, timed, stored and printed in turn, and the verdict drawn from
 * all stored passes sets the exit code. The port calls and both streams are passed in, so runProbe
 * itself is not tied to the machine's ports or the console.
 */
#include "app/probe_command.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_arguments.h"
#include "app/command_text.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "measure/readout_probe.h"
#include "platform/instrument/instrument.h"

namespace app {
namespace {

// The largest --count accepted, itself included. Every pass is kept until the verdict, so this
// also bounds the memory of a run.
constexpr int MAX_COUNT = 100000;

// The whole LaunchOptions is carried because a setting's store writes into that type; the probe
// reads only the instrument and settleMicroseconds from it.
struct ProbeOptions {
    LaunchOptions launch;  // the instrument and its settling time
    int count = 1;
};

// The instrument and the settling time of the settings file, as the program would use them;
// ppdev when the file names no instrument, since the probe is there to try the port.
std::variant<ProbeOptions, std::string> settingsDefaults() {
    auto launched = settingsOfTheFile();
    if (const auto* error = std::get_if<LaunchError>(&launched)) {
        return error->message;
    }
    const Launch& launch = std::get<Launch>(launched);
    ProbeOptions options{launch.options, 1};
    // Asks where the value came from, not what it is, since a default in options looks the same as
    // a value read from the file.
    if (!launch.origins.contains("instrument")) {
        options.launch.instrument = "ppdev";
    }
    return options;
}

// The instrument and the settling time as the program's own options read them.
std::optional<std::string> parseProbe(CommandArguments arguments, ProbeOptions& options) {
    auto parsed = parseArguments(arguments, {"--instrument", "--count", "--settle-us"}, {});
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return *problem;
    }
    const ParsedArguments& given = std::get<ParsedArguments>(parsed);
    if (!given.names.empty()) {
        return "unknown argument " + given.names.front();
    }
    // Each key is both the setting's name and the option without its dashes, so store reads the
    // value for either. The result of settingNamed is used unchecked: a key added here must name
    // an existing setting.
    for (std::string_view key : {"instrument", "settle-us"}) {
        if (auto value = given.value("--" + std::string(key))) {
            if (auto problem = settingNamed(key)->store(*value, options.launch)) {
                return problem;
            }
        }
    }
    if (auto count = given.value("--count")) {
        const char* end = count->data() + count->size();
        const auto [stop, error] = std::from_chars(count->data(), end, options.count);
        // The whole text must be the number: "12x" stops at the x and is refused, as are an empty
        // value, 0 and 100001. A number too big for int is caught by the error code.
        if (stop != end || error != std::errc{} || options.count < 1 || options.count > MAX_COUNT) {
            return "--count needs a number of passes from 1 to " + std::to_string(MAX_COUNT);
        }
    }
    return std::nullopt;
}

// Two decimals and an exponent, so 0.00123 gives 1.23E-03.
std::string scientific(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2E", value);
    return text;
}

// Pads to two digits, so 10 gives 0A; the text and its closing null fit the buffer.
std::string hexByte(std::uint8_t byte) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// A value as the panel shows it: sign, units, point, tenths, hundredths; a code beyond a digit
// in brackets.
std::string panelValue(const std::array<std::uint8_t, 8>& status, int units, bool negative) {
    std::string text(negative ? "-" : "+");
    // Walks down from the units address through the two below it. With units 3 and the codes 4, 11
    // and 7 at addresses 3, 2 and 1, a positive value reads +4.[11]7. Units must lie between 2 and
    // 7 to stay inside the array.
    for (int address = units; address > units - 3; --address) {
        const int code = measure::readoutCode(status[static_cast<std::size_t>(address)]);
        text += code <= 9 ? std::to_string(code) : "[" + std::to_string(code) + "]";
        if (address == units) {
            text += '.';
        }
    }
    return text;
}

void printPass(std::ostream& out, int number, const measure::ProbedPass& pass) {
    out << "pass " << number << ":";
    // A faulty pass ends here, without its status bytes or values.
    if (const auto& fault = pass.checked.fault) {
        out << " no reading: the port " << fault->port
            << (fault->vanished ? " is gone (unplugged, or its driver unloaded)\n"
                                : " answered with an error\n");
        return;
    }
    out << " status";
    for (std::uint8_t byte : pass.status) {
        out << ' ' << hexByte(byte);
    }
    // Address 0 holds the range and address 7 the signs, bit 0 for the first value and bit 1 for
    // the second. Addresses 3 to 1 and 6 to 4 hold the digits. A sign code of 2 thus shows the
    // first value as plus and the second as minus.
    const int range = measure::readoutCode(pass.status[0]);
    const int signs = measure::readoutCode(pass.status[7]);
    out << "\n        range " << range << " (" << scientific(measure::rangeFactor(range))
        << ")  first " << panelValue(pass.status, 3, (signs & 1) != 0) << "  second "
        << panelValue(pass.status, 6, (signs & 2) != 0) << "\n        values "
        << scientific(pass.checked.reading.first) << ' ' << scientific(pass.checked.reading.second)
        << '\n';
}

std::string portLine(std::string_view kind, const platform::instrument::Instrument& instrument) {
    // Only an instrument with a port of its own has these details; the others are told apart by
    // their kind below.
    if (const auto& port = instrument.port) {
        return "port " + port->device + ": free, claimed for this probe alone\nmodes " +
               port->modes + "; now in " + port->mode + " mode\nsettling " +
               std::to_string(port->settling.count()) +
               " us from each address written to its status read";
    }
    if (kind == "none") {
        return "port: none, the machine has no printer port";
    }
    if (kind == "sim") {
        return "port: the simulated read-out, nothing in its holder";
    }
    // Drops the first seven characters of the kind and shows the rest as the source. A kind
    // shorter than that would make substr throw.
    return "port: readings replayed from " + std::string(kind.substr(7));
}

}  // namespace

int runProbe(CommandArguments arguments, platform::instrument::PortCalls& calls, std::ostream& out,
             std::ostream& err) {
    // The defaults come first because parseProbe writes over them in place. An error in the
    // settings therefore ends the run even when the arguments would have replaced the value.
    auto defaults = settingsDefaults();
    if (const auto* problem = std::get_if<std::string>(&defaults)) {
        err << escapedControls(*problem) << '\n';
        return COMMAND_UNUSABLE_ARGUMENTS;
    }
    ProbeOptions& options = std::get<ProbeOptions>(defaults);
    if (auto problem = parseProbe(arguments, options)) {
        err << "jr4lab probe: " << escapedControls(*problem)
            << "; usage: jr4lab probe [--instrument KIND] [--count N] [--settle-us N]\n";
        return COMMAND_UNUSABLE_ARGUMENTS;
    }
    const std::string& kind = options.launch.instrument;
    out << "instrument " << escapedControls(kind) << '\n';
    auto opened = platform::instrument::openInstrument(
        kind, 0, calls, std::chrono::microseconds(options.launch.settleMicroseconds));
    // An instrument that does not open is a finding of the probe, so it goes to out with a
    // verdict, not to err.
    if (const auto* problem = std::get_if<platform::instrument::InstrumentError>(&opened)) {
        out << "not usable: " << escapedControls(problem->message) << '\n'
            << "verdict: " << measure::verdictText({}) << '\n';
        return COMMAND_UNUSABLE_INPUT;
    }
    const auto& instrument = std::get<platform::instrument::Instrument>(opened);
    out << portLine(kind, instrument) << '\n';

    std::vector<measure::ProbedPass> passes;
    std::chrono::steady_clock::duration passTime{};
    // Without a printer port no pass is made, and the verdict below is drawn from an empty list.
    if (measure::hasPrinterPort(*instrument.ports)) {
        for (int number = 1; number <= options.count; ++number) {
            const auto start = std::chrono::steady_clock::now();
            passes.push_back(measure::probePass(*instrument.ports));
            // The clock stops before the pass is printed, so slow output does not lengthen the
            // mean.
            passTime += std::chrono::steady_clock::now() - start;
            printPass(out, number, passes.back());
        }
    }
    // Guards the division: with no passes there is no mean. Three passes taking 1500 us together
    // give 500.0.
    if (!passes.empty()) {
        const double microseconds = std::chrono::duration<double, std::micro>(passTime).count() /
                                    static_cast<double>(passes.size());
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", microseconds);
        out << "time per pass: " << text << " us, the mean of " << passes.size() << '\n';
    }
    const measure::ProbeVerdict verdict = measure::probeVerdict(passes);
    out << "verdict: " << measure::verdictText(verdict) << '\n';
    return verdict.kind == measure::ProbeKind::ReadoutAnswers ? COMMAND_DONE
                                                              : COMMAND_UNUSABLE_INPUT;
}

int probeCommand(CommandArguments arguments) {
    return runProbe(arguments, platform::instrument::systemPortCalls(), std::cout, std::cerr);
}

}  // namespace app
