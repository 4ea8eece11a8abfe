#include "PapelParceiro.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tavoren {

namespace {

struct Registro {
    QPointer<QWidget> tela;
    TPapelParceiro* papel;
};

std::vector<Registro>& registros()
{
    static std::vector<Registro> r;
    return r;
}

// Entries whose screen is gone are dropped on the way.
std::vector<Registro>& abertos()
{
    auto& r = registros();
    std::erase_if(r, [](const Registro& e) { return e.tela.isNull(); });
    return r;
}

} // namespace

void RegistrarPapelParceiro(QWidget* Tela, TPapelParceiro* Papel)
{
    auto& r = abertos();
    std::erase_if(r, [Tela](const Registro& e) { return e.tela == Tela; });
    if (Tela && Papel)
        r.push_back({Tela, Papel});
}

QList<TPapelParceiro*> PapeisParceiroAbertos()
{
    QList<TPapelParceiro*> lista;
    for (const Registro& e : abertos())
        lista << e.papel;
    return lista;
}

TPapelParceiro* PapelParceiroAberto()
{
    const auto& r = abertos();
    return r.empty() ? nullptr : r.back().papel;
}

QWidget* TelaParceiroAberta()
{
    const auto& r = abertos();
    return r.empty() ? nullptr : r.back().tela.data();
}

TPapelParceiro* PapelParceiroDaTela(QWidget* Widget)
{
    const auto& r = abertos();
    // A dialog's parent is the window that owns it, so the walk up reaches the register.
    for (QWidget* w = Widget; w; w = w->parentWidget())
        for (const Registro& e : r)
            if (e.tela == w)
                return e.papel;
    return nullptr;
}

} // namespace tavoren
