/*
 * Defines the supplier representative register almost wholly as data handed to the shared party
 * register. The constructor passes the table, its key, the search and listing statements and the
 * screen declaration to the base class, then has Montar build the form. GuardasExclusao supplies
 * the statements that decide whether a representative may be deleted.
 */
#include "UnFormRep.h"

#include "registers/LinhasParceiro.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRep()
{
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormRep", "Representante de Fornecedor").Dimensoes(720, 470).Fonte("papel"),
          Dado("repparcod").TituloCampo("Código").Exibicao("00000000")},
         BarraCadastroParceiro(),
         {Faixa("PanelTitulo", "REPRESENTANTE DE FORNECEDOR").Colunas(9), Linha()},
         LinhasParceiro({.Obrigatorios = {"pardes", "parfan", "parmuncod", "parfone", "pardddfone"},
                         .DocumentoDigitos = true}),
         {Esticar()}});
    return t;
}

TFormRep::TFormRep(QWidget* parent)
    : TFormCadastroParceiro(
          {.Tabela = QStringLiteral("rep"),
           .Chave = QStringLiteral("repparcod"),
           .Declaracao = &DeclaracaoFormRep(),
           .Classe = QStringLiteral("TFormRep"),
           .Substantivo = QStringLiteral("o Representante"),
           .SQLBusca = QStringLiteral("select repparcod,pardes as Descrição,parcnpjcpf as CNPJCPF from rep join par on "
                                      "repparcod=parcod where pardes like :0 order by pardes"),
           .SQLListagem = QStringLiteral("select repparcod,pardes as Descrição,parcel as Celular,parfone as Residencia "
                                         "from rep,par where repparcod=parcod order by pardes"),
           .TituloListagem = QStringLiteral("Representantes"),
           .Ajuda = 33},
          parent)
{
    Montar();
    Parceiro.SemNomeFantasia = true;
}

QList<TGuardaExclusao> TFormRep::GuardasExclusao(int Codigo)
{
    // A row found by either statement means the representative is still named there, and the text
    // beside it is the reason shown. One row is proof enough, hence `limit 1`. A new table that
    // refers to `rep` needs an entry here.
    return {{QStringLiteral("select fcrrepparcod from fcr where fcrrepparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Representante está sendo utilizado em Categorias do Fornecedor!"), Codigo},
            {QStringLiteral("select pcrepparcod from pc where pcrepparcod= :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. Representante está sendo utilizado em Pedidos de Compra!"), Codigo}};
}

} // namespace tavoren
