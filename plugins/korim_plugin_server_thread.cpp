#include "plugins/korim_plugin_server_thread.h"

#include <QCoreApplication>

namespace {

// The loop sleeps in short steps, so a request to stop is seen at once.
constexpr int passoDeEspera = 25;

} // namespace

KORIMpluginServerThread::KORIMpluginServerThread(AnfitriaoPlugins& anfitriao,
                                                 IniciarPrograma iniciarPrograma,
                                                 const std::atomic<bool>& fechando,
                                                 QObject* principal)
    : servidorDaThread_(anfitriao, iniciarPrograma), servidorDoPainel_(anfitriao, iniciarPrograma),
      fechando_(fechando), principal_(principal) {
    setObjectName(QStringLiteral("KORIMpluginServerThread"));
}

KORIMpluginServerThread::~KORIMpluginServerThread() {
    parar();
}

bool KORIMpluginServerThread::deveParar() const {
    return fechando_.load() || isInterruptionRequested();
}

void KORIMpluginServerThread::run() {
    if (primeiraExecucao_) {
        primeiraExecucao_ = false;
        servidorDaThread_.announceHost();
    }
    while (!deveParar()) {
        for (int esperado = 0; esperado < intervaloMs && !deveParar(); esperado += passoDeEspera)
            msleep(passoDeEspera);
        if (deveParar())
            break;
        // The scan runs when the main thread gets to it: by then the program may be closing
        // and the open book gone.
        QMetaObject::invokeMethod(
            principal_,
            [this] {
                if (!deveParar())
                    servidorDaThread_.scanRequests();
            },
            Qt::BlockingQueuedConnection);
    }
    servidorDaThread_.finalizeAll();
}

void KORIMpluginServerThread::parar() {
    requestInterruption();
    while (isRunning() && !wait(10))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
