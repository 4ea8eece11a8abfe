// The day's evening at the invoicing desk: the loads' invoices sent to their forms' printer on the pre-printed form of
// layout 23, the first load reprinted with a reason, and the daily invoicing report printed for the day's loads, all
// from their screens, through a print queue of the machine stood in for.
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

    // The sale operation prints on the pre-printed form of layout 23 for the evening, moved there on "Sequencia de
    // notas fiscais"; the NF-e's layout comes back afterwards for the numbering of later invoices. The form's
    // sequence itself (its printer and items per form, which that screen does not show) the installation lacks.
    TQuery{QStringLiteral("insert into el (elempparcod, ellaycod, elnfnum, elnfserie, elimp, elqinf) values (1, 23, 0, "
                          "'1', '', 23) on conflict do nothing")}
        .ExecSQL();
    moverOperacao(500, 23);
    const QString notasCargas = QStringLiteral("select count(*) from nf where nfpvcarcod = any(cast(:0 as integer[])) "
                                               "and nfsta <> 'EX' and nfopnfcod = 500");
    const QString listaCargas = u'{' + cargas.join(u',') + u'}';
    // The loads' invoices, never printed: their layout is prepared on the printer, one form each, all marked.
    {
        QPointer<TFormImprNF> f = Abrir<TFormImprNF>("venfatimprnf");
        f->setProperty("Tipo", QStringLiteral("I"));
        f->FormShow();
        Digitar(f.data(), "EditCar", cargas.join(u';'));
        Clicar(f.data(), "tbImprimir");
        conferir(QStringLiteral("impressão das notas das cargas"), perguntas.value(0).section(u'-', 1).trimmed(),
                 QStringLiteral("NOTA FISCAL FORMULARIO 23"));
        delete f.data();
    }
    const QString formularios = QString::fromLatin1(fila.Recebido());
    conferir(QStringLiteral("impressão das notas das cargas: um formulário por nota"),
             QString::number(formularios.count(QStringLiteral("FOLHA 01/"))), valor(notasCargas, listaCargas));
    if (!formularios.contains(QStringLiteral("FOLHA 01/")))
        falha(QStringLiteral("impressão das notas das cargas: nada impresso; mensagens: ") + operador.mensagens.join(u'|'));
    conferir(QStringLiteral("impressão das notas das cargas: notas marcadas"),
             valor(notasCargas + QStringLiteral(" and nfsta = 'IM'"), listaCargas), valor(notasCargas, listaCargas));
    // The first load again, with the reason: the same forms, one more printed period each, the status kept.
    {
        QPointer<TFormImprNF> f = Abrir<TFormImprNF>("venfatreimprnf");
        f->setProperty("Tipo", QStringLiteral("R"));
        f->FormShow();
        Digitar(f.data(), "EditCar", cargas.value(0));
        f->Memo1->setPlainText(QStringLiteral("FORMULARIO RASGADO"));
        Clicar(f.data(), "tbImprimir");
        delete f.data();
    }
    const QString primeira = u'{' + cargas.value(0) + u'}';
    conferir(QStringLiteral("reimpressão da primeira carga"),
             QString::number(QString::fromLatin1(fila.Recebido()).mid(formularios.size()).count(QStringLiteral("FOLHA 01/"))),
             valor(notasCargas, primeira));
    conferir(QStringLiteral("reimpressão da primeira carga: motivo registrado"),
             valor(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = "
                                  "nfnum and nfsnfserie = nfserie and nfsnfparcod = nfparcod where nfpvcarcod = "
                                  "any(cast(:0 as integer[])) and nfsobs = 'FORMULARIO RASGADO' and nfsdhf is null"),
                   primeira),
             valor(notasCargas, primeira));
    moverOperacao(500, 1);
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
