// The transfer between cash desks: every component in screen order. The behaviour is in UnFormTransfCaixa.cpp.

#include "UnFormTransfCaixa.h"

#include "framework/widgets/AjustesCadastro.h"

namespace tavoren {

// Describes the transfer screen as one ordered list: a button bar, the debit group, the credit
// group with the value, and a stretch at the end. The form's constructor hands it to the builder,
// which fills the form's fields through the Em member pointers and ties the clicks given by
// AoClicar. Controls without Em are reached by their name instead, so those strings must match the
// ones used in the constructor. The list is built on the first call and the same object is
// returned afterwards.
const TDeclaracaoTela& DeclaracaoFormTransfCaixa()
{
    using F = TFormTransfCaixa;
    // The mark "edicao" puts a component under mudarEstado, which enables it for editing and
    // disables it when idle. The number, branch, account and issuer edits go without it on
    // purpose, as aplicarCheque opens them only for a cheque. No edit here declares a lookup: the
    // code, its "..." button and its description are joined in the constructor. Only sbCxDestino
    // has a click handler of its own, because its list depends on the sending desk.
    static const TDeclaracaoTela t{
        Tela("FormTransfCaixa", "Transferência entre Caixas").Dimensoes(720, 470).Margens(4),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupDebito", "Caixa Débito"),
          Edit("EditCxOrigem", "Do Caixa").Tamanho(6).LarguraMaxima(80).Marca("edicao").Em(&F::EditCxOrigem),
          Botao("sbCxOrigem", "...").Marca("edicao"),
          Descricao("EditCxOrigemDes").Colunas(3).Em(&F::EditCxOrigemDes),
          Linha(),
          Edit("EditContaDebCod", "Conta Débito Transf.").Tamanho(6).LarguraMaxima(80).Marca("edicao")
              .Em(&F::EditContaDebCod),
          Botao("sbContaDeb", "...").Marca("edicao"),
          Descricao("EditContaDebDes").Colunas(3).Em(&F::EditContaDebDes),
          Linha(),
          Edit("EditTC", "Cobrança Transf").Tamanho(6).LarguraMaxima(80).Marca("edicao").Em(&F::EditTC),
          Botao("sbTC", "...").Marca("edicao"),
          Descricao("EditTCDes").Colunas(3).Em(&F::EditTCDes),
          Linha(),
          Edit("EditNumCheque", "N.Cheque").Tamanho(6).LarguraMaxima(80).Em(&F::EditNumCheque),
          Edit("EditAgencia", "Agência").Tamanho(10).LarguraMaxima(100).Em(&F::EditAgencia),
          Edit("EditCC", "C.Corr").Tamanho(10).LarguraMaxima(100).Em(&F::EditCC),
          Linha(),
          Edit("EditEmitente", "Emitente").Tamanho(40).Colunas(5).Em(&F::EditEmitente),
          Linha(),
          Rotulo("LabelConcDeb", "Dt.Conc"),
          SeletorData("DTPConcDeb").Marca("edicao"),
          Espaco(),
          Linha(),
          Edit("EditObsEnvio", "Observação").Tamanho(100).Colunas(5).Marca("edicao").Em(&F::EditObsEnvio),
        Fim(),
        Linha(),
        Grupo("GroupCredito", "Caixa Crédito"),
          Edit("EditCxDestino", "Para Caixa").Tamanho(6).LarguraMaxima(80).Marca("edicao").Em(&F::EditCxDestino),
          Botao("sbCxDestino", "...").Marca("edicao").AoClicar(&F::sbCxDestinoClick),
          Descricao("EditCxDestinoDes").Colunas(3).Em(&F::EditCxDestinoDes),
          Linha(),
          Edit("EditContaCredCod", "Conta Crédito Transferência").Tamanho(6).LarguraMaxima(80).Marca("edicao")
              .Em(&F::EditContaCredCod),
          Botao("sbContaCred", "...").Marca("edicao"),
          Descricao("EditContaCredDes").Colunas(3).Em(&F::EditContaCredDes),
          Linha(),
          Rotulo("LabelConcCred", "Dt.Conc"),
          SeletorData("DTPConcCred").Marca("edicao"),
          Espaco(),
          Linha(),
          Edit("EditObsDestino", "Observação").Tamanho(100).Colunas(5).Marca("edicao").Em(&F::EditObsDestino),
          Linha(),
          Edit("EditValor", "Valor").Tamanho(15).LarguraMaxima(120).Dinheiro().Ajuste(SoDecimal).Marca("edicao")
              .Em(&F::EditValor),
        Fim(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
