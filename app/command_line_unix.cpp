// SPDX-License-Identifier: GPL-3.0-or-later
// The part of --help that is Linux's: the locale's variables, Qt's options, the XDG configuration folder, the manual page.
#include "app/command_line.h"

#include "placement/placement_words.h"
#include "platform/program_file.h"

namespace command_line {

QString systemHelpText()
{
    return QStringLiteral(
               "Los importes se leen y escriben con los separadores de la configuración\n"
               "regional (LC_ALL, LC_NUMERIC, LANG): «trocalia -e 1000» escribe 6,01 en\n"
               "español y 6.01 con LC_ALL=C. Una línea que no es un importe deja una línea\n"
               "vacía y un aviso en la salida de errores; el estado de salida es entonces 1.\n"
               "\n"
               "Acepta también las opciones de Qt, como -platform xcb.\n"
               "La posición de la ventana se guarda en $XDG_CONFIG_HOME/%1 si es una\n"
               "ruta absoluta, y si no en ~/.config/%1 (~ es $HOME o, sin ella, la\n"
               "carpeta personal de la cuenta). Más en trocalia(1).\n")
        .arg(placement_rules::iniFileName(platform::programFile()));
}

} // namespace command_line
