// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own file: where the program is, whatever it was started as or by.
#pragma once

#include <QString>

namespace platform {

// The absolute path of the program file that is running, with links
// resolved: the same whether the program was started by its name, by a link
// to it, or through the system's loader of programs. Its name gives the
// placement file's; its folder is where the program's other parts are
// looked for. Where the system does not say, the program's bare name. Where
// file names are bytes, a byte that is no text of the system's encoding (a
// folder named in Latin-1 on a UTF-8 system) is kept as fromInputBytes()
// keeps it, never lost.
QString programFile();

} // namespace platform
