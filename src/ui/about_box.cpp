// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_box.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <string_view>
#include <utility>

#include "platform/program_starter_system.h"
#include "ui/caption_fit.h"
#include "ui/fonts.h"
#include "ui/sys_info.h"
#include "ui/twips.h"

// The icons are compiled into a static library, whose resources register
// only when asked to. Registering twice is harmless.
static void registerIconResources() {
    Q_INIT_RESOURCE(resources);
}

namespace crepusk {

namespace {

//: The program's one-line description.
const char* const kDescription =
    QT_TRANSLATE_NOOP("crepusk::AboutBox", "Sunrise and sunset times for a place and day");

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, bool blackText) {
    auto* widget = new QLabel(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    widget->setWordWrap(true);
    if (blackText) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        widget->setPalette(palette);
    }
    return widget;
}

// One stroke of the etched separator: a filled strip of the given colour.
// Both strokes are named Line1 and told apart by their "index" property.
void separatorLine(QWidget* parent, int index, const QRect& geometry, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName("Line1");
    line->setProperty("index", index);
    line->setGeometry(geometry);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry) {
    auto* widget = new QPushButton(caption, parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->setAccessibleName(QString(caption).remove('&'));
    return widget;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, std::unique_ptr<RegistryReader> registry,
                   std::unique_ptr<ProgramStarter> starter)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_registry(registry ? std::move(registry) : makeSystemRegistry()),
      m_starter(starter ? std::move(starter) : std::make_unique<SystemProgramStarter>()) {
    registerIconResources();
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    //: A placeholder; the box shows "About Crepusk" before it opens.
    setWindowTitle(tr("About MyApp"));
    // The dialog's families: the texts were laid out for their widths.
    setFont(namedFont(dialogFamilies(), 8.25, false));
    setGeometry(twipsRect(2340, 1935, 5730, 3555));
    setFixedSize(size());

    m_cmdOK = button(this, "cmdOK", tr("OK"), twipsRect(4245, 2625, 1260, 345));
    m_cmdOK->setDefault(true);
    m_cmdSysInfo =
        button(this, "cmdSysInfo", tr("&System Info..."), twipsRect(4260, 3075, 1245, 345));
    fitCaption(m_cmdOK);
    fitCaption(m_cmdSysInfo);

    m_picIcon = new QLabel(this);
    m_picIcon->setObjectName("picIcon");
    m_picIcon->setGeometry(twipsRect(240, 240, 540, 540));
    //: The accessible name of the program's icon; %1 is the program's name.
    m_picIcon->setAccessibleName(tr("%1 icon").arg(QString(kAppTitle)));
    const QPixmap icon(":/icons/crepusk-32.png");
    if (!icon.isNull()) {
        m_picIcon->setPixmap(icon);
        m_picIcon->resize(icon.deviceIndependentSize().toSize());
    }

    m_lblTitle = label(this, "lblTitle", twipsRect(1050, 240, 3885, 480), true);
    //: Placeholders, replaced before the box shows.
    m_lblTitle->setText(tr("Application Title"));
    m_lblVersion = label(this, "lblVersion", twipsRect(1050, 780, 3885, 225), false);
    m_lblVersion->setText(tr("Version"));
    m_lblDescription = label(this, "lblDescription", twipsRect(1050, 1125, 3885, 1170), true);
    m_lblDescription->setText(tr("App Description"));
    separatorLine(this, 1, twipsRect(90, 2445, 5654 - 90, 15), QColor(128, 128, 128));
    separatorLine(this, 0, twipsRect(105, 2460, 5654 - 105, 30), Qt::white);
    m_lblDisclaimer = label(this, "lblDisclaimer", twipsRect(255, 2625, 3870, 825), true);
    m_lblDisclaimer->setText(tr("Warning: ..."));

    connect(m_cmdOK, &QPushButton::clicked, this, &AboutBox::onCmdOkClick);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &AboutBox::onCmdSysInfoClick);

    onLoad();
}

AboutBox::AboutBox(QWidget* parent) : AboutBox(parent, nullptr, nullptr) {}

AboutBox* AboutBox::open(QWidget* parent) {
    auto* box = new AboutBox(parent);
    box->show();
    return box;
}

void AboutBox::reject() {
    onCmdOkClick();
}

void AboutBox::onLoad() {
    //: The title of the About box; %1 is the program's name.
    setWindowTitle(tr("About %1").arg(QString(kAppTitle)));
    m_lblVersion->setText(tr("Version %1.%2.%3")
                              .arg(CREPUSK_VERSION_MAJOR)
                              .arg(CREPUSK_VERSION_MINOR)
                              .arg(CREPUSK_VERSION_PATCH));
    m_lblTitle->setText(kAppTitle);
    // The description is the project's; it is translated where it is the one
    // the translators saw.
    m_lblDescription->setText(std::string_view(CREPUSK_DESCRIPTION) == kDescription
                                  ? tr(kDescription)
                                  : QString(CREPUSK_DESCRIPTION));
    //: %1 is the maker's web address, %2 the maker's e-mail address.
    m_lblDisclaimer->setText(tr("%1\r\nPlease visit our Website.\r\nEmail: %2")
                                 .arg(QStringLiteral(CREPUSK_WEB), QStringLiteral(CREPUSK_EMAIL)));
    for (QLabel* text : {m_lblTitle, m_lblVersion, m_lblDescription, m_lblDisclaimer}) {
        text->setAccessibleName(text->text());
    }
}

void AboutBox::onCmdOkClick() {
    QDialog::accept();
}

void AboutBox::onCmdSysInfoClick() {
    StartSysInfo(*m_registry, *m_starter, this);
}

}  // namespace crepusk
