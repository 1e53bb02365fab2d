// The specimen in memory: the header of its PMD file and one line per cleaning step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace specimens {

// The co-ordinates a specimen's directions are shown in, numbered as the program always has.
enum class CoordinateSystem : std::int16_t { Specimen = 1, Geographic = 2, Stratigraphic = 3 };

struct SpecimenHeader {
    std::string name;    // specimen number, at most 8 characters; also the file name
    std::string remark;  // line 1 of the file
    float a = 0;         // specimen azimuth, degrees
    float b = 0;         // the negative of the specimen angle "<M", degrees
    float s = -90;       // bedding strike, degrees
    float d = 0;         // bedding dip, degrees
    float v = 8.0e-6f;   // volume, cubic metres
};

struct MeasurementLine {
    std::string stepLabel;
    float Xc = 0, Yc = 0, Zc = 0;  // moment, A·m², specimen co-ordinates
    float MAG = 0;                 // magnetization, A/m
    float Dg = 0, Ig = 0;          // geographic direction, degrees
    float Ds = 0, Is = 0;          // stratigraphic direction, degrees
    float a95 = 0;                 // degrees
    std::string comment;
};

struct Specimen {
    SpecimenHeader header;
    std::vector<MeasurementLine> lines;  // line n of the file is lines[n - 1]
    int lineCount() const { return static_cast<int>(lines.size()); }
};

}  // namespace specimens
