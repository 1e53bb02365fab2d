#include "sites/interpretation_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "shell/number_text.h"
#include "sites/site_name.h"

namespace sites {
namespace {

enum Column {
    SPECIMEN,
    COMPONENT,
    KIND,
    COORDINATES,
    FIRST,
    LAST,
    EXCLUDED,
    DEC,
    INC,
    MAD,
    DANG,
    N,
    TIME,
    COLUMN_COUNT
};

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::vector<std::string> splitCsv(std::string_view row, bool& wellFormed) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    wellFormed = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < row.size() && row[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else {
            fields.back() += c;
        }
    }
    wellFormed = !quoted;
    return fields;
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"") == std::string_view::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' '))) {
        return std::string(text);
    }
    std::string field = "\"";
    for (char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + '"';
}

std::optional<double> numberFrom(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> integerFrom(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string timeText(const platform::DateTime& t) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute);
    return buffer.data();
}

std::optional<platform::DateTime> timeFrom(std::string_view text) {
    platform::DateTime t;
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':') {
        return std::nullopt;
    }
    const auto part = [&](std::size_t at, std::size_t size, int& into) {
        const auto value = integerFrom(text.substr(at, size));
        into = value.value_or(-1);
        return value.has_value();
    };
    if (!part(0, 4, t.year) || !part(5, 2, t.month) || !part(8, 2, t.day) || !part(11, 2, t.hour) ||
        !part(14, 2, t.minute)) {
        return std::nullopt;
    }
    return t;
}

// A field's UTF-8 in code page 866; nothing for a character outside it or a control
// character, which no name or label holds.
std::optional<std::string> textFrom(std::string_view utf8) {
    auto text = platform::utf8ToCp866(utf8);
    if (!text || std::any_of(text->begin(), text->end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return std::nullopt;
    }
    return text;
}

// The steps left out, parted by blanks; a step that holds a blank or begins with a quote is
// quoted, its quotes doubled, so that it reads back as one step.
std::string joinedSteps(const std::vector<std::string>& steps) {
    std::string text;
    for (const std::string& step : steps) {
        text += text.empty() ? "" : " ";
        if (step.find(' ') == std::string::npos && !step.starts_with('"')) {
            text += platform::cp866ToUtf8(step);
            continue;
        }
        text += '"';
        for (char c : platform::cp866ToUtf8(step)) {
            text += c == '"' ? "\"\"" : std::string(1, c);
        }
        text += '"';
    }
    return text;
}

// A quoted step at `at` (its opening quote): its text and the index after the closing quote,
// which a blank or the end must follow. Nothing when there is no such quote: files written
// before steps were quoted hold a step that begins with a quote as it is.
std::optional<std::pair<std::string, std::size_t>> quotedStep(std::string_view text,
                                                              std::size_t at) {
    std::string step;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            step += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            step += '"';
            ++i;
        } else if (i + 1 == text.size() || text[i + 1] == ' ') {
            return std::pair(step, i + 1);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> stepsFrom(std::string_view text) {
    std::vector<std::string> steps;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = std::min(text.find(' ', at), text.size());
        std::string utf8(text.substr(at, end - at));
        if (text[at] == '"') {
            if (auto quoted = quotedStep(text, at)) {
                std::tie(utf8, end) = std::move(*quoted);
            }
        }
        if (end > at) {
            auto step = textFrom(utf8);
            if (!step) {
                return std::nullopt;
            }
            steps.push_back(*step);
        }
        at = end + 1;
    }
    return steps;
}

// A column of the file that the program does not write of its own: its name and which of the
// columns of that name it is, so that two columns of one name both stay.
struct OtherColumn {
    std::string name;
    int occurrence = 0;
    friend bool operator==(const OtherColumn&, const OtherColumn&) = default;
};

// The value of a record's other column; nothing when it has none.
template <class Record>
auto otherField(Record& record, const OtherColumn& column)
    -> decltype(&record.otherColumns[0].second) {
    int occurrence = 0;
    for (auto& [name, value] : record.otherColumns) {
        if (name == column.name && occurrence++ == column.occurrence) {
            return &value;
        }
    }
    return nullptr;
}

// The other columns of the records, in the order they are first met.
std::vector<OtherColumn> otherColumnsOf(std::span<const Interpretation> records) {
    std::vector<OtherColumn> columns;
    for (const Interpretation& record : records) {
        std::map<std::string_view, int> seen;
        for (const auto& [name, value] : record.otherColumns) {
            OtherColumn column{name, seen[name]++};
            if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
                columns.push_back(std::move(column));
            }
        }
    }
    return columns;
}

