// The payment plans register's screen: every component in screen order; the behaviour is in UnFormPlpg.cpp.

#include "UnFormPlpg.h"

namespace tavoren {

namespace {

// The legend for the combo "Coluna *". Column n stands for an average term of (n - 1) * 7 days: 1
// is cash, 2 is 7 days and 10 is 63 days. It has to stay in step with the items of `colunas`
// below.
const char* const kColuna = "* Coluna, informar:\n1 para prazo médio A Vista\n2 para prazo médio 07 Dias\n"
                            "3 para prazo médio 14 Dias\n4 para prazo médio 21 Dias\n5 para prazo médio 28 Dias\n"
                            "6 para prazo médio 35 Dias\n7 para prazo médio 42 Dias\n8 para prazo médio 49 Dias\n"
                            "9 para prazo médio 56 Dias\n10 para prazo médio 63 Dias";
// The legend for the group "Tipo **", explaining its choices in their order: Principal, Derivado,
// Especial. Its paragraphs are long lines without breaks, so the label showing it needs word wrap.
const char* const kTipo = "** Tipo\n- Planos de Pagamento Principais:\nA Vista, 07 Dias, 14 Dias, 21 Dias, 28 Dias, "
                          "35 Dias, 42 Dias, 49 Dias, 56 Dias e 63 Dias.\n- Os derivados, são os planos contendo mais "
                          "de 1 parcela.\n- Os planos especiais são os utilizados no ambiente dados gerenciais do "
                          "cliente.";

} // namespace

// PanelCodigo, DBEdit1 and DBEdit3 are the controls for which the form keeps pointers; the
// constructor needs DBEdit3 right after building, to attach its key filter.
const TDeclaracaoTela& DeclaracaoFormPlpg()
{
    using F = TFormPlpg;
    // Declared ahead of the description because its initialiser reads the list.
    static const QStringList colunas{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                     QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                     QStringLiteral("10")};
    // The options of plpgtipo come as two parallel lists, captions and values, matched by
    // position: "Derivado" goes with "D". Both must keep the same length and order. The word wrap
    // lambda casts without a check and so relies on Rotulo creating a QLabel.
    static const TDeclaracaoTela t{
        Tela("FormPlpg", "Manutenção de Planos de Pagamento").Dimensoes(720, 470).Margens(6),
        Faixa("PanelTitulo", "PLANO DE PAGAMENTO").Colunas(6),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(6).Em(&F::PanelCodigo),
        Linha(),
        Campo("DBEdit1", "plpgdes", "Descrição").Colunas(5).Em(&F::DBEdit1),
        Linha(),
        Campo("DBEdit3", "plpgcondicao", "Condições (Parcelas)").Colunas(3).Em(&F::DBEdit3),
        Campo("DBEdit5", "plpgnumparc", "Num. Parcelas").SomenteLeitura().LarguraMaxima(80),
        Linha(),
        Campo("DBEdit4", "plpgpzmedio", "Prazo Médio").LarguraMaxima(80),
        Campo("DBEdit2", "plpgpercfin", "% Fin.").LarguraMaxima(80),
        Combo("DBComboBoxColuna", "plpgcol", "Coluna *").Itens(colunas).LarguraMaxima(80),
        Linha(),
        Opcoes("DBRadioGroupTipo", "plpgtipo", "Tipo **")
            .Itens({QStringLiteral("Principal"), QStringLiteral("Derivado"), QStringLiteral("Especial")},
                   {QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("E")})
            .Colunas(3)
            .ColunasItens(3),
        Check("DBCheckBoxDisp", "plpgdisp", "Disponível"),
        Check("DBCheckBoxNegociado", "plpgnegociado", "Negociado"),
        Check("DBCheckBoxDispFV", "plpgdispfv", "Força de Vendas"),
        Linha(),
        Rotulo("LabelColuna", kColuna).Colunas(3),
        Rotulo("LabelTipo", kTipo).Colunas(3).Ajuste([](QWidget* w) { static_cast<QLabel*>(w)->setWordWrap(true); }),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
