#include "xaimportmanager.h"

#include "csvrecordreader.h"
#include "dialogpresenter.h"
#include "importprogress.h"
#include "importrowwriter.h"
#include "iologging.h"
#include "itemname.h"
#include "xahelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QTextCodec>

#include <climits>

namespace {
const QChar Separator = QLatin1Char(',');
const QChar Quote = QLatin1Char('"');
// Records split between two turns of the event loop.
constexpr int RecordsPerStep = 2000;
constexpr int Utf8Mib = 106;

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

// A separator, a quote or a line end (a carriage return only before a line
// feed).
bool mayEndField(QChar c)
{
    const ushort code = c.unicode();
    return c == Separator || c == Quote || code == 10 || code == 12 || code == 13;
}

// The columns of an OmniFocus export, counted from 0.
enum Column { TaskID, Type, Task, Project, Context, Start, Due, Completed, Duration, Flag, Note, ColumnCount };

QString field(const QStringList &record, Column column)
{
    return record.value(column);
}

// A task, project or context name of the record as it is stored (see
// ItemName); empty when blank: a blank project or context is none.
QString nameIn(const QStringList &record, Column column)
{
    return ItemName::clean(field(record, column)).text();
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

// The largest offsets from UTC in use.
constexpr int MaxOffsetHours = 14;

// "yyyy-MM-dd", optionally with "HH:mm[:ss]" and a "+hhmm" offset of at most
// 14 hours (local time without one), or the locale's short date or date-time
// form; the stored UTC text, or the empty text when the value cannot be read.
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
        const bool hasOffset = !match.captured(7).isEmpty();
        const int offsetHours = match.captured(8).toInt();
        const int offsetMinutes = match.captured(9).toInt();
        const int sign = match.captured(7) == QLatin1String("-") ? -1 : 1;
        const bool offsetValid = offsetMinutes < 60 && offsetHours * 60 + offsetMinutes <= MaxOffsetHours * 60;
        if (time.isValid() && offsetValid) {
            dateTime = hasOffset ? QDateTime(date, time, Qt::OffsetFromUTC,
                                             sign * (offsetHours * 3600 + offsetMinutes * 60))
                                 : QDateTime(date, time, Qt::LocalTime);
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
// stored in minutes; any other unit, a negative number or more minutes than
// the column holds leave the column unset.
QVariant durationMinutesFromCSV(const QString &value)
{
    bool ok = false;
    const qint64 number = value.left(value.size() - 1).toLongLong(&ok);
    const QChar unit = value.at(value.size() - 1).toLower();
    const qint64 perUnit = unit == QLatin1Char('m') ? 1 : unit == QLatin1Char('h') ? 60 : 0;
    if (ok && perUnit > 0 && number >= 0 && number <= XAImportManager::MaxDurationMinutes / perUnit)
        return int(number * perUnit);
    qCDebug(lcIo) << "Unknown or out of range duration in CSV import; column left unset.";
    return QVariant();
}
} // namespace

void XAImportManager::reportCSVRecordNotes(const QString &fileName, const CSVRecordNotes &notes)
{
    const QString file = QFileInfo(fileName).fileName();
    const auto tell = [](const QString &text) { DialogPresenter::current()->showMessage(tr("Import Done"), text, tr("OK")); };
    if (notes.windows1252.count > 0) {
        qCWarning(lcIo) << "CSV records not in UTF-8, read as Windows-1252:" << notes.windows1252.count;
        tell(tr("The file \"%1\" was imported. Records that were not valid UTF-8 were read as Windows-1252 instead "
                "(%n, lines: %2). Please check their letters.",
                "", int(qMin<qint64>(notes.windows1252.count, INT_MAX)))
                 .arg(file, notes.windows1252.text()));
    }
    if (notes.unnamed.count > 0) {
        qCWarning(lcIo) << "CSV actions without a task name left out:" << notes.unnamed.count;
        tell(tr("The file \"%1\" was imported. Actions without a task name were left out (%n, lines: %2).", "",
                int(qMin<qint64>(notes.unnamed.count, INT_MAX)))
                 .arg(file, notes.unnamed.text()));
    }
}

void XAImportManager::startOmniFocusImport()
{
    const QString folder = documentsFolder();
    const QString start = folder.isEmpty() ? QString() : folder + QStringLiteral("/Quorvane Task List.pdf");
    const QString path = chooseFile(tr("Import"), tr("OmniFocus CSV Export (*.csv)"), start, QStringLiteral(".csv"));
    if (!path.isEmpty())
        processOmniFocusCSVFile(path);
}

QStringList XAImportManager::parseCSVRecord(const QString &text, int &position, bool *wellFormed,
                                            ImportRefusal::Reason *reason)
{
    const auto malformed = [&](ImportRefusal::Reason why) {
        if (wellFormed)
            *wellFormed = false;
        if (reason)
            *reason = why;
    };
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
            malformed(ImportRefusal::Reason::FieldTooLong);
        else if (record.size() >= MaxCSVFields)
            malformed(ImportRefusal::Reason::TooManyFields);
        else
            return false;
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
            // Up to the next quote in one piece.
            const int next = text.indexOf(Quote, i);
            const int end = next < 0 ? text.size() : next;
            current.append(text.constData() + i, end - i);
            i = end;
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
        // Up to the next character that may end the field, in one piece.
        int end = i + 1;
        while (end < text.size() && !mayEndField(text.at(end)))
            ++end;
        current.append(text.constData() + i, end - i);
        i = end;
    }
    if (beyondLimits())
        return record << current;
    if (quoted)
        malformed(ImportRefusal::Reason::QuoteNotClosed);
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
    qCDebug(lcIo) << "CSV DATA SIZE: " << file.size();

    QString topProject;
    Ending ending;
    CSVRecordNotes notes;
    {
        ImportProgress progress(progressLabel(fileName));
        ending = importOmniFocusExport(file, fileName, progress, &topProject, &notes);
    }
    const QString imported = reportOutcome(ending, topProject, fileName, tr("OmniFocus CSV export"));
    if (!imported.isEmpty())
        emit importCompleted();
    reportCSVRecordNotes(fileName, notes);
    return imported;
}

namespace {
// What the first reading of an export finds: the names in the order they
// first occur (the sets keep the search linear) and how many rows the
// import will write.
struct ExportPlan
{
    QStringList projectNames;
    QStringList contextNames;
    QSet<QString> seenProjects;
    QSet<QString> seenContexts;
    qint64 expectedWrites = 2;
};

// The header, then true with the reader before the first record, or false
// with the reason.
bool readHeader(CSVRecordReader &reader, ImportRefusal *refusal)
{
    QStringList header;
    if (!reader.next(&header)) {
        *refusal = reader.refusal().isSet() ? reader.refusal() : ImportRefusal(ImportRefusal::Reason::Empty);
        return false;
    }
    qCDebug(lcIo) << "HEADER (" << header.size() << ")";
    if (!isOmniFocusHeader(header)) {
        *refusal = ImportRefusal(ImportRefusal::Reason::NotAnExport);
        return false;
    }
    qCDebug(lcIo) << "FOUND OmniFocus CSV EXPORT";
    return true;
}

// The task of an action row, with its context link; its uid.
QString insertTask(const QStringList &record, ImportRowWriter &rows, const QString &projectUID,
                   const QHash<QString, QString> &taskUIDForTaskID, const QHash<QString, QString> &contextUIDs)
{
    const QString taskID = field(record, TaskID);
    QString parentUID;
    if (taskID.size() > 3) {
        const int dot = taskID.lastIndexOf(QLatin1Char('.'));
        parentUID = taskUIDForTaskID.value(dot < 0 ? taskID : taskID.left(dot));
    }
    ImportRowWriter::Columns columns{
        {QStringLiteral("aiprojects_uid"), projectUID},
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
    const QString taskUID = rows.insertRow(QStringLiteral("aiitems"), columns);

    const QString contextUID = contextUIDs.value(nameIn(record, Context));
    if (!contextUID.isEmpty()) {
        rows.insertRow(QStringLiteral("aiitemcontext"),
                       {{QStringLiteral("itemuid"), taskUID}, {QStringLiteral("contextuid"), contextUID}});
    }
    return taskUID;
}
} // namespace

// Two readings of the file: the first checks every record and collects the
// names, the second writes the rows. Only names, and the task uid of each
// task id, are kept between records. A record that is not valid UTF-8
// (without a byte-order mark) is read as Windows-1252, the Latin-1 of
// Windows; those records are counted for the user.
XAImportManager::Ending XAImportManager::importOmniFocusExport(QFile &file, const QString &fileName,
                                                               ImportProgress &progress, QString *topProject,
                                                               CSVRecordNotes *notes)
{
    using Reason = ImportRefusal::Reason;
    if (file.size() > MaxCSVFileBytes)
        return {Outcome::NotImportable, ImportRefusal(Reason::FileTooLarge, 0, MaxCSVFileBytes)};
    // A byte-order mark names UTF-16 or UTF-32; else UTF-8, record by record.
    QTextCodec *codec = QTextCodec::codecForUtfText(file.peek(4), QTextCodec::codecForMib(Utf8Mib));

    ExportPlan plan;
    ImportRefusal refusal;
    {
        CSVRecordReader reader(file, codec);
        if (!readHeader(reader, &refusal))
            return {Outcome::NotImportable, refusal};
        qint64 records = 0;
        QStringList record;
        while (reader.next(&record)) {
            if (++records > MaxCSVRecords)
                return {Outcome::NotImportable, ImportRefusal(Reason::TooManyRecords, 0, MaxCSVRecords)};
            const QString project = nameIn(record, Project);
            const QString context = nameIn(record, Context);
            // Named with its line before anything is written.
            for (const Column column : {Task, Project, Context}) {
                if (ItemName::clean(field(record, column)).verdict() == ItemName::Verdict::TooLong)
                    return {Outcome::NotImportable,
                            ImportRefusal(Reason::NameTooLong, reader.recordLine(), ItemName::MaxLength)};
            }
            if (!project.isEmpty() && !plan.seenProjects.contains(project)) {
                plan.seenProjects.insert(project);
                plan.projectNames << project;
            }
            if (!context.isEmpty() && !plan.seenContexts.contains(context)) {
                plan.seenContexts.insert(context);
                plan.contextNames << context;
            }
            if (isAction(record))
                plan.expectedWrites += context.isEmpty() ? 1 : 2;
            if (records % RecordsPerStep == 0 && !progress.reading(reader.bytesRead(), file.size()))
                return {Outcome::Cancelled, {}};
        }
        if (reader.refusal().isSet())
            return {Outcome::NotImportable, reader.refusal()};
        qCDebug(lcIo) << "RECORDS:" << records << "PROJECTS:" << plan.projectNames.size()
                      << "CONTEXTS:" << plan.contextNames.size();
    }
    plan.expectedWrites += plan.projectNames.size() + plan.contextNames.size();

    ImportRowWriter rows(progress, plan.expectedWrites);
    const QString importName = QStringLiteral("CSV Import - ") + QFileInfo(fileName).fileName();
    const QString top = rows.insertRow(QStringLiteral("aiprojects"), {{QStringLiteral("name"), importName}});
    QHash<QString, QString> projectUIDs;
    for (const QString &name : qAsConst(plan.projectNames)) {
        projectUIDs.insert(name, rows.insertRow(QStringLiteral("aiprojects"),
                                                {{QStringLiteral("name"), name},
                                                 {QStringLiteral("super_uid"), top}}));
    }
    const QString topContext = rows.insertRow(QStringLiteral("aicontexts"), {{QStringLiteral("subject"), importName}});
    QHash<QString, QString> contextUIDs;
    for (const QString &name : qAsConst(plan.contextNames)) {
        contextUIDs.insert(name, rows.insertRow(QStringLiteral("aicontexts"),
                                                {{QStringLiteral("subject"), name},
                                                 {QStringLiteral("super_uid"), topContext}}));
    }

    // The task uid of the latest earlier record with each task id (empty
    // when that record made no task), so that a parent is found without
    // searching the records.
    QHash<QString, QString> taskUIDForTaskID;
    if (!file.seek(0))
        rows.refuse(ImportRefusal(Reason::Empty));
    CSVRecordReader reader(file, codec);
    QStringList record;
    if (!rows.hasFailed() && !readHeader(reader, &refusal))
        rows.refuse(refusal);
    CSVRecordReader::RecordLines unnamed;
    while (!rows.hasFailed() && reader.next(&record)) {
        record = record.mid(0, ColumnCount); // only the columns of the export are kept
        QString taskUID;
        if (isAction(record) && nameIn(record, Task).isEmpty())
            unnamed.add(reader.recordLine());
        else if (isAction(record))
            taskUID = insertTask(record, rows, projectUIDs.value(nameIn(record, Project), top),
                                 taskUIDForTaskID, contextUIDs);
        if (record.size() >= 3)
            taskUIDForTaskID.insert(field(record, TaskID), taskUID);
    }
    // The file changed since the first reading.
    if (reader.refusal().isSet())
        rows.refuse(reader.refusal());
    const Ending ending = committed(rows);
    if (ending.outcome == Outcome::Imported) {
        *topProject = top;
        notes->windows1252 = reader.windows1252Records();
        notes->unnamed = unnamed;
    }
    return ending;
}
