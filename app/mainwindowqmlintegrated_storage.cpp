// Writes the database refused for a while: what the user is told of them,
// and what happens to them when the program ends.
#include "mainwindowqmlintegrated.h"

#include "applogging.h"
#include "dbhandler.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "dialogpresenter.h"
#include "keptwritesfile.h"
#include "filechooser.h"
#include "stalewrites.h"
#include "writekeeper.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {
// A message names this many of the changes kept, and counts the rest.
constexpr int NamedChanges = 3;
// Between the tries of an end that asks nothing.
constexpr int EndingRetryPauseMs = 100;

// The empty test comes first because at(0) needs a first character. "task" becomes "Task", and a
// text that opens with a quotation mark comes back unchanged.
QString withCapital(const QString &text)
{
    return text.isEmpty() ? text : text.at(0).toUpper() + text.mid(1);
}
} // namespace

// Has to run before followMovedDatabase(), offerToSaveLostDatabase() finds a file to save, and
// storeWritesKeptAtTheLastEnd(), as these use _writeKeeper without testing it for null.
void MainWindowQMLIntegrated::watchKeptWrites()
{
    _writeKeeper = std::make_unique<WriteKeeper>(QString::fromLatin1(DBHandler::MasterConnectionName));
    connect(_writeKeeper.get(), &WriteKeeper::writesKept, this, &MainWindowQMLIntegrated::tellWritesKept);
    connect(_writeKeeper.get(), &WriteKeeper::keptWritesStored, this, &MainWindowQMLIntegrated::tellKeptWritesStored);
    connect(_writeKeeper.get(), &WriteKeeper::earlierRunWritesStored, this,
            &MainWindowQMLIntegrated::tellEarlierRunWritesStored);
    // A refusal is final for that one change, unlike writesKept, which announces changes that are
    // still to be tried. While the program closes the message is dropped.
    connect(_writeKeeper.get(), &WriteKeeper::keptWriteRefused, this, [this](const QString &what, const QString &error) {
        if (_closing)
            return;
        DialogPresenter::current()->showMessage(
            tr("Change Not Saved"),
            tr("%1 could not be saved: the database refuses it (%2). It is not kept any longer.")
                .arg(withCapital(what), error),
            tr("OK"));
    });
}

// Both signals are connected before the watch takes the file at the end, so that a loss found
// right away already has a receiver.
void MainWindowQMLIntegrated::watchDatabaseFile()
{
    _databaseFileWatch = std::make_unique<DatabaseFileWatch>();
    connect(_databaseFileWatch.get(), &DatabaseFileWatch::fileMoved, this,
            &MainWindowQMLIntegrated::followMovedDatabase);
    connect(_databaseFileWatch.get(), &DatabaseFileWatch::fileLost, this,
            [this](const QString &path, bool replaced) {
                // While closing, storeKeptWritesBeforeClose() checks the file and asks in its own
                // window, so a second question from here would compete with it.
                if (!_closing)
                    offerToSaveLostDatabase(path,
                                            replaced ? DatabaseFileWatch::Situation::Replaced
                                                     : DatabaseFileWatch::Situation::Deleted,
                                            DialogPresenter::current());
            });
    _databaseFileWatch->watchMasterFile();
}

// The order matters: reopen the database, watch the new place, store what was kept, and only then
// tell the user. The message claims that changes are being saved there, which holds only after the
// earlier steps.
void MainWindowQMLIntegrated::followMovedDatabase(const QString &movedFrom, const QString &movedTo)
{
    // Copies: the watch forgets its paths when it takes the file anew.
    const QString from = movedFrom;
    const QString to = movedTo;
    // A moved file that cannot be opened at its new place is as good as lost to this program, so
    // the user gets the question for a deleted file, naming the path it was known by.
    if (!DBHandler::reopenMasterAt(to)) {
        offerToSaveLostDatabase(from, DatabaseFileWatch::Situation::Deleted, DialogPresenter::current());
        return;
    }
    // The call names no path, so it may come only after the master connection has been reopened.
    _databaseFileWatch->watchMasterFile();
    // What the moved file refused meanwhile goes into it now.
    if (_writeKeeper->isKeeping())
        _writeKeeper->storeKeptWrites();
    // The watch and the kept writes above are dealt with even while closing; only the message is
    // left out.
    if (_closing)
        return;
    DialogPresenter::current()->showMessage(
        tr("Database Moved"),
        tr("The database file was moved to \"%1\" while Quorvane had it open. Quorvane keeps your tasks and "
           "every change there now, and opens it there from now on.")
            .arg(QDir::toNativeSeparators(to)),
        tr("OK"));
}

