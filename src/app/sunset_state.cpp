#include "app/sunset_state.h"

#include <QLineEdit>

#include "ui/describe.h"

namespace crepusk {

QString sunsetStateText(const EnginePreparation& prep) {
    switch (sunEvent(prep, false, kOfficialZenithCos).kind) {
        case EventKind::SunUpAllDay:
            return QStringLiteral("The sun is up all day");
        case EventKind::SunDownAllDay:
            return QStringLiteral("The sun is down all day");
        case EventKind::Time:
        case EventKind::Undefined:
            break;
    }
    return {};
}

void describeSunsetBox(QLineEdit& box, const QString& text) {
    describe(box, text);
}

}  // namespace crepusk
