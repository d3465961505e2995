#include "fakedialogs.h"
#include "levelpasswords.h"
#include "logcapture.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "readonlypath.h"
#include "settingsfile.h"
#include "testenvironment.h"
#include "unavailablesecretstore.h"
#include "xadbhelper.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPasswordDigestor>
#include <QSettings>
#include <QSignalSpy>
#include <QUrl>
#include <QWidget>
#include <QtTest>

#include <ctime>
#include <memory>
#include <vector>

namespace {
QString homePath(const QString &relative)
{
    return QDir::homePath() + QLatin1Char('/') + relative;
}

// Returns the 20 raw bytes, not hex. The tests use it for the older stored form and to search for
// a digest that leaked.
QByteArray sha1(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
}

// One spy per signal of the handler, to see which signals a call emitted.
class SignalRecorder
{
public:
    explicit SignalRecorder(PreferencesHandler *handler)
    {
        const QMetaObject *meta = handler->metaObject();
        // Starting at methodOffset() skips the signals inherited from QObject, such as
        // destroyed(), so just the handler's own are watched.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(method.methodSignature(), std::make_unique<QSignalSpy>(handler, method));
        }
    }

    // Signatures of the emitted signals, once per emission.
    QList<QByteArray> emitted() const
    {
        // Grouped by signal in the order of declaration, not in the order of emission. It shows
        // which signals were sent and how often, but not which came first.
        QList<QByteArray> names;
        for (const auto &entry : m_spies) {
            for (int i = 0; i < entry.second->count(); ++i)
                names << entry.first;
        }
        return names;
    }

private:
    // The spies are held by pointer because a QSignalSpy is a QObject and can be neither copied
    // nor moved when the vector grows.
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

// Receives what the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Found by its name when QDesktopServices calls the handler, so it has to stay a slot called
    // "open" that takes a QUrl.
    void open(const QUrl &url) { urls << url; }
};

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void getIntFromSettings_data();
    void getIntFromSettings();
    void setIntIsSeenAtOnceByAnotherStore();
    void failedWriteIsTold_data();
    void failedWriteIsTold();
    void stringRoundTrip_data();
    void stringRoundTrip();

    void secretKeysStayOutOfSettingsFile_data();
    void secretKeysStayOutOfSettingsFile();
    void secretNumberIsNotHandedOut();
    void clearSecretIsUsedUntilASecretServiceTakesIt_data();
    void clearSecretIsUsedUntilASecretServiceTakesIt();
    void clearSecretsAreToldOfOnce();
    void aSecretPutInTheSettingsFileMovesWithoutAQuestion();
    void aSecretNoServiceTakesIsHeldForThisRun();
    void levelPasswordReadsAsMarker();
    void traceHoldsNoValue();

    void emptyPasswordRemovesLevel_data();
    void emptyPasswordRemovesLevel();
    void universalPassword_data();
    void universalPassword();
    void levelWithoutPasswordNeverAuthenticates();
    void storedDigestMustMatchWhole_data();
    void storedDigestMustMatchWhole();
    void newPasswordsAreStoredSaltedAndSlow();
    void aStoredTextOutOfShapeNeverMatches_data();
    void aStoredTextOutOfShapeNeverMatches();
    void aPasswordIsTriedAgainstEveryLevelOffTheWindowsThread_data();
    void aPasswordIsTriedAgainstEveryLevelOffTheWindowsThread();

    void signalsInDeclarationOrder();
    void relaySlotEmitsItsSignal_data();
    void relaySlotEmitsItsSignal();
    void relaySlotsPassArguments();
    void printNowEmitsPrintCurrentList();

    void revealFolder_data();
    void revealFolder();

private:
    void cleanHome();
};

void TestPreferences::initTestCase()
{
    // A spy keeps signal arguments as QVariant and looks their types up by name, so QWidget* has
    // to be known before the first spy is made.
    qRegisterMetaType<QWidget *>();
}

void TestPreferences::init()
{
    cleanHome();
}

// Removes Documents and files below the home path with all they contain. These tests therefore
// need a home folder of their own.
void TestPreferences::cleanHome()
{
    QSettings settings;
    settings.clear();
    // Written out at once, because several tests read the settings file's bytes without going
    // through QSettings.
    settings.sync();
    // Secrets may lie in the secret store, where clearing the settings does not reach them, so
    // each key is removed by itself.
    for (const QString &key : PreferenceStore::secretKeys())
        PreferenceStore::remove(key);
    // The folder tests expect the default folders to be missing unless they made them.
    QDir(homePath(QStringLiteral("Documents"))).removeRecursively();
    QDir(homePath(QStringLiteral("files"))).removeRecursively();
}

void TestPreferences::getIntFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");       // invalid: never written
    QTest::addColumn<QVariant>("defaultValue"); // invalid: argument left out
    QTest::addColumn<int>("expected");

    QTest::newRow("never written, no default") << QVariant() << QVariant() << 0;
    QTest::newRow("never written, default") << QVariant() << QVariant(7) << 7;
    QTest::newRow("text abc") << QVariant(QStringLiteral("abc")) << QVariant() << 0;
    // The default stands in for a key that was never written, not for a text that is no number.
    // "abc" gives 0 even with default 7.
    QTest::newRow("text abc, default") << QVariant(QStringLiteral("abc")) << QVariant(7) << 0;
    QTest::newRow("number text") << QVariant(QStringLiteral("17")) << QVariant(7) << 17;
    QTest::newRow("number") << QVariant(-42) << QVariant(7) << -42;
}