// Returns true only when the copy was written and the master connection now uses it. "Later", a
// cancelled file choice and a failed copy all return false. The asker is used for the question
// alone and need not outlive the call, so a caller may pass a local object.
bool MainWindowQMLIntegrated::offerToSaveLostDatabase(const QString &lostPath, DatabaseFileWatch::Situation situation,
                                                      DialogPresenter *asker)
{
    // Copied because the reference may lead to the watch's own string, which can change once
    // watchMasterFile() runs below.
    const QString path = lostPath;
    const bool replaced = situation == DatabaseFileWatch::Situation::Replaced;
    const QString title = replaced ? tr("Database File Replaced") : tr("Database File Deleted");
    const QString what = replaced ? tr("The database file \"%1\" was replaced by another file while Quorvane had "
                                       "it open.")
                                  : tr("The database file \"%1\" was deleted while Quorvane had it open.");
    const QString text =
        what.arg(QDir::toNativeSeparators(path))
        + QLatin1Char(' ')
        + tr("Your tasks and every change are still here, but they can no longer be saved into that file, and "
             "the program leaves it alone.\nChoose \"Save As...\" to save them in a new database file, which "
             "Quorvane then uses. Until then your changes are kept here and are lost when Quorvane quits.");
    // Any answer other than Confirm counts as "Later". Nothing is changed then, and the question
    // is not put again from here.
    if (asker->execDialog(title, title, text, QString(), QString(), tr("Later"), tr("Save As..."))
        != DialogPresenter::Confirm)
        return false;
    const QString target = FileChooser::current()->saveFileName(nullptr, tr("Save Quorvane Database"), path,
                                                                tr("Quorvane Database Files (*.qvd)"));
    // Filled by copyMasterTo() when the copy fails. Reopening gives no text of its own, so the
    // case of a good copy that does not open gets one below.
    QString error;
    bool saved = false;
    if (!target.isEmpty()) {
        // The && keeps the order: the master connection is moved only to a copy that was written
        // completely. When the copy fails, the connection stays as it is and still holds the tasks
        // for another try.
        saved = DBHandler::copyMasterTo(target, &error) && DBHandler::reopenMasterAt(target);
        if (!saved && error.isEmpty())
            error = tr("the copy cannot be opened");
    }
    if (saved) {
        // From here on the new file is the one watched; without this the watch would go on looking
        // at the lost path.
        _databaseFileWatch->watchMasterFile();
        // The changes kept since the loss follow the copy.
        if (_writeKeeper->isKeeping())
            _writeKeeper->storeKeptWrites();
    }
    // Told in a turn of its own: the question's window closes only after it answered.
    QTimer::singleShot(0, this, [this, path, situation, target, error, saved] {
        // The lambda works on copies, since the locals are gone when it runs. The asker is left
        // out on purpose, as it may be gone too, and the current presenter takes its place.
        if (saved) {
            DialogPresenter::current()->showMessage(
                tr("Database Saved"),
                tr("Your tasks and every change are saved in \"%1\". Quorvane uses this database file from now on.")
                    .arg(QDir::toNativeSeparators(target)),
                tr("OK"));
            return;
        }
        // An empty target means that no file was chosen. That is no failure, so the user goes
        // straight back to the question.
        if (!target.isEmpty())
            DialogPresenter::current()->showMessage(
                tr("Database Not Saved"),
                tr("Your tasks could not be saved in \"%1\" (%2). Please choose another place.")
                    .arg(QDir::toNativeSeparators(target), error),
                tr("OK"));
        // After a failed or cancelled choice the question returns until a copy succeeds or the
        // user picks "Later". Closing ends this round, because the closing code asks for itself.
        if (!_closing)
            offerToSaveLostDatabase(path, situation, DialogPresenter::current());
    });
    // The caller has its answer before the user reads the outcome, which waits for the event loop.
    return saved;
}

void MainWindowQMLIntegrated::watchStaleWrites()
{
    // After the write that met it: the user is told once the edit is done.
    connect(&StaleWrites::instance(), &StaleWrites::writeRefused, this,
            [this](const QString &name, int outcome) {
                // The outcome travels as a plain int and becomes a GuardedWrite::Outcome again in
                // tellStaleWrites().
                _staleWrites << qMakePair(name, outcome);
                // Only the first entry starts the timer, and later ones join the waiting list.
                // Three refusals before it fires give sizes 1, 2 and 3, hence one timer and one
                // notice for all three.
                if (_staleWrites.size() == 1)
                    QTimer::singleShot(0, this, &MainWindowQMLIntegrated::tellStaleWrites);
            },
            Qt::QueuedConnection);
}

