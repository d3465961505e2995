/*
 * Searches scene text with regular expressions for the ways a scene reaches the named objects,
 * without running any QML. scan() sends one file through a chain of passes, for direct access,
 * groups, aliases, forwarded arguments, computed keys, dispatch tables and signal handlers, which
 * add to one Result. The passes share directUses() and followingUse(), so an indirect use is
 * classified like a direct one. Files must be added before a scan, script libraries included,
 * because forwarded arguments are followed into them.
 */
#include "scenescanner.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Identifier = QStringLiteral(R"([A-Za-z_$][\w$]*)");
// Words that may stand before "(" without being the name of a called function.
const QStringList Keywords = {QStringLiteral("if"),     QStringLiteral("for"),      QStringLiteral("while"),
                              QStringLiteral("switch"), QStringLiteral("catch"),    QStringLiteral("function"),
                              QStringLiteral("return"), QStringLiteral("typeof"),   QStringLiteral("with"),
                              QStringLiteral("new"),    QStringLiteral("delete"),   QStringLiteral("void")};

// The identifier that ends just before offset (blanks skipped).
QString wordBefore(const SceneText &scene, int offset)
{
    // The result is empty when no identifier ends there. For the offset of f in "function f(" it
    // is "function".
    const int end = scene.skipBlanksBack(offset);
    int begin = end;
    while (begin >= 0 && SceneText::isIdentifierChar(scene.code().at(begin)))
        --begin;
    return scene.code().mid(begin + 1, end - begin);
}

// The bracket depth at pos, counted from the opening bracket at open.
int depthAt(const SceneText &scene, int open, int pos)
{
    // The bracket at open is counted and the character at pos is not, so anything directly inside
    // the block has depth 1 and anything in a nested block 2 or more.
    int depth = 0;
    for (int i = open; i < pos; ++i) {
        const QChar c = scene.code().at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
    }
    return depth;
}

QList<QRegularExpressionMatch> matchesIn(const QRegularExpression &pattern, const QString &text, int start = 0,
                                          int end = -1)
{
    QList<QRegularExpressionMatch> found;
    // Matching from an offset in the full text, not on a cut-out piece, keeps positions valid for
    // the whole file and lets lookbehinds see the character before start. The end limits only
    // where a match begins; it may run past it.
    auto it = pattern.globalMatch(text, start);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (end >= 0 && match.capturedStart() >= end)
            break;
        found << match;
    }
    return found;
}
} // namespace

SceneScanner::SceneScanner(const QStringList &names, const QList<DispatchTable> &tables)
    : m_names(names)
    , m_tables(tables)
{
}

void SceneScanner::addFile(const QString &path, const QString &text)
{
    // The path is the key library() looks up after cleaning, so it has to be given in clean form,
    // without "..". Adding a path again replaces its text.
    m_files.insert(path, SceneText(path, text));
}

QRegularExpression SceneScanner::namePattern(const QStringList &names, const QString &after)
{
    QStringList escaped;
    for (const QString &name : names)
        escaped << QRegularExpression::escape(name);
    // Capture 1 is the name, so groups inside after count from 2. The lookbehind rejects longer
    // identifiers and members of other objects: for the name Foo, neither "myFoo.x" nor "a.Foo.x"
    // matches.
    return QRegularExpression(QStringLiteral(R"((?<![\w$.])()") + escaped.join(QLatin1Char('|'))
                              + QStringLiteral(R"()\s*)") + after);
}

SceneScanner::Result SceneScanner::scan(const QString &path) const
{
    Result result;
    const auto file = m_files.find(path);
    if (file == m_files.cend())
        return result;
    const SceneText &scene = file.value();
    directUses(scene, m_names, 0, scene.code().size(), [&result](const MemberUse &use) { result.uses << use; });
    groupUses(scene, &result);
    aliasUses(scene, &result);
    forwardedUses(scene, &result);
    keyedUses(scene, &result);
    dispatchedUses(scene, &result);
    handlerUses(scene, &result);

    // Equality of uses ignores via, so the first one found stays. With directUses() run first, a
    // use written directly wins over the same one found in a roundabout way.
    QList<MemberUse> unique;
    for (const MemberUse &use : qAsConst(result.uses))
        if (!unique.contains(use))
            unique << use;
    result.uses = unique;
    return result;
}