void TestPreferences::getIntFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, defaultValue);
    QFETCH(int, expected);
    const QString key = QStringLiteral("prefSomeNumber");
    // Written past the handler, so that reading is tested on its own and texts can be stored where
    // numbers are expected.
    if (stored.isValid())
        QSettings().setValue(key, stored);

    PreferencesHandler handler;
    // A left-out default needs a call of its own, since passing 0 would not show what the function
    // assumes by itself.
    const int value = defaultValue.isValid() ? handler.getIntFromSettings(key, defaultValue.toInt())
                                             : handler.getIntFromSettings(key);
    QCOMPARE(value, expected);
}

void TestPreferences::setIntIsSeenAtOnceByAnotherStore()
{
    const QString key = QStringLiteral("appLanguage");
    PreferencesHandler writer;
    // Both handlers exist before the first write. A reader that kept a value in memory would still
    // answer 3 after the second write.
    PreferencesHandler reader;

    writer.setIntForSettings(key, 3);
    QCOMPARE(reader.getIntFromSettings(key), 3);
    writer.setIntForSettings(key, 2);
    QCOMPARE(reader.getIntFromSettings(key), 2);
    QCOMPARE(QSettings().value(key).toInt(), 2);
    // Flushed at once: the file on disk already holds the new value.
    QVERIFY2(settingsFileBytes().contains("appLanguage=2"), settingsFileBytes().constData());
}

void TestPreferences::failedWriteIsTold_data()
{
    QTest::addColumn<bool>("number");
    QTest::newRow("number") << true;
    QTest::newRow("text") << false;
}

// A settings folder that cannot be written: the user hears that the choice
// is not kept; a write that works tells nothing.
void TestPreferences::failedWriteIsTold()
{
    QFETCH(bool, number);
    const QString key = QStringLiteral("displayLibraryUISize2Selection");
    PreferencesHandler handler;
    FakeDialogPresenter dialogs;
    // Number and text go through different setters, and both have to report a failed write in the
    // same way.
    const auto write = [&](int value) {
        if (number)
            handler.setIntForSettings(key, value);
        else
            handler.setStringForSettings(key, QString::number(value));
    };
    // A first write that works creates the file and shows that success is silent.
    write(1);
    QVERIFY(dialogs.messageHeadings.isEmpty());
    {
        // Locks the folder that holds the settings file. The block ends the lock, and the write of
        // 3 below depends on that.
        ReadOnlyPath locked(QFileInfo(QSettings().fileName()).absolutePath());
        write(2);
        // The value that could not be stored must not have reached the file either.
        QVERIFY2(!settingsFileBytes().contains("displayLibraryUISize2Selection=2"), settingsFileBytes().constData());
    }
    QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Setting Not Saved")});
    // Once the folder can be written again, writes are stored and tell nothing.
    write(3);
    // Still the one message from the failed write. The new value on disk shows that the failure
    // left nothing behind that blocks later writes.
    QCOMPARE(dialogs.messageHeadings.size(), 1);
    QVERIFY2(settingsFileBytes().contains("displayLibraryUISize2Selection=3"), settingsFileBytes().constData());
}

void TestPreferences::stringRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written"); // null: never written
    QTest::addColumn<QString>("expected");

    QTest::newRow("written") << "prefBackupPath" << "/some/folder" << "/some/folder";
    // An empty text that was written is a value and must not be replaced by the fallback. The test
    // tells it from "never written" by isNull(), which is false for "".
    QTest::newRow("written empty") << "prefBackupPath" << "" << "";
    QTest::newRow("never written") << "prefBackupPath" << QString() << "fallback";
    // Without a password the level key acts like any missing key and gives the fallback, not the
    // marker that stands for a password.
    QTest::newRow("level key never written") << "PWLevel4" << QString() << "fallback";
}

void TestPreferences::stringRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(QString, expected);

    PreferencesHandler handler;
    if (!written.isNull())
        handler.setStringForSettings(key, written);
    // Read through a new handler, so the value must come from the store and not from the one that
    // wrote it.
    QCOMPARE(PreferencesHandler().getStringFromSettings(key, QStringLiteral("fallback")), expected);
}

void TestPreferences::secretKeysStayOutOfSettingsFile_data()
{
    QTest::addColumn<QString>("key");
    // The keys come from the store itself, so a key added to its list is tested without a change
    // here.
    for (const QString &key : PreferenceStore::secretKeys())
        QTest::newRow(qPrintable(key)) << key;
}

void TestPreferences::secretKeysStayOutOfSettingsFile()
{
    QFETCH(QString, key);
    const QString secret = QStringLiteral("hunter2-Secret-Value");
    PreferencesHandler handler;

    // A visible value is written first. Finding it in the file later shows that the file was
    // written, without which a missing secret would prove nothing.
    handler.setStringForSettings(QStringLiteral("prefBackupPath"), QStringLiteral("/visible/folder"));
    handler.setStringForSettings(key, secret);

    QVERIFY(QSettings().fileName().startsWith(QDir::homePath()));
    const QByteArray file = settingsFileBytes();
    QVERIFY2(file.contains("/visible/folder"), "the settings file was not written");
    QVERIFY(!file.contains(secret.toUtf8()));
    // Code that needs the secret gets it from PreferenceStore. The handler answers with an empty
    // text, and not with the fallback, which here would look as if the secret had never been set.
    QCOMPARE(PreferenceStore::stringValue(key), secret);
    QCOMPARE(handler.getStringFromSettings(key, QStringLiteral("fallback")), QString());
}

