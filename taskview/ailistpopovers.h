#pragma once

#include "aipickerpopover.h"

#include <QFont>
#include <QStringList>

// The pop-overs that offer a plain list of texts and report the one the
// user clicked: scopes, sort orders, font families and font sizes. Each
// publishes its list to its form as qtScopeModel, takes the clicked row's
// index back, ignores an index outside its list and hides after a choice.
// Nothing in the program opens them: the scope bar and the note editor's
// own lists do these jobs in the main window.
class AIListPickerPopOver : public AIPickerPopOver
{
    Q_OBJECT

public:
    QStringList entries() const { return _entries; }
    // The list the form shows, at once.
    void setEntries(const QStringList &entries);

    Q_INVOKABLE QFont lightFont(int pixelSize) const;

protected:
    AIListPickerPopOver(const QSize &contentSize, QObject *globalsHandler, QWindow *parent);
    // Loads the form; called by each window's own constructor, once the
    // window is what the form calls: its slots are the window class's.
    void createListForm(const QString &formFileName);

    void initPropertiesForQML() override;
    QSize contentSizeForPopOver() const override;
    // The window takes the keyboard when it shows, so that it hears when
    // the user turns to another window.
    void showEvent(QShowEvent *event) override;

    // Whether a clicked row's index names an entry; traces the choice.
    bool isEntryIndex(int index, const char *choice) const;

private:
    void activationChanged();

    QStringList _entries;
    QSize _contentSize;
    bool _hadFocusSinceShown = false;
};

// The scopes of the task view, as the caller gives them.
class AIScopeInspector : public AIListPickerPopOver
{
    Q_OBJECT

public:
    explicit AIScopeInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

public slots:
    void scopeSelected(int index);

signals:
    void scopeSelectionChanged(int index);
};

// The sort orders, as the caller gives them; the current one shows marked.
class AISortOrderInspector : public AIListPickerPopOver
{
    Q_OBJECT

public:
    explicit AISortOrderInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);
    // Marks the row of the current sort order.
    void setSelectedSortOrder(int index);

public slots:
    void sortOrderSelected(int index);

signals:
    void sortOrderSelectionChanged(int index);
};

// The installed font families.
class AIFontPickerInspector : public AIListPickerPopOver
{
    Q_OBJECT

public:
    explicit AIFontPickerInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

public slots:
    void itemSelected(int index);

signals:
    void fontFamilySelectionChanged(const QString &family);
};

// "Default" and the note editor's text sizes.
class AIFontSizePickerInspector : public AIListPickerPopOver
{
    Q_OBJECT

public:
    explicit AIFontSizePickerInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

public slots:
    void itemSelected(int index);

signals:
    void fontSizeSelectionChanged(const QString &size);
};
