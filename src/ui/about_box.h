// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmAbout: the About box. Shows the application's icon, title, version and
// description and the maker's web and e-mail lines; OK (also Enter and Esc)
// closes and destroys it, System Info starts the system-information tool.
// A new box is built for every opening and shown without blocking its
// parent.

#include <QDialog>
#include <memory>

#include "platform/program_starter.h"
#include "platform/registry.h"

class QLabel;
class QPushButton;

namespace crepusk {

class AboutBox final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)
public:
    // Builds the box, hidden, with its texts filled. System Info reads
    // registry and starts programs through starter; a null one is replaced
    // by the system's. The box deletes itself when it is closed.
    AboutBox(QWidget* parent, std::unique_ptr<RegistryReader> registry,
             std::unique_ptr<ProgramStarter> starter);
    // The same with the system's registry and program starter.
    explicit AboutBox(QWidget* parent);

    // Builds a box with the system's registry and program starter and shows
    // it without blocking. The returned box deletes itself when closed.
    static AboutBox* open(QWidget* parent);

    // Esc and the window's close button unload the box as OK does.
    void reject() override;

private:
    void onLoad();
    void onCmdOkClick();
    void onCmdSysInfoClick();

    std::unique_ptr<RegistryReader> m_registry;
    std::unique_ptr<ProgramStarter> m_starter;

    QLabel* m_picIcon;
    QLabel* m_lblTitle;
    QLabel* m_lblVersion;
    QLabel* m_lblDescription;
    QLabel* m_lblDisclaimer;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdSysInfo;
};

}  // namespace crepusk
