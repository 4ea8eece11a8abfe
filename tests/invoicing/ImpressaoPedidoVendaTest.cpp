// The sales order's print from the order screen's "Impr.&Ped" through the print manager: the layout "lay0002"
// chosen there prints the reference column; 28 items fill the first page and the 29th opens a second one under
// the whole header again, after a form feed and a line end.
#include "CargaTeste.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnGerImpr.h"
#include "sales/orders/UnPV.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/RespostasImpressao.h"

#include <QFile>
#include <QPointer>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture prints order 20, whose order and customer rows come from the base fixture. A test
// goes through imprimir(), which rewrites the order's items, drives both dialogs and returns the
// parsed output of that one print.
class ImpressaoPedidoVendaTest : public CargaTeste {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the updates below change rows it is expected to have
        // left, and an update that matches nothing would pass silently.
        CargaTeste::SetUp();
        RegistrarDialogoImpressoras();
        InstalarGerenciadorImpressao();
        // Gives product 100 the reference REF-100 and the order the note that the header lines are
        // compared with.
        sql("update pro set proref = 'REF-' || procod;"
            "update cli set clicontato = null where cliparcod = 50;"
            "update pv set pvobsped = 'ENTREGAR CEDO', pvrcaparcod = 60 where pvcod = 20;");
    }
    void TearDown() override
    {
        // The form goes before the base tears down what it was opened on. QPointer turns null if
        // the form is already gone, and deleting null does nothing.
        delete f.data();
        // The factories are set through free functions and outlive the fixture, so they are
        // cleared here to keep them from reaching the next test.
        DefinirFabricaGerenciadorImpressao(nullptr);
        DefinirFabricaEscolhaImpressora({});
        CargaTeste::TearDown();
    }
    // Order 20 with `itens` lines, printed from its screen in the layout `layout` of the manager's list.
    TImpressoEscP imprimir(int itens, const QString& layout, const QString& porta = QString())
    {
        // The old items are deleted so that a test can print several times with different counts.
        // The new lines are alike except for pviseq, 1 to n: 2 ordered at 5.25, making 10.5, with
        // 1.5 attended.
        sql(QStringLiteral("delete from pvi where pvipvcod = 20;"
                           "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, "
                           "pviuveun, pviuvedes, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivv, pvivvate, pvivltotal)"
                           " select 20, 1, 100, n, 5002, 1, 'UN', 'UNIDADE', 1, 2, 1.5, 1.5, 5.25, 5.25, 10.5"
                           " from generate_series(1, %1) n")
                .arg(itens)
                .toUtf8()
                .constData());
        // The queue keeps what earlier prints sent, so the length before this one marks where its
        // bytes begin.
        const qsizetype antes = fila.Recebido().size();
        delete f.data();
        f = new TFormPV;
        MostrarAtiva(f);
        f->QueryPV.Open(QVariantList{20, 1});
        QString escolhido;
        // Both answers are queued before the click, because the dialogs run inside it: the
        // manager's first, then the choice of printer. The name is read back from the located row,
        // so it stays empty, and the check after the click fails, if the manager never opened.
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& g = static_cast<TFormGerImpr&>(w);
            EXPECT_TRUE(g.QueryLay.Locate(QStringLiteral("gerimprarquivo"), layout)) << layout.toStdString();
            escolhido = g.QueryLay[u"gerimprarquivo"].AsString();
            g.bbImpr->click();
            return g.ModalResult();
        });
        respostas.ResponderDialogo(impressora(porta.isEmpty() ? fila.Fila() : porta));
        f->findChild<QToolButton*>(QStringLiteral("tbImprimir"))->click();
        EXPECT_EQ(escolhido, layout);
        // A given port means the desktop file instead of the queue. A file that can't be opened is
        // parsed as empty bytes, leaving the failure to the caller's checks.
        if (!porta.isEmpty()) {
            QFile arquivo(ObterPastaDesktop() + QStringLiteral("/Pedido.txt"));
            return LerEscP(arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray());
        }
        return LerEscP(fila.Recebido().mid(antes));
    }

    TFilaImpressaoDuplo fila;
    QPointer<TFormPV> f;
};