void TestPreferences::secretNumberIsNotHandedOut()
{
    const QString key = QStringLiteral("prefDBLoginPassword");
    PreferencesHandler handler;
    handler.setIntForSettings(key, 4711);

    QVERIFY(!settingsFileBytes().contains("4711"));
    // The number is kept as the text "4711", since a secret has one form whichever setter was
    // used.
    QCOMPARE(PreferenceStore::stringValue(key), QStringLiteral("4711"));
    // Unlike the text getter, the number getter answers with the caller's default, 0 or 5, as if
    // nothing were stored.
    QCOMPARE(handler.getIntFromSettings(key), 0);
    QCOMPARE(handler.getIntFromSettings(key, 5), 5);
}

void TestPreferences::clearSecretIsUsedUntilASecretServiceTakesIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("described");
    // The second column is the wording the user reads. It has to follow the colon directly and end
    // with a full stop, so a change of the notice's text fails here.
    QTest::newRow("database password") << "prefDBLoginPassword" << "the database server password";
    QTest::newRow("proxy password") << "networkManualProxyConnectionPassword" << "the proxy password";
    QTest::newRow("cloud token") << "prefPrivateCloudToken" << "the cloud access token";
    QTest::newRow("Google client secret") << "googleTasksClientSecret" << "the Google Tasks client secret";
    QTest::newRow("Google refresh token") << "googleTasksRefreshToken" << "the Google Tasks sign-in";
}

void TestPreferences::clearSecretIsUsedUntilASecretServiceTakesIt()
{
    QFETCH(QString, key);
    QFETCH(QString, described);
    QVERIFY(PreferenceStore::isSecretKey(key));
    const QString secret = QStringLiteral("found-in-the-settings-file");
    // Put into the settings directly, because the setter would not leave a secret there.
    QSettings().setValue(key, secret);
    FakeDialogPresenter dialogs;
    {
        // Takes the place of the secret store until the block ends; after that the test
        // environment's own store is the current one again.
        UnavailableSecretStore noService;
        PreferenceStore::protectLegacySecrets();
        // The secret stays usable while it waits in the file: both contains() and stringValue()
        // have to find it there.
        QVERIFY(PreferenceStore::contains(key));
        QCOMPARE(PreferenceStore::stringValue(key, QStringLiteral("fallback")), secret);
        // Nowhere else to keep it: dropping it would lose the user's password.
        QVERIFY(settingsFileBytes().contains(secret.toUtf8()));
        QCOMPARE(dialogs.messageHeadings, QStringList({"Secrets Kept Without Protection"}));
        // Named as what it is; where it came from is not guessed.
        QVERIFY2(dialogs.messageTexts.value(0).contains(QStringLiteral("where they were found: ") + described + '.'),
                 qPrintable(dialogs.messageTexts.value(0)));
        QVERIFY(!dialogs.messageTexts.value(0).contains(QStringLiteral("earlier version")));
    }

    // The test environment's store stands for a secret service that is running now.
    PreferenceStore::protectLegacySecrets();
    QVERIFY(!settingsFileBytes().contains(secret.toUtf8()));
    // Asked of the secret store itself, to show that the secret arrived there before trusting the
    // answer of PreferenceStore.
    QCOMPARE(SecretStore::current()->readSecret(key), secret);
    QCOMPARE(PreferenceStore::stringValue(key, QStringLiteral("fallback")), secret);
    // The count is still 1 from the first half, so the move into the service went without another
    // notice.
    QCOMPARE(dialogs.messageHeadings.size(), 1);
    QVERIFY(dialogs.askedTitles.isEmpty());
}

void TestPreferences::clearSecretsAreToldOfOnce()
{
    const QStringList keys = PreferenceStore::secretKeys();
    // This key is left out of the first round so that it can turn up later, as the one secret the
    // user has not been told of.
    const QString clientSecret = QStringLiteral("googleTasksClientSecret");
    for (const QString &key : keys) {
        if (key != clientSecret)
            QSettings().setValue(key, key + QStringLiteral("-value"));
    }
    FakeDialogPresenter dialogs;
    UnavailableSecretStore noService;

    // One notice names them all.
    PreferenceStore::protectLegacySecrets();
    // The notice changes nothing about use: each secret left in the file can still be read.
    for (const QString &key : keys) {
        if (key != clientSecret)
            QCOMPARE(PreferenceStore::stringValue(key), key + QStringLiteral("-value"));
    }
    QCOMPARE(dialogs.messageHeadings.size(), 1);
    // The full stop after the last name shows that the list ends there and the client secret is
    // not in it.
    QVERIFY(dialogs.messageTexts.value(0).contains(
        QStringLiteral("the database server password, the proxy password, the cloud access token, the Google Tasks "
                       "sign-in.")));
    // A later run, still without a secret service.
    PreferenceStore::protectLegacySecrets();
    // The second call finds the same secrets and stays silent, so what was told has to be
    // remembered between calls.
    QCOMPARE(dialogs.messageHeadings.size(), 1);
    // An administrator adds the client secret: that one is told of, alone.
    QSettings().setValue(clientSecret, QStringLiteral("client-secret-value"));
    PreferenceStore::protectLegacySecrets();
    QCOMPARE(dialogs.messageHeadings.size(), 2);
    // The name follows "found: " directly, which would not be so if the secrets told of earlier
    // were listed again.
    QVERIFY(dialogs.messageTexts.value(1).contains(QStringLiteral("found: the Google Tasks client secret.")));
    QCOMPARE(PreferenceStore::stringValue(clientSecret), QStringLiteral("client-secret-value"));
}

