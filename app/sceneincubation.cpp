#include "sceneincubation.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

SceneIncubation::SliceController::SliceController()
{
    m_slices.setInterval(0);
    QObject::connect(&m_slices, &QTimer::timeout, [this] { incubateFor(SliceMs); });
}

void SceneIncubation::SliceController::incubatingObjectCountChanged(int count)
{
    if (count > 0)
        m_slices.start();
    else
        m_slices.stop();
}

SceneIncubation::SceneIncubation(QQmlEngine *engine, const QUrl &url)
    : m_engine(engine)
    , m_url(url)
{
}

SceneIncubation::~SceneIncubation()
{
    // A scene left half-made goes before the controller that made it.
    m_incubator.clear();
    if (m_engine->incubationController() == &m_controller)
        m_engine->setIncubationController(nullptr);
}

std::unique_ptr<QObject> SceneIncubation::make(const std::function<bool()> &goesOn)
{
    m_component = std::make_unique<QQmlComponent>(m_engine, m_url, QQmlComponent::Asynchronous);
    while (m_component->isLoading() && goesOn())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!m_component->isReady()) {
        m_errors = m_component->errors();
        return nullptr;
    }
    if (!m_engine->incubationController())
        m_engine->setIncubationController(&m_controller);
    m_component->create(m_incubator);
    while (m_incubator.isLoading() && goesOn())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_errors = m_incubator.errors();
    if (!m_incubator.isReady()) {
        m_incubator.clear();
        return nullptr;
    }
    std::unique_ptr<QObject> root(m_incubator.object());
    m_incubator.clear();
    handEngineToWindow(root.get());
    return root;
}

void SceneIncubation::handEngineToWindow(QObject *root)
{
    if (m_engine->incubationController() != &m_controller)
        return;
    auto *window = qobject_cast<QQuickWindow *>(root);
    m_engine->setIncubationController(window ? window->incubationController() : nullptr);
}
