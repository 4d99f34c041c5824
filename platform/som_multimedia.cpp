// The sound module: Qt Multimedia and the sound system's libraries are loaded with
// this module at the first sound, not at the program's start.
#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

extern "C" Q_DECL_EXPORT void korim_tocar_som(const char* arquivo) {
    // One effect per file, kept for the run, so a page turn does not reload its sound.
    static QHash<QString, QSoundEffect*> efeitos;
    const QString caminho = QString::fromUtf8(arquivo);
    QSoundEffect*& efeito = efeitos[caminho];
    if (!efeito) {
        efeito = new QSoundEffect(QCoreApplication::instance());
        efeito->setSource(QUrl::fromLocalFile(caminho));
    }
    efeito->stop();
    efeito->play();
}