void SceneScanner::directUses(const SceneText &scene, const QStringList &names, int start, int end,
                              const std::function<void(const MemberUse &)> &found)
{
    const QRegularExpression pattern = namePattern(names, QStringLiteral(R"(\.\s*()") + Identifier + QLatin1Char(')'));
    for (const QRegularExpressionMatch &match : matchesIn(pattern, scene.code(), start, end)) {
        // What follows the first member decides the kind: "Foo.bar.baz = 1" is a read of bar,
        // since a dot comes next and not the "=".
        MemberUse use = followingUse(scene, match.capturedEnd(2));
        use.name = match.captured(1);
        use.member = match.captured(2);
        use.file = scene.path();
        use.line = scene.lineAt(match.capturedStart(1));
        found(use);
    }
}

MemberUse SceneScanner::followingUse(const SceneText &scene, int offset)
{
    MemberUse use;
    const QString &code = scene.code();
    const int at = scene.skipBlanks(offset);
    // Two characters are needed to tell "=" from "==" and "=>"; "===" is covered by its first two.
    // At the end of the text fewer may be left, hence the size check before at(1) below.
    const QString next = code.mid(at, 2);
    if (next.startsWith(QLatin1Char('('))) {
        use.kind = MemberUse::Call;
        use.arguments = scene.arguments(at).size();
    } else if ((next.startsWith(QLatin1Char('=')) && next != QLatin1String("==") && next != QLatin1String("=>"))
               || next == QLatin1String("++") || next == QLatin1String("--")
               || (next.size() == 2 && next.at(1) == QLatin1Char('=')
                   && QStringLiteral("+-*/%&|^").contains(next.at(0)))) {
        use.kind = MemberUse::Write;
    } else {
        use.kind = MemberUse::Read;
    }
    return use;
}

QStringList SceneScanner::namesOnly(const QString &expression) const
{
    QStringList escaped;
    for (const QString &name : m_names)
        escaped << QRegularExpression::escape(name);
    // The whole expression has to consist of known names, blanks and the signs ! ? : | & ( ). With
    // the names A and B, "A ? A : B" gives A and B, but "A ? x : B" gives nothing, since x could
    // be any object.
    const QRegularExpression group(QStringLiteral(R"(^(?:[\s!?:|&()]|\b(?:)") + escaped.join(QLatin1Char('|'))
                                   + QStringLiteral(R"()\b)+$)"));
    QStringList names;
    if (!group.match(expression).hasMatch())
        return names;
    for (const QRegularExpressionMatch &name : matchesIn(namePattern(m_names, QString()), expression))
        if (!names.contains(name.captured(1)))
            names << name.captured(1);
    return names;
}

// "(A ? A : B).member": the member of whichever object the group gives.
void SceneScanner::groupUses(const SceneText &scene, Result *result) const
{
    static const QRegularExpression member(QStringLiteral(R"(\)\s*\.\s*()") + Identifier + QLatin1Char(')'));
    for (const QRegularExpressionMatch &match : matchesIn(member, scene.code())) {
        // The match begins at the closing bracket, so the group is found by going back from there
        // to its opening bracket.
        const int close = match.capturedStart();
        const int open = scene.openingBracket(close);
        if (open < 0)
            continue;
        const int before = scene.skipBlanksBack(open);
        if (before >= 0) {
            const QChar c = scene.code().at(before);
            if (SceneText::isIdentifierChar(c) || c == QLatin1Char(')') || c == QLatin1Char(']'))
                continue;  // the arguments of a call, not a group
        }
        const QString content = scene.code().mid(open + 1, close - open - 1);
        // The list is empty when the brackets hold anything but known names, so an ordinary
        // expression adds no use.
        for (const QString &name : namesOnly(content)) {
            MemberUse use = followingUse(scene, match.capturedEnd(1));
            use.name = name;
            use.member = match.captured(1);
            use.file = scene.path();
            use.line = scene.lineAt(match.capturedStart(1));
            use.via = QStringLiteral("one of (%1)").arg(content.simplified());
            result->uses << use;
        }
    }
}

