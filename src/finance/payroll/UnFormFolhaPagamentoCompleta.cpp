/*
 * Fits the shared payroll screen to the complete payroll. The constructor creates the module
 * before Montar, which already reads it through Modulo(), and the base then asks this class for
 * the input fields and the generation.
 */
#include "UnFormFolhaPagamentoCompleta.h"

#include "UnServicoGerarFolhaPagamento.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

TFormFolhaPagamentoCompleta::TFormFolhaPagamentoCompleta(QWidget* parent)
    : TFormFolhaPagamentoBase(parent), DM(new TDMFolhaPagamentoCompleta(this))
{
    Montar(DeclaracaoFormFolhaPagamentoCompleta(),
           {QStringLiteral("Total Salário:"), QStringLiteral("Total Recebimentos:"), QStringLiteral("Total Descontos:"),
            QStringLiteral("Total Adiantamento:"), QStringLiteral("Total Salário Líquido:")});
    // A column missing from the grid is simply skipped.
    for (const char* campo : {"funfolhavlsalario", "adiantsalario", "salarioLiq"})
        if (TColumn* c = DBGridItens->ColumnByFieldName(QString::fromLatin1(campo)))
            c->SetFontBold(true);
    Inicializar();
}

QStringList TFormFolhaPagamentoCompleta::CamposEntrada() const
{
    // Chosen by name prefix, so a new stored "funfolha" or "folhai" field becomes editable by
    // itself, while calculated ones stay out.
    QStringList campos;
    for (int i = 0; i < DM->QIFolha.FieldCount(); ++i) {
        const TField& f = DM->QIFolha.Fields(i);
        const QString nome = f.FieldName();
        // Every value and rate the payroll keeps, and the remark.
        if (!f.Calculated() && (nome.startsWith(u"funfolha") || nome.startsWith(u"folhai")) &&
            nome != u"folhaivalida")
            campos << nome;
    }
    return campos;
}

void TFormFolhaPagamentoCompleta::GerarFolha()
{
    TServicoGerarFolhaPagamentoCompleta servico(*DM);
    // Progress lines go to the processing window opened by tbGerarClick.
    servico.AoInformar = &TFormFolhaPagamentoBase::InformarProcesso;
    servico.Gerar();
}

} // namespace tavoren
