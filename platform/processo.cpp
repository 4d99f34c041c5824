/*
 * Runs other programs through QProcess, either without waiting, with notices from the event loop
 * (iniciarProcesso), or blocking for up to ten seconds (executarProcesso). Arguments go to the
 * program as a list, each converted as a path. In the waiting-free path one LeituraDeErros, shared
 * by the signal handlers, splits standard error into lines as bytes arrive and adds the whole
 * stream to the final notice. Replacements held in function-local statics take the place of either
 * path while set.
 */
#include "platform/processo.h"

#include "platform/texto_qt.h"

#include <QProcess>
#include <QStringList>
#include <memory>
#include <utility>

namespace plataforma {
namespace {

InicioDeProcesso& inicioSubstituto() {
    static InicioDeProcesso f;
    return f;
}

ExecucaoDeProcesso& execucaoSubstituta() {
    static ExecucaoDeProcesso f;
    return f;
}

void preparar(QProcess& processo, const std::string& programa,
              const std::vector<std::string>& argumentos) {
    QStringList lista;
    for (const auto& argumento : argumentos)
        lista.append(caminhoParaQString(argumento));
    processo.setProgram(caminhoParaQString(programa));
    processo.setArguments(lista);
}

// A crash gives -1 instead of the exit code QProcess reports for it.
int codigo(const QProcess& processo) {
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

// The standard error of a running program, handed on line by line.
class LeituraDeErros {
public:
    explicit LeituraDeErros(AvisosDoProcesso avisos) : avisos_(std::move(avisos)) {}

    // Bytes are kept twice: all of them for the final report, and the unfinished tail until its
    // '\n' arrives. For example "ab\ncd" reports "ab" and keeps "cd" pending.
    void receber(const QByteArray& bytes) {
        todos_ += bytes.toStdString();
        pendente_ += bytes.toStdString();
        for (auto fim = pendente_.find('\n'); fim != std::string::npos;
             fim = pendente_.find('\n')) {
            avisar(pendente_.substr(0, fim));
            pendente_.erase(0, fim + 1);
        }
    }

    // A last line without a line break is reported before the end notice. The whole stream is put
    // before any error text fim already carries, such as a start failure's message.
    void terminar(FimDoProcesso fim) {
        if (!pendente_.empty())
            avisar(std::exchange(pendente_, {}));
        fim.erros = todos_ + fim.erros;
        if (avisos_.fim)
            avisos_.fim(fim);
    }

private:
    void avisar(std::string linha) {
        // Removes the carriage return of "\r\n" line ends.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (avisos_.linhaDeErro)
            avisos_.linhaDeErro(linha);
    }

    AvisosDoProcesso avisos_;
    std::string todos_;
    std::string pendente_;
};

} // namespace

void iniciarProcesso(const std::string& programa, const std::vector<std::string>& argumentos,
                     QObject& dono, AvisosDoProcesso avisos) {
    if (inicioSubstituto()) {
        inicioSubstituto()(programa, argumentos, std::move(avisos));
        return;
    }
    // The process has no Qt parent. Each handler below that ends the run deletes it with
    // deleteLater.
    auto* processo = new QProcess;
    preparar(*processo, programa, argumentos);
    // Shared, so the reader lives as long as any lambda that holds it.
    auto leitura = std::make_shared<LeituraDeErros>(std::move(avisos));
    QObject::connect(processo, &QProcess::readyReadStandardError, processo,
                     [processo, leitura] { leitura->receber(processo->readAllStandardError()); });
    QObject::connect(processo, &QProcess::finished, processo, [processo, leitura] {
        // Reads what is left of standard error first, so no line is lost before terminar.
        leitura->receber(processo->readAllStandardError());
        leitura->terminar({codigo(*processo), processo->readAllStandardOutput().toStdString(), {}});
        processo->deleteLater();
    });
    QObject::connect(processo, &QProcess::errorOccurred, processo,
                     [processo, leitura](QProcess::ProcessError erro) {
                         // Only a failed start ends the run here; other errors are left to the
                         // finished handler.
                         if (erro != QProcess::FailedToStart)
                             return;
                         leitura->terminar({-1, {}, processo->errorString().toStdString()});
                         processo->deleteLater();
                     });
    // Its owner gone, the program is ended and nobody is told.
    QObject::connect(&dono, &QObject::destroyed, processo, [processo] {
        // Disconnecting first keeps the finished signal caused by kill from reaching the notices.
        processo->disconnect();
        processo->kill();
        processo->waitForFinished(1000);
        processo->deleteLater();
    });
    processo->start();
}

FimDoProcesso executarProcesso(const std::string& programa,
                               const std::vector<std::string>& argumentos) {
    if (execucaoSubstituta())
        return execucaoSubstituta()(programa, argumentos);
    QProcess processo;
    preparar(processo, programa, argumentos);
    processo.start();
    // On a timeout or a failed start, the program is killed and the run reports -1 with QProcess's
    // error string.
    if (!processo.waitForFinished(10000)) {
        const std::string erro = processo.errorString().toStdString();
        processo.kill();
        processo.waitForFinished(1000);
        return {-1, {}, erro};
    }
    return {codigo(processo), processo.readAllStandardOutput().toStdString(),
            processo.readAllStandardError().toStdString()};
}

InicioDeProcesso substituirIniciarProcesso(InicioDeProcesso substituto) {
    return std::exchange(inicioSubstituto(), std::move(substituto));
}

ExecucaoDeProcesso substituirExecutarProcesso(ExecucaoDeProcesso substituto) {
    return std::exchange(execucaoSubstituta(), std::move(substituto));
}

} // namespace plataforma
