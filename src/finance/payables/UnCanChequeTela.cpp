// The cancellation of a payment with an own cheque: every component, its caption and place. The behaviour is in
// UnCanCheque.cpp; how to read this: docs/screens.md.

#include "UnCanCheque.h"

namespace tavoren {

// Lays the screen out from top to bottom: title, buttons, the titles' grid and the cheque's data.
// The grid's source "doc" must be spelled as in the constructor, which ties that name to DsDoc
// when it builds the screen. Each Fim() closes the innermost open Painel or Grupo.
const TDeclaracaoTela& DeclaracaoFrmCanCheque()
{
    using F = TFrmCanCheque;
    // The controls of the cheque group name no field: mostrarCheque fills them and limparCheque
    // empties them, so an edit added here needs a member in the form and a line in both. The
    // grid's five ColunaDinheiro columns are the same five fields that the constructor passes to
    // DeclararDinheiro for QueryDoc; keep the two lists in step.
    static const TDeclaracaoTela t{
        Tela("FrmCanCheque", "Pagamento com Cheque").Dimensoes(1050, 600).Margens(4),
        Faixa("PanelTitulo", "CANCELAMENTO DE CHEQUE"), Linha(),
        Painel("PanelBarra"),
          Botao("tbCancelar", "&Cancelar").LarguraMinima(70).AoClicar(&F::tbCancelarClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxDocumentos", "Documentos a Pagar").Esticada(),
          tavoren::Grade("DBGridDoc", "doc",
                         {{"pardes", "Parceiro", 200}, {"docdvenc", "Dt.Venc", 80}, {"doctccod", "Cod.Cob", 55},
                          {"tcdes", "Cobrança", 110}, {"doc_notafiscal", "N.Fiscal", 75},
                          {"docnum", "Doc/Cheque", 85}, {"docv", "Valor", 85, ColunaDinheiro},
                          {"docbancod", "Cod.Banco", 65}, {"docag", "Agência", 60}, {"doccc", "C.Corr", 75},
                          {"docdesc", "Desconto", 75, ColunaDinheiro}, {"docjuros", "Juros", 75, ColunaDinheiro},
                          {"docdescb", "Desc.Baixa", 75, ColunaDinheiro},
                          {"docjurosb", "Juros Baixa", 75, ColunaDinheiro}, {"doccod", "Cod.Doc", 65},
                          {"doc_cart_codigo", "Carteira", 55}, {"doc_d_competencia", "Dt.Compet", 80}})
              .Em(&F::DBGridDoc).Colunas(4).Esticada(),
          Linha(),
          Espaco(), Rotulo("LabelTituloTotal", "Total Documentos a Pagar"), Rotulo("LabelTotal", "0,00").Em(&F::LabelTotal),
        Fim(), Linha(),
        Grupo("GroupBoxCheque", "Cheque"),
          Edit("EditCxCod", "Caixa/Banco").SomenteLeitura().LarguraMaxima(80).Em(&F::EditCxCod),
          Descricao("EditCxDes").Colunas(5).Em(&F::EditCxDes),
          Linha(),
          Edit("EditNCheque", "N.Cheque").SomenteLeitura().LarguraMaxima(80).Em(&F::EditNCheque),
          Edit("EditAg", "Agência").SomenteLeitura().LarguraMaxima(80).Em(&F::EditAg),
          Edit("EditCC", "C.Corr").SomenteLeitura().LarguraMaxima(110).Em(&F::EditCC),
          Espaco(),
          Linha(),
          Edit("EditEmitente", "Emitente").SomenteLeitura().Colunas(6).Em(&F::EditEmitente),
          Linha(),
          Edit("EditNominal", "Nominal a:").SomenteLeitura().Colunas(6).Em(&F::EditNominal),
          Linha(),
          Edit("EditValor", "Valor").Dinheiro().SomenteLeitura().LarguraMaxima(110).Em(&F::EditValor),
          Edit("EditJuros", "Juros").Dinheiro().SomenteLeitura().LarguraMaxima(110).Em(&F::EditJuros),
          Espaco(),
        Fim(),
    };
    // Built once, on the first call, and shared by reference afterwards. It holds member pointers
    // of the class and no controls, so it can serve more than one form.
    return t;
}

} // namespace tavoren
