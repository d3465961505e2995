#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// Preferences page "Style": the library's colour style and font size, the
// task list's font style set and, for the manual set, the font of each task
// level; the font of task notes.
class StylePage : public QWidget
{
    Q_OBJECT

public:
    explicit StylePage(QWidget *parent = nullptr);

    // What a chosen font is stored as: size held to 6..24, bold from
    // demi-bold on, italic for any slanted style.
    struct FontChoice
    {
        QString family;
        int weight;
        bool bold;
        bool italic;
        int size;
    };
    static FontChoice fontChoice(const QFont &font);

    void verifyFontSelection();

signals:
    void displaySettingsChanged();
    void reviewSettingsChanged();

private:
    enum FontRow { SectionHeader, TopLevel, TaskGroup, SingleTask, MapTitle, Notes, FontRowCount };
    void selectFont(FontRow row);

    QComboBox *_taskStyleSet = nullptr;
    QLabel *_preview[FontRowCount] = {};
    QPushButton *_select[FontRowCount] = {};
};
