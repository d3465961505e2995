#include "dataobject.h"
#include "editioncontroller.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "quorvanemain.h"
#include "startup.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"

#include <QColor>
#include <QDirIterator>
#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QtTest>

// Loads every scene compiled into the program and fails on any error or warning.
class TestSceneLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSceneTypes();
        setGlobalsHandler(&m_globals);
        s_messages.clear();
        m_previousHandler = qInstallMessageHandler(&TestSceneLoad::collect);
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(m_previousHandler);
    }

    void scene_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(path)) << QStringLiteral("qrc") + path;
        }
    }
    void scene()
    {
        QFETCH(QString, url);
        QQmlEngine engine;
        QStringList warnings;
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings << error.toString();
        });
        // The context objects the scenes read.
        MainWindowQMLIntegrated controller;
        PreferencesHandler preferences;
        XAMyDayHandler myDay;
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("QtMyDayHandler"), &myDay);
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        context->setContextProperty(QStringLiteral("QtMainWindowHandler"), &controller);
        context->setContextProperty(QStringLiteral("QtWindowHandler"), &controller);
        context->setContextProperty(QStringLiteral("QtPreferencesHandler"), &preferences);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        // Start-up's window values, and the task view controller before it exists.
        context->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(nullptr));
        context->setContextProperty(QStringLiteral("__showOnStartup"), false);
        context->setContextProperty(QStringLiteral("__showAsVibrancy"), false);
        for (const char *name : {"__x", "__y", "__width", "__height"})
            context->setContextProperty(QString::fromLatin1(name), 600);
        // The task view container's start-up values.
        context->setContextProperty(QStringLiteral("qtShowOverlayOnStartup"), false);
        context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), 1);
        context->setContextProperty(QStringLiteral("qtProjectDockVisible"), true);
        context->setContextProperty(QStringLiteral("qtCalendarDockVisible"), true);
        // The values the task rows share, set by the controller in the rows' context,
        // and the quick-add window's kind of entry.
        context->setContextProperty(QStringLiteral("qtItemType"), QString());
        context->setContextProperty(QStringLiteral("qtCurrentProjectType"), QVariant(0));
        context->setContextProperty(QStringLiteral("qtLayoutExpanded"), false);
        context->setContextProperty(QStringLiteral("qtLayoutDisplayNotePreviewLines"), QVariant(0));
        context->setContextProperty(QStringLiteral("qtPlatformID"), QStringLiteral("WIN"));
        // The alert window's texts.
        context->setContextProperty(QStringLiteral("qtAlertTitle"), QString());
        context->setContextProperty(QStringLiteral("qtAlertMessage"), QString());
        context->setContextProperty(QStringLiteral("qtAlertAsksAnswer"), false);
        // What a pop-over window puts into its form, and a wheel cell's model role.
        context->setContextProperty(QStringLiteral("qtWindowGotFocus"), QVariant(0));
        context->setContextProperty(QStringLiteral("qtPickerDirection"), 2);
        context->setContextProperty(QStringLiteral("qtPickerShowHandle"), false);
        for (const char *name : {"qtPrioritySelection", "qtAIDSelection"})
            context->setContextProperty(QString::fromLatin1(name), -1);
        context->setContextProperty(QStringLiteral("qtProtectionLevel"), QVariant(0));
        context->setContextProperty(QStringLiteral("qtInputDTSRepeat"), QString());
        context->setContextProperty(QStringLiteral("qtScopeModel"), QStringList());
        context->setContextProperty(QStringLiteral("label"), QString());
        // The Google Tasks sign-in window's own.
        for (const char *name : {"qtBaseEmail", "qtBaseLoginMessage"})
            context->setContextProperty(QString::fromLatin1(name), QString());
        // The date, context, quick-add and attachment preview windows' own.
        for (const char *name : {"qtSqlDTS1", "qtSqlDTS2", "qtSqlDTS3", "qtInputContext", "qtInputContextType",
                                 "qtInputTitle", "qtItemTitle", "qtItemDTSHR", "qtItemContextHR", "qtInputURL"})
            context->setContextProperty(QString::fromLatin1(name), QString());
        context->setContextProperty(QStringLiteral("qtItemReadOnly"), false);
        context->setContextProperty(QStringLiteral("attachmentModel"), QVariant::fromValue(QList<QObject *>()));
        // Placed later by the task view controller and the context picker.
        context->setContextProperty(QStringLiteral("QtHandler"), static_cast<QObject *>(nullptr));
        context->setContextProperty(QStringLiteral("contextModel"), static_cast<QObject *>(nullptr));
        // Set by the older share and invitations windows.
        for (const char *name : {"memberModel", "invitationModel"})
            context->setContextProperty(QString::fromLatin1(name), static_cast<QObject *>(nullptr));
        context->setContextProperty(QStringLiteral("qtSupportPageAddress"), QString());
        // The collection details window's outside pages.
        for (const char *name : {"qtMapSearchAddress", "qtManageSharedProjectsAddress"})
            context->setContextProperty(QString::fromLatin1(name), QString());
        for (const char *name : {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
            context->setContextProperty(QString::fromLatin1(name), static_cast<QObject *>(nullptr));
        // What the library grid's cell loader hands the row it loads, and the
        // container's names the library rows read.
        for (const char *name : {"uid", "name", "subtitle", "itemUID", "itemLabel", "itemIconPath",
                                 "itemIconPathSelected", "itemType", "sharedProjectOwner", "sharedProjectPublishedByMe",
                                 "joinedProjectMemberType", "currentSelectionUID", "hidpi", "sectionHeaderLeftInset",
                                 "sectionHeaderBottomInset"})
            context->setContextProperty(QString::fromLatin1(name), QString());
        // The roles the share and invitations lists hand their rows, and the
        // edition's settings menu its entries.
        for (const char *name : {"email", "status", "membertype", "invitedby", "aisyncmembers_uid", "targetdbname",
                                 "actionid"})
            context->setContextProperty(QString::fromLatin1(name), QString());
        // "hue": the colour sheet's row role.
        for (const char *name : {"level", "hue", "itemCount", "colorMarker", "trafficLight", "activity", "modelType",
                                 "uiStyle", "fontStyle", "fontRenderType", "subtitleFontPixelSize",
                                 "activeHeaderHeight", "sectionHeaderFontRenderType"})
            context->setContextProperty(QString::fromLatin1(name), QVariant(0));
        for (const char *name : {"hasChildren", "isOpened", "itemIsSelected", "itemIsEditable", "multiLine",
                                 "showDropAsSubtaskIndicator", "showDropAsTopleveltaskIndicator", "showDragOverMarker",
                                 "showEditIndicator", "showMoveIndicator", "acceptDrop"})
            context->setContextProperty(QString::fromLatin1(name), QVariant(false));
        context->setContextProperty(QStringLiteral("pixelScaleFactor"), 1.0);
        for (const char *name : {"selectionBackgroundColor", "backgroundColor", "fontColor", "fontStyleColor",
                                 "selectionFontColor"})
            context->setContextProperty(QString::fromLatin1(name), QColor(Qt::transparent));
        for (const char *name : {"itemFont", "itemSubtitleFont", "itemCounterFont", "itemBadgeFont", "sectionHeaderFont"})
            context->setContextProperty(QString::fromLatin1(name), QFont());
        // What the calendar grid's cell loader hands its day headings and entries.
        context->setContextProperty(QStringLiteral("calendarSelectionModel"), static_cast<QObject *>(nullptr));
        for (const char *name : {"itemDay", "itemMonth", "itemWeekday", "realColorMarker", "divisionLineColor"})
            context->setContextProperty(QString::fromLatin1(name), QString());
        for (const char *name : {"fontPixelSize", "sectionHeaderFontSize", "sectionHeaderTagFontSize"})
            context->setContextProperty(QString::fromLatin1(name), QVariant(0));
        for (const char *name : {"desktopStyle", "showHeaderTopDivisionLine", "showHeaderBottomDivisionLine"})
            context->setContextProperty(QString::fromLatin1(name), QVariant(false));
        // The inspector's style names its in-place pickers read.
        for (const char *name : {"markerActiveColor", "markerTextColor", "activatedTextColor"})
            context->setContextProperty(QString::fromLatin1(name), QColor(Qt::black));
        context->setContextProperty(QStringLiteral("labelFont"), QFont());
        // What the attachment grid hands each tile: its row, its attachment
        // and the grid itself.
        DataObject attachment;
        QQmlPropertyMap attachmentGrid;
        attachmentGrid.insert(QStringLiteral("currentIndex"), -1);
        context->setContextProperty(QStringLiteral("index"), 0);
        context->setContextProperty(QStringLiteral("modelData"), &attachment);
        context->setContextProperty(QStringLiteral("attachmentGrid"), &attachmentGrid);
        // The control a style of Qt Quick Controls 1 is made for: none, but a
        // button for a button style, whose base reads the button's menu.
        context->setContextProperty(QStringLiteral("__control"), static_cast<QObject *>(nullptr));
        QQmlComponent buttonComponent(&engine);
        std::unique_ptr<QObject> button;
        if (url.endsWith(QLatin1String("ButtonStyle.qml"))) {
            buttonComponent.setData("import QtQuick.Controls 1.4\nButton {}\n", QUrl());
            button.reset(buttonComponent.create());
            QVERIFY2(button, qPrintable(buttonComponent.errorString()));
            context->setContextProperty(QStringLiteral("__control"), button.get());
        }

        // The edition's scenes have a controller of their own, and its task
        // nodes the values they share.
        EditionController edition;
        if (url.startsWith(QLatin1String("qrc:/Zan/"))) {
            context->setContextProperty(QStringLiteral("QtHandler"), &edition);
            EditionTaskNodes::shareValues(context, 1.0);
        }

        s_messages.clear();
        QQmlComponent component(&engine, QUrl(url));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCoreApplication::processEvents();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QVERIFY2(s_messages.isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages << message;
    }

    static QStringList s_messages;
    XAGlobalsHandler m_globals;
    QtMessageHandler m_previousHandler = nullptr;
};

QStringList TestSceneLoad::s_messages;

QUORVANE_TEST_MAIN(TestSceneLoad)
#include "tst_sceneload.moc"
