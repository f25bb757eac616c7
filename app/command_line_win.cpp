// SPDX-License-Identifier: GPL-3.0-or-later
// The part of --help that is Windows': the regional settings, and the file in the application data named after the program file.
#include "app/command_line.h"

#include "placement/placement_words.h"
#include "platform/program_file.h"

namespace command_line {

QString systemHelpText()
{
    return QStringLiteral(
               "Los importes se leen y escriben con los símbolos decimal y de agrupación de\n"
               "dígitos de la configuración regional de Windows: «trocalia -e 1000» escribe\n"
               "6,01 en español y 6.01 en inglés. Una línea que no es un importe deja una\n"
               "línea vacía y un aviso en la salida de errores; el estado de salida es\n"
               "entonces 1.\n"
               "\n"
               "La posición de la ventana se guarda en %APPDATA%\\%1.\n")
        .arg(placement_rules::iniFileName(platform::programFile()));
}

} // namespace command_line
