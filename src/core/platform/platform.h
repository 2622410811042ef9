#pragma once

#include <QString>
#include <QStringList>

// The few places where Windows and Linux differ. Stored and wire formats never do.
namespace lumaro::platform {

// Registers (or removes) the application for start at log-on. Failures are ignored.
// Windows: the "reg" command under HKCU\...\Run; Linux: an XDG autostart entry.
void setStartupRegistration(bool enable, const QString& executablePath);
// Where the Linux autostart entry lives.
QString autostartEntryPath();

QString homeFolder();
QString downloadsFolder();
QString documentsFolder();

// The name of the platform this runs on, as texts say it: "Windows", "Linux", "macOS".
QString platformName();
// A text written for Windows ("Launch at Windows startup", "Windows Firewall may ask …") told on
// the platform it runs on: unchanged on Windows, every "Windows" replaced by platformName()
// elsewhere. The catalogues keep the word in every language, so this works on translations too.
QString onThisPlatform(const QString& windowsText);

// Opens a folder in the desktop's file manager (Windows "explorer", Linux xdg-open).
bool openFolder(const QString& path);

} // namespace lumaro::platform
