// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of a label: text, or a link for the clickable one.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A label marked as a link is a link to assistive technology, named by its
// text, whose "press" action clicks it.
// Installed as a factory: the object's type decides, not the class name Qt passes.
QAccessibleInterface* labelAccessible(const QString& qtClassName, QObject* object);
