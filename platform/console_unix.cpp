// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams on Linux already reach the terminal, in the locale's encoding (UTF-8).
#include "platform/console.h"

#include <QByteArray>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void useParentConsole() {}

void keepEveryByte(std::FILE*) {}

// The C library translates its reasons into the language of LC_MESSAGES and
// writes them in the character set of LC_CTYPE ("?" for a letter that set
// lacks): asked for in the user's language and in UTF-8, whatever the
// program's own locale is.
QString systemReason(int error)
{
    const locale_t language = newlocale(LC_MESSAGES_MASK, "", locale_t(nullptr));
    const locale_t words = language ? newlocale(LC_CTYPE_MASK, "C.UTF-8", language) : locale_t(nullptr);
    if (!words) {
        if (language)
            freelocale(language);
        return QString::fromLocal8Bit(std::strerror(error));
    }
    const QString reason = QString::fromUtf8(strerror_l(error, words));
    freelocale(words);
    return reason;
}

bool writeText(std::FILE* stream, QStringView text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

bool writeBytes(std::FILE* stream, const char* bytes, size_t size)
{
    return fwrite_unlocked(bytes, 1, size, stream) == size;
}

qint64 readSome(std::FILE* stream, char* buffer, qint64 size)
{
    const int fd = fileno(stream);
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size_t(size));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

bool feedsItself(std::FILE* in, std::FILE* out)
{
    struct stat a {}, b {};
    const int fin = fileno(in), fout = fileno(out);
    if (fin < 0 || fout < 0 || ::fstat(fin, &a) != 0 || ::fstat(fout, &b) != 0)
        return false;
    if (!S_ISREG(a.st_mode) || a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return false;
    const off_t at = ::lseek(fin, 0, SEEK_CUR);
    return at < 0 || at < a.st_size;
}

// The toolkit takes the locale's text to be UTF-8, as the desktop does.
QString fromInputBytes(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const auto continuation = [&](qsizetype k) { return k < bytes.size() && (byte(k) & 0xC0) == 0x80; };
    for (qsizetype i = 0; i < bytes.size();) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        // The length a lead byte announces, and the least code point of that
        // length (no overlong forms).
        const int length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        char32_t c = length == 2 ? b & 0x1F : length == 3 ? b & 0x0F : b & 0x07;
        bool valid = length > 0;
        for (int k = 1; valid && k < length; ++k) {
            valid = continuation(i + k);
            if (valid)
                c = (c << 6) | (byte(i + k) & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= kLeast[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            out += QChar(char16_t(0xDC00 + b));
            ++i;
            continue;
        }
        out += QStringView(QChar::fromUcs4(c));
        i += length;
    }
    return out;
}

QByteArray toInputBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0xDC80 && c <= 0xDCFF) { // a byte that was no character
            bytes += char(c - 0xDC00);
            continue;
        }
        const qsizetype units = QChar::isHighSurrogate(c) && i + 1 < text.size() ? 2 : 1;
        bytes += text.sliced(i, units).toUtf8();
        i += units - 1;
    }
    return bytes;
}

} // namespace platform