// Where a secret service runs, a secret an administrator wrote into the
// settings file goes into it at start, and nobody is asked or told.
void TestPreferences::aSecretPutInTheSettingsFileMovesWithoutAQuestion()
{
    const QString key = QStringLiteral("googleTasksClientSecret");
    QSettings().setValue(key, QStringLiteral("put-there-by-hand"));
    // Brings the value into the file first, so that its absence further down means it was taken
    // out.
    QSettings().sync();
    FakeDialogPresenter dialogs;
    PreferenceStore::protectLegacySecrets();
    QVERIFY(dialogs.messageHeadings.isEmpty());
    QVERIFY(dialogs.askedTitles.isEmpty());
    QVERIFY(!settingsFileBytes().contains("put-there-by-hand"));
    // The first look goes to the secret store alone, the second through PreferenceStore, which
    // must give the same answer.
    QCOMPARE(SecretStore::current()->readSecret(key), QStringLiteral("put-there-by-hand"));
    QCOMPARE(PreferenceStore::stringValue(key), QStringLiteral("put-there-by-hand"));

    // A new value written there later replaces the kept one at the next start.
    QSettings().setValue(key, QStringLiteral("a-new-one"));
    PreferenceStore::protectLegacySecrets();
    QCOMPARE(PreferenceStore::stringValue(key), QStringLiteral("a-new-one"));
    QVERIFY(!settingsFileBytes().contains("a-new-one"));
    QVERIFY(dialogs.messageHeadings.isEmpty());
}

// Without a secret service a secret typed in the settings is held in memory
// and used until the program ends: the user is told why, in those words,
// and the settings file never gets it; a cleared settings file holds none.
void TestPreferences::aSecretNoServiceTakesIsHeldForThisRun()
{
    const QString key = QStringLiteral("networkManualProxyConnectionPassword");
    UnavailableSecretStore noService;
    FakeDialogPresenter dialogs;
    PreferencesHandler handler;
    // Entered through the handler as the settings dialog would. With no service the call has to
    // tell the user, and still keep the value for use.
    handler.setStringForSettings(key, QStringLiteral("Geh31m!"));
    QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Setting Not Saved")});
    QCOMPARE(dialogs.messageTexts,
             QStringList{QStringLiteral("No secret service (such as GNOME Keyring or KWallet) is running to keep the "
                                        "proxy password. It is used until Quorvane ends, and has to be entered "
                                        "again after the next start.")});
    QVERIFY(PreferenceStore::isHeldForThisRun(key));
    QCOMPARE(PreferenceStore::stringValue(key), QStringLiteral("Geh31m!"));
    QVERIFY(PreferenceStore::contains(key));
    // The handler does not hand the password out, but it may say that there is one, held in memory
    // or not.
    QVERIFY(handler.hasProxyPassword());
    // Searched for without the exclamation mark, so that a different spelling of that sign in the
    // file could not hide the rest.
    QVERIFY(!settingsFileBytes().contains("Geh31m"));

    // Removing has to cover the copy in memory too, or the password would go on being used after
    // the user deleted it.
    QVERIFY(PreferenceStore::remove(key));
    QVERIFY(!PreferenceStore::isHeldForThisRun(key));
    QCOMPARE(PreferenceStore::stringValue(key), QString());
    handler.setStringForSettings(key, QStringLiteral("again"));
    // Cleared past PreferenceStore, which gets no call for it. The held value must be gone at the
    // next read all the same, so that a reset of the settings does not leave a password behind.
    QSettings().clear();
    QCOMPARE(PreferenceStore::stringValue(key), QString());
    QVERIFY(!PreferenceStore::contains(key));
}

void TestPreferences::levelPasswordReadsAsMarker()
{
    PreferencesHandler handler;
    // Before a password is set the fallback comes back, here an empty text, so a text that is not
    // empty means there is one.
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("PWLevel2"), QString()), QString());

    handler.setPasswordForLevel(QStringLiteral("alpha"), 2);
    handler.setPasswordForLevel(QStringLiteral("beta"), 5);
    const QString marker = handler.getStringFromSettings(QStringLiteral("PWLevel2"), QString());
    QVERIFY(!marker.isEmpty());
    // Two different passwords give the same marker, so it tells that a password is set and nothing
    // about which.
    QCOMPARE(handler.getStringFromSettings(QStringLiteral("PWLevel5"), QString()), marker);

    const QByteArray digest = sha1(QStringLiteral("alpha"));
    // The digest is looked for in three spellings, as hex in either case, as base64 and as raw
    // characters.
    QVERIFY(!marker.contains(QString::fromLatin1(digest.toHex()), Qt::CaseInsensitive));
    QVERIFY(!marker.contains(QString::fromLatin1(digest.toBase64())));
    QVERIFY(marker != QString::fromLatin1(digest));
}

void TestPreferences::traceHoldsNoValue()
{
    const QString password = QStringLiteral("tracePassword-ZX81");
    const QString textValue = QStringLiteral("/private/text/value");
    const QString levelPassword = QStringLiteral("levelPassword-C64");
    PreferencesHandler handler;
    // Made before the calls below, since it has to be listening when they write their trace.
    LogCapture log;

    handler.setStringForSettings(QStringLiteral("prefDBLoginPassword"), password);
    handler.getStringFromSettings(QStringLiteral("prefDBLoginPassword"), QString());
    handler.setStringForSettings(QStringLiteral("prefBackupPath"), textValue);
    handler.getStringFromSettings(QStringLiteral("prefBackupPath"), QString());
    handler.setPasswordForLevel(levelPassword, 1);
    // Checking a password is traced as well, so the typed text goes through the log's path a
    // second time.
    handler.authenticatePasswordForLevel(levelPassword, 1);
    handler.getStringFromSettings(QStringLiteral("PWLevel1"), QString());

    const QString text = log.text();
    // Keys may be named in the trace. Finding one shows that the log was captured, without which
    // the searches that find nothing would say nothing.
    QVERIFY2(text.contains(QStringLiteral("prefBackupPath")), "no trace was captured");
    QVERIFY(!text.contains(password));
    QVERIFY(!text.contains(textValue));
    QVERIFY(!text.contains(levelPassword));
    const QByteArray digest = sha1(levelPassword);
    QVERIFY(!text.contains(QString::fromLatin1(digest.toHex()), Qt::CaseInsensitive));
    QVERIFY(!text.contains(QString::fromLatin1(digest.toBase64())));
    // Neither the salt nor the key of the stored form.
    const QStringList stored = QSettings().value(QStringLiteral("PWLevel1")).toString().split(QLatin1Char('$'));
    // The stored form is scheme, count, salt and key, joined by "$". The size is checked first
    // because the next lines take parts 2 and 3.
    QCOMPARE(stored.size(), 4);
    QVERIFY(!text.contains(stored.at(2)));
    QVERIFY(!text.contains(stored.at(3)));
}

