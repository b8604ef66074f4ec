// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_rules.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace crepusk {

namespace {

bool isControl(QChar c) {
    return c.unicode() < 32;
}

QChar upper(QChar c) {
    const QString u = QString(c).toUpper();
    return u.size() == 1 ? u.at(0) : c;
}

// Filters the characters typed into one line edit, by key or through an input
// method, and selects its text on focus.
class KeyRuleFilter final : public QObject {
    Q_DISABLE_COPY_MOVE(KeyRuleFilter)

public:
    KeyRuleFilter(QLineEdit* edit, KeyRule rule) : QObject(edit), m_edit(edit), m_rule(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit || m_forwarding) return false;
        switch (event->type()) {
            case QEvent::FocusIn:
                m_edit->setSelection(0, 30000);
                // The click that brings the focus would place the cursor:
                // the whole text is selected again once it is over.
                m_selectAfterClick =
                    static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
                return false;
            case QEvent::FocusOut:
                m_selectAfterClick = false;
                return false;
            case QEvent::MouseButtonRelease:
                return selectAfterClick(event);
            case QEvent::KeyPress:
                return filterKey(static_cast<QKeyEvent*>(event));
            case QEvent::InputMethod:
                return filterInputMethod(static_cast<QInputMethodEvent*>(event));
            default:
                return false;
        }
    }

private:
    // The release of the click that focused the box: the box handles it, then
    // the whole text is selected, unless the user dragged over a part of it.
    bool selectAfterClick(QEvent* release) {
        if (!m_selectAfterClick) return false;
        m_selectAfterClick = false;
        forward(release);
        if (!m_edit->hasSelectedText()) m_edit->setSelection(0, 30000);
        return true;
    }

    // True when the key was replaced or discarded.
    bool filterKey(QKeyEvent* key) {
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            // Delete edits and types nothing, though some systems send it
            // with the DEL character (127) as its text.
            case Qt::Key_Delete:
                return false;
            default:
                break;
        }
        const QString typed = key->text();
        if (typed.isEmpty()) return false;  // cursor keys: no character typed

        const QString accepted = applyRule(typed);
        if (accepted == typed) return false;
        if (!accepted.isEmpty()) {
            QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), accepted,
                               key->isAutoRepeat(), key->count());
            forward(&replaced);
        }
        return true;
    }

    // Text that an input method commits is typed as well; its preedit text
    // is left as it is, since it enters nothing.
    bool filterInputMethod(QInputMethodEvent* event) {
        const QString committed = event->commitString();
        const QString accepted = applyRule(committed);
        if (accepted == committed) return false;
        QInputMethodEvent replaced(event->preeditString(), event->attributes());
        replaced.setCommitString(accepted, event->replacementStart(), event->replacementLength());
        forward(&replaced);
        return true;
    }

    QString applyRule(const QString& typed) const {
        QString accepted;
        for (QChar c : typed) {
            const QChar out = applyKeyRule(m_rule, c);
            if (!out.isNull()) accepted.append(out);
        }
        return accepted;
    }

    void forward(QEvent* event) {
        m_forwarding = true;
        QCoreApplication::sendEvent(m_edit, event);
        m_forwarding = false;
    }

    QLineEdit* m_edit;
    KeyRule m_rule;
    bool m_forwarding = false;
    bool m_selectAfterClick = false;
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
            const bool ok =
                rule == KeyRule::EastWest ? (c == u'E' || c == u'W') : (c == u'N' || c == u'S');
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
