// The document bordereau: every component, its caption and place. The behaviour is in UnBorDoc.cpp; how to read
// this: docs/screens.md.

#include "UnBorDoc.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace tavoren {

// Builds the layout as one flat list read top to bottom: Painel and Grupo open a container, the
// entries after them belong to it, and Fim closes it, so an entry moved across a Fim changes its
// parent. Em names the form pointer that receives the control. Those pointers start null in the
// class, so code may use them only once the screen has been built from this list. EditRCADes
// appears only in the lookup of DBEdit1 and has no Em, so this list does not name a pointer for
// it.
const TDeclaracaoTela& DeclaracaoFormBorDoc()
{
    using F = TFormBorDoc;
    using namespace Lookups;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormBorDoc", "Borderô de Documentos").Dimensoes(1180, 720).Margens(4).Fonte("bordero"),
        Faixa("PanelTitulo", "BORDERÔ DE DOCUMENTOS[v14.07.01.01]"), Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(64).AoClicar(&F::tbNovoClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(64).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(64).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(64).AoClicar(&F::tbBuscarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(64).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(64),
          Botao("tbSair", "&Sair").LarguraMinima(64).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", " Código => "),
        Fim(),
        Linha(),
        Grupo("GroupBoxBordero", "Borderô"),
          Campo("DBEdit1", "bordrespparcod", "Destinatário").Obrigatorio().LarguraMaxima(90)
              .Lookup(DestinatarioBordero, "bbRCA", {{"EditRCADes", 4}}).MarcaBotoes("insercao"),
          Linha(),
          Campo("DBEditObs", "bordobs", "Observação").Tamanho(254).Colunas(5),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditDoc", "Doc/Cheque").LarguraMaxima(110).Em(&F::EditDoc).Marca("filtro"),
          Edit("EditNF", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNF).Marca("filtro"),
          Edit("EditNN", "N.Número").LarguraMaxima(110).Em(&F::EditNN).Marca("filtro"),
          Edit("EditValor", "Valor").LarguraMaxima(90).Em(&F::EditValor).Marca("filtro"),
          Espaco(),
          Linha(),
          Edit("EditTC", "Tipo de cobrança").LarguraMaxima(80).Em(&F::EditTC).Marca("filtro")
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 3}}).MarcaBotoes("filtro"),
          Edit("EditCli", "Cliente").LarguraMaxima(80).Em(&F::EditCli).Marca("filtro")
              .Lookup(ParceiroDocumento, "sbCli", {{"EditCliDes", 3}}).MarcaBotoes("filtro"),
          Linha(),
          Combo("ComboSituacao", "", "Situação")
              .Itens({"Todos os Títulos", "Aguardando Baixa", "Aguardando Compensação", "Antecipados",
                      "Devolvidos Reapresentáveis"})
              .Colunas(2).Em(&F::ComboSituacao).Marca("filtro"),
          Combo("ComboData", "", "Período").Itens({"Dt. Lançamento", "Dt. Vencimento"}).Em(&F::ComboData)
              .Marca("filtro"),
          SeletorData("DTPVenc1").Em(&F::DTPVenc1).Marca("filtro"), Rotulo("LabelA", "a"),
          SeletorData("DTPVenc2").Em(&F::DTPVenc2).Marca("filtro"),
          Check("CBQData", "", "Qualquer Data").Em(&F::CBQData).Marca("filtro"),
          Comando("btnSelecionar", "&Selecionar").AoClicar(&F::btnSelecionarClick).Marca("filtro"),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGrid1", "doc",
                       {{"check", " ", 22}, {"docdvenc", "Vencimento", 85}, {"docdevparcod", "Cod.Parceiro", 80},
                        {"pardes", "Parceiro", 220}, {"cob", "Cob", 40}, {"doc_notafiscal", "N.Fiscal", 75},
                        {"docnum", "Doc/Cheque", 90}, {"docv", "Valor", 90, ColunaDinheiro},
                        {"dias_atraso", "Atraso", 50}, {"cobranca", "Cobrança", 120}, {"vend", "Vendedor", 160},
                        {"docnn", "N.Número", 90}, {"docsta", "Sta", 35}, {"docdesc", "Desconto", 80, ColunaDinheiro},
                        {"docjuros", "Juros", 80, ColunaDinheiro}})
            .Em(&F::DBGrid1).Esticada(),
        Linha(),
        Painel("PanelLegenda"),
    }, LegendaSituacaoTitulos(), {
          Espaco(),
        Fim(),
    }});
    // The reference stays valid after the call because it refers to the static, not to a
    // temporary.
    return t;
}

} // namespace tavoren
