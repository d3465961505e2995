/*
 * Puts a project's task model behind a QML ListView and checks that a delegate can read the roles
 * name, uid and review_dts. The test slot clears the settings, fills a fresh SQLite database and
 * calls a helper, whose model and engine are locals and so are gone before the slot closes the
 * database.
 */
#include "actionmodel.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>

class TestActionModelQuick : public QObject
{
    Q_OBJECT

private slots:
    void listViewReadsTheNameRole();

private:
    void checkListOfTasks();
};

void TestActionModelQuick::listViewReadsTheNameRole()
{
    QSettings().clear();
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(TaskFixture::buildViewFixture(TestDatabase::master()));
    // A failed check in the helper returns from the helper alone, so the close below still runs.
    checkListOfTasks();
    TestDatabase::closeMaster();
}

void TestActionModelQuick::checkListOfTasks()
{
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    const auto model = view.build(TestDatabase::master());

    QQmlEngine engine;
    QList<QQmlError> warnings;
    // A role name the model does not offer makes the delegate's binding warn and not fail
    // creation, so the warnings are gathered here and checked last.
    connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &list) { warnings += list; });
    engine.rootContext()->setContextProperty(QStringLiteral("taskModel"), model.get());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "ListView {\n"
                      "    width: 200; height: 400\n"
                      "    model: taskModel\n"
                      "    delegate: Text { text: name + ' ' + uid + ' ' + review_dts }\n"
                      "    function nameOfRow(row) { return currentIndex = row, currentItem.text }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/taskmodel/ListOfTasks.qml")));
    std::unique_ptr<QObject> list(component.create());
    QVERIFY2(list, qPrintable(component.errorString()));
    QVariant text;
    // Making row 0 current gives the function a currentItem whose text it can return.
    QVERIFY(QMetaObject::invokeMethod(list.get(), "nameOfRow", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, 0)));
    QCOMPARE(text.toString(), QStringLiteral("Write plan T-A1 ") + XAHelper::sqlStringFromDateTime(TaskFixture::at(0, 10)));
    QCOMPARE(list->property("count").toInt(), model->rowCount());
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.isEmpty() ? QString() : warnings.first().toString()));
}

QUORVANE_TEST_MAIN(TestActionModelQuick)
#include "tst_actionmodel_quick.moc"
