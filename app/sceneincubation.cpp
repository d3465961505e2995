#include "sceneincubation.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <algorithm>

namespace {
// Qt sizes a window's content item at the window's first resize event, which
// comes as the window is first shown: a scene made in a hidden window would
// lay out at no size, and again whole in the turn that shows the window, its
// first frame waiting for that. Until it shows, the content takes the
// window's size as it is set.
void sizeContentWithTheWindow(QQuickWindow *window)
{
    const auto follow = [window] {
        if (!window->isVisible())
            window->contentItem()->setSize(window->size());
    };
    QObject::connect(window, &QWindow::widthChanged, window->contentItem(), follow);
    QObject::connect(window, &QWindow::heightChanged, window->contentItem(), follow);
    follow();
}
} // namespace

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

SceneIncubation::SceneIncubation(QQmlEngine *engine, const QUrl &url, const QList<QUrl> &parts)
    : m_engine(engine)
    , m_url(url)
    , m_parts(parts)
{
}

SceneIncubation::~SceneIncubation()
{
    QObject::disconnect(m_shown);
    // A scene left half-made goes before the controller that made it.
    m_incubator.clear();
    releaseController();
}

void SceneIncubation::releaseController()
{
    if (m_engine->incubationController() == &m_controller)
        m_engine->setIncubationController(nullptr);
}

void SceneIncubation::startReading()
{
    if (m_component)
        return;
    m_component = std::make_unique<QQmlComponent>(m_engine, m_url, QQmlComponent::Asynchronous);
    for (const QUrl &part : qAsConst(m_parts))
        m_partsRead.push_back(std::make_unique<QQmlComponent>(m_engine, part, QQmlComponent::Asynchronous));
}

bool SceneIncubation::reading() const
{
    return !m_component || m_component->isLoading()
        || std::any_of(m_partsRead.cbegin(), m_partsRead.cend(),
                       [](const std::unique_ptr<QQmlComponent> &part) { return part->isLoading(); });
}

void SceneIncubation::RootIncubator::setInitialState(QObject *root)
{
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        sizeContentWithTheWindow(window);
    if (created)
        created(root);
}

std::unique_ptr<QObject> SceneIncubation::make(const std::function<bool()> &goesOn,
                                               const std::function<void(QObject *)> &created)
{
    startReading();
    // Made while its parts are still read, the scene would wait for the
    // loader thread at each document its controls load at once.
    while (reading()) {
        if (!goesOn())
            return nullptr;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!m_component->isReady()) {
        m_errors = m_component->errors();
        return nullptr;
    }
    if (!m_engine->incubationController())
        m_engine->setIncubationController(&m_controller);
    m_incubator.created = created;
    m_component->create(m_incubator);
    while (m_incubator.isLoading() && goesOn())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_incubator.created = nullptr;
    m_errors = m_incubator.errors();
    if (!m_incubator.isReady()) {
        m_incubator.clear();
        releaseController();
        return nullptr;
    }
    std::unique_ptr<QObject> root(m_incubator.object());
    m_incubator.clear();
    handEngineToWindowOnceShown(root.get());
    return root;
}

void SceneIncubation::handEngineToWindowOnceShown(QObject *root)
{
    // A hidden window draws no frames to pace the engine by: its controller
    // would wait between its slices, or take one only at another window's
    // animation frame, and leave the GUI thread idle meanwhile.
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window || window->isVisible()) {
        handEngineToWindow(root);
        return;
    }
    m_shown = QObject::connect(window, &QWindow::visibleChanged, window, [this, root](bool visible) {
        if (!visible)
            return;
        QObject::disconnect(m_shown);
        handEngineToWindow(root);
    });
}

void SceneIncubation::handEngineToWindow(QObject *root)
{
    m_partsRead.clear();
    if (m_engine->incubationController() != &m_controller)
        return;
    auto *window = qobject_cast<QQuickWindow *>(root);
    m_engine->setIncubationController(window ? window->incubationController() : nullptr);
}
