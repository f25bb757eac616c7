#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program and its window module make one process: each function and
variable of the program's layers is defined once, in the program or in the
module. A layer linked into both would run as two copies, each with its own
statics (the end-of-session handlers, the locale's separators, the program
file found), and the module's copy would not see what the program's set."""
import subprocess, sys

program, module = sys.argv[1], sys.argv[2]

# Names the linker defines in every file.
LINKER = {'_edata', '_end', '__bss_start', '_init', '_fini', '_IO_stdin_used'}


def strong_definitions(path):
    out = subprocess.run(['nm', '--defined-only', '--extern-only', path],
                         check=True, capture_output=True, text=True).stdout
    names = set()
    for line in out.splitlines():
        fields = line.split()
        # A weak or unique symbol (an inline function, a template) is one
        # object at run time: the dynamic loader binds every use to the first.
        if len(fields) == 3 and fields[1] in 'TDBRG' and fields[2] not in LINKER:
            names.add(fields[2])
    return names


twice = sorted(strong_definitions(program) & strong_definitions(module))
if twice:
    demangled = subprocess.run(['c++filt'], input='\n'.join(twice), check=True,
                               capture_output=True, text=True).stdout
    print(f'{len(twice)} definitions both in the program and in its window module:')
    print(demangled)
    sys.exit(1)
# The test is only as good as what it reads: both files define the program's code.
for path, name in ((program, 'main'), (module, 'qt_plugin_instance')):
    if name not in strong_definitions(path):
        print(f'{path} does not define {name}: not the file it should be')
        sys.exit(1)