// "property var x: A ? A : B" or "var x = A": x.member is a use of each name.
void SceneScanner::aliasUses(const SceneText &scene, Result *result) const
{
    static const QRegularExpression declaration(
        QStringLiteral(R"re((?:\bproperty\s+[\w.<>]+\s+|\b(?:var|let|const)\s+)()re") + Identifier
        + QStringLiteral(R"re()\s*[:=]\s*([^;\n]+))re"));
    for (const QRegularExpressionMatch &match : matchesIn(declaration, scene.code())) {
        const QString alias = match.captured(1);
        // The value ends at a semicolon or line break. An alias of anything else gets no names,
        // and the search below then adds nothing.
        const QStringList names = namesOnly(match.captured(2).trimmed());
        const int line = scene.lineAt(match.capturedStart());
        // The whole file is searched, as an alias may be used above its declaration. After "var h
        // = A ? A : B", "h.go(1)" gives a call of go with 1 argument on A and another on B. The
        // use keeps its own line; via tells the line of the declaration.
        directUses(scene, {alias}, 0, scene.code().size(), [&](const MemberUse &inner) {
            for (const QString &name : names) {
                MemberUse use = inner;
                use.name = name;
                use.via = QStringLiteral("through %1 (line %2)").arg(alias).arg(line);
                result->uses << use;
            }
        });
    }
}

// f(..., Name, ...): what f does with the parameter Name arrives in.
void SceneScanner::forwardedUses(const SceneText &scene, Result *result) const
{
    static const QRegularExpression call(QStringLiteral(R"((?<![\w$])()") + Identifier + QStringLiteral(R"()\s*\()"));
    for (const QRegularExpressionMatch &match : matchesIn(call, scene.code())) {
        const QString callee = match.captured(1);
        // A declaration looks like a call to the pattern, so it is told apart by the word before
        // it.
        if (Keywords.contains(callee) || wordBefore(scene, match.capturedStart()) == QLatin1String("function"))
            continue;
        const int open = match.capturedEnd() - 1;
        const auto arguments = scene.arguments(open);
        QString qualifier;
        const int dot = scene.skipBlanksBack(match.capturedStart());
        if (dot >= 0 && scene.code().at(dot) == QLatin1Char('.'))
            qualifier = wordBefore(scene, dot);
        if (m_names.contains(qualifier))
            continue;  // a call on a controller, checked as such
        for (int i = 0; i < arguments.size(); ++i) {
            const QString argument = scene.codeIn(arguments.at(i).first, arguments.at(i).second);
            if (!m_names.contains(argument))
                continue;
            const SceneText *target = qualifier.isEmpty() ? &scene : library(scene, qualifier);
            // A qualifier that is no imported script, such as the id of an item, falls back to the
            // functions of the scene itself.
            if (!target)
                target = &scene;
            for (const Function &function : functions(*target)) {
                if (function.name != callee || i >= function.parameters.size())
                    continue;
                const QString parameter = function.parameters.at(i);
                // Only the body of the called function is searched for the parameter. With
                // "function f(h) { h.go(1) }", the call "f(Foo)" gives Foo.go with 1 argument.
                directUses(*target, {parameter}, function.bodyStart, function.bodyEnd,
                           [&](const MemberUse &inner) {
                               MemberUse use = inner;
                               use.name = argument;
                               // The use is placed at the call in the scene, where the object is
                               // handed over; the line inside the function goes into via.
                               use.file = scene.path();
                               use.line = scene.lineAt(match.capturedStart());
                               use.via = QStringLiteral("through %1() at %2:%3").arg(callee, target->path()).arg(inner.line);
                               result->uses << use;
                           });
                // A key used on the parameter names no member that could be checked, so it is
                // reported at its place in the function.
                const QRegularExpression computed = namePattern({parameter}, QStringLiteral(R"(\[)"));
                for (const QRegularExpressionMatch &inner : matchesIn(computed, target->code(), function.bodyStart,
                                                                       function.bodyEnd))
                    result->unresolved << QStringLiteral("%1:%2: %3[...] through %4() — computed member")
                                              .arg(target->path())
                                              .arg(target->lineAt(inner.capturedStart()))
                                              .arg(argument, callee);
            }
        }
    }
}

