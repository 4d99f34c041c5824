#include "platform/data_e_hora.h"

namespace plataforma {
namespace {

// A time format without its time-zone fields ("t"), which a time alone cannot fill;
// quoted literal text stays as it is.
QString semFusoHorario(const QString& formato) {
    QString resultado;
    bool citado = false;
    for (const QChar c : formato) {
        if (c == QLatin1Char('\''))
            citado = !citado;
        if (citado || c != QLatin1Char('t'))
            resultado.append(c);
    }
    // Some locales bracket the zone ("H:mm:ss (tttt)"); its brackets go with it.
    return resultado.remove(QStringLiteral("()")).trimmed();
}

} // namespace

void usarLocalidadeDaInterface(const std::string& localidade) {
    QLocale::setDefault(localidade.empty() ? QLocale::system()
                                           : QLocale(QString::fromLatin1(localidade.c_str())));
}

QString dataCurta(const QDate& data, const QLocale& local) {
    return local.toString(data, QLocale::ShortFormat);
}

QString horaLonga(const QTime& hora, const QLocale& local) {
    return local.toString(hora, semFusoHorario(local.timeFormat(QLocale::LongFormat)));
}

} // namespace plataforma
