#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void installFontSubstitutes()
{
    static const bool done = [] {
        const QStringList twins{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Arial")};
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), twins);
        QFont::insertSubstitutions(QStringLiteral("Arial"), twins.mid(0, 2));
        return true;
    }();
    (void)done;
}

} // namespace platform
