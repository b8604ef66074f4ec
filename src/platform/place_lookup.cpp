// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/place_lookup.h"

#include <algorithm>
#include <string_view>

namespace crepusk {

namespace {

// Letters that have no decomposition, as their plain spelling.
QString plainLetter(QChar c) {
    // The input has already been decomposed and case folded, so only lower-case forms are listed;
    // every other character passes through unchanged.
    switch (c.unicode()) {
        case u'ø':
            return QStringLiteral("o");
        case u'æ':
            return QStringLiteral("ae");
        case u'œ':
            return QStringLiteral("oe");
        case u'ß':
            return QStringLiteral("ss");
        case u'ł':
            return QStringLiteral("l");
        case u'đ':
        case u'ð':
            return QStringLiteral("d");
        case u'þ':
            return QStringLiteral("th");
        case u'ı':
            return QStringLiteral("i");
        default:
            return QString(c);
    }
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Blanks (and line ends) trimmed, runs of them one blank.
std::string simplified(std::string_view text) {
    // blank is set only once out holds something, and a blank is written only before a following
    // character, so "  a \t b " gives "a b".
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// A byte that continues a word: an ASCII letter or digit, or part of a
// letter beyond ASCII.
bool inWord(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Upper case is not tested because names and queries are folded first. Any byte of 0x80 or
    // more counts, so a match right after a multi-byte letter is treated as inside a word.
    return byte >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// The order is the ranking order: better compares ranks by their values, Equal first.
enum class Rank { Equal, Prefix, WordPrefix, None };

}  // namespace

std::string foldForSearch(const QString& text) {
    // Pure ASCII skips Unicode normalization: its bytes are only lowered and the blanks
    // simplified.
    if (isAscii(text)) {
        std::string lower = text.toStdString();
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return simplified(lower);
    }
    // Compatibility decomposition splits accented letters into a base letter and non-spacing
    // marks, which the loop drops: "Zürich" becomes "zurich".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        folded += plainLetter(c);
    }
    return simplified(folded.simplified().toStdString());
}

PlaceIndex::PlaceIndex(std::vector<GazetteerRecord> records) : m_records(std::move(records)) {
    m_folded.reserve(m_records.size());
    m_starts.reserve(m_records.size());
    for (const GazetteerRecord& record : m_records) {
        // Each name sits between "\n"s, and a folded query holds no "\n", so a match never spans
        // two names.
        m_names += '\n';
        m_starts.push_back(m_names.size());
        m_names += foldForSearch(QString::fromStdString(record.name));
        m_folded.push_back({foldForSearch(QString::fromStdString(record.state)),
                            foldForSearch(QString::fromStdString(record.country))});
    }
    m_names += '\n';
}

std::vector<GazetteerRecord> PlaceIndex::find(const QString& text, std::size_t limit) const {
    // Only the last comma splits: in "Springfield, Illinois" the name is "springfield" and the
    // qualifier "illinois".
    const qsizetype comma = text.lastIndexOf(u',');
    const std::string wanted = foldForSearch(comma < 0 ? text : text.left(comma));
    const std::string qualifier = comma < 0 ? std::string() : foldForSearch(text.mid(comma + 1));
    // An empty folded name would match at every position, so it returns nothing.
    if (wanted.empty() || limit == 0) return {};

    struct Hit {
        Rank rank;
        std::size_t index;
    };
    std::vector<Hit> hits;
    const std::string_view names = m_names;
    // Matches come in order, so the record a match lies in moves forward
    // only; once a record is ranked, the search goes on after its name.
    std::size_t index = 0;
    for (std::size_t at = names.find(wanted); at != std::string_view::npos;
         at = names.find(wanted, at + 1)) {
        while (index + 1 < m_starts.size() && m_starts[index + 1] <= at) ++index;
        const std::size_t start = m_starts[index];
        // The name ends at the "\n" before the next one's start.
        const std::size_t end =
            index + 1 < m_starts.size() ? m_starts[index + 1] - 1 : names.size() - 1;
        Rank rank = Rank::None;
        if (at == start) {
            rank = end - start == wanted.size() ? Rank::Equal : Rank::Prefix;
        } else if (!inWord(names[at - 1])) {
            rank = Rank::WordPrefix;
        }
        if (rank == Rank::None) continue;
        // Skipping to the name's end ranks each record once, by its first ranked match.
        at = end;
        const Folded& folded = m_folded[index];
        // The qualifier must begin the folded state or the folded country; an empty qualifier
        // keeps every hit.
        if (!qualifier.empty() && !folded.state.starts_with(qualifier) &&
            !folded.country.starts_with(qualifier)) {
            continue;
        }
        hits.push_back({rank, index});
    }
    const auto better = [this](const Hit& a, const Hit& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        const unsigned pa = m_records[a.index].population;
        const unsigned pb = m_records[b.index].population;
        if (pa != pb) return pa > pb;
        return a.index < b.index;
    };
    // Only the first kept hits are sorted by rank, then larger population, then gazetteer order.
    const std::size_t kept = std::min(limit, hits.size());
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(kept), hits.end(),
                      better);
    std::vector<GazetteerRecord> found;
    found.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) found.push_back(m_records[hits[i].index]);
    return found;
}

// Built on the first call (C++ initialises a function's static once, even across threads) and kept
// for the process.
const PlaceIndex& systemPlaces() {
    static const PlaceIndex places(readGazetteer());
    return places;
}

}  // namespace crepusk
