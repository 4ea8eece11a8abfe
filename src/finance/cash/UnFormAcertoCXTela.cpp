// The cash adjustment: every component, its caption and place. The behaviour is in UnFormAcertoCX.cpp; how to read
// this: docs/screens.md.

#include "UnFormAcertoCX.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Built on the first call and shared by later ones. The names in it are relied on by the form's
// code: "resumo" and "documentos" are the keys under which the constructor passes its data
// sources, and the fields "marca" and "vlgaveta" are looked up by name to decide what can be
// edited. Renaming one here alone would break that link without a compile error.
const TDeclaracaoTela& DeclaracaoFormAcertoCX()
{
    using F = TFormAcertoCX;
    using namespace Lookups;
    // The tag "ocioso" marks what mudarEstado enables only when idle: the desk to settle, its
    // lookup buttons and both dates. The rows were read for that desk and date, so these must not
    // change while they are being marked. The destination desk has no tag and stays open until the
    // adjustment is confirmed. Its companion fields all begin with "EditCxDestino", the prefix
    // that spares them when the screen is cleared; one named otherwise would be emptied after each
    // adjustment.
    static const TDeclaracaoTela t{
        Tela("FormAcertoCX", "Acerto de Caixa").Dimensoes(1000, 640).Margens(4),
        Painel("PanelBarra"),
          Botao("bbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::bbNovoClick).Em(&F::bbNovo),
          Botao("bbAcertar", "&Acertar").LarguraMinima(70).AoClicar(&F::bbAcertarClick).Em(&F::bbAcertar),
          Botao("bbSair", "&Sair").LarguraMinima(70).AoClicar(&F::bbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxCaixa", "Caixa a acertar"),
          Edit("EditCxCod", "Caixa").LarguraMaxima(70).Em(&F::EditCxCod).Marca("ocioso")
              .Lookup(CaixaDadosBancarios, "sbCx", {{"EditCxDes", 3}, {"EditCxBanco"}, {"EditCxAg"}, {"EditCxCC"},
                                                    {"EditCxSigla"}})
              .MarcaBotoes("ocioso"),
          Linha(),
          Rotulo("LabelConciliacao", "Data de Conciliação"),
          SeletorData("DTPConciliacao").Em(&F::DTPConciliacao).Marca("ocioso")
              .Dica("Data que o movimento será lançado no caixa"),
          Rotulo("LabelAcerto", "Data do Acerto"),
          SeletorData("DTPAcerto").Em(&F::DTPAcerto).Marca("ocioso").Dica("Data para buscar a movimentação"),
          Espaco(),
          Linha(),
          Edit("EditCxDestino", "Transferir para:").LarguraMaxima(70).Em(&F::EditCxDestino)
              .Lookup(CaixaDadosBancarios, "sbCxDestino", {{"EditCxDestinoDes", 3}, {"EditCxDestinoBanco"},
                                                           {"EditCxDestinoAg"}, {"EditCxDestinoCC"},
                                                           {"EditCxDestinoSigla"}}),
        Fim(),
        Linha(),
        Grupo("GroupBoxResumo", "Resumo pendente").Esticada(),
          tavoren::Grade("DBGridResumo", "resumo",
                         {{"marca", " ", 20}, {"tccod", "Cód.Cob", 60}, {"tcdes", "Cobrança", 240},
                          {"tctdoc", "Cob", 45}, {"qtdoc", "Qt.Doc", 55}, {"docv", "Valor", 100, ColunaDinheiro},
                          {"vlgaveta", "Fundo Reserva", 100, ColunaDinheiro}, {"vlliq", "Vl. Liq", 100, ColunaDinheiro}})
              .Esticada().Em(&F::DBGridResumo),
          Linha(),
          Rotulo("PanelTotal", "Total: 0,00").Em(&F::PanelTotal),
        Fim(),
        Linha(),
        Grupo("GroupBoxDocumentos", "Documentos").Esticada(),
          tavoren::Grade("DBGridDocumentos", "documentos",
                         {{"docempparcod", "Emp", 40}, {"docdlan", "Dt.Lanç", 80}, {"doccod", "Cód.Lanc", 70},
                          {"docdemi", "Emissão", 80}, {"docdvenc", "Vencimento", 80},
                          {"docv", "Valor", 90, ColunaDinheiro}, {"docdevparcod", "Cód.Dev", 60},
                          {"parfan", "Devedor", 160}, {"doctccod", "Cód.Cob", 55}, {"tcdes", "Cobrança", 130},
                          {"tctdoc", "Cob", 40}, {"doc_notafiscal", "N.Fiscal", 70}, {"docnum", "Doc/Cheque", 90},
                          {"docbancod", "Banco", 45}, {"docag", "Agência", 60}, {"doccc", "Conta", 80},
                          {"docnn", "N.Banco", 80}, {"doctipo", "Tipo", 40}, {"docdonousuparcod", "Cód.Resp", 60},
                          {"responsavel", "Responsável", 140}})
              .Esticada().Em(&F::DBGridDocumentos),
        Fim(),
    };
    // The mark column has to stay first in DBGridResumo, because the form takes it as Columns(0);
    // the other columns it needs are found by field name and may be moved. The label under that
    // grid starts with the same "Total: " that the running total of the marked rows uses as its
    // prefix.
    return t;
}

} // namespace tavoren
