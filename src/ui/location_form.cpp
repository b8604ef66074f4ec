// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/location_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "ui/caption_fit.h"
#include "ui/describe.h"
#include "ui/fonts.h"
#include "ui/key_rules.h"
#include "ui/named_combo_accessible.h"
#include "ui/simple_combo.h"
#include "ui/twips.h"
#include "ui/wrapping_button.h"

namespace crepusk {

namespace {

// The grey behind the dialog, its coordinate and date boxes and both parts of the city list, with
// black text on each.
const QColor kLightGrey(192, 192, 192);

}  // namespace

// The label's font is only queued here and is set when the dialog first shows. The label is
// returned so that callers can give it an object name, which fitLongTexts later looks it up by.
QLabel* LocationForm::addLabel(const QString& text, const QRect& rect, bool bold) {
    auto* label = new QLabel(text, this);
    label->setGeometry(rect);
    setFontLater(label, dialogFont(bold));
    return label;
}

// The dialog's own font is queued before any control's. When applyFonts sets it first, controls
// without a font of their own (check boxes, the zone list) take the bold dialog font, and the
// fonts queued after it then replace it where given.
LocationForm::LocationForm(QWidget* parent) : QDialog(parent) {
    setObjectName("LocationForm");
    //: The title of the place dialog.
    setWindowTitle(tr("Dove Div Uvuz & Izi & Viviv"));
    // Fixed border and no close button: Return, Cancel and Save for Default leave it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    // The size is 5025 by 6510 twips. Every control rectangle below is given in the same twips, so
    // the layout keeps its proportions at any screen resolution.
    setFixedSize(twipsToPixels(5025), twipsToPixels(6510));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightGrey);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // Without this, the grey Window colour set above is not painted behind the controls.
    setAutoFillBackground(true);
    setFontLater(this, dialogFont(true));

    installNamedComboAccessible();
    buildCityControls();
    buildCoordinateControls();
    buildZoneControls();
    buildDateControls();
    buildButtons();
    // This runs after every build step, since it chains widgets that must already exist.
    setTabOrder();
    // Ctrl+F: the search for a place by name, whichever control has the focus.
    auto* findPlace = new QShortcut(QKeySequence::Find, this);
    findPlace->setObjectName("FindPlaceKey");
    connect(findPlace, &QShortcut::activated, this, &LocationForm::findPlaceRequested);
}

// Builds a sunken panel filled with the dialog's Base colour, holding a frameless grey line edit.
// The edit sits at editAt, measured from the panel's corner, is width pixels wide and 210 twips
// high. frameIndex only forms the panel's name, such as "Frame3D1_3".
QLineEdit* LocationForm::addFramedEdit(int frameIndex, const QRect& frameRect, const QPoint& editAt,
                                       int width, const char* name, const QString& accessibleName) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QString("Frame3D1_%1").arg(frameIndex));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(frameRect);
    frame->setAutoFillBackground(true);
    QPalette framePal = frame->palette();
    framePal.setColor(QPalette::Window, palette().color(QPalette::Base));
    frame->setPalette(framePal);

    auto* edit = new QLineEdit(frame);
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    edit->setFrame(false);
    edit->setGeometry(QRect(editAt, QSize(width, twipsToPixels(210))));
    // With no margins the text starts at the edit's edge, so it fits the narrow boxes.
    edit->setTextMargins(0, 0, 0, 0);
    QPalette editPal = edit->palette();
    editPal.setColor(QPalette::Base, kLightGrey);
    editPal.setColor(QPalette::Text, Qt::black);
    edit->setPalette(editPal);
    return edit;
}

void LocationForm::buildCityControls() {
    m_cityList = new SimpleCombo(this);
    m_cityList->setObjectName("CityList");
    m_cityList->setGeometry(twipsRect(480, 210, 3855, 2325));
    m_cityList->lineEdit()->setAccessibleName(tr("City"));
    m_cityList->listWidget()->setAccessibleName(tr("City list"));
    QPalette listPal = m_cityList->palette();
    listPal.setColor(QPalette::Base, kLightGrey);
    listPal.setColor(QPalette::Text, Qt::black);
    // The grey palette is set on the combo's inner edit and list, not on the combo, so that both
    // parts the user sees are grey.
    m_cityList->lineEdit()->setPalette(listPal);
    m_cityList->listWidget()->setPalette(listPal);
    connect(m_cityList, &SimpleCombo::picked, this, &LocationForm::cityPicked);

    //: A tall, narrow button: its text is laid out one letter under another,
    //: blanks included.
    m_cmdAdd = new WrappingButton(tr(" Add  to  List"), WrappingButton::Wrap::Upright, this);
    m_cmdAdd->setObjectName("cmdAdd");
    m_cmdAdd->setGeometry(twipsRect(120, 240, 255, 2655));
    // A button that is not auto-default does not become the default when it has the focus. Enter
    // therefore still reaches Return, the dialog's one default button.
    m_cmdAdd->setAutoDefault(false);
    connect(m_cmdAdd, &QPushButton::clicked, this, &LocationForm::addToListClicked);

    //: A tall, narrow button: its text is laid out one letter under another,
    //: blanks included.
    m_cmdLoad = new WrappingButton(tr("Load    L i s t"), WrappingButton::Wrap::Upright, this);
    m_cmdLoad->setObjectName("cmdLoad");
    m_cmdLoad->setGeometry(twipsRect(4440, 240, 255, 2610));
    m_cmdLoad->setAutoDefault(false);
    connect(m_cmdLoad, &QPushButton::clicked, this, &LocationForm::loadListClicked);
}