// function f(key) { Name[key](...) }: the members the callers of f in the
// same file name.
// Every other computed member of a controller is reported as unresolved.
void SceneScanner::keyedUses(const SceneText &scene, Result *result) const
{
    const QRegularExpression computed = namePattern(m_names, QStringLiteral(R"(\[)"));
    // Start offsets of the accesses whose key is a parameter. The last loop reports the rest, so
    // an access is not reported there a second time.
    QList<int> resolved;
    for (const Function &function : functions(scene)) {
        for (const QRegularExpressionMatch &match :
             matchesIn(computed, scene.code(), function.bodyStart, function.bodyEnd)) {
            const int open = match.capturedEnd() - 1;
            const int close = scene.closingBracket(open);
            if (close < 0)
                continue;
            // The text between the brackets must be exactly a parameter's name. With "function
            // f(key) { Foo[key](1) }", the call f("bar") gives Foo.bar with 1 argument.
            const int parameter = function.parameters.indexOf(scene.codeIn(open + 1, close - 1));
            if (parameter < 0)
                continue;
            // Noted before the callers are examined, because an unreadable key or a lack of
            // callers gets a message of its own below.
            resolved << match.capturedStart();
            MemberUse use = followingUse(scene, close);
            use.name = match.captured(1);
            use.file = scene.path();
            use.line = scene.lineAt(match.capturedStart());
            // Unlike namePattern(), this lets a dot come before the name, so "root.f(...)" counts
            // as a call too.
            const QRegularExpression callers(QStringLiteral(R"((?<![\w$]))")
                                             + QRegularExpression::escape(function.name) + QStringLiteral(R"(\s*\()"));
            bool called = false;
            for (const QRegularExpressionMatch &site : matchesIn(callers, scene.code())) {
                if (wordBefore(scene, site.capturedStart()) == QLatin1String("function"))
                    continue;
                called = true;
                const auto arguments = scene.arguments(site.capturedEnd() - 1);
                const int line = scene.lineAt(site.capturedStart());
                // An argument may hold several strings, and each becomes a use. A call with too
                // few arguments has no key and is reported like an unreadable one.
                const QStringList keys = parameter < arguments.size()
                    ? scene.stringsIn(arguments.at(parameter).first, arguments.at(parameter).second)
                    : QStringList();
                if (keys.isEmpty())
                    result->unresolved << QStringLiteral("%1:%2: %3() passes %4[...] a key the check cannot read")
                                              .arg(scene.path())
                                              .arg(line)
                                              .arg(function.name, use.name);
                for (const QString &key : keys) {
                    MemberUse keyed = use;
                    keyed.member = key;
                    keyed.via = QStringLiteral("key \"%1\" given to %2() at line %3").arg(key, function.name).arg(line);
                    result->uses << keyed;
                }
            }
            if (!called)
                result->unresolved << QStringLiteral("%1:%2: %3[...] in %4(), which nothing calls with a key")
                                          .arg(scene.path())
                                          .arg(use.line)
                                          .arg(use.name, function.name);
        }
    }
    for (const QRegularExpressionMatch &match : matchesIn(computed, scene.code()))
        if (!resolved.contains(match.capturedStart()))
            result->unresolved << QStringLiteral("%1:%2: %3[...] — computed member the check cannot resolve")
                                      .arg(scene.path())
                                      .arg(scene.lineAt(match.capturedStart()))
                                      .arg(match.captured(1));
}

// ["key", "member"]: a command of a dispatch table, called on the object the
// table's key stands for.
void SceneScanner::dispatchedUses(const SceneText &scene, Result *result) const
{
    // The back references demand the same quote at both ends of a string. Capture 2 is the key and
    // capture 4 the member.
    static const QRegularExpression pair(QStringLiteral(R"(\[\s*(["'])([\w$]+)\1\s*,\s*(["'])([\w$]+)\3\s*\])"));
    for (int t = 0; t < m_tables.size(); ++t) {
        const DispatchTable &table = m_tables.at(t);
        if (!table.file.match(scene.path()).hasMatch())
            continue;
        for (const QRegularExpressionMatch &match : matchesIn(pair, scene.noComments())) {
            // Positions in noComments() are used for code() as well, so both texts must keep the
            // same offsets. The bracket has to be present in code() too, and the key known to the
            // table.
            if (scene.code().at(match.capturedStart()) != QLatin1Char('[') || !table.names.contains(match.captured(2)))
                continue;
            MemberUse use;
            use.kind = MemberUse::Call;
            // The pair itself shows no arguments, so the table supplies the count. With key "k"
            // standing for Foo and a count of 1, ["k", "go"] is a call of Foo.go with 1 argument.
            use.arguments = table.arguments;
            use.name = table.names.value(match.captured(2));
            use.member = match.captured(4);
            use.file = scene.path();
            use.line = scene.lineAt(match.capturedStart());
            use.via = QStringLiteral("dispatch table entry [\"%1\", \"%2\"]").arg(match.captured(2), use.member);
            result->uses << use;
            // Counted per entry found, before scan() drops equal uses, under the index of the
            // table in m_tables.
            ++result->dispatchPairs[t];
        }
    }
}

