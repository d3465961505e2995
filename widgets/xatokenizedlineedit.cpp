/*
 * A line edit that turns chosen completions into context tokens, painted in front of the text
 * still being typed. Typed keys filter the completer; a chosen row goes through addTokenFromModel
 * to addToken, which clears the text. layoutTokens keeps _tokenRects parallel to _tokens, and
 * painting indexes both together, so a change to _tokens must be followed by it. The picker
 * buttons share one pop-over: closeAllPickerRequested notes what was open before a button's slot
 * reaches initPicker.
 */
#include "xatokenizedlineedit.h"

#include "aicontextinspector.h"
#include "contextmodel.h"
#include "widgetslogging.h"
#include "xaactionbarbutton.h"
#include "xahelper.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {
// Gaps around the tokens and the picker buttons, in pixels.
constexpr int TokenGap = 4;
constexpr int PickerButtonWidth = 13;
// One less than the button width, so neighbouring buttons overlap by a pixel.
constexpr int PickerButtonStep = 12;
// The rightmost button's left edge, from the field's right edge.
constexpr int LastPickerButtonOffset = 14;
constexpr int CursorInset = 3;

// Indexed by picker type, like PickerSlots below: the two tables must keep the same order, and a
// new type needs an entry in both.
const char *const LinkTypes[XATokenizedLineEdit::PickerTypeCount] = {"", "R", "A", "C", "I"};

using PickerSlot = void (XATokenizedLineEdit::*)();
const PickerSlot PickerSlots[XATokenizedLineEdit::PickerTypeCount] = {
    &XATokenizedLineEdit::initPickerForContext, &XATokenizedLineEdit::initPickerForRaciR,
    &XATokenizedLineEdit::initPickerForRaciA,   &XATokenizedLineEdit::initPickerForRaciC,
    &XATokenizedLineEdit::initPickerForRaciI,
};
} // namespace

XATokenizedLineEdit::XATokenizedLineEdit(ContextModel *contextModel, AIContextInspector *contextPopOver,
                                         QWidget *parent)
    : QLineEdit(parent)
    , _contextModel(contextModel)
    , _contextPopOver(contextPopOver)
    , _completer(new QCompleter(contextModel, this))
    , _blinkTimer(new QTimer(this))
{
    _completer->setCompletionColumn(ContextModel::TagColumn);
    _completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Not QLineEdit::setCompleter: that one would replace the text by the
    // completion instead of turning it into a token.
    _completer->setWidget(this);
    connect(_completer, qOverload<const QString &>(&QCompleter::activated), this,
            qOverload<const QString &>(&XATokenizedLineEdit::insertCompletion));

    // The flash time is a full on and off period, so the cursor toggles every half of it.
    _blinkTimer->setInterval(qMax(1, QApplication::cursorFlashTime() / 2));
    connect(_blinkTimer, &QTimer::timeout, this, &XATokenizedLineEdit::cursorBlink);

    for (int type = 0; type < PickerTypeCount; ++type) {
        auto *button = new XAActionBarButton(this);
        button->setPicker(contextPopOver);
        // Hidden until layoutTokens runs with an item set.
        button->hide();
        // The button reports closeAllPickers before triggered, so the open
        // pop-over is recorded before the button's own slot decides.
        connect(button, &XAActionBarButton::closeAllPickers, this, &XATokenizedLineEdit::closeAllPickerRequested);
        connect(button, qOverload<>(&XAActionBarButton::triggered), this, PickerSlots[type]);
        _pickerButtons[type] = button;
    }
    if (contextPopOver)
        connect(contextPopOver, &AIContextInspector::itemCountForContextUIDChanged, this,
                &XATokenizedLineEdit::setItemCountForContextUIDChanged);
}

XATokenizedLineEdit::~XATokenizedLineEdit() = default;

// The type indexes the table unchecked, so PickerTypeCount must not be passed.
QString XATokenizedLineEdit::linkTypeOf(PickerType type)
{
    return QString::fromLatin1(LinkTypes[type]);
}

// Known by its uid: the list may be read again while the field is shown.
void XATokenizedLineEdit::setItem(const QModelIndex &, const QString &uid)
{
    _itemUID = uid;
    layoutTokens();
    update();
}

