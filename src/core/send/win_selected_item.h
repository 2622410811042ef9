#pragma once

#include <optional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lumaro {

// One file as the file picker hands it over. The size is the one seen at picking time.
struct PickedFile {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(qint64 size MEMBER size)
public:
    QString name; // no directory part
    QString path; // may be empty when the picker had none to give
    qint64 size = 0;

    // Name and size read from the disk now; a path that is not a readable regular file gets size 0.
    static PickedFile fromPath(const QString& path);

    bool operator==(const PickedFile&) const = default;
};

// What the user is about to send. Immutable: every change makes a new record.
struct WinSelectedItem {
    Q_GADGET
    Q_PROPERTY(Type type MEMBER type)
    Q_PROPERTY(bool hasFiles READ hasFiles)
    Q_PROPERTY(QVariantList files READ fileList)
    Q_PROPERTY(int fileCount READ fileCount)
    Q_PROPERTY(bool hasText READ hasText)
    Q_PROPERTY(QString text READ textValue)
    Q_PROPERTY(QStringList folders MEMBER folders)
    Q_PROPERTY(QString name READ nameValue)
    Q_PROPERTY(bool isEmpty READ isEmpty)
    // The kind by name, for views.
    Q_PROPERTY(bool isFiles READ isFiles)
    Q_PROPERTY(bool isFolder READ isFolder)
    Q_PROPERTY(bool isText READ isText)
    Q_PROPERTY(QStringList folderNames READ folderNames)
    Q_PROPERTY(QString folderName READ folderName)
    Q_PROPERTY(QString folderPath READ folderPathValue)
public:
    // The order is part of the model: files, folder, text.
    enum class Type { files, folder, text };
    Q_ENUM(Type)

    Type type = Type::files;
    std::optional<QList<PickedFile>> files;
    std::optional<QString> text;
    QStringList folders;
    // For a text: the file name under which it travels.
    std::optional<QString> name;

    static WinSelectedItem ofFiles(const QList<PickedFile>& list);
    static WinSelectedItem ofFolder(const QString& path);
    static WinSelectedItem ofFolders(const QStringList& paths);
    // Named after the local time of creation, see textFileName().
    static WinSelectedItem ofText(const QString& text, const QDateTime& now = QDateTime::currentDateTime());

    // "Lumaro_Text_YYYYMMDD_HHMMSS.txt" from the given local time.
    static QString textFileName(const QDateTime& localTime);
    // Last non-empty piece of the path split at "/" or "\"; the path itself when there is none.
    static QString _nameOf(const QString& path);

    bool isEmpty() const;
    bool isFiles() const { return type == Type::files; }
    bool isFolder() const { return type == Type::folder; }
    bool isText() const { return type == Type::text; }
    QStringList folderNames() const;
    // "" without folders, the first folder's name for one, "Photos (+2)" for three.
    QString folderName() const;
    std::optional<QString> folderPath() const;

    // A files item without every file of that name.
    WinSelectedItem withoutFile(const QString& fileName) const;
    // A folder item without that folder path.
    WinSelectedItem withoutFolder(const QString& path) const;

    // Readers for views, where absent values read as empty.
    bool hasFiles() const { return files.has_value(); }
    bool hasText() const { return text.has_value(); }
    int fileCount() const { return files ? int(files->size()) : 0; }
    QVariantList fileList() const;
    QString textValue() const { return text.value_or(QString()); }
    QString nameValue() const { return name.value_or(QString()); }
    QString folderPathValue() const { return folderPath().value_or(QString()); }

    bool operator==(const WinSelectedItem&) const = default;
};

using WinSelectionType = WinSelectedItem::Type;

} // namespace lumaro

Q_DECLARE_METATYPE(lumaro::PickedFile)
Q_DECLARE_METATYPE(lumaro::WinSelectedItem)
