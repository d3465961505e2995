#pragma once

#include <QObject>

// The document handler type of the editor panel scenes; registered for them
// at start-up.
class XATextEditorHandler : public QObject
{
    Q_OBJECT

public:
    explicit XATextEditorHandler(QObject *parent = nullptr);
};

// Registers the note scene types as "com.zanderwick." followed by the type
// name, version 1.0.
void registerNotesSceneTypes();
