/*
 * Declares the supervisor screen and connects it to the `supervisor` table through the shared
 * party register. The constructor passes the table, the key, the declaration and the SQL to the
 * base class and then calls Montar; GuardasExclusao supplies the queries that stand in the way of
 * a deletion. The listing takes only parties with parsit='A', while the search has no such
 * condition and also finds inactive supervisors.
 */
#include "UnFormSup.h"

#include "framework/search/CatalogoLookups.h"
#include "registers/LinhasParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormSup()
{
    // Fields read from "papel" by default, so parfan, a column of the party, has to name "par" as
    // its source.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormSup", "Manutenção de Supervisores").Dimensoes(720, 560).Fonte("papel"),
          Dado("supparcod").TituloCampo("Código").Exibicao("00000000")},
         BarraCadastroParceiro(),
         {Faixa("PanelTitulo", "SUPERVISOR").Colunas(9), Linha()},
         LinhasParceiro({.Obrigatorios = {"pardes", "parcnpjcpf", "parfan", "parmuncod", "parrg"}}),
         {Campo("DBEditParFan", "parfan", "Apelido").Fonte("par").Colunas(3).Obrigatorio(),
          Linha(),
          Campo("DBEditCR", "supcrcod", "Cat. Comissão")
              .Lookup(Lookups::CategoriaComissao, "bbCR", {{"EditCRDes", 3}}).MarcaBotoes("edicao"),
          Esticar()}});
    return t;
}

TFormSup::TFormSup(QWidget* parent)
    : TFormCadastroParceiro(
          {.Tabela = QStringLiteral("supervisor"),
           .Chave = QStringLiteral("supparcod"),
           .Declaracao = &DeclaracaoFormSup(),
           .Classe = QStringLiteral("TFormSup"),
           .Substantivo = QStringLiteral("o Supervisor"),
           .SQLBusca = QStringLiteral("select supparcod,pardes as Descrição,parcnpjcpf as CPF from supervisor join par "
                                      "on supparcod = parcod and (pardes like :0) order by pardes"),
           .SQLListagem = QStringLiteral("select supparcod as Codigo,pardes as Descrição,parcel as Celular,parfone as "
                                         "Residencia,parfax as Fax from supervisor join par on parsit='A' and "
                                         "supparcod=parcod order by pardes"),
           .TituloListagem = QStringLiteral("Supervisores "),
           .Ajuda = 58},
          parent)
{
    Montar();
    Parceiro.SemNomeFantasia = true;
}

QList<TGuardaExclusao> TFormSup::GuardasExclusao(int Codigo)
{
    // Each guard pairs a query with the message for the case that it finds a row. Representatives
    // count whatever their state. In nf and pv the status test skips "EX", and in SQL it also
    // skips rows whose status is null, because a comparison with null is not true.
    return {{QStringLiteral("select rcasupparcod from rca where rcasupparcod = :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Supervisor está sendo usado em R.C.A.!"), Codigo},
            {QStringLiteral("select nfsupparcod from nf where nfsupparcod = :0 and nfsta<> 'EX' limit 1"),
             QStringLiteral("Exclusão Rejeitada. Supervisor está sendo usado em Notas Fiscais!"), Codigo},
            {QStringLiteral("select pvsupparcod from pv where pvsupparcod = :0 and pvsta <> 'EX' limit 1"),
             QStringLiteral("Exclusão Rejeitada. Supervisor está sendo usado em Pedido de Venda!"), Codigo}};
}

} // namespace tavoren