void TestPreferences::emptyPasswordRemovesLevel_data()
{
    QTest::addColumn<QString>("typed");
    // Once the password is removed, all three are refused: the one that used to be right, an empty
    // one and one that never was.
    QTest::newRow("former password") << "former";
    QTest::newRow("empty") << "";
    QTest::newRow("other") << "other";
}

void TestPreferences::emptyPasswordRemovesLevel()
{
    QFETCH(QString, typed);
    PreferencesHandler handler;
    handler.setPasswordForLevel(QStringLiteral("former"), 3);
    QVERIFY(QSettings().contains(QStringLiteral("PWLevel3")));

    // An empty password is the way to remove one. The key itself has to go, because an empty
    // stored password could be matched by typing nothing.
    handler.setPasswordForLevel(QString(), 3);
    QVERIFY(!QSettings().contains(QStringLiteral("PWLevel3")));
    QVERIFY(!handler.authenticatePasswordForLevel(typed, 3));
}

void TestPreferences::universalPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // The check mark is outside Latin-1, so the password also passes through an encoding that must
    // be the same when it is set and when it is checked.
    QTest::newRow("same") << QStringLiteral("Correct horse \u2713") << true;
    QTest::newRow("other case") << QStringLiteral("correct horse \u2713") << false;
    QTest::newRow("trailing blank") << QStringLiteral("Correct horse \u2713 ") << false;
    QTest::newRow("prefix") << QStringLiteral("Correct horse") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestPreferences::universalPassword()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    const QString password = QStringLiteral("Correct horse \u2713");
    PreferencesHandler handler;
    handler.setPasswordForLevel(password, 99);

    QVERIFY(QSettings().value(QStringLiteral("PWLevel99")).toString().startsWith(QLatin1String("pbkdf2-sha256$")));
    QCOMPARE(handler.authenticatePasswordForLevel(typed, 99), accepted);
    // The password of level 99 does not open level 98 when that level is asked for by number, and
    // level 98 has none of its own.
    QVERIFY(!handler.authenticatePasswordForLevel(password, 98));
}

void TestPreferences::levelWithoutPasswordNeverAuthenticates()
{
    PreferencesHandler handler;
    // Nothing stored and nothing typed must not count as equal.
    QVERIFY(!handler.authenticatePasswordForLevel(QString(), 0));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("anything"), 5));
}

void TestPreferences::aPasswordIsTriedAgainstEveryLevelOffTheWindowsThread_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");
    // NoLevel is what levelFor() returns when no level's password matches. It is turned into an
    // int because the column holds level numbers.
    QTest::newRow("no level's") << "wrong one" << int(LevelPasswords::NoLevel);
    QTest::newRow("the lowest level's") << "level 0" << 0;
    QTest::newRow("a middle level's") << "level 3" << 3;
    QTest::newRow("the universal one") << "level 99" << 99;
}

// With every level's password set, a typed password waits for the slowest
// level's key, derived on a thread of its own: the window's thread spends
// less on the whole check than on deriving one level's key itself.
void TestPreferences::aPasswordIsTriedAgainstEveryLevelOffTheWindowsThread()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    // The passwords are "level 0" to "level 5" and "level 99", all different, so the answer can
    // name one level alone.
    for (int each : {99, 5, 4, 3, 2, 1, 0})
        QVERIFY(LevelPasswords::setPassword(each, QStringLiteral("level %1").arg(each)));
    // The clock of the calling thread's processor time stands still while the thread waits and
    // ignores what other threads do. Work moved to other threads therefore disappears from the
    // measurement.
    const auto threadCpuNs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // Seconds are widened before the multiplication, so 2 s and 5 ns give 2000000005 in 64
        // bits.
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    qint64 start = threadCpuNs();
    // A wrong password for one level, derived on this thread, gives the measure. It runs first, on
    // the same machine and build as the check it is compared with.
    QVERIFY(!LevelPasswords::matches(5, QStringLiteral("wrong one")));
    const qint64 oneLevelNs = threadCpuNs() - start;
    // Measures real time, waiting included, for the message below. It decides nothing.
    QElapsedTimer clock;
    clock.start();
    start = threadCpuNs();
    QCOMPARE(LevelPasswords::levelFor(typed), level);
    const qint64 checkNs = threadCpuNs() - start;
    qInfo("every level tried: %.1f ms of the window's thread, %lld ms waited; one level's key there: %.1f ms",
          checkNs / 1e6, clock.elapsed(), oneLevelNs / 1e6);
    // The limit is the time just measured and not a fixed number, so a slow machine moves both
    // sides.
    QVERIFY2(checkNs < oneLevelNs, qPrintable(QStringLiteral("%1 ns against %2 ns").arg(checkNs).arg(oneLevelNs)));
}