std::string_view otherValue(const Interpretation& record, const OtherColumn& column) {
    const std::string* value = otherField(record, column);
    return value ? std::string_view(*value) : std::string_view();
}

std::string rowOf(const Interpretation& r, std::span<const OtherColumn> others) {
    const std::array<std::string, COLUMN_COUNT> fields = {
        platform::cp866ToUtf8(r.specimen),
        platform::cp866ToUtf8(r.component),
        std::string(fitKindName(r.kind)),
        std::string(coordinateSystemName(r.coordinates)),
        platform::cp866ToUtf8(r.firstStep),
        platform::cp866ToUtf8(r.lastStep),
        joinedSteps(r.excludedSteps),
        shell::exactNumberText(r.dec),
        shell::exactNumberText(r.inc),
        shell::exactNumberText(r.mad),
        r.dang ? shell::exactNumberText(*r.dang) : "",
        std::to_string(r.n),
        timeText(r.time),
    };
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        row += (i ? "," : "") + csvField(fields[i]);
    }
    for (const OtherColumn& column : others) {
        row += "," + csvField(otherValue(r, column));
    }
    return row;
}

// Where each of the program's columns stands in the file's header row, and the names of the
// others by their places.
struct ColumnPlaces {
    std::array<std::size_t, COLUMN_COUNT> known{};
    std::vector<std::string> names;  // every column of the header row
};

// Where each column of the file's header row stands; nothing when one is missing.
std::optional<ColumnPlaces> columnPlaces(std::string_view header) {
    bool wellFormed = true;
    ColumnPlaces places;
    places.names = splitCsv(header, wellFormed);
    bool known = true;
    const auto wanted = splitCsv(INTERPRETATION_COLUMNS, known);
    for (std::size_t c = 0; c < COLUMN_COUNT; ++c) {
        const auto found = std::find(places.names.begin(), places.names.end(), wanted[c]);
        if (found == places.names.end()) {
            return std::nullopt;
        }
        places.known[c] = static_cast<std::size_t>(found - places.names.begin());
    }
    return wellFormed ? std::optional(places) : std::nullopt;
}

// The fields of a row that are none of the program's columns, under their header's names; a
// field beyond the header row has no name.
std::vector<std::pair<std::string, std::string>> otherFields(const std::vector<std::string>& fields,
                                                             const ColumnPlaces& places) {
    std::vector<std::pair<std::string, std::string>> others;
    const std::size_t count = std::max(fields.size(), places.names.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (std::find(places.known.begin(), places.known.end(), i) != places.known.end()) {
            continue;
        }
        others.emplace_back(i < places.names.size() ? places.names[i] : "",
                            i < fields.size() ? fields[i] : "");
    }
    return others;
}

std::optional<Interpretation> recordFrom(std::string_view row, const ColumnPlaces& places) {
    bool wellFormed = true;
    const auto fields = splitCsv(row, wellFormed);
    if (!wellFormed) {
        return std::nullopt;
    }
    const auto field = [&](Column c) -> std::string_view {
        return places.known[c] < fields.size() ? std::string_view(fields[places.known[c]]) : "";
    };
    const auto specimen = textFrom(field(SPECIMEN));
    const auto component = textFrom(field(COMPONENT));
    const auto kind = fitKindNamed(field(KIND));
    const auto coordinates = coordinateSystemNamed(field(COORDINATES));
    const auto first = textFrom(field(FIRST));
    const auto last = textFrom(field(LAST));
    const auto excluded = stepsFrom(field(EXCLUDED));
    const auto dec = numberFrom(field(DEC));
    const auto inc = numberFrom(field(INC));
    const auto mad = numberFrom(field(MAD));
    const auto dang = numberFrom(field(DANG));
    const auto n = integerFrom(field(N));
    const auto time = timeFrom(field(TIME));
    if (!specimen || specimen->empty() || !component || component->empty() || !kind ||
        !coordinates || !first || !last || !excluded || !dec || !inc || !mad ||
        (!dang && !field(DANG).empty()) || !n || !time) {
        return std::nullopt;
    }
    auto others = otherFields(fields, places);
    // A site filled in names the fit's site on the screens too: it must be text they can show.
    if (std::any_of(others.begin(), others.end(), [](const auto& column) {
            return column.first == SITE_COLUMN && !siteColumnText(column.second);
        })) {
        return std::nullopt;
    }
    return Interpretation{
        *specimen, *component, *kind, *coordinates, *first, *last, *excluded,
        *dec,      *inc,       *mad,  dang,         *n,     *time, std::move(others)};
}

