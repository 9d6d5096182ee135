/*
 * Reads a puzzle document into a Board with a forgiving one-pass tag scanner. The text is
 * upper-cased once. NextSpan then walks from '<' to '>' while Parse, ReadBoardWith and
 * ReadPieceWith take tags from the one shared cursor: a BOARD tag builds the board and reads PIECE
 * tags, and each PIECE reads the PART tags right after it. Keyword and quote lookups are cached so
 * that overlapping spans never rescan the text. Malformed values read as 0, and anything odd is
 * noted in the report rather than failing the read.
 */
#include "document/PuzzleReader.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "document/GameFile.h"
#include "model/Board.h"
#include "resources/ResourceStore.h"

namespace ostrel {

namespace {

// The order must match the Keyword enum, which indexes this array.
constexpr std::string_view kKeywords[] = {"/BOARD", "BOARD", "/PIECE", "PIECE", "PART",  "NUMROWS", "NUMCOLS",
                                          "HEIGHT", "POSX",  "POSY",   "FLIPX", "FLIPY", "INDEX"};

// Values of this many characters or more read as 0.
constexpr std::size_t kMaxValueLength = 100;

void UpperCase(std::string& s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
}

// The value between the first pair of double quotes after name's first
// occurrence in tag, by the scanner's rules (see AttrValue below).
std::string ValueText(const std::string& tag, const std::string& name)
{
    const std::size_t p = tag.find(name);
    // A name at the tag's very first character is refused, like AttrValue's p == span.begin.
    if (p == std::string::npos || p < 1)
        return {};
    const std::size_t q1 = tag.find('"', p);
    if (q1 == std::string::npos) {
        // No quote after the name: the value would start before the tag, so it
        // runs from the tag's first character up to its first quote.
        const std::size_t q2 = tag.find('"');
        return q2 == std::string::npos ? std::string() : tag.substr(0, q2);
    }
    const std::size_t q2 = tag.find('"', q1 + 1);
    if (q2 == std::string::npos)
        return {};
    return tag.substr(q1 + 1, q2 - q1 - 1);
}

}  // namespace

PuzzleReader::PuzzleReader(Board* b) : board(b)
{
}

bool PuzzleReader::LoadFile(const std::string& path)
{
    GameFile file;
    if (!file.Read(path)) {
        loadError = file.Reason();
        return false;
    }
    return LoadText(file.Bytes());
}

bool PuzzleReader::LoadText(std::string_view bytes)
{
    // With no zero byte, find gives npos and substr keeps all of bytes.
    const std::size_t zero = bytes.find('\0');
    text.assign(bytes.substr(0, zero));
    return Parse();
}

bool PuzzleReader::LoadResource(int id)
{
    // Only id's low 16 bits pick the level.
    const auto bytes = FindResource(ResourceType::Level, id & 0xFFFF);
    if (!bytes) {
        loadError = "no built-in level " + std::to_string(id);
        return false;
    }
    text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return Parse();
}

bool PuzzleReader::NextSpan(TagSpan& span)
{
    while (true) {
        if (cursor >= text.size())
            return false;
        const char c = text[cursor];
        // tagStart moves only on '<', so a span starts at the last '<' before its '>'. "<a<b>"
        // gives "<b>", and "ab>" before any '<' gives a span from 0.
        if (c == '<')
            tagStart = cursor;
        ++cursor;
        if (c == '>')
            break;
    }
    span.begin = tagStart;
    span.end = cursor;
    report.anyTag = true;
    return true;
}

bool PuzzleReader::NextTag(std::string& tag)
{
    TagSpan span;
    if (!NextSpan(span))
        return false;
    tag = text.substr(span.begin, span.end - span.begin);
    UpperCase(tag);
    return true;
}

std::size_t PuzzleReader::FirstKeyword(Keyword k, std::size_t from)
{
    // Tag starts never move backwards, so a cached occurrence at or after
    // from is still the first one.
    if (!keywordSearched[k] || (nextKeyword[k] != std::string::npos && nextKeyword[k] < from)) {
        nextKeyword[k] = std::string_view(text).find(kKeywords[k], from);
        keywordSearched[k] = true;
    }
    return nextKeyword[k];
}

bool PuzzleReader::Contains(const TagSpan& span, Keyword k)
{
    const std::size_t at = FirstKeyword(k, span.begin);
    // The keyword must end inside the span; FirstKeyword already puts its start at or after
    // span.begin.
    return at != std::string::npos && at + kKeywords[k].size() <= span.end;
}

std::size_t PuzzleReader::NextQuote(std::size_t from, std::size_t limit)
{
    // A search with the same start is resumed where it stopped scanning; otherwise one of the 16
    // slots is taken round-robin.
    QuoteSearch* search = nullptr;
    for (QuoteSearch& s : quoteSearches)
        if (s.from == from)
            search = &s;
    if (!search) {
        search = &quoteSearches[nextQuoteSlot];
        nextQuoteSlot = (nextQuoteSlot + 1) % quoteSearches.size();
        *search = QuoteSearch{from, from, std::string::npos};
    }
    while (search->found == std::string::npos && search->scanned < limit && search->scanned < text.size()) {
        if (text[search->scanned] == '"')
            search->found = search->scanned;
        else
            ++search->scanned;
    }
    // A search resumed from a longer limit may have found a quote beyond this limit, so found is
    // compared with limit again.
    return search->found != std::string::npos && search->found < limit ? search->found : std::string::npos;
}

std::string_view PuzzleReader::AttrValue(const TagSpan& span, Keyword k)
{
    // The same rules as ValueText, on a range of the text.
    const std::size_t p = FirstKeyword(k, span.begin);
    // Each check mirrors ValueText: no keyword, a keyword running past the span, or a keyword at
    // its start all read as empty.
    if (p == std::string::npos || p + kKeywords[k].size() > span.end || p == span.begin)
        return {};
    const std::size_t q1 = NextQuote(p, span.end);
    if (q1 == std::string::npos) {
        // With no quote after the name, the value runs from the span's start to its first quote.
        const std::size_t q2 = NextQuote(span.begin, span.end);
        return q2 == std::string::npos ? std::string_view()
                                       : std::string_view(text).substr(span.begin, q2 - span.begin);
    }
    const std::size_t q2 = NextQuote(q1 + 1, span.end);
    if (q2 == std::string::npos)
        return {};
    return std::string_view(text).substr(q1 + 1, q2 - q1 - 1);
}

int PuzzleReader::SpanInt(const TagSpan& span, Keyword k)
{
    const std::string_view v = AttrValue(span, k);
    // Long values read as 0 here, before any copy is made.
    return v.size() >= kMaxValueLength ? 0 : ParseInt(std::string(v));
}

float PuzzleReader::SpanFloat(const TagSpan& span, Keyword k)
{
    const std::string_view v = AttrValue(span, k);
    return v.size() >= kMaxValueLength ? 0.0f : ParseFloat(std::string(v));
}

double PuzzleReader::SpanNumber(const TagSpan& span, Keyword k)
{
    const std::string_view v = AttrValue(span, k);
    return v.size() >= kMaxValueLength ? 0.0 : ParseNumber(std::string(v));
}

int PuzzleReader::AttrInt(std::string tag, std::string name)
{
    return ParseInt(ValueText(tag, name));
}

float PuzzleReader::AttrFloat(std::string tag, std::string name)
{
    return ParseFloat(ValueText(tag, name));
}

int PuzzleReader::ParseInt(std::string value)
{
    if (value.empty() || value.size() >= kMaxValueLength)
        return 0;
    // Like atoi, but a number beyond int's range stops at its end instead of
    // wrapping round to some other, possibly admitted, value.
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    // "99999999999" clamps to INT_MAX, which no admitted size or tria index matches. Text with no
    // leading number reads as 0.
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return int(n);
}

double PuzzleReader::ParseNumber(std::string value)
{
    if (value.empty() || value.size() >= kMaxValueLength)
        return 0.0;
    return std::strtod(value.c_str(), nullptr);
}

float PuzzleReader::ParseFloat(std::string value)
{
    // For example, "1e39" is finite as a double but beyond float's range, so it reads as 0.0f.
    const double d = ParseNumber(std::move(value));
    // Beyond float's range the conversion is undefined, not infinite.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return float(d);
}

bool PuzzleReader::IsAdmittedSize(int rows, int cols)
{
    // Exact pairs only: 6 rows by 4 columns is admitted, 4 by 6 is not.
    static constexpr int admitted[][2] = {{2, 8}, {6, 2}, {6, 4}, {6, 6}, {6, 8}, {6, 18}, {10, 12}, {14, 4}};
    for (const auto& size : admitted)
        if (size[0] == rows && size[1] == cols)
            return true;
    return false;
}

bool PuzzleReader::Parse()
{
    UpperCase(text);  // every tag is read upper-cased; doing it once keeps the scan linear
    bool result = false;
    TagSpan span;
    // The result is true whenever at least one complete tag exists, whether or not a board was
    // built.
    if (NextSpan(span)) {
        result = true;
        do {
            // The end keyword is tested first, because "/BOARD" also contains "BOARD".
            if (Contains(span, kEndBoard))
                break;
            if (Contains(span, kBoard))
                ReadBoardWith(SpanInt(span, kNumRows), SpanInt(span, kNumCols), SpanNumber(span, kHeight));
        } while (NextSpan(span));
    }
    // These calls run even when no tag or board was read.
    board->ResetPieces();
    board->SelectPiece(1);
    return result;
}

void PuzzleReader::ReadBoard(std::string tag)
{
    // The tag may come from any caller, so it is upper-cased to match the keywords.
    UpperCase(tag);
    ReadBoardWith(AttrInt(tag, "NUMROWS"), AttrInt(tag, "NUMCOLS"), ParseNumber(ValueText(tag, "HEIGHT")));
}

void PuzzleReader::ReadPiece(std::string tag)
{
    UpperCase(tag);
    ReadPieceWith(AttrFloat(tag, "POSX"), AttrFloat(tag, "POSY"), AttrInt(tag, "FLIPX"), AttrInt(tag, "FLIPY"));
}

void PuzzleReader::ReadBoardWith(int rows, int cols, double written)
{
    if (!IsAdmittedSize(rows, cols)) {
        // Only the first refused size is kept; later BOARD tags with bad sizes are passed over
        // silently.
        if (!report.sizeRefused) {
            report.sizeRefused = true;
            report.refusedRows = rows;
            report.refusedCols = cols;
        }
        return;
    }
    // NaN, infinite and values beyond float's range build the board with
    // 0, as ParseFloat reads them, and are reported as written.
    const bool representable = std::isfinite(written) &&
                               std::fabs(written) <= double(std::numeric_limits<float>::max());
    // "1e40" builds the board at height 0. IsUsableHeight(0) is false, so 1e40 is then reported as
    // written.
    const float height = representable ? float(written) : 0.0f;
    board->Build(rows, cols, height);
    report.boardBuilt = true;
    if ((!representable || !IsUsableHeight(height)) && !report.heightRefused) {
        report.heightRefused = true;
        report.refusedHeight = written;
    }
    TagSpan next;
    while (NextSpan(next)) {
        // "/PIECE" is tested before "PIECE" for the same reason as in Parse.
        if (Contains(next, kEndPiece))
            return;
        if (Contains(next, kPiece))
            ReadPieceWith(SpanFloat(next, kPosX), SpanFloat(next, kPosY), SpanInt(next, kFlipX), SpanInt(next, kFlipY));
    }
}

void PuzzleReader::ReadPieceWith(float posx, float posy, int flipx, int flipy)
{
    // The number the piece would get, taken before AddPiece, so that bad-part reports name it even
    // if it is dropped.
    const int pieceNumber = board->pieces.Count() + 1;
    board->ClearPending();
    TagSpan next;
    while (NextSpan(next)) {
        // The first tag without PART ends the piece and is consumed, typically "</PIECE>".
        if (!Contains(next, kPart))
            break;
        const int n = SpanInt(next, kIndex);
        Tria* t = board->TriaAt(n);
        // TriaAt's result alone decides taken: a tria that exists but is already claimed counts as
        // taken, and no tria at all counts as out of range.
        if (n > 0 && t && !t->claimed) {
            board->ClaimTria(n);
        } else {
            // Entries stop at kMaxBadParts, but badPartCount keeps counting so that Find can
            // report the rest.
            if (report.badParts.size() < kMaxBadParts)
                report.badParts.push_back({pieceNumber, n, t != nullptr});
            ++report.badPartCount;
        }
    }
    // A piece AddPiece refuses is counted rather than read.
    if (!board->AddPiece(posx, posy, flipx, flipy))
        ++report.droppedPieces;
    board->ClearPending();
}

}  // namespace ostrel