// Stays true for up to one tick after the focus is lost, because cursorBlink is what stops the
// timer.
bool XATokenizedLineEdit::isCursorBlinking() const
{
    return _blinkTimer->isActive();
}

void XATokenizedLineEdit::setItemCountForContextUIDChanged(const QString &contextUID)
{
    emit itemCountForContextUIDChanged(contextUID);
}

// The string carries no uid, so the context is read from the completion list's current row. When a
// token is made, addToken clears the text inserted here.
void XATokenizedLineEdit::insertCompletion(const QString &completion)
{
    insert(completion);
    addTokenFromModel(_completer->popup()->currentIndex());
}

void XATokenizedLineEdit::insertCompletion(const QModelIndex &index)
{
    addTokenFromModel(index);
}

void XATokenizedLineEdit::addTokenFromModel(const QModelIndex &index)
{
    const QString uid = index.data(ContextModel::UidRole).toString();
    // No completion was current: there is no context to make a token of.
    if (uid.isEmpty()) {
        qCDebug(lcWidgets) << "tokenized edit: no context at the completion";
        return;
    }
    qCDebug(lcWidgets) << "tokenized edit: token for context" << uid;
    addToken(uid);
}

// Appends a token with an empty link type, a plain context. The name is looked up once and stored,
// and is empty without a model. A uid already present gets a second token.
void XATokenizedLineEdit::addToken(const QString &uid)
{
    const QString name = _contextModel ? _contextModel->contextNameForUID(uid) : QString();
    _tokens.append(Token {uid, QString(), name});
    // Clearing the text here does not start a completion, since that is done from keyPressEvent
    // alone.
    setText(QString());
    layoutTokens();
    repaint();
    emit newTokenCreated();
}

// Places the tokens from left to right and the buttons from the right edge. Call it after a change
// of tokens, item or size.
void XATokenizedLineEdit::layoutTokens()
{
    const QRect r = rect();
    _tokenRects.clear();
    qreal x = r.left() + TokenGap;
    for (const Token &token : qAsConst(_tokens)) {
        const int left = int(x);
        // The space left up to the right edge, handed to the helper that measures the token.
        const QRect room(left, r.top(), r.right() - left, r.height());
        const int width = XAHelper::contextTokenSize(font(), room, token.linkType, token.name, 1).width();
        _tokenRects.append(QRect(left, r.top(), width, r.height()));
        x += width + TokenGap;
    }
    // The pickers work on an item, so without a uid the buttons are hidden and the text may use
    // their space.
    const bool showButtons = !_itemUID.isEmpty();
    for (int type = 0; type < PickerTypeCount; ++type) {
        XAActionBarButton *button = _pickerButtons.at(type);
        if (showButtons) {
            // In a field 200 pixels wide the last button starts at 200 - 14 = 186, the one before
            // it at 174, and the first of the five at 138.
            const int fromRight = LastPickerButtonOffset + (RaciI - type) * PickerButtonStep;
            button->setGeometry(r.width() - fromRight, 0, PickerButtonWidth, r.height());
        }
        button->setVisible(showButtons);
    }
}

void XATokenizedLineEdit::cursorBlink()
{
    const bool focused = hasFocus();
    // Without focus this turns the cursor off, and the repaint removes it before the timer stops.
    _cursorShown = focused && !_cursorShown;
    repaint();
    if (!focused)
        _blinkTimer->stop();
}

// Must look at the pop-over before hiding it, as afterwards no type would count as open. The
// entries stay until the next request, and initPicker reads them to make a second click on the
// same button close the picker.
void XATokenizedLineEdit::closeAllPickerRequested()
{
    const bool open = _contextPopOver && _contextPopOver->isVisible();
    for (int type = 0; type < PickerTypeCount; ++type)
        _pickerWasOpen[type] = open && _contextPopOver->contextType() == linkTypeOf(PickerType(type));
    // Through the typed pointer: the typing pop-over's hide also ends its keyboard grab.
    if (_contextPopOver)
        _contextPopOver->hide();
    emit closeAllPickers();
}

void XATokenizedLineEdit::closePicker()
{
    if (_contextPopOver)
        _contextPopOver->hide();
}

void XATokenizedLineEdit::initPickerForContext()
{
    initPicker(PlainContexts);
}

void XATokenizedLineEdit::initPickerForRaciR()
{
    initPicker(RaciR);
}

void XATokenizedLineEdit::initPickerForRaciA()
{
    initPicker(RaciA);
}