bool sameRecord(const Interpretation& a, const Interpretation& b) {
    return platform::sameIgnoringCase(a.specimen, b.specimen) && a.component == b.component;
}

// Whether two records are one fit: the same steps, kind and co-ordinates.
bool sameSteps(const Interpretation& a, const Interpretation& b) {
    return a.firstStep == b.firstStep && a.lastStep == b.lastStep &&
           a.excludedSteps == b.excludedSteps && a.kind == b.kind && a.coordinates == b.coordinates;
}

// The values of `from`'s other columns that `into` has not filled.
void keepOtherColumns(Interpretation& into, const Interpretation& from) {
    std::map<std::string_view, int> seen;
    for (const auto& [name, value] : from.otherColumns) {
        const OtherColumn column{name, seen[name]++};
        if (std::string* held = otherField(into, column)) {
            *held = held->empty() ? value : *held;
        } else {
            into.otherColumns.emplace_back(name, value);
        }
    }
}

}  // namespace

std::string interpretationFilePath(std::string_view folder) {
    return std::string(folder) + std::string(INTERPRETATION_FILE_NAME);
}

std::vector<std::string> interpretationRows(std::span<const Interpretation> records) {
    std::vector<std::string> rows;
    rows.reserve(records.size() + 1);
    const std::vector<OtherColumn> others = otherColumnsOf(records);
    std::string header(INTERPRETATION_COLUMNS);
    for (const OtherColumn& column : others) {
        header += "," + csvField(column.name);
    }
    rows.push_back(std::move(header));
    for (const Interpretation& record : records) {
        rows.push_back(rowOf(record, others));
    }
    return rows;
}

InterpretationsRead interpretationsFromRows(std::span<const std::string> rows) {
    InterpretationsRead read;
    if (rows.empty()) {
        return read;
    }
    std::string_view header = rows.front();
    if (header.starts_with(UTF8_BOM)) {
        header.remove_prefix(UTF8_BOM.size());
    }
    const auto places = columnPlaces(header);
    if (!places) {
        read.badLine = 1;
        return read;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty()) {
            continue;
        }
        auto record = recordFrom(rows[i], *places);
        if (!record) {
            read.records.clear();
            read.badLine = static_cast<int>(i + 1);
            return read;
        }
        read.records.push_back(std::move(*record));
    }
    // A field beyond the header row is a column without a name, which every record then has,
    // so that the file is written again with the columns it was read with.
    std::size_t others = 0;
    for (const Interpretation& record : read.records) {
        others = std::max(others, record.otherColumns.size());
    }
    for (Interpretation& record : read.records) {
        record.otherColumns.resize(others);
    }
    return read;
}

InterpretationsRead readInterpretations(const platform::Files& files, std::string_view folder) {
    auto lines = files.readLines(interpretationFilePath(folder));
    if (lines.error == platform::FileError::NotFound) {
        return {};
    }
    if (!lines.ok()) {
        InterpretationsRead failed;
        failed.error = lines.error;
        return failed;
    }
    return interpretationsFromRows(lines.value);
}

platform::FileError writeInterpretations(platform::Files& files, std::string_view folder,
                                         std::span<const Interpretation> records) {
    return files.replace(interpretationFilePath(folder), interpretationRows(records));
}

