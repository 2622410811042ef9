#pragma once

#include <initializer_list>
#include <QString>
#include <QtGlobal>

// Figures of a running or finished transfer as the send and receive screens write them.
namespace lumaro::transfer_texts {

// "0 B" below 1 byte, "512 B", "1.5 KB", "12.3 MB", from 1 GiB "1.25 GB" (units of 1024).
QString sizeText(qint64 bytes);
// Below one second "0.4s", below a minute whole seconds "42s", else "3m 12s".
QString durationText(qint64 milliseconds);
// progress × 100 rounded, then "%".
QString percentText(double progress);
// Speed with one decimal and " MB/s".
QString speedText(double megabytesPerSecond);

// Whether the text holds any of the words (the failure keyword tables; give lower-cased text).
bool containsAnyOf(const QString& text, std::initializer_list<const char*> words);

} // namespace lumaro::transfer_texts
