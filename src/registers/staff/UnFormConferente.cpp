/*
 * Describes the checker register to the shared party register: its table and key, the texts of its
 * messages, its search and listing queries, and the select, order and export name of its list
 * page. It adds no behaviour of its own.
 */
#include "UnFormConferente.h"

namespace tavoren {

// Selecao stops after its joins because the base appends the where clause, the filters and then
// Ordem. The join with cr is an inner one, so a checker whose category has no row there is missing
// from the list page, though SQLBusca and SQLListagem still return it.
TFormConferente::TFormConferente(QWidget* parent)
    : TFormCadastroParceiroRelacao(
          {.Tabela = QStringLiteral("conferente"),
           .Chave = QStringLiteral("conferenteparcod"),
           .Declaracao = &DeclaracaoFormConferente(),
           .Classe = QStringLiteral("TFormConferente"),
           .Substantivo = QStringLiteral("o Conferente"),
           .SQLBusca = QStringLiteral("select conferenteparcod,pardes as Descrição,parcnpjcpf as CPF from par join "
                                      "conferente on conferenteparcod = parcod where pardes like :0 order by pardes"),
           .SQLListagem = QStringLiteral("select parcod,pardes as Descrição from par join conferente on parcod = "
                                         "conferenteparcod order by pardes"),
           .TituloListagem = QStringLiteral("Conferentes")},
          {.Selecao = QStringLiteral("select parcod,pardes,parcnpjcpf,parcel ,crcod,crdes from conferente join par on "
                                     "conferenteparcod = parcod join cr on crcod = conferentecrcod"),
           .Ordem = QStringLiteral("order by parcod "),
           .Exportacao = QStringLiteral("Relacao_de_conferentes ")},
          parent)
{
}

} // namespace tavoren
