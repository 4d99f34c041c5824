#pragma once

#include <functional>
#include <memory>
#include <string>

// The media player of the background music (WAV, MP3, MIDI). It lives in the sound
// module, loaded at the first play, so the program starts without the media libraries.
namespace plataforma {

class TocadorDeMusica {
public:
    virtual ~TocadorDeMusica() = default;
    // Opens the file and plays it from the start.
    virtual void tocar(const std::string& caminho) = 0;
    virtual void parar() = 0;
    virtual bool tocando() const = 0;
    // Called on the main thread when a play has reached the end of its file.
    std::function<void()> aoTerminar;
    // Called on the main thread when the file could not be played (not a sound the
    // player can decode); the player has stopped.
    std::function<void()> aoFalhar;
};

// The player of the sound module; a silent one that never plays when the module is missing.
std::unique_ptr<TocadorDeMusica> criarTocadorDeMusica();

} // namespace plataforma