void TestPreferences::storedDigestMustMatchWhole_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("accepted");
    const QByteArray digest = sha1(QStringLiteral("secret"));
    QByteArray firstByteChanged = digest;
    // Flips the lowest bit of byte 0, and the next change the highest bit of byte 19, the last of
    // the 20. A comparison that skips either end would accept one of them.
    firstByteChanged[0] = char(firstByteChanged.at(0) ^ 0x01);
    QByteArray lastByteChanged = digest;
    lastByteChanged[19] = char(lastByteChanged.at(19) ^ 0x80);

    QTest::newRow("exact") << digest << true;
    QTest::newRow("first byte differs") << firstByteChanged << false;
    QTest::newRow("last byte differs") << lastByteChanged << false;
    // A digest cut to 19 bytes agrees in all the bytes it has, so the lengths have to be compared
    // as well.
    QTest::newRow("one byte short") << digest.left(19) << false;
    // The added byte is zero, which a comparison that treats the digest as a C string could
    // overlook.
    QTest::newRow("one byte longer") << digest + QByteArray(1, '\0') << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// The unsalted digest of an earlier version: compared whole, and stored
// anew, salted, once the right password is entered.
void TestPreferences::storedDigestMustMatchWhole()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, accepted);
    QSettings().setValue(QStringLiteral("PWLevel1"), stored);

    PreferencesHandler handler;
    // Checking has a side effect here: a right password makes the handler replace the stored form,
    // and a wrong one must not.
    QCOMPARE(handler.authenticatePasswordForLevel(QStringLiteral("secret"), 1), accepted);
    const QVariant after = QSettings().value(QStringLiteral("PWLevel1"));
    if (!accepted) {
        // A refused password leaves the stored bytes exactly as they were, so the right one can
        // still be entered later.
        QCOMPARE(after.toByteArray(), stored);
        return;
    }
    QVERIFY(after.toString().startsWith(QLatin1String("pbkdf2-sha256$")));
    // The second check runs against the new form, which shows that it was made from the right
    // password.
    QVERIFY(handler.authenticatePasswordForLevel(QStringLiteral("secret"), 1));
    QVERIFY(!handler.authenticatePasswordForLevel(QStringLiteral("secreT"), 1));
}

void TestPreferences::newPasswordsAreStoredSaltedAndSlow()
{
    const QString password = QStringLiteral("same for both");
    PreferencesHandler handler;
    handler.setPasswordForLevel(password, 2);
    // The same password for two levels, so that a difference between the stored texts can come
    // from the salt alone.
    handler.setPasswordForLevel(password, 3);
    const QStringList two = QSettings().value(QStringLiteral("PWLevel2")).toString().split(QLatin1Char('$'));
    const QStringList three = QSettings().value(QStringLiteral("PWLevel3")).toString().split(QLatin1Char('$'));
    QCOMPARE(two.size(), 4);
    QCOMPARE(two.at(0), QStringLiteral("pbkdf2-sha256"));
    QCOMPARE(two.at(1).toInt(), LevelPasswords::Iterations);
    // Sizes are those of the decoded bytes. As base64 the 16 bytes of salt take 24 characters and
    // the 32 bytes of key take 44.
    QCOMPARE(QByteArray::fromBase64(two.at(2).toLatin1()).size(), 16);
    QCOMPARE(QByteArray::fromBase64(two.at(3).toLatin1()).size(), 32);
    // Each its own salt: one password, two different stored texts.
    QVERIFY(two.at(2) != three.at(2));
    QVERIFY(two.at(3) != three.at(3));
    // The key is the derivation of the password with the stored salt and count.
    QCOMPARE(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                QByteArray::fromBase64(two.at(2).toLatin1()), two.at(1).toInt(), 32)
                 .toBase64(),
             two.at(3).toLatin1());
    QVERIFY(handler.authenticatePasswordForLevel(password, 2));
    QVERIFY(handler.authenticatePasswordForLevel(password, 3));
    QVERIFY(!handler.authenticatePasswordForLevel(password + QLatin1Char(' '), 2));
}

