/*
 * Builds the text of the desktop entry and the MIME package, and reads back the program and MIME
 * types from an existing entry. Writing a program path goes through two layers of escaping, first
 * for the Exec line's quotes and then for string values in general; reading undoes them in the
 * opposite order. execProgram() and programOfEntry() therefore have to change together, or a path
 * written here no longer compares equal when it is read back. Nothing here touches the disk:
 * callers pass in and receive bytes.
 */
#include "desktopentryfiles.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace DesktopEntryFiles {

namespace {
// The keys include the equals sign, so a line matches only on the whole key name, and cutting off
// the key's length leaves just the value.
const QLatin1String ExecKey("Exec=");
const QLatin1String MimeTypeKey("MimeType=");

// The value of the first line of the main group that starts with the key.
QString entryValue(const QByteArray &entry, QLatin1String key)
{
    const QStringList lines = QString::fromUtf8(entry).split(QLatin1Char('\n'));
    bool inMainGroup = false;
    for (const QString &line : lines) {
        // Each group header switches the flag, so an Exec line in a later group such as "[Desktop
        // Action New]" is not taken for the program's own.
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line.trimmed() == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(key))
            return line.mid(key.size());
    }
    // A missing key and a key with no value both give an empty string.
    return QString();
}

// A string value as the entry holds it, with "\\", "\s", "\n", "\t" and "\r" resolved.
QString unescapedValue(const QString &value)
{
    QString text;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': text += QLatin1Char(' '); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'r': text += QLatin1Char('\r'); break;
        // Covers the doubled backslash, which becomes one, and any other pair, which loses its
        // backslash: "\;" gives ";".
        default: text += next; break;
        }
    }
    return text;
}
} // namespace

QString entryName()
{
    return QStringLiteral("quorvane");
}

QString entryFile()
{
    return QStringLiteral("applications/") + entryName() + QStringLiteral(".desktop");
}

QString mimePackageFile()
{
    return QStringLiteral("mime/packages/") + entryName() + QStringLiteral(".xml");
}

QString mimeTypeForDocument(const QString &documentId)
{
    return QStringLiteral("application/x-") + documentId.toLower().replace(QLatin1Char('.'), QLatin1Char('-'));
}

QString mimeTypeForScheme(const QString &scheme)
{
    return QStringLiteral("x-scheme-handler/") + scheme;
}

// For the path /opt/my $app/q the blank and the dollar sign call for quotes. The loop makes it
// /opt/my \$app/q, the doubling /opt/my \\$app/q, and the quotes go round that. A backslash in the
// path ends up as four.
QString execProgram(const QString &program)
{
    // A plain path stays plain: some launchers (xdg-open's own) take the
    // first word of the line as it stands.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // The percent sign is not among the reserved characters: a path such as /opt/50%/q needs no
    // quotes and becomes /opt/50%%/q.
    const bool plain = std::none_of(program.cbegin(), program.cend(),
                                    [](QChar c) { return reserved.contains(c); });
    QString quoted;
    for (const QChar c : program) {
        // These four keep a meaning inside double quotes, so they need a backslash there. This has
        // to come before the general doubling below, which must also double the backslashes added
        // here.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The Exec line is a string value as well: its backslashes are doubled
    // once more, and a percent sign that is no field code is doubled.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return plain ? quoted : QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString programOfEntry(const QByteArray &entry)
{
    // The string escapes are resolved first: \\$ becomes \$ here, and the loop below then turns \$
    // into $.
    const QString exec = unescapedValue(entryValue(entry, ExecKey)).trimmed();
    // Without quotes the program ends at the first blank, which drops arguments such as %u.
    if (!exec.startsWith(QLatin1Char('"')))
        return exec.section(QLatin1Char(' '), 0, 0).replace(QLatin1String("%%"), QLatin1String("%"));
    QString program;
    for (int i = 1; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // The first unescaped quote closes the program; whatever follows it on the line is
        // ignored.
        if (c == QLatin1Char('"'))
            break;
        // An escaped character is taken literally, so an escaped quote does not end the program.
        if (c == QLatin1Char('\\') && i + 1 < exec.size())
            program += exec.at(++i);
        else
            program += c;
    }
    return program.replace(QLatin1String("%%"), QLatin1String("%"));
}

QStringList mimeTypesOfEntry(const QByteArray &entry)
{
    // The list ends in a semicolon; skipping empty parts keeps that from adding an empty type.
    return entryValue(entry, MimeTypeKey).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Both values go in through one arg() call, which replaces the markers in a single pass, so a "%1"
// inside the program path is not filled in by mistake. The %u is no numbered marker and stays for
// the launcher, which puts the file or link there.
QByteArray desktopEntry(const QString &program, const QStringList &mimeTypes)
{
    // The descriptive keys in every language the program speaks; desktops
    // pick the one of the user's language.
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Quorvane\n"
                                   "GenericName=Task Manager\n"
                                   "GenericName[de]=Aufgabenverwaltung\n"
                                   "GenericName[fr]=Gestionnaire de tâches\n"
                                   "Comment=Tasks and projects as a list, a mind map or a work-breakdown tree\n"
                                   "Comment[de]=Aufgaben und Projekte als Liste, Mindmap oder Projektstrukturplan\n"
                                   "Comment[fr]=Tâches et projets en liste, en carte mentale ou en organigramme des tâches\n"
                                   "Keywords=task;todo;project;context;mind map;planner;GTD;\n"
                                   "Keywords[de]=Aufgabe;Aufgaben;Projekt;Kontext;Mindmap;Planer;GTD;\n"
                                   "Keywords[fr]=tâche;tâches;projet;contexte;carte mentale;planificateur;GTD;\n"
                                   "Icon=%1\n"
                                   "Exec=%2 %u\n"
                                   "Terminal=false\n"
                                   "Categories=Office;ProjectManagement;\n")
                        .arg(entryName(), execProgram(program));
    // Without types the MimeType line is left out altogether.
    if (!mimeTypes.isEmpty())
        entry += MimeTypeKey + mimeTypes.join(QLatin1Char(';')) + QLatin1String(";\n");
    return entry.toUtf8();
}

QByteArray mimePackage(const QString &mimeType, const QString &comment, const QString &extension)
{
    QByteArray package;
    QXmlStreamWriter xml(&package);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // Written before any element is open, so the namespace is declared on the next one, the
    // mime-info root.
    xml.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), mimeType);
    // An attribute written straight after an empty element belongs to that element, so each of
    // these pairs must stay together.
    xml.writeEmptyElement(QStringLiteral("sub-class-of"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("application/vnd.sqlite3"));
    xml.writeTextElement(QStringLiteral("comment"), comment);
    xml.writeEmptyElement(QStringLiteral("glob"));
    // The extension brings its own dot: ".qvd" gives the pattern "*.qvd".
    xml.writeAttribute(QStringLiteral("pattern"), QLatin1Char('*') + extension);
    // Closes mime-type, and the next call closes mime-info.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return package;
}

} // namespace DesktopEntryFiles
