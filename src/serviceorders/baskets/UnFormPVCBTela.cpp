// The basket order's header page, components in screen order; the behaviour is in UnFormPVCB.cpp.

#include "UnFormPVCB.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormPVCB()
{
    using F = TFormPVCB;
    static const TDeclaracaoTela t{
        Tela("FormPVCB", "Pedido de Venda Cesta Básica").Dimensoes(1000, 600).Margens(4),
        Faixa("PanelTitulo", "PEDIDO DE VENDA CESTA BÁSICA").Colunas(8),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Rotulo("LabelClienteTopo", "").Colunas(3).Em(&F::LabelClienteTopo),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupCabecalho", "Cabeçalho").Colunas(8),
          Edit("EditRCA", "R.C.A.").LarguraMaxima(90).AoSair(&F::EditRCAExit).Em(&F::EditRCA),
          Descricao("EditRCADes").Colunas(3).Em(&F::EditRCADes),
          Linha(),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).AoSair(&F::EditClienteExit).Em(&F::EditCliente),
          Descricao("EditClienteDes").Colunas(3).Em(&F::EditClienteDes),
          Linha(),
          Edit("EditCNPJ", "C.N.P.J./C.P.F.").LarguraMinima(150).SomenteLeitura().Em(&F::EditCNPJ),
          Edit("EditFantasia", "Nome Fantasia").Colunas(2).SomenteLeitura().Em(&F::EditFantasia),
          Edit("EditLimite", "Limite").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditLimite),
          Edit("EditLimiteDisp", "Limite Disponível").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditLimiteDisp),
          Linha(),
          Edit("EditPlano", "Plano de Pagamento").LarguraMaxima(90).AoSair(&F::EditPlanoExit).Em(&F::EditPlano),
          Descricao("EditPlanoDes").Colunas(2).Em(&F::EditPlanoDes),
          Edit("EditCobranca", "Tipo de Cobrança").LarguraMaxima(90).AoSair(&F::EditCobrancaExit).Em(&F::EditCobranca),
          Descricao("EditCobrancaDes").Colunas(2).Em(&F::EditCobrancaDes),
          Linha(),
          Edit("EditOperacao", "Operação").LarguraMaxima(90).AoSair(&F::EditOperacaoExit).Em(&F::EditOperacao),
          Descricao("EditOperacaoDes").Colunas(3).Em(&F::EditOperacaoDes),
          Edit("EditLivro", "Livro").LarguraMaxima(90).SomenteLeitura().Em(&F::EditLivro),
          Descricao("EditLivroDes").Colunas(2).Em(&F::EditLivroDes),
          Linha(),
          Edit("EditDtProg", "Programado P/").LarguraMaxima(110).Em(&F::EditDtProg),
          Edit("EditPedCli", "Ped.Cliente").LarguraMaxima(160).Em(&F::EditPedCli),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupTotais", "Totais").Colunas(8),
          Edit("EditSubTotal", "Sub.Total").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditSubTotal),
          Edit("EditDesc", "(R$)Desc").LarguraMaxima(110).Em(&F::EditDesc),
          Edit("EditFrete", "(+)Frete").LarguraMaxima(110).Em(&F::EditFrete),
          Edit("EditSeguro", "(+)Seguro").LarguraMaxima(110).Em(&F::EditSeguro),
          Edit("EditTotal", "Total").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditTotal),
          Espaco(),
        Fim(),
        Linha(),
        Memo("MemoObsPed", "", "Observação do Pedido").Colunas(2).AlturaMaxima(60).Em(&F::MemoObsPed),
        Memo("MemoObsMapa", "", "Observação do Mapeamento").Colunas(2).AlturaMaxima(60).Em(&F::MemoObsMapa),
        Memo("MemoObsNF", "", "Observação da Nota Fiscal").Colunas(2).AlturaMaxima(60).Em(&F::MemoObsNF),
    };
    return t;
}

} // namespace tavoren