void XATokenizedLineEdit::initPickerForRaciC()
{
    initPicker(RaciC);
}

void XATokenizedLineEdit::initPickerForRaciI()
{
    initPicker(RaciI);
}

void XATokenizedLineEdit::initPicker(PickerType type)
{
    // Emitted even when the click just closes the picker or there is no pop-over.
    emit pickerTriggered(_contextPopOver);
    // It was open for this type when all pickers closed: the click only closed it.
    if (_pickerWasOpen[type] || !_contextPopOver)
        return;
    // The item goes by uid, with an invalid index. Item and link type are set before the pop-over
    // is shown.
    _contextPopOver->setSelectedTaskForContextType(QModelIndex(), _itemUID, linkTypeOf(type));
    _pickerButtons.at(type)->showPicker();
    // The button shows it as a plain pop-over; shown again through its own
    // type it takes the keyboard for its filter field.
    _contextPopOver->show();
}

void XATokenizedLineEdit::completeTypedText(const QString &text)
{
    // An empty prefix would match all contexts, so the list is hidden instead.
    if (text.isEmpty()) {
        _completer->popup()->hide();
        return;
    }
    _completer->setCompletionPrefix(text);
    _completer->complete();
}

int XATokenizedLineEdit::textLeft() const
{
    // right() is the last pixel inside the token, hence the 1: a token at 4 with width 50 ends at
    // 53, and the text starts at 58, just where a further token would.
    return _tokenRects.isEmpty() ? rect().left() + TokenGap : _tokenRects.constLast().right() + 1 + TokenGap;
}

// Draws the whole field without QLineEdit's own painting, because the text has to start after the
// tokens.
void XATokenizedLineEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    for (int i = 0; i < _tokens.size(); ++i)
        XAHelper::paintContextToken(&painter, font(), _tokenRects.at(i), _tokens.at(i).linkType,
                                    _tokens.at(i).name, false, false, 1);

    const QRect r = rect();
    // Stops short of the first button: 200 - 14 - 48 - 4 = 134 in a field 200 pixels wide.
    const int right = _itemUID.isEmpty() ? r.right() - TokenGap
                                         : r.width() - LastPickerButtonOffset - RaciI * PickerButtonStep - TokenGap;
    // Tokens may take up all the room; the width then becomes 0 rather than negative.
    const QRect textRect(textLeft(), r.top(), qMax(0, right - textLeft()), r.height());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus() && _cursorShown) {
        // The width of the characters before the cursor gives its place in the text.
        const int x = textRect.left() + fontMetrics().horizontalAdvance(text().left(cursorPosition()));
        painter.drawLine(x, r.top() + CursorInset, x, r.bottom() - CursorInset);
    }

    // The buttons draw nothing themselves: a role letter, or a dot for plain contexts.
    for (int type = 0; type < PickerTypeCount; ++type) {
        const XAActionBarButton *button = _pickerButtons.at(type);
        if (!button->isVisible())
            continue;
        if (type == PlainContexts) {
            painter.setBrush(palette().color(QPalette::Text));
            painter.drawEllipse(QRectF(button->geometry()).center(), 2.5, 2.5);
        } else {
            painter.drawText(button->geometry(), Qt::AlignCenter, linkTypeOf(PickerType(type)));
        }
    }
}

void XATokenizedLineEdit::keyPressEvent(QKeyEvent *event)
{
    // While the completion list shows, these keys are the list's.
    if (_completer->popup()->isVisible()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // QCompleter passes the list's keys to this widget first; ignoring them lets it go on
            // to accept or close the list.
            event->ignore();
            return;
        default:
            break;
        }
    }
    // With no text left to delete, Backspace takes away the last token.
    if (event->key() == Qt::Key_Backspace && text().isEmpty() && !_tokens.isEmpty()) {
        _tokens.removeLast();
        layoutTokens();
        update();
        return;
    }
    // Typed keys only: a completion's own insert must not filter the list
    // again before its token is taken.
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    // Cursor movements and other keys that leave the text as it was do not open the list.
    if (text() != before)
        completeTypedText(text());
}

void XATokenizedLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    layoutTokens();
}

void XATokenizedLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Shows the cursor at once instead of after the first half period.
    _cursorShown = true;
    _blinkTimer->start();
    update();
}
