#pragma once

#include <initializer_list>
#include <QString>
#include <QtGlobal>

// Figures of a running or finished transfer as every screen and the command line write them: the
// one place sizes, durations, speeds and percentages are formatted.
namespace lumaro::transfer_texts {

// "0 B" below 1 byte, "512 B", "1.5 KB", "12.3 MB", from 1 GiB "1.25 GB" (units of 1024).
QString sizeText(qint64 bytes);
// Below one second "0.4s", below a minute whole seconds "42s", else "3m 12s".
QString durationText(qint64 milliseconds);
// progress × 100 rounded, then "%".
QString percentText(double progress);
// Speed with one decimal and " MB/s".
QString speedText(double megabytesPerSecond);

// The large-transfer confirmation's size: megabytes with one decimal, from 1 GiB gigabytes with
// two ("850.0 MB", "1.25 GB").
QString megabytesText(qint64 bytes);

// Whether the text holds any of the words (the failure keyword tables; give lower-cased text).
bool containsAnyOf(const QString& text, std::initializer_list<const char*> words);

} // namespace lumaro::transfer_texts
