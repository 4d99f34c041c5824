/*
 * Keeps at most one Qt translator installed, replacing it whenever a locale is loaded.
 */
#include "platform/traducoes_do_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace plataforma {

bool carregarTraducoesDoQt(const std::string& localidade) {
    static QPointer<QTranslator> instalada;
    // QPointer becomes null if the translator was deleted elsewhere, such as with its application
    // parent; the previous translator is removed even when the new locale needs none.
    if (instalada) {
        QCoreApplication::removeTranslator(instalada);
        delete instalada;
    }
    const QString nome = QString::fromLatin1(localidade.c_str());
    // Any locale starting with "en", such as "en_GB", also succeeds without installing a
    // translator.
    if (nome.isEmpty() || nome.startsWith(QLatin1String("en")))
        return true;
    auto* traducao = new QTranslator(QCoreApplication::instance());
    // The "qt" catalogue brings in the modules' own (qtbase and the rest).
    if (!traducao->load(QLocale(nome), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    instalada = traducao;
    return true;
}

} // namespace plataforma
