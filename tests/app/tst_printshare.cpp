#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "testenvironment.h"
#include "xaprintmanager.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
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
        QVERIFY(manager->previewDialog());
        manager->previewDialog()->close();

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
        manager->previewDialog()->close();
    }

    void printPanelPrintsThroughTheDialog()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        auto *preferences = qobject_cast<PreferencesHandler *>(
            qmlContext(m_fixture.root())->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>());
        QVERIFY(preferences);
        emit preferences->printCurrentList(0, 12, 9, true);

        QPrintDialog *dialog = m_controller->printManager()->printDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Document"));
        QCOMPARE(dialog->printer()->resolution(), 300);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        // Confirms without the dialog's own printer choice, which would
        // replace the PDF file set above.
        dialog->QDialog::accept();
        QVERIFY(QFile::exists(pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }

    void cancelledPrintWritesNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
        m_controller->printCurrentList(0, 10, 0, false);
        QPrintDialog *dialog = m_controller->printManager()->printDialog();
        QVERIFY(dialog);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        dialog->reject();
        QVERIFY(!QFile::exists(pdf));
    }

    void printListPaintsEveryTask()
    {
        QTemporaryDir dir;
        XAPrintManager manager;
        // Without a model nothing is printed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
        QVERIFY(!manager.printList(&printer, 0, 10, 10, true));

        manager.setModel(m_controller->dock()->actionModel()->cloneForPrint(false));
        printer.setOutputFileName(dir.filePath(QStringLiteral("all.pdf")));
        QVERIFY(manager.printList(&printer, 0, 10, 10, true));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("all.pdf"))).size() > 0);
    }

private:
    ControllerFixture m_fixture;
    Controller *m_controller = nullptr;
    QString m_task;
};

QUORVANE_TEST_MAIN(TestPrintShare)
#include "tst_printshare.moc"