void TestPreferences::aStoredTextOutOfShapeNeverMatches_data()
{
    const QString password = QStringLiteral("secret");
    // Sets a real password to get a well-formed text to spoil. This runs once before the rows, and
    // init() clears the settings before each of them, so the test stores its text itself.
    LevelPasswords::setPassword(4, password);
    const QStringList good = QSettings().value(QStringLiteral("PWLevel4")).toString().split(QLatin1Char('$'));
    // Replaces one part of the good text and leaves the others, so each row fails for one reason.
    // Part 0 is the scheme, 1 the count, 2 the salt and 3 the key.
    const auto with = [good](int part, const QString &text) {
        QStringList parts = good;
        parts[part] = text;
        return parts.join(QLatin1Char('$'));
    };
    QByteArray key = QByteArray::fromBase64(good.at(3).toLatin1());
    // Byte 31 is the last of the key. One changed bit there has to be enough.
    key[31] = char(key.at(31) ^ 0x01);

    QTest::addColumn<QString>("stored");
    QTest::newRow("another scheme") << with(0, QStringLiteral("pbkdf2-sha1"));
    QTest::newRow("no count") << with(1, QString());
    QTest::newRow("count 0") << with(1, QStringLiteral("0"));
    // The number still fits in an int, whose largest value is 2147483647, so reading it succeeds.
    // It has to be turned down before a key is derived, or the row would not finish in any useful
    // time.
    QTest::newRow("a count that would take hours") << with(1, QStringLiteral("2000000000"));
    // One iteration less gives an entirely different key, so being close to the right count does
    // not help.
    QTest::newRow("another count") << with(1, QString::number(LevelPasswords::Iterations - 1));
    QTest::newRow("no salt") << with(2, QString());
    QTest::newRow("another salt") << with(2, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA=="));
    QTest::newRow("last key bit changed") << with(3, QString::fromLatin1(key.toBase64()));
    QTest::newRow("key cut short") << with(3, QString::fromLatin1(key.left(20).toBase64()));
    QTest::newRow("a part missing") << good.mid(0, 3).join(QLatin1Char('$'));
    // A password stored in clear is no accepted form, although it equals what is typed.
    QTest::newRow("the password itself") << password;
}

void TestPreferences::aStoredTextOutOfShapeNeverMatches()
{
    QFETCH(QString, stored);
    QSettings().setValue(QStringLiteral("PWLevel4"), stored);
    QVERIFY(!PreferencesHandler().authenticatePasswordForLevel(QStringLiteral("secret"), 4));
    // Nothing is rewritten after a refusal. The renewal that an older digest gets depends on a
    // match.
    QCOMPARE(QSettings().value(QStringLiteral("PWLevel4")).toString(), stored);
}

void TestPreferences::signalsInDeclarationOrder()
{
    // Signatures as Qt normalises them, without blanks and with a const reference written as the
    // plain type. Adding, moving or changing a signal of the handler means changing this list too.
    const QList<QByteArray> expected = {
        "reviewSettingsChanged()",
        "calSidebarSettingsChanged()",
        "iconSettingsChanged()",
        "notificationSettingsChanged()",
        "quickAddSettingsChanged()",
        "dropFrameSettingsChanged()",
        "databasePreferencesChanged()",
        "networkSettingsChanged()",
        "wifiSettingsChanged()",
        "displaySettingsChanged()",
        "resetAllTablesRequested()",
        "resetSyncWithPartnerRequested(QString,QWidget*)",
        "reloadPrivateSyncConnectionRequested(int)",
        "fullPushSyncWithCloudRequested()",
        "syncNowWithCloudRequested()",
        "printCurrentList(int,int,int,bool)",
    };
    QList<QByteArray> declared;
    const QMetaObject &meta = PreferencesHandler::staticMetaObject;
    // Inherited methods are skipped as in SignalRecorder, but here the static meta-object is
    // enough and no handler has to be made.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            declared << meta.method(i).methodSignature();
    }
    QCOMPARE(declared, expected);
}

void TestPreferences::relaySlotEmitsItsSignal_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("signal");
    // The slot stands without parentheses, as invokeMethod() wants a bare name, and the signal
    // with its signature, as the recorder reports it. Relays that take arguments have a test of
    // their own below.
    const QList<QPair<QByteArray, QByteArray>> relays = {
        {"defaultIconSettingsChanged", "iconSettingsChanged()"},
        {"defaultQuickAddSettingsChanged", "quickAddSettingsChanged()"},
        {"defaultReviewSettingsChanged", "reviewSettingsChanged()"},
        {"defaultCalSidebarSettingsChanged", "calSidebarSettingsChanged()"},
        {"defaultNotificationSettingsChanged", "notificationSettingsChanged()"},
        {"defaultDropFrameSettingsChanged", "dropFrameSettingsChanged()"},
        {"defaultNetworkSettingsChanged", "networkSettingsChanged()"},
        {"defaultWiFiSettingsChanged", "wifiSettingsChanged()"},
        {"defaultDisplaySettingsChanged", "displaySettingsChanged()"},
        {"defaultDatabaseChanged", "databasePreferencesChanged()"},
        {"defaultResetAllTablesRequested", "resetAllTablesRequested()"},
        {"defaultFullPushSyncWithCloudRequested", "fullPushSyncWithCloudRequested()"},
        {"defaultSyncWithCloudRequested", "syncNowWithCloudRequested()"},
    };
    for (const auto &relay : relays)
        QTest::newRow(relay.first.constData()) << relay.first << relay.second;
}

void TestPreferences::relaySlotEmitsItsSignal()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, signal);
    PreferencesHandler handler;
    // Stores one key, so that the comparison at the end is not between two empty lists.
    handler.setIntForSettings(QStringLiteral("appLanguage"), 2);
    const QStringList keysBefore = QSettings().allKeys();
    // Made after the write above, so that a signal sent by the setter could not be counted for the
    // slot.
    SignalRecorder recorder(&handler);
    LogCapture log;

    // Returns false when there is no slot of that name without arguments, so a renamed slot fails
    // here and not later.
    QVERIFY(QMetaObject::invokeMethod(&handler, slot.constData()));
    // The whole list is compared: the signal has to come exactly once and no other one with it.
    QCOMPARE(recorder.emitted(), QList<QByteArray>{signal});
    QVERIFY(log.text().contains(QStringLiteral("PreferencesHandler::") + QString::fromLatin1(slot)));
    // Passing a signal on must not add or remove a setting.
    QCOMPARE(QSettings().allKeys(), keysBefore);
}

void TestPreferences::relaySlotsPassArguments()
{
    PreferencesHandler handler;
    QWidget window;
    QSignalSpy reset(&handler, &PreferencesHandler::resetSyncWithPartnerRequested);
    QSignalSpy reload(&handler, &PreferencesHandler::reloadPrivateSyncConnectionRequested);

    // The apostrophe in the uid has to arrive unchanged, neither doubled nor escaped on the way.
    handler.defaultResetSyncWithPartnerRequested(QStringLiteral("partner-uid'1"), &window);
    handler.defaultReloadPrivateSyncConnectionRequested(2);

    QCOMPARE(reset.count(), 1);
    QCOMPARE(reset.at(0).at(0).toString(), QStringLiteral("partner-uid'1"));
    // The window is compared by address, since receivers need the very widget that was passed in.
    QCOMPARE(reset.at(0).at(1).value<QWidget *>(), &window);
    QCOMPARE(reload.count(), 1);
    QCOMPARE(reload.at(0).at(0).toInt(), 2);
}

