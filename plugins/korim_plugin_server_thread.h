#pragma once

#include "engine/korim_plugin_server.h"

#include <QThread>
#include <atomic>

// The plug-in host thread. It announces the host once, then every 750 milliseconds
// hands a scan of the plug-ins' requests to the main thread and waits for it, until
// the desktop's closing flag is set or it is asked to stop; it finalises every plug-in
// as it ends. It owns two host objects: its own, and the desktop panel's.
class KORIMpluginServerThread : public QThread {
    Q_OBJECT

public:
    static constexpr int intervaloMs = 750;

    // `principal` is an object of the main thread, where the scans run.
    KORIMpluginServerThread(AnfitriaoPlugins& anfitriao, IniciarPrograma iniciarPrograma,
                            const std::atomic<bool>& fechando, QObject* principal);
    ~KORIMpluginServerThread() override;

    KORIMpluginServer& servidorDaThread() { return servidorDaThread_; }
    KORIMpluginServer& servidorDoPainel() { return servidorDoPainel_; }

    // Asks the loop to end and waits for it on the main thread, still running the scan
    // the thread may be handing over.
    void parar();

protected:
    void run() override;

private:
    bool deveParar() const;

    KORIMpluginServer servidorDaThread_;
    KORIMpluginServer servidorDoPainel_;
    bool primeiraExecucao_ = true;
    const std::atomic<bool>& fechando_;
    QObject* principal_;
};
