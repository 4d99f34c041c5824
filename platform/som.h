#pragma once

#include <functional>
#include <string>

// Short sounds of dados/snd, played without waiting.
namespace plataforma {

// Plays a WAV file named relative to the program folder ("dados/snd/flip1.wav").
void tocarSom(const std::string& relativo);

// A function of the sound module beside the executable (libkorim_som.so), loaded at
// the first call; none when the module or the function is missing.
void (*funcaoDoModuloDeSom(const char* nome))();

// Tests record the sounds instead of playing them; an empty function restores playing.
// Gives back the function it replaces (tests use plataforma::Substituicao).
std::function<void(const std::string&)>
substituirSom(std::function<void(const std::string&)> substituto);

} // namespace plataforma