void replaceInterpretation(std::vector<Interpretation>& records, Interpretation record) {
    const auto first =
        std::find_if(records.begin(), records.end(),
                     [&](const Interpretation& kept) { return sameRecord(kept, record); });
    if (first == records.end()) {
        records.push_back(std::move(record));
        return;
    }
    // The new fit takes the other columns of the one it replaces (the last of its rows), and
    // of its earlier rows what that one leaves empty.
    for (auto each = records.end(); each-- != first;) {
        if (sameRecord(*each, record)) {
            keepOtherColumns(record, *each);
        }
    }
    *first = std::move(record);
    records.erase(
        std::remove_if(std::next(first), records.end(),
                       [&](const Interpretation& kept) { return sameRecord(kept, *first); }),
        records.end());
}

DistinctInterpretations distinctInterpretations(std::vector<Interpretation> records) {
    // From the last row back: the first row met of a specimen and component is its fit.
    std::set<std::pair<std::string, std::string>> met;
    std::vector<bool> repeated(records.size());
    for (std::size_t i = records.size(); i-- > 0;) {
        repeated[i] =
            !met.emplace(platform::upperAscii(records[i].specimen), records[i].component).second;
    }
    DistinctInterpretations distinct;
    for (std::size_t i = 0; i < records.size(); ++i) {
        (repeated[i] ? distinct.repeated : distinct.records).push_back(std::move(records[i]));
    }
    return distinct;
}

namespace {

// Reads, edits and writes the folder's file under its lock, so that what other programs keep
// meanwhile stays. `edit` tells whether it changed the records; a file that cannot be read,
// or holds a row that cannot be, is left as it is.
KeepOutcome editInterpretations(platform::Files& files, std::string_view folder,
                                const std::function<bool(std::vector<Interpretation>&)>& edit) {
    KeepOutcome refused;
    const platform::FileError error =
        files.change(interpretationFilePath(folder), platform::WhenAbsent::Create,
                     [&](const platform::FileResult<std::vector<std::string>>& now) {
                         if (!now.ok() && now.error != platform::FileError::NotFound) {
                             refused = {now.error, 0, true};
                             return platform::FileChange{};
                         }
                         InterpretationsRead read = interpretationsFromRows(now.value);
                         if (!read.ok()) {
                             refused = {read.error, read.badLine, true};
                             return platform::FileChange{};
                         }
                         if (!edit(read.records)) {
                             return platform::FileChange{};
                         }
                         return platform::FileChange{platform::FileChange::Action::Write,
                                                     interpretationRows(read.records)};
                     });
    return refused.ok() ? KeepOutcome{error} : refused;
}

}  // namespace

KeepOutcome keepInterpretation(platform::Files& files, std::string_view folder,
                               const Interpretation& record) {
    std::optional<Interpretation> replaced;
    KeepOutcome outcome =
        editInterpretations(files, folder, [&](std::vector<Interpretation>& records) {
            // The fit now is the last row of the specimen's component, as every reader takes it.
            const auto now = std::find_if(records.rbegin(), records.rend(), [&](const auto& kept) {
                return sameRecord(kept, record);
            });
            replaced.reset();
            if (now != records.rend() && !sameSteps(*now, record)) {
                replaced = *now;
            }
            replaceInterpretation(records, record);
            return true;
        });
    if (outcome.ok()) {
        outcome.replaced = std::move(replaced);
    }
    return outcome;
}

KeepOutcome renameInterpretations(platform::Files& files, std::string_view folder,
                                  std::string_view oldName, std::string_view newName) {
    return editInterpretations(files, folder, [&](std::vector<Interpretation>& records) {
        std::vector<Interpretation> others;
        std::vector<Interpretation> renamed;
        for (Interpretation& record : records) {
            if (platform::sameIgnoringCase(record.specimen, oldName)) {
                record.specimen = std::string(newName);
                renamed.push_back(std::move(record));
            } else {
                others.push_back(std::move(record));
            }
        }
        if (renamed.empty()) {
            return false;
        }
        for (Interpretation& record : renamed) {
            replaceInterpretation(others, std::move(record));
        }
        records = std::move(others);
        return true;
    });
}

}  // namespace sites