void LocationForm::buildCoordinateControls() {
    // The object name "Label1_0" is how fitLongTexts finds this label again to widen it.
    addLabel(tr("Longitude"), twipsRect(480, 2820, 975, 255), true)->setObjectName("Label1_0");
    m_longDeg = addFramedEdit(0, twipsRect(1920, 2670, 495, 420), {3, 10}, twipsToPixels(405),
                              "LongDeg", tr("Longitude degrees"));
    addLabel("°", twipsRect(2460, 2820, 120, 255), false)->setObjectName("Label1_3");
    m_longSec = addFramedEdit(1, twipsRect(2880, 2670, 495, 420), {2, 10}, twipsToPixels(405),
                              "LongSec", tr("Longitude minutes"));
    addLabel("'", twipsRect(3420, 2820, 120, 255), false)->setObjectName("Label1_5");
    m_longDir = addFramedEdit(2, twipsRect(3840, 2670, 495, 420), {2, 10}, twipsToPixels(405),
                              "LongDir", tr("Longitude direction"));

    addLabel(tr("Latitude"), twipsRect(480, 3240, 975, 255), true)->setObjectName("Label1_1");
    m_latDeg = addFramedEdit(3, twipsRect(1920, 3090, 495, 420), {2, 10}, twipsToPixels(405),
                             "LatDeg", tr("Latitude degrees"));
    addLabel("°", twipsRect(2460, 3210, 120, 255), false)->setObjectName("Label1_4");
    m_latSec = addFramedEdit(4, twipsRect(2880, 3090, 495, 420), {2, 10}, twipsToPixels(405),
                             "LatSec", tr("Latitude minutes"));
    addLabel("'", twipsRect(3420, 3210, 120, 255), false)->setObjectName("Label1_6");
    m_latDir = addFramedEdit(5, twipsRect(3840, 3090, 495, 420), {2, 10}, twipsToPixels(405),
                             "LatDir", tr("Latitude direction"));

    // Per-box rules. Longitude degrees take three digits (up to 180), the other number boxes two,
    // and each direction box one letter.
    const struct {
        QLineEdit* edit;
        int maxLength;
        KeyRule rule;
    } coordinates[] = {
        {m_longDeg, 3, KeyRule::Digits},   {m_longSec, 2, KeyRule::Digits},
        {m_longDir, 1, KeyRule::EastWest}, {m_latDeg, 2, KeyRule::Digits},
        {m_latSec, 2, KeyRule::Digits},    {m_latDir, 1, KeyRule::NorthSouth},
    };
    for (const auto& c : coordinates) {
        c.edit->setMaxLength(c.maxLength);
        c.edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The text is set before the key rule and the textChanged connection exist. The rule never
        // filters it, and it emits no coordinatesEdited.
        c.edit->setText("99");
        installKeyRule(c.edit, c.rule);
        connect(c.edit, &QLineEdit::textChanged, this, &LocationForm::coordinatesEdited);
    }
}

void LocationForm::buildZoneControls() {
    QLabel* zoneLabel = addLabel(tr("Time Zone"), twipsRect(720, 3660, 975, 255), true);
    zoneLabel->setObjectName("Label1_2");
    m_tzList = new QComboBox(this);
    m_tzList->setObjectName("TZList");
    m_tzList->setAccessibleName(tr("Time zone"));
    m_tzList->setGeometry(twipsRect(480, 3870, 3615, 315));
    m_tzList->setEditable(false);
    keepListSelectionOnCurrentEntry(m_tzList);
    // The handler fires on every change of the current index, including changes that code makes,
    // not only the user's picks.
    connect(m_tzList, &QComboBox::currentIndexChanged, this, &LocationForm::zonePicked);
    // Where a drop-down list reads its current entry as its accessible name,
    // screen readers name it from the label whose buddy it is.
    zoneLabel->setBuddy(m_tzList);

    // No signal is connected for this box. Its state is read through dstAutoCk().
    m_dstAutoCk = new QCheckBox(tr("Daylight Savings Auto Calulate"), this);
    m_dstAutoCk->setObjectName("DSTAutoCk");
    m_dstAutoCk->setGeometry(twipsRect(480, 4320, 3615, 255));

    m_dstCk = new QCheckBox(tr("Daylight Savings Time"), this);
    m_dstCk->setObjectName("DSTCk");
    m_dstCk->setGeometry(twipsRect(480, 4560, 2655, 255));
    connect(m_dstCk, &QCheckBox::toggled, this, &LocationForm::dstToggled);
}

