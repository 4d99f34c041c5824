// The sound module: Qt Multimedia and the sound system's libraries are loaded with
// this module at the first sound, not at the program's start.
#include <QAudioOutput>
#include <QCoreApplication>
#include <QHash>
#include <QMediaPlayer>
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

namespace {

// The background music: one player for the run, with an audio output, without which
// it would never reach the end of a file.
QMediaPlayer& tocador() {
    static QMediaPlayer* player = [] {
        auto* p = new QMediaPlayer(QCoreApplication::instance());
        p->setAudioOutput(new QAudioOutput(p));
        return p;
    }();
    return *player;
}

} // namespace

// Opens and plays a file; `aoTerminar(contexto, 1)` is called when it ends normally, and
// `aoTerminar(contexto, 0)` once, with the player stopped, when it cannot be played (the
// player would otherwise stay in its playing state for ever).
extern "C" Q_DECL_EXPORT void korim_musica_tocar(const char* arquivo,
                                                 void (*aoTerminar)(void*, int), void* contexto) {
    QMediaPlayer& player = tocador();
    QObject::disconnect(&player, &QMediaPlayer::mediaStatusChanged, nullptr, nullptr);
    QObject::disconnect(&player, &QMediaPlayer::errorOccurred, nullptr, nullptr);
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player,
                     [aoTerminar, contexto](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia && aoTerminar)
                             aoTerminar(contexto, 1);
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &player,
                     [&player, aoTerminar, contexto](QMediaPlayer::Error erro, const QString&) {
                         if (erro == QMediaPlayer::NoError)
                             return;
                         QObject::disconnect(&player, &QMediaPlayer::errorOccurred, nullptr,
                                             nullptr);
                         player.stop();
                         if (aoTerminar)
                             aoTerminar(contexto, 0);
                     });
    player.setSource(QUrl::fromLocalFile(QString::fromUtf8(arquivo)));
    player.play();
}

extern "C" Q_DECL_EXPORT void korim_musica_parar() {
    tocador().stop();
}

extern "C" Q_DECL_EXPORT int korim_musica_tocando() {
    return tocador().playbackState() == QMediaPlayer::PlayingState ? 1 : 0;
}
