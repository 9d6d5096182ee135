/*
 * Reads and writes the notes a saved game keeps about itself as quoted number attributes of its
 * BOARD tag. Attributes builds the attribute text from a GameNotes, and Read finds the same BOARD
 * tag the puzzle reader builds and parses those attributes back. ValueOf finds one attribute's
 * quoted value, and Number accepts it only as plain digits within range. Each note is checked on
 * its own, so a bad one is dropped and the rest are still kept.
 */
#include "document/GameNotes.h"

#include <charconv>

#include "document/PuzzleReader.h"

namespace ostrel {

namespace {

// Upper case, as the reader sees every tag. None of them holds NUMROWS,
// NUMCOLS, HEIGHT, PIECE, PART or BOARD, nor is one part of another.
constexpr const char* kRandomRows = "RANDOMROWS";
constexpr const char* kRandomCols = "RANDOMCOLS";
constexpr const char* kRandomCount = "RANDOMCOUNT";
constexpr const char* kSeed = "SEED";
constexpr const char* kPlayed = "PLAYED";
constexpr const char* kRandomGrade = "RANDOMGRADE";
constexpr const char* kRandomUnique = "RANDOMUNIQUE";
constexpr const char* kDaily = "DAILY";
constexpr const char* kGrade = "GRADE";

// The quoted value after name= in an upper-cased tag, if the tag has one.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name)
{
    std::size_t from = 0;
    while (true) {
        const std::size_t at = tag.find(name, from);
        if (at == std::string_view::npos)
            return std::nullopt;
        // The next search starts one past this hit, so a name found inside a longer word or
        // without `="` after it is skipped rather than ending the search.
        from = at + 1;
        // A whole attribute name: a blank before it, '="' after it.
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\r' && tag[at - 1] != '\n'))
            continue;
        std::size_t p = at + name.size();
        if (tag.substr(p, 2) != "=\"")
            continue;
        p += 2;
        const std::size_t end = tag.find('"', p);
        // A value whose closing quote is missing counts as no value.
        if (end == std::string_view::npos)
            return std::nullopt;
        return tag.substr(p, end - p);
    }
}

// Digits only, no sign, no blanks, and within the type's range.
template <typename T>
std::optional<T> Number(std::optional<std::string_view> text)
{
    // The 20-digit cap is as long as the largest std::uint64_t (18446744073709551615), so any
    // longer text cannot fit the type.
    if (!text || text->empty() || text->size() > 20)
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars never takes '+' but takes '-' for signed types, so this check is what keeps
    // negative numbers out; callers then only need to check upper bounds.
    if (error != std::errc() || end != text->data() + text->size() || (*text)[0] == '-' || (*text)[0] == '+')
        return std::nullopt;
    return value;
}

}  // namespace

std::string GameNotes::Attributes() const
{
    std::string text;
    auto add = [&text](const char* name, auto value) {
        text += ' ';
        text += name;
        text += "=\"";
        text += std::to_string(value);
        text += '"';
    };
    if (random) {
        add(kRandomRows, random->rows);
        add(kRandomCols, random->cols);
        add(kRandomCount, random->pieces);
        add(kSeed, random->seed);
        // RANDOMGRADE and RANDOMUNIQUE are written only when set, so for rows 6, cols 4, 10 pieces
        // and seed 7 the text is ` RANDOMROWS="6" RANDOMCOLS="4" RANDOMCOUNT="10" SEED="7"`.
        if (random->grade != kAnyGrade)
            add(kRandomGrade, random->grade);
        if (random->unique)
            add(kRandomUnique, 1);
    }
    if (day)
        add(kDaily, *day);
    if (grade != kAnyGrade)
        add(kGrade, grade);
    if (secondsPlayed)
        add(kPlayed, *secondsPlayed);
    return text;
}

GameNotes GameNotes::Read(std::string_view document)
{
    // Walk the tags as the reader does, to the BOARD tag it builds.
    PuzzleReader reader(nullptr);  // only scans: builds nothing
    // Text after the first NUL byte is not scanned.
    reader.SetText(document.substr(0, document.find('\0')));
    std::string tag;
    while (reader.NextTag(tag)) {
        if (tag.find("/BOARD") != std::string::npos)
            break;
        if (tag.find("BOARD") == std::string::npos)
            continue;
        // A BOARD tag whose size is not admitted is passed over, and the search goes on to the
        // next one.
        const int rows = PuzzleReader::AttrInt(tag, "NUMROWS");
        const int cols = PuzzleReader::AttrInt(tag, "NUMCOLS");
        if (!PuzzleReader::IsAdmittedSize(rows, cols))
            continue;

        GameNotes notes;
        const auto randomRows = Number<int>(ValueOf(tag, kRandomRows));
        const auto randomCols = Number<int>(ValueOf(tag, kRandomCols));
        const auto count = Number<int>(ValueOf(tag, kRandomCount));
        const auto seed = Number<std::uint64_t>(ValueOf(tag, kSeed));
        const auto randomGrade = Number<int>(ValueOf(tag, kRandomGrade));
        const auto unique = Number<int>(ValueOf(tag, kRandomUnique));
        // The random note is kept only when its size equals the board's and its piece count lies
        // between 1 and the board's tria count, for example 1 to 48 on a 6 by 4 board.
        if (randomRows == rows && randomCols == cols && count && *count >= 1 && *count <= 2 * rows * cols && seed)
            notes.random = Random{
                rows,       cols, *count, *seed, randomGrade && *randomGrade <= kMaxGrade ? *randomGrade : kAnyGrade,
                unique == 1};
        const auto day = Number<std::int64_t>(ValueOf(tag, kDaily));
        // A game noted as random keeps no day, even when a DAILY value is present.
        if (day && *day <= kMaxDay && !notes.random)
            notes.day = *day;
        const auto grade = Number<int>(ValueOf(tag, kGrade));
        if (grade && *grade <= kMaxGrade)
            notes.grade = *grade;
        const auto played = Number<std::int64_t>(ValueOf(tag, kPlayed));
        if (played && *played <= kMaxSecondsPlayed)
            notes.secondsPlayed = *played;
        return notes;
    }
    return {};
}

}  // namespace ostrel
