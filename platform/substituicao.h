#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace plataforma {

// A test's fake in place of a platform service (sound, shell, choosers, ...) for as long
// as the object lives; then whatever was there before comes back, the real service or an
// enclosing fake. `substituir` is one of the platform's substituir... functions:
//   const plataforma::Substituicao som(plataforma::substituirSom, gravarSom);
class Substituicao {
public:
    template <typename Assinatura>
    Substituicao(std::function<Assinatura> (*substituir)(std::function<Assinatura>),
                 std::type_identity_t<std::function<Assinatura>> falso)
        : restaurar_([substituir, anterior = substituir(std::move(falso))]() mutable {
              substituir(std::move(anterior));
          }) {}
    ~Substituicao() { restaurar_(); }
    Substituicao(const Substituicao&) = delete;
    Substituicao& operator=(const Substituicao&) = delete;

private:
    std::function<void()> restaurar_;
};

} // namespace plataforma
