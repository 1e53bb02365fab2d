// The program-wide values: configuration, working directory, specimen list, the current
// specimen and the letter of the current activity. One exists for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/advisor_settings.h"
#include "shell/fit_choice.h"
#include "specimens/specimen.h"

namespace shell {

struct ProgramState {
    std::string workDrive;  // "" until chosen, then "A:" to "E:"
    std::string workPath;   // "" until chosen, then begins and ends with "\"
    std::string menuKey = "M";
    specimens::CoordinateSystem coordinateSystem = specimens::CoordinateSystem::Stratigraphic;
    std::int16_t textRows = 30;  // text rows of the graphics screen
    specimens::Specimen specimen;
    // The lines of the current specimen's file as this program last read or wrote them, to
    // see at a rewrite whether another program changed the file meanwhile.
    std::vector<std::string> specimenFileLines;
    std::string currentStepLabel;
    std::int16_t listPosition = 0;  // 0 = none
    float standardVolume = 0;       // m³; 0 until asked
    std::int16_t musicOn = -1;
    std::int16_t createKly = 1;
    std::int16_t createPmd = 1;
    std::int16_t positionCount = 4;
    std::vector<std::string> specimenList;  // entry n is specimenList[n - 1]
    std::int16_t specimenCount = 0;
    float declinationCorrection = 0;
    FitChoice fitChoice;        // the analysis keys of the plots
    bool equalAreaNet = false;  // the stereogram's net; equal-angle at start-up
    // The journal of readings beside the specimen files: whether it is kept (the launch
    // turns it on), what it says of the run (the read-out: "sim", "ppdev", "replay" or
    // "none", and the program's version), and whether a failed journal write was shown.
    bool keepJournal = false;
    std::string instrumentKind = "sim";
    std::string programVersion;
    bool journalFailureShown = false;
    // The step advisor under the result of a measurement, and its step as the default of the
    // specimen's next one: off unless the launch turns it on, so that every screen stays as
    // it always was; and the thresholds of its rules.
    bool adviseSteps = false;
    AdvisorSettings advice;
};

// The extension of the specimen files that the menu lists and chooses from.
inline constexpr const char* LIST_EXTENSION = "pmd";

}  // namespace shell
