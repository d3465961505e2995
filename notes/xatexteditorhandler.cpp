#include "xatexteditorhandler.h"

#include <QtQml>

XATextEditorHandler::XATextEditorHandler(QObject *parent)
    : QObject(parent)
{
}

void registerNotesSceneTypes()
{
    qmlRegisterType<XATextEditorHandler>("com.zanderwick.XATextEditorHandler", 1, 0, "XATextEditorHandler");
}
