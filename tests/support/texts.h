// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts the widget tests share: readable failures for QString, the comment
// header of a default city file, and the label the dialog shows for a set of
// engine inputs.

#include <QDate>
#include <QString>
#include <ostream>
#include <string>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace crepusk::testing {

inline std::string str(const QString& text) {
    return text.toStdString();
}

// The twelve comment lines that open a default city file, each ended by CR LF,
// written out here rather than taken from the code that writes them.
extern const std::string kCityFileHeader;

// "Sunrise: 6:30a  Sunset: 5:47p": the label the dialog shows when the engine
// is given these inputs. It checks the wiring between the boxes and the
// engine, not the engine: tests that need the times themselves write them out.
std::string expectedLabel(const char* longitude, const char* latitude, double zone, bool dst,
                          const QDate& date);

}  // namespace crepusk::testing