void TestPreferences::printNowEmitsPrintCurrentList()
{
    PreferencesHandler handler;
    QSignalSpy spy(&handler, &PreferencesHandler::printCurrentList);

    handler.printNow(3, 11, 8, true);

    QCOMPARE(spy.count(), 1);
    // The three numbers differ from each other, so two that changed places would be noticed.
    QCOMPARE(spy.at(0), (QVariantList{3, 11, 8, true}));
}

void TestPreferences::revealFolder_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");   // relative to HOME; null: key absent
    QTest::addColumn<QString>("existing"); // made before: a .qvd is a file, else a folder
    QTest::addColumn<QString>("opened");   // folder handed to the desktop; null: none
    QTest::addColumn<QString>("heading");  // message shown; null: none

    const QString backupMissing = QStringLiteral("Backup Folder does not exist");
    const QString databaseMissing = QStringLiteral("Database Folder does not exist");
    // A "#" starts the fragment of a URL and a blank is not allowed in one, so a folder name with
    // both shows whether the path was properly turned into a URL.
    QTest::newRow("backup folder with # and blank")
        << QByteArray("revealBackupPath") << "prefBackupPath" << "files/Back up #1" << "files/Back up #1"
        << "files/Back up #1" << QString();
    QTest::newRow("backup folder missing")
        << QByteArray("revealBackupPath") << "prefBackupPath" << "files/gone" << QString() << QString()
        << backupMissing;
    // The path exists but is a file, which counts as a missing folder.
    QTest::newRow("backup folder is a file")
        << QByteArray("revealBackupPath") << "prefBackupPath" << "files/plain.qvd" << "files/plain.qvd"
        << QString() << backupMissing;
    QTest::newRow("default backup folder missing")
        << QByteArray("revealBackupPath") << "prefBackupPath" << QString() << QString() << QString()
        << backupMissing;
    // With no key stored the handler falls back on Backup in the default data folder.
    QTest::newRow("default backup folder exists")
        << QByteArray("revealBackupPath") << "prefBackupPath" << QString() << "Documents/QuorvaneMe/Backup"
        << "Documents/QuorvaneMe/Backup" << QString();
    // For a database the folder around the file is opened, not the file: "files/Data #2/tasks.qvd"
    // opens "files/Data #2".
    QTest::newRow("database folder with # and blank")
        << QByteArray("revealDatabaseFile") << "prefDBDatabaseName" << "files/Data #2/tasks.qvd"
        << "files/Data #2/tasks.qvd" << "files/Data #2" << QString();
    QTest::newRow("database file deleted, no default folder")
        << QByteArray("revealDatabaseFile") << "prefDBDatabaseName" << "files/Data/gone.qvd" << QString()
        << QString() << databaseMissing;
    // When the stored file is gone, the default data folder is opened in its place if it exists.
    // If it does not, as in the row above, there is a message and nothing is opened.
    QTest::newRow("database file deleted, default folder exists")
        << QByteArray("revealDatabaseFile") << "prefDBDatabaseName" << "files/Data/gone.qvd"
        << "Documents/QuorvaneMe" << "Documents/QuorvaneMe" << QString();
}

void TestPreferences::revealFolder()
{
    QFETCH(QByteArray, operation);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, existing);
    QFETCH(QString, opened);
    QFETCH(QString, heading);

    // A null text leaves the key unset, which is how the rows about the default folder are made.
    if (!stored.isNull())
        PreferenceStore::setValue(key, homePath(stored));
    if (existing.endsWith(QLatin1String(".qvd"))) {
        // Opening a file for writing does not create the folders above it, so they are made first.
        QDir().mkpath(QFileInfo(homePath(existing)).absolutePath());
        QFile file(homePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(homePath(existing)));
    }
    // True also for the Backup folder, because mkpath() creates QuorvaneMe on the way to it.
    const bool defaultFolderMadeHere = existing.startsWith(QLatin1String("Documents"));

    FakeDialogPresenter dialogs;
    UrlRecorder desktop;
    // Requests to open a file URL go to the recorder from here on, and no file manager is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    // The handler is a child of the recorder and is deleted with it. The call runs on this thread
    // and returns when the slot is done, so the recorded URLs can be read right after it.
    QVERIFY(QMetaObject::invokeMethod(new PreferencesHandler(&desktop), operation.constData()));
    // Taken back before the checks, because a failing check leaves the function at once and the
    // next row would start with this handler still set.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    if (opened.isNull()) {
        QCOMPARE(desktop.urls, QList<QUrl>());
    } else {
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(homePath(opened))});
        // Checked as a path too: had the "#" been read as the start of a fragment, the local path
        // would end before it.
        QCOMPARE(desktop.urls.first().toLocalFile(), homePath(opened));
    }
    QCOMPARE(dialogs.messageHeadings, heading.isNull() ? QStringList() : QStringList{heading});
    // Looking for a folder must not create it. The default data folder exists afterwards only if
    // this row made it.
    QCOMPARE(QFileInfo::exists(XADBHelper::defaultDataFolderPath()), defaultFolderMadeHere);
    // The stored path is kept even when its folder is missing or the default was opened, since the
    // place may come back later.
    if (!stored.isNull())
        QCOMPARE(PreferenceStore::stringValue(key), homePath(stored));
}

QUORVANE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
