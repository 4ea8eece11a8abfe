/*
 * Declares the promoter screen and ties it to the `prom` table on top of the shared party
 * register. The declaration is built once; the constructor hands its address, with the table, the
 * key and the two SELECTs, to the base class and then calls Montar. Both SELECTs join prom to par
 * on promparcod=parcod, because the names are in par.
 */
#include "UnFormProm.h"

#include "framework/search/CatalogoLookups.h"
#include "registers/LinhasParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormProm()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormProm", "Manutenção de Promotores").Dimensoes(720, 500).Fonte("papel"),
          Dado("promparcod").TituloCampo("Código").Exibicao("00000000")},
         BarraCadastroParceiro(),
         {Faixa("PanelTitulo", "PROMOTOR").Colunas(9), Linha()},
         LinhasParceiro({.Obrigatorios = {"pardes", "parcnpjcpf", "parfan", "parmuncod"}, .Site = false}),
         {Campo("DBEditCR", "promcrcod", "Categoria")
              .Lookup(Lookups::CategoriaComissao, "bbCR", {{"EditCRDes", 3}}).MarcaBotoes("edicao"),
          Esticar()}});
    return t;
}

TFormProm::TFormProm(QWidget* parent)
    : TFormCadastroParceiro(
          {.Tabela = QStringLiteral("prom"),
           .Chave = QStringLiteral("promparcod"),
           .Declaracao = &DeclaracaoFormProm(),
           .Classe = QStringLiteral("TFormProm"),
           .Substantivo = QStringLiteral("o Promotor "),
           .SQLBusca = QStringLiteral("select promparcod,pardes as Descrição,parcnpjcpf as CPF from prom,par where "
                                      "(promparcod=parcod) and (pardes like :0) order by pardes"),
           .SQLListagem = QStringLiteral("select promparcod,pardes as Descrição from prom,par where promparcod=parcod "
                                         "order by pardes"),
           .TituloListagem = QStringLiteral("Promotores"),
           .Ajuda = 58},
          parent)
{
    // By this point the base part is complete and virtual calls reach the overrides of TFormProm,
    // which they would not do from inside the base constructor.
    Montar();
    Parceiro.SemNomeFantasia = true;
}

QList<TGuardaExclusao> TFormProm::GuardasExclusao(int Codigo)
{
    // One client is proof enough of use, so the query stops at the first row.
    return {{QStringLiteral("select clipromparcod from cli where clipromparcod = :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Promotor está sendo usado em Clientes!"), Codigo}};
}

} // namespace tavoren
