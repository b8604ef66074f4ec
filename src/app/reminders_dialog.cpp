// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reminders_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "tables/moment.h"
#include "tables/next_event.h"
#include "tables/reminder_schedule.h"

namespace crepusk {

namespace {

// Column indexes of the reminders table; kColumns is their count and sizes the table in the
// constructor, so a new column must come before it.
enum Column { kOn, kEvent, kOffset, kPlace, kNext, kColumns };

// The events a reminder may be for, with the words the dialog shows.
struct EventChoice {
    // The key stored in the reminder file and kept as the event box's item data.
    const char* name;
    // Untranslated title, marked for the dialog's translation context and translated only when it
    // is shown.
    const char* title;
};
// The order here is the event box's order; the constructor's default index 1 relies on sunset
// being second.
const EventChoice kEvents[] = {
    {"sunrise", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Sunrise")},
    {"sunset", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Sunset")},
    {"civil_dawn", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Civil dawn")},
    {"civil_dusk", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Civil dusk")},
    {"nautical_dawn", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Nautical dawn")},
    {"nautical_dusk", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Nautical dusk")},
    {"astronomical_dawn", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Astronomical dawn")},
    {"astronomical_dusk", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Astronomical dusk")},
    {"solar_noon", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Solar noon")},
    {"golden_morning_start", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Morning golden hour")},
    {"golden_evening_start", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Evening golden hour")},
    {"blue_morning_start", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Morning blue hour")},
    {"blue_evening_start", QT_TRANSLATE_NOOP("crepusk::RemindersDialog", "Evening blue hour")},
};

// Linear search by stored key; a name not listed here shows as stored rather than as an empty
// cell.
QString eventText(const QString& name) {
    for (const EventChoice& choice : kEvents) {
        if (name == QLatin1String(choice.name)) {
            return QCoreApplication::translate("crepusk::RemindersDialog", choice.title);
        }
    }
    return name;
}

void startRunnerDetached() {
    const QString beside = QCoreApplication::applicationDirPath() + "/crepusk-reminders";
    // The program beside this binary wins; otherwise the bare name is left for the system's PATH
    // lookup.
    const QString program = QFileInfo(beside).isExecutable() ? beside : "crepusk-reminders";
    QProcess::startDetached(program, {"--run"});
}

}  // namespace

// m_startRunner begins as the detached start and can be swapped with setRunnerStarter; the
// constructor ends by filling the table from the file.
RemindersDialog::RemindersDialog(QString filePath, PlaceSource place, QWidget* parent)
    : QDialog(parent),
      m_path(std::move(filePath)),
      m_place(std::move(place)),
      m_startRunner(startRunnerDetached) {
    setObjectName("remindersDialog");
    setWindowTitle(tr("Reminders"));

    // No rows yet; reload creates one row per stored reminder.
    m_table = new QTableWidget(0, kColumns, this);
    m_table->setObjectName("tblReminders");
    m_table->setHorizontalHeaderLabels(
        {tr("On"), tr("Event"), tr("Offset"), tr("Place"), tr("Next time")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited as text; only the On column's check box changes, through its
    // user-checkable flag, and that reaches onTblRemindersItemChanged.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setAccessibleName(tr("Reminders"));

    m_event = new QComboBox(this);
    m_event->setObjectName("cboReminderEvent");
    m_event->setAccessibleName(tr("Event"));
    for (const EventChoice& choice : kEvents) {
        m_event->addItem(QCoreApplication::translate("crepusk::RemindersDialog", choice.title),
                         QString(choice.name));
    }
    m_event->setCurrentIndex(1);  // sunset
    m_offset = new QSpinBox(this);
    m_offset->setObjectName("spnReminderOffset");
    // At most a day either way; the default of -30 with sunset selected means thirty minutes
    // before sunset.
    m_offset->setRange(-24 * 60, 24 * 60);
    m_offset->setValue(-30);
    m_offset->setSuffix(tr(" min"));
    m_offset->setAccessibleName(tr("Minutes after the event (negative: before)"));
    m_offset->setToolTip(tr("Minutes after the event; negative: before it"));
    m_add = new QPushButton(tr("&Add"), this);
    m_add->setObjectName("btnAddReminder");
    m_remove = new QPushButton(tr("&Remove"), this);
    m_remove->setObjectName("btnRemoveReminder");
    m_status = new QLabel(this);
    m_status->setObjectName("lblReminderStatus");
    m_status->setWordWrap(true);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->setObjectName("btnsReminders");

    auto* eventLabel = new QLabel(tr("&Event:"), this);
    eventLabel->setObjectName("lblReminderEvent");
    eventLabel->setBuddy(m_event);
    auto* offsetLabel = new QLabel(tr("&Offset:"), this);
    offsetLabel->setObjectName("lblReminderOffset");
    offsetLabel->setBuddy(m_offset);
    auto* adding = new QHBoxLayout;
    adding->addWidget(eventLabel);
    adding->addWidget(m_event, 1);
    adding->addWidget(offsetLabel);
    adding->addWidget(m_offset);
    adding->addWidget(m_add);
    adding->addWidget(m_remove);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(adding);
    layout->addWidget(m_status);
    layout->addWidget(close);
    resize(720, 360);

    connect(m_add, &QPushButton::clicked, this, &RemindersDialog::onBtnAddClicked);
    connect(m_remove, &QPushButton::clicked, this, &RemindersDialog::onBtnRemoveClicked);
    connect(m_table, &QTableWidget::itemChanged, this, &RemindersDialog::onTblRemindersItemChanged);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The buttons and the check box only emit these signals; the handlers connected here change
    // the file, so emitting the signals alone does the full work.
    connect(this, &RemindersDialog::addRequested, this, &RemindersDialog::onAddRequested);
    connect(this, &RemindersDialog::removeRequested, this, &RemindersDialog::onRemoveRequested);
    connect(this, &RemindersDialog::enabledToggled, this, &RemindersDialog::onEnabledToggled);
    reload();
}

void RemindersDialog::reload() {
    const ReminderFileRead read = readReminderFile(m_path);
    QStringList problems = read.problems;
    // A whole-file read error is listed first. For example, unreadable "x" and problems "a" and
    // "b" give "… cannot be read whole: x; a; b".
    if (!read.unreadable.isEmpty()) problems.prepend(read.unreadable);
    m_status->setText(problems.isEmpty()
                          ? QString()
                          : tr("%1 cannot be read whole: %2").arg(m_path, problems.join("; ")));
    // Filling items fires itemChanged; the flag keeps those from being taken as user toggles that
    // would rewrite the file during this read.
    m_filling = true;
    m_table->setRowCount(0);
    // One instant for every row, so all next times are counted from the same now.
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    for (const StoredReminder& reminder : read.reminders) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto* on = new QTableWidgetItem;
        on->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        on->setCheckState(reminder.enabled ? Qt::Checked : Qt::Unchecked);
        // The reminder's id lives only in this item; listedIds, Remove and the toggle read it back
        // from here to find the stored reminder.
        on->setData(Qt::UserRole, reminder.id);
        on->setData(Qt::AccessibleTextRole, tr("Reminder %1 on").arg(reminder.id));
        m_table->setItem(row, kOn, on);
        m_table->setItem(row, kEvent, new QTableWidgetItem(eventText(reminder.event)));
        m_table->setItem(row, kOffset, new QTableWidgetItem(offsetText(reminder.offsetMinutes)));
        m_table->setItem(row, kPlace, new QTableWidgetItem(reminder.placeName));
        // The pointer handed to nextReminderMoment points into this object, which stays alive
        // until the end of the loop pass.
        const std::unique_ptr<ReminderPlace> place = reminderPlaceOf(reminder);
        const std::optional<NextEvent> next = nextReminderMoment(
            {&place->place, place->event, reminder.offsetMinutes, reminder.enabled}, now);
        // A disabled row shows "off" whatever the next moment; an enabled one shows the local ISO
        // text with its date–time separator T turned into a space, or "none within a year" when no
        // moment comes.
        const QString nextText =
            !reminder.enabled ? tr("off")
            : next ? QString::fromStdString(isoLocalText(next->utcSeconds, next->utcOffsetMinutes))
                         .replace(u'T', u' ')
                   : tr("none within a year");
        m_table->setItem(row, kNext, new QTableWidgetItem(nextText));
    }
    m_filling = false;
    // Remove is enabled only while rows exist; a missing current row is still checked in
    // onBtnRemoveClicked.
    m_remove->setEnabled(m_table->rowCount() > 0);
}

// Ids in row order, read from the On column's user data.
std::vector<int> RemindersDialog::listedIds() const {
    std::vector<int> ids;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        ids.push_back(m_table->item(row, kOn)->data(Qt::UserRole).toInt());
    }
    return ids;
}

void RemindersDialog::onBtnAddClicked() {
    // currentData is the stored event key, not the translated title.
    emit addRequested(m_event->currentData().toString(), m_offset->value());
}

void RemindersDialog::onBtnRemoveClicked() {
    const int row = m_table->currentRow();
    // No current row means nothing to remove.
    if (row < 0) return;
    emit removeRequested(m_table->item(row, kOn)->data(Qt::UserRole).toInt());
}

void RemindersDialog::onTblRemindersItemChanged(QTableWidgetItem* item) {
    // Changes made by reload and changes in any other column are ignored.
    if (m_filling || item->column() != kOn) return;
    emit enabledToggled(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
}

// alter edits the list as read from the file, and changeReminderFile writes it back. reload runs
// whether or not the write succeeded, so the table always shows the file. The failure text is set
// after reload because reload overwrites the status line. The runner starts only after a
// successful write.
void RemindersDialog::change(
    const std::function<bool(std::vector<StoredReminder>&, QString&)>& alter) {
    QString why;
    const bool written = changeReminderFile(m_path, alter, why);
    reload();
    if (!written) {
        m_status->setText(why);
        return;
    }
    if (m_startRunner) m_startRunner();
}

void RemindersDialog::onAddRequested(const QString& event, int offsetMinutes) {
    // The place fields come from the caller's source; only event and offset are the dialog's.
    StoredReminder reminder = m_place();
    reminder.event = event;
    reminder.offsetMinutes = offsetMinutes;
    // The id is chosen inside alter from the list as just read, so nextReminderId sees every
    // stored id.
    change([&](std::vector<StoredReminder>& reminders, QString&) {
        reminder.id = nextReminderId(reminders);
        reminders.push_back(reminder);
        return true;
    });
}

void RemindersDialog::onRemoveRequested(int id) {
    change([id](std::vector<StoredReminder>& reminders, QString&) {
        // Removes every reminder with that id; an unknown id leaves the list as it was, yet the
        // file is still written and the runner started.
        std::erase_if(reminders, [id](const StoredReminder& r) { return r.id == id; });
        return true;
    });
}

void RemindersDialog::onEnabledToggled(int id, bool enabled) {
    change([id, enabled](std::vector<StoredReminder>& reminders, QString&) {
        // Every reminder with the id gets the new state.
        for (StoredReminder& reminder : reminders) {
            if (reminder.id == id) reminder.enabled = enabled;
        }
        return true;
    });
}

}  // namespace crepusk
