#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>

// What the start-up measurement prints: the wall-clock time when a window is first
// painted, which the script compares with the time it started the process, the page
// faults the process took until then, and the process's peak resident memory.
namespace medicaoDeInicio {

inline long long agoraEmNanossegundos() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// VmHWM of /proc/self/status, in kB.
inline long memoriaDePico() {
    std::ifstream status("/proc/self/status");
    std::string palavra;
    while (status >> palavra)
        if (palavra == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    return -1;
}

// Calls `aoPintar` once, when the first paint event reaches an object of that name.
class PrimeiraPintura : public QObject {
public:
    PrimeiraPintura(QString nome, std::function<void()> aoPintar)
        : nome_(std::move(nome)), aoPintar_(std::move(aoPintar)) {}

    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (aoPintar_ && evento->type() == QEvent::Paint && alvo->objectName() == nome_) {
            std::printf("painted: %lld\n", agoraEmNanossegundos());
            rusage uso{};
            getrusage(RUSAGE_SELF, &uso);
            std::printf("page faults: %ld\n", uso.ru_minflt + uso.ru_majflt);
            std::fflush(stdout);
            auto chamada = std::move(aoPintar_);
            aoPintar_ = nullptr;
            chamada();
        }
        return false;
    }

private:
    QString nome_;
    std::function<void()> aoPintar_;
};

} // namespace medicaoDeInicio
