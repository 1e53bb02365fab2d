#include <benchmark/benchmark.h>

#include <memory>
#include <variant>
#include <vector>

#include "measure/direction_math.h"
#include "measure/instrument_reader.h"
#include "platform/instrument/instrument.h"
#include "platform/instrument/printer_port.h"
#include "platform/instrument/readout_encoding.h"
#include "platform/instrument/replay_readout.h"

namespace {

using platform::instrument::StatusBytes;

// One pass of the reader over replayed readings; the replay is laid out again, untimed, before
// it runs out.
void BM_ReadInstrumentReplay(benchmark::State& state) {
    constexpr std::size_t READINGS = 100000;
    std::vector<StatusBytes> readings(READINGS,
                                      *platform::instrument::encodeReading(-1.35e-7, 7e-7));
    auto port = std::make_unique<platform::instrument::PrinterPort>(
        std::make_shared<platform::instrument::ReplayReadout>(readings));
    std::size_t passes = 0;
    for (auto _ : state) {
        if (++passes == READINGS) {
            state.PauseTiming();
            port = std::make_unique<platform::instrument::PrinterPort>(
                std::make_shared<platform::instrument::ReplayReadout>(readings));
            passes = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(measure::readInstrument(*port));
    }
}
BENCHMARK(BM_ReadInstrumentReplay);

platform::instrument::Instrument simulated() {
    return std::get<platform::instrument::Instrument>(
        platform::instrument::openInstrument("sim", 1));
}

// One pass of the reader over the simulated read-out: each pass is a new measurement of the
// specimen in the instrument, with its noise.
void BM_ReadInstrumentSim(benchmark::State& state) {
    platform::instrument::Instrument instrument = simulated();
    instrument.bench->place("12A", {30, -20, 0, 30}, "T350", 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(measure::readInstrument(*instrument.ports));
    }
}
BENCHMARK(BM_ReadInstrumentSim);

// A placement on the bench and the pass after it, as the position dialog makes them.
void BM_PlaceAndReadSim(benchmark::State& state) {
    platform::instrument::Instrument instrument = simulated();
    int position = 0;
    for (auto _ : state) {
        instrument.bench->place("12A", {30, -20, 0, 30}, "T350", position % 6 + 1);
        benchmark::DoNotOptimize(measure::readInstrument(*instrument.ports));
        ++position;
    }
}
BENCHMARK(BM_PlaceAndReadSim);

// Every line of a 10,000-line specimen recomputed, as after a change of its header.
void BM_RecomputeLineDerived10000(benchmark::State& state) {
    specimens::Specimen specimen;
    specimen.header = {"12A", "", 120, 15, 200, 40, 10.5e-6f};
    for (int k = 0; k < 10000; ++k) {
        float scale = 1e-5f / static_cast<float>(k + 1);
        specimen.lines.push_back(
            {"T100", scale, -0.5f * scale, 0.3f * scale, 0, 0, 0, 0, 0, 1, ""});
    }
    for (auto _ : state) {
        for (int line = 1; line <= specimen.lineCount(); ++line) {
            measure::recomputeLineDerived(specimen, line);
        }
        benchmark::DoNotOptimize(specimen.lines.back().Ds);
    }
}
BENCHMARK(BM_RecomputeLineDerived10000)->Unit(benchmark::kMillisecond);

}  // namespace
