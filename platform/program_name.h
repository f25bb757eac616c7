// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name, and the one way its messages on a terminal begin with it.
#pragma once

#include <QString>

namespace platform {

// The name the program answers to on a terminal.
inline const QString kProgramName = QStringLiteral("trocalia");

// A message on the terminal: "trocalia: " and the text.
inline QString programMessage(const QString& text)
{
    return kProgramName + QStringLiteral(": ") + text;
}

} // namespace platform
