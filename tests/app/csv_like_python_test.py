#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program reads a CSV file as Python's csv module reads it: random files
(fields of any bytes, quoted or not, separators, quotes and line breaks
inside quotes, LF and CRLF), converted on column 2, give back every other
field as Python reads it from the input, row for row, and column 2 converted
exactly (to euros, rounded half away from zero). Usage: csv_like_python_test.py TROCALIA"""
import csv, io, os, random, subprocess, sys
from decimal import Decimal, ROUND_HALF_UP

program = sys.argv[1]
rng = random.Random(20270105)
BYTES = ['a', 'b', ';', '"', '\n', '\r', ' ', '\u00f1', '1', ',']
failures = 0


def field():
    value = ''.join(rng.choice(BYTES) for _ in range(rng.randrange(8)))
    if rng.random() < 0.5 or any(c in value for c in ';"\n\r'):
        return '"' + value.replace('"', '""') + '"'
    return value


def euros(pesetas):
    return str((Decimal(pesetas) / Decimal('166.386')).quantize(Decimal('0.01'), rounding=ROUND_HALF_UP))


for round_ in range(300):
    rows = []
    for _ in range(1 + rng.randrange(10)):
        fields = [field() for _ in range(2 + rng.randrange(4))]
        amount = str(rng.randrange(-10**9, 10**9))
        fields[1] = '"' + amount + '"' if rng.random() < 0.5 else amount
        rows.append(';'.join(fields) + rng.choice(['\n', '\r\n']))
    text = ''.join(rows)
    if rng.random() < 0.3:
        text = text.rstrip('\r\n')
    data = text.encode('utf-8')
    r = subprocess.run([program, '-e', '-c', '2', '--sin-cabecera', '-s', ';'], input=data, capture_output=True,
                       env=dict(os.environ, LC_ALL='C.UTF-8'))
    want = list(csv.reader(io.StringIO(text, newline=''), delimiter=';'))
    got = list(csv.reader(io.StringIO(r.stdout.decode('utf-8'), newline=''), delimiter=';'))
    expected = [row[:1] + [euros(row[1])] + row[2:] for row in want]
    if r.returncode != 0 or got != expected:
        failures += 1
        if failures <= 3:
            print(f'round {round_}: status {r.returncode}, {r.stderr[:200]!r}\ninput    {text!r}\n'
                  f'expected {expected!r}\ngot      {got!r}')
print(f'{300 - failures} of 300 files read as Python reads them')
sys.exit(1 if failures else 0)
