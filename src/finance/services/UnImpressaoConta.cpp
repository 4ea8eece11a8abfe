/*
 * Collects everything the page shows as plain text, then hands a drawing function to the report
 * runner, which supplies the PDF writer, the painter and the parameters of the execution. Field
 * access, lookups and number formatting are thus finished before the first line is drawn, and the
 * drawing only lays out ready strings from top to bottom.
 */
#include "UnImpressaoConta.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "reports/PaginaRelatorio.h"
#include "reports/UnDMImpressao.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace tavoren {

namespace {

constexpr int kMargem = 36;

// Converts from ten-thousandths and rounds to two decimals in Brazilian notation: 12345000 is
// 1234.5 and prints as "1.234,50".
QString Dinheiro(TDecimal v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(v.Decimilesimos()) / 10000.0, 'f', 2);
}

} // namespace

void ImprimirConta(const QString& Projeto, const QString& Titulo, TDataSet& Conta, TDataSet& Parcelas,
                   TDataSet& Rateio)
{
    // The quotes keep "de" as literal words; a bare d in the format would be read as the day
    // number.
    const QString data = LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy"));

    // What the page shows is read before drawing, the lists walked without moving them.
    const auto texto = [&Conta](const char* campo) { return Conta[QString::fromLatin1(campo)].DisplayText(); };
    // Each entry becomes one printed line. The values come from the record Conta stands on, so the
    // caller positions it first. Partner and account show the code followed by the description
    // from the lookups, while the cost centre shows its code alone.
    const QStringList cabecalho{
        QStringLiteral("Código: ") + QString::number(Conta[u"cprcod"].AsInteger()) + QStringLiteral("    Tipo: ") +
            texto("cprtipo") + QStringLiteral("    Empresa: ") + texto("cprempparcod"),
        QStringLiteral("Parceiro: ") + texto("cprparcod") + QStringLiteral(" - ") +
            Lookups::Parceiro.Descricao(Conta[u"cprparcod"].AsInteger()),
        QStringLiteral("Documento: ") + texto("cprdocnum") + QStringLiteral("    Série: ") + texto("cprdocserie") +
            QStringLiteral("    Nota Fiscal: ") + texto("cpr_notafiscal"),
        QStringLiteral("Emissão: ") + Conta[u"cprdemi"].AsDate().toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral("    Lançamento: ") + Conta[u"cprdlan"].AsDate().toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral("    Valor Total: ") + Dinheiro(Conta[u"cprvt"].AsDecimal()),
        QStringLiteral("Conta: ") + texto("cpr_conta_id") + QStringLiteral(" - ") +
            Lookups::Conta.Descricao(Conta[u"cpr_conta_id"].AsInteger()) + QStringLiteral("    Centro de Custo: ") +
            texto("cpr_cc_id"),
        QStringLiteral("Observação: ") + texto("cprobs")};
    QList<QStringList> parcelas;
    // The fields are read through Parcelas itself, which stands for the visited record during each
    // call. The order of the cells is the order of the column headings in the table below.
    Parcelas.VisitarRegistros([&](bool) {
        parcelas << QStringList{QString::number(Parcelas[u"cprpgcod"].AsInteger()),
                                Parcelas[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                                Dinheiro(Parcelas[u"cprpgv"].AsDecimal()),
                                Lookups::TipoCobranca.Descricao(Parcelas[u"cprpgtccod"].AsInteger()),
                                Parcelas[u"cprpg_d_competencia"].AsDate().toString(QStringLiteral("dd/MM/yyyy"))};
    });
    QList<QStringList> rateio;
    // Dinheiro serves here only as a two-decimal format for the percentage: 33.3333 prints as
    // "33,33".
    Rateio.VisitarRegistros([&](bool) {
        rateio << QStringList{QString::number(Rateio[u"rc_cc_id"].AsInteger()),
                              Lookups::CentroCustoNivelMaximo.Descricao(Rateio[u"rc_cc_id"].AsInteger()),
                              Dinheiro(Rateio[u"rc_perc"].AsDecimal())};
    });

    // The texts and rows are captured by reference, so this function may run only while
    // ImprimirConta has not returned.
    const auto desenho = [&](QPdfWriter& pdf, QPainter& p, const TDMImpressao::TExecucao& e) {
        TPaginaRelatorio pagina(pdf, p, kMargem);
        // The company's values come with the execution; of the parameters read in this function,
        // only Data is supplied by ImprimirConta.
        pagina.Linha(e.Parametro(QStringLiteral("EmpDes")), true, 11);
        pagina.Linha(e.Parametro(QStringLiteral("EmpEndereco")));
        pagina.Linha(QStringLiteral("CNPJ: ") + e.Parametro(QStringLiteral("EmpCNPJ")) + QStringLiteral("    IE: ") +
                     e.Parametro(QStringLiteral("EmpIE")) + QStringLiteral("    Fone: ") +
                     e.Parametro(QStringLiteral("EmpFone")));
        pagina.Traco();
        pagina.Linha(Titulo, true, 13);
        pagina.Espaco(4);
        for (const QString& l : cabecalho)
            pagina.Linha(l);
        pagina.Espaco(8);
        pagina.Linha(QStringLiteral("Parcelas"), true, 10);
        // Widths, headings and the cells of each row go together by position, so a new column has
        // to be added in all three.
        pagina.Tabela({50, 100, 110, 180, 100}, {"Parc", "Vencimento", "Valor", "Cobrança", "Competência"}, parcelas);
        // An account without apportionment prints no heading for it, whereas the installments'
        // heading and table are always drawn.
        if (!rateio.isEmpty()) {
            pagina.Linha(QStringLiteral("Rateio"), true, 10);
            pagina.Tabela({80, 300, 80}, {"C.Custo", "Descrição", "%"}, rateio);
        }
        pagina.Espaco(16);
        pagina.Linha(e.Parametro(QStringLiteral("Data")));
    };
    // Names and values are parallel lists. The count passed last is that of the installments
    // alone, without the apportionment rows.
    DMImpressao().ExecutarProjetoRave(Projeto, {QStringLiteral("Data")}, {data}, desenho, int(parcelas.size()));
}

} // namespace tavoren
