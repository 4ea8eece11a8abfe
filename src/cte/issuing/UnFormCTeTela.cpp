// The CT-e entry screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnFormCTe.cpp; how to read this: docs/screens.md.

#include "UnFormCTe.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/search/PainelParcelas.h"

#include <QComboBox>
#include <QTimeEdit>

namespace tavoren {

// Three pages share the "cte" source, except TabInfo, which switches to "xml". A lookup field ties
// together the code box, its search button and its description boxes: DBEditCli has bbCli,
// EditCliDes four columns wide and EditCliFan two. MarcaBotoes repeats the field's tag on the
// button, so both can be locked together; tagging only the field would leave the button outside
// that group. ComboBoxRespSeguro has an empty field name and DateTimePickerHrSai names none, so
// the declaration alone ties neither to a column; both are handed to the form through Em().
const TDeclaracaoTela& DeclaracaoFormCTe()
{
    using F = TFormCTe;
    using namespace Lookups;
    // Tags: "cabecalho" what may change only while no invoice is on the CT-e; "edicao" what is usable while
    // inserting or altering; "manual" the manual installment panel.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormCTe", "Conhecimento de Transporte").Dimensoes(1000, 680).Margens(4).Fonte("cte"),
        Faixa("PanelTitulo", "CONHECIMENTO DE TRANSPORTE DE SAÍDA [v16.06.10.03]").Colunas(8), Linha(),
        Abas("PageControl1").Colunas(8).Esticada().Em(&F::PageControl1),
          Pagina("TabCadastro", "Cadastro"),
            Campo("DBEditCod", "ctecod", "Código").SomenteLeitura().LarguraMaxima(90),
            Campo("DBEditNum", "ctenum", "Número").SomenteLeitura().LarguraMaxima(90),
            Campo("DBEditSerie", "cteserie", "Série").SomenteLeitura().LarguraMaxima(50),
            Campo("DBEditSta", "ctesta", "Status").SomenteLeitura().LarguraMaxima(50), Linha(),
            Campo("DBEditDtEmi", "ctedtemi", "Dt.Emissão").LarguraMaxima(100),
            Campo("DBEditDtSai", "ctedtsai", "Dt.Saída").LarguraMaxima(100),
            Controle<QTimeEdit>("DateTimePickerHrSai").Em(&F::DateTimePickerHrSai).Marca("edicao").Ajuste([](QWidget* w) {
                // Ajuste passes a plain QWidget, hence the cast. It is unchecked and holds because
                // Controle<QTimeEdit> above creates that very type; changing the type there means
                // changing it here too. The format shows hours and minutes on a 24-hour clock, so
                // 14:05:30 appears as 14:05.
                static_cast<QTimeEdit*>(w)->setDisplayFormat(QStringLiteral("HH:mm"));
            }),
            Linha(),
            Campo("DBEditCli", "ctedestparcod", "Cliente").LarguraMaxima(90).Marca("cabecalho").Em(&F::DBEditCli)
                .Lookup(ClienteAtivo, "bbCli", {{"EditCliDes", 4}, {"EditCliFan", 2}}).MarcaBotoes("cabecalho"),
            Linha(),
            Campo("DBEditOpNF", "cteopnfcod", "Operação").LarguraMaxima(90).Marca("cabecalho").Em(&F::DBEditOpNF)
                .Lookup(OperacaoCTe, "bbOpNF", {{"EditOpNFDes", 4}, {"EditOpNFSta", 1}}).MarcaBotoes("cabecalho"),
            Linha(),
            Campo("DBEditSeg", "ctesegparcod", "Seguradora").LarguraMaxima(90).Marca("cabecalho")
                .Lookup(Parceiro, "bbSeg", {{"EditSegDes", 4}}).MarcaBotoes("cabecalho"),
            Combo("ComboBoxRespSeguro", "", "Resp. Seguro").Colunas(2).Marca("cabecalho").Em(&F::ComboBoxRespSeguro)
                .Itens({"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente", "Tomador do Servico"}, {}),
            Linha(),
            Memo("DBMemoObs", "cteobs", "Observação").Colunas(7).AlturaMaxima(60).Marca("cabecalho"), Linha(),
            Grupo("GroupBoxNotas", "Notas Fiscais").Colunas(8).Esticada(),
              Comando("bbIncluirNotas", "Adicionar Notas").AoClicar(&F::bbIncluirNotasClick).Marca("edicao"),
              Espaco(), Linha(),
              tavoren::Grade("DBGridNotas", "nf",
                             {{"nfnum", "Número", 80}, {"nfserie", "Série", 50}, {"nfdtemi", "Emissão", 90},
                              {"nfparcod", "Cliente", 70}, {"pardes", "Nome", 240}, {"nfvl", "Valor", 90},
                              {"nfechave", "Chave NF-e", 320}})
                  .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGridNotas),
            Fim(), Linha(),
            Grupo("GroupBoxValores", "Valores e Tributação").Colunas(8),
              Campo("DBEdit5", "ctevl", "Valor do Frete").LarguraMaxima(110).Marca("edicao").Em(&F::DBEdit5)
                  .AoSair(&F::DBEdit5Exit),
              Campo("DBEditVlMerc", "ctevlmerc", "Valor Mercadorias").SomenteLeitura().LarguraMaxima(110),
              Campo("DBEditCST", "ctecstcod", "CST").SomenteLeitura().LarguraMaxima(50),
              Campo("DBEditCFOP", "ctecfopcod", "CFOP").SomenteLeitura().LarguraMaxima(60), Linha(),
              Campo("DBEditAliq", "ctealiqicms", "Alíq. ICMS").SomenteLeitura().LarguraMaxima(70),
              Campo("DBEditRedBC", "ctepercredbcicms", "% Red. BC").SomenteLeitura().LarguraMaxima(70),
              Campo("DBEditBC", "ctebcicms", "Base ICMS").SomenteLeitura().LarguraMaxima(110),
              Campo("DBEditVlICMS", "ctevlicms", "Valor ICMS").SomenteLeitura().LarguraMaxima(110),
            Fim(),
          Fim(),
          Pagina("TabCondicoes", "Condições de Pagamento"),
            Campo("DBEditTC", "ctetccod", "Cobrança").LarguraMaxima(90).Marca("edicao")
                .Lookup(TipoCobranca, "bbTC", {{"EditTCDes", 4}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditPlpg", "cteplpgcod", "Plano de Pagamento").LarguraMaxima(90).Marca("edicao")
                .Lookup(PlanoPagamentoCobranca, "bbPlpg", {{"EditPlpgDes", 3}, {"EditPlpgCond", 2}})
                .MarcaBotoes("edicao"),
            Linha(),
            }, ItensParcelas("GroupBoxParcela", "manual", "DBGridCP", "plpg", kParcelasCTe), {
          Fim(),
          Pagina("TabInfo", "Informações CT-e").Fonte("xml"),
            Campo("DBEditChave", "ctexmlchave", "Chave").SomenteLeitura().Colunas(5), Linha(),
            Campo("DBEditProt", "ctexml_infprot_nprot", "Protocolo").SomenteLeitura().Colunas(2),
            Campo("DBEditRecbto", "ctexml_infprot_dhrecbto", "Recebimento").SomenteLeitura().Colunas(2), Linha(),
            Campo("DBEditMsg", "ctexml_infprot_msg", "Mensagem").SomenteLeitura().Colunas(5), Linha(),
            Campo("DBEditAmb", "ctexml_infprot_tpamb", "Ambiente").SomenteLeitura(),
            Campo("DBEditVerAplic", "ctexml_infprot_veraplic", "Versão Aplicativo").SomenteLeitura(), Linha(),
            Campo("DBEditDigVal", "ctexml_infprot_digval", "Digest Value").SomenteLeitura().Colunas(3),
            Campo("DBEditCStat", "ctexml_infprot_cstat", "Status").SomenteLeitura(),
            Esticar(),
          Fim(),
        Fim(),
    }});
    // Juntar received three parts: the items up to the payment plan, the installment panel from
    // ItensParcelas, and the rest. TabCondicoes is opened in the first part and closed by the
    // Fim() that starts the third, so the parts only nest correctly in this order and the panel
    // lands inside that page. In the values group only DBEdit5, the freight value, can be typed
    // in, and leaving it calls DBEdit5Exit; the other boxes there are read-only. The installment
    // limit is kParcelasCTe, passed to the panel rather than written here.
    return t;
}

} // namespace tavoren
