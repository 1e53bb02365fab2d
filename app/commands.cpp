/*
 * Ties each command word to the function that runs it and to its usage text, in one constant
 * table. A lookup walks the same span that is handed out for listing, so a new row serves both and
 * needs no registration elsewhere in this code. The table is built at compile time, so neither
 * function depends on an earlier call. Nothing is run here: the caller gets a row and calls its
 * function with the arguments after the name.
 */
#include "app/commands.h"

#include <array>

#include "app/advise_command.h"
#include "app/export_command.h"
#include "app/fit_command.h"
#include "app/mean_command.h"
#include "app/plot_command.h"
#include "app/pole_command.h"
#include "app/probe_command.h"
#include "app/test_command.h"

namespace app {
namespace {

// One row per command; its function lives in the command's own file of this folder.
constexpr std::array COMMANDS = {
    Command{"advise", adviseCommand,
            "jr4lab advise FILE.pmd [--coords specimen|geographic|bedding] [--json]\n"},
    Command{"export", exportCommand,
            "jr4lab export magic|puffinplot|pmd-compat|paleomag-csv|csv\n"
            "             (FILE.pmd... | --dir DIR) -o OUT [--component NAME] [--meta FILE]\n"
            "             [--location NAME] [--location-type TYPE] [--site NAME]\n"
            "             [--lat DEG] [--lon DEG] [--age VALUE] [--age-unit UNIT]\n"
            "             [--lithology WORD] [--geologic-class WORD] [--geologic-type WORD]\n"
            "             [--citation TEXT]\n"},
    Command{"fit", fitCommand,
            "jr4lab fit FILE.pmd --from STEP --to STEP [--kind line|anchored|plane]\n"
            "             [--coords specimen|geographic|bedding] [--exclude STEP,...]\n"
            "             [--save [--component NAME]] [--json]\n"},
    Command{"mean", meanCommand,
            "jr4lab mean (FILE.pmd... | --dir DIR) [--coords ...|all] [--component NAME]\n"
            "             [--site NAME | --by-site] [--json]\n"},
    Command{"plot", plotCommand,
            "jr4lab plot zijderveld|stereogram|decay|site|panel|pole\n"
            "             (FILE.pmd... | --dir DIR) -o OUT.svg|.pdf|.png [--coords ...]\n"
            "             [--projection 1-4] [--net equal-area|equal-angle]\n"
            "             [--component NAME] [--site NAME] [--screen]\n"
            "             [--labels none|ends|all] [--lat DEG --lon DEG (pole)]\n"
            "  --projection as the keys 1 to 4 of the diagram: east against 1 up, 2 down;\n"
            "  north against 3 up, 4 down\n"
            "jr4lab plot fold (FILE.pmd... | --dir DIR) -o OUT.svg|.pdf|.png\n"
            "             [--component NAME] [--runs N] [--seed N]\n"},
    Command{"pole", poleCommand,
            "jr4lab pole (FILE.pmd... | --dir DIR) --lat DEG --lon DEG\n"
            "             [--coords geographic|bedding] [--component NAME] [--json]\n"},
    Command{"probe", probeCommand,
            "jr4lab probe [--instrument KIND] [--count N] [--settle-us N]\n"},
    Command{"test", testCommand,
            "jr4lab test fold (FILE.pmd... | --dir DIR) [--component NAME] [--runs N]\n"
            "             [--seed N] [--json]\n"
            "jr4lab test reversal (FILE.pmd... | --dir DIR) [--coords geographic|bedding]\n"
            "             [--component NAME] [--runs N] [--seed N] [--json]\n"},
};

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run. Rows
// come out as they stand in the table and nothing sorts them: a new command must be put at its
// alphabetical place by hand.
std::span<const Command> allCommands() {
    return COMMANDS;
}

// Compares whole names, letter case included: "mean" finds its row, while "Mean", "me" and an
// empty word find nothing.
std::optional<Command> commandNamed(std::string_view name) {
    for (const Command& command : allCommands()) {
        if (command.name == name) {
            // The copy holds a function pointer and views of string literals, so it is cheap and
            // remains usable after the call.
            return command;
        }
    }
    return std::nullopt;
}

}  // namespace app
