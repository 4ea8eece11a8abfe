/*
 * Feeds the report of products without sale from client and sale filters through the base form,
 * and adds one thing of its own: the grouping is set again each time the form is shown.
 */
#include "UnFormRelProdutoSemVenda.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // "EditDia" goes as text, not as a code, and "cbAgrup" by its position from 0: "Clientes" 0,
    // "Grupo de Clientes" 1, "Produtos" 2.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTATE", "DtAte", C::Data},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_AV", "EditAV", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_DIA", "EditDia", C::Texto},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::Indice},
        // 0 with "Produtos s/ Estoque" ticked, 1 without
        {"P_EST", "cbEstoque", C::MarcaCodigos, {QStringLiteral("0"), QStringLiteral("1")}},
    };
    return p;
}

} // namespace

TFormRelProdutoSemVenda::TFormRelProdutoSemVenda(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelProdutoSemVenda(), Parametros(), QStringLiteral("tv_produto_sem_venda"));
}

void TFormRelProdutoSemVenda::showEvent(QShowEvent* Evento)
{
    // The base runs first, so the grouping set below is what remains whatever the base does here.
    TFormBaseRelFiltros::showEvent(Evento);
    Filtros.Iniciar({{"cbAgrup", 0}});
}

} // namespace tavoren
