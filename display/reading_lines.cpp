#include "display/reading_lines.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <numeric>

namespace {

// Blanks that part a row into pieces.
constexpr int kPieceGap = 3;
// Pieces at most this many rows apart that overlap sideways are one block.
constexpr int kBlockRows = 3;
// A run of at least this many single characters (each may carry a punctuation mark), starting
// with a letter and at most kPieceGap blanks apart, is spaced out; inside it one blank joins,
// more part words.
constexpr std::size_t kSpacedLetters = 4;

struct Token {
    int column;  // 1-based
    std::string text;
    int gapBefore;     // blanks since the token before on the row
    int stretch = -1;  // the spaced-out run it belongs to, or -1
};

struct Piece {
    int row;
    int first;  // columns, 1-based, inclusive
    int last;
    std::string text;
};

std::vector<Token> tokensOf(const std::string& row) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    int lastEnd = 0;
    while ((at = row.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(row.find(' ', at), row.size());
        const int column = static_cast<int>(at) + 1;
        tokens.push_back({column, row.substr(at, end - at), tokens.empty() ? 0 : column - lastEnd - 1});
        lastEnd = static_cast<int>(end);
        at = end;
    }
    return tokens;
}

void markSpacedOut(std::vector<Token>& tokens) {
    int stretches = 0;
    for (std::size_t i = 0; i < tokens.size();) {
        const auto single = [&](std::size_t k) {
            const std::string& text = tokens[k].text;
            return text.size() == 1 || (text.size() == 2 && std::ispunct(static_cast<unsigned char>(text[1])));
        };
        if (!single(i) || !std::isalpha(static_cast<unsigned char>(tokens[i].text[0]))) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < tokens.size() && single(end) && tokens[end].gapBefore <= kPieceGap) ++end;
        if (end - i >= kSpacedLetters) {
            for (std::size_t k = i; k < end; ++k) tokens[k].stretch = stretches;
            ++stretches;
        }
        i = end;
    }
}

std::vector<Piece> piecesOf(const std::string& row, int rowNumber) {
    std::vector<Token> tokens = tokensOf(row);
    markSpacedOut(tokens);
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        const bool sameStretch = i > 0 && token.stretch >= 0 && token.stretch == tokens[i - 1].stretch;
        const int last = token.column + static_cast<int>(token.text.size()) - 1;
        if (i == 0 || (token.gapBefore >= kPieceGap && !sameStretch)) {
            pieces.push_back({rowNumber, token.column, last, token.text});
            continue;
        }
        Piece& piece = pieces.back();
        piece.text += (sameStretch && token.gapBefore == 1 ? "" : " ") + token.text;
        piece.last = last;
    }
    return pieces;
}

bool sameBlock(const Piece& a, const Piece& b) {
    return std::abs(a.row - b.row) <= kBlockRows && a.first <= b.last && b.first <= a.last;
}

int rootOf(std::vector<int>& parent, int k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
}

}  // namespace

std::vector<ShownLine> readingLines(const std::vector<std::string>& rows) {
    std::vector<Piece> pieces;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<Piece> row = piecesOf(rows[r], static_cast<int>(r) + 1);
        pieces.insert(pieces.end(), row.begin(), row.end());
    }
    // Pieces come in reading order of rows, so a block's root is its first piece when the
    // earlier piece is always made the root.
    std::vector<int> parent(pieces.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t a = 0; a < pieces.size(); ++a)
        for (std::size_t b = a + 1; b < pieces.size() && pieces[b].row - pieces[a].row <= kBlockRows; ++b) {
            if (!sameBlock(pieces[a], pieces[b])) continue;
            const int ra = rootOf(parent, static_cast<int>(a));
            const int rb = rootOf(parent, static_cast<int>(b));
            parent[std::max(ra, rb)] = std::min(ra, rb);
        }
    std::vector<int> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    // The root is the block's first piece in row order, so block by block, each top down.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rootOf(parent, a) < rootOf(parent, b); });
    std::vector<ShownLine> lines;
    for (int k : order) lines.push_back({pieces[k].row, pieces[k].first, pieces[k].text});
    return lines;
}