void LocationForm::buildDateControls() {
    //: The label of the date box.
    addLabel(tr("Date"), twipsRect(480, 5070, 495, 255), true)->setObjectName("Label1_7");
    m_tbNow = addFramedEdit(6, twipsRect(1200, 4920, 1335, 420), {0, 8}, twipsToPixels(1275),
                            "tbNow", tr("Date"));
    // Twelve characters leave room for a four-digit year with separators.
    m_tbNow->setMaxLength(12);
    m_tbNow->setAlignment(Qt::AlignCenter);
    m_tbNow->setText("09/17/99");
    installKeyRule(m_tbNow, KeyRule::Date);
    // The dialog watches the box only for the focus-out in eventFilter. The key filter installed
    // just above still handles the typing.
    m_tbNow->installEventFilter(this);
    // Connected after the placeholder text is set, so that text emits no dateEdited.
    connect(m_tbNow, &QLineEdit::textChanged, this, &LocationForm::dateEdited);

    m_sunriseSunset =
        //: A placeholder, replaced by the day's times before the dialog shows.
        addLabel(tr("Sunrise: 4:14am Sunset: 6:55p"), twipsRect(2400, 5520, 2415, 255), false);
    m_sunriseSunset->setObjectName("SunriseSunset");
    m_sunriseSunset->setAlignment(Qt::AlignCenter);
}

void LocationForm::buildButtons() {
    m_cmdSave = new QPushButton(tr("Save for Default"), this);
    m_cmdSave->setObjectName("cmdSave");
    m_cmdSave->setGeometry(twipsRect(120, 5970, 1695, 330));
    // This family list lacks the MS Sans Serif entries of dialogFamilies, so the button starts at
    // Arial.
    setFontLater(m_cmdSave,
                 namedFont({"Arial", "Liberation Sans", "Arimo", "DejaVu Sans"}, 8.25, true));
    m_cmdSave->setAutoDefault(false);
    connect(m_cmdSave, &QPushButton::clicked, this, &LocationForm::saveForDefaultClicked);

    m_command3 = new QPushButton(tr("Cancel"), this);
    m_command3->setObjectName("Command3");
    m_command3->setGeometry(twipsRect(2040, 5970, 1170, 330));
    m_command3->setAutoDefault(false);
    connect(m_command3, &QPushButton::clicked, this, &LocationForm::onCommand3Click);

    //: The button that takes the place and closes the dialog.
    m_command1 = new QPushButton(tr("Return"), this);
    m_command1->setObjectName("Command1");
    m_command1->setGeometry(twipsRect(3600, 5970, 1170, 330));
    // As the default button, Return is clicked by Enter anywhere in the dialog.
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &LocationForm::onCommand1Click);
}

void LocationForm::setFontLater(QWidget* widget, const QFont& font) {
    m_pendingFonts.emplace_back(widget, font);
}

void LocationForm::applyFonts() {
    // std::exchange empties the queue, so a later showing applies nothing again. The QPointer
    // skips any widget deleted before the first showing.
    for (const auto& [widget, font] : std::exchange(m_pendingFonts, {})) {
        if (widget) widget->setFont(font);
    }
}

namespace {

// The width the widget's text lacks in the room it is drawn in; 0 when whole.
int missingWidth(QWidget* widget) {
    // Any widget other than a label or check box keeps an empty text and zero room, so its result
    // is 0.
    QString text;
    int room = 0;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        text = box->text();
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        // For a check box, the room is the style's text area beside the indicator, not the whole
        // box.
        room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    // The ampersands are taken out because they mark mnemonics and are not drawn.
    const int needed = widget->fontMetrics().horizontalAdvance(text.remove(u'&'));
    return std::max(0, needed - room);
}

// Widens widget by what its text lacks, up to the x coordinate limit on its
// right; centred text grows on both sides, on the left as far as the
// dialog's margin.
void widenUpTo(QWidget* widget, int limit, bool centred = false) {
    const int missing = missingWidth(widget);
    if (missing == 0) return;
    QRect geometry = widget->geometry();
    // QRect::right() is x + width - 1. A right edge already past limit gives a negative value,
    // which the clamp below turns into no growth.
    const int right = std::min(limit - geometry.right(), centred ? (missing + 1) / 2 : missing);
    geometry.setRight(geometry.right() + std::max(0, right));
    if (centred) {
        // The rest of it on the left, as far as the dialog's margin.
        const int left =
            std::min(missing - std::max(0, right), geometry.left() - twipsToPixels(120));
        geometry.setLeft(geometry.left() - std::max(0, left));
    }
    widget->setGeometry(geometry);
}

}  // namespace

