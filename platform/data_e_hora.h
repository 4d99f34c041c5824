#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <string>

// Dates and times as the interface language writes them.
namespace plataforma {

// Makes the interface language's locale ("pt_BR", "es") the one dates and times are
// written in; an empty one gives back the system's.
void usarLocalidadeDaInterface(const std::string& localidade);

// The short date ("16/12/2026" in Portuguese).
QString dataCurta(const QDate& data, const QLocale& local = QLocale());
// The long time, seconds included, without a time-zone name ("14:22:08").
QString horaLonga(const QTime& hora, const QLocale& local = QLocale());

} // namespace plataforma