// Gives one notice for all refusals gathered since the last one. Pickers are closed and lists read
// again before the message, since its text says that the list now shows what is stored.
void MainWindowQMLIntegrated::tellStaleWrites()
{
    // The list is emptied before any message opens. A refusal that arrives while the notice is up
    // then finds size 1 again and starts a notice of its own; with old entries left in place no
    // new timer would start.
    const QList<QPair<QString, int>> refused = std::exchange(_staleWrites, {});
    if (refused.isEmpty())
        return;
    qCInfo(lcApp) << "Writes over tasks changed elsewhere were not made:" << refused.size();
    // A picker would stay open behind the notice with the value that was refused.
    closeAllPickers();
    // The lists read their rows again; the counts follow a task sent to the Trash.
    if (_dock)
        _dock->mapWidget()->reloadLibrary();
    // The first entry exists, as an empty list has returned above. This name serves the messages
    // about a single task.
    const QString name = QStringLiteral("\"%1\"").arg(refused.constFirst().first);
    const auto outcome = GuardedWrite::Outcome(refused.constFirst().second);
    // Several refusals may have different outcomes, so they share the general wording and the
    // single outcome is not looked at.
    if (refused.size() > 1) {
        QStringList names;
        for (const auto &write : refused)
            names << QStringLiteral("\"%1\"").arg(write.first);
        // One task can be refused more than once, for instance for two fields. "A", "A" and "B"
        // are then named as "A", "B", and the count of further changes is taken after this step.
        names.removeDuplicates();
        DialogPresenter::current()->showMessage(
            tr("Changed Elsewhere"),
            tr("%1 were changed elsewhere (by another program on this database, a sync or another window) after "
               "this list showed them. Your changes to them were not saved; the list now shows what is stored.")
                .arg(keptChangesText(names)),
            tr("OK"));
    } else if (outcome == GuardedWrite::Outcome::Trashed) {
        DialogPresenter::current()->showMessage(
            tr("Moved to the Trash Elsewhere"),
            tr("%1 was moved to the Trash elsewhere after this list showed it. Your change was not saved; the list "
               "now shows what is stored.")
                .arg(name),
            tr("OK"));
    } else if (outcome == GuardedWrite::Outcome::Gone) {
        DialogPresenter::current()->showMessage(
            tr("Deleted Elsewhere"),
            tr("%1 was deleted elsewhere after this list showed it. Your change was not saved.").arg(name),
            tr("OK"));
    } else {
        // Every outcome other than Trashed and Gone ends here with the general wording.
        DialogPresenter::current()->showMessage(
            tr("Changed Elsewhere"),
            tr("%1 was changed elsewhere (by another program on this database, a sync or another window) after this "
               "list showed it. Your change was not saved; the list now shows what is stored.")
                .arg(name),
            tr("OK"));
    }
}

// Five changes give the first three and "2 more change(s)", while three or fewer are all named. An
// empty list gives an empty text.
QString MainWindowQMLIntegrated::keptChangesText(const QStringList &changes)
{
    // mid() returns what there is when the list is shorter than the limit, so the difference below
    // is never negative.
    QStringList named = changes.mid(0, NamedChanges);
    const int more = changes.size() - named.size();
    if (more > 0)
        named << tr("%n more change(s)", "", more);
    // The result opens a sentence in the messages that use it, hence the capital.
    return withCapital(named.join(QStringLiteral(", ")));
}

// The phrases have neither a capital nor a full stop, because tellWritesKept() sets them after
// "because" in the middle of a sentence.
QString MainWindowQMLIntegrated::troubleText(SqlDialect::Trouble trouble)
{
    switch (trouble) {
    case SqlDialect::Trouble::DiskFull:
        return tr("the disk is full");
    case SqlDialect::Trouble::InUse:
        return tr("another program keeps the database locked");
    case SqlDialect::Trouble::ServerGone:
        return tr("the connection to the database server is lost");
    case SqlDialect::Trouble::FileMoved:
        return tr("the database file was moved, deleted or replaced while it was open");
    // These values are listed instead of caught by a default, so that a compiler which checks
    // switches over enums can point here when a value is added. They share the general text below.
    case SqlDialect::Trouble::None:
    case SqlDialect::Trouble::ReadOnly:
    case SqlDialect::Trouble::WriteFailed:
    case SqlDialect::Trouble::Damaged:
    case SqlDialect::Trouble::Other:
        break;
    }
    return tr("the disk refuses to write");
}

