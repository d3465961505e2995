// The library's protection level: the typed password unlocks the highest
// level whose stored digest it matches; the dock sets the level and hands it
// back here for the library models.
#include "aiactionmapwidget.h"

#include "levelpasswords.h"
#include "projectlistmodel.h"
#include "taskviewlogging.h"

#include <QTimer>

namespace {
constexpr int LibraryAuthenticationDelayMs = 50;
constexpr int AuthorizeDialogDelayMs = 100;
} // namespace

int AIActionMapWidget::libraryAuthenticationLevel() const
{
    return _libraryAuthenticationLevel;
}

// The password is neither logged nor kept; the stored digests are compared
// in constant time. The level itself changes when the dock hands it back.
QString AIActionMapWidget::authorizeButtonPressed(const QString &password)
{
    const int matched = LevelPasswords::levelFor(password);
    qCDebug(lcTaskView) << "GOT LEVEL " << matched;
    if (matched > 0)
        emit authenticationLevelChanged(matched);
    return matched == LevelPasswords::NoLevel ? tr("Password does not match any Authentication Level. Please verify.") : QString();
}

void AIActionMapWidget::deauthorizeButtonPressed()
{
    qCDebug(lcTaskView) << Q_FUNC_INFO;
    emit authenticationLevelChanged(0);
}

void AIActionMapWidget::qmlAuthorizeButtonPressed()
{
    closeAllPickers();
    QTimer::singleShot(AuthorizeDialogDelayMs, this, &AIActionMapWidget::_qmlAuthorizeButtonPressed);
}

void AIActionMapWidget::_qmlAuthorizeButtonPressed()
{
    emit authorizeButtonPressed();
}

void AIActionMapWidget::setLibraryAuthenticationLevel(int level)
{
    _libraryAuthenticationLevel = level;
    QTimer::singleShot(LibraryAuthenticationDelayMs, this, &AIActionMapWidget::_setLibraryAuthenticationLevel);
}

void AIActionMapWidget::_setLibraryAuthenticationLevel()
{
    updateInboxCounter();
    for (ProjectListModel *library : _library.all()) {
        if (library)
            library->setAuthenticationLevel(_libraryAuthenticationLevel, true);
    }
}
