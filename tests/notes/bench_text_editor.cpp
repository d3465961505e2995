// Figures of the edition's note panel handler on a real TextEdit with a
// toolbar bound to its format properties: loading a note (setText), taking
// it back as HTML (text) and 100 cursor moves that each refresh the toolbar,
// on a small and a large note (100 KB and 1 MB by default). The large note
// may take at most 11 times the small one's time. Medians of interleaved
// rounds; fails when a timed step does not do its work.
//
//   bench_text_editor [small KB] [large KB]     (default 100 1024)
#include "benchfigures.h"
#include "testenvironment.h"
#include "xatexteditorhandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cstdio>
#include <memory>

namespace {
constexpr int Rounds = 5;
constexpr int CursorMoves = 100;
constexpr double LargeToSmallTarget = 11;

const char *const panelScene = "import QtQuick 2.7\n"
                               "import com.zanderwick.XATextEditorHandler 1.0\n"
                               "Item {\n"
                               "  property alias edit: edit_\n"
                               "  property alias handler: handler_\n"
                               "  property int toolbarReads: 0\n"
                               "  property string toolbar: (handler_.bold ? 'B' : '') + (handler_.italic ? 'I' : '')\n"
                               "    + (handler_.underline ? 'U' : '') + handler_.fontFamily + handler_.fontSize\n"
                               "    + handler_.textColor + handler_.alignment + handler_.bulletListStyle\n"
                               "    + handler_.numberedListStyle\n"
                               "  onToolbarChanged: ++toolbarReads\n"
                               "  TextEdit { id: edit_; width: 800; textFormat: TextEdit.RichText }\n"
                               "  XATextEditorHandler {\n"
                               "    id: handler_\n"
                               "    target: edit_\n"
                               "    selectionStart: edit_.selectionStart\n"
                               "    selectionEnd: edit_.selectionEnd\n"
                               "    cursorPosition: edit_.cursorPosition\n"
                               "  }\n"
                               "}";

// A note of about `bytes` characters of HTML, formatted as notes are.
QString noteOfSize(int bytes)
{
    const QString paragraph = QStringLiteral(
        "<p>The <b>quick</b> brown fox <i>jumps</i> over the <u>lazy</u> dog, again and again.</p>");
    QString note;
    note.reserve(bytes + paragraph.size());
    while (note.size() < bytes)
        note += paragraph;
    return note;
}

struct Figures
{
    QVector<double> ms;
    bool ok = true;
};

// One round on a fresh panel: the three steps together, in milliseconds.
double oneRound(QQmlEngine &engine, const QString &note, bool *ok)
{
    QQmlComponent component(&engine);
    component.setData(panelScene, QUrl());
    std::unique_ptr<QObject> panel(component.create());
    if (!panel) {
        std::fprintf(stderr, "panel did not load: %s\n", qPrintable(component.errorString()));
        *ok = false;
        return 0;
    }
    auto *handler = panel->property("handler").value<XATextEditorHandler *>();
    QObject *edit = panel->property("edit").value<QObject *>();
    QElapsedTimer timer;
    timer.start();
    handler->setText(note);
    const QString html = handler->text();
    const int length = edit->property("length").toInt();
    const int readsBefore = panel->property("toolbarReads").toInt();
    for (int i = 1; i <= CursorMoves; ++i)
        edit->setProperty("cursorPosition", int(qint64(length) * i / (CursorMoves + 1)));
    const double ms = timer.nsecsElapsed() / 1e6;
    // The note came in and back whole, and the toolbar followed the cursor.
    if (!handler->hasText() || html.size() < note.size() / 2
        || panel->property("toolbarReads").toInt() == readsBefore) {
        std::fprintf(stderr, "a timed step did not do its work\n");
        *ok = false;
    }
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    registerNotesSceneTypes();
    const int smallKB = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100;
    const int largeKB = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 1024;
    BenchFigures::printMachineLoad("start");
    QQmlEngine engine;
    const QString small = noteOfSize(smallKB * 1024);
    const QString large = noteOfSize(largeKB * 1024);
    QVector<double> smallMs, largeMs, ratios;
    bool ok = true;
    for (int round = 0; round < BenchFigures::rounds(Rounds) && ok; ++round) {
        smallMs << oneRound(engine, small, &ok);
        largeMs << oneRound(engine, large, &ok);
        ratios << (smallMs.last() > 0 ? largeMs.last() / smallMs.last() : 0);
    }
    std::printf("setText, text and %d cursor moves, %d KB note: %s\n", CursorMoves, smallKB,
                qPrintable(BenchFigures::spreadText(smallMs, " ms")));
    std::printf("setText, text and %d cursor moves, %d KB note: %s\n", CursorMoves, largeKB,
                qPrintable(BenchFigures::spreadText(largeMs, " ms")));
    BenchFigures::printAgainstTarget(QStringLiteral("%1 KB against %2 KB").arg(largeKB).arg(smallKB), ratios,
                                     LargeToSmallTarget);
    BenchFigures::printMachineLoad("end");
    return ok ? 0 : 1;
}
