#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "pdfprintdialog.h"
#include "preferenceshandler.h"
#include "testenvironment.h"
#include "xaprintmanager.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

class TestPrintShare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
        m_task = m_fixture.addInboxTask(QStringLiteral("Buy paint"), QStringLiteral("<p>two litres</p>"));
        QVERIFY(!m_task.isEmpty());
    }

    void printWorksOnACopyOfTheShownList()
    {
        ActionModel *shown = m_controller->dock()->actionModel();
        // The ribbon's print button reaches the controller.
        emit m_controller->mapWidget()->printButtonPressed();
        XAPrintManager *manager = m_controller->printManager();
        QPointer<ActionModel> copy = manager->model();
        QVERIFY(copy);
        QVERIFY(copy.data() != shown);
        QVERIFY(manager->isVisible());
        QVERIFY(manager->previewWidget());
        manager->reject();

        const QModelIndex copied = copy->indexForUID(m_task, QString());
        QVERIFY(copied.isValid());
        QCOMPARE(copy->data(copied, Qt::EditRole).toString(), QStringLiteral("Buy paint"));

        // A change made after the copy was taken does not reach it.
        const QModelIndex row = shown->indexForUID(m_task, QString());
        QVERIFY(shown->setData(row, QStringLiteral("Buy more paint"), Qt::EditRole));
        QCOMPARE(copy->data(copied, Qt::EditRole).toString(), QStringLiteral("Buy paint"));

        // The next print takes a fresh copy and releases the old one.
        m_controller->print();
        QVERIFY(!copy);
        const QModelIndex fresh = manager->model()->indexForUID(m_task, QString());
        QCOMPARE(manager->model()->data(fresh, Qt::EditRole).toString(), QStringLiteral("Buy more paint"));
        manager->reject();
        QVERIFY(!manager->isVisible());
    }

    // The backstage print panel goes straight to the print dialog with its
    // four choices.
    void printPanelPrintsThroughTheDialog()
    {
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        dialogs.pdfPath = dir.filePath(QStringLiteral("list.pdf"));
        auto *preferences = qobject_cast<PreferencesHandler *>(
            qmlContext(m_fixture.root())->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>());
        QVERIFY(preferences);
        emit preferences->printCurrentList(1, 0, 0, true);
        QCOMPARE(dialogs.titles, QStringList{QStringLiteral("Print Document")});
        QCOMPARE(dialogs.withParent, QList<bool>{false});
        QFile file(dialogs.pdfPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        QVERIFY(!m_controller->printManager()->isVisible());
    }

    void cancelledPrintWritesNothing()
    {
        QTemporaryDir dir;
        PdfPrintDialog dialogs;
        m_controller->printCurrentList(0, 1, 1, false);
        QCOMPARE(dialogs.titles.size(), 1);
        QVERIFY(QDir(dir.path()).isEmpty());
    }

private:
    ControllerFixture m_fixture;
    Controller *m_controller = nullptr;
    QString m_task;
};

QUORVANE_TEST_MAIN(TestPrintShare)
#include "tst_printshare.moc"
