/*
 * Builds the message dialog once in the constructor, with placeholder texts, and lets the setters
 * fill it in before it is shown. The confirm and cancel buttons end it through QDialog's accept
 * and reject, the info button through done with a third result. Width and height are both fixed,
 * so a change of the informative text has to run fitHeight, which measures the wrapped text and
 * sets the height anew.
 */
#include "xamessagebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int IconSide = 72;
constexpr int DialogWidth = 456;
// The width the text is measured at. It has to follow DialogWidth, the icon and the spacings of
// the content row, or the measured line count no longer fits the label.
constexpr int TextWidth = 330;
constexpr int HeightAroundText = 100;
constexpr int MinimumHeight = 148;
// Heavier than QFont::Black; Qt 5 takes weights up to 99.
constexpr int TitleWeight = 99;
constexpr int GrowFactor = 100;

// The label starts without a parent; the dialog takes ownership once its layout holds the label.
// With margin and indent at zero, the layout spacings alone place the text.
QLabel *plainLabel(const QString &text, int pointSize, int weight)
{
    auto *label = new QLabel(text);
    label->setFont(QFont(QStringLiteral("Open Sans"), pointSize, weight));
    label->setMargin(0);
    label->setIndent(0);
    return label;
}
} // namespace

XAMessageBox::XAMessageBox(QWidget *parent)
    : QDialog(parent)
    , _iconLabel(new QLabel)
    , _titleLabel(plainLabel(QStringLiteral("Title"), 10, TitleWeight))
    , _informativeLabel(plainLabel(QStringLiteral("Informative Text"), 9, QFont::Normal))
    , _confirmButton(new QPushButton(QStringLiteral("B1")))
    , _infoButton(new QPushButton(QStringLiteral("B2")))
    , _cancelButton(new QPushButton(QStringLiteral("B3")))
{
    _iconLabel->setPixmap(QPixmap(QStringLiteral(":/IC/icons/DialogIcon72px.png")));
    _iconLabel->setFixedSize(IconSide, IconSide);
    _informativeLabel->setWordWrap(true);
    _informativeLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    _informativeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(_confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(_infoButton, &QPushButton::clicked, this, &XAMessageBox::infoButtonClicked);
    connect(_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // An explicit hide outlasts the showing of the dialog, so these two stay away until their text
    // setter calls show().
    _infoButton->hide();
    _cancelButton->hide();

    auto *leftColumn = new QVBoxLayout;
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addSpacing(16);
    leftColumn->addWidget(_iconLabel);
    // Takes the spare height below the icon, which keeps it at the top beside a long text.
    leftColumn->addStretch(GrowFactor);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addSpacing(20);
    rightColumn->addWidget(_titleLabel);
    rightColumn->addWidget(_informativeLabel, GrowFactor);
    auto *contentRow = new QHBoxLayout;
    contentRow->setContentsMargins(0, 0, 0, 0);
    contentRow->addSpacing(22);
    contentRow->addLayout(leftColumn);
    contentRow->addSpacing(10);
    contentRow->addLayout(rightColumn, GrowFactor);
    contentRow->addSpacing(20);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(22);
    buttonRow->addWidget(_infoButton);
    // The stretch parts the row: info stands at the left edge, cancel and confirm at the right.
    buttonRow->addStretch(GrowFactor);
    buttonRow->addWidget(_cancelButton);
    buttonRow->addWidget(_confirmButton);
    buttonRow->addSpacing(20);
    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addLayout(contentRow);
    dialogLayout->addLayout(buttonRow);
    dialogLayout->addSpacing(12);
    // Every button is a Tab stop in the order they stand and Return presses
    // the focused one; the confirm button has the keyboard first.
    for (QPushButton *button : {_infoButton, _cancelButton, _confirmButton})
        button->setAutoDefault(true);
    _confirmButton->setDefault(true);

    setWindowModality(Qt::WindowModal);
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog {background: white;}"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setFixedWidth(DialogWidth);
    // Gives the box a valid height even if setInformativeText is never called.
    fitHeight();
}

// No new height is needed: the title does not wrap, so its text adds no lines.
void XAMessageBox::setText(const QString &text)
{
    _titleLabel->setText(text);
}

void XAMessageBox::setInformativeText(const QString &text)
{
    _informativeLabel->setText(text);
    _informativeLabel->adjustSize();
    fitHeight();
}

void XAMessageBox::fitHeight()
{
    // The label's own size hint assumes a width of its choosing: a long text
    // would get fewer lines than it needs at the width it has.
    const int textHeight = _informativeLabel->heightForWidth(TextWidth);
    // Keeps the layout from squeezing the text. Word wrap must already be on when the height is
    // measured. A text 40 high needs 140, so the minimum of 148 applies; one 90 high gives 190.
    _informativeLabel->setMinimumHeight(textHeight);
    setFixedHeight(qMax(textHeight + HeightAroundText, MinimumHeight));
}

void XAMessageBox::setConfirmButtonText(const QString &text)
{
    _confirmButton->setText(text);
    _confirmButton->show();
}

void XAMessageBox::setInfoButtonText(const QString &text)
{
    _infoButton->setText(text);
    _infoButton->show();
}

void XAMessageBox::setCancelButtonText(const QString &text)
{
    _cancelButton->setText(text);
    _cancelButton->show();
}

void XAMessageBox::infoButtonClicked()
{
    // The value 2 keeps this answer apart from accept (1) and reject (0) for the caller of exec().
    done(InfoChosen);
}