// Connections { target: Name; function onX() {} }: the signal x of Name.
void SceneScanner::handlerUses(const SceneText &scene, Result *result) const
{
    static const QRegularExpression block(QStringLiteral(R"(\bConnections\s*\{)"));
    // The lookahead requires the identifier to be the whole value, so "target: Foo.bar" is not
    // taken for Foo.
    static const QRegularExpression target(QStringLiteral(R"(\btarget\s*:\s*()") + Identifier
                                           + QStringLiteral(R"()\s*(?=[;\n}]))"));
    static const QRegularExpression handler(QStringLiteral(
        R"(\bfunction\s+on([A-Z][\w$]*)\s*\(|(?<![\w$.])on([A-Z][\w$]*)\s*:)"));
    for (const QRegularExpressionMatch &match : matchesIn(block, scene.code())) {
        const int open = match.capturedEnd() - 1;
        const int close = scene.closingBracket(open);
        if (close < 0)
            continue;
        // Only a target at depth 1 belongs to this block; one inside a nested object or function
        // body is passed over.
        QString name;
        for (const QRegularExpressionMatch &found : matchesIn(target, scene.code(), open, close))
            if (depthAt(scene, open, found.capturedStart()) == 1)
                name = found.captured(1);
        if (!m_names.contains(name))
            continue;
        for (const QRegularExpressionMatch &found : matchesIn(handler, scene.code(), open, close)) {
            if (depthAt(scene, open, found.capturedStart()) != 1)
                continue;
            // Capture 1 belongs to the form "function onX()" and capture 2 to "onX:". A group that
            // took no part starts at -1.
            QString signal = found.capturedStart(1) >= 0 ? found.captured(1) : found.captured(2);
            // Only the first letter changes: onBaseEmailChanged handles baseEmailChanged.
            signal[0] = signal.at(0).toLower();
            MemberUse use;
            use.kind = MemberUse::Signal;
            use.name = name;
            use.member = signal;
            use.file = scene.path();
            use.line = scene.lineAt(found.capturedStart());
            result->uses << use;
        }
    }
}

QList<SceneScanner::Function> SceneScanner::functions(const SceneText &scene)
{
    static const QRegularExpression declaration(QStringLiteral(R"(\bfunction\s+()") + Identifier
                                                + QStringLiteral(R"()\s*\()"));
    QList<Function> found;
    for (const QRegularExpressionMatch &match : matchesIn(declaration, scene.code())) {
        Function function;
        function.name = match.captured(1);
        const int open = match.capturedEnd() - 1;
        for (const auto &range : scene.arguments(open))
            function.parameters << scene.codeIn(range.first, range.second).section(QLatin1Char('='), 0, 0).trimmed();
        const int close = scene.closingBracket(open);
        if (close < 0)
            continue;
        const int body = scene.skipBlanks(close);
        // The body must follow the parameter list directly; otherwise there is no range to search
        // and the function is left out.
        if (body >= scene.code().size() || scene.code().at(body) != QLatin1Char('{'))
            continue;
        function.bodyStart = body;
        function.bodyEnd = scene.closingBracket(body);
        if (function.bodyEnd > 0)
            found << function;
    }
    return found;
}

const SceneText *SceneScanner::library(const SceneText &scene, const QString &alias) const
{
    static const QRegularExpression import(
        QStringLiteral(R"re(^\s*import\s+"([^"]+\.js)"\s+as\s+([A-Za-z_$][\w$]*))re"),
        QRegularExpression::MultilineOption);
    // Read from noComments() because the path of the import stands inside a string.
    for (const QRegularExpressionMatch &match : matchesIn(import, scene.noComments())) {
        if (match.captured(2) != alias)
            continue;
        // The import is relative to the scene's directory: "../js/util.js" in "QMLUI/Map/X.qml"
        // becomes "QMLUI/js/util.js".
        const QString path = QDir::cleanPath(QFileInfo(scene.path()).path() + QLatin1Char('/') + match.captured(1));
        const auto file = m_files.find(path);
        // The pointer leads into m_files, so it must not be kept across a call of addFile(). Null
        // means that the script was not added.
        return file == m_files.cend() ? nullptr : &file.value();
    }
    return nullptr;
}
