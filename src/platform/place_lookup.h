// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding places by name among the gazetteer's (gazetteer_source.h). The
// places are read and their names folded once, into one text in which a
// search then looks for the folded query.
//
// Matching ignores case and accents ("TROMSO" finds Tromsø, "zurich" Zürich).
// A text "Name, Qualifier" keeps only the places whose state or country
// starts with the qualifier ("Springfield, Illinois", "Paris, France").
// Ranking: a name equal to the text first, then names that start with it,
// then names with a later word that starts with it ("york" finds "New
// York"); within each, more people first, then the gazetteer's order.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/gazetteer_source.h"

namespace crepusk {

class PlaceIndex final {
public:
    explicit PlaceIndex(std::vector<GazetteerRecord> records);

    // The places matching text, best first, at most limit of them. Empty for
    // a text that is empty or blank once trimmed, or matches nothing.
    std::vector<GazetteerRecord> find(const QString& text, std::size_t limit) const;

    std::size_t size() const { return m_records.size(); }

private:
    struct Folded {
        std::string state, country;
    };
    std::vector<GazetteerRecord> m_records;
    std::vector<Folded> m_folded;
    // Every folded name, each after a "\n" and in record order, and where
    // each starts in it.
    std::string m_names;
    std::vector<std::size_t> m_starts;
};

// The text as matched, in UTF-8: decomposed, accents dropped, case folded,
// the Latin letters that do not decompose written plainly ("ø" "o", "ß"
// "ss"), blanks trimmed and runs of them made one; no "\n" remains.
std::string foldForSearch(const QString& text);

// The system's gazetteer, read on first use (some tenths of a second, in
// the library's look-ups of each place's fields) and kept.
const PlaceIndex& systemPlaces();

}  // namespace crepusk
