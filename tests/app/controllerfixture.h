#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class MainWindowQMLIntegrated;
class QQmlApplicationEngine;
class QObject;

// The main controller started on the real main window scene over a fresh
// SQLite database, as the program starts it.
class ControllerFixture
{
public:
    ControllerFixture();
    ~ControllerFixture();

    bool start();

    MainWindowQMLIntegrated *controller() const { return m_controller.get(); }
    QObject *root() const { return m_root; }

    // A new Inbox task, shown in the task view; returns its uid.
    QString addInboxTask(const QString &title, const QString &note = QString());

private:
    std::unique_ptr<MainWindowQMLIntegrated> m_controller;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QObject> m_root;
};
