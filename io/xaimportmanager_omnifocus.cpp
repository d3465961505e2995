#include "xaimportmanager.h"

#include "importprogress.h"
#include "importrowwriter.h"
#include "iologging.h"
#include "xahelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QTextStream>

namespace {
const QChar Separator = QLatin1Char(',');
const QChar Quote = QLatin1Char('"');
// Records split between two turns of the event loop.
constexpr int RecordsPerStep = 2000;

// Line feed and form feed end a line, and so does a carriage return
// directly before a line feed; a lone carriage return is text.
int lineEndLength(const QString &text, int position)
{
    if (position >= text.size())
        return 0;
    const ushort c = text.at(position).unicode();
    if (c == 10 || c == 12)
        return 1;
    if (c == 13 && position + 1 < text.size() && text.at(position + 1).unicode() == 10)
        return 2;
    return 0;
}

// The columns of an OmniFocus export, counted from 0.
enum Column { TaskID, Type, Task, Project, Context, Start, Due, Completed, Duration, Flag, Note, ColumnCount };

QString field(const QStringList &record, Column column)
{
    return record.value(column);
}

// UTF-8 unless a byte-order mark names another encoding.
QString decodedText(const QByteArray &bytes)
{
    QTextStream stream(bytes);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

// Only actions become tasks.
bool isAction(const QStringList &record)
{
    return record.size() >= 2 && field(record, Type).toUpper() == QLatin1String("ACTION");
}

bool isOmniFocusHeader(const QStringList &header)
{
    return header.size() == ColumnCount
        && header.mid(0, 5) == QStringList{"Task ID", "Type", "Task", "Project", "Context"};
}

// "yyyy-MM-dd", optionally with "HH:mm[:ss]" and a "+hhmm" offset (local
// time without one), or the locale's short date or date-time form; the
// stored UTC text, or the empty text when the value cannot be read.
QString storedDateFromCSV(const QString &value)
{
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?)?(?:\\s*([+-])(\\d{2}):?(\\d{2}))?$"));
    const QString text = value.trimmed();
    QDateTime dateTime;
    const QRegularExpressionMatch match = iso.match(text);
    if (match.hasMatch()) {
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
        if (match.captured(7).isEmpty()) {
            dateTime = QDateTime(date, time, Qt::LocalTime);
        } else {
            const int sign = match.captured(7) == QLatin1String("-") ? -1 : 1;
            const int offset = sign * (match.captured(8).toInt() * 3600 + match.captured(9).toInt() * 60);
            dateTime = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        }
    } else {
        const QLocale locale;
        dateTime = locale.toDateTime(text, QLocale::ShortFormat);
        if (!dateTime.isValid()) {
            const QDate date = locale.toDate(text, QLocale::ShortFormat);
            if (date.isValid())
                dateTime = QDateTime(date, QTime(0, 0), Qt::LocalTime);
        }
    }
    if (!dateTime.isValid() || !dateTime.date().isValid()) {
        qCDebug(lcIo) << "Unreadable date in CSV import; column left unset.";
        return QString();
    }
    return XAHelper::sqlStringFromDateTime(dateTime);
}

// A whole number and one unit letter: "m" minutes, "h" hours. Durations are
// stored in minutes; any other unit leaves the column unset.
QVariant durationMinutesFromCSV(const QString &value)
{
    bool ok = false;
    const int number = value.left(value.size() - 1).toInt(&ok);
    const QChar unit = value.at(value.size() - 1).toLower();
    if (ok && unit == QLatin1Char('m'))
        return number;
    if (ok && unit == QLatin1Char('h'))
        return number * 60;
    qCDebug(lcIo) << "Unknown duration in CSV import; column left unset.";
    return QVariant();
}
} // namespace

void XAImportManager::startOmniFocusImport()
{
    const QString folder = documentsFolder();
    const QString start = folder.isEmpty() ? QString() : folder + QStringLiteral("/Quorvane Task List.pdf");
    const QString path = chooseFile(tr("Import"), tr("OmniFocus CSV Export (*.csv)"), start, QStringLiteral(".csv"));
    if (!path.isEmpty())
        processOmniFocusCSVFile(path);
}

