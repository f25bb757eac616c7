// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the window's code is a module beside the program, loaded only when a window is wanted.
#include "app/window_main.h"

#include "platform/console.h"
#include "platform/program_file.h"
#include "platform/program_name.h"

#include <QStringList>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Where the module may be, in the order it is looked for: beside the program
// (its build folder, or a copy kept together with its module), where the
// installation puts it as seen from the program's folder (an installation
// moved whole), and the installation's own place (a copied or renamed
// program). All are found from the program file itself, never from the
// environment or the current folder; where the program file is not known,
// the installation's own place alone.
QStringList modulePlaces()
{
    const QString installed = QStringLiteral(TROCALIA_WINDOW_MODULE_INSTALLED);
    const QString program = platform::programFile();
    if (!program.startsWith(u'/'))
        return {installed};
    const QString folder = program.left(program.lastIndexOf(u'/'));
    QStringList places{folder + QStringLiteral("/" TROCALIA_WINDOW_MODULE_NAME),
                       folder + QStringLiteral("/" TROCALIA_WINDOW_MODULE)};
    if (!places.contains(installed))
        places << installed;
    return places;
}

// What the module's file is, as far as its headers tell before it is loaded.
enum class ModuleFile {
    Whole,     // its headers and what they name lie inside it
    Damaged,   // not a regular file, or cut short (a full disk while it was installed or copied)
    OtherKind, // a module, but for another kind of computer (another machine, word size or byte order)
};

// The program's own ELF header, as the linker puts it in memory: what this
// computer runs.
extern "C" const ElfW(Ehdr) __ehdr_start;

// Checks the module's file without waiting on it (a FIFO at its place is no
// module) and without mapping it: a module cut short would be mapped, and
// the loader would die reading the part that is not there.
ModuleFile checkModule(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ModuleFile::Damaged;
    struct stat st {};
    ElfW(Ehdr) header {};
    const bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
                      && ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header)
                      && std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0;
    if (!read) {
        ::close(fd);
        return ModuleFile::Damaged;
    }
    const ElfW(Ehdr)& own = __ehdr_start;
    if (header.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || header.e_ident[EI_DATA] != own.e_ident[EI_DATA]
        || header.e_machine != own.e_machine) {
        ::close(fd);
        return ModuleFile::OtherKind;
    }
    const auto size = static_cast<unsigned long long>(st.st_size);
    const auto inside = [size](unsigned long long offset, unsigned long long length) {
        return offset <= size && length <= size - offset;
    };
    bool ok = header.e_phentsize == sizeof(ElfW(Phdr)) && header.e_phnum > 0
              && inside(header.e_phoff, static_cast<unsigned long long>(header.e_phnum) * header.e_phentsize)
              && (header.e_shnum == 0
                  || inside(header.e_shoff, static_cast<unsigned long long>(header.e_shnum) * header.e_shentsize));
    if (ok) {
        std::vector<ElfW(Phdr)> segments(header.e_phnum);
        const auto bytes = ssize_t(segments.size() * sizeof(ElfW(Phdr)));
        ok = ::pread(fd, segments.data(), size_t(bytes), off_t(header.e_phoff)) == bytes;
        for (const ElfW(Phdr)& s : segments)
            ok = ok && (s.p_type == PT_NULL || inside(s.p_offset, s.p_filesz));
    }
    ::close(fd);
    return ok ? ModuleFile::Whole : ModuleFile::Damaged;
}

void say(const QString& text)
{
    platform::writeText(stderr, platform::programMessage(text + u'\n'));
}

} // namespace

int runWindow(int argc, char** argv)
{
    const QStringList places = modulePlaces();
    QString found;
    for (const QString& place : places) {
        struct stat st {};
        if (::stat(platform::toInputBytes(place).constData(), &st) == 0) {
            found = place;
            break;
        }
    }
    if (found.isEmpty()) {
        say(QStringLiteral("no se encuentra el código de la ventana; se ha buscado en %1")
                .arg(platform::printable(places.join(QStringLiteral(", ")))));
        return 1;
    }
    const QByteArray path = platform::toInputBytes(found);
    switch (checkModule(path)) {
    case ModuleFile::Whole:
        break;
    case ModuleFile::Damaged:
        say(QStringLiteral("el código de la ventana está dañado (%1); vuelva a instalar el programa")
                .arg(platform::printable(found)));
        return 1;
    case ModuleFile::OtherKind:
        say(QStringLiteral("el código de la ventana no es para este ordenador (%1); vuelva a instalar el programa")
                .arg(platform::printable(found)));
        return 1;
    }
    void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    using Main = int (*)(int, char**);
    const auto main = module ? reinterpret_cast<Main>(::dlsym(module, "trocalia_window_main")) : nullptr;
    if (!main) {
        const char* why = ::dlerror();
        say(QStringLiteral("no se puede cargar la ventana (%1)")
                .arg(platform::printable(why ? platform::fromInputBytes(why) : found)));
        return 1;
    }
    // The module stays loaded to the end: its objects live until the program ends.
    return main(argc, argv);
}
