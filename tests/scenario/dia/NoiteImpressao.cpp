// The day's evening at the invoicing desk: the loads' invoices sent to their forms' printer and the daily invoicing
// report printed for the day's loads, both from their screens, through a print queue of the machine stood in for.
#include "DiaDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/data/Sessao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/printing/UnImprNF.h"
#include "invoicing/printing/UnRelFatDia.h"
#include "tests/support/FilaImpressaoDuplo.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>

namespace tavoren::cenario {

void TDiaDistribuidora::Impressao()
{
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
    test::TFilaImpressaoDuplo fila(QStringLiteral("fila_faturamento"));
    RegistrarDialogoImpressoras();
    TOperadorDia operador;
    QStringList perguntas;
    operador.janelas.insert(QStringLiteral("FormImpressoras"), [&](QWidget& w) {
        auto& d = dynamic_cast<TFormImpressoras&>(w);
        perguntas << d.PanelMensagem->text();
        d.ComboImpressoras->setCurrentIndex(d.Portas.indexOf(fila.Fila()));
        d.bbOk->click();
        return d.ModalResult();
    });
    QStringList cargas;
    for (int c : m_cargas)
        cargas << QString::number(c);

    // The loads' invoices, never printed: their operations' layout (the NF-e's, "NF-E") is prepared on the printer.
    {
        QPointer<TFormImprNF> f = Abrir<TFormImprNF>("venfatimprnf");
        f->setProperty("Tipo", QStringLiteral("I"));
        f->FormShow();
        Digitar(f.data(), "EditCar", cargas.join(u';'));
        Clicar(f.data(), "tbImprimir");
        conferir(QStringLiteral("impressão das notas das cargas"), perguntas.value(0).section(u'-', 1).trimmed(),
                 QStringLiteral("NF-E"));
        delete f.data();
    }
    // The daily report of the loads invoiced today: each load with its total, which is what its invoices are worth.
    {
        QPointer<TFormRelFatDia> f = Abrir<TFormRelFatDia>("formrelfatdia");
        f->FormShow();
        Clicar(f.data(), "tbImprimir");
        delete f.data();
    }
    // Each load's block: its header, then its "TOTAL GERAL".
    const QString texto = QString::fromLatin1(fila.Recebido());
    const QRegularExpression bloco(QStringLiteral("CARREGAMENTO : (\\d+)[^=]*=+\\s*TOTAL GERAL :\\s+([\\d.,]+)"));
    QHash<int, QString> totais;
    for (auto m = bloco.globalMatch(texto); m.hasNext();) {
        const auto r = m.next();
        totais.insert(r.captured(1).toInt(), r.captured(2));
    }
    for (int c : m_cargas)
        conferir(QStringLiteral("relatório de faturamento diário: total da carga %1").arg(c), totais.value(c),
                 valor(QStringLiteral("select to_char(coalesce(sum(nfvl), 0), 'FM999G999G990D00') from nf where "
                                      "nfpvcarcod = :0 and nfsta <> 'EX'"),
                       c)
                     .replace(u',', u'#').replace(u'.', u',').replace(u'#', u'.'));
    DefinirFabricaEscolhaImpressora({});
}

} // namespace tavoren::cenario