// Reached from the keeper's signal and, for changes of an earlier run, from
// storeWritesKeptAtTheLastEnd() once the start is over.
void MainWindowQMLIntegrated::tellWritesKept(const QStringList &changes, SqlDialect::Trouble why)
{
    qCWarning(lcApp) << "Changes kept until the database accepts them:" << changes.size();
    if (_closing)
        return;
    // Refused because the file is not where it was: the watch follows it
    // or offers to save it elsewhere, and says so itself.
    if (why == SqlDialect::Trouble::FileMoved && _databaseFileWatch
        && _databaseFileWatch->check() != DatabaseFileWatch::Situation::InPlace)
        return;
    // A FileMoved trouble comes here as well when the check finds the file in place, since the
    // watch then has nothing to say. The title must stay the same as the one
    // tellKeptWritesStored() withdraws.
    DialogPresenter::current()->showMessage(
        tr("Changes Not Saved Yet"),
        tr("%1: not saved, because %2.\nYour changes stay as they are and are saved as soon as the database "
           "accepts them again. Please do not quit until then.")
            .arg(keptChangesText(changes), troubleText(why)),
        tr("OK"));
}

// The warning is withdrawn and the lists are read again even for a count of 0; only the message
// about saved changes needs a count above it.
void MainWindowQMLIntegrated::tellKeptWritesStored(int count, bool reconnected)
{
    qCInfo(lcApp) << "Kept changes stored:" << count << "reconnected:" << reconnected;
    if (_closing)
        return;
    // Its "do not quit" holds no longer.
    DialogPresenter::current()->withdrawMessage(tr("Changes Not Saved Yet"));
    // The lists on show kept their rows meanwhile; now they show the database.
    reloadAfterSync();
    if (count == 0)
        return;
    if (reconnected) {
        DialogPresenter::current()->showMessage(
            tr("Database Server Back"),
            tr("The connection to the database server is back, and the %n change(s) kept meanwhile are saved.", "",
               count),
            tr("OK"));
        return;
    }
    DialogPresenter::current()->showMessage(tr("Changes Saved"),
                                            tr("The %n change(s) kept meanwhile are saved now.", "", count),
                                            tr("OK"));
}

// Returns whether the program may end. Without asking the answer is always true, and what could
// not be stored goes into a file. With asking, only "Keep Waiting" gives false.
bool MainWindowQMLIntegrated::storeKeptWritesBeforeClose(bool mayAsk, const WriteDeadline &writeDeadline)
{
    if (!mayAsk) {
        // Storing is tried at least once, even when the deadline has already passed. The deadline
        // is asked for anew each time, and the pause is cut to what is left: with 30 ms to go it
        // sleeps 30, not 100. The sleep blocks this thread.
        while (_writeKeeper && !_writeKeeper->storeKeptWrites() && !writeDeadline().hasExpired())
            QThread::msleep(qMin<qint64>(EndingRetryPauseMs, writeDeadline().remainingTime()));
        if (_writeKeeper && _writeKeeper->isKeeping())
            keepWritesForTheNextStart();
        return true;
    }
    // Kept because the file is gone: saving it elsewhere stores them. Asked
    // in a window of its own, as below.
    if (_writeKeeper && _writeKeeper->isKeeping() && _databaseFileWatch) {
        // Checked now instead of relying on an earlier signal, because the handler of fileLost
        // stays silent while closing.
        const DatabaseFileWatch::Situation situation = _databaseFileWatch->check();
        WidgetDialogPresenter asker;
        if (situation == DatabaseFileWatch::Situation::Deleted || situation == DatabaseFileWatch::Situation::Replaced)
            offerToSaveLostDatabase(_databaseFileWatch->watchedPath(), situation, &asker);
    }
    // Runs whatever the user answered about a lost file. If the copy took in the kept changes, the
    // first call succeeds and no further question appears.
    while (_writeKeeper && !_writeKeeper->storeKeptWrites()) {
        const QStringList changes = _writeKeeper->keptDescriptions();
        // Asked in a window of its own: the main window may be closing.
        const int answer = WidgetDialogPresenter().execDialog(
            tr("Changes Not Saved"), tr("Changes Not Saved"),
            tr("%1: still not saved, because the database does not accept them yet. If Quorvane quits now, "
               "they are lost.")
                .arg(keptChangesText(changes)),
            QString(), tr("Quit Without Them"), tr("Keep Waiting"), tr("Try Again"));
        // The changes are not written to the file for the next start here, in keeping with the
        // warning that quitting loses them.
        if (answer == DialogPresenter::Info)
            return true;
        // The user stays in the program, so the main window is shown again in case closing had
        // hidden it. Any remaining answer tries once more.
        if (answer == DialogPresenter::Cancel) {
            if (auto *window = qobject_cast<QQuickWindow *>(_rootObject.data()))
                window->show();
            return false;
        }
    }
    return true;
}

