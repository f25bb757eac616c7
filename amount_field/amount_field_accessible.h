// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of an amount field. It changes nothing in the field.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology sees of an amount field: an editable text named
// by its label ("PESETAS"), whose text is what the field shows, the display
// text while it is not entered and the edit text (with caret and selection)
// while it is.
// Installed as a factory: the object's type decides, not the class name Qt passes.
QAccessibleInterface* amountFieldAccessible(const QString& qtClassName, QObject* object);
