// SPDX-License-Identifier: GPL-3.0-or-later
// A label that sizes itself to its text and reports clicks. It opens nothing itself.
#pragma once

#include <QLabel>

// A label that sizes itself to its text: after every change of text or font it
// takes the width and height of its text as drawn in its font. A left-aligned
// label keeps its left edge, a right-aligned one its right edge.
// Sizing starts once the layout is loaded, so that the design geometry,
// alignment and font are all in place first.
// A left press on it followed by the release inside it is a click; the second
// press of a double click is not.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
    // The font's character height in pixels.
    // A link: a click on it opens something, and assistive technology is told so.
    Q_PROPERTY(bool link READ isLink WRITE setLink)

public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    bool isLink() const { return m_link; }
    void setLink(bool on) { m_link = on; }
    // Clicks the label as a left press and release on it would.
    void click();

    // Called once the layout is loaded: from then on the label sizes itself.
    void loaded();
    // Sizes the label to its text, keeping the edge its alignment names.
    void autoSize();

signals:
    void clicked();

protected:
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_pressed = false;
    bool m_loaded = false;
    bool m_link = false;
};
