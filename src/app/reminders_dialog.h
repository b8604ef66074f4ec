// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's Reminders dialog: the reminders of crepusk-reminders (event,
// offset, place, next time, and an on/off box each), with Add (the current
// place, a chosen event and offset) and Remove. It writes the same file the
// program reads (platform/reminder_file.h), and after a change starts
// crepusk-reminders --run, which leaves at once when one is running already.
// Each thing the user does is a signal; the dialog's own handlers carry it
// out, so a test drives the signals and reads the file back.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "platform/reminder_file.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace crepusk {

class RemindersDialog final : public QDialog {
    Q_OBJECT
public:
    // A reminder with the current place filled in (name, coordinates, zone,
    // daylight saving, zone id, method); the event and offset are the dialog's.
    using PlaceSource = std::function<StoredReminder()>;
    // Starts the background program; the default starts crepusk-reminders
    // --run, detached, from beside this program or from the PATH.
    using RunnerStarter = std::function<void()>;

    RemindersDialog(QString filePath, PlaceSource place, QWidget* parent = nullptr);

    void setRunnerStarter(RunnerStarter starter) { m_startRunner = std::move(starter); }
    // Reads the file again and lists its reminders.
    void reload();
    // The numbers of the listed reminders, in the order shown.
    std::vector<int> listedIds() const;

signals:
    void addRequested(const QString& event, int offsetMinutes);
    void removeRequested(int id);
    void enabledToggled(int id, bool enabled);

private:
    void onBtnAddClicked();
    void onBtnRemoveClicked();
    void onTblRemindersItemChanged(QTableWidgetItem* item);
    void onAddRequested(const QString& event, int offsetMinutes);
    void onRemoveRequested(int id);
    void onEnabledToggled(int id, bool enabled);
    // Changes the file; says why in the status line when it cannot.
    void change(const std::function<bool(std::vector<StoredReminder>&, QString&)>& alter);

    QString m_path;
    PlaceSource m_place;
    RunnerStarter m_startRunner;
    QTableWidget* m_table;
    QComboBox* m_event;
    QSpinBox* m_offset;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLabel* m_status;
    bool m_filling = false;
};

}  // namespace crepusk
