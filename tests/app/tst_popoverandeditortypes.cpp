/*
 * Checks that a QML engine can create the pop-over item and the text editor handler through their
 * module imports, and that the item signals its direction only on a change. The scene types are
 * registered once before the tests, since the QML source can resolve its imports only after that.
 * The second test creates the item directly in C++ and needs no engine.
 */
#include "testenvironment.h"
#include "taskviewscenetypes.h"
#include "xapopoveritem.h"
#include "xatexteditorhandler.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestPopOverAndEditorTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerNotesSceneTypes();
        registerTaskViewSceneTypes();
    }

    void typesLoadUnderTheirModules()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.7\n"
                          "import com.zanderwick.XAPopOverItem 1.0\n"
                          "import com.zanderwick.XATextEditorHandler 1.0\n"
                          "Item {\n"
                          "    property alias bubble: bubble_\n"
                          "    property var handler: XATextEditorHandler {}\n"
                          "    XAPopOverItem { id: bubble_; objectName: \"bubble_\"; direction: 1; showHandle: true }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/test/TypeCheck.qml")));
        // Declared after the engine and the component, so the created objects are destroyed before
        // them.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *bubble = root->findChild<XAPopOverItem *>(QStringLiteral("bubble_"));
        QVERIFY(bubble);
        QCOMPARE(bubble->direction(), 1);
        QVERIFY(bubble->showHandle());
        QCOMPARE(bubble->color(), QColor(255, 255, 255, 240));
        QVERIFY(qobject_cast<XATextEditorHandler *>(root->property("handler").value<QObject *>()));
    }

    void directionChangeIsAnnouncedOnce()
    {
        XAPopOverItem item;
        QSignalSpy changed(&item, &XAPopOverItem::directionChanged);
        // 3 has to be the direction of a new item already, so setting it emits nothing; then 2
        // emits once and its repeat adds nothing.
        item.setDirection(3);
        QCOMPARE(changed.count(), 0);
        item.setDirection(2);
        item.setDirection(2);
        QCOMPARE(changed.count(), 1);
    }
};

QUORVANE_TEST_MAIN(TestPopOverAndEditorTypes)
#include "tst_popoverandeditortypes.moc"
