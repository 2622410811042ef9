#pragma once

#include <QString>

namespace lumaro::text {

// Text from outside (a peer's device name, file name, folder name or fingerprint) made safe to
// print on a terminal or in a log line: every C0 and C1 control character, DEL, and every
// bidirectional formatting character is written as a visible escape ("\x1b", "\u009b",
// "\u202e"), so the text can neither move the cursor, clear the screen, set the window title,
// ring the bell, start a new line nor reorder what is printed around it. Everything else,
// including every script and emoji, is kept as it is.
QString escapeControls(const QString& text);

// Compact JSON that is also safe on a terminal: the characters escapeControls() rewrites are
// written as JSON "\uXXXX" escapes (the encoder leaves C1 and bidi controls raw), so a parser
// reads back the exact text.
QString terminalSafeJson(const QByteArray& compactJson);

// True for the characters escapeControls() rewrites.
bool isUnsafeForTerminal(char32_t c);

} // namespace lumaro::text
