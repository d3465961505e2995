#pragma once

#include "memberuse.h"
#include "scenetext.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

// Finds every use a scene makes of the native objects it knows by name: the
// controllers placed into its context. A tolerant reader, not a JavaScript
// parser: comments and strings are blanked first, then it reads
//   Name.member(args), Name.member, Name.member = value,
//   (A ? A : B).member                     each name of the group,
//   property var x: A ? A : B; x.member    each name the alias stands for,
//   f(..., Name, ...)                      Name.x inside f, through the parameter,
//   function f(key) { Name[key](...) }     with the keys the callers of f write,
//   ["key", "member"] in a dispatch table  with the name the table's key stands for,
//   Connections { target: Name; onX }      the signal x.
// Guards such as "typeof Name" or "if (Name)" use no member and are no uses.
class SceneScanner
{
public:
    // A table whose entries are [key, member] pairs of strings, which a
    // scene dispatches by calling member on the object the key names.
    struct DispatchTable
    {
        QRegularExpression file;
        QHash<QString, QString> names;  // key -> object name
        int arguments = 0;
    };

    struct Result
    {
        QList<MemberUse> uses;
        // Computed members the reader cannot name, as "file:line: text".
        QStringList unresolved;
        // The [key, member] pairs found per dispatch table (by index).
        QMap<int, int> dispatchPairs;
    };

    SceneScanner(const QStringList &names, const QList<DispatchTable> &tables = {});

    // Every file a scene may import a library from must be added.
    void addFile(const QString &path, const QString &text);
    QStringList files() const { return m_files.keys(); }

    Result scan(const QString &path) const;

private:
    struct Function
    {
        QString name;
        QStringList parameters;
        int bodyStart = 0;
        int bodyEnd = 0;
    };

    // Name.member uses in [start, end) of the scene, each handed to found.
    static void directUses(const SceneText &scene, const QStringList &names, int start, int end,
                           const std::function<void(const MemberUse &use)> &found);
    void groupUses(const SceneText &scene, Result *result) const;
    void aliasUses(const SceneText &scene, Result *result) const;
    void forwardedUses(const SceneText &scene, Result *result) const;
    void keyedUses(const SceneText &scene, Result *result) const;
    void dispatchedUses(const SceneText &scene, Result *result) const;
    void handlerUses(const SceneText &scene, Result *result) const;

    // How the code after a member (at offset) uses it: a call, a write or a read.
    static MemberUse followingUse(const SceneText &scene, int offset);
    static QList<Function> functions(const SceneText &scene);
    const SceneText *library(const SceneText &scene, const QString &alias) const;
    // One of the names, not a member of another object, then the pattern after.
    static QRegularExpression namePattern(const QStringList &names, const QString &after);
    // The names an expression of names alone can give ("A ? A : B", "A || B");
    // empty for any other expression.
    QStringList namesOnly(const QString &expression) const;

    QStringList m_names;
    QList<DispatchTable> m_tables;
    QMap<QString, SceneText> m_files;
};
