#include "UnFormPais.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/AjustesCadastro.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

TDMPais::TDMPais(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("pais"),
                         .ChaveUnica = {QStringLiteral("paiscod")},
                         .Sequencia = QStringLiteral("seq_pais"),
                         .CampoChave = QStringLiteral("paiscod"),
                         .CampoDescricao = QStringLiteral("paisdes"),
                         .Substantivo = QStringLiteral("o País"),
                         .SQLListagem = QStringLiteral("select paiscod,paisdes from pais order by paisdes"),
                         .SQLBusca = QStringLiteral("select paiscod,paisdes from pais where paisdes like :0 order by "
                                                    "paisdes")})
{
}

const TDeclaracaoTela& DeclaracaoFormPais()
{
    static const TDeclaracaoTela t{
        Tela("FormPais", "Manutenção de Países").Dimensoes(560, 320),
        Campo("DBEdit1", "paiscod", "Código").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit2", "paisdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio(),
        Linha(),
        Campo("DBEdit3", "paispop", "População").Ajuste(SoDigitos),
        Campo("DBEdit4", "paismoe", "Moeda").Tamanho(20),
        Linha(),
        Campo("DBEditCont", "paiscontcod", "Continente").Lookup(Lookups::Continente, "sbCont", {{"EditContDes", 2}})
            .MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEdit5", "paiscodibge", "Cód. I.B.G.E.").Ajuste(SoDigitos),
    };
    return t;
}

TFormPais::TFormPais(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormPais(), QStringLiteral("PAÍSES"), parent)
{
    CriarModelo<TDMPais>();
    DefinirAjudaBotao(this, 21);
    RecusaAposPergunta = true;
    ProtegerExclusao(QStringLiteral("select parpaiscod from par where parpaiscod = :0 limit 1"),
                     QStringLiteral("Não é possivel excluir um País que esta sendo usado em um PARCEIRO."));
    ProtegerExclusao(QStringLiteral("select ufpaiscod from uf where ufpaiscod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. País está sendo utilizado em UF!"));
}

} // namespace tavoren
