/*
 * Builds a small QML scene in memory to check that the data types can be imported and created by a
 * QML engine. The types are registered once for the process before the engine compiles the scene.
 * Bindings on the root item then copy values out of the nested objects, so the test reads
 * everything through the root's properties.
 */
#include "calendarbarlist.h"
#include "scenetypes.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>

class TestSceneTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sceneImportsTheRegisteredTypes();
};

void TestSceneTypes::initTestCase()
{
    registerDataSceneTypes();
}

void TestSceneTypes::sceneImportsTheRegisteredTypes()
{
    QQmlEngine engine;
    QList<QQmlError> warnings;
    // Connected before create(), because bindings first run there; a binding that fails only warns
    // and still leaves a root object.
    connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError> &list) { warnings << list; });

    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
import com.zanderwick.CalendarBarList 1.0
import com.zanderwick.CalendarBarObject 1.0
import com.zanderwick.DataObject 1.0
import com.zanderwick.LocaleHelper 1.0

Item {
    id: root

    property string today: helper.pickerDateByDaysFromNow(0)
    property int barCount: bars.list.length
    property string firstAction: bars.list[0].action
    property string attachmentName: attachment.name

    LocaleHelper {
        id: helper
    }

    CalendarBarList {
        id: bars
    }

    CalendarBarObject {
        id: single

        title: "Week"
    }

    DataObject {
        id: attachment

        name: "Picture"
    }
}
)",
                      QUrl(QStringLiteral("qrc:/tst_scenetypes.qml")));
    // Null when the text does not compile, for example on an unknown import.
    QScopedPointer<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    QCOMPARE(root->property("today").toString(), QStringLiteral("Today"));
    QCOMPARE(root->property("barCount").toInt(), 13);
    QCOMPARE(root->property("firstAction").toString(), QStringLiteral("SOMEDAY"));
    QCOMPARE(root->property("attachmentName").toString(), QStringLiteral("Picture"));
}

QUORVANE_TEST_MAIN(TestSceneTypes)
#include "tst_scenetypes.moc"
