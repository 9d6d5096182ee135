// PuzzleReader: reads one puzzle document (a saved game or a built-in level)
// into a board. The lower half is a tag scanner that never reports an error:
// every malformed or missing value reads as 0. Made for one document.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class Board;

class PuzzleReader {
public:
    explicit PuzzleReader(Board* board);

    // False, with the board untouched, when the file cannot be read or is no
    // game file by GameFile's rules; the reason is then in LoadError().
    // Otherwise the result of Parse.
    bool LoadFile(const std::string& path);
    // False, with the board untouched, when there is no level with id's low 16 bits.
    bool LoadResource(int id);
    // Takes text as a document read from a file: it ends at its first zero byte.
    bool LoadText(std::string_view bytes);

    // Sets the text to scan without parsing it (for walking it with NextTag).
    void SetText(std::string_view bytes) { text.assign(bytes); }
    bool Parse();
    bool NextTag(std::string& tag);
    static int AttrInt(std::string tag, std::string name);
    static float AttrFloat(std::string tag, std::string name);
    static int ParseInt(std::string value);
    // NaN and infinite values, which no document can mean, read as 0.0.
    static float ParseFloat(std::string value);
    // The number as written, before it is taken as a float: a value beyond
    // float's range stays what it says, for the report. 0.0 where
    // ParseFloat reads a malformed value as 0.0.
    static double ParseNumber(std::string value);
    // The parts of Parse for a BOARD and a PIECE start tag: they read the tag's
    // values, then the element's further tags from the cursor on.
    void ReadBoard(std::string tag);
    void ReadPiece(std::string tag);
    static bool IsAdmittedSize(int rows, int cols);

    // What the reader met on its way, for the tools and the player; reading
    // itself never fails on any of it.
    struct Report {
        bool anyTag = false;      // at least one complete tag
        bool boardBuilt = false;  // a BOARD tag with an admitted size was built
        int refusedRows = 0;      // the first BOARD size that was not admitted
        int refusedCols = 0;
        bool sizeRefused = false;
        struct BadPart {
            int piece;   // the number the piece gets (or would get)
            int index;   // the PART index as read
            bool taken;  // true: already claimed; false: out of range
        };
        std::vector<BadPart> badParts;  // the first kMaxBadParts of them
        int badPartCount = 0;
        int droppedPieces = 0;  // pieces beyond Board::kMaxPieces, not read
        // The board was built with a HEIGHT no view can be fitted to (see
        // IsUsableHeight); the height as written, which may be NaN, infinite
        // or beyond float's range (the board is then built with 0).
        bool heightRefused = false;
        double refusedHeight = 0.0;
    };
    static constexpr std::size_t kMaxBadParts = 100;
    // The HEIGHTs a board can be shown at: the camera is fitted to show that
    // much of the board's plane, so none or less shows nothing, and far more
    // than the largest board shows it as a speck.
    static constexpr float kMaxHeight = 1000.0f;
    static bool IsUsableHeight(float height) { return height > 0.0f && height <= kMaxHeight; }

    const Report& GetReport() const { return report; }
    // Why LoadFile or LoadResource found nothing to read.
    const std::string& LoadError() const { return loadError; }

private:
    // A tag as a range of the (upper-cased) text, so that the scan never copies:
    // a run of '>' without '<' returns ever longer tags that share one start.
    struct TagSpan {
        std::size_t begin = 0;
        std::size_t end = 0;  // one past the '>'
    };
    // The keywords the grammar and the attributes search for.
    enum Keyword {
        kEndBoard,
        kBoard,
        kEndPiece,
        kPiece,
        kPart,
        kNumRows,
        kNumCols,
        kHeight,
        kPosX,
        kPosY,
        kFlipX,
        kFlipY,
        kIndex,
        kKeywordCount
    };

    bool NextSpan(TagSpan& span);
    std::size_t FirstKeyword(Keyword keyword, std::size_t from);
    bool Contains(const TagSpan& span, Keyword keyword);
    std::string_view AttrValue(const TagSpan& span, Keyword keyword);
    int SpanInt(const TagSpan& span, Keyword keyword);
    float SpanFloat(const TagSpan& span, Keyword keyword);
    double SpanNumber(const TagSpan& span, Keyword keyword);
    std::size_t NextQuote(std::size_t from, std::size_t limit);
    // A BOARD or PIECE start tag's values; the element's further tags are
    // read from the cursor on.
    void ReadBoardWith(int rows, int cols, double height);
    void ReadPieceWith(float posx, float posy, int flipx, int flipy);

    std::string text;
    std::size_t cursor = 0;
    std::size_t tagStart = 0;
    Board* board;

    // First occurrence of each keyword at or after the last search start; the
    // searches only move forward, so scanning a document is linear in its size.
    std::array<std::size_t, kKeywordCount> nextKeyword{};
    std::array<bool, kKeywordCount> keywordSearched{};
    // Recent quote searches: a hostile run of tags sharing one start asks the
    // same few questions again and again.
    struct QuoteSearch {
        std::size_t from = std::string::npos;
        std::size_t scanned = 0;                // looked at [from, scanned)
        std::size_t found = std::string::npos;  // first quote, when seen
    };
    std::array<QuoteSearch, 16> quoteSearches{};
    std::size_t nextQuoteSlot = 0;

    Report report;
    std::string loadError;
};

}  // namespace ostrel
