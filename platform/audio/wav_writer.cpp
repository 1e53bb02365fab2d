#include "platform/audio/wav_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace platform::audio {
namespace {

constexpr std::uint32_t HEADER_BYTES = 44;
constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t CHANNELS = 1;
constexpr std::uint16_t BYTES_PER_SAMPLE = 2;
// The RIFF size field counts everything after itself: the file less 8 bytes.
constexpr std::uint32_t MAX_DATA_BYTES = std::numeric_limits<std::uint32_t>::max() - HEADER_BYTES;

void putText(std::vector<unsigned char>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The lowest byte goes first, whatever the machine's own order: 44100 (0xAC44) in four bytes
// becomes 44 AC 00 00.
void putLittleEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Writes all the bytes at the offset; false, with the reason, when the file takes not all.
bool writeAt(int descriptor, const std::vector<unsigned char>& bytes, off_t offset,
             std::string& error) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // pwrite may take fewer bytes than asked, so each round goes on from what is already
        // written.
        ssize_t count = pwrite(descriptor, bytes.data() + written, bytes.size() - written,
                               offset + static_cast<off_t>(written));
        // A signal interrupted the call before it wrote anything, so the same piece is tried
        // again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of zero must end the loop too, or it could spin forever; it sets no errno, hence
        // the fixed text.
        if (count <= 0) {
            error = count < 0 ? std::strerror(errno) : "the file takes no more";
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

std::unique_ptr<WavWriter> WavWriter::create(const std::string& path, int sampleRateHz,
                                             std::string& error) {
    // A new file only: the sound of an earlier run, or any other file, is never written over.
    // A device (/dev/null) is no file to keep and is written as it is.
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat existing {};
    if (descriptor < 0 && errno == EEXIST) {
        if (stat(path.c_str(), &existing) != 0 ||
            !(S_ISCHR(existing.st_mode) || S_ISBLK(existing.st_mode))) {
            error = "it exists already; name a new file";
            return nullptr;
        }
        descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    }
    if (descriptor < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<WavWriter> writer(new WavWriter(descriptor, sampleRateHz));
    if (!writer->writeHeader(error)) {
        return nullptr;
    }
    return writer;
}

WavWriter::~WavWriter() {
    close(descriptor_);
}

bool WavWriter::writeHeader(std::string& error) {
    const auto rate = static_cast<std::uint32_t>(sampleRateHz_);
    std::vector<unsigned char> header;
    putText(header, "RIFF");
    // With 1000 bytes of samples this is 44 - 8 + 1000 = 1036.
    putLittleEndian(header, HEADER_BYTES - 8 + dataBytes_, 4);
    putText(header, "WAVEfmt ");
    // The length of the format fields that follow, up to "data": 2 + 2 + 4 + 4 + 2 + 2 bytes.
    putLittleEndian(header, 16, 4);
    putLittleEndian(header, PCM_FORMAT, 2);
    putLittleEndian(header, CHANNELS, 2);
    putLittleEndian(header, rate, 4);
    putLittleEndian(header, rate * CHANNELS * BYTES_PER_SAMPLE, 4);
    putLittleEndian(header, CHANNELS * BYTES_PER_SAMPLE, 2);
    putLittleEndian(header, 8 * BYTES_PER_SAMPLE, 2);
    putText(header, "data");
    putLittleEndian(header, dataBytes_, 4);
    return writeAt(descriptor_, header, 0, error);
}

bool WavWriter::append(std::span<const std::int16_t> samples, std::string& error) {
    // Dividing the room left, instead of multiplying the sample count, keeps the test itself from
    // overflowing.
    if (samples.size() > (MAX_DATA_BYTES - dataBytes_) / BYTES_PER_SAMPLE) {
        error = "the file has reached the 4 GB a WAV file can hold";
        return false;
    }
    std::vector<unsigned char> bytes;
    bytes.reserve(samples.size() * BYTES_PER_SAMPLE);
    for (std::int16_t sample : samples) {
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), BYTES_PER_SAMPLE);
    }
    // This 32-bit sum cannot wrap, because the check above keeps dataBytes_ within MAX_DATA_BYTES.
    const off_t end = HEADER_BYTES + dataBytes_;
    if (!writeAt(descriptor_, bytes, end, error)) {
        // A part of the samples may have reached the file: cut it off, so that the file ends
        // where its header says.
        if (ftruncate(descriptor_, end) != 0) {
            error += "; a piece of sound is left after the end that the file gives";
        }
        return false;
    }
    // The header comes last: if the program stops before it is written, the old header still
    // describes the earlier samples.
    dataBytes_ += static_cast<std::uint32_t>(bytes.size());
    return writeHeader(error);
}

}  // namespace platform::audio