QStringList XAImportManager::parseCSVRecord(const QString &text, int &position, bool *wellFormed)
{
    if (wellFormed)
        *wellFormed = true;
    QStringList record;
    if (position >= text.size()) {
        position = text.size();
        return record;
    }
    QString current;
    bool quoted = false;
    int i = position;
    // An oversized field or record ends the splitting: the file is refused
    // anyway.
    const auto beyondLimits = [&]() {
        if (current.size() > MaxFieldLength)
            qCDebug(lcIo) << "CSV field longer than" << MaxFieldLength << "characters";
        else if (record.size() >= MaxCSVFields)
            qCDebug(lcIo) << "CSV record with more than" << MaxCSVFields << "fields";
        else
            return false;
        if (wellFormed)
            *wellFormed = false;
        position = text.size();
        return true;
    };
    while (i < text.size()) {
        if (beyondLimits())
            return record << current;
        const QChar c = text.at(i);
        if (c == Quote) {
            // Inside quotes a doubled quote stands for one; elsewhere every
            // quote opens or closes a quoted stretch.
            if (quoted && i + 1 < text.size() && text.at(i + 1) == Quote) {
                current += Quote;
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
            continue;
        }
        if (quoted) {
            current += c;
            ++i;
            continue;
        }
        if (c == Separator) {
            record << current;
            current.clear();
            ++i;
            continue;
        }
        if (const int length = lineEndLength(text, i)) {
            record << current;
            i += length;
            // Two line ends in a row count as one.
            i += lineEndLength(text, i);
            position = i;
            return record;
        }
        current += c;
        ++i;
    }
    if (beyondLimits())
        return record << current;
    if (quoted) {
        qCDebug(lcIo) << "CSV text ends inside quotes";
        if (wellFormed)
            *wellFormed = false;
    }
    position = text.size();
    return record << current;
}

QString XAImportManager::processOmniFocusCSVFile(const QString &fileName)
{
    qCDebug(lcIo) << Q_FUNC_INFO << fileName;
    if (refuseNestedImport())
        return QString();
    const QScopedValueRollback<bool> running(m_importRunning, true);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnreadableFile(file.errorString());
        return QString();
    }
    const QString text = decodedText(readWithinLimit(file));
    qCDebug(lcIo) << "CSV DATA SIZE: " << text.size();

    QString topProject;
    Outcome outcome;
    {
        ImportProgress progress(progressLabel(fileName));
        outcome = importOmniFocusText(text, fileName, progress, &topProject);
    }
    const QString imported = reportOutcome(outcome, topProject, fileName, tr("OmniFocus CSV export"));
    if (!imported.isEmpty())
        emit importCompleted();
    return imported;
}