void LocationForm::fitLongTexts() {
    const int dialogRight = width() - twipsToPixels(120);
    // The Longitude and Latitude labels stop 60 twips short of the edit frames at 1920 twips. The
    // date label stops 60 twips short of its frame at 1200. The other texts may reach the dialog's
    // right margin.
    const int beforeEdits = twipsToPixels(1920 - 60);
    widenUpTo(findChild<QLabel*>("Label1_0"), beforeEdits);
    widenUpTo(findChild<QLabel*>("Label1_1"), beforeEdits);
    widenUpTo(findChild<QLabel*>("Label1_2"), dialogRight);
    widenUpTo(findChild<QLabel*>("Label1_7"), twipsToPixels(1200 - 60));
    widenUpTo(m_dstAutoCk, dialogRight);
    widenUpTo(m_dstCk, dialogRight);
    widenUpTo(m_sunriseSunset, dialogRight, true);
    for (QPushButton* button : {m_cmdAdd, m_cmdLoad, m_cmdSave}) fitCaption(button);
}

void LocationForm::setVisible(bool visible) {
    if (visible) {
        // Fonts must come before fitting, because missingWidth measures with each widget's current
        // font metrics.
        applyFonts();
        fitLongTexts();
    }
    // Both steps run before the base class shows the dialog, so the first paint already has the
    // right fonts and widths. Every later showing fits again; a widget whose text is whole is left
    // as it is.
    QDialog::setVisible(visible);
}

void LocationForm::setTabOrder() {
    // The tab order is not the visual one. After the coordinates it goes to Return and Cancel,
    // then up to the zone, date and check boxes, and ends at Save, Load and Add.
    QWidget* order[] = {m_cityList->lineEdit(),
                        m_cityList->listWidget(),
                        m_longDeg,
                        m_longSec,
                        m_longDir,
                        m_latDeg,
                        m_latSec,
                        m_latDir,
                        m_command1,
                        m_command3,
                        m_tzList,
                        m_tbNow,
                        m_dstCk,
                        m_dstAutoCk,
                        m_cmdSave,
                        m_cmdLoad,
                        m_cmdAdd};
    // Each call links one pair, so every widget is linked to the next one in the array.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool LocationForm::eventFilter(QObject* watched, QEvent* event) {
    // The focus-out is only observed here. The event still goes on to the box.
    if (watched == m_tbNow && event->type() == QEvent::FocusOut) onTbNowLostFocus();
    return QDialog::eventFilter(watched, event);
}

void LocationForm::closeEvent(QCloseEvent* event) {
    // A window manager's close acts as Cancel: the dialog is only hidden.
    event->ignore();
    onCommand3Click();
}

void LocationForm::reject() {
    // Esc lands here. The override emits cancelClicked and hides the dialog in place of QDialog's
    // own reject.
    onCommand3Click();
}

void LocationForm::showDstRule(const QString& ruleName) {
    //: %1 is a time zone ("Europe/Amsterdam") or "the United States".
    describe(*m_dstAutoCk, tr("Follows the daylight-saving rule of %1").arg(ruleName));
}

void LocationForm::onTbNowLostFocus() {
    const QLocale locale;
    // The date is parsed in the default locale's short date format. Text that does not parse is
    // left exactly as typed.
    const QDate date = locale.toDate(m_tbNow->text(), QLocale::ShortFormat);
    if (date.isValid()) {
        const QString rewritten = locale.toString(date, QLocale::ShortFormat);
        // Rewriting the text emits textChanged, so dateEdited reaches listeners before dateLeft.
        if (rewritten != m_tbNow->text()) m_tbNow->setText(rewritten);
    }
    emit dateLeft();
}

void LocationForm::onCommand1Click() {
    // The signal goes out before hide(), so its handlers run while the dialog is still visible.
    emit returnClicked();
    hide();
}

void LocationForm::onCommand3Click() {
    // As with Return, handlers run before the dialog hides. Cancel, Esc and the window manager's
    // close all pass through here.
    emit cancelClicked();
    hide();
}

}  // namespace crepusk
