/*
 * Configures the shared party register for drivers: the constructor hands the base the table, key,
 * screen declaration and SQL texts, and the overridden hooks add what is particular to a driver.
 * One hook pair keeps the automatic block's check box in step with the editing state, both after a
 * load and on a change of state. The other hook gives the base a query that stops the deletion of
 * a driver named on an invoice.
 */
#include "UnFormMot.h"

#include "framework/crud/UnModeloPrivAcaoUsuario.h"

namespace tavoren {

TFormMot::TFormMot(QWidget* parent)
    : TFormCadastroParceiroRelacao(
          {.Tabela = QStringLiteral("mot"),
           .Chave = QStringLiteral("motparcod"),
           .Declaracao = &DeclaracaoFormMot(),
           .Classe = QStringLiteral("TFormMot"),
           .Substantivo = QStringLiteral("o Motorista"),
           .SQLBusca = QStringLiteral("select motparcod,pardes as Descrição,parcnpjcpf as CPF from par join mot on "
                                      "motparcod = parcod where pardes like :0 order by pardes"),
           .SQLListagem = QStringLiteral("select parcod,pardes as Descrição from par join mot on parcod = motparcod "
                                         "order by pardes"),
           .TituloListagem = QStringLiteral("Motoristas"),
           .Ajuda = 58},
          {.Selecao = QStringLiteral("select motparcod,pardes,parcnpjcpf,parcel,motcrcod,crdes,motcnhcat from mot join "
                                     "par on motparcod=parcod join cr on crcod = motcrcod"),
           .Ordem = QStringLiteral("order by motparcod "),
           .Exportacao = QStringLiteral("Relacao_de_Motoristas ")},
          parent)
{
    // Built by the base's constructor, before this class's members could be set by the declaration.
    DBCheckBloqueio = findChild<QWidget*>(QStringLiteral("DBCheckBloqueio"));
    // The call is needed here because virtual calls made while the base is being constructed do
    // not reach this class's override; it starts the box disabled.
    AoMudarEstado(false);
}

// The base loads first, so the state read from QueryPapel afterwards is that of the driver just
// loaded.
void TFormMot::AoCarregar(int Codigo)
{
    TFormCadastroParceiroRelacao::AoCarregar(Codigo);
    AoMudarEstado(QueryPapel.IsEditing());
}

void TFormMot::AoMudarEstado(bool Editando)
{
    // The pointer comes from a lookup by name, which yields null when the declaration has no such
    // control.
    if (!DBCheckBloqueio)
        return;
    // Only a user with the right lifts the automatic block; nobody else ever reaches the box.
    DBCheckBloqueio->setEnabled(Editando && ModeloPrivAcaoUsuario::DesbloquearMotEfetPendente());
}

// One invoice is enough to refuse, hence the limit of 1; Codigo is bound to :0.
QList<TGuardaExclusao> TFormMot::GuardasExclusao(int Codigo)
{
    return {{QStringLiteral("select nfmotparcod from nf where nfmotparcod = :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Motorista está sendo usado em Notas Fiscais!"), Codigo}};
}

} // namespace tavoren