// Needs an existing keeper, which the caller has tested.
void MainWindowQMLIntegrated::keepWritesForTheNextStart()
{
    // Read before takeKeptWrites() below, which takes the writes out of the keeper.
    const QStringList changes = _writeKeeper->keptDescriptions();
    qCWarning(lcApp).noquote() << QStringLiteral("Ended with %1 change(s) not saved:").arg(changes.size())
                               << changes.join(QStringLiteral("; "));
    // Folder and database must be the same here, in storeWritesKeptAtTheLastEnd() and in
    // tellEarlierRunWritesStored(), or the next start would look for another file.
    KeptWritesFile file(KeptWritesFile::defaultFolder(), DBHandler::masterDatabase());
    // The writes have left the keeper by the time save() runs. If it fails they are not put back,
    // so the log is the last trace of them.
    if (file.save(_writeKeeper->takeKeptWrites()))
        qCWarning(lcApp).noquote()
            << QStringLiteral("They are kept in \"%1\" and saved at the next start").arg(file.path());
    else
        qCWarning(lcApp).noquote()
            << QStringLiteral("They could not be kept for the next start (%1) and are lost").arg(file.error());
}

// Needs watchKeptWrites() to have run. The file is only read here and stays on disk until
// tellEarlierRunWritesStored() removes it, so an end before the writes are stored does not lose
// them.
void MainWindowQMLIntegrated::storeWritesKeptAtTheLastEnd()
{
    KeptWritesFile file(KeptWritesFile::defaultFolder(), DBHandler::masterDatabase());
    const QList<WriteKeeper::KeptWrite> writes = file.read();
    if (!file.error().isEmpty())
        qCWarning(lcApp).noquote() << QStringLiteral("The changes kept at the last end cannot be read (%1); the file "
                                                     "is put aside beside \"%2\"")
                                          .arg(file.error(), file.path());
    if (writes.isEmpty())
        return;
    qCInfo(lcApp) << "Storing the" << writes.size() << "change(s) kept at the last end";
    _writeKeeper->keepWritesOfAnEarlierRun(writes);
    if (_writeKeeper->storeKeptWrites())
        return;
    // Kept on: the retries store them, and the file goes once they are.
    qCWarning(lcApp) << "The changes kept at the last end are not saved yet";
    // The keeper is asked again when the start is over, since a retry may have stored everything
    // by then. The descriptions and the reason are read at that moment too.
    tellOnceStarted([this] {
        if (_writeKeeper->isKeeping())
            tellWritesKept(_writeKeeper->keptDescriptions(), _writeKeeper->keptBecause());
    });
}

// The file is removed at once, not with the delayed message: if it stayed, the next start would
// store the same changes again.
void MainWindowQMLIntegrated::tellEarlierRunWritesStored(int count)
{
    KeptWritesFile(KeptWritesFile::defaultFolder(), DBHandler::masterDatabase()).remove();
    qCInfo(lcApp) << "Stored the" << count << "change(s) kept at the last end";
    tellOnceStarted([this, count] {
        // Tested inside the delayed call, because closing may begin between the storing and the
        // message.
        if (_closing)
            return;
        // During the start reloadAfterSync() returns without doing anything, which is why it waits
        // in here.
        reloadAfterSync();
        DialogPresenter::current()->showMessage(
            tr("Changes Saved"),
            tr("The %n change(s) that could not be saved when Quorvane last ended are saved now.", "", count),
            tr("OK"));
    });
}

// Runs the call once, never directly: in the next turn of the event loop when the window is up,
// otherwise one turn after startupFinished.
void MainWindowQMLIntegrated::tellOnceStarted(const std::function<void()> &tell)
{
    if (_rootObject && !_startingUp) {
        QTimer::singleShot(0, this, tell);
        return;
    }
    // The lambda must end its own connection, which is known only after connect() has returned.
    // The shared pointer gives it a place to find the connection later.
    const auto started = std::make_shared<QMetaObject::Connection>();
    *started = connect(this, &MainWindowQMLIntegrated::startupFinished, this, [this, started, tell] {
        // Makes this a single call, even if startupFinished were emitted again.
        disconnect(*started);
        QTimer::singleShot(0, this, tell);
    });
}
