// The collection types register's screen: every component, its field and caption, in screen order. The behaviour is
// in UnFormTC.cpp; how to read this: docs/screens.md.

#include "UnFormTC.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

// Describes the screen that TFormTC passes to its base constructor. Most entries name a column of
// tc, but EditBolCod is a plain Edit with no column, because its value belongs to tbe. The form
// finds that edit and EditBolDes by these names, so they must match the strings in its
// constructor.
const TDeclaracaoTela& DeclaracaoFormTC()
{
    using namespace Lookups;
    // Neither helper captures anything, so the static declaration that uses them holds no
    // reference to this call's locals.
    const auto maiusculas = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarMaiuscula(); };
    const auto decimal = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); };
    // Built once, on the first call. The 14 captions of Tipo and their stored values are matched
    // by position: the ninth, "Devolução de cliente", stores DEVOLUCAO_CLIENTE, so inserting a
    // caption alone would shift the meaning of those after it. Three of the checks are required:
    // tcbaidoc, tclancx and tccom. The four flags that a new record starts at "N" are
    // tcdispcompra, tctransf, tc_per_alt_fat and tcdisppdv. Through Dado, tccancdoc and
    // tc_boleto_id are declared without a component name; the first is still required, under the
    // title "Canc.Doc".
    static const TDeclaracaoTela t{
        Tela("FormTC", "Manutenção de Tipos de Cobrança").Dimensoes(820, 600),
        Campo("DBEditCod", "tccod", "Código").Exibicao("0000").SomenteLeitura(),
        Espaco(),
        Linha(),
        Campo("DBEdit1", "tcdes", "Descrição").Colunas(3).Tamanho(40).Obrigatorio().Ajuste(maiusculas),
        Campo("DBEdit2", "tctdoc", "Sigla").Tamanho(4).Obrigatorio().Ajuste(maiusculas),
        Linha(),
        Campo("DBEdit3", "tcban", "Banco"),
        Campo("DBEdit4", "tctaxacartao", "% Fin. Cartão").Exibicao("#,##0.00").Ajuste(decimal),
        Linha(),
        Edit("EditBolCod", "Boleto").Marca("edicao")
            .Lookup(ConfiguracaoBoleto, "bbBol", {{"EditBolDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEdit5", "tcparcod", "Parceiro").Lookup(Parceiro, "bbPar", {{"EditPardes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Campo("DBEdit6", "tccxcod", "Caixa").Lookup(CaixaAtivo, "bbCx", {{"EditCxDes", 2}}).MarcaBotoes("edicao"),
        Linha(),
        Grupo("GroupBoxFlags", "").Colunas(4),
          Check("DBCheckBaiDoc", "tcbaidoc", "Baixa Documento").Obrigatorio(),
          Check("DBCheckStaAc", "tcstaac", "Aguarda Compensação"),
          Check("DBCheckLancCx", "tclancx", "Lança no Caixa").Obrigatorio(),
          Linha(),
          Check("DBCheckDispCompra", "tcdispcompra", "Disponível Pedido de Compra"),
          Check("DBCheckPublica", "tcpublica", "Pública"),
          Check("DBCheckCom", "tccom", "Comercializa").Obrigatorio(),
          Linha(),
          Check("DBCheckTransf", "tctransf", "Transfere Caixa"),
          Check("DBCheckPerAltFat", "tc_per_alt_fat", "Permite alterar no Faturamento"),
          Check("DBCheckDispPDV", "tcdisppdv", "Disponível para PDV"),
          Linha(),
          Check("DBCheckLancVlLiq", "tclancvlliquido", "Lança valor liquido no caixa (Cartão)"),
          Check("DBCheckCodOperacao", "tc_usa_cod_operacao", "Usa Cód de operação ao faturar"),
        Fim(),
        Linha(),
        Dado("tccancdoc").TituloCampo("Canc.Doc").Obrigatorio(),
        Dado("tc_boleto_id"),
        Opcoes("DBRGAntecipavel", "tcantecipavel", "Cobrança Antecipável")
            .Itens({QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("S"), QStringLiteral("N")})
            .ColunasItens(2),
        Linha(),
        Opcoes("DBRGTipo", "tctipo", "Tipo")
            .Itens({QStringLiteral("Dinheiro"), QStringLiteral("PIX"), QStringLiteral("Boleto"),
                    QStringLiteral("Bonificação"), QStringLiteral("Cartão de Crédito"), QStringLiteral("Cartão de Débito"),
                    QStringLiteral("Cheque"), QStringLiteral("Depósito em conta"), QStringLiteral("Devolução de cliente"),
                    QStringLiteral("Ticket"), QStringLiteral("Troca"), QStringLiteral("Vale"), QStringLiteral("Factory"),
                    QStringLiteral("Outro")},
                   {QStringLiteral("DINHEIRO"), QStringLiteral("PIX"), QStringLiteral("BOLETO"),
                    QStringLiteral("BONIFICACAO"), QStringLiteral("CARTAO_CREDITO"), QStringLiteral("CARTAO_DEBITO"),
                    QStringLiteral("CHEQUE"), QStringLiteral("DEPOSITO_EM_CONTA"), QStringLiteral("DEVOLUCAO_CLIENTE"),
                    QStringLiteral("TICKET"), QStringLiteral("TROCA"), QStringLiteral("VALE"), QStringLiteral("FACTORY"),
                    QStringLiteral("OUTRO")})
            .Colunas(3).ColunasItens(2),
        Esticar(),
    };
    // The same object is returned on later calls, so a change to it would reach the forms opened
    // afterwards.
    return t;
}

} // namespace tavoren
