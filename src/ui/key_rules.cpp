#include "ui/key_rules.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace crepusk {

namespace {

bool isControl(QChar c) { return c.unicode() < 32; }

QChar upper(QChar c) {
    const QString u = QString(c).toUpper();
    return u.size() == 1 ? u.at(0) : c;
}

// Filters the key presses of one line edit and selects its text on focus.
class KeyRuleFilter : public QObject {
public:
    KeyRuleFilter(QLineEdit* edit, KeyRule rule) : QObject(edit), m_edit(edit), m_rule(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit) return false;
        if (event->type() == QEvent::FocusIn) {
            m_edit->setSelection(0, 30000);
            return false;
        }
        if (event->type() != QEvent::KeyPress || m_forwarding) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                return false;
            default:
                break;
        }
        const QString typed = key->text();
        if (typed.isEmpty()) return false;  // cursor keys, Delete: no character typed

        QString accepted;
        for (QChar c : typed) {
            const QChar out = applyKeyRule(m_rule, c);
            if (!out.isNull()) accepted.append(out);
        }
        if (accepted == typed) return false;
        if (!accepted.isEmpty()) {
            QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), accepted,
                               key->isAutoRepeat(), key->count());
            m_forwarding = true;
            QCoreApplication::sendEvent(m_edit, &replaced);
            m_forwarding = false;
        }
        return true;
    }

private:
    QLineEdit* m_edit;
    KeyRule m_rule;
    bool m_forwarding = false;
};

}  // namespace

QChar applyKeyRule(KeyRule rule, QChar typed) {
    switch (rule) {
        case KeyRule::Digits: {
            if (isControl(typed)) return typed;
            const QChar c = upper(typed);
            return (c >= u'0' && c <= u'9') ? c : QChar();
        }
        case KeyRule::EastWest:
        case KeyRule::NorthSouth: {
            const QChar c = upper(typed);
            const bool ok = rule == KeyRule::EastWest ? (c == u'E' || c == u'W')
                                                      : (c == u'N' || c == u'S');
            return ok ? c : QChar();
        }
        case KeyRule::Date: {
            const QChar c = upper(typed);
            if (isControl(c)) return c;
            return ((c >= u'0' && c <= u'9') || c == u'-' || c == u'/') ? c : QChar();
        }
    }
    return QChar();
}

void installKeyRule(QLineEdit* edit, KeyRule rule) {
    edit->installEventFilter(new KeyRuleFilter(edit, rule));
}

}  // namespace crepusk
