#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Dates and times as the reader's system writes them.
namespace plataforma {

// The system's short date ("16/12/2026" in Brazil).
QString dataCurta(const QDate& data, const QLocale& local = QLocale::system());
// The system's long time, seconds included, without a time-zone name ("14:22:08").
QString horaLonga(const QTime& hora, const QLocale& local = QLocale::system());

} // namespace plataforma
