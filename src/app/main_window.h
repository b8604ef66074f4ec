#pragma once

// MainWindow: the window frmCal. A month calendar selCal picks SelDate; below
// it txtCrepusk shows the sunset and txtLocation the current city; Change
// Location shows the location dialog and the picture button opens the About box.

#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace crepusk {

class Crepusk;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Crepusk& app);

    QCalendarWidget* selCal() const { return m_selCal; }
    QLineEdit* txtCrepusk() const { return m_txtCrepusk; }
    QLineEdit* txtLocation() const { return m_txtLocation; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The day pick: SelDate, the rule's daylight-saving box, recomputation.
    void onSelCalSelectionChanged();
    void onSelCalClicked();
    void onCmdLocationClick();
    void onCmdAboutClick();
    void onHelpKey();

    Crepusk& m_app;
    QCalendarWidget* m_selCal;
    QLineEdit* m_txtCrepusk;
    QPushButton* m_cmdLocation;
    QLineEdit* m_txtLocation;
    QPushButton* m_cmdAbout;
    // The selection changed since the last press on the calendar's days.
    bool m_pickedSinceLastPress = false;
};

}  // namespace crepusk
