#pragma once

#include <functional>
#include <string>

// Short sounds of dados/snd, played without waiting.
namespace plataforma {

// Plays a WAV file named relative to the program folder ("dados/snd/flip1.wav").
void tocarSom(const std::string& relativo);

// Tests record the sounds instead of playing them; an empty function restores playing.
// Gives back the function it replaces (tests use plataforma::Substituicao).
std::function<void(const std::string&)>
substituirSom(std::function<void(const std::string&)> substituto);

} // namespace plataforma
