#include "xawinsupport.h"

#include "desktopentryfiles.h"
#include "desktopregistration.h"
#include "windowslogging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace {
// The process's atom table: a name keeps its atom for the whole run.
quint16 addAtom(const QString &name)
{
    static QHash<QString, quint16> atoms;
    constexpr quint16 FirstAtom = 0xC000;
    auto found = atoms.constFind(name);
    if (found != atoms.constEnd())
        return *found;
    const auto atom = quint16(FirstAtom + atoms.size());
    atoms.insert(name, atom);
    return atom;
}
} // namespace

XAWinSupport::XAWinSupport(QObject *parent)
    : QObject(parent)
    , m_ddeApplicationName(QFileInfo(QCoreApplication::applicationFilePath()).baseName())
{
}

bool XAWinSupport::offersOpen(const QString &registered, int commands) const
{
    if (commands & ~Open)
        qCDebug(lcWindows) << "only the Open verb is offered on this desktop for" << registered;
    return commands & Open;
}

void XAWinSupport::registerDocumentType(const QString &documentId, const QString &fileTypeName,
                                        const QString &extension, int, bool, int commands)
{
    if (!offersOpen(documentId, commands))
        return;
    if (!DesktopRegistration::forThisProgram().registerDocumentType(
            DesktopEntryFiles::mimeTypeForDocument(documentId), fileTypeName, extension))
        qCWarning(lcWindows) << "the document type" << documentId << "is not registered";
}

void XAWinSupport::registerUrlScheme(const QString &scheme, const QString &, int, bool, int commands)
{
    if (!offersOpen(scheme, commands))
        return;
    if (!DesktopRegistration::forThisProgram().registerUrlScheme(scheme))
        qCWarning(lcWindows) << "the link scheme" << scheme << "is not registered";
}

void XAWinSupport::initDdeAtoms()
{
    if (m_applicationAtom != 0 || m_topicAtom != 0)
        return;
    m_applicationAtom = addAtom(m_ddeApplicationName);
    m_topicAtom = addAtom(m_ddeTopic);
}
