#pragma once

#include <QLineEdit>
#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>

class AIContextInspector;
class AIPickerPopOver;
class ContextModel;
class QCompleter;
class QTimer;
class XAActionBarButton;

// A one-line field in which contexts are entered as tokens: a completion
// taken from the context names becomes a token and clears the typed text.
// Five buttons at the right end open the context pop-over for the field's
// task, for plain contexts and for each People role.
class XATokenizedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    struct Token
    {
        QString uid;
        // Empty for tokens made by completion.
        QString linkType;
        QString name;
    };

    // The link types of the picker buttons, in their order from left to right.
    enum PickerType { PlainContexts, RaciR, RaciA, RaciC, RaciI, PickerTypeCount };

    XATokenizedLineEdit(ContextModel *contextModel, AIContextInspector *contextPopOver, QWidget *parent = nullptr);
    ~XATokenizedLineEdit() override;

    static QString linkTypeOf(PickerType type);

    // The task whose contexts the field shows; without a uid the picker
    // buttons are hidden.
    void setItem(const QModelIndex &index, const QString &uid);
    QString itemUID() const { return _itemUID; }

    QVector<Token> tokens() const { return _tokens; }
    QVector<QRect> tokenRects() const { return _tokenRects; }
    XAActionBarButton *pickerButton(PickerType type) const { return _pickerButtons.at(type); }
    QCompleter *tokenCompleter() const { return _completer; }
    bool cursorShown() const { return _cursorShown; }
    bool isCursorBlinking() const;

    void addTokenFromModel(const QModelIndex &index);
    void addToken(const QString &uid);
    void layoutTokens();

signals:
    void newTokenCreated();
    void itemCountForContextUIDChanged(const QString &contextUID);
    void closeAllPickers();
    void pickerTriggered(AIPickerPopOver *picker);

public slots:
    void insertCompletion(const QString &completion);
    void insertCompletion(const QModelIndex &index);
    void cursorBlink();
    void initPickerForContext();
    void initPickerForRaciR();
    void initPickerForRaciA();
    void initPickerForRaciC();
    void initPickerForRaciI();
    void closeAllPickerRequested();
    void closePicker();

private slots:
    void setItemCountForContextUIDChanged(const QString &contextUID);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void initPicker(PickerType type);
    void completeTypedText(const QString &text);
    // Where the typed text starts: after the last token.
    int textLeft() const;

    QPointer<ContextModel> _contextModel;
    QPointer<AIContextInspector> _contextPopOver;
    QCompleter *_completer = nullptr;
    QTimer *_blinkTimer = nullptr;
    bool _cursorShown = false;
    QString _itemUID;
    QVector<Token> _tokens;
    QVector<QRect> _tokenRects;
    std::array<XAActionBarButton *, PickerTypeCount> _pickerButtons {};
    std::array<bool, PickerTypeCount> _pickerWasOpen {};
};