TEST_F(ImpressaoPedidoVendaTest, TwentyEightItemsOnOnePageTheTwentyNinthOnASecond)
{
    respostas.AceitarAvisos();
    const TImpressoEscP um = imprimir(28, QStringLiteral("lay0002"));
    EXPECT_EQ(um.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC M"), QStringLiteral("ESC SI"),
                                            QStringLiteral("ESC 2"), QStringLiteral("ESC O"), QStringLiteral("ESC + 66")}));
    ASSERT_EQ(um.Paginas.size(), 1);
    EXPECT_EQ(um.Avancos, 0);
    const QStringList& p = um.Paginas[0];
    // 13 header lines at 0 to 12, the items at 13 to 40 and 3 closing lines at 41 to 43.
    ASSERT_EQ(p.size(), 13 + 28 + 3);
    EXPECT_TRUE(p[2].startsWith(QStringLiteral("Pedido:   20 "))) << p[2].toStdString();
    EXPECT_TRUE(p[7].startsWith(QStringLiteral("Localidade: 1- CENTRO")));
    EXPECT_TRUE(p[8].startsWith(QStringLiteral("Cidade: Porto Alegre - RS")));
    EXPECT_EQ(p[9].trimmed(), QStringLiteral("Observação do Pedido: ENTREGAR CEDO"));
    // The titles take 10, 10 and 9 characters; with the 36 spaces the unit starts at column 65, as
    // in the item line below.
    EXPECT_TRUE(p[11].startsWith(QStringLiteral("Código    Ref.      Descrição") + QString(36, u' ') + QStringLiteral("Unid.")));
    // Quantities lose their trailing zeros while amounts keep two decimals. The 10,50 is the
    // item's stored total, not the 1.5 attended at 5.25.
    EXPECT_EQ(p[13], QStringLiteral("100       REF-100   ARROZ UNIDADE").leftJustified(65) + QStringLiteral("UN").leftJustified(10)
                         + QStringLiteral("5,25").leftJustified(20) + QStringLiteral("2").leftJustified(15)
                         + QStringLiteral("1,5").leftJustified(15) + QStringLiteral("10,50").leftJustified(30));
    EXPECT_TRUE(p[42].contains(QStringLiteral("Valor Total Atendido: "))) << p[42].toStdString();

    const TImpressoEscP dois = imprimir(29, QStringLiteral("lay0002"));
    ASSERT_EQ(dois.Paginas.size(), 2);
    EXPECT_EQ(dois.Avancos, 1);
    EXPECT_EQ(dois.AvancosComLinha, 1);
    // The closing lines are absent from the full first page; they follow the last item, on the
    // second.
    EXPECT_EQ(dois.Paginas[0].size(), 13 + 28);
    EXPECT_EQ(dois.Paginas[1].mid(0, 13), dois.Paginas[0].mid(0, 13)) << "the whole header again";
    EXPECT_EQ(dois.Paginas[1].size(), 13 + 1 + 3);

    // The manager's first row, the plain layout: no reference column.
    const TImpressoEscP padrao = imprimir(1, QStringLiteral("tv_pedido_venda"));
    ASSERT_EQ(padrao.Paginas.size(), 1);
    EXPECT_TRUE(padrao.Paginas[0][13].startsWith(QStringLiteral("100       ARROZ UNIDADE ")));

    // To the desktop file: no set-up codes and no form feed, the header still repeated before the 29th item; the
    // file opened.
    AbridorArquivos abridor;
    const TImpressoEscP arquivo = imprimir(29, QStringLiteral("lay0002"), QStringLiteral("<Arquivo>"));
    EXPECT_TRUE(arquivo.Configuracao.isEmpty()) << arquivo.Configuracao.join(u' ').toStdString();
    EXPECT_EQ(arquivo.Avancos, 0);
    ASSERT_EQ(arquivo.Paginas.size(), 1);
    // Without a form feed everything counts as one page of 58 lines, and the repeated header
    // starts at 41, right after 13 + 28.
    ASSERT_EQ(arquivo.Paginas[0].size(), 13 + 28 + 13 + 1 + 3);
    EXPECT_EQ(arquivo.Paginas[0].mid(41, 13), dois.Paginas[1].mid(0, 13));
    EXPECT_EQ(abridor.abertos.size(), 1);
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
}

} // namespace
