// The thresholds of the step advisor's rules (analysis/step_advisor.h): each is a setting of
// the program, and the measurement takes them from the program state.
#pragma once

namespace shell {

struct AdvisorSettings {
    double madDeg = 5;            // a run of steps is a component up to this MAD
    double dangDeg = 10;          // and decays to the origin up to this DANG
    double lastThermalC = 680;    // the kind's end: no thermal step beyond this
    double lastFieldMt = 200;     // nor an alternating field beyond this
    double noiseLevelAm2 = 1e-9;  // a moment below this is at the noise level
    friend bool operator==(const AdvisorSettings&, const AdvisorSettings&) = default;
};

}  // namespace shell