XAImportManager::Outcome XAImportManager::importOmniFocusText(const QString &text, const QString &fileName,
                                                              ImportProgress &progress, QString *topProject)
{
    int position = 0;
    bool wellFormed = true;
    const QStringList header = parseCSVRecord(text, position, &wellFormed);
    qCDebug(lcIo) << "HEADER (" << header.size() << "/" << position << ")";
    if (!wellFormed || !isOmniFocusHeader(header))
        return Outcome::NotImportable;
    qCDebug(lcIo) << "FOUND OmniFocus CSV EXPORT";

    // Names in the order they first occur; the sets keep the search linear.
    QList<QStringList> records;
    QStringList projectNames;
    QStringList contextNames;
    QSet<QString> seenProjects;
    QSet<QString> seenContexts;
    qint64 expectedWrites = 2;
    while (position < text.size()) {
        // Only the columns of the export are kept.
        const QStringList record = parseCSVRecord(text, position, &wellFormed).mid(0, ColumnCount);
        if (!wellFormed)
            return Outcome::NotImportable;
        if (records.size() == MaxCSVRecords) {
            qCDebug(lcIo) << "CSV export with more than" << MaxCSVRecords << "records";
            return Outcome::NotImportable;
        }
        records << record;
        const QString project = field(record, Project);
        const QString context = field(record, Context);
        if (!project.isEmpty() && !seenProjects.contains(project)) {
            seenProjects.insert(project);
            projectNames << project;
        }
        if (!context.isEmpty() && !seenContexts.contains(context)) {
            seenContexts.insert(context);
            contextNames << context;
        }
        if (isAction(record))
            expectedWrites += context.isEmpty() ? 1 : 2;
        if (records.size() % RecordsPerStep == 0 && !progress.reading(position, text.size()))
            return Outcome::Cancelled;
    }
    qCDebug(lcIo) << "RECORDS:" << records.size() << "PROJECTS:" << projectNames.size()
                  << "CONTEXTS:" << contextNames.size();
    expectedWrites += projectNames.size() + contextNames.size();

    ImportRowWriter rows(progress, expectedWrites);
    const QString importName = QStringLiteral("CSV Import - ") + QFileInfo(fileName).fileName();
    const QString top = rows.insertRow(QStringLiteral("aiprojects"), {{QStringLiteral("name"), importName}});
    QHash<QString, QString> projectUIDs;
    for (const QString &name : qAsConst(projectNames)) {
        projectUIDs.insert(name, rows.insertRow(QStringLiteral("aiprojects"),
                                                {{QStringLiteral("name"), name},
                                                 {QStringLiteral("super_uid"), top}}));
    }
    const QString topContext = rows.insertRow(QStringLiteral("aicontexts"), {{QStringLiteral("subject"), importName}});
    QHash<QString, QString> contextUIDs;
    for (const QString &name : qAsConst(contextNames)) {
        contextUIDs.insert(name, rows.insertRow(QStringLiteral("aicontexts"),
                                                {{QStringLiteral("subject"), name},
                                                 {QStringLiteral("super_uid"), topContext}}));
    }

    // Record index by task id, the latest earlier record with a title
    // winning, so that a parent is found without searching all records.
    QHash<QString, int> recordForTaskID;
    QStringList taskUIDs;
    for (int i = 0; i < records.size() && !rows.hasFailed(); ++i) {
        const QStringList &record = records.at(i);
        QString taskUID;
        if (isAction(record)) {
            const QString taskID = field(record, TaskID);
            QString parentUID;
            if (taskID.size() > 3) {
                const int dot = taskID.lastIndexOf(QLatin1Char('.'));
                const QString parentID = dot < 0 ? taskID : taskID.left(dot);
                const int parent = recordForTaskID.value(parentID, -1);
                if (parent >= 0)
                    parentUID = taskUIDs.at(parent);
            }
            ImportRowWriter::Columns columns{
                {QStringLiteral("aiprojects_uid"), projectUIDs.value(field(record, Project), top)},
                {QStringLiteral("name"), field(record, Task)},
                {QStringLiteral("task_type"), 0},
                {QStringLiteral("created_dt"), XAHelper::sqlStringFromDateTime(QDateTime::currentDateTimeUtc())}};
            if (!parentUID.isEmpty())
                columns.append({QStringLiteral("super_uid"), parentUID});
            const QVector<QPair<QString, Column>> dates{{QStringLiteral("start_dt"), Start},
                                                        {QStringLiteral("end_dt"), Due},
                                                        {QStringLiteral("completed_dt"), Completed}};
            for (const auto &date : dates) {
                const QString value = field(record, date.second);
                const QString stored = value.isEmpty() ? QString() : storedDateFromCSV(value);
                if (!stored.isEmpty())
                    columns.append({date.first, stored});
            }
            if (field(record, Flag).toInt() > 0)
                columns.append({QStringLiteral("flagged"), 1});
            const QString note = field(record, Note).trimmed();
            if (!note.isEmpty())
                columns.append({QStringLiteral("comment"), note});
            if (field(record, Duration).size() > 1) {
                const QVariant minutes = durationMinutesFromCSV(field(record, Duration));
                if (minutes.isValid())
                    columns.append({QStringLiteral("duration"), minutes});
            }
            taskUID = rows.insertRow(QStringLiteral("aiitems"), columns);

            const QString contextUID = contextUIDs.value(field(record, Context));
            if (!contextUID.isEmpty()) {
                rows.insertRow(QStringLiteral("aiitemcontext"),
                               {{QStringLiteral("itemuid"), taskUID}, {QStringLiteral("contextuid"), contextUID}});
            }
        }
        taskUIDs << taskUID;
        if (record.size() >= 3)
            recordForTaskID.insert(field(record, TaskID), i);
    }

    if (!rows.commit())
        return rows.wasCancelled() ? Outcome::Cancelled : Outcome::WriteFailed;
    *topProject = top;
    return Outcome::Imported;
}
