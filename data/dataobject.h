/*
 * Hands the strings of one attachment or link to the scenes through Qt's property system: each
 * property maps to a getter and a setter and names the signal that makes bindings read it again.
 * All values are stored members except urlAllowsPreview, whose answer follows from the url.
 */
#pragma once

#include <QObject>
#include <QString>

// One attachment or link of a task as a scene sees it.
class DataObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString urlAllowsPreview READ urlAllowsPreview WRITE setUrlAllowsPreview NOTIFY urlAllowsPreviewChanged)
    Q_PROPERTY(QString iconpath READ iconpath WRITE setIconpath NOTIFY iconpathChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(QString att_type READ att_type WRITE setAtt_type NOTIFY att_typeChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit DataObject(QObject *parent = nullptr);
    // The color is no parameter, so a caller that wants a particular one calls setColor() on the
    // finished object.
    DataObject(const QString &name, const QString &url, const QString &iconpath, const QString &uid,
               const QString &att_type, QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString url() const { return m_url; }
    // "1" for a web link, "2" for an image file, "0" otherwise.
    QString urlAllowsPreview() const;
    QString iconpath() const { return m_iconpath; }
    QString uid() const { return m_uid; }
    QString att_type() const { return m_att_type; }
    QString color() const { return m_color; }

    void setName(const QString &name);
    void setUrl(const QString &url);
    // Computed from url: stores nothing, tells the scenes to read it again.
    void setUrlAllowsPreview(const QString &);
    void setIconpath(const QString &iconpath);
    void setUid(const QString &uid);
    void setAtt_type(const QString &att_type);
    void setColor(const QString &color);

signals:
    void nameChanged();
    void urlChanged();
    // No stored value stands behind this signal: a binding to urlAllowsPreview keeps its old
    // answer after the url changed until this is emitted.
    void urlAllowsPreviewChanged();
    void iconpathChanged();
    void uidChanged();
    void att_typeChanged();
    void colorChanged();

private:
    QString m_name;
    QString m_url;
    QString m_iconpath;
    QString m_uid;
    QString m_att_type;
    QString m_color;
};
