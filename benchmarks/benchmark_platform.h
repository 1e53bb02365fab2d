// A whole platform of headless services for benchmarks, around the keyboard and drive C: a
// benchmark gives.
#pragma once

#include <string>
#include <variant>

#include "platform/clock.h"
#include "platform/graphics_screen.h"
#include "platform/host_files.h"
#include "platform/instrument/instrument.h"
#include "platform/platform.h"
#include "platform/recorded_sound.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace benchmark_support {

// Members are built in the order they are declared, whatever the constructor's list says. The
// platform member takes the services above it and dereferences the instrument's ports and bench,
// so it has to stay last; likewise screen comes before graphics and silence before speaker.
struct BenchmarkPlatform {
    BenchmarkPlatform(platform::Keyboard& keyboard, const std::string& driveC)
        : files({{'C', driveC}}),
          platform{screen, graphics, keyboard,          speaker,
                   clock,  files,    *instrument.ports, *instrument.bench} {}

    platform::TextScreen screen;
    platform::GraphicsScreen graphics{screen};
    platform::RecordedSound silence;
    platform::Speaker speaker{silence};
    platform::FixedClock clock{{2026, 12, 22, 9, 30}};
    platform::HostFiles files;
    // std::get throws std::bad_variant_access if opening gives the variant's other alternative, so
    // construction stops here.
    platform::instrument::Instrument instrument =
        std::get<platform::instrument::Instrument>(platform::instrument::openInstrument("none", 0));
    platform::Platform platform;
};

}  // namespace benchmark_support
